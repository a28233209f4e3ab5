// The contacts page: the two tables shown from the image, add with its made-up name and ID, delete
// and delete all, the name and ID checks, the commit of a row, and the save.
#include "contacts_fixture.h"

#include "channel_images.h"

#include "image/Codecs.h"
#include "pages/channels/Dlg04.h"
#include "res/dialogs/ContactDialogs.h"
#include "res/dialogs/Dlg318.h"

#include <QGroupBox>
#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace contacts_test;
using namespace plat;
using namespace res::dlg314;

namespace {

// Start of the contacts head as these tests count it. A save may write only its first six bytes,
// and a group delete changes only bytes 2–3, where the group count lies.
constexpr std::size_t kHeadOffset = 66473;
// Record 0, the all-call contact, starts 8 bytes past the head. Record r lies 26 × r bytes further
// on, and the private table begins at record 512.
constexpr std::size_t kRecord0Offset = 66481;

class ContactsPageTest : public PageTest {
protected:
    // Creates the page and runs what the main form runs at start: captions, refresh, row 0.
    void Open(const ImageFixture& fx, const std::string& language = "1") {
        theApp.m_strLanguageType = language;
        Load(fx);
        page = std::make_unique<CDlg02>();
        ASSERT_TRUE(page->Create(res::ContactsTemplate(), host.get()));
        page->m_pMainDlg = &main;
        page->MoveWindow(0, 0, 1300, 700);
        page->ShowWindow(SW_SHOW);
        Refresh();
    }
    // Captions, then both tables, then row 0 of the group table shown in its edits; the same steps
    // run again whenever a test reloads the image.
    void Refresh() {
        page->InitContactPage();
        page->RefreshContacts();
        page->ShowGroupContact(0);
    }
    // The page is released before the base tear-down runs; it was created inside host.
    void TearDown() override {
        page.reset();
        PageTest::TearDown();
    }

    CListCtrl& List(bool group) { return group ? page->m_listGroup : page->m_listPrivate; }
    CEdit& NameEdit(bool group) { return group ? page->m_editGroupName : page->m_editPrivateName; }
    CEdit& IdEdit(bool group) { return group ? page->m_editGroupId : page->m_editPrivateId; }
    // Sends the click straight to OnCommand, so buttons work without the page being active or
    // focused.
    void Click(int id) { page->OnCommand(id, BN_CLICKED); }
    // Group rows map to records 0 upward and private rows to records 512 upward, matching the two
    // tables' places in the image.
    std::string RecordName(bool group, int row) {
        return Image().GetText("ADContact.name", (group ? 0 : 512) + row);
    }
    std::string RecordId(bool group, int row) {
        return Image().GetText("ADContact.id", (group ? 0 : 512) + row);
    }

    std::unique_ptr<CDlg02> page;
};

// A table of `count` contacts named "Name i" with ID 100 + i (group row 0 is the all-call contact).
ImageFixture Contacts(int groups, int privates) {
    // Record 0 gets ID 100 like any other row, but the page never shows it: the all-call row
    // always shows its own fixed text and ID.
    ImageFixture fx;
    fx.Set("ADContactsHead.groupCount", 0, static_cast<std::uint32_t>(groups));
    fx.Set("ADContactsHead.privateCount", 0, static_cast<std::uint32_t>(privates));
    for (int i = 0; i < groups; ++i)
        SetContact(fx, true, i, i == 0 ? "All call" : "Group name " + std::to_string(i),
                   std::to_string(100 + i));
    for (int i = 0; i < privates; ++i)
        SetContact(fx, false, i, "Private name " + std::to_string(i), std::to_string(500 + i));
    return fx;
}

// The 26 bytes of contact record `record`.
std::vector<std::uint8_t> Record(const ImageFixture& fx, int record) {
    // Reads sizeof(ADContact) raw bytes from the name's offset, so a comparison covers the whole
    // record and not only its text fields.
    const std::uint8_t* p = fx.bytes() + ImageFixture::Offset("ADContact.name", record);
    return {p, p + sizeof(ADContact)};
}

// True when any changed offset lies in [from, to).
bool Has(const std::vector<std::size_t>& offsets, std::size_t from, std::size_t to) {
    return std::any_of(offsets.begin(), offsets.end(), [&](std::size_t o) { return o >= from && o < to; });
}

} // namespace

