/*
 * Edits the group and private contact tables: two list controls mirrored into the contact records
 * and counts of theApp.ADData. Table bundles one list, its two edits, its current row and which
 * table it is, so Show, Commit, Add, Delete, DeleteAll, CheckName and CheckId serve both tables. A
 * selection change first commits the edits of the current row into its record and then shows the
 * newly selected row; leaving an edit checks the name or ID against the other rows. Row 0 of the
 * group table is the fixed all-call contact, which cannot be edited or deleted. Deletions go
 * through ContactLeaves so the digital channel page and the image follow, and SaveData writes both
 * counts from the lists' row counts.
 */
#include "pages/settings/Dlg02.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "image/Fixups.h"
#include "pages/channels/Dlg04.h"
#include "pages/settings/Dlg02Names.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ContactDialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>

using namespace plat;
using namespace res::dlg314;
using contact_text::AllCallName;
using contact_text::ShownId;
using contact_text::ShownName;
using settings_text::Caption;
using settings_text::Pick;

namespace {

// Name edits take kNameLimit characters; ID edits take at most kIdLimit characters.
constexpr int kNameLimit = 16; // ANSI bytes a name edit takes
constexpr int kIdLimit = 8;
constexpr int kColNumber = 0;
constexpr int kColName = 1;
constexpr int kColId = 2;
// Setting both flags selects and focuses a row; setting the state to 0 under this mask clears
// both.
constexpr UINT kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

// Each control ID with its English and Chinese caption; SetCaptions applies them in
// InitContactPage, so a language change relabels the page.
constexpr Caption kCaptions[] = {
    {IDC_GROUP_BOX, "Group call contacts", "组呼联系人"},
    {IDC_ADD_GROUP, "add", "新增"},
    {IDC_DELETE_GROUP, "delete", "删除"},
    {IDC_DELETE_ALL_GROUP, "delete all", "全部删除"},
    {IDC_GROUP_NAME_LABEL, "Contacts name", "联系人名称"},
    {IDC_GROUP_ID_LABEL, "Contacts ID", "联系人号码"},
    {IDC_PRIVATE_BOX, "Private call contacts", "个呼联系人"},
    {IDC_ADD_PRIVATE, "add", "新增"},
    {IDC_DELETE_PRIVATE, "delete", "删除"},
    {IDC_DELETE_ALL_PRIVATE, "delete all", "全部删除"},
    {IDC_PRIVATE_NAME_LABEL, "Contacts name", "联系人名称"},
    {IDC_PRIVATE_ID_LABEL, "Contacts ID", "联系人号码"},
};

// Help hints: title and first line.
constexpr const char* kNameHintEn = "Please input contact name, the name is not support to repeat !";
constexpr const char* kNameHintZh = "请输入联系人名称,联系人名称不能重复!";
constexpr const char* kIdHintEn =
    "Please input contact ID, the ID is not support to repeat, frequency from 1-16776415 or 16777215 !";
constexpr const char* kIdHintZh = "请输入联系人号码,联系人号码不能重复,范围是1 - 16776415，或者16777215!";

// Columns are No., name and ID, with widths 40, 120 and 80, labelled in the page's language.
void InsertColumns(CListCtrl& list, bool english) {
    list.InsertColumn(kColNumber, Pick(english, "No.", "序号"), LVCFMT_LEFT, 40);
    list.InsertColumn(kColName, Pick(english, "Contacts name", "联系人名称"), LVCFMT_LEFT, 120);
    list.InsertColumn(kColId, Pick(english, "Contacts ID", "联系人号码"), LVCFMT_LEFT, 80);
}

// DeleteColumn(0) returns false once no column is left, so the loop strips every column;
// InitContactPage calls this before InsertColumns, so running it again does not add a second set
// of columns.
void ClearList(CListCtrl& list) {
    list.DeleteAllItems();
    while (list.DeleteColumn(0)) {
    }
}

// The number column shows the requested position plus one (row 0 shows "1"); the name and ID go
// into the index InsertItem returns.
int InsertRow(CListCtrl& list, int row, const std::string& name, const std::string& id) {
    row = list.InsertItem(row, std::to_string(row + 1));
    list.SetItemText(row, kColName, name);
    list.SetItemText(row, kColId, id);
    return row;
}

// True when a row other than `except` shows `text` in column `col` (byte for byte).
bool OtherRowHolds(const CListCtrl& list, int col, int except, const std::string& text) {
    const int n = list.GetItemCount();
    for (int r = 0; r < n; ++r)
        if (r != except && list.GetItemText(r, col) == text)
            return true;
    return false;
}

} // namespace

