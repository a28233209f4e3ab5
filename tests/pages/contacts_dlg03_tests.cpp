// The Rx group page: names and member lists from the image, the save that stops at the first empty
// name, the configure buttons with the member picker, the previous-group rule and the width rule.
#include "contacts_fixture.h"

#include "image/Codecs.h"
#include "res/dialogs/ContactDialogs.h"

#include <array>

using namespace contacts_test;
using namespace plat;
using namespace res::dlg316;

namespace {

class RxGroupPageTest : public PageTest {
protected:
    void Open(const ImageFixture& fx, const std::string& language = "1") {
        theApp.m_strLanguageType = language;
        Load(fx);
        page = std::make_unique<CDlg03>();
        ASSERT_TRUE(page->Create(res::RxGroupTemplate(), host.get()));
        page->m_pMainDlg = &main;
        page->MoveWindow(0, 0, 1350, 700);
        page->ShowWindow(SW_SHOW);
        page->InitRxGroupPage();
        page->RefreshRxGroups();
    }
    void TearDown() override {
        page.reset();
        PageTest::TearDown();
    }

    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (CEdit& e : page->m_editName)
            out.push_back(e.GetWindowText());
        return out;
    }
    std::string StoredName(int k) { return Image().GetText("ADRcvGroup.name", k); }

    std::unique_ptr<CDlg03> page;
};

// Group contacts 0..5 named "Contact i" (0 holds a name of its own, which the lists never show).
ImageFixture WithContacts() {
    ImageFixture fx;
    fx.Set("ADContactsHead.groupCount", 0, 6);
    for (int i = 0; i < 6; ++i)
        SetContact(fx, true, i, i == 0 ? "Boss" : "Contact " + std::to_string(i), std::to_string(100 + i));
    return fx;
}

void SetGroup(ImageFixture& fx, int k, const std::string& name, std::vector<int> members) {
    fx.SetText("ADRcvGroup.name", k, name);
    fx.Set("ADRcvGroup.memberCount", k, static_cast<std::uint32_t>(members.size()));
    for (std::size_t j = 0; j < members.size(); ++j)
        fx.Set("ADRcvGroup.member", k, static_cast<int>(j), static_cast<std::uint32_t>(members[j]));
}

using Strings = std::vector<std::string>;

} // namespace

TEST_F(RxGroupPageTest, RefreshShowsTheGroupsUpToTheFirstEmptyName) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 3);
    SetGroup(fx, 0, "Alpha", {1, 2});
    SetGroup(fx, 1, "", {3});
    SetGroup(fx, 2, "Gamma", {4});
    Open(fx);
    EXPECT_EQ(Names(), (Strings{"Alpha", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(page->m_listMembers[0], 2), (Strings{"Contact 1", "Contact 2"}));
    for (int k = 1; k < 8; ++k)
        EXPECT_EQ(page->m_listMembers[k].GetItemCount(), 0) << k;

    // A stored group count of 0 shows every group empty.
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 0);
    SetGroup(fx, 1, "Beta", {3});
    Load(fx);
    page->RefreshRxGroups();
    EXPECT_EQ(Names(), Strings(8, ""));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(page->m_listMembers[k].GetItemCount(), 0) << k;
}

TEST_F(RxGroupPageTest, MemberRowsShowIndexesAsTheyStand) {
    struct Case {
        const char* language;
        const char* type;    // UTF-8
        const char* allCall; // UTF-8
    };
    for (const Case& c : {Case{"1", "Group call", "All call"}, Case{"0", "组呼", "全呼"}}) {
        SCOPED_TRACE(c.language);
        ImageFixture fx = WithContacts();
        SetContact(fx, true, 5, "", "105");       // a contact without a name
        SetContact(fx, true, 9, "Beyond", "109"); // a record past the table's count
        fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
        // 17 members stored: 15 are shown.
        SetGroup(fx, 0, " Alpha ", {0, 3, 600, 5, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4});
        SetGroup(fx, 1, "Empty", {});
        Open(fx, c.language);
        EXPECT_EQ(Names()[0], "Alpha");
        CListCtrl& list = page->m_listMembers[0];
        ASSERT_EQ(list.GetItemCount(), 15);
        EXPECT_EQ(Rows(list)[0], (Strings{"1", A(c.type), A(c.allCall)}));
        EXPECT_EQ(Rows(list)[1], (Strings{"2", A(c.type), "Contact 3"}));
        EXPECT_EQ(Rows(list)[2], (Strings{"3", A(c.type), ""})); // 600: past the table
        EXPECT_EQ(Rows(list)[3], (Strings{"4", A(c.type), ""})); // a contact without a name
        EXPECT_EQ(Rows(list)[4], (Strings{"5", A(c.type), ""})); // the table does not hold 9
        EXPECT_EQ(Rows(list)[14], (Strings{"15", A(c.type), "Contact 2"}));
        EXPECT_EQ(page->m_listMembers[1].GetItemCount(), 0);
    }
}