// Record 0 holds "Boss" and 123, yet row 1 of the group list shows the all-call text and ID
// 16777215. The refresh leaves the image untouched.
TEST_F(ContactsPageTest, RefreshShowsBothTablesWithTheAllCallRowAndWritesNothing) {
    ImageFixture fx = Contacts(3, 2);
    SetContact(fx, true, 0, "Boss", "123");
    Open(fx);

    EXPECT_EQ(Rows(page->m_listGroup), (std::vector<std::vector<std::string>>{{"1", "All call", "16777215"},
                                                                              {"2", "Group name 1", "101"},
                                                                              {"3", "Group name 2", "102"}}));
    EXPECT_EQ(Rows(page->m_listPrivate),
              (std::vector<std::vector<std::string>>{{"1", "Private name 0", "500"},
                                                     {"2", "Private name 1", "501"}}));
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());

    // Row 0 of each table is current; the all-call contact is not editable.
    EXPECT_EQ(SelectedRows(page->m_listGroup), std::vector<int>{0});
    EXPECT_EQ(page->m_nCurGroupRow, 0);
    EXPECT_EQ(page->m_editGroupName.GetWindowText(), "All call");
    EXPECT_EQ(page->m_editGroupId.GetWindowText(), "16777215");
    // Both all-call edits stay disabled, so its name and ID can't be typed over.
    EXPECT_FALSE(page->m_editGroupName.IsWindowEnabled());
    EXPECT_FALSE(page->m_editGroupId.IsWindowEnabled());
    EXPECT_EQ(page->m_nCurPrivateRow, 0);
    EXPECT_EQ(page->m_editPrivateName.GetWindowText(), "Private name 0");
    EXPECT_TRUE(page->m_editPrivateName.IsWindowEnabled());

    // Names and IDs are shown without the blanks around them.
    SetContact(fx, false, 1, "  Padded ", " 77 ");
    Load(fx);
    Refresh();
    EXPECT_EQ(page->m_listPrivate.GetItemText(1, 1), "Padded");
    EXPECT_EQ(page->m_listPrivate.GetItemText(1, 2), "77");
}

// Language "1" gives the English all-call name, while "0" and "2" both give the Chinese one. With
// a group count of 0 the page still shows one row, and only the save writes the name, the fixed
// ID, a record size of 26 and a count of 1.
TEST_F(ContactsPageTest, TheAllCallContactIsWrittenByTheSaveInTheLanguageOfThePage) {
    struct Case {
        const char* language;
        const char* name; // UTF-8
    };
    for (const Case& c : {Case{"1", "All call"}, Case{"0", "全呼"}, Case{"2", "全呼"}}) {
        SCOPED_TRACE(c.language);
        ImageFixture fx;
        SetContact(fx, true, 0, "Boss", "123");
        fx.Set("ADContactsHead.groupCount", 0, 0);
        Open(fx, c.language);
        EXPECT_EQ(page->m_listGroup.GetItemCount(), 1);
        EXPECT_EQ(page->m_listGroup.GetItemText(0, 1), A(c.name));
        EXPECT_EQ(RecordName(true, 0), "Boss"); // the refresh wrote nothing

        page->SaveData();
        ImageFixture saved = Image();
        EXPECT_EQ(saved.GetText("ADContact.name", 0), c.name);
        EXPECT_EQ(saved.GetText("ADContact.id", 0), "16777215");
        EXPECT_EQ(saved.Get("ADContactsHead.recordSize"), 26u);
        EXPECT_EQ(saved.Get("ADContactsHead.groupCount"), 1u);
        EXPECT_EQ(saved.Get("ADContactsHead.privateCount"), 0u);
    }
}

// Counts past the tables, names that are no UTF-8, IDs that are no numbers: shown, and a save right
// after the refresh rewrites only the head and the all-call contact.
TEST_F(ContactsPageTest, RefreshThenSaveOfABadImageChangesOnlyTheHeadAndTheAllCallContact) {
    // The pattern image gives arbitrary bytes. Counts of 600 and 0xFFFF are shown as 512 rows
    // each, and private record 512's non-numeric ID is shown as stored.
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADContactsHead.groupCount", 0, 600);
    fx.Set("ADContactsHead.privateCount", 0, 0xFFFF);
    fx.SetText("ADContact.id", 512, "12ab!");
    Open(fx);
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 512);
    EXPECT_EQ(page->m_listPrivate.GetItemCount(), 512);
    EXPECT_EQ(page->m_listPrivate.GetItemText(0, 2), "12ab!");
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());

    // The save writes the counts clamped to 512 and rewrites record 0. The kept head field and
    // every other record stay byte for byte as they were.
    page->SaveData();
    const auto changed = DifferingOffsets(theApp.ADData, fx.data());
    for (std::size_t o : changed) {
        const bool headCounts = o >= kHeadOffset && o < kHeadOffset + 6;
        const bool allCall = o >= kRecord0Offset && o < kRecord0Offset + 26;
        EXPECT_TRUE(headCounts || allCall) << "offset " << o;
    }
    ImageFixture saved = Image();
    EXPECT_EQ(saved.Get("ADContactsHead.groupCount"), 512u);
    EXPECT_EQ(saved.Get("ADContactsHead.privateCount"), 512u);
    EXPECT_EQ(saved.Get("ADContactsHead.kept"), fx.Get("ADContactsHead.kept"));
    EXPECT_EQ(saved.GetText("ADContact.name", 0), "All call");
}

