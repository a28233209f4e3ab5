// The scan list page: refresh of everything or of the member lists only, save, the name, duplicate
// and stay-time rules, and the Setup buttons with the picker.
#include "channels_fixture.h"

#include "pages/channels/Dlg10.h"

using namespace channels_test;
using namespace plat;
using namespace res::dlg325;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

class ScanPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        fx = ChannelImage();
        DBScan& scan = fx.data().scan;
        const char* names[] = {"Fire", "", "Police", "Taxi"};
        for (int k = 0; k < 4; ++k) {
            SetChannelName(ListName(k), names[k]);
            scan.lists[k].stayTime = static_cast<std::uint8_t>(k + 2);
            scan.lists[k].talkBack = k % 2;
            SetScanMembers(scan.lists[k], {});
        }
        SetScanMembers(scan.lists[0], {{1, 1}, {1, 4}});
        theApp.ADData = fx.data();
        page = std::make_unique<CDlg10>();
        ASSERT_TRUE(page->Create(res::ScanListPageTemplate(), ph.host.get()));
        page->m_pMainDlg = &main;
        page->ShowWindow(SW_SHOW);
        page->RefreshData(-1);
    }
    void TearDown() override {
        page.reset();
        theApp.ADData = ADData{};
    }

    std::uint8_t (&ListName(int k))[32] {
        // The name field starts one byte into the record.
        return fx.data().scan.lists[k].name;
    }
    std::string Name(int k) { return page->m_edtName[k].GetWindowText(); }
    ADScanList& Stored(int k) { return theApp.ADData.scan.lists[k]; }

    PageHost ph;
    ImageFixture fx;
    FakeMain main;
    MessageSink messages;
    std::unique_ptr<CDlg10> page;
};

TEST_F(ScanPageTest, RefreshOfAllShowsEverythingAndOfOneListOnlyTheMembers) {
    EXPECT_EQ(Name(0), "Fire");
    EXPECT_EQ(Name(1), "Scan list 2"); // an empty stored name shows the default, in both languages
    EXPECT_EQ(page->m_edtStayTime[2].GetWindowText(), "4");
    EXPECT_EQ(page->m_chkTalkBack[1].GetCheck(), BST_CHECKED);
    EXPECT_EQ(page->m_chkTalkBack[2].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Rows(page->m_list[0]), (Table{{"1", "digital", "D1"}, {"2", "digital", "D4"}}));
    EXPECT_TRUE(Rows(page->m_list[1]).empty());
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());

    // Members the page cannot name keep their numbers with empty cells; only the type word's low
    // byte counts; a count above 10 shows 10 rows.
    ADScanList& list = Stored(2);
    SetScanMembers(list, {{0x0100, 1}, {1, 6}, {2, 0}, {0, 2}});
    list.memberCount = 12;
    for (int i = 4; i < 10; ++i) {
        list.members[i].type = 1;
        list.members[i].index = 5;
    }
    Stored(0).stayTime = 9;
    SetChannelName(Stored(0).name, "Changed");
    const ADData before = theApp.ADData;
    page->RefreshData(2);
    Table expected{{"1", "analog", "A1"}, {"2", "", ""}, {"3", "", ""}, {"4", "analog", "A2"}};
    for (int i = 5; i <= 10; ++i)
        expected.push_back({std::to_string(i), "digital", "D5"});
    EXPECT_EQ(Rows(page->m_list[2]), expected);
    // Names, stay times and switches stay as the controls hold them.
    EXPECT_EQ(Name(0), "Fire");
    EXPECT_EQ(page->m_edtStayTime[0].GetWindowText(), "2");
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());

    page->RefreshData(-1);
    EXPECT_EQ(Name(0), "Changed");
    EXPECT_EQ(page->m_edtStayTime[0].GetWindowText(), "9");
}

