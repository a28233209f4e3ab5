// The digital channel page inside the real main form: how the form shows, saves and refreshes it, and
// pictures of it in both languages at the main window's default size.
#include "main_fixture.h"

#include "channel_images.h"

#include "../support/ImageFixture.h"
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "link/LinkServices.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/settings/Dlg01.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg318.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <cstring>

using namespace maintest;

namespace {

class DigitalMainFormTest : public MainWindowTest {
protected:
    void Start() {
        StartMainWindow();
        m_frame->show();
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        page = m_view->m_pDlg04;
        ASSERT_NE(page, nullptr);
    }
    QLineEdit* Line(int id) const { return qobject_cast<QLineEdit*>(page->GetDlgItem(id)->GetSafeHwnd()); }
    void TypeInto(int id, const char* text) {
        QTest::mouseClick(Line(id), Qt::LeftButton);
        Line(id)->selectAll();
        QTest::keyClicks(Line(id), text);
    }
    ADDigitalChannel& Rec(int i) { return theApp.ADData.digitalChannels[i]; }

    CDlg04* page = nullptr;
};

// Leaving the page for another one saves it: the head's tag and the current row, a frequency still
// being typed normalised first.
TEST_F(DigitalMainFormTest, LeavingThePageSavesIt) {
    Start();
    m_view->ShowPage(4);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(page->m_nCurRow, 0);
    theApp.ADData.digitalHead.tag = 0;
    TypeInto(res::dlg318::IDC_EDIT_RX_FREQ, "455.1");
    m_view->ShowPage(1);
    EXPECT_EQ(theApp.ADData.digitalHead.tag, kDigitalChannelTag);
    EXPECT_EQ(Rec(0).rxFrequency, 0x45510000u);
}

// File Save reaches the page without a focus change: what is being typed is stored as a frequency.
TEST_F(DigitalMainFormTest, FileSaveStoresTheFrequencyBeingTyped) {
    Start();
    m_view->ShowPage(4);
    TypeInto(res::dlg318::IDC_EDIT_TX_FREQ, "461");
    ASSERT_TRUE(Line(res::dlg318::IDC_EDIT_TX_FREQ)->hasFocus());
    const std::string path = m_dir + "saved.bin";
    m_view->WriteConfigFile(path);
    const std::vector<unsigned char> file = ReadFile(path);
    ASSERT_EQ(file.size(), kImageSize);
    const std::size_t at = testimage::ImageFixture::Offset("ADDigitalChannel.txFrequency", 0);
    EXPECT_EQ(file[at + 3], 0x46);
    EXPECT_EQ(file[at + 2], 0x10);
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "461.000000");
}

// A file load and a language toggle refill the page and show its first channel.
TEST_F(DigitalMainFormTest, LoadsAndLanguageTogglesRefillThePage) {
    Start();
    testimage::ImageFixture fx;
    fx.Set("ADDigitalChannelHead.count", 0, 2);
    fx.SetText("ADDigitalChannel.name", 0, "First");
    fx.SetText("ADDigitalChannel.name", 1, "Second");
    fx.Set("ADDigitalChannel.rxFrequency", 0, 0x40100000);
    fx.Set("ADDigitalChannel.timeSlot", 0, 1);
    fx.Set("ADAnalogChannel.rxFrequency", 0, 0x40100000);
    WriteFile(m_dir + "two.bin", ImageBytes(fx.data()));
    m_view->ReadConfigFile(m_dir + "two.bin");
    EXPECT_EQ(page->m_listChannels.GetItemCount(), 2);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "First");
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, plat::LVNI_SELECTED), 0);
    EXPECT_EQ(page->GetDlgItemText(res::dlg318::IDC_BUTTON_ADD), A("新增"));

    // The fixture's image is not what a save writes back, so the switch may ask: nothing is kept.
    m_boxAnswers.push_back(plat::IDNO);
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH); // reloads the English default image
    EXPECT_EQ(page->GetDlgItemText(res::dlg318::IDC_BUTTON_ADD), "add");
    EXPECT_EQ(page->m_listChannels.GetItemCount(), 4);
    EXPECT_EQ(page->m_nCurRow, 0);
}

// A band change on the system settings page empties the table: no rows, the panel disabled.
TEST_F(DigitalMainFormTest, ABandChangeEmptiesTheTable) {
    Start();
    m_view->ShowPage(4);
    ASSERT_GT(page->m_listChannels.GetItemCount(), 0);
    m_view->m_pDlg01->SetFreqRange(0);
    EXPECT_EQ(theApp.ADData.digitalHead.count, 0);
    EXPECT_EQ(page->m_listChannels.GetItemCount(), 0);
    EXPECT_FALSE(page->m_edtName.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbScanRoamList.IsWindowEnabled());
}