// The number tried first is the count of contacts besides all-call plus one, and it is raised
// while its name or ID is taken. Group IDs are 1000 + n and private IDs 2000 + n. For example,
// private with Private 003 and ID 2004 taken gives 005. Language "2" gets English add names even
// though its all-call name is Chinese.
TEST_F(ContactsPageTest, AddTakesTheNextNumberWhoseNameAndIdAreBothFree) {
    struct Case {
        const char* what;
        const char* language;
        bool group;
        int rows; // contacts before the add (group: the all-call contact included)
        std::vector<std::pair<std::string, std::string>> set; // (row name, ID) replacing the defaults
        const char* name;                                     // UTF-8
        const char* id;
    };
    const Case cases[] = {
        {"group, English", "1", true, 1, {}, "Group 001", "1001"},
        {"group, Chinese", "0", true, 1, {}, "组呼001", "1001"},
        {"group, language 2", "2", true, 1, {}, "Group 001", "1001"},
        {"private, empty", "1", false, 0, {}, "Private 001", "2001"},
        {"private, Chinese", "0", false, 0, {}, "个呼001", "2001"},
        {"group, name taken", "1", true, 2, {{"Group 002", "55"}}, "Group 003", "1003"},
        {"group, ID taken", "1", true, 2, {{"Bob", "1002"}}, "Group 003", "1003"},
        {"private, both taken by two rows",
         "1",
         false,
         2,
         {{"Private 003", "1"}, {"Eve", "2004"}},
         "Private 005",
         "2005"},
        {"group, one free place left", "1", true, 511, {}, "Group 511", "1511"},
        {"private, one free place left", "1", false, 511, {}, "Private 512", "2512"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture fx = Contacts(c.group ? c.rows : 1, c.group ? 0 : c.rows);
        for (std::size_t i = 0; i < c.set.size(); ++i)
            SetContact(fx, c.group, static_cast<int>(i) + (c.group ? 1 : 0), c.set[i].first, c.set[i].second);
        Open(fx, c.language);
        // Only messages from the add itself are counted, not those from opening the page.
        boxes.calls.clear();

        // The add writes the new record and the count into the image at once; no save is needed
        // before the checks.
        Click(c.group ? IDC_ADD_GROUP : IDC_ADD_PRIVATE);
        CListCtrl& list = List(c.group);
        ASSERT_EQ(list.GetItemCount(), c.rows + 1);
        EXPECT_EQ(list.GetItemText(c.rows, 0), std::to_string(c.rows + 1));
        EXPECT_EQ(list.GetItemText(c.rows, 1), A(c.name));
        EXPECT_EQ(list.GetItemText(c.rows, 2), c.id);
        EXPECT_EQ(RecordName(c.group, c.rows), c.name);
        EXPECT_EQ(RecordId(c.group, c.rows), c.id);
        EXPECT_EQ(Image().Get(c.group ? "ADContactsHead.groupCount" : "ADContactsHead.privateCount"),
                  static_cast<std::uint32_t>(c.rows + 1));
        // The new row is the one selected and shown.
        EXPECT_EQ(SelectedRows(list), std::vector<int>{c.rows});
        EXPECT_EQ(NameEdit(c.group).GetWindowText(), A(c.name));
        EXPECT_EQ(IdEdit(c.group).GetWindowText(), c.id);
        EXPECT_TRUE(NameEdit(c.group).IsWindowEnabled());
        EXPECT_TRUE(boxes.calls.empty());
    }
}

// With 512 rows in both tables, an add changes nothing and shows no message.
TEST_F(ContactsPageTest, AddOnAFullTableDoesNothing) {
    const ImageFixture fx = Contacts(512, 512);
    Open(fx);
    Click(IDC_ADD_GROUP);
    Click(IDC_ADD_PRIVATE);
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 512);
    EXPECT_EQ(page->m_listPrivate.GetItemCount(), 512);
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());
    EXPECT_TRUE(boxes.calls.empty());
}