TEST_F(RxGroupPageTest, RefreshOfABadImageReadsNoFurtherThanTheRecordsAndWritesNothing) {
    ImageFixture fx = ImageFixture::Pattern();
    for (int k = 0; k < 8; ++k) {
        fx.SetText("ADRcvGroup.name", k, "Group " + std::to_string(k));
        fx.Set("ADRcvGroup.memberCount", k, 0xFFFF);
    }
    Open(fx);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(page->m_listMembers[k].GetItemCount(), 15) << k;
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());
}

TEST_F(RxGroupPageTest, SaveStoresTheNamesUpToTheFirstEmptyOne) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 8);
    for (int k = 0; k < 8; ++k)
        SetGroup(fx, k, "Old " + std::to_string(k + 1), {k % 6});
    Open(fx);
    const ImageFixture before = Image();

    page->m_editName[0].SetWindowText(" First ");
    page->m_editName[1].SetWindowText("   ");
    // A name emptied in front of named ones goes back, with the order message: no group is dropped.
    boxes.calls.clear();
    page->SaveData();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "The previous receiving group cannot be empty!");
    EXPECT_EQ(Names()[1], "Old 2");
    EXPECT_EQ(Image().Get("ADRcvGroupHead.groupsInUse"), 8u);
    // Emptied from the back, the save stops at the first empty one.
    for (int k = 7; k >= 1; --k)
        page->m_editName[k].SetWindowText("   ");
    page->SaveData();
    EXPECT_EQ(boxes.calls.size(), 1u);
    ImageFixture after = Image();
    EXPECT_EQ(after.Get("ADRcvGroupHead.groupsInUse"), 1u);
    EXPECT_EQ(after.GetText("ADRcvGroup.name", 0), "First");
    EXPECT_EQ(after.GetText("ADRcvGroup.name", 1), "");
    for (int k = 2; k < 8; ++k)
        EXPECT_EQ(after.GetText("ADRcvGroup.name", k), "Old " + std::to_string(k + 1));
    // Members are the picker's: the page never writes them, not even for the emptied group.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(after.Get("ADRcvGroup.memberCount", k), 1u);
        EXPECT_EQ(after.Get("ADRcvGroup.member", k, 0), static_cast<std::uint32_t>(k % 6));
    }

    // All eight named: eight in use; an unchanged name keeps its bytes.
    page->RefreshRxGroups();
    EXPECT_EQ(Names()[1], "");
    page->m_editName[1].SetWindowText("Second");
    for (int k = 2; k < 8; ++k)
        page->m_editName[k].SetWindowText("Old " + std::to_string(k + 1));
    page->SaveData();
    after = Image();
    EXPECT_EQ(after.Get("ADRcvGroupHead.groupsInUse"), 8u);
    EXPECT_EQ(after.GetText("ADRcvGroup.name", 1), "Second");
    // Only the two names typed differ from the image first loaded.
    for (std::size_t o : DifferingOffsets(after.data(), before.data())) {
        const std::size_t first = ImageFixture::Offset("ADRcvGroup.name", 0);
        const std::size_t second = ImageFixture::Offset("ADRcvGroup.name", 1);
        EXPECT_TRUE((o >= first && o < first + 32) || (o >= second && o < second + 32)) << "offset " << o;
    }
}

TEST_F(RxGroupPageTest, AGroupCountOfZeroIsSavedAsZeroAndKeepsTheNamesItHides) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 0);
    for (int k = 0; k < 8; ++k)
        SetGroup(fx, k, "Kept " + std::to_string(k), {1});
    Open(fx);
    page->SaveData();
    ImageFixture after = Image();
    EXPECT_EQ(after.Get("ADRcvGroupHead.groupsInUse"), 0u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(after.GetText("ADRcvGroup.name", k), "Kept " + std::to_string(k));

    // A name the user types into the first group is stored and counts; the groups after it keep theirs.
    page->m_editName[0].SetWindowText("New");
    page->SaveData();
    after = Image();
    EXPECT_EQ(after.Get("ADRcvGroupHead.groupsInUse"), 1u);
    EXPECT_EQ(after.GetText("ADRcvGroup.name", 0), "New");
    for (int k = 1; k < 8; ++k)
        EXPECT_EQ(after.GetText("ADRcvGroup.name", k), "Kept " + std::to_string(k));
}

