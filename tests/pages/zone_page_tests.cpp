// The zone page: names and the zone count, the current zone, the read-only member lists, the
// configure buttons with the picker, and the name-order check.
#include "channels_fixture.h"

#include "pages/channels/Dlg06.h"

#include <QComboBox>

using namespace channels_test;
using namespace plat;
using namespace res::dlg320;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

class ZonePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        fx = ChannelImage();
        theApp.ADData = fx.data();
        page = std::make_unique<CDlg06>();
        ASSERT_TRUE(page->Create(res::ZonePageTemplate(), ph.host.get()));
        page->m_pMainDlg = &main;
        page->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        page.reset();
        theApp.ADData = ADData{};
    }

    // A consistent image: three named zones with members, zone 2 current.
    void CleanZones() {
        ADData& d = fx.data();
        d.zoneHead.zoneCount = 3;
        d.zoneHead.currentZone = 1;
        const char* names[] = {"North", "South", "East"};
        for (int k = 0; k < 5; ++k) {
            SetChannelName(d.zones[k].name, k < 3 ? names[k] : "");
            d.zones[k].zero22 = 0;
            SetZoneMembers(d.zones[k], {});
        }
        SetZoneMembers(d.zones[0], {{0, 1}, {1, 2}});
        SetZoneMembers(d.zones[1], {{1, 4}});
        theApp.ADData = d;
    }
    void Refresh(const char* language = "1") {
        theApp.m_strLanguageType = language;
        page->InitZonePage();
        page->RefreshZones();
    }
    std::string Name(int k) { return page->m_edtName[k].GetWindowText(); }

    PageHost ph;
    ImageFixture fx;
    FakeMain main;
    MessageSink messages;
    std::unique_ptr<CDlg06> page;
};

TEST_F(ZonePageTest, RefreshShowsNamesMembersAndGapsAndNeverWritesTheImage) {
    ADData& d = fx.data();
    d.zoneHead.zoneCount = 3;
    d.zoneHead.currentZone = 2;
    SetChannelName(d.zones[0].name, "North");
    SetChannelName(d.zones[1].name, " South ");
    SetChannelName(d.zones[2].name, "East");
    SetChannelName(d.zones[3].name, "Behind the count");
    SetChannelName(d.analogChannels[3].name, "  ");
    // A channel past its table, a bad type, a channel whose name is blank: no rows, and the other
    // members keep their positions as numbers.
    SetZoneMembers(d.zones[0], {{0, 1}, {1, 9}, {1, 2}, {2, 0}, {0, 3}, {1, 0}});
    // Zone 3 skips a bad member like every zone.
    SetZoneMembers(d.zones[2], {{1, 0}, {7, 1}, {0, 4}});
    SetZoneMembers(d.zones[3], {{1, 1}});
    d.zones[4].memberCount = 0xFFFF; // read as 100 members of pattern bytes
    theApp.ADData = d;

    Refresh();
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    EXPECT_EQ(page->m_cmbCurrentZone.GetCurSel(), 2);
    EXPECT_EQ(Name(0), "North");
    EXPECT_EQ(Name(1), " South "); // shown as stored
    EXPECT_EQ(Name(2), "East");
    EXPECT_EQ(Name(3), ""); // behind the zone count
    EXPECT_EQ(Rows(page->m_list[0]),
              (Table{{"1", "analog", "A1"}, {"3", "digital", "D2"}, {"6", "digital", "D0"}}));
    EXPECT_EQ(Rows(page->m_list[2]), (Table{{"1", "digital", "D0"}, {"3", "analog", "A4"}}));
    EXPECT_TRUE(Rows(page->m_list[3]).empty());
    EXPECT_TRUE(Rows(page->m_list[4]).empty());
    EXPECT_EQ(Headings(*page, IDC_LIST_ZONE1), (std::vector<std::string>{"No.", "Type", "Channel name"}));

    // Type texts are Chinese only for the language code "0"; captions for every code but "1".
    Refresh("0");
    EXPECT_EQ(Rows(page->m_list[2])[1][1], "模拟");
    EXPECT_EQ(Headings(*page, IDC_LIST_ZONE1), (std::vector<std::string>{"序号", "信道类型", "信道名称"}));
    Refresh("2");
    EXPECT_EQ(Rows(page->m_list[2])[1][1], "analog");
    EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_BTN_CONFIG_ZONE1)), "配置信道");
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
}