// Deleting G3 (row 3) moves records 4 and 5 up one place. The channel that called G4 now points at
// index 3, and the Rx group drops G3, renumbers G4 to 3 and keeps G1 at 1.
TEST_F(ContactsPageTest, DeleteMovesTheLaterContactsUpAndTheReferencesWithThem) {
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADContactsHead.groupCount", 0, 6);
    for (int i = 1; i < 6; ++i)
        SetContact(fx, true, i, "G" + std::to_string(i), std::to_string(10 + i));
    // One channel, calling G4; one Rx group in use, holding G3, G4 and G1; the other groups empty.
    fx.Set("ADDigitalChannelHead.count", 0, 1);
    fx.Set("ADDigitalChannel.callType", 0, 0);
    fx.Set("ADDigitalChannel.txContact", 0, 4);
    for (int g = 0; g < kRcvGroupMax; ++g)
        fx.Set("ADRcvGroup.memberCount", g, 0);
    fx.Set("ADRcvGroup.memberCount", 0, 3);
    fx.Set("ADRcvGroup.member", 0, 0, 3);
    fx.Set("ADRcvGroup.member", 0, 1, 4);
    fx.Set("ADRcvGroup.member", 0, 2, 1);
    Open(fx);
    // Selecting with the focus flag makes row 3 the current row that the delete acts on.
    page->m_listGroup.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The snapshot is taken after Open, so only the delete's own writes are compared.
    const ImageFixture before = Image();

    Click(IDC_DELETE_GROUP);
    EXPECT_EQ(Column(page->m_listGroup, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(page->m_listGroup, 1), (std::vector<std::string>{"All call", "G1", "G2", "G4", "G5"}));
    EXPECT_EQ(Column(page->m_listGroup, 2), (std::vector<std::string>{"16777215", "11", "12", "14", "15"}));
    ImageFixture after = Image();
    // Records 3 and 4 take the whole 26 bytes of 4 and 5; record 5 keeps its own.
    EXPECT_EQ(Record(after, 3), Record(before, 4));
    EXPECT_EQ(Record(after, 4), Record(before, 5));
    EXPECT_EQ(after.GetText("ADContact.name", 5), "G5");
    EXPECT_EQ(after.Get("ADContactsHead.groupCount"), 5u);
    // The channel calls G4 at its new place; the group loses G3 and keeps G4 and G1.
    EXPECT_EQ(after.Get("ADDigitalChannel.callType", 0), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.txContact", 0), 3u);
    EXPECT_EQ(after.Get("ADRcvGroup.memberCount", 0), 2u);
    EXPECT_EQ(after.Get("ADRcvGroup.member", 0, 0), 3u);
    EXPECT_EQ(after.Get("ADRcvGroup.member", 0, 1), 1u);
    // Nothing else changed.
    const std::size_t contact0 = ImageFixture::Offset("ADDigitalChannel.txContact", 0);
    const std::size_t group0 = ImageFixture::Offset("ADRcvGroup.memberCount", 0);
    // The allowed writes are the group count, records 3–4, the channel's 2-byte contact, and the
    // Rx group count with its first three 2-byte members. Record 5 is outside them, which is why
    // it keeps the stale copy of G5.
    for (std::size_t o : DifferingOffsets(after.data(), before.data())) {
        const bool expected = (o >= kHeadOffset + 2 && o < kHeadOffset + 4) ||
                              (o >= kRecord0Offset + 3 * 26 && o < kRecord0Offset + 5 * 26) ||
                              (o >= contact0 && o < contact0 + 2) || (o >= group0 && o < group0 + 2 + 3 * 2);
        EXPECT_TRUE(expected) << "offset " << o;
    }

    // The row that moved into place is shown and stays selected.
    EXPECT_EQ(SelectedRows(page->m_listGroup), std::vector<int>{3});
    EXPECT_EQ(page->m_editGroupName.GetWindowText(), "G4");
}

// After deleting the last row, the row before it becomes current and is shown. The record beyond
// the new count is not cleared; here the group table loses row 3 and the private table row 2.
TEST_F(ContactsPageTest, DeletingTheLastRowShowsTheRowBefore) {
    for (bool group : {true, false}) {
        SCOPED_TRACE(group ? "group" : "private");
        ImageFixture fx = Contacts(4, 3);
        Open(fx);
        CListCtrl& list = List(group);
        const int last = list.GetItemCount() - 1;
        list.SetItemState(last, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Click(group ? IDC_DELETE_GROUP : IDC_DELETE_PRIVATE);
        EXPECT_EQ(list.GetItemCount(), last);
        EXPECT_EQ(SelectedRows(list), std::vector<int>{last - 1});
        EXPECT_EQ(NameEdit(group).GetWindowText(), list.GetItemText(last - 1, 1));
        EXPECT_EQ(group ? page->m_nCurGroupRow : page->m_nCurPrivateRow, last - 1);
        // The record that fell out at the end is as it was.
        EXPECT_EQ(RecordName(group, last), fx.GetText("ADContact.name", (group ? 0 : 512) + last));
    }
}

// Only the private table can become empty. Its current row becomes -1 and its edits are emptied
// and disabled, and further deletes on it are silent.
TEST_F(ContactsPageTest, DeletingTheOnlyPrivateContactEmptiesAndDisablesItsEdits) {
    Open(Contacts(1, 1));
    Click(IDC_DELETE_PRIVATE);
    EXPECT_EQ(page->m_listPrivate.GetItemCount(), 0);
    EXPECT_EQ(page->m_nCurPrivateRow, -1);
    EXPECT_EQ(page->m_editPrivateName.GetWindowText(), "");
    EXPECT_EQ(page->m_editPrivateId.GetWindowText(), "");
    EXPECT_FALSE(page->m_editPrivateName.IsWindowEnabled());
    EXPECT_FALSE(page->m_editPrivateId.IsWindowEnabled());
    EXPECT_EQ(Image().Get("ADContactsHead.privateCount"), 0u);
    // Nothing left to delete: no message either.
    Click(IDC_DELETE_PRIVATE);
    Click(IDC_DELETE_ALL_PRIVATE);
    EXPECT_TRUE(boxes.calls.empty());
}

// With only the all-call row, both buttons give the "last contact" message. With more rows, Open
// leaves row 0 current, so Delete gives the "first contact" message instead. Either way the image
// and row count stay as they were.
TEST_F(ContactsPageTest, TheAllCallContactIsNeverDeleted) {
    struct Case {
        const char* language;
        int groups;
        int button;
        const char* message; // UTF-8
    };
    const Case cases[] = {
        {"1", 1, IDC_DELETE_GROUP, "The last contact cannot be deleted!"},
        {"0", 1, IDC_DELETE_GROUP, "最后一个联系人不能删除"},
        {"1", 1, IDC_DELETE_ALL_GROUP, "The last contact cannot be deleted!"},
        {"0", 1, IDC_DELETE_ALL_GROUP, "最后一个联系人不能删除"},
        {"1", 3, IDC_DELETE_GROUP, "The first contact cannot be deleted!"},
        {"0", 3, IDC_DELETE_GROUP, "第一个联系人不能删除"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ImageFixture fx = Contacts(c.groups, 0);
        Open(fx, c.language);
        boxes.calls.clear();
        Click(c.button);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, A(c.message));
        EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
        EXPECT_EQ(boxes.calls[0].flags, MB_OK);
        EXPECT_EQ(page->m_listGroup.GetItemCount(), c.groups);
        EXPECT_TRUE(DifferingOffsets(theApp.ADData, fx.data()).empty());
    }
}

// The channel and Rx group tables are emptied here, so no reference remapping mixes into the byte
// checks below.
TEST_F(ContactsPageTest, DeleteAllAsksAndThenEmptiesTheTable) {
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADContactsHead.groupCount", 0, 4);
    fx.Set("ADContactsHead.privateCount", 0, 3);
    // No channel and no Rx group member names a contact here (the next test has them).
    fx.Set("ADDigitalChannelHead.count", 0, 0);
    for (int g = 0; g < kRcvGroupMax; ++g)
        fx.Set("ADRcvGroup.memberCount", g, 0);
    Open(fx);
    page->m_listGroup.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const ImageFixture before = Image();

    // Two queued answers of No stop both deletions after their questions are shown.
    boxes.answers = {IDNO, IDNO};
    Click(IDC_DELETE_ALL_GROUP);
    Click(IDC_DELETE_ALL_PRIVATE);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "Are you sure you want to delete all group call contacts ?");
    EXPECT_EQ(boxes.calls[1].text, "Are you sure you want to delete all private call contacts ?");
    EXPECT_EQ(boxes.calls[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, before.data()).empty());
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 4);

    // The second pair of clicks goes ahead once the queued answers are used up, leaving only the
    // all-call row and an empty private table.
    Click(IDC_DELETE_ALL_GROUP);
    Click(IDC_DELETE_ALL_PRIVATE);
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 1);
    EXPECT_EQ(page->m_listPrivate.GetItemCount(), 0);
    ImageFixture after = Image();
    EXPECT_EQ(after.Get("ADContactsHead.groupCount"), 1u);
    EXPECT_EQ(after.Get("ADContactsHead.privateCount"), 0u);
    // Group records 1–3 and private records 512–514 are zeroed in full, all 26 bytes each.
    for (int record : {1, 2, 3, 512, 513, 514})
        EXPECT_EQ(Record(after, record), std::vector<std::uint8_t>(26, 0)) << record;
    // Only the emptied records and the counts changed.
    const auto changed = DifferingOffsets(after.data(), before.data());
    EXPECT_FALSE(Has(changed, 0, kHeadOffset + 2));
    EXPECT_FALSE(Has(changed, kRecord0Offset, kRecord0Offset + 26));
    EXPECT_FALSE(Has(changed, kRecord0Offset + 4 * 26, kRecord0Offset + 512 * 26));
    EXPECT_FALSE(Has(changed, kRecord0Offset + 515 * 26, sizeof(ADData)));

    // After Delete All, the all-call row is current again and no private row is.
    EXPECT_EQ(SelectedRows(page->m_listGroup), std::vector<int>{0});
    EXPECT_EQ(page->m_nCurGroupRow, 0);
    EXPECT_EQ(page->m_editGroupName.GetWindowText(), "All call");
    EXPECT_FALSE(page->m_editPrivateName.IsWindowEnabled());
    EXPECT_EQ(page->m_nCurPrivateRow, -1);
}