TEST_F(RxGroupPageTest, StoredNamesTheEditsCannotShowAreKeptUntilEdited) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
    SetGroup(fx, 0, "A", {});
    auto name = fx.Bytes("ADRcvGroup.name", 0);
    const std::uint8_t raw[8] = {'X', 0xFF, 'Y', 0, 'z', 'z', 0, 0};
    std::copy(raw, raw + 8, name.begin());
    SetGroup(fx, 1, "Second", {});
    Open(fx);
    EXPECT_EQ(Names()[0], "X?Y");
    page->SaveData();
    ImageFixture after = Image();
    EXPECT_TRUE(std::equal(raw, raw + 8, after.Bytes("ADRcvGroup.name", 0).begin()));
    EXPECT_EQ(after.Get("ADRcvGroupHead.groupsInUse"), 2u);
}

TEST_F(RxGroupPageTest, ConfigureRefusesAnEmptyName) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 1);
    SetGroup(fx, 0, "Alpha", {1});
    for (const char* language : {"1", "2", "0"}) {
        SCOPED_TRACE(language);
        Open(fx, language);
        Activate();
        int pickers = 0;
        ModalScript modal([&](CDialog&) {
            ++pickers;
            return IDCANCEL;
        });
        boxes.calls.clear();
        page->m_editName[2].SetWindowText("  ");
        page->OnCommand(IDC_RX_CONFIG3, BN_CLICKED);
        EXPECT_EQ(pickers, 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, std::string(language) == "0"
                                           ? A("接收组名称不能为空！")
                                           : "The receiving group name cannot be empty !");
        EXPECT_EQ(boxes.calls[0].flags, MB_OK);
        EXPECT_EQ(CWnd::GetFocus(), &page->m_editName[2]);
        EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty()); // no save either
    }
}

TEST_F(RxGroupPageTest, ConfigureSavesHandsTheGroupToThePickerAndRefreshesAfterOk) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
    SetGroup(fx, 0, "Alpha", {1});
    SetGroup(fx, 1, "Beta", {2, 3});
    Open(fx);
    page->m_editName[1].SetWindowText("Bravo");

    std::string title;
    int group = -1;
    ModalScript modal([&](CDialog& dlg) {
        auto& picker = dynamic_cast<CDlgSetRcvGroup&>(dlg);
        title = picker.GetWindowText();
        group = theApp.m_nCurRxGroup;
        picker.OnBnClickedRemoveAll();
        // All call, Contact 1, 4, 5, then the members removed: Contact 2, 3.
        picker.m_listAvailable.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        picker.OnBnClickedAdd();
        picker.OnBnClickedOk();
        return IDCANCEL; // the picker's own end counts
    });
    page->OnCommand(IDC_RX_CONFIG2, BN_CLICKED);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(title, "Digital Rx group call_Bravo"); // the name was saved before the picker opened
    EXPECT_EQ(StoredName(1), "Bravo");
    EXPECT_EQ(Rows(page->m_listMembers[1]), (std::vector<Strings>{{"1", "Group call", "Contact 4"}}));
}

TEST_F(RxGroupPageTest, ConfigureEndedWithCancelKeepsTheSavedNamesAndTheShownMembers) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 1);
    SetGroup(fx, 0, "Alpha", {1});
    Open(fx);
    page->m_editName[0].SetWindowText("Renamed");
    ModalScript modal([&](CDialog&) {
        // Whatever happens to the image meanwhile, the page does not reload.
        theApp.ADData.rcvGroups[0].members[0] = 2;
        return IDCANCEL;
    });
    page->OnCommand(IDC_RX_CONFIG1, BN_CLICKED);
    EXPECT_EQ(StoredName(0), "Renamed");
    EXPECT_EQ(Column(page->m_listMembers[0], 2), Strings{"Contact 1"});
}

TEST_F(RxGroupPageTest, ConfigureAfterAFrontNameWasEmptiedPutsItBackFirst) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 3);
    SetGroup(fx, 0, "Alpha", {1});
    SetGroup(fx, 1, "Beta", {2});
    SetGroup(fx, 2, "Gamma", {3});
    Open(fx);
    page->m_editName[1].SetWindowText("");
    ModalScript modal([&](CDialog& dlg) {
        auto& picker = dynamic_cast<CDlgSetRcvGroup&>(dlg);
        picker.OnBnClickedOk();
        return IDOK;
    });
    boxes.calls.clear();
    page->OnCommand(IDC_RX_CONFIG3, BN_CLICKED);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "The previous receiving group cannot be empty!");
    EXPECT_EQ(Image().Get("ADRcvGroupHead.groupsInUse"), 3u);
    EXPECT_EQ(StoredName(2), "Gamma");
    EXPECT_EQ(Names(), (Strings{"Alpha", "Beta", "Gamma", "", "", "", "", ""}));
    EXPECT_EQ(page->m_listMembers[2].GetItemCount(), 1);
}

