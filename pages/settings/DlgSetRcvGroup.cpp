/*
 * Edits one entry of theApp.ADData.rcvGroups, chosen by theApp.m_nCurRxGroup, through two list
 * controls driven by m_moves. OnInitDialog fills the member list from the stored record and the
 * available list with every other group contact. Each row carries the contact's index as item
 * data. The Add and Remove handlers move rows and keep the move buttons enabled only while they
 * have rows to act on. OnBnClickedOk checks the limit again and copies the member indexes back
 * into the record.
 */
#include "pages/settings/DlgSetRcvGroup.h"

#include "core/App.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg02Names.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ContactDialogs.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

using namespace plat;
using namespace res::dlg317;
using settings_text::Caption;
using settings_text::Pick;

namespace {

constexpr Caption kCaptions[] = {
    {IDC_AVAILABLE_LABEL, "Available contact", "可用通讯组"},
    {IDC_MEMBER_LABEL, "Contact member", "已添加通讯组"},
    {IDC_ADD, "Add", "增加"},
    {IDC_ADD_ALL, "Add all", "全部增加"},
    {IDC_REMOVE, "Remove", "移除"},
    {IDC_REMOVE_ALL, "All remove", "全部移除"},
    {IDC_UP, "Up", "向上移动"},
    {IDC_DOWN, "Down", "向下移动"},
    {IDC_OK, "OK", "确定"},
    {IDC_CANCEL, "Cancel", "取消"},
};

// The group being edited, or null when the hand-over names none.
ADRcvGroup* CurrentGroup() {
    // Any index outside 0..kRcvGroupMax-1, negative included, gives null. The member list then
    // stays empty and OK ends with IDCANCEL.
    const int g = theApp.m_nCurRxGroup;
    return g >= 0 && g < kRcvGroupMax ? &theApp.ADData.rcvGroups[g] : nullptr;
}

} // namespace

CDlgSetRcvGroup::CDlgSetRcvGroup() : CDialog(res::SetRcvGroupTemplate()) {}

CDlgSetRcvGroup::~CDlgSetRcvGroup() = default;

void CDlgSetRcvGroup::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVAILABLE_LIST, m_listAvailable);
    DDX_Control(pDX, IDC_MEMBER_LIST, m_listMember);
}

bool CDlgSetRcvGroup::OnInitDialog() {
    CDialog::OnInitDialog();
    // There are two separate language tests. With a language value of "2", the captions are
    // Chinese but the column headings are English.
    const bool english = theApp.m_strLanguageType == "1";
    // The column headings are Chinese for "0" only.
    const bool englishHeadings = theApp.m_strLanguageType != "0";
    settings_text::SetCaptions(*this, kCaptions, english);

    for (CListCtrl* list : {&m_listAvailable, &m_listMember}) {
        list->DeleteAllItems();
        // DeleteColumn(0) returns false once no column is left, so each list starts from exactly
        // the columns inserted below.
        while (list->DeleteColumn(0)) {
        }
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    }
    m_listAvailable.InsertColumn(0, Pick(englishHeadings, "Contacts type", "联系人类型"), LVCFMT_LEFT, 80);
    m_listAvailable.InsertColumn(1, Pick(englishHeadings, "Contacts name", "联系人名称"), LVCFMT_LEFT, 160);
    m_listMember.InsertColumn(0, Pick(englishHeadings, "No.", "序号"), LVCFMT_LEFT, 40);
    m_listMember.InsertColumn(1, Pick(englishHeadings, "Contacts type", "联系人类型"), LVCFMT_LEFT, 80);
    m_listMember.InsertColumn(2, Pick(englishHeadings, "Contacts name", "联系人名称"), LVCFMT_LEFT, 120);

    const ADData& image = theApp.ADData;
    const ADRcvGroup* group = CurrentGroup();
    // Without a group, the title is the prefix alone.
    SetWindowText(Pick(english, "Digital Rx group call_", "配置接收组_") +
                  (group ? cp::Trim(ReadName(group->name)) : std::string()));

    // Members, up to the first index the group-contact table does not hold. A contact whose name was
    // emptied is still a member: it shows by its number (as the contacts page numbers it) and stays
    // unless the user removes it. A stored count past the record's slots is read as all slots.
    const std::string& type = contact_text::GroupCallText(english);
    const auto shownName = [&](int contact) {
        const std::string name = contact_text::GroupContactName(image, contact, english);
        return name.empty() ? std::to_string(contact + 1) : name;
    };
    // Holds the indexes already shown as members, so they are left out of the available list
    // below.
    std::set<int> members;
    const int g = theApp.m_nCurRxGroup;
    // With groupsInUse at 0, no member is read even if the record holds a count.
    const int stored = group && image.rcvGroupHead.groupsInUse != 0 ? ClippedMemberCount(*group) : 0;
    for (int j = 0; j < stored; ++j) {
        const std::optional<int> m = contact_text::RxGroupMember(image, g, j);
        if (!m)
            break;
        // The contact index travels as item data; the shown name is only for the user.
        m_moves.AppendMember(type, shownName(*m), static_cast<DWORD_PTR>(*m));
        members.insert(*m);
    }

    // The other group contacts, one without a name by its number too.
    const int contacts = ClippedGroupContactCount(image);
    // Available rows follow contact order, skipping members.
    for (int i = 0; i < contacts; ++i) {
        if (!members.count(i))
            m_moves.AppendAvailable(type, shownName(i), static_cast<DWORD_PTR>(i));
    }
    return true;
}

