// The two lists of a member picker and the moves between them, shared by the channel picker and the
// Rx group member picker.
//
// The available list shows what can still be added, one row per candidate: column 0 its type text,
// column 1 its name. The member list shows the members in order: column 0 the row number ("%d",
// counted from 1), column 1 the type text, column 2 the name. Every row carries the index of what
// it stands for as item data (a picker chooses the encoding), and the data travels with the row's
// texts through every move, so a picker writes its members from the data and never has to find a
// record by its name (two records may share a name).
//
// A moved row arrives unselected at the end of the other list. The pickers' own rules (limits,
// one channel type per list, the buttons they enable) stay in the pickers; these are the moves.
// Texts are ANSI (GBK) bytes.
#pragma once

#include "platform/Controls.h"

#include <string>

class MemberListMoves {
public:
    MemberListMoves(plat::CListCtrl& available, plat::CListCtrl& members)
        : m_available(available), m_members(members) {}

    // Appends a row; returns its index.
    int AppendAvailable(const std::string& type, const std::string& name, plat::DWORD_PTR data);
    int AppendMember(const std::string& type, const std::string& name, plat::DWORD_PTR data);

    // Moves available row `row` to the end of the member list, numbered on. False for no such row.
    bool MoveToMembers(int row);
    // Moves member row `row` to the end of the available list and renumbers the members from `row`
    // on, so they stay 1..n. False for no such row.
    bool MoveToAvailable(int row);
    // Moves every member, in member order, to the end of the available list.
    void MoveAllToAvailable();

    // Up and Down: the first selected member row trades its type, name and data with the row above
    // (Up) or below (Down); the row numbers stay in place. The row left loses its selected and
    // focused state, the other row gets both, any other selected rows keep theirs, and the member
    // list takes the keyboard focus. Nothing happens with no row selected, or when the first
    // selected row is the first (Up) or the last (Down). True when a row moved.
    bool Up();
    bool Down();

    // Rewrites the numbers of the member rows from `row` to the end.
    void RenumberMembers(int row = 0);

    // The row's columns, by what they hold. Out of range: "" and 0.
    std::string AvailableType(int row) const { return m_available.GetItemText(row, 0); }
    std::string AvailableName(int row) const { return m_available.GetItemText(row, 1); }
    plat::DWORD_PTR AvailableData(int row) const { return m_available.GetItemData(row); }
    std::string MemberType(int row) const { return m_members.GetItemText(row, 1); }
    std::string MemberName(int row) const { return m_members.GetItemText(row, 2); }
    plat::DWORD_PTR MemberData(int row) const { return m_members.GetItemData(row); }

    int AvailableCount() const { return m_available.GetItemCount(); }
    int MemberCount() const { return m_members.GetItemCount(); }
    bool IsAvailableSelected(int row) const {
        return m_available.GetItemState(row, plat::LVIS_SELECTED) & plat::LVIS_SELECTED;
    }
    bool IsMemberSelected(int row) const {
        return m_members.GetItemState(row, plat::LVIS_SELECTED) & plat::LVIS_SELECTED;
    }

    plat::CListCtrl& available() { return m_available; }
    plat::CListCtrl& members() { return m_members; }

private:
    bool MoveSelectedBy(int step);

    plat::CListCtrl& m_available;
    plat::CListCtrl& m_members;
};
