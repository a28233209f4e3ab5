/*
 * Moves rows between an available list and a numbered member list, carrying each row's type, name
 * and item data together. Every append puts the row at the end, and a member row's column 0 is its
 * 1-based position, so removing a member renumbers only the rows after it. Up and Down swap the
 * contents of two member rows and leave their numbers, so they need no renumbering.
 */
#include "pages/MemberListMoves.h"

#include <string>

using namespace plat;

int MemberListMoves::AppendAvailable(const std::string& type, const std::string& name, DWORD_PTR data) {
    // Inserting at the current count appends; the index InsertItem returns, not the count, is used
    // for the other columns.
    const int row = m_available.InsertItem(m_available.GetItemCount(), type);
    m_available.SetItemText(row, 1, name);
    m_available.SetItemData(row, data);
    return row;
}

int MemberListMoves::AppendMember(const std::string& type, const std::string& name, DWORD_PTR data) {
    const int n = m_members.GetItemCount();
    // The new row is numbered count + 1: with 3 members it becomes row 3 with the text "4".
    const int row = m_members.InsertItem(n, std::to_string(n + 1));
    m_members.SetItemText(row, 1, type);
    m_members.SetItemText(row, 2, name);
    m_members.SetItemData(row, data);
    return row;
}

bool MemberListMoves::MoveToMembers(int row) {
    if (row < 0 || row >= m_available.GetItemCount())
        return false;
    // The row's texts and data are read before DeleteItem, which shifts every later available row
    // up one.
    AppendMember(AvailableType(row), AvailableName(row), AvailableData(row));
    m_available.DeleteItem(row);
    return true;
}

bool MemberListMoves::MoveToAvailable(int row) {
    if (row < 0 || row >= m_members.GetItemCount())
        return false;
    AppendAvailable(MemberType(row), MemberName(row), MemberData(row));
    m_members.DeleteItem(row);
    // Only rows from `row` on changed place: removing row 1 of 4 moves old rows 2 and 3 to 1 and
    // 2, rewritten "2" and "3".
    RenumberMembers(row);
    return true;
}

void MemberListMoves::MoveAllToAvailable() {
    const int n = m_members.GetItemCount();
    // Rows are read by index while all members still stand; deleting them only after the loop
    // keeps every index valid.
    for (int row = 0; row < n; ++row)
        AppendAvailable(MemberType(row), MemberName(row), MemberData(row));
    m_members.DeleteAllItems();
}

void MemberListMoves::RenumberMembers(int row) {
    const int n = m_members.GetItemCount();
    for (int r = row < 0 ? 0 : row; r < n; ++r)
        m_members.SetItemText(r, 0, std::to_string(r + 1));
}

bool MemberListMoves::Up() {
    return MoveSelectedBy(-1);
}

bool MemberListMoves::Down() {
    return MoveSelectedBy(1);
}

bool MemberListMoves::MoveSelectedBy(int step) {
    const int row = m_members.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return false;
    const int other = row + step;
    if (other < 0 || other >= m_members.GetItemCount())
        return false;

    // The selected row's contents are copied out first, because the next three lines overwrite
    // them with the other row's.
    const std::string type = MemberType(row), name = MemberName(row);
    const DWORD_PTR data = MemberData(row);
    m_members.SetItemText(row, 1, MemberType(other));
    m_members.SetItemText(row, 2, MemberName(other));
    m_members.SetItemData(row, MemberData(other));
    m_members.SetItemText(other, 1, type);
    m_members.SetItemText(other, 2, name);
    m_members.SetItemData(other, data);

    // The state is cleared on the row left before it is set on the new one, so the selection
    // follows the moved contents.
    m_members.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_members.SetItemState(other, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_members.EnsureVisible(other);
    m_members.SetFocus();
    return true;
}