TEST_F(ZonePageTest, CaptionsAndCurrentZoneItemsInBothLanguages) {
    Refresh("1");
    EXPECT_EQ(page->GetDlgItemText(IDC_STATIC_CURRENT_ZONE), "Curren zone");
    EXPECT_EQ(settings_test::Items(page->m_cmbCurrentZone),
              (std::vector<std::string>{"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"}));
    EXPECT_EQ(page->GetDlgItemText(IDC_GROUP_ZONE5), "Zone 5");
    EXPECT_EQ(page->GetDlgItemText(IDC_STATIC_ZONE_NAME3), "Name");
    EXPECT_EQ(page->GetDlgItemText(IDC_BTN_CONFIG_ZONE2), "Zone information");
    Refresh("0");
    EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_CURRENT_ZONE)), "当前区域");
    EXPECT_EQ(cp::AnsiToUtf8(page->m_cmbCurrentZone.GetLBText(4)), "区域5");
    EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_GROUP_ZONE5)), "区域 5");
    EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_ZONE_NAME3)), "区域名称");
}

TEST_F(ZonePageTest, SaveStopsAtTheFirstEmptyNameAndCountsTheZonesBeforeIt) {
    const ADData before = theApp.ADData;
    page->m_edtName[0].SetWindowText("A");
    page->m_edtName[1].SetWindowText("   ");
    page->m_edtName[2].SetWindowText("C");
    page->m_cmbCurrentZone.SetCurSel(3);
    page->SaveData();

    const ADData& d = theApp.ADData;
    EXPECT_EQ(d.zoneHead.zoneCount, 1);
    EXPECT_EQ(d.zoneHead.currentZone, 3);
    EXPECT_EQ(ReadName(d.zones[0].name), "A");
    for (std::uint8_t b : d.zones[1].name)
        EXPECT_EQ(b, 0); // zone 2's name zeroed
    EXPECT_EQ(d.zones[0].zero22, 0);
    EXPECT_EQ(d.zones[1].zero22, 0);
    // Zone 3 onwards: not written at all.
    for (int k = 2; k < 5; ++k)
        EXPECT_EQ(std::memcmp(&d.zones[k], &before.zones[k], sizeof(ADZone)), 0) << k;
    // Members are the picker's.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(d.zones[k].memberCount, before.zones[k].memberCount);

    for (int k = 0; k < 5; ++k)
        page->m_edtName[k].SetWindowText("Z" + std::to_string(k));
    page->m_cmbCurrentZone.SetCurSel(-1);
    page->SaveData();
    EXPECT_EQ(d.zoneHead.zoneCount, 5);
    EXPECT_EQ(d.zoneHead.currentZone, kNoCurrentZone);
    EXPECT_EQ(ReadName(d.zones[4].name), "Z4");
}