// Delete and Delete All keep every channel and Rx group on the contact it named; the digital channel
// page, built beside the contacts page, shows the channels as they now stand, saves them so, and
// pastes what was copied with the contact it named.
TEST_F(ContactsPageTest, EveryReferenceStaysOnItsContact) {
    struct Contact {
        unsigned callType, index;
        bool operator==(const Contact&) const = default;
    };
    struct Case {
        const char* what;
        bool group;
        int row; // the row deleted; -1 deletes all
        Contact channels[6];
        std::vector<unsigned> rx1, rx2;
        const char* shownContact; // the contact column of channel 1
    };
    // Channels 1..6 call G3, G2, P2, P1, a group place past the table and all call; Rx group 1 holds
    // every group contact, Rx group 2 holds G2.
    const Case cases[] = {
        {"delete G2", true, 2, {{0, 2}, {0, 0}, {1, 2}, {1, 1}, {0, 7}, {0, 0}}, {0, 1, 2, 3}, {}, "G3"},
        {"delete P1", false, 1, {{0, 3}, {0, 2}, {1, 1}, {0, 0}, {0, 7}, {0, 0}}, {0, 1, 2, 3, 4}, {2}, "G3"},
        {"delete all group contacts",
         true,
         -1,
         {{0, 0}, {0, 0}, {1, 2}, {1, 1}, {0, 7}, {0, 0}},
         {0},
         {},
         "All call"},
        {"delete all private contacts",
         false,
         -1,
         {{0, 3}, {0, 2}, {0, 0}, {0, 0}, {0, 7}, {0, 0}},
         {0, 1, 2, 3, 4},
         {2},
         "G3"},
    };
    const Contact calls[] = {{0, 3}, {0, 2}, {1, 2}, {1, 1}, {0, 7}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture fx = Contacts(5, 4);
        for (int i = 1; i < 5; ++i)
            SetContact(fx, true, i, "G" + std::to_string(i), std::to_string(10 + i));
        for (int i = 0; i < 4; ++i)
            SetContact(fx, false, i, "P" + std::to_string(i), std::to_string(20 + i));
        testchannels::PutChannels(fx.data(), 6, 0);
        for (int i = 0; i < 6; ++i) {
            fx.Set("ADDigitalChannel.callType", i, calls[i].callType);
            fx.Set("ADDigitalChannel.txContact", i, calls[i].index);
        }
        // Rx group 1 holds every group record 0–4 and Rx group 2 holds G2 alone. Deleting G2
        // empties group 2 and shortens group 1 to 0–3.
        fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
        fx.SetText("ADRcvGroup.name", 0, "RX 1");
        fx.SetText("ADRcvGroup.name", 1, "RX 2");
        fx.Set("ADRcvGroup.memberCount", 0, 5);
        for (int i = 0; i < 5; ++i)
            fx.Set("ADRcvGroup.member", 0, i, static_cast<std::uint32_t>(i));
        fx.Set("ADRcvGroup.memberCount", 1, 1);
        fx.Set("ADRcvGroup.member", 1, 0, 2);
        Open(fx);

        // The digital channel page as the user left it: channel 3 copied, channel 1 on view.
        CDlg04 digital;
        ASSERT_TRUE(digital.Create(res::DigitalChannelTemplate(), host.get()));
        digital.m_pMainDlg = &main;
        main.m_pDlg04 = &digital;
        digital.InitChannelPage();
        digital.RefreshChannelList();
        // Channel 3, which calls P2, goes to the clipboard, and channel 1 is left on view so that
        // its stale edits could overwrite the remapped contact.
        digital.ShowChannel(2);
        digital.OnCopyChannel();
        digital.ShowChannel(0);
        digital.m_listChannels.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);

        if (c.row >= 0) {
            List(c.group).SetItemState(c.row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            Click(c.group ? IDC_DELETE_GROUP : IDC_DELETE_PRIVATE);
        } else {
            Click(c.group ? IDC_DELETE_ALL_GROUP : IDC_DELETE_ALL_PRIVATE);
        }

        // The page's save writes the channel on view as it now stands.
        digital.SavePage();
        auto channels = [&] {
            std::vector<Contact> out;
            for (int i = 0; i < 6; ++i)
                out.push_back({Image().Get("ADDigitalChannel.callType", i),
                               Image().Get("ADDigitalChannel.txContact", i)});
            return out;
        };
        EXPECT_EQ(channels(), std::vector<Contact>(std::begin(c.channels), std::end(c.channels)));
        auto members = [&](int g) {
            std::vector<unsigned> out;
            for (unsigned i = 0; i < Image().Get("ADRcvGroup.memberCount", g); ++i)
                out.push_back(Image().Get("ADRcvGroup.member", g, static_cast<int>(i)));
            return out;
        };
        EXPECT_EQ(members(0), c.rx1);
        EXPECT_EQ(members(1), c.rx2);
        EXPECT_EQ(digital.m_nCurRow, 0);
        // Column 8 of the channel list and the group contact combo both show channel 1's contact
        // as it now stands.
        EXPECT_EQ(digital.m_listChannels.GetItemText(0, 8), c.shownContact);
        EXPECT_EQ(digital.m_cmbGroupContact.GetLBText(digital.m_cmbGroupContact.GetCurSel()), c.shownContact);

        // Paste gives channel 2 the contact of the channel copied.
        digital.ShowChannel(1);
        digital.OnPasteChannel();
        EXPECT_EQ(channels()[1], c.channels[2]);
        main.m_pDlg04 = nullptr;
    }
}