// One of the two tables: its list, its edits, its current row and where its records start.
struct CDlg02::Table {
    // The members are references to the page's own controls and current-row field, so a Show that
    // sets cur changes m_nCurGroupRow or m_nCurPrivateRow directly.
    CListCtrl& list;
    CEdit& name;
    CEdit& id;
    int& cur;
    bool group;

    // Group rows count from kFirstGroupContact and private rows from kFirstPrivateContact; e.g.
    // private row 3 is contacts[kFirstPrivateContact + 3].
    ADContact& Record(int row) const {
        return theApp.ADData.contacts[(group ? kFirstGroupContact : kFirstPrivateContact) + row];
    }
    // Returns the count field of contactsHead by reference, so callers assign it directly.
    le16& Count() const {
        ADContactsHead& head = theApp.ADData.contactsHead;
        return group ? head.groupCount : head.privateCount;
    }
    // Rows 0..511 have a record in the table.
    static bool HasRecord(int row) { return row >= 0 && row < kGroupContactMax; }
};

// HasRecord tests against the group limit for both tables; this assertion keeps that valid for the
// private table too.
static_assert(kGroupContactMax == kPrivateContactMax);

CDlg02::CDlg02() : CDialog(res::ContactsTemplate()) {}

CDlg02::~CDlg02() = default;

CDlg02::Table CDlg02::Group() {
    return {m_listGroup, m_editGroupName, m_editGroupId, m_nCurGroupRow, true};
}

CDlg02::Table CDlg02::Private() {
    return {m_listPrivate, m_editPrivateName, m_editPrivateId, m_nCurPrivateRow, false};
}

// The page speaks English only when the language type is "1".
bool CDlg02::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

void CDlg02::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUP_LIST, m_listGroup);
    DDX_Control(pDX, IDC_PRIVATE_LIST, m_listPrivate);
    DDX_Control(pDX, IDC_GROUP_NAME, m_editGroupName);
    DDX_Control(pDX, IDC_PRIVATE_NAME, m_editPrivateName);
    DDX_Control(pDX, IDC_GROUP_ID, m_editGroupId);
    DDX_Control(pDX, IDC_PRIVATE_ID, m_editPrivateId);
}

// Only the group list also gets header drag-and-drop.
bool CDlg02::OnInitDialog() {
    CDialog::OnInitDialog();
    m_listGroup.SetExtendedStyle(m_listGroup.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                                 LVS_EX_HEADERDRAGDROP);
    m_listPrivate.SetExtendedStyle(m_listPrivate.GetExtendedStyle() | LVS_EX_GRIDLINES |
                                   LVS_EX_FULLROWSELECT);
    InitContactPage();
    // A name edit takes 16 ANSI bytes, and no more than the 16-byte UTF-8 field holds.
    for (CEdit* edit : {&m_editGroupName, &m_editPrivateName}) {
        edit->LimitText(kNameLimit);
        edit->SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kContactNameBytes); });
    }
    // IDs are limited to kIdLimit characters; range and uniqueness are checked later, by Commit
    // and CheckId.
    m_editGroupId.LimitText(kIdLimit);
    m_editPrivateId.LimitText(kIdLimit);
    return true;
}

// ---- the page contract ------------------------------------------------------------------------------

void CDlg02::InitContactPage() {
    // Leaves both lists with their headers and the group list with only the all-call row. Both
    // current rows become -1, so nothing is committed until a row has been shown; the private
    // edits are emptied.
    const bool english = IsEnglish();
    settings_text::SetCaptions(*this, kCaptions, english);

    ClearList(m_listGroup);
    InsertColumns(m_listGroup, english);
    InsertRow(m_listGroup, 0, AllCallName(english), std::string(kAllCallId));

    ClearList(m_listPrivate);
    InsertColumns(m_listPrivate, english);

    m_nCurGroupRow = -1;
    m_nCurPrivateRow = -1;
    m_editPrivateName.SetWindowText("");
    m_editPrivateId.SetWindowText("");
}

