// The button page: each function combo to its byte, kept codes, the long-press duration rules and
// the wrapping spin.
#include "pages/settings/Dlg13.h"
#include "res/dialogs/LogKeyDialogs.h"
#include "settings_logkeys_fixture.h"

#include <cstring>

using namespace settings_test;
using namespace plat;

namespace settings_test {
// Supplies the button dialog template to the shared PageTest fixture, so every test below gets a
// page built from it.
template <> const DialogTemplate& PageTest<CDlg13>::Template() {
    return res::ButtonTemplate();
}
} // namespace settings_test

namespace {

class ButtonTest : public PageTest<CDlg13> {
protected:
    // Runs the base setup and then InitButtonPage, so the ten function combos already hold their
    // lists before a test calls RefreshData or SaveData.
    void SetUp() override {
        PageTest<CDlg13>::SetUp();
        page->InitButtonPage();
    }
    // Returns a reference into the image itself, so a write here is what RefreshData reads and
    // what SaveData overwrites.
    ADExtraSetting& Extra() { return Image().extraSetting; }
    QWidget* Duration() { return page->m_edtLongPress.GetSafeHwnd(); }
    std::string DurationText() { return page->m_edtLongPress.GetWindowText(); }
};

TEST_F(ButtonTest, EachComboWritesItsByteAndNothingElse) {
    // Filling the whole struct with 0xEE makes any stray byte SaveData writes outside keyFunctions
    // show up in the memcmp below. longPressTime is set to 4, a value inside 1..10, so saving the
    // duration writes back the same byte.
    std::memset(&Extra(), 0xEE, sizeof(ADExtraSetting));
    Extra().longPressTime = 4;
    for (int i = 0; i < 10; ++i)
        Extra().keyFunctions[i] = 0;
    const ADExtraSetting before = Extra();
    page->RefreshData();
    for (int i = 0; i < 10; ++i)
        UserSelect(page->m_cmbKey[i], (i + 1) % 9);
    page->SaveData();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Extra().keyFunctions[i], (i + 1) % 9) << i;
    ADExtraSetting rest = Extra();
    // Puts the old function bytes back into the copy, so the byte-for-byte compare checks only the
    // fields SaveData must leave alone.
    std::memcpy(rest.keyFunctions, before.keyFunctions, sizeof rest.keyFunctions);
    EXPECT_EQ(std::memcmp(&rest, &before, sizeof rest), 0);
}

TEST_F(ButtonTest, ACodeTheListLacksIsKeptUntilTheUserPicks) {
    // 12 and 0xFF are outside the nine codes 0..8 that the list offers, while 8 is its last entry.
    Extra().keyFunctions[0] = 12;
    Extra().keyFunctions[3] = 0xFF;
    Extra().keyFunctions[5] = 8;
    Extra().longPressTime = 4;
    page->RefreshData();
    EXPECT_EQ(page->m_cmbKey[0].GetCurSel(), -1); // shows no function rather than another one
    EXPECT_EQ(SelectedText(page->m_cmbKey[5]), "MIC Noise Reduction");
    // A save with no user choice leaves both unlisted codes as they were.
    page->SaveData();
    EXPECT_EQ(Extra().keyFunctions[0], 12);
    EXPECT_EQ(Extra().keyFunctions[3], 0xFF);
    // Picking a function replaces only that combo's byte; the unlisted 0xFF in slot 3 still
    // survives the second save.
    UserSelect(page->m_cmbKey[0], 3);
    page->SaveData();
    EXPECT_EQ(Extra().keyFunctions[0], 3);
    EXPECT_EQ(Extra().keyFunctions[3], 0xFF);
}