// The page runs in Chinese, so the all-call row reads "全呼" and the duplicate message is the
// Chinese one. A refused name puts back the list's text, keeps the focus in the edit and leaves
// the record alone.
TEST_F(ContactsPageTest, ANameTakenInItsTableIsRefusedWhenTheEditIsLeft) {
    Open(Contacts(3, 2), "0");
    Activate();
    struct Case {
        bool group;
        const char* typed; // UTF-8
        bool refused;
    };
    const Case cases[] = {
        {true, "Group name 2", true},   // another row's name
        {true, "全呼", true},           // the all-call row's text counts
        {true, "Group name 1", false},  // the row's own name
        {false, "Group name 2", false}, // the other table does not count
        {false, "Private name 0", true},
        {true, " Someone new ", false}, // stored without the blanks
        {true, "", false},              // an empty name is taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Row 1 is made current again for each case, so "own name" always means row 1's.
        ClickRow(List(c.group), 1);
        const std::string before = RecordName(c.group, 1);
        boxes.calls.clear();
        Type(NameEdit(c.group), QString::fromUtf8(c.typed));
        // Moving the focus to the ID edit is what runs the name check and the commit.
        IdEdit(c.group).SetFocus(); // leaves the name edit
        if (c.refused) {
            ASSERT_EQ(boxes.Texts(), std::vector<std::string>{A("联系人名称不能重复!")});
            EXPECT_EQ(NameEdit(c.group).GetWindowText(), List(c.group).GetItemText(1, 1));
            EXPECT_EQ(CWnd::GetFocus(), &NameEdit(c.group));
            EXPECT_EQ(RecordName(c.group, 1), before);
        } else {
            EXPECT_TRUE(boxes.calls.empty());
            const std::string stored = QString::fromUtf8(c.typed).trimmed().toStdString();
            EXPECT_EQ(List(c.group).GetItemText(1, 1), A(stored.c_str()));
            EXPECT_EQ(RecordName(c.group, 1), stored);
        }
        // Back to a known state.
        Type(NameEdit(c.group), c.group ? "Group name 1" : "Private name 1");
        IdEdit(c.group).SetFocus();
    }
}