// Refills both lists from the image. Each row is shown from its record, and one row is selected at
// the end.
void CDlg02::RefreshContacts() {
    const ADData& image = theApp.ADData;
    const bool english = IsEnglish();

    // The group table always shows the all-call contact, also for a stored count of 0.
    m_listGroup.DeleteAllItems();
    // A stored group count of 0 still yields one row, and a count above kGroupContactMax is cut to
    // it.
    const int groups = std::clamp<int>(image.contactsHead.groupCount, 1, kGroupContactMax);
    for (int i = 0; i < groups; ++i) {
        const ADContact& c = image.contacts[kFirstGroupContact + i];
        InsertRow(m_listGroup, i, ShownName(c), ShownId(c));
    }
    // Row 0 shows the fixed all-call name and ID whatever bytes record 0 holds.
    m_listGroup.SetItemText(0, kColName, AllCallName(english));
    m_listGroup.SetItemText(0, kColId, std::string(kAllCallId));
    ShowGroupContact(0);
    // Selecting the row sends an item change into SelectionChanged, whose Commit returns at once
    // for group row 0.
    m_listGroup.SetItemState(0, kSelFocus, kSelFocus);

    m_listPrivate.DeleteAllItems();
    const int privates = std::min<int>(image.contactsHead.privateCount, kPrivateContactMax);
    for (int i = 0; i < privates; ++i) {
        const ADContact& c = image.contacts[kFirstPrivateContact + i];
        InsertRow(m_listPrivate, i, ShownName(c), ShownId(c));
    }
    if (privates == 0) {
        EmptyPrivateEdits();
    } else {
        m_editPrivateName.EnableWindow(true);
        m_editPrivateId.EnableWindow(true);
        // Showing row 0 first makes the current row 0 with edits that match its record, so the
        // commit that the next line's selection triggers writes no stale edits from an earlier
        // image into row 0.
        ShowPrivateContact(0);
        m_listPrivate.SetItemState(0, kSelFocus, kSelFocus);
    }
}

void CDlg02::ShowGroupContact(int nRow) {
    Show(Group(), nRow);
}

void CDlg02::ShowPrivateContact(int nRow) {
    Show(Private(), nRow);
}

// Edits typed but not yet committed by a focus loss or selection change are stored first, then the
// all-call record, then both counts, taken from the lists.
void CDlg02::SaveData() {
    if (Table::HasRecord(m_nCurGroupRow))
        CommitGroupContact(m_nCurGroupRow);
    if (Table::HasRecord(m_nCurPrivateRow))
        CommitPrivateContact(m_nCurPrivateRow);

    ADData& image = theApp.ADData;
    if (m_listGroup.GetItemCount() > 0) {
        // The all-call contact, in the language the page shows it in.
        ADContact& allCall = image.contacts[kFirstGroupContact];
        contact_text::StoreShownName(allCall.name, kContactNameBytes, m_listGroup.GetItemText(0, kColName));
        // The all-call ID is rewritten only when the record shows a different one.
        if (ShownId(allCall) != kAllCallId)
            StoreIdText(allCall.id, kAllCallId);
    }
    image.contactsHead.recordSize = kContactRecordSize;
    image.contactsHead.groupCount = static_cast<std::uint16_t>(m_listGroup.GetItemCount());
    image.contactsHead.privateCount = static_cast<std::uint16_t>(m_listPrivate.GetItemCount());
}