TEST_F(ZonePageTest, RefreshThenSaveLeavesAConsistentImageByteIdentical) {
    CleanZones();
    struct Case {
        std::uint8_t current;
        const char* what;
    } cases[] = {{1, "a zone the combo shows"}, {7, "a zone the combo cannot show"}, {0xFF, "no zone"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fx.data().zoneHead.currentZone = c.current;
        theApp.ADData = fx.data();
        Refresh();
        EXPECT_EQ(page->m_cmbCurrentZone.GetCurSel(), c.current < 5 ? c.current : -1);
        page->SaveData();
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    }
    // Once the user chooses a zone, the choice replaces the stored value.
    fx.data().zoneHead.currentZone = 7;
    theApp.ADData = fx.data();
    Refresh();
    settings_test::UserSelect(page->m_cmbCurrentZone, 0);
    page->SaveData();
    EXPECT_EQ(theApp.ADData.zoneHead.currentZone, 0);
}

// The edit of the first zone past the count shows nothing; left empty, the zone keeps its name's
// bytes, so a blank name that ended the zones (with bytes behind its terminator) is saved the same
// way after a reload as before it.
TEST_F(ZonePageTest, AZoneNameLeftAsShownKeepsItsBytesAlsoPastTheCount) {
    CleanZones();
    ADData& d = fx.data();
    const std::uint8_t blank[] = {'\t', 0, 0, 'h', 'i', 'd', 'd', 'e', 'n'};
    std::memcpy(d.zones[1].name, blank, sizeof blank);
    theApp.ADData = d;
    Refresh();
    EXPECT_EQ((std::vector<std::string>{Name(0), Name(1), Name(2)}),
              (std::vector<std::string>{"North", "\t", "East"}));
    page->SaveData();
    EXPECT_EQ(theApp.ADData.zoneHead.zoneCount, 1);
    d.zoneHead.zoneCount = 1;
    EXPECT_TRUE(DifferingOffsets(d, theApp.ADData).empty());

    Refresh();
    EXPECT_EQ((std::vector<std::string>{Name(1), Name(2)}), (std::vector<std::string>{"", ""}));
    page->SaveData();
    EXPECT_TRUE(DifferingOffsets(d, theApp.ADData).empty());

    // A name typed there is stored, and the zones it ended count again.
    page->m_edtName[1].SetWindowText("South");
    page->m_edtName[2].SetWindowText("East");
    page->SaveData();
    EXPECT_EQ(ReadName(theApp.ADData.zones[1].name), "South");
    EXPECT_EQ(theApp.ADData.zoneHead.zoneCount, 3);
}

TEST_F(ZonePageTest, ALongNameStopsAtWhatItsFieldHoldsAndIsCutAtAWholeCharacter) {
    CleanZones();
    Refresh();
    ph.Activate();
    // Typed: 32 GBK bytes would fit the edit's limit, but their UTF-8 form would not fit the field.
    Type(page->m_edtName[0], "一二三四五六七八九十壹贰叁肆伍陆");
    EXPECT_EQ(cp::AnsiToUtf8(Name(0)), "一二三四五六七八九十");
    // Set from code (as from an older file), sixteen characters are stored as the ten that fit.
    page->m_edtName[0].SetWindowText(cp::A("一二三四五六七八九十壹贰叁肆伍陆"));
    page->SaveData();
    EXPECT_EQ(cp::AnsiToUtf8(ReadName(theApp.ADData.zones[0].name)), "一二三四五六七八九十");
    EXPECT_EQ(theApp.ADData.zones[0].name[30], 0);
    EXPECT_EQ(theApp.ADData.zones[0].memberCount, 2);
}

TEST_F(ZonePageTest, ConfigureWithAnEmptyNameRefusesInTheLanguageAndKeepsThePickerClosed) {
    CleanZones();
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"1", "Zone name cannot be empty !"},
                 {"0", "区域名称不能为空！"},
                 {"2", "Zone name cannot be empty !"}};
    ph.Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Refresh(c.language);
        messages.calls.clear();
        PickerRun run(nullptr);
        ClickButton(*page, IDC_BTN_CONFIG_ZONE4); // zone 4 has no name
        EXPECT_EQ(run.runs, 0);
        ASSERT_EQ(messages.calls.size(), 1u);
        EXPECT_EQ(cp::AnsiToUtf8(messages.calls[0].text), c.text);
        EXPECT_EQ(messages.calls[0].caption, kAppTitle);
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[3]);
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    }
}