TEST_F(ScanPageTest, SaveWritesNamesStayTimesSwitchesAndTheCountOfListsWithMembers) {
    SetScanMembers(Stored(2), {{0, 0}});
    Stored(3).stayTime = 25; // beyond the edit's rule: shown and written back as it is
    Stored(1).talkBack = 2;  // a switch the box cannot show: kept unless the user clicks it
    page->RefreshData(-1);
    page->m_edtStayTime[0].SetWindowText("");
    page->m_edtStayTime[1].SetWindowText(" 7 ");
    page->m_chkTalkBack[0].SetCheck(BST_CHECKED);
    page->m_edtName[2].SetWindowText("  Police 2  ");
    const ADData before = theApp.ADData;
    page->SaveData();

    const DBScan& scan = theApp.ADData.scan;
    EXPECT_EQ(scan.listsWithMembers, 2u); // lists 1 and 3
    EXPECT_EQ(scan.lists[0].stayTime, 0);
    EXPECT_EQ(scan.lists[1].stayTime, 7);
    EXPECT_EQ(scan.lists[3].stayTime, 25);
    EXPECT_EQ(scan.lists[0].talkBack, 1);
    EXPECT_EQ(scan.lists[1].talkBack, 2);
    EXPECT_EQ(scan.lists[2].talkBack, 0);
    // The default shown for an empty name is no name the user gave: the field stays empty.
    EXPECT_EQ(page->m_edtName[1].GetWindowText(), "Scan list 2");
    EXPECT_EQ(ReadName(scan.lists[1].name), "");
    EXPECT_EQ(ReadName(scan.lists[2].name), "Police 2");
    // Members, counts and the bytes no page uses are the picker's or nobody's.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(scan.lists[k].kept00, before.scan.lists[k].kept00);
        EXPECT_EQ(std::memcmp(scan.lists[k].kept4c, before.scan.lists[k].kept4c, 4), 0);
        EXPECT_EQ(scan.lists[k].memberCount, before.scan.lists[k].memberCount);
        EXPECT_EQ(std::memcmp(scan.lists[k].members, before.scan.lists[k].members, 40), 0);
    }

    // Clicking the box gives the user's choice.
    ph.Activate();
    ClickButton(*page, IDC_CHECK_TALK_BACK2);
    page->SaveData();
    EXPECT_EQ(scan.lists[1].talkBack, 0);
}

TEST_F(ScanPageTest, LeavingANameStoresItAtOnceOrTheDefaultForAnEmptyOne) {
    ph.Activate();
    Type(page->m_edtName[2], "");
    LeaveEdit(page->m_edtName[2], page->m_edtStayTime[2]);
    EXPECT_EQ(Name(2), "Scan list 3");
    EXPECT_EQ(ReadName(Stored(2).name), "Scan list 3");

    Type(page->m_edtName[3], "  Bus ");
    LeaveEdit(page->m_edtName[3], page->m_edtStayTime[3]);
    EXPECT_EQ(Name(3), "  Bus "); // a non-empty edit keeps its text as typed
    EXPECT_EQ(ReadName(Stored(3).name), "Bus");
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(ScanPageTest, ADuplicateNameIsRefusedAndTheStoredNameComesBack) {
    ph.Activate();
    struct Case {
        const char* language;
        const char* stored; // list 4's name in the image
        const char* typed;
        bool duplicate;
        const char* message;
        const char* shownBack; // what the refused edit shows again
    } cases[] = {
        {"1", "Taxi", " Fire ", true, "The name cannot be repeated!",
         "Taxi"}, // blanks do not make a name differ
        {"2", "Taxi", "Fire", true, "名称不能重复!", "Taxi"},
        {"1", "Taxi", "fire", false, "", ""}, // case does
        {"1", "Taxi", "Police", true, "The name cannot be repeated!", "Taxi"},
        // A list without a stored name shows its default again, as the refresh showed it, and keeps
        // its empty field.
        {"1", "", "Police", true, "The name cannot be repeated!", "Scan list 4"},
        {"1", " Taxi ", "Fire", true, "The name cannot be repeated!", "Taxi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        theApp.m_strLanguageType = c.language;
        messages.calls.clear();
        SetChannelName(Stored(3).name, c.stored);
        page->RefreshData(-1);
        Type(page->m_edtName[3], c.typed);
        LeaveEdit(page->m_edtName[3], page->m_edtStayTime[3]);
        if (c.duplicate) {
            ASSERT_EQ(messages.calls.size(), 1u);
            EXPECT_EQ(cp::AnsiToUtf8(messages.calls[0].text), c.message);
            EXPECT_EQ(Name(3), c.shownBack);
            EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[3]);
            EXPECT_EQ(ReadName(Stored(3).name), c.stored);
            // Leaving the name as it came back keeps the field's bytes.
            page->SaveData();
            EXPECT_EQ(ReadName(Stored(3).name), c.stored);
        } else {
            EXPECT_TRUE(messages.calls.empty());
            EXPECT_EQ(ReadName(Stored(3).name), c.typed);
        }
    }

    // Two other lists sharing a name: leaving any name edit shows the message.
    theApp.m_strLanguageType = "1";
    page->RefreshData(-1);
    page->m_chkTalkBack[0].SetFocus();
    page->m_edtName[1].SetWindowText("Police");
    messages.calls.clear();
    Type(page->m_edtName[0], "Fire brigade");
    LeaveEdit(page->m_edtName[0], page->m_edtStayTime[0]);
    EXPECT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(Name(0), "Fire");
}

TEST_F(ScanPageTest, AStayTimeOutsideZeroToTenIsRefusedWhenItsEditIsLeft) {
    ph.Activate();
    struct Case {
        const char* typed;
        bool refused;
    } cases[] = {{"11", true}, {"10", false}, {"0", false}, {"", false}, {"99", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.calls.clear();
        Type(page->m_edtStayTime[1], c.typed);
        LeaveEdit(page->m_edtStayTime[1], page->m_chkTalkBack[1]);
        EXPECT_EQ(messages.calls.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(messages.calls[0].text, "Range: 0 - 10");
            EXPECT_EQ(page->m_edtStayTime[1].GetWindowText(), "");
            EXPECT_EQ(CWnd::GetFocus(), &page->m_edtStayTime[1]);
        }
    }
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty()); // nothing stored here
    page->SaveData();
    EXPECT_EQ(Stored(1).stayTime, 0); // empty saves as 0
}

TEST_F(ScanPageTest, SetupNeedsANameAndMembersInTheListBefore) {
    ph.Activate();
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"1", "Scan list name cannot be empty !"},
                 {"0", "扫描列表名称不能为空！"},
                 {"2", "Scan list name cannot be empty !"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        messages.calls.clear();
        page->m_edtName[0].SetWindowText(" ");
        PickerRun run(nullptr);
        page->OnBnClickedSetupScanChannel(0);
        EXPECT_EQ(run.runs, 0);
        ASSERT_EQ(messages.calls.size(), 1u);
        EXPECT_EQ(cp::AnsiToUtf8(messages.calls[0].text), c.text);
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName[0]);
    }

    // Setup 3 while list 2 has no members, even with members in list 3 itself.
    theApp.m_strLanguageType = "1";
    page->RefreshData(-1);
    SetScanMembers(Stored(2), {{0, 1}});
    messages.calls.clear();
    {
        PickerRun run(nullptr);
        ClickButton(*page, IDC_BTN_SETUP_SCAN3);
        EXPECT_EQ(run.runs, 0);
    }
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "Please configure the scanning channels in order !");
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(IDC_BTN_SETUP_SCAN2));

    // Only the list just before counts: with members in list 2 and none in list 1, Setup 3 opens.
    SetScanMembers(Stored(0), {});
    SetScanMembers(Stored(1), {{1, 0}});
    PickerRun run([](CDlgSetZoneCh& p) {
        EXPECT_EQ(theApp.m_nChSelMode, 2);
        EXPECT_EQ(p.GetWindowText(), "Setup scan channel_scan list 3");
    });
    ClickButton(*page, IDC_BTN_SETUP_SCAN3);
    EXPECT_EQ(run.runs, 1);
}