// Nothing moves while the client area is 9 pixels or less in either direction, or while the
// controls are not yet created. The boxes keep their widths and stretch to the height less 15; the
// lists start 75 pixels down and end 20 pixels above the bottom. The private box is placed 60
// pixels right of the group box's width.
void CDlg02::ResizeControls() {
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 9 || client.Height() <= 9 || !m_listGroup.GetSafeHwnd())
        return;
    const int h = client.Height();
    CWnd* groupBox = GetDlgItem(IDC_GROUP_BOX);
    CWnd* privateBox = GetDlgItem(IDC_PRIVATE_BOX);
    if (!groupBox || !privateBox || !m_listPrivate.GetSafeHwnd())
        return;
    auto width = [](CWnd& w) {
        CRect r;
        w.GetClientRect(&r);
        return r.Width();
    };
    const int boxWidth = width(*groupBox);
    groupBox->MoveWindow(10, 5, boxWidth, std::max(0, h - 15), true);
    m_listGroup.MoveWindow(20, 75, width(m_listGroup), std::max(0, h - 95), true);
    privateBox->MoveWindow(boxWidth + 60, 5, width(*privateBox), std::max(0, h - 15), true);
    m_listPrivate.MoveWindow(boxWidth + 70, 75, width(m_listPrivate), std::max(0, h - 95), true);
}

void CDlg02::CommitGroupContact(int nRow) {
    Commit(Group(), nRow);
}

void CDlg02::CommitPrivateContact(int nRow) {
    Commit(Private(), nRow);
}

// ---- the two tables ---------------------------------------------------------------------------------

void CDlg02::Show(const Table& t, int row) {
    // Rows outside the list or the record range are ignored. The edits are filled from the record,
    // not from the list, and cur is set last.
    if (row < 0 || row >= t.list.GetItemCount() || !Table::HasRecord(row))
        return;
    const ADContact& c = t.Record(row);
    t.name.SetWindowText(ShownName(c));
    t.id.SetWindowText(ShownId(c));
    // For the all-call row, the edits are disabled, and the list and edits get the fixed name and
    // ID.
    if (t.group && row == 0) {
        // The all-call contact: its fixed name and ID, not editable.
        t.name.EnableWindow(false);
        t.id.EnableWindow(false);
        const std::string& name = AllCallName(IsEnglish());
        t.list.SetItemText(0, kColName, name);
        t.list.SetItemText(0, kColId, std::string(kAllCallId));
        t.name.SetWindowText(name);
        t.id.SetWindowText(std::string(kAllCallId));
    } else {
        t.name.EnableWindow(true);
        t.id.EnableWindow(true);
    }
    t.cur = row;
}

// Writes the edits of one row back into its record. A name is accepted when it is unchanged or no
// other row holds it; an ID when it is unchanged, or valid and held by no other row. A rejected
// value puts the list text back into the edit, e.g. typing "Group 002" into row 5 while row 2
// holds it restores row 5's name.
void CDlg02::Commit(const Table& t, int row) {
    if (!Table::HasRecord(row))
        return;
    // Record 0 of the group table is the all-call contact, which the save writes.
    if (t.group && row == 0)
        return;
    ADContact& c = t.Record(row);
    // inList is false only for a row past the list's end, as when Delete removes the last row;
    // that record still takes the edits, and the stored values stand in for the list text.
    const bool inList = row < t.list.GetItemCount();
    auto shown = [&](int col, const std::string& stored) {
        return inList ? t.list.GetItemText(row, col) : stored;
    };

    const std::string name = cp::Trim(t.name.GetWindowText());
    const std::string storedName = ShownName(c);
    if (name == storedName || !OtherRowHolds(t.list, kColName, row, name)) {
        if (inList)
            t.list.SetItemText(row, kColName, name);
        contact_text::StoreShownName(c.name, kContactNameBytes, name);
    } else {
        t.name.SetWindowText(shown(kColName, storedName));
    }

    const std::string id = cp::Trim(t.id.GetWindowText());
    const std::string storedId = ShownId(c);
    if (id == storedId) {
        if (inList)
            t.list.SetItemText(row, kColId, id);
    } else if (contact_text::IsValidContactId(id) && !OtherRowHolds(t.list, kColId, row, id)) {
        if (inList)
            t.list.SetItemText(row, kColId, id);
        StoreIdText(c.id, id);
    } else {
        t.id.SetWindowText(shown(kColId, storedId));
    }
}