// Three digital and two analog channels in 400-470 MHz, each zone and the first scan and roam lists
// naming some of them (one twice, one past its table).
ADData ChannelsInLists() {
    ADData d{};
    testchannels::PutChannels(d, 3, 2);
    d.zoneHead.zoneCount = 5;
    d.zoneHead.currentZone = 0;
    const std::pair<int, int> members[] = {{1, 2}, {0, 1}, {1, 0}, {1, 0}, {0, 0}, {1, 6}};
    for (int z = 0; z < kZonesUsed; ++z) {
        std::snprintf(reinterpret_cast<char*>(d.zones[z].name), kChannelNameBytes, "Zone %d", z + 1);
        for (int i = 0; i < 6 - z; ++i) {
            d.zones[z].members[i].type = static_cast<std::uint8_t>(members[i + z].first);
            d.zones[z].members[i].index = static_cast<std::uint16_t>(members[i + z].second);
        }
        d.zones[z].memberCount = static_cast<std::uint16_t>(6 - z);
    }
    d.scan.lists[0].memberCount = 2;
    d.scan.lists[0].members[0].type = kChannelTypeDigital;
    d.scan.lists[0].members[1].type = kChannelTypeDigital;
    d.scan.lists[0].members[1].index = 2;
    d.scan.listsWithMembers = 1;
    d.roamList.items[0].memberCount = 2;
    d.roamList.items[0].members[0].index = 1;
    d.roamList.items[0].members[1].index = 2;
    d.roamList.head.listsWithMembers = 1;
    d.roamList.head.beaconInterval = 60;
    return d;
}

// What a saved file's zones, scan lists and roam lists hold.
std::vector<unsigned char> ListsOf(const std::vector<unsigned char>& file) {
    EXPECT_EQ(file.size(), kImageSize);
    if (file.size() != kImageSize)
        return {};
    std::vector<unsigned char> out(file.begin() + kOffsetZones, file.begin() + kOffsetContactsHead);
    out.insert(out.end(), file.begin() + kOffsetScan, file.begin() + kOffsetExtraSetting);
    return out;
}

// A band change on the system page empties the zones, scan lists and roam lists as deleting every
// digital and then every analog channel on their pages does, whichever pages have been built: the
// files saved after each hold the same lists, and the zone page on view shows its lists emptied.
TEST_F(DigitalMainFormTest, ABandChangeEmptiesTheListsAsDeletingEveryChannelDoes) {
    StartMainWindow();
    const std::string in = m_dir + "lists.bin";
    WriteFile(in, ImageBytes(ChannelsInLists()));

    // Only the system page is built when the band changes; the save builds the others.
    m_view->ReadConfigFile(in);
    ASSERT_EQ(m_view->m_pDlg04.IfBuilt(), nullptr);
    ASSERT_EQ(m_view->m_pDlg06.IfBuilt(), nullptr);
    m_view->m_pDlg01->SetFreqRange(0);
    m_view->WriteConfigFile(m_dir + "band-unbuilt.bin");

    // Every page built, the zone page on view.
    m_view->ReadConfigFile(in);
    ASSERT_EQ(m_view->m_nFreqBand, 2);
    m_view->ShowPage(6);
    CDlg06& zones = *m_view->m_pDlg06;
    ASSERT_GT(zones.m_list[0].GetItemCount(), 0);
    m_view->m_pDlg01->SetFreqRange(0);
    for (int k = 0; k < CDlg06::kZones; ++k)
        EXPECT_EQ(zones.m_list[k].GetItemCount(), 0) << k;
    m_view->WriteConfigFile(m_dir + "band-built.bin");

    // Every channel deleted on the channel pages.
    m_view->ReadConfigFile(in);
    m_view->ShowPage(4);
    m_boxAnswers.push_back(plat::IDYES);
    m_view->m_pDlg04->OnBnClickedDeleteAll();
    m_view->ShowPage(5);
    m_boxAnswers.push_back(plat::IDYES);
    m_view->m_pDlg05->OnBnClickedDeleteAll();
    m_view->WriteConfigFile(m_dir + "deleted.bin");
    EXPECT_EQ(m_boxes.size(), 2u);

    const std::vector<unsigned char> deleted = ListsOf(ReadFile(m_dir + "deleted.bin"));
    ASSERT_NE(deleted, ListsOf(ReadFile(in)));
    EXPECT_EQ(ListsOf(ReadFile(m_dir + "band-unbuilt.bin")), deleted);
    EXPECT_EQ(ListsOf(ReadFile(m_dir + "band-built.bin")), deleted);
}

// Write To Radio asks the page whether the current channel's name is unique before anything is sent.
TEST_F(DigitalMainFormTest, TheRadioWriteChecksTheChannelName) {
    Start();
    m_view->ShowPage(4);
    EXPECT_TRUE(linksvc::ChannelNamesUnique(m_view->DigitalPageForLink(), m_view->AnalogPageForLink()));
    page->m_edtName.SetWindowText(page->m_listChannels.GetItemText(1, 1));
    m_boxes.clear();
    EXPECT_FALSE(linksvc::ChannelNamesUnique(m_view->DigitalPageForLink(), m_view->AnalogPageForLink()));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, A("信道名称不能重复!"));
}

void Save(QWidget* w, const std::string& name) {
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.toImage();
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(varied);
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + name)));
}

TEST_F(DigitalMainFormTest, Screenshots) {
    StartMainWindow();
    EXPECT_EQ(m_frame->size(), QSize(1500, 1000)) << "the main window's default size needs a large screen";
    for (const char* lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        if (std::string(lang) == "en")
            m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
        m_view->ShowPage(4);
        CDlg04& page = *m_view->m_pDlg04;
        ASSERT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(page.m_listChannels.GetItemCount(), 4);
        Save(m_frame, std::string("digital_page_") + lang + ".png");
    }
}

} // namespace
