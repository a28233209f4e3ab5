// The roam list page: switches, the beacon interval with its wrapping spin, RSSI thresholds, names,
// the member lists, and the Setup buttons with the picker.
#include "channels_fixture.h"

#include "pages/channels/Dlg11.h"

using namespace channels_test;
using namespace plat;
using namespace res::dlg326;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

// Each test starts from the same roam setup: roaming on, active site roam off, a beacon of 120,
// four named lists with thresholds -90 to -93, and members only in list 1. The image is copied
// into theApp.ADData before the page exists, so the page's first full refresh shows exactly that
// state.
class RoamPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Language "1" gives the English captions and messages that most checks compare against;
        // tests that need another language set it themselves.
        theApp.m_strLanguageType = "1";
        fx = ChannelImage();
        ADRoamList& roam = fx.data().roamList;
        roam.head.roaming = 1;
        roam.head.activeSiteRoam = 0;
        roam.head.beaconInterval = 120;
        const char* names[] = {"North", "South", "East", "West"};
        for (int k = 0; k < 4; ++k) {
            SetChannelName(roam.items[k].name, names[k]);
            // For k = 0..3 this gives -90, -91, -92 and -93. All lie inside -120..-80, so the
            // refresh shows them unchanged (Rssi(3) is "-93").
            roam.items[k].rssiThreshold = static_cast<std::int16_t>(-90 - k);
            // Every list is emptied before list 1 is filled, so lists 2 to 4 start without
            // members; the Setup ordering test depends on that.
            SetRoamMembers(roam.items[k], {});
        }
        SetRoamMembers(roam.items[0], {1, 2});
        // Copied only after every edit, so theApp.ADData and fx.data() start byte-identical. A
        // later empty DifferingOffsets against fx.data() then proves that a step stored nothing.
        theApp.ADData = fx.data();
        page = std::make_unique<CDlg11>();
        ASSERT_TRUE(page->Create(res::RoamListPageTemplate(), ph.host.get()));
        // Set before the page is shown, so help requests from the beacon edit reach the fake main
        // dialog and land in main.help.
        page->m_pMainDlg = &main;
        page->ShowWindow(SW_SHOW);
        // -1 refreshes everything, head included; a list index leaves the switches and the beacon
        // as the controls hold them.
        page->RefreshData(-1);
    }
    void TearDown() override {
        // Resetting the global image keeps one test's changes out of the next SetUp; the page is
        // destroyed first.
        page.reset();
        theApp.ADData = ADData{};
    }

    // Reads from the image the page saves into, not from fx.data(), which keeps the starting state
    // for comparison.
    ADRoamListItem& Stored(int k) { return theApp.ADData.roamList.items[k]; }
    std::string Beacon() { return page->m_edtBeacon.GetWindowText(); }
    std::string Rssi(int k) { return page->m_edtRssi[k].GetWindowText(); }

    PageHost ph;
    ImageFixture fx;
    FakeMain main;
    MessageSink messages;
    std::unique_ptr<CDlg11> page;
};

