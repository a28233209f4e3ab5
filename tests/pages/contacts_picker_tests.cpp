// The Rx group member picker: what it lists when it opens, the moves and their limit, Up and Down,
// and the bytes OK and Cancel leave in the image.
#include "contacts_fixture.h"

#include "res/dialogs/ContactDialogs.h"

#include <functional>

using namespace contacts_test;
using namespace plat;
using namespace res::dlg317;

namespace {

using Strings = std::vector<std::string>;

// Each test loads an image into theApp.ADData and runs the picker on one group, with a body that
// clicks inside it. The result is then read back from the image.
class PickerTest : public PageTest {
protected:
    // Runs the picker on group `group` with `body` acting in it; returns what DoModal returned.
    int Run(int group, const std::function<void(CDlgSetRcvGroup&)>& body) {
        // The picker takes its group from theApp.m_nCurRxGroup, so the group is set before the
        // dialog is built. A group it cannot show, as with Run(9) below, leaves the member list
        // empty.
        theApp.m_nCurRxGroup = group;
        CDlgSetRcvGroup picker;
        // The body runs in place of the modal loop. When the body ends the dialog with OK or
        // Cancel, DoModal returns that result. When the body leaves the dialog open, as Run(9)
        // below does, the responder's IDCANCEL comes back.
        ModalScript modal([&](CDialog& dlg) {
            body(dynamic_cast<CDlgSetRcvGroup&>(dlg));
            return IDCANCEL;
        });
        return picker.DoModal();
    }
    static void Click(CDlgSetRcvGroup& p, int id) { p.OnCommand(id, BN_CLICKED); }
    static void Select(CListCtrl& list, const std::vector<int>& rows) {
        // Index -1 clears selection and focus on every row first, so the listed rows are the whole
        // selection afterwards.
        list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int r : rows)
            list.SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Each row's item data is its contact index, which is what OK stores. Comparing item data
    // tells apart rows whose texts are the same.
    static std::vector<DWORD_PTR> Data(const CListCtrl& list) {
        std::vector<DWORD_PTR> out;
        for (int r = 0; r < list.GetItemCount(); ++r)
            out.push_back(list.GetItemData(r));
        return out;
    }
    // Reads the group's stored count, then that many slots but never more than 100, so a count
    // such as 0xFFFF stays inside the record.
    std::vector<int> StoredMembers(int group) {
        ImageFixture fx = Image();
        std::vector<int> out;
        const int n = static_cast<int>(fx.Get("ADRcvGroup.memberCount", group));
        for (int j = 0; j < n && j < 100; ++j)
            out.push_back(static_cast<int>(fx.Get("ADRcvGroup.member", group, j)));
        return out;
    }
};

// `contacts` group contacts: 0 holds a name of its own (the lists show the all-call name), then
// "Contact i".
ImageFixture WithContacts(int contacts) {
    // Group contacts take records 0..511, so contact i lands at record i. groupsInUse is set to 3
    // here, and cases that need another value overwrite it.
    ImageFixture fx;
    fx.Set("ADContactsHead.groupCount", 0, static_cast<std::uint32_t>(contacts));
    for (int i = 0; i < contacts; ++i)
        SetContact(fx, true, i, i == 0 ? "Boss" : "Contact " + std::to_string(i), std::to_string(100 + i));
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 3);
    return fx;
}

// Writes the name, the count and slots 0..n-1 in the given order. Slots past n keep whatever the
// image already held.
void SetMembers(ImageFixture& fx, int group, const std::string& name, const std::vector<int>& members) {
    fx.SetText("ADRcvGroup.name", group, name);
    fx.Set("ADRcvGroup.memberCount", group, static_cast<std::uint32_t>(members.size()));
    for (std::size_t j = 0; j < members.size(); ++j)
        fx.Set("ADRcvGroup.member", group, static_cast<int>(j), static_cast<std::uint32_t>(members[j]));
}

} // namespace