TEST_F(ZonePageTest, ConfigureSavesFirstRunsThePickerForTheZoneAndShowsItsMembersAfterOk) {
    CleanZones();
    Refresh();
    ph.Activate();
    Type(page->m_edtName[2], "Harbour"); // zone 3, renamed just before
    std::string title;
    {
        PickerRun run([&](CDlgSetZoneCh& p) {
            title = p.GetWindowText();
            EXPECT_EQ(theApp.m_nCurZone, 2);
            EXPECT_EQ(theApp.m_nChSelMode, 255);
            SelectRows(p.m_listChannel, {0}); // A0
            ClickButton(p, res::dlg321::IDC_BTN_ADD);
            ClickButton(p, res::dlg321::IDC_BTN_OK);
        });
        ClickButton(*page, IDC_BTN_CONFIG_ZONE3);
        EXPECT_EQ(run.runs, 1);
    }
    EXPECT_EQ(title, "Setup zone channel_Harbour");
    EXPECT_EQ(Rows(page->m_list[2]), (Table{{"1", "analog", "A0"}}));
    EXPECT_EQ(theApp.ADData.zones[2].memberCount, 1);

    // The page is saved before the picker opens, whatever the picker's answer.
    Type(page->m_edtName[0], "Renamed");
    {
        PickerRun run([&](CDlgSetZoneCh& p) { ClickButton(p, res::dlg321::IDC_BTN_CANCEL); });
        ClickButton(*page, IDC_BTN_CONFIG_ZONE2);
    }
    EXPECT_EQ(ReadName(theApp.ADData.zones[0].name), "Renamed");
}

TEST_F(ZonePageTest, ANameBehindAnEmptyOneIsRefusedWhenItsEditIsLeft) {
    CleanZones();
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"1", "The area name in front cannot be empty !"}, {"2", "前面的区域名称不能为空！"}};
    ph.Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Refresh(c.language);
        messages.calls.clear();
        // Zone 2 empty as a given, not emptied by the user at it (that is refused when left).
        page->m_cmbCurrentZone.SetFocus();
        page->m_edtName[1].SetWindowText("");
        Type(page->m_edtName[3], "West"); // zone 4, while zone 2 is empty (and zone 3 is not)
        LeaveEdit(page->m_edtName[3], page->m_cmbCurrentZone);
        ASSERT_EQ(messages.calls.size(), 1u);
        EXPECT_EQ(cp::AnsiToUtf8(messages.calls[0].text), c.text);
        EXPECT_EQ(Name(3), "");
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[1]);
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    }
    // A name behind named zones passes.
    messages.calls.clear();
    page->m_edtName[1].SetWindowText("South");
    Type(page->m_edtName[3], "West");
    LeaveEdit(page->m_edtName[3], page->m_cmbCurrentZone);
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(ZonePageTest, AZoneWithoutMembersCannotBeTheCurrentZone) {
    CleanZones();
    Refresh();
    settings_test::UserSelect(page->m_cmbCurrentZone, 2); // East: no members
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "Empty zone cannot be set as current zone !");
    EXPECT_EQ(page->m_cmbCurrentZone.GetCurSel(), 0); // zone 1 has members

    // With zone 1 empty too, nothing stays selected and the save stores none.
    SetZoneMembers(theApp.ADData.zones[0], {});
    theApp.m_strLanguageType = "0";
    settings_test::UserSelect(page->m_cmbCurrentZone, 3);
    EXPECT_EQ(cp::AnsiToUtf8(messages.calls.back().text), "没有添加信道的区域不能设置为当前区域！");
    EXPECT_EQ(page->m_cmbCurrentZone.GetCurSel(), -1);
    page->SaveData();
    EXPECT_EQ(theApp.ADData.zoneHead.currentZone, kNoCurrentZone);

    // A zone with members is taken without a word.
    messages.calls.clear();
    settings_test::UserSelect(page->m_cmbCurrentZone, 1);
    EXPECT_TRUE(messages.calls.empty());
    page->SaveData();
    EXPECT_EQ(theApp.ADData.zoneHead.currentZone, 1);
}

TEST_F(ZonePageTest, OpeningTheCurrentZoneListShowsItsHelp) {
    for (const char* language : {"1", "0"}) {
        Refresh(language);
        auto* box = qobject_cast<QComboBox*>(page->m_cmbCurrentZone.widget());
        box->showPopup();
        box->hidePopup();
        ASSERT_FALSE(main.help.empty());
        const bool english = language == std::string("1");
        EXPECT_EQ(cp::AnsiToUtf8(main.help.back().title), english ? "Zone" : "区域管理");
        EXPECT_EQ(cp::AnsiToUtf8(main.help.back().line1),
                  english ? "Please select current zone" : "请选择 当前区域");
        EXPECT_EQ(main.help.back().line2, "");
    }
}

} // namespace
