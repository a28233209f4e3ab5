// The analog channel page rendered in both languages, saved as PNG files in the build folder for a look.
#include "analog_fixture.h"

#include "tests/support/Screenshot.h"

using namespace analog_test;

namespace {

// Hands the widget to the shared screenshot helper, which writes it as a PNG under the given file
// name.
void Save(QWidget* w, const QString& name) {
    testsupport::SaveScreenshot(w, name, 700);
}

TEST_F(AnalogPageTest, Screenshots) {
    // Six tones, one per row; the transmit side takes them in reverse order, so most rows pair two
    // different codes.
    const std::uint16_t tones[] = {kToneOff, 0x0670, 0x8023, 0xC754, 0x1000, 0x2541};
    // Language "1" gives the English image and "0" the Chinese one; the image is reset on each
    // pass so the first language leaves nothing behind for the second.
    for (const char* ui : {"1", "0"}) {
        SCOPED_TRACE(ui);
        SetLanguage(ui);
        theApp.ADData = ADData{};
        ADScanList& s = theApp.ADData.scan.lists[0];
        StoreName(s.name, std::string(ui) == "1" ? "Site A" : cp::A("一号站"));
        s.memberCount = 1;
        LoadChannels(6);
        for (int i = 0; i < 6; ++i) {
            Rec(i).rxTone = tones[i];
            Rec(i).txTone = tones[5 - i];
            Rec(i).flags = static_cast<std::uint8_t>(i % 2 ? 0x0E : 0x02);
            Rec(i).scanList = static_cast<std::uint8_t>(i % 2);
        }
        StoreName(Rec(2).name, std::string(ui) == "1" ? "Repeater North" : cp::A("北部中继台"));
        theApp.ADData.sysUserSet.squelchLevel = 3;
        ShowPage();
        // Row 2 carries the long name, and selecting it fills the edit panel for the picture.
        page->m_listChannels.SetItemState(2, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        Save(page->widget(), std::string(ui) == "1" ? "analog_page_en.png" : "analog_page_zh.png");
    }
}

} // namespace