// IDs must be unique within their own table, counting the all-call ID 16777215 in the group table.
// They must also be 1–16776415 or 16777215 with no leading zero: "0123", "", "-5" and letters all
// get the range message. A private contact may reuse 16777215.
TEST_F(ContactsPageTest, AnIdTakenOrOutsideTheRangeIsRefusedWhenTheEditIsLeft) {
    const std::string taken = "the contact number cannot be repeated!";
    const std::string range =
        "Please input contact ID, the ID is not support to repeat, frequency from 1-16776415 or 16777215 !";
    struct Case {
        bool group;
        const char* typed;
        std::string message; // empty: accepted
    };
    const Case cases[] = {
        {true, "16777215", taken},                     // the all-call contact holds it
        {false, "16777215", ""},                       // a private contact may have it
        {true, "102", taken},      {false, "501", ""}, // its own ID
        {false, "500", taken},     {true, "16776415", ""}, {true, "1", ""},
        {true, "16776416", range}, {true, "0", range},     {true, "0123", range},
        {true, "12a", range},      {false, "-5", range},   {false, "", range},
    };
    Open(Contacts(3, 2));
    Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClickRow(List(c.group), 1);
        // The old ID is taken from the list, which is what a refused edit falls back to and what
        // the record must still hold.
        const std::string old = List(c.group).GetItemText(1, 2);
        boxes.calls.clear();
        Type(IdEdit(c.group), c.typed);
        NameEdit(c.group).SetFocus();
        if (!c.message.empty()) {
            ASSERT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(IdEdit(c.group).GetWindowText(), old);
            EXPECT_EQ(CWnd::GetFocus(), &IdEdit(c.group));
            EXPECT_EQ(RecordId(c.group, 1), old);
        } else {
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(List(c.group).GetItemText(1, 2), c.typed);
            EXPECT_EQ(RecordId(c.group, 1), c.typed);
        }
        // Row 1's old ID is typed back so that the next case starts from the same IDs.
        Type(IdEdit(c.group), old.c_str());
        NameEdit(c.group).SetFocus();
    }
    // The Chinese texts.
    theApp.m_strLanguageType = "0";
    ClickRow(page->m_listGroup, 1);
    boxes.calls.clear();
    Type(page->m_editGroupId, "102");
    page->m_editGroupName.SetFocus();
    Type(page->m_editGroupId, "x");
    page->m_editGroupName.SetFocus();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{A("联系人号码不能重复!"),
                                                       A("请输入联系人号码,联系人号码不能重复,范围是1 - "
                                                         "16776415，或者16777215!")}));
}

// A row's edits reach its record when the selection moves on and when the page is saved, also
// without a focus change (a toolbar command); what the leave checks would refuse is not stored.
TEST_F(ContactsPageTest, CommitWritesTheEditsUnlessTheChecksWouldRefuseThem) {
    // Texts are set directly, without focus events, to show that a commit needs no leave of the
    // edit.
    Open(Contacts(4, 2));
    ClickRow(page->m_listGroup, 2);
    page->m_editGroupName.SetWindowText(" Carol ");
    page->m_editGroupId.SetWindowText("4242");
    // Selecting row 3 commits row 2 with its blanks trimmed and then shows row 3's texts.
    page->m_listGroup.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(RecordName(true, 2), "Carol");
    EXPECT_EQ(RecordId(true, 2), "4242");
    EXPECT_EQ(page->m_listGroup.GetItemText(2, 1), "Carol");
    EXPECT_EQ(page->m_editGroupName.GetWindowText(), "Group name 3");

    // The save commits the current rows of both tables.
    page->m_editGroupName.SetWindowText("Dave");
    page->m_editPrivateId.SetWindowText("777");
    page->SaveData();
    EXPECT_EQ(RecordName(true, 3), "Dave");
    EXPECT_EQ(RecordId(false, 0), "777");

    // A taken name, a taken ID and an ID out of range stay out of the image; the edits show the row's
    // own texts again, and no message is shown by a save.
    page->m_editGroupName.SetWindowText("Carol");
    page->m_editGroupId.SetWindowText("16777215");
    page->m_editPrivateId.SetWindowText("99999999");
    const ImageFixture before = Image();
    boxes.calls.clear();
    page->SaveData();
    EXPECT_TRUE(DifferingOffsets(theApp.ADData, before.data()).empty());
    EXPECT_EQ(page->m_editGroupName.GetWindowText(), "Dave");
    EXPECT_EQ(page->m_editGroupId.GetWindowText(), "103");
    EXPECT_EQ(page->m_editPrivateId.GetWindowText(), "777");
    EXPECT_TRUE(boxes.calls.empty());
}