// A full table ignores Add. The current row is committed first so its edits are not lost when the
// selection moves to the new row.
void CDlg02::Add(const Table& t) {
    const int n = t.list.GetItemCount();
    if (n >= kGroupContactMax)
        return;
    if (Table::HasRecord(t.cur))
        Commit(t, t.cur);

    // The made-up name and ID: the next number whose name and ID are both free in the table. Group
    // contacts start at the row count, private contacts one higher; the ID adds 1000 or 2000.
    std::unordered_set<std::string> names, ids;
    for (int r = 0; r < n; ++r) {
        names.insert(t.list.GetItemText(r, kColName));
        ids.insert(t.list.GetItemText(r, kColId));
    }
    const bool chinese = theApp.m_strLanguageType == "0";
    const std::string& format =
        t.group ? Pick(!chinese, "Group %03d", "组呼%03d") : Pick(!chinese, "Private %03d", "个呼%03d");
    std::string name, id;
    for (int number = t.group ? n : n + 1;; ++number) {
        char text[64];
        std::snprintf(text, sizeof text, format.c_str(), number);
        name = text;
        id = std::to_string(number + (t.group ? 1000 : 2000));
        if (!names.count(name) && !ids.count(id))
            break;
    }

    InsertRow(t.list, n, name, id);
    // Record n, past the old count, receives the name and ID, and the count becomes n + 1.
    ADContact& c = t.Record(n);
    StoreName(c.name, name);
    StoreIdText(c.id, id);
    t.Count() = static_cast<std::uint16_t>(n + 1);

    // Selecting the new row shows it (the selection handler).
    t.list.SetItemState(t.cur, 0, kSelFocus);
    t.list.SetItemState(n, kSelFocus, kSelFocus);
    t.list.EnsureVisible(n);
}

// The group table refuses while only the all-call row is left, or while the all-call row is
// current; a private table may be emptied down to 0 rows.
void CDlg02::Delete(const Table& t) {
    const int n = t.list.GetItemCount();
    if (n == 0)
        return;
    const bool english = IsEnglish();
    if (t.group && n == 1) {
        MessageBox(widget(), Pick(english, "The last contact cannot be deleted!", "最后一个联系人不能删除"));
        return;
    }
    if (t.group && t.cur == 0) {
        MessageBox(widget(), Pick(english, "The first contact cannot be deleted!", "第一个联系人不能删除"));
        return;
    }
    const int cur = t.cur;
    if (cur < 0 || cur >= n)
        return;

    // The contact leaves while it is still at row cur, before the later records shift over it.
    ContactLeaves(t, cur);
    // The later contacts move up one place; the record that falls out at the end keeps its bytes.
    for (int i = cur; i < n - 1; ++i) {
        t.list.SetItemText(i, kColName, t.list.GetItemText(i + 1, kColName));
        t.list.SetItemText(i, kColId, t.list.GetItemText(i + 1, kColId));
        std::memcpy(&t.Record(i), &t.Record(i + 1), sizeof(ADContact));
    }
    // The texts have already moved up, so the final list row is the one removed, and the count
    // drops by one.
    t.list.DeleteItem(n - 1);
    t.Count() = static_cast<std::uint16_t>(n - 1);

    if (cur < n - 1) {
        // The contact that moved into cur is shown without a commit, so the edits, which still
        // hold the deleted contact, overwrite no record.
        Show(t, cur);
    } else if (n - 1 > 0) {
        // The last row went: the row before it is selected, whose selection change first commits the
        // edits (the deleted contact) into the record beyond the table.
        t.list.SetItemState(cur - 1, kSelFocus, kSelFocus);
    } else {
        // Only a private table can reach 0 rows here; its edits are cleared and its current row
        // becomes -1.
        EmptyPrivateEdits();
    }
    // The digital channel page, when built, refills its contact lists after the removal.
    if (CDlg04* digital = DigitalPageIfBuilt())
        digital->RefreshContacts();
}