TEST_F(RoamPageTest, RefreshShowsSwitchesBeaconNamesThresholdsAndMembersWithIpSiteConnect) {
    EXPECT_EQ(page->m_chkRoamEnable.GetCheck(), BST_CHECKED);
    EXPECT_EQ(page->m_chkActiveSiteRoam.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Beacon(), "120");
    // The spin holds the beacon in tens of seconds: 120 shows as position 12.
    EXPECT_EQ(page->m_spinBeacon.GetPos(), 12);
    EXPECT_EQ(page->m_edtName[2].GetWindowText(), "East");
    EXPECT_EQ(Rssi(3), "-93");
    EXPECT_EQ(Rows(page->m_list[0]), (Table{{"1", "D1"}, {"2", "D2"}}));
    // A refresh only reads; the image is still byte-identical to its start.
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());

    // Channels 3, 7 and 9 with 7 out of IP Site Connect: two rows numbered without a gap; an index
    // equal to the channel count names no channel.
    SetDigitalChannels(theApp.ADData, {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"},
                       {true, true, true, true, true, true, true, false, true, true});
    // With ten channels the count becomes 4, yet only D3 and D9 show. 7 lacks IP Site Connect and
    // 10 is out of range, and the save below still keeps the count of 4.
    SetRoamMembers(Stored(1), {3, 7, 9, 10});
    // Thresholds outside -120..-80 show as -120; the limits show as they are.
    Stored(0).rssiThreshold = -130;
    // 0 is above the range, yet it shows as -120 rather than -80, so the refresh does not move a
    // value to its nearer limit.
    Stored(1).rssiThreshold = 0;
    Stored(2).rssiThreshold = -80;
    Stored(3).rssiThreshold = -120;
    SetChannelName(Stored(3).name, "");
    // Snapshot taken after the direct edits, so the refresh and save below are judged against them
    // rather than against fx.data().
    const ADData before = theApp.ADData;
    // Although only list index 1's table is reloaded, the thresholds and names of all four lists
    // are shown afresh (Rssi(0), name 3).
    page->RefreshData(1); // as after the picker: names, thresholds and members, not the head
    EXPECT_EQ(Rows(page->m_list[1]), (Table{{"1", "D3"}, {"2", "D9"}}));
    EXPECT_EQ(Rssi(0), "-120");
    EXPECT_EQ(Rssi(1), "-120");
    EXPECT_EQ(Rssi(2), "-80");
    EXPECT_EQ(Rssi(3), "-120");
    EXPECT_EQ(page->m_edtName[3].GetWindowText(), "Roam list 4");
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());

    // A save keeps the members, their count and the head's count; the default name shown for an
    // empty one is not stored.
    page->SaveData();
    // The save does not rebuild members from the two visible rows: the count stays 4.
    EXPECT_EQ(Stored(1).memberCount, 4);
    EXPECT_EQ(theApp.ADData.roamList.head.listsWithMembers, before.roamList.head.listsWithMembers);
    EXPECT_EQ(std::memcmp(Stored(1).members, before.roamList.items[1].members, 40), 0);
    EXPECT_EQ(ReadName(Stored(3).name), "");
    // -130 was shown as -120, and saving the shown text writes -120; -80 sits on the limit and is
    // written as it is.
    EXPECT_EQ(Stored(0).rssiThreshold, -120);
    EXPECT_EQ(Stored(2).rssiThreshold, -80);
}

TEST_F(RoamPageTest, TheBeaconIntervalIsClampedAndPutOnItsTenSecondGridWhenItsEditIsLeft) {
    // Activated first because this test moves the focus between controls.
    ph.Activate();
    // Typed values go to the nearest ten, with an exact half going down: 16 goes to 20, 15 to 10
    // and 595 to 590. They are then held to 10..600, so 5, 0 and empty give 10 and 700 gives 600.
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"15", "10"},   {"16", "20"},   {"5", "10"},    {"", "10"},   {"700", "600"},
                 {"600", "600"}, {"595", "590"}, {"604", "600"}, {"10", "10"}, {"0", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(page->m_edtBeacon, c.typed);
        // Moving the focus to the checkbox is what makes the edit correct its text.
        LeaveEdit(page->m_edtBeacon, page->m_chkRoamEnable);
        EXPECT_EQ(Beacon(), c.shown);
        // The spin follows the corrected text: 590 gives position 59.
        EXPECT_EQ(page->m_spinBeacon.GetPos(), std::stoi(c.shown) / 10);
    }
    EXPECT_TRUE(messages.calls.empty()); // corrected silently
    // Leaving the edit stores nothing; only a save writes the beacon.
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
}