TEST_F(ScanPageTest, AfterThePickerTheMemberListsChangeAndUnsavedEditsStay) {
    ph.Activate();
    Type(page->m_edtStayTime[0], "8");
    ClickButton(*page, IDC_CHECK_TALK_BACK1);
    PickerRun run([](CDlgSetZoneCh& p) {
        SelectRows(p.m_listChannel, {5}); // after A0..A4: D0 (D1 and D4 are members)
        ClickButton(p, res::dlg321::IDC_BTN_ADD);
        ClickButton(p, res::dlg321::IDC_BTN_OK);
    });
    ClickButton(*page, IDC_BTN_SETUP_SCAN1);
    EXPECT_EQ(Rows(page->m_list[0]),
              (Table{{"1", "digital", "D1"}, {"2", "digital", "D4"}, {"3", "digital", "D0"}}));
    EXPECT_EQ(page->m_edtStayTime[0].GetWindowText(), "8");
    EXPECT_EQ(page->m_chkTalkBack[0].GetCheck(), BST_CHECKED);
    EXPECT_EQ(Stored(0).stayTime, fx.data().scan.lists[0].stayTime); // still unsaved
}

TEST_F(ScanPageTest, CaptionsInBothLanguages) {
    struct Case {
        const char* language;
        const char *group, *name, *stay, *talkBack, *setup, *heading;
    } cases[] = {
        {"1", "Scan list 4", "Name", "Stay Time(s)", "Talk back", "Setup scan channel", "Type"},
        {"0", "扫描列表 4", "名称", "停留时间（秒）", "扫描回呼", "配置扫描信道", "信道类型"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        page->InitScanPage();
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_GROUP_SCAN4)), c.group);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_SCAN_NAME4)), c.name);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_STATIC_STAY_TIME4)), c.stay);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_CHECK_TALK_BACK4)), c.talkBack);
        EXPECT_EQ(cp::AnsiToUtf8(page->GetDlgItemText(IDC_BTN_SETUP_SCAN4)), c.setup);
        EXPECT_EQ(Headings(*page, IDC_LIST_SCAN4).at(1), c.heading);
        EXPECT_TRUE(Rows(page->m_list[0]).empty()); // empty until the next refresh
    }
}

} // namespace