// Asks first, then removes all contacts but the all-call row of the group table; a private table
// is emptied completely.
void CDlg02::DeleteAll(const Table& t) {
    const int n = t.list.GetItemCount();
    if (n == 0)
        return;
    const bool english = IsEnglish();
    if (t.group && n == 1) {
        MessageBox(widget(), Pick(english, "The last contact cannot be deleted!", "最后一个联系人不能删除"));
        return;
    }
    const std::string& question =
        t.group ? Pick(english, "Are you sure you want to delete all group call contacts ?",
                       "确定要删除全部组呼联系人吗？")
                : Pick(english, "Are you sure you want to delete all private call contacts ?",
                       "确定要删除全部个呼联系人吗？");
    if (MessageBox(widget(), question, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // From the last contact to the first, each leaving as Delete takes it out; the count goes last.
    const int keep = t.group ? 1 : 0;
    // Going backwards, each row index passed to ContactLeaves is still that contact's row, since
    // no later row has to move; each record is zeroed once it has left.
    for (int i = n - 1; i >= keep; --i) {
        ContactLeaves(t, i);
        t.list.DeleteItem(i);
        std::memset(&t.Record(i), 0, sizeof(ADContact));
    }
    t.Count() = static_cast<std::uint16_t>(keep);
    if (t.group) {
        Show(t, 0);
        t.list.SetItemState(0, kSelFocus, kSelFocus);
    } else {
        EmptyPrivateEdits();
    }
    if (CDlg04* digital = DigitalPageIfBuilt())
        digital->RefreshContacts();
}

// The digital page is told before DelContact runs, so it acts while the image still holds the
// contact.
void CDlg02::ContactLeaves(const Table& t, int row) {
    const ContactTable table = t.group ? ContactTable::Group : ContactTable::Private;
    if (CDlg04* digital = DigitalPageIfBuilt())
        digital->FollowContactDeletion(table, row);
    DelContact(theApp.ADData, table, row);
}

// Null when there is no main dialog or its digital page has not been built.
CDlg04* CDlg02::DigitalPageIfBuilt() const {
    return m_pMainDlg ? m_pMainDlg->m_pDlg04.IfBuilt() : nullptr;
}

// A change that leaves no row selected, such as the deselection half of a click, does nothing.
// Otherwise the old row is committed and the new one shown; e.g. clicking row 4 while row 2 is
// current stores row 2's edits and then makes 4 current.
void CDlg02::SelectionChanged(const Table& t) {
    if (t.list.GetItemCount() == 0)
        return;
    const int s = t.list.GetNextItem(-1, LVNI_SELECTED);
    if (s < 0)
        return;
    if (Table::HasRecord(t.cur))
        Commit(t, t.cur);
    Show(t, s);
}

// On leaving a name edit: a name that another row holds puts the old list text back, warns and
// returns focus to the edit; a changed name goes into the list and the record.
void CDlg02::CheckName(const Table& t) {
    const int cur = t.cur;
    if (cur < 0 || cur >= t.list.GetItemCount())
        return;
    const std::string name = cp::Trim(t.name.GetWindowText());
    const std::string old = t.list.GetItemText(cur, kColName);
    if (OtherRowHolds(t.list, kColName, cur, name)) {
        t.name.SetWindowText(old);
        MessageBox(widget(),
                   Pick(IsEnglish(), "The contact name cannot be repeated!", "联系人名称不能重复!"));
        t.name.SetFocus();
        return;
    }
    if (name != old) {
        t.list.SetItemText(cur, kColName, name);
        contact_text::StoreShownName(t.Record(cur).name, kContactNameBytes, name);
    }
}

// A duplicate is refused even when the ID is unchanged, while the range is checked only for a
// changed ID, so a stored ID outside the range can stay.
void CDlg02::CheckId(const Table& t) {
    const int cur = t.cur;
    if (cur < 0 || cur >= t.list.GetItemCount())
        return;
    const std::string id = cp::Trim(t.id.GetWindowText());
    const std::string old = t.list.GetItemText(cur, kColId);
    const bool english = IsEnglish();
    // A number another row holds, then a changed ID that is no number of the range (the hint's text
    // says which numbers are allowed).
    const std::string* message = nullptr;
    if (OtherRowHolds(t.list, kColId, cur, id))
        message = &Pick(english, "the contact number cannot be repeated!", "联系人号码不能重复!");
    else if (id != old && !contact_text::IsValidContactId(id))
        message = &Pick(english, kIdHintEn, kIdHintZh);
    if (message) {
        t.id.SetWindowText(old);
        MessageBox(widget(), *message);
        t.id.SetFocus();
        return;
    }
    if (id != old) {
        t.list.SetItemText(cur, kColId, id);
        StoreIdText(t.Record(cur).id, id);
    }
}

// With cur at -1, no later Commit writes the blank edits into a record.
void CDlg02::EmptyPrivateEdits() {
    m_editPrivateName.SetWindowText("");
    m_editPrivateId.SetWindowText("");
    m_editPrivateName.EnableWindow(false);
    m_editPrivateId.EnableWindow(false);
    m_nCurPrivateRow = -1;
}

// ---- handlers ---------------------------------------------------------------------------------------

void CDlg02::OnBnClickedAddGroupContact() {
    Add(Group());
}
void CDlg02::OnBnClickedDeleteGroupContact() {
    Delete(Group());
}
void CDlg02::OnBnClickedDeleteAllGroupContacts() {
    DeleteAll(Group());
}
void CDlg02::OnBnClickedAddPrivateContact() {
    Add(Private());
}
void CDlg02::OnBnClickedDeletePrivateContact() {
    Delete(Private());
}
void CDlg02::OnBnClickedDeleteAllPrivateContacts() {
    DeleteAll(Private());
}
// Both list handlers take every item change, including those that SetItemState causes in this
// code.
void CDlg02::OnLvnItemchangedGroupList() {
    SelectionChanged(Group());
}
void CDlg02::OnLvnItemchangedPrivateList() {
    SelectionChanged(Private());
}
void CDlg02::OnEnKillfocusGroupName() {
    CheckName(Group());
}
void CDlg02::OnEnKillfocusGroupId() {
    CheckId(Group());
}
void CDlg02::OnEnKillfocusPrivateName() {
    CheckName(Private());
}
void CDlg02::OnEnKillfocusPrivateId() {
    CheckId(Private());
}

// Control IDs other than the group edits count as private, and any ID that is not a name edit gets
// the ID hint.
void CDlg02::ShowHint(int id) {
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    const bool group = id == IDC_GROUP_NAME || id == IDC_GROUP_ID;
    const bool name = id == IDC_GROUP_NAME || id == IDC_PRIVATE_NAME;
    const std::string& title = group ? Pick(english, "Group call contacts", "组呼联系人")
                                     : Pick(english, "Private call contacts", "个呼联系人");
    const std::string& line =
        name ? Pick(english, kNameHintEn, kNameHintZh) : Pick(english, kIdHintEn, kIdHintZh);
    m_pMainDlg->ShowHelpText(title, line, "", "", "");
}

// Button clicks and focus losses of the known controls end here; a focus loss from any other
// control also returns without reaching CDialog. Every focus gain shows a hint. Everything else
// goes to CDialog::OnCommand.
void CDlg02::OnCommand(int id, int code) {
    switch (code) {
    case BN_CLICKED:
        switch (id) {
        case IDC_ADD_GROUP:
            OnBnClickedAddGroupContact();
            return;
        case IDC_DELETE_GROUP:
            OnBnClickedDeleteGroupContact();
            return;
        case IDC_DELETE_ALL_GROUP:
            OnBnClickedDeleteAllGroupContacts();
            return;
        case IDC_ADD_PRIVATE:
            OnBnClickedAddPrivateContact();
            return;
        case IDC_DELETE_PRIVATE:
            OnBnClickedDeletePrivateContact();
            return;
        case IDC_DELETE_ALL_PRIVATE:
            OnBnClickedDeleteAllPrivateContacts();
            return;
        default:
            break;
        }
        break;
    case EN_KILLFOCUS:
        switch (id) {
        case IDC_GROUP_NAME:
            OnEnKillfocusGroupName();
            return;
        case IDC_GROUP_ID:
            OnEnKillfocusGroupId();
            return;
        case IDC_PRIVATE_NAME:
            OnEnKillfocusPrivateName();
            return;
        case IDC_PRIVATE_ID:
            OnEnKillfocusPrivateId();
            return;
        default:
            return;
        }
    case EN_SETFOCUS:
        ShowHint(id);
        return;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}

// Item changes of either list are handled here and return 0; other notifications go to CDialog.
LRESULT CDlg02::OnNotify(int id, int code, void* payload) {
    if (code == LVN_ITEMCHANGED) {
        if (id == IDC_GROUP_LIST)
            OnLvnItemchangedGroupList();
        else if (id == IDC_PRIVATE_LIST)
            OnLvnItemchangedPrivateList();
        return 0;
    }
    return CDialog::OnNotify(id, code, payload);
}