TEST_F(RoamPageTest, AStoredBeaconIsShownClampedAndSavedOnTheGrid) {
    // A stored value off the grid is shown unrounded: 65 shows "65" at position 6 (65 / 10 in
    // integer division). Saving then puts it on the grid, and the half-down rule writes 60.
    // Out-of-range values are clamped when shown: 0 becomes 10 and 1000 becomes 600.
    struct Case {
        std::uint16_t stored;
        const char* shown;
        int pos;
        std::uint16_t saved;
    } cases[] = {{65, "65", 6, 60}, {0, "10", 1, 10}, {1000, "600", 60, 600}, {600, "600", 60, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        theApp.ADData.roamList.head.beaconInterval = c.stored;
        // A full refresh is needed, because the beacon lives in the head and a refresh of one list
        // does not reload it.
        page->RefreshData(-1);
        EXPECT_EQ(Beacon(), c.shown);
        EXPECT_EQ(page->m_spinBeacon.GetPos(), c.pos);
        page->SaveData();
        EXPECT_EQ(theApp.ADData.roamList.head.beaconInterval, c.saved);
        EXPECT_EQ(Beacon(), std::to_string(c.saved));
    }
}

TEST_F(RoamPageTest, TheSpinStepsTenSecondsFromTheGridAndWrapsAtBothEnds) {
    ph.Activate();
    // The arrow keys go to the edit's own widget, and pressing them in the edit steps the spin.
    QWidget* edit = page->m_edtBeacon.widget();
    struct Case {
        const char* start;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {"600", Qt::Key_Up, "10"},   // past the top: the bottom
        {"10", Qt::Key_Down, "600"}, // below the bottom: the top
        {"15", Qt::Key_Up, "20"},    // put on the grid (10) first, then one step
        {"16", Qt::Key_Down, "10"},  // 20, then one step down
        {"300", Qt::Key_Up, "310"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        page->m_edtBeacon.SetFocus();
        page->m_edtBeacon.SetWindowText(c.start);
        // Cleared before each step so that exactly one help per key press can be checked.
        main.help.clear();
        QTest::keyClick(edit, c.key);
        EXPECT_EQ(Beacon(), c.after);
        EXPECT_EQ(page->m_spinBeacon.GetPos(), std::stoi(c.after) / 10);
        ASSERT_EQ(main.help.size(), 1u); // the help comes before every step
        EXPECT_EQ(main.help[0].title, "Beacon interval");
        EXPECT_EQ(main.help[0].line1, "Value range: 10~600 s");
    }

    // The arrow buttons step the same way.
    page->m_edtBeacon.SetWindowText("590");
    // The first child button is taken as the up arrow. From 590 one click gives 600, and the next
    // wraps to 10.
    auto* up = page->m_spinBeacon.widget()->findChildren<QAbstractButton*>().at(0);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Beacon(), "600");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Beacon(), "10");
    // The wrapped value is what the save writes: 10.
    page->SaveData();
    EXPECT_EQ(theApp.ADData.roamList.head.beaconInterval, 10);
}

TEST_F(RoamPageTest, BeaconHelpWhenTheEditTakesTheFocusInEitherLanguage) {
    ph.Activate();
    // The focus is moved away first so that the edit gains it afresh below. The language is
    // switched before that, so the help uses the "0" texts.
    page->m_chkRoamEnable.SetFocus();
    theApp.m_strLanguageType = "0";
    main.help.clear();
    page->m_edtBeacon.SetFocus();
    ASSERT_EQ(main.help.size(), 1u);
    // Texts are held in the ANSI code page and converted to UTF-8 for comparison.
    EXPECT_EQ(cp::AnsiToUtf8(main.help[0].title), "测机码间隔");
    EXPECT_EQ(cp::AnsiToUtf8(main.help[0].line1), "取值范围:10～600 秒");
    EXPECT_EQ(main.help[0].line2, "");
}