TEST_F(RxGroupPageTest, ANameLeftAfterAnEmptyOneIsEmptiedAndTheFocusGoesToTheEmptyOne) {
    ImageFixture fx = WithContacts();
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        Open(fx, language);
        Activate();
        page->m_editName[1].SetWindowText("B");
        boxes.calls.clear();
        Type(page->m_editName[3], "D");
        page->m_editName[1].SetFocus(); // leaves group 4
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, std::string(language) == "0"
                                           ? A("前面的接收组不能为空！")
                                           : "The previous receiving group cannot be empty!");
        EXPECT_EQ(page->m_editName[3].GetWindowText(), "");
        EXPECT_EQ(CWnd::GetFocus(), &page->m_editName[2]); // the nearest empty name before it

        // Group 1 has no group before it; an empty name asks nothing.
        boxes.calls.clear();
        Type(page->m_editName[0], "A");
        page->m_editName[4].SetFocus();
        page->m_editName[5].SetFocus();
        EXPECT_TRUE(boxes.calls.empty());
        EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty()); // the rule changes only edits
    }
}

TEST_F(RxGroupPageTest, NamesAreShownWithinSixteenColumnsAndStoredWholeUntilEdited) {
    ImageFixture fx = WithContacts();
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
    SetGroup(fx, 0, "abcdefghijklmnopqrst", {});
    SetGroup(fx, 1, "一二三四五六七八九", {});
    Open(fx);
    EXPECT_EQ(Names()[0], "abcdefghijklmnop");
    EXPECT_EQ(Names()[1], A("一二三四五六七八"));
    // The edits show the names cut; a save without an edit keeps what the image holds.
    page->SaveData();
    EXPECT_EQ(StoredName(0), "abcdefghijklmnopqrst");
    EXPECT_EQ(StoredName(1), "一二三四五六七八九");
    // A name the user edits is stored as the edit holds it, and the next save keeps that.
    page->m_editName[1].SetWindowText(A("一二三四五六七"));
    page->SaveData();
    page->SaveData();
    EXPECT_EQ(StoredName(0), "abcdefghijklmnopqrst");
    EXPECT_EQ(StoredName(1), "一二三四五六七");

    // Typing stops at 16 bytes; without the main form the rule is not applied.
    Activate();
    Type(page->m_editName[2], "0123456789abcdefXYZ");
    EXPECT_EQ(page->m_editName[2].GetWindowText(), "0123456789abcdef");
    page->m_pMainDlg = nullptr;
    main.widthCalls = 0;
    page->m_editName[3].SetWindowText("abcdefghijklmnopqrst");
    EXPECT_EQ(main.widthCalls, 0);
    EXPECT_EQ(page->m_editName[3].GetWindowText(), "abcdefghijklmnopqrst");
}

TEST_F(RxGroupPageTest, CaptionsAndHintsFollowTheLanguage) {
    struct Case {
        const char* language;
        bool english;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.language);
        Open(WithContacts(), c.language);
        auto text = [&](const char* en, const char* zh) { return c.english ? std::string(en) : A(zh); };
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_GROUP_BOX1), text("Rx group 1", "接收组 1"));
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_GROUP_BOX8), text("Rx group 8", "接收组 8"));
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_NAME_LABEL5), text("Name", "名称"));
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_CONFIG6), text("Contacts list", "配置联系人"));
        auto* header = As<QTreeWidget>(page->m_listMembers[7])->headerItem();
        EXPECT_EQ(QStringToAnsi(header->text(1)), text("Call type", "类型"));
        EXPECT_EQ(QStringToAnsi(header->text(2)), text("Contact name", "联系人名称"));
        EXPECT_EQ(page->m_listMembers[7].GetColumnWidth(2), 140);

        main.help.clear();
        page->OnCommand(IDC_RX_NAME7, EN_SETFOCUS);
        ASSERT_EQ(main.help.size(), 1u);
        EXPECT_EQ(main.help[0].title, text("Rx group 7", "接收组7"));
        EXPECT_EQ(main.help[0].line1, text("Please input Rx group name", "请输入接收组名称"));
    }
    // Captioning again leaves the member lists empty until the next refresh, with three columns.
    page->RefreshRxGroups();
    page->InitRxGroupPage();
    EXPECT_EQ(page->m_listMembers[0].GetItemCount(), 0);
    EXPECT_EQ(page->m_listMembers[0].GetColumnCount(), 3);
}