void CDlgSetRcvGroup::ShowLimitMessage() {
    // The message names the limit, 15, in the chosen language.
    char text[128];
    std::snprintf(
        text, sizeof text,
        Pick(theApp.m_strLanguageType == "1", "Group list not more than %d", "接收组里面不能超过 %d 个通讯组")
            .c_str(),
        kMemberLimit);
    MessageBox(widget(), text);
}

void CDlgSetRcvGroup::EnableAddButtons(bool enable) {
    Button(IDC_ADD).EnableWindow(enable);
    Button(IDC_ADD_ALL).EnableWindow(enable);
}

void CDlgSetRcvGroup::EnableRemoveButtons(bool enable) {
    Button(IDC_REMOVE).EnableWindow(enable);
    Button(IDC_REMOVE_ALL).EnableWindow(enable);
}

void CDlgSetRcvGroup::OnBnClickedAdd() {
    // The limit is looked at once: several selected rows may take the members past it, which OK
    // then refuses.
    if (m_moves.MemberCount() >= kMemberLimit) {
        ShowLimitMessage();
        return;
    }
    // The row index is not advanced after a move: the moved row leaves the available list and the
    // next row takes its index. The buttons are updated inside the loop, so they end right however
    // many rows moved.
    for (int row = 0; row < m_moves.AvailableCount();) {
        if (!m_moves.IsAvailableSelected(row)) {
            ++row;
            continue;
        }
        m_moves.MoveToMembers(row);
        if (m_moves.AvailableCount() == 0)
            EnableAddButtons(false);
        EnableRemoveButtons(true);
    }
}

void CDlgSetRcvGroup::OnBnClickedAddAll() {
    // The check is against the total. 10 members and 5 available may all be added (15), but 10 and
    // 6 are refused with nothing moved.
    if (m_moves.AvailableCount() + m_moves.MemberCount() > kMemberLimit) {
        ShowLimitMessage();
        return;
    }
    // Always row 0, since each move takes the first row off the list.
    while (m_moves.AvailableCount() > 0)
        m_moves.MoveToMembers(0);
    EnableAddButtons(false);
    EnableRemoveButtons(true);
}

void CDlgSetRcvGroup::OnBnClickedRemove() {
    // The same walk as Add, in the other direction; no limit applies to removing.
    for (int row = 0; row < m_moves.MemberCount();) {
        if (!m_moves.IsMemberSelected(row)) {
            ++row;
            continue;
        }
        m_moves.MoveToAvailable(row);
        if (m_moves.MemberCount() == 0)
            EnableRemoveButtons(false);
        EnableAddButtons(true);
    }
}

void CDlgSetRcvGroup::OnBnClickedRemoveAll() {
    m_moves.MoveAllToAvailable();
    EnableRemoveButtons(false);
    EnableAddButtons(true);
}

void CDlgSetRcvGroup::OnBnClickedUp() {
    m_moves.Up();
}

void CDlgSetRcvGroup::OnBnClickedDown() {
    m_moves.Down();
}

void CDlgSetRcvGroup::OnBnClickedOk() {
    const int n = m_moves.MemberCount();
    // The dialog stays open, so the user can remove members and try again.
    if (n > kMemberLimit) {
        ShowLimitMessage();
        return;
    }
    ADRcvGroup* group = CurrentGroup();
    if (!group) {
        // Nothing is written when no valid group is selected.
        EndDialog(IDCANCEL);
        return;
    }
    // The slots behind the new count keep their bytes.
    for (int j = 0; j < n; ++j)
        group->members[j] = static_cast<std::uint16_t>(m_moves.MemberData(j));
    // The count is written after the members it covers. Each index was narrowed to 16 bits as
    // stored.
    group->memberCount = static_cast<std::uint16_t>(n);
    EndDialog(IDOK);
}

void CDlgSetRcvGroup::OnCommand(int id, int code) {
    // Only button clicks are handled here; every other notification goes to the base class.
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_ADD:
            OnBnClickedAdd();
            return;
        case IDC_ADD_ALL:
            OnBnClickedAddAll();
            return;
        case IDC_REMOVE:
            OnBnClickedRemove();
            return;
        case IDC_REMOVE_ALL:
            OnBnClickedRemoveAll();
            return;
        case IDC_UP:
            OnBnClickedUp();
            return;
        case IDC_DOWN:
            OnBnClickedDown();
            return;
        case IDC_OK:
            OnBnClickedOk();
            return;
        case IDC_CANCEL:
            OnCancel();
            return;
        default:
            break;
        }
    }
    CDialog::OnCommand(id, code);
}