TEST_F(RoamPageTest, AThresholdOutsideItsRangeIsRefusedOnLeavingAndClampedOnSave) {
    ph.Activate();
    // -79 and -121 are one step past each end and are refused, as is 50; an empty edit passes the
    // check and stays empty.
    struct Case {
        const char* typed;
        bool refused;
    } cases[] = {{"-79", true}, {"-80", false}, {"-120", false}, {"-121", true}, {"", false}, {"50", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.calls.clear();
        Type(page->m_edtRssi[2], c.typed);
        LeaveEdit(page->m_edtRssi[2], page->m_chkRoamEnable);
        ASSERT_EQ(messages.calls.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(messages.calls[0].text, "Range: -80 ~ -120");
            // A refused edit is emptied and keeps the focus, so the user must retype.
            EXPECT_EQ(Rssi(2), "");
            EXPECT_EQ(CWnd::GetFocus(), &page->m_edtRssi[2]);
        } else {
            EXPECT_EQ(Rssi(2), c.typed);
        }
    }
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty()); // nothing stored on leaving

    // Save: an empty edit is -120, a value that never left its edit is clamped.
    page->m_edtRssi[0].SetWindowText("");
    // Values that never left their edits skip the check, and the save clamps them to the nearer
    // limit: -200 becomes -120 and -7 becomes -80. This differs from the refresh, which shows any
    // out-of-range stored value as -120.
    page->m_edtRssi[1].SetWindowText("-200");
    page->m_edtRssi[2].SetWindowText("-95");
    page->m_edtRssi[3].SetWindowText("-7");
    page->SaveData();
    EXPECT_EQ(Stored(0).rssiThreshold, -120);
    EXPECT_EQ(Stored(1).rssiThreshold, -120);
    EXPECT_EQ(Stored(2).rssiThreshold, -95);
    EXPECT_EQ(Stored(3).rssiThreshold, -80);
    EXPECT_EQ(theApp.ADData.roamList.items[2].rssiThreshold.bytes[0], 0xA1); // -95, little-endian
    EXPECT_EQ(theApp.ADData.roamList.items[2].rssiThreshold.bytes[1], 0xFF);
}

TEST_F(RoamPageTest, SaveWritesTheSwitchesAndKeepsAValueTheBoxCannotShow) {
    // 3 is neither 0 nor 1; the box shows it as checked, and the save writes 3 back as long as the
    // box is untouched.
    theApp.ADData.roamList.head.activeSiteRoam = 3;
    page->RefreshData(-1);
    EXPECT_EQ(page->m_chkActiveSiteRoam.GetCheck(), BST_CHECKED);
    const ADData before = theApp.ADData;
    page->SaveData();
    EXPECT_EQ(theApp.ADData.roamList.head.activeSiteRoam, 3);
    EXPECT_EQ(theApp.ADData.roamList.head.roaming, 1);
    // A consistent page saves the bytes it showed: nothing else in the image moves.
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());

    ph.Activate();
    // Once the user clicks the boxes, the save writes their state: 0 for both switches.
    ClickButton(*page, IDC_CHECK_ACTIVE_SITE_ROAM); // checked -> unchecked
    ClickButton(*page, IDC_CHECK_ROAM_ENABLE);
    page->SaveData();
    EXPECT_EQ(theApp.ADData.roamList.head.activeSiteRoam, 0);
    EXPECT_EQ(theApp.ADData.roamList.head.roaming, 0);
    // These three head bytes are not touched by the save.
    EXPECT_EQ(std::memcmp(theApp.ADData.roamList.head.kept05, before.roamList.head.kept05, 3), 0);
}

TEST_F(RoamPageTest, SetupNeedsANameAndMembersInTheListBefore) {
    ph.Activate();
    // An empty name: Chinese only for the language code "0".
    for (const char* language : {"0", "2"}) {
        SCOPED_TRACE(language);
        // Only "0" selects the Chinese message; "2" gets English, as "1" does.
        theApp.m_strLanguageType = language;
        messages.calls.clear();
        page->m_edtName[1].SetWindowText("");
        // A picker run with no action only counts openings; zero runs proves the picker never
        // opened.
        PickerRun run(nullptr);
        // Index 1 is the second list, the same as clicking Setup 2.
        page->OnBnClickedSetupRoamChannel(1);
        EXPECT_EQ(run.runs, 0);
        ASSERT_EQ(messages.calls.size(), 1u);
        EXPECT_EQ(cp::AnsiToUtf8(messages.calls[0].text), language == std::string("0")
                                                              ? "漫游列表名称不能为空！"
                                                              : "Roam list name cannot be empty !");
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[1]);
    }

    theApp.m_strLanguageType = "1";
    // The refresh puts back list 2's name, emptied above, so the next refusal comes from
    // membership alone.
    page->RefreshData(-1);
    page->m_chkRoamEnable.SetFocus();
    // With list 1 empty, Setup 2 is refused, and the focus goes to Setup 1, the button of the list
    // before.
    SetRoamMembers(Stored(0), {});
    messages.calls.clear();
    {
        PickerRun run(nullptr);
        ClickButton(*page, IDC_BTN_SETUP_ROAM2);
        EXPECT_EQ(run.runs, 0);
    }
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "Please configure the roam channels in order !");
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(IDC_BTN_SETUP_ROAM1));

    // Only the list just before counts.
    SetRoamMembers(Stored(1), {2});
    // List 2 now has a member while list 1 stays empty, so Setup 3 opens; the mode is checked
    // while the picker runs.
    PickerRun run([](CDlgSetZoneCh&) { EXPECT_EQ(theApp.m_nChSelMode, 202); });
    ClickButton(*page, IDC_BTN_SETUP_ROAM3);
    EXPECT_EQ(run.runs, 1);
}