// The name holds a byte pair that is not valid UTF-8 and stray bytes after its terminator. The
// list shows "A?(B", and visiting the row and saving keeps all 16 raw bytes, so only a real edit
// replaces them.
TEST_F(ContactsPageTest, StoredNamesTheEditsCannotShowAreKeptUntilEdited) {
    ImageFixture fx = Contacts(3, 0);
    // Invalid UTF-8, and bytes after the terminator.
    auto name = fx.Bytes("ADContact.name", 1);
    const std::uint8_t raw[16] = {'A', 0xC3, 0x28, 'B', 0, 'x', 'y', 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(name.data(), raw, 16);
    Open(fx);
    EXPECT_EQ(page->m_listGroup.GetItemText(1, 1), "A?(B");
    ClickRow(page->m_listGroup, 1);
    ClickRow(page->m_listGroup, 2);
    page->SaveData();
    EXPECT_TRUE(std::equal(raw, raw + 16, Image().Bytes("ADContact.name", 1).begin()));

    // Edited, it is stored as typed.
    ClickRow(page->m_listGroup, 1);
    page->m_editGroupName.SetWindowText("AB");
    page->SaveData();
    EXPECT_EQ(RecordName(true, 1), "AB");
}

// The limit counts UTF-8 bytes in a 16-byte field. Each of these characters takes three bytes, so
// five fit (15 bytes) and a sixth would need 18. Sixteen ASCII letters fit and the seventeenth is
// dropped. Leaving the edit stores the cut name in record 512, private row 0.
TEST_F(ContactsPageTest, ANameStopsWhereItsUtf8FormWouldPassTheField) {
    Open(Contacts(1, 1));
    Activate();
    Type(page->m_editPrivateName, QString::fromUtf8("一二三四五六七八"));
    EXPECT_EQ(page->m_editPrivateName.GetWindowText(), A("一二三四五")); // 15 bytes of UTF-8
    Type(page->m_editPrivateName, "abcdefghijklmnopq");
    EXPECT_EQ(page->m_editPrivateName.GetWindowText(), "abcdefghijklmnop"); // 16 bytes
    Type(page->m_editPrivateName, QString::fromUtf8("一二三四五六七八"));
    page->m_editPrivateId.SetFocus();
    ImageFixture after = Image();
    EXPECT_EQ(after.GetText("ADContact.name", 512), "一二三四五");
    EXPECT_EQ(after.GetText("ADContact.id", 512), "500");
}

TEST_F(ContactsPageTest, CaptionsColumnsAndHintsFollowTheLanguage) {
    struct Case {
        const char* language;
        bool english;
    };
    // Language "2" uses the Chinese captions, like "0".
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.language);
        Open(Contacts(2, 1), c.language);
        auto text = [&](const char* en, const char* zh) { return c.english ? std::string(en) : A(zh); };
        EXPECT_EQ(page->GetDlgItemText(IDC_ADD_GROUP), text("add", "新增"));
        EXPECT_EQ(page->GetDlgItemText(IDC_DELETE_ALL_PRIVATE), text("delete all", "全部删除"));
        EXPECT_EQ(page->GetDlgItemText(IDC_PRIVATE_BOX), text("Private call contacts", "个呼联系人"));
        EXPECT_EQ(page->GetDlgItemText(IDC_GROUP_ID_LABEL), text("Contacts ID", "联系人号码"));
        auto* header = As<QTreeWidget>(page->m_listPrivate)->headerItem();
        EXPECT_EQ(QStringToAnsi(header->text(0)), text("No.", "序号"));
        EXPECT_EQ(QStringToAnsi(header->text(1)), text("Contacts name", "联系人名称"));
        EXPECT_EQ(QStringToAnsi(header->text(2)), text("Contacts ID", "联系人号码"));
        EXPECT_EQ(page->m_listGroup.GetColumnWidth(1), 120);

        // Focusing an edit sends a help title and lines to the main form, one entry per focus
        // notification.
        main.help.clear();
        page->OnCommand(IDC_GROUP_NAME, EN_SETFOCUS);
        page->OnCommand(IDC_PRIVATE_ID, EN_SETFOCUS);
        ASSERT_EQ(main.help.size(), 2u);
        EXPECT_EQ(main.help[0].title, text("Group call contacts", "组呼联系人"));
        EXPECT_EQ(main.help[0].line1, text("Please input contact name, the name is not support to repeat !",
                                           "请输入联系人名称,联系人名称不能重复!"));
        EXPECT_EQ(main.help[1].title, text("Private call contacts", "个呼联系人"));
        EXPECT_EQ(main.help[1].line2, "");
    }
    // No owner, no hint.
    page->m_pMainDlg = nullptr;
    main.help.clear();
    page->OnCommand(IDC_GROUP_ID, EN_SETFOCUS);
    EXPECT_TRUE(main.help.empty());
}

TEST_F(ContactsPageTest, ResizeGivesTheFramesAndListsThePagesHeight) {
    Open(Contacts(2, 1));
    // For a page 600 high, the group box spans y 5–590 and its list y 75–580, 10 inside the box
    // bottom. The private box and list sit 60 and 70 past the group box width.
    page->MoveWindow(0, 0, 1200, 600);
    page->ResizeControls();
    auto rect = [&](int id) {
        const QWidget* w = page->GetDlgItem(id)->GetSafeHwnd();
        return w->geometry();
    };
    const int boxWidth = rect(IDC_GROUP_BOX).width();
    EXPECT_EQ(rect(IDC_GROUP_BOX), QRect(10, 5, boxWidth, 585));
    EXPECT_EQ(rect(IDC_GROUP_LIST).topLeft(), QPoint(20, 75));
    EXPECT_EQ(rect(IDC_GROUP_LIST).height(), 505);
    EXPECT_EQ(rect(IDC_PRIVATE_BOX).topLeft(), QPoint(boxWidth + 60, 5));
    EXPECT_EQ(rect(IDC_PRIVATE_LIST).topLeft(), QPoint(boxWidth + 70, 75));
    EXPECT_EQ(rect(IDC_PRIVATE_LIST).height(), 505);
}