// DurationSteps turns typed text into a count of 0.5 s steps, clamped to 1..10.
TEST(ButtonDuration, TextToSteps) {
    struct Case {
        const char* text;
        int steps;
    };
    // Worked examples: "2.0" is 4 steps. "1.3" is 2.6 and rounds to 3. Ties round down, so "1.25"
    // (2.5) gives 2, "2.75" (5.5) gives 5 and ".75" (1.5) gives 1. "7" clamps to 10. Empty or
    // blank text gives 4, while unparseable text such as "abc", "nan" or "inf" gives 1. A number
    // followed by other characters counts as the number, so "4.8s" gives 10 and "1e" gives 2.
    // Exponents and a leading '+' are read.
    const Case cases[] = {
        {"", 4},       {"   ", 4},    {"2.0", 4},  {"0.3", 1},
        {"7", 10},     {"1.3", 3},    {"1.25", 2}, {"2.75", 5},
        {"abc", 1},    {"-3", 1},     {"5", 10},   {"0.5", 1},
        {" 3.3 ", 7},  {"4.8s", 10},  {"1e0", 2},  {"25e-1", 5},
        {"1e999", 10}, {"-1e999", 1}, {"nan", 1},  {"inf", 1},
        {"-inf", 1},   {"0x10", 1},   {".", 1},    {".75", 1},
        {"1e", 2},     {"3.", 6},     {"+4.5", 9}, {"99999999999999999999999999999", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDlg13::DurationSteps(c.text), c.steps) << '"' << c.text << '"';
}

TEST_F(ButtonTest, DurationIsNormalisedWhenTheFocusLeavesAndOnSave) {
    Activate();
    for (const auto& [typed, shown, stored] : std::vector<std::tuple<const char*, const char*, int>>{
             {"", "2.0", 4}, {"0.3", "0.5", 1}, {"7", "5.0", 10}, {"1.3", "1.5", 3}, {"x", "0.5", 1}}) {
        SCOPED_TRACE(typed);
        // Each round clears the edit, types into it, then moves the focus to a combo; that focus
        // loss alone must rewrite the text as steps × 0.5 with one decimal (for example "1.3"
        // becomes "1.5", 3 steps) and set the spin position.
        Duration()->setFocus();
        page->m_edtLongPress.SetWindowText("");
        QTest::keyClicks(Duration(), typed);
        page->m_cmbKey[0].GetSafeHwnd()->setFocus(); // the edit loses the focus
        EXPECT_EQ(DurationText(), shown);
        EXPECT_EQ(page->m_spinLongPress.GetPos(), stored);
        // Setting the text without a focus change checks that SaveData applies the same
        // normalising, both to the stored byte and to the shown text.
        page->m_edtLongPress.SetWindowText(typed); // a save reached without a focus change
        page->SaveData();
        EXPECT_EQ(Extra().longPressTime, stored);
        EXPECT_EQ(DurationText(), shown);
    }
    // The focus moves above leave the duration help entry as the last one shown.
    ASSERT_FALSE(main.help.empty());
    EXPECT_EQ(main.help.back().title, "Long Press Duration");
    EXPECT_EQ(main.help.back().line1, "Value range: 0.5~5 s");
}

// The spin starts from the value currently typed, not from its last position, and wraps at both
// ends.
TEST_F(ButtonTest, SpinStepsFromTheTypedValueAndWraps) {
    Activate();
    Duration()->setFocus();
    struct Step {
        const char* typed; // null: keep what the edit shows
        Qt::Key key;
        const char* shown;
    };
    // Trace: "5.0" Up wraps to 0.5, and Down from there wraps back to 5.0. "3.3" is read as 7
    // steps (3.5), so Up gives 8 steps, shown as 4.0, and Down gives 3.5. "0.2" clamps to 1 step,
    // and Down wraps to 10, shown as 5.0. That 10 is what the save then stores.
    const Step steps[] = {
        {"5.0", Qt::Key_Up, "0.5"},     {nullptr, Qt::Key_Down, "5.0"}, {"3.3", Qt::Key_Up, "4.0"},
        {nullptr, Qt::Key_Down, "3.5"}, {"0.2", Qt::Key_Down, "5.0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        if (s.typed)
            page->m_edtLongPress.SetWindowText(s.typed);
        QTest::keyClick(Duration(), s.key);
        EXPECT_EQ(DurationText(), s.shown);
    }
    page->SaveData();
    EXPECT_EQ(Extra().longPressTime, 10);
}

TEST_F(ButtonTest, StoredDurationsOutsideTheRangeShowBoundedAndStayUntilSaved) {
    // An out-of-range stored byte is shown clamped (0 shows 0.5, 200 shows 5.0), but the image
    // keeps the raw byte until SaveData writes the clamped step count. An in-range 7 passes
    // through unchanged.
    for (const auto& [stored, shown, saved] :
         std::vector<std::tuple<int, const char*, int>>{{0, "0.5", 1}, {200, "5.0", 10}, {7, "3.5", 7}}) {
        Extra().longPressTime = static_cast<std::uint8_t>(stored);
        page->RefreshData();
        EXPECT_EQ(DurationText(), shown);
        EXPECT_EQ(Extra().longPressTime, stored);
        page->SaveData();
        EXPECT_EQ(Extra().longPressTime, saved);
    }
}

TEST_F(ButtonTest, CaptionsAndListsInBothLanguages) {
    // Language code "0" gives the Chinese texts and "1" the English ones. Each InitButtonPage call
    // rebuilds captions and lists in the current language.
    theApp.m_strLanguageType = "0";
    page->InitButtonPage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg333::IDC_LABEL_TK_SHORT), A(" TK 短按键"));
    EXPECT_EQ(page->GetDlgItemText(res::dlg333::IDC_LABEL_LONG_PRESS), A("长按键时间(秒)"));
    EXPECT_EQ(page->m_cmbKey[9].GetLBText(8), A("MIC降噪"));
    theApp.m_strLanguageType = "1";
    page->InitButtonPage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg333::IDC_LABEL_P2_LONG), " P2 Long");
    EXPECT_EQ(Items(page->m_cmbKey[4]),
              (std::vector<std::string>{"None", "Manual Site Roaming", "Site Lock On/Off", "Scan",
                                        "Power Switching", "VOX On/Off", "Emergency Alarm On",
                                        "Emergency Alarm Off", "MIC Noise Reduction"}));
    // After InitButtonPage rebuilds the lists, every combo selects the first entry.
    for (const CComboBox& c : page->m_cmbKey)
        EXPECT_EQ(c.GetCurSel(), 0);
}

TEST_F(ButtonTest, Screenshots) {
    // i % 9 shows each of the nine functions, with the tenth combo wrapping back to code 0. A
    // duration byte of 3 appears as 1.5.
    for (int i = 0; i < 10; ++i)
        Extra().keyFunctions[i] = static_cast<std::uint8_t>(i % 9);
    Extra().longPressTime = 3;
    for (const char* ui : {"1", "0"}) {
        theApp.m_strLanguageType = ui;
        page->InitButtonPage();
        page->RefreshData();
        SaveShot(page->GetSafeHwnd(), QStringLiteral("page_buttons_%1.png").arg(ui[0] == '1' ? "en" : "zh"));
    }
}

} // namespace