TEST_F(RoamPageTest, ThresholdsTypedBeforeThePickerAreKeptAfterIt) {
    ph.Activate();
    // Typed but never left, so no range check runs on this value.
    Type(page->m_edtRssi[0], "-100");
    page->m_edtBeacon.SetWindowText("200"); // not saved: the head is not reloaded after the picker
    PickerRun run([](CDlgSetZoneCh& p) {
        // D1 and D2 belong to list 1, not to this one: every channel with IP Site Connect is offered.
        EXPECT_EQ(Rows(p.m_listChannel), (Table{{"digital", "D1"}, {"digital", "D2"}, {"digital", "D4"}}));
        // Rows are zero-based: row 2 is D4.
        SelectRows(p.m_listChannel, {2});
        ClickButton(p, res::dlg321::IDC_BTN_ADD);
        ClickButton(p, res::dlg321::IDC_BTN_OK);
    });
    ClickButton(*page, IDC_BTN_SETUP_ROAM2);
    ASSERT_EQ(run.runs, 1);
    EXPECT_EQ(Rssi(0), "-100");
    // The typed threshold has reached the image by the time the picker closes, and the edit still
    // shows it.
    EXPECT_EQ(Stored(0).rssiThreshold, -100);
    EXPECT_EQ(Beacon(), "200");
    EXPECT_EQ(Rows(page->m_list[1]), (Table{{"1", "D4"}}));
    // Lists 1 and 2 now both hold members, so the count is 2.
    EXPECT_EQ(theApp.ADData.roamList.head.listsWithMembers, 2);
}

TEST_F(RoamPageTest, NamesAreCheckedForDuplicatesAndStoredWhenLeft) {
    ph.Activate();
    Type(page->m_edtName[3], "North");
    LeaveEdit(page->m_edtName[3], page->m_chkRoamEnable);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "The name cannot be repeated!");
    // The duplicate of list 1's name is refused, the edit shows the stored name again, and it
    // keeps the focus.
    EXPECT_EQ(page->m_edtName[3].GetWindowText(), "West");
    EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[3]);

    Type(page->m_edtName[3], "");
    LeaveEdit(page->m_edtName[3], page->m_chkRoamEnable);
    // An empty name left in its edit is replaced by the default and stored at once. This differs
    // from a save, which keeps an empty stored name empty.
    EXPECT_EQ(page->m_edtName[3].GetWindowText(), "Roam list 4");
    EXPECT_EQ(ReadName(Stored(3).name), "Roam list 4");
}

TEST_F(RoamPageTest, CaptionsInBothLanguages) {
    struct Case {
        const char* language;
        const char *enable, *active, *beacon, *group, *rssi, *setup, *heading;
    } cases[] = {
        {"1", "Roam enable", "Active site roam", "Beacon interval(s)", "Roam list 2", "Rssi threshold",
         "Setup roam channel", "Channel name"},
        {"0", "漫游使能", "主动漫游", "测机码间隔(秒)", "漫游列表 2", "信号强度阈值", "配置漫游信道",
         "信道名称"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        // Reapplying the captions in the current language needs no refresh.
        page->InitRoamPage();
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_CHECK_ROAM_ENABLE)), c.enable);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_CHECK_ACTIVE_SITE_ROAM)), c.active);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_BEACON)), c.beacon);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_GROUP_ROAM2)), c.group);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_RSSI2)), c.rssi);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_BTN_SETUP_ROAM2)), c.setup);
        // Index 1 is the list's second column.
        EXPECT_EQ(Headings(*page, IDC_LIST_ROAM2).at(1), c.heading);
    }
}

} // namespace