// The stored name " Team " is shown trimmed in the title. Members keep their stored order 3, 0, 1
// with numbers 1..3. The available list holds the other contacts, 2, 4 and 5, in index order. With
// both lists filled, every move button and OK is enabled.
TEST_F(PickerTest, OpensWithTheMembersAndTheOtherGroupContacts) {
    ImageFixture fx = WithContacts(6);
    SetMembers(fx, 2, " Team ", {3, 0, 1});
    Load(fx);
    Run(2, [&](CDlgSetRcvGroup& p) {
        EXPECT_EQ(p.GetWindowText(), "Digital Rx group call_Team");
        EXPECT_EQ(Rows(p.m_listMember), (std::vector<Strings>{{"1", "Group call", "Contact 3"},
                                                              {"2", "Group call", "All call"},
                                                              {"3", "Group call", "Contact 1"}}));
        EXPECT_EQ(Data(p.m_listMember), (std::vector<DWORD_PTR>{3, 0, 1}));
        EXPECT_EQ(Rows(p.m_listAvailable), (std::vector<Strings>{{"Group call", "Contact 2"},
                                                                 {"Group call", "Contact 4"},
                                                                 {"Group call", "Contact 5"}}));
        EXPECT_EQ(Data(p.m_listAvailable), (std::vector<DWORD_PTR>{2, 4, 5}));
        for (int id : {IDC_ADD, IDC_ADD_ALL, IDC_REMOVE, IDC_REMOVE_ALL, IDC_UP, IDC_DOWN, IDC_OK})
            EXPECT_TRUE(p.GetDlgItem(id)->IsWindowEnabled()) << id;
    });
}

