// The Rx group member picker (dialog 317): chooses which group contacts belong to one Rx group, and
// in which order.
//
// The group is `CQV5208VivozeZirorApp::m_nCurRxGroup` (0..7), whose page saved the names before.
// The picker lists the group's members and, beside them, the other group contacts; rows move
// between the lists and the members move up and down. Every row keeps its contact's index as item
// data: OK writes the members from it (never by looking a name up, as two contacts may share a
// name) and ends with IDOK; Cancel ends with IDCANCEL and writes nothing. A group has at most 15
// members. A member whose contact has no name is listed by the contact's number ("%d", counted from
// 1) and kept: only what the user removes leaves the group; the contacts offered are listed the same
// way. Texts are ANSI (GBK).
#pragma once

#include "pages/MemberListMoves.h"
#include "platform/Dialog.h"

class CDlgSetRcvGroup : public plat::CDialog {
public:
    enum { IDD = 317 };
    static constexpr int kMemberLimit = 15;

    CDlgSetRcvGroup();
    ~CDlgSetRcvGroup() override;

    void OnBnClickedAdd();
    void OnBnClickedAddAll();
    void OnBnClickedRemove();
    void OnBnClickedRemoveAll();
    void OnBnClickedUp();
    void OnBnClickedDown();
    void OnBnClickedOk();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    plat::CListCtrl m_listAvailable; // 1063: type, name
    plat::CListCtrl m_listMember;    // 1083: number, type, name

private:
    void ShowLimitMessage();
    // After a move: Add and Add all only while contacts are left to add, Remove and All remove only
    // while there are members.
    void EnableAddButtons(bool enable);
    void EnableRemoveButtons(bool enable);

    MemberListMoves m_moves{m_listAvailable, m_listMember};
};