TEST_F(PickerTest, StoredMembersItCannotShowEndTheListAndOkKeepsOnlyThoseShown) {
    struct Case {
        const char* what;
        int groupsInUse;
        std::vector<int> stored;
        std::vector<int> shown;
    };
    // In the first two cases the list stops at the first index it cannot show, which also drops
    // the valid index after it. OK then stores the shorter list, so StoredMembers equals shown.
    const Case cases[] = {
        {"an index past the records", 3, {1, 600, 2}, {1}},
        {"an index past the table's count", 3, {2, 7, 1}, {2}},
        // A contact without a name is a member still: listed by its number and kept.
        {"a contact without a name", 3, {4, 3, 2}, {4, 3, 2}},
        {"no groups in use", 0, {1, 2}, {}},
        {"an empty group", 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture fx = WithContacts(6);
        // Contact 3 loses its name in every case, so the third case has a nameless member that is
        // still kept.
        SetContact(fx, true, 3, "", "103");
        fx.Set("ADRcvGroupHead.groupsInUse", 0, static_cast<std::uint32_t>(c.groupsInUse));
        SetMembers(fx, 0, "G", c.stored);
        Load(fx);
        const int result = Run(0, [&](CDlgSetRcvGroup& p) {
            std::vector<DWORD_PTR> shown(c.shown.begin(), c.shown.end());
            EXPECT_EQ(Data(p.m_listMember), shown);
            Click(p, IDC_OK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(StoredMembers(0), c.shown);
    }
}

// A count of 0xFFFF is set against 100 slots that each hold a valid index. Exactly 100 rows come
// up, and nothing is read past the group's record.
TEST_F(PickerTest, AStoredCountPastTheSlotsReadsNoFurtherThanTheRecord) {
    ImageFixture fx = WithContacts(6);
    SetMembers(fx, 7, "Last", {});
    fx.Set("ADRcvGroup.memberCount", 7, 0xFFFF);
    for (int j = 0; j < 100; ++j)
        fx.Set("ADRcvGroup.member", 7, j, static_cast<std::uint32_t>(1 + j % 5));
    Load(fx);
    Run(7, [&](CDlgSetRcvGroup& p) { EXPECT_EQ(p.m_listMember.GetItemCount(), 100); });
}

// Contact 4's name is only spaces. It is still offered, and its name column reads 5 for index 4.
TEST_F(PickerTest, TheAvailableListOffersAContactWithoutANameByItsNumber) {
    ImageFixture fx = WithContacts(8);
    SetContact(fx, true, 4, "   ", "104");
    SetMembers(fx, 0, "G", {2});
    Load(fx);
    Run(0, [&](CDlgSetRcvGroup& p) {
        // Eight contacts less member 2 leave seven rows, still in index order.
        EXPECT_EQ(Data(p.m_listAvailable), (std::vector<DWORD_PTR>{0, 1, 3, 4, 5, 6, 7}));
        EXPECT_EQ(p.m_listAvailable.GetItemText(3, 1), "5");
    });
}

// Rows carry their contact's index: contacts that share a name, or a contact named like the all-call
// contact, are stored as themselves.
TEST_F(PickerTest, OkWritesEachRowsOwnContactIndex) {
    // Contacts 1 and 2 share a name, and contacts 3 and 4 carry the all-call name in English and
    // in Chinese. Under language 1 the available list also shows index 0 as All call, so two rows
    // read alike.
    ImageFixture fx = WithContacts(6);
    SetContact(fx, true, 1, "Twin", "101");
    SetContact(fx, true, 2, "Twin", "102");
    SetContact(fx, true, 3, "All call", "103");
    SetContact(fx, true, 4, "全呼", "104");
    SetMembers(fx, 1, "G", {2});
    Load(fx);
    const int result = Run(1, [&](CDlgSetRcvGroup& p) {
        EXPECT_EQ(Column(p.m_listAvailable, 1),
                  (Strings{"All call", "Twin", "All call", A("全呼"), "Contact 5"}));
        // Rows 1, 2 and 3 hold contacts 1, 3 and 4. They are appended after member 2 in row order,
        // and OK stores 2, 1, 3, 4, taken from each row's own index rather than looked up by name.
        Select(p.m_listAvailable, {1, 2, 3});
        Click(p, IDC_ADD);
        EXPECT_EQ(Column(p.m_listMember, 2), (Strings{"Twin", "Twin", "All call", A("全呼")}));
        Click(p, IDC_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(StoredMembers(1), (std::vector<int>{2, 1, 3, 4}));
}

// There are fourteen members and three more are selected. Add moves all three, reaching 17 with no
// box, because its check looks at the count before the move (14) and passes.
TEST_F(PickerTest, AddLooksAtTheLimitOnceAndOkRefusesMoreThanFifteen) {
    ImageFixture fx = WithContacts(20);
    std::vector<int> members;
    for (int i = 1; i <= 14; ++i)
        members.push_back(i);
    SetMembers(fx, 0, "G", members);
    Load(fx);
    const ImageFixture before = Image();
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        theApp.m_strLanguageType = language;
        const std::string limit = std::string(language) == "1" ? "Group list not more than 15"
                                                               : A("接收组里面不能超过 15 个通讯组");
        boxes.calls.clear();
        bool endedEarly = true;
        const int result = Run(0, [&](CDlgSetRcvGroup& p) {
            Select(p.m_listAvailable, {1, 2, 3});
            Click(p, IDC_ADD);
            EXPECT_EQ(p.m_listMember.GetItemCount(), 17);
            EXPECT_TRUE(boxes.calls.empty());

            // OK at 17 shows one MB_OK box in the current language. It writes nothing and leaves
            // the dialog open with a modal result of 0.
            Click(p, IDC_OK);
            ASSERT_EQ(boxes.Texts(), Strings{limit});
            EXPECT_EQ(boxes.calls[0].flags, MB_OK);
            EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
            EXPECT_TRUE(DifferingOffsets(theApp.ADData, before.data()).empty());
            endedEarly = p.GetModalResult() != 0;

            // At 15 members Add refuses before moving anything.
            Select(p.m_listMember, {0, 1});
            // Removing two of the 17 leaves 15. Add then refuses with a second box and moves
            // nothing.
            Click(p, IDC_REMOVE);
            Select(p.m_listAvailable, {0});
            Click(p, IDC_ADD);
            EXPECT_EQ(p.m_listMember.GetItemCount(), 15);
            EXPECT_EQ(boxes.calls.size(), 2u);

            Click(p, IDC_OK);
        });
        EXPECT_FALSE(endedEarly);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(StoredMembers(0).size(), 15u);
        // Restores the image so that the second language starts again from the same 14 members.
        Load(before);
    }
}

// With 16 contacts, 10 + 6 = 16 exceeds 15, so Add all shows the box and moves nothing. With 15
// contacts, 10 + 5 = 15 fits, and all five are appended.
TEST_F(PickerTest, AddAllMovesEverythingOrNothing) {
    // Ten members; six contacts left (the all-call contact and 11..15), then five (11..14).
    for (int contacts : {16, 15}) {
        SCOPED_TRACE(contacts);
        ImageFixture fx = WithContacts(contacts);
        SetMembers(fx, 0, "G", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Load(fx);
        boxes.calls.clear();
        Run(0, [&](CDlgSetRcvGroup& p) {
            const int available = p.m_listAvailable.GetItemCount();
            ASSERT_EQ(available, contacts - 10);
            Click(p, IDC_ADD_ALL);
            if (available + 10 > 15) {
                EXPECT_EQ(boxes.Texts(), Strings{"Group list not more than 15"});
                EXPECT_EQ(p.m_listMember.GetItemCount(), 10);
                EXPECT_EQ(p.m_listAvailable.GetItemCount(), available);
                EXPECT_TRUE(p.GetDlgItem(IDC_ADD_ALL)->IsWindowEnabled());
                return;
            }
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(p.m_listAvailable.GetItemCount(), 0);
            EXPECT_EQ(Column(p.m_listMember, 0).back(), "15");
            // Moved rows join in the available list's order, all-call contact first, and the
            // numbering runs on to 15. An empty available list disables Add and Add all.
            EXPECT_EQ(Data(p.m_listMember),
                      (std::vector<DWORD_PTR>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 12, 13, 14}));
            EXPECT_FALSE(p.GetDlgItem(IDC_ADD)->IsWindowEnabled());
            EXPECT_FALSE(p.GetDlgItem(IDC_ADD_ALL)->IsWindowEnabled());
            EXPECT_TRUE(p.GetDlgItem(IDC_REMOVE)->IsWindowEnabled());
            EXPECT_TRUE(p.GetDlgItem(IDC_REMOVE_ALL)->IsWindowEnabled());
        });
    }
}

// Removing member row 1 (contact 2) appends it to the end of the available list, not back in index
// order. The remaining members are renumbered 1 and 2.
TEST_F(PickerTest, RemoveSendsRowsToTheEndAndRenumbersTheMembers) {
    ImageFixture fx = WithContacts(6);
    SetMembers(fx, 0, "G", {1, 2, 3});
    Load(fx);
    Run(0, [&](CDlgSetRcvGroup& p) {
        Select(p.m_listMember, {1});
        Click(p, IDC_REMOVE);
        EXPECT_EQ(Rows(p.m_listMember),
                  (std::vector<Strings>{{"1", "Group call", "Contact 1"}, {"2", "Group call", "Contact 3"}}));
        EXPECT_EQ(Data(p.m_listAvailable), (std::vector<DWORD_PTR>{0, 4, 5, 2}));

        // Emptying the members disables Remove and All remove; Add and Add all come back.
        Select(p.m_listAvailable, {0});
        Click(p, IDC_ADD_ALL);
        EXPECT_FALSE(p.GetDlgItem(IDC_ADD)->IsWindowEnabled());
        Select(p.m_listMember, {0, 1, 2, 3, 4, 5});
        Click(p, IDC_REMOVE);
        EXPECT_EQ(p.m_listMember.GetItemCount(), 0);
        EXPECT_FALSE(p.GetDlgItem(IDC_REMOVE)->IsWindowEnabled());
        EXPECT_FALSE(p.GetDlgItem(IDC_REMOVE_ALL)->IsWindowEnabled());
        EXPECT_TRUE(p.GetDlgItem(IDC_ADD)->IsWindowEnabled());
        EXPECT_TRUE(p.GetDlgItem(IDC_ADD_ALL)->IsWindowEnabled());

        // Remove all returns all six contacts to the available list and disables itself.
        Click(p, IDC_ADD_ALL);
        Click(p, IDC_REMOVE_ALL);
        EXPECT_EQ(p.m_listAvailable.GetItemCount(), 6);
        EXPECT_FALSE(p.GetDlgItem(IDC_REMOVE_ALL)->IsWindowEnabled());
    });
}

// Up at the top, Down at the bottom and empty selections leave the rows untouched. With rows 0 and
// 2 selected, Down swaps only row 0 with row 1. The numbers stay 1..3 while the item data shows
// the swap. The selection follows the moved row to 1, and row 2 stays selected.
TEST_F(PickerTest, UpAndDownMoveTheFirstSelectedMemberOnly) {
    ImageFixture fx = WithContacts(6);
    SetMembers(fx, 0, "G", {1, 2, 3});
    Load(fx);
    Run(0, [&](CDlgSetRcvGroup& p) {
        const auto start = Rows(p.m_listMember);
        struct Case {
            const char* what;
            std::vector<int> selected;
            int button;
        };
        for (const Case& c :
             {Case{"up at the top", {0}, IDC_UP}, Case{"down at the bottom", {2}, IDC_DOWN},
              Case{"nothing selected, up", {}, IDC_UP}, Case{"nothing selected, down", {}, IDC_DOWN}}) {
            SCOPED_TRACE(c.what);
            Select(p.m_listMember, c.selected);
            Click(p, c.button);
            EXPECT_EQ(Rows(p.m_listMember), start);
        }

        Select(p.m_listMember, {0, 2});
        Click(p, IDC_DOWN);
        EXPECT_EQ(Column(p.m_listMember, 0), (Strings{"1", "2", "3"}));
        EXPECT_EQ(Column(p.m_listMember, 2), (Strings{"Contact 2", "Contact 1", "Contact 3"}));
        EXPECT_EQ(Data(p.m_listMember), (std::vector<DWORD_PTR>{2, 1, 3}));
        EXPECT_EQ(SelectedRows(p.m_listMember), (std::vector<int>{1, 2}));

        // Up moves row 2 (contact 3) above contact 1, and the selection moves with it to row 1. OK
        // stores this order.
        Select(p.m_listMember, {2});
        Click(p, IDC_UP);
        EXPECT_EQ(Data(p.m_listMember), (std::vector<DWORD_PTR>{2, 3, 1}));
        EXPECT_EQ(SelectedRows(p.m_listMember), std::vector<int>{1});
        Click(p, IDC_OK);
    });
    EXPECT_EQ(StoredMembers(0), (std::vector<int>{2, 3, 1}));
}

// The image starts from ImageFixture::Pattern, and the difference check below compares every byte
// against it.
TEST_F(PickerTest, OkWritesTheCountAndTheShownMembersOnly) {
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADContactsHead.groupCount", 0, 6);
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 5);
    for (int i = 1; i < 6; ++i)
        SetContact(fx, true, i, "C" + std::to_string(i), std::to_string(i));
    SetMembers(fx, 4, "Five", {5, 1, 2, 3});
    Load(fx);
    const int result = Run(4, [&](CDlgSetRcvGroup& p) {
        // Row 1 holds contact 1, so members 5, 1, 2, 3 become 5, 2, 3.
        Select(p.m_listMember, {1});
        Click(p, IDC_REMOVE);
        Click(p, IDC_OK);
    });
    EXPECT_EQ(result, IDOK);
    ImageFixture after = Image();
    EXPECT_EQ(after.Get("ADRcvGroup.memberCount", 4), 3u);
    EXPECT_EQ(StoredMembers(4), (std::vector<int>{5, 2, 3}));
    // Slot 3 keeps its old member; nothing but the count and slots 0..2 changed.
    const std::size_t count = ImageFixture::Offset("ADRcvGroup.memberCount", 4);
    // The allowed range starts at group 4's count and spans two bytes for the count plus two per
    // written slot: 2 + 3 * 2 = 8 bytes.
    for (std::size_t o : DifferingOffsets(after.data(), fx.data()))
        EXPECT_TRUE(o >= count && o < count + 2 + 3 * 2) << "offset " << o;
    EXPECT_EQ(after.Get("ADRcvGroup.member", 4, 3), 3u);
}

// Add all, Down and Remove change only the lists. Cancel discards them, so every byte of the image
// still matches what was loaded.
TEST_F(PickerTest, CancelAfterAnyMovesLeavesTheImageAsItWas) {
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADContactsHead.groupCount", 0, 6);
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 1);
    for (int i = 1; i < 6; ++i)
        SetContact(fx, true, i, "C" + std::to_string(i), std::to_string(i));
    SetMembers(fx, 0, "One", {1, 2});
    Load(fx);
    const int result = Run(0, [&](CDlgSetRcvGroup& p) {
        Click(p, IDC_ADD_ALL);
        Select(p.m_listMember, {0});
        Click(p, IDC_DOWN);
        Click(p, IDC_REMOVE);
        Click(p, IDC_CANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());

    // A hand-over that names no group: nothing to show a member of, nothing written.
    const int none = Run(9, [&](CDlgSetRcvGroup& p) {
        EXPECT_EQ(p.m_listMember.GetItemCount(), 0);
        Click(p, IDC_OK);
    });
    // OK did not end the dialog for group 9, so DoModal returns the responder's IDCANCEL.
    EXPECT_EQ(none, IDCANCEL);
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());
}

// The window title, labels, buttons and type texts are English only for language 1. The list
// headings are Chinese only for language 0, so language 2 mixes Chinese texts with English
// headings.
TEST_F(PickerTest, CaptionsTitleAndTypeTextsFollowTheLanguageAndHeadingsTheTestForChinese) {
    struct Case {
        const char* language;
        bool englishTexts;
        bool englishHeadings;
    };
    ImageFixture fx = WithContacts(3);
    SetMembers(fx, 0, "Grp", {1});
    Load(fx);
    for (const Case& c : {Case{"1", true, true}, Case{"0", false, false}, Case{"2", false, true}}) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        Run(0, [&](CDlgSetRcvGroup& p) {
            auto text = [](bool english, const char* en, const char* zh) {
                return english ? std::string(en) : A(zh);
            };
            EXPECT_EQ(p.GetWindowText(),
                      text(c.englishTexts, "Digital Rx group call_", "配置接收组_") + "Grp");
            EXPECT_EQ(p.GetDlgItemText(IDC_AVAILABLE_LABEL),
                      text(c.englishTexts, "Available contact", "可用通讯组"));
            EXPECT_EQ(p.GetDlgItemText(IDC_MEMBER_LABEL),
                      text(c.englishTexts, "Contact member", "已添加通讯组"));
            EXPECT_EQ(p.GetDlgItemText(IDC_ADD), text(c.englishTexts, "Add", "增加"));
            EXPECT_EQ(p.GetDlgItemText(IDC_REMOVE_ALL), text(c.englishTexts, "All remove", "全部移除"));
            EXPECT_EQ(p.GetDlgItemText(IDC_DOWN), text(c.englishTexts, "Down", "向下移动"));
            EXPECT_EQ(p.GetDlgItemText(IDC_CANCEL), text(c.englishTexts, "Cancel", "取消"));
            EXPECT_EQ(p.m_listMember.GetItemText(0, 1), text(c.englishTexts, "Group call", "组呼"));
            EXPECT_EQ(p.m_listAvailable.GetItemText(0, 1), text(c.englishTexts, "All call", "全呼"));

            auto* members = As<QTreeWidget>(p.m_listMember)->headerItem();
            auto* available = As<QTreeWidget>(p.m_listAvailable)->headerItem();
            // Headings are read from the tree widget as QString and converted to code-page text so
            // they can be compared with A().
            EXPECT_EQ(QStringToAnsi(members->text(0)), text(c.englishHeadings, "No.", "序号"));
            EXPECT_EQ(QStringToAnsi(members->text(1)),
                      text(c.englishHeadings, "Contacts type", "联系人类型"));
            EXPECT_EQ(QStringToAnsi(available->text(1)),
                      text(c.englishHeadings, "Contacts name", "联系人名称"));
            // The column widths are the same in every language.
            EXPECT_EQ(p.m_listAvailable.GetColumnWidth(1), 160);
            EXPECT_EQ(p.m_listMember.GetColumnWidth(2), 120);
        });
    }
}
