// The Rx group page (dialog 316): the eight receive groups of the image.
//
// Each group is a name the page edits and up to 15 members, indexes into the group-contact table,
// which the member picker (`CDlgSetRcvGroup`) chooses and the page only shows. The save stores the
// names up to and including the first empty one and counts the groups in use before it; the
// digital channel page offers that many groups as a channel's Rx group.
//
// Member indexes are shown as they stand: index 0 as the all-call contact, any other index with the
// name the group-contact record at that place holds now (nothing for an index past the table).
//
// A stored name the page cannot show as it is (longer than the 16 columns the edit keeps, characters
// outside GBK, a name hidden because no group is in use) is written back byte for byte until the
// user edits that name. Texts are ANSI (GBK).
#pragma once

#include "pages/FrontNames.h"
#include "pages/KeptValues.h"
#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlg03 : public plat::CDialog {
public:
    enum { IDD = 316 };
    static constexpr int kGroups = 8;
    // Members shown per group.
    static constexpr int kShownMembers = 15;

    CDlg03();
    ~CDlg03() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions and the columns of the eight member lists, which stay empty until the next refresh.
    void InitRxGroupPage();
    // Names 1 to 8 into the image up to the first empty one, and the number of groups before it. A
    // name the user emptied while a later group is named (the focus still in it) goes back first,
    // with the order message, so no named group is dropped.
    void SaveData();
    // Names and members from the image, group by group up to the first empty stored name; with a
    // stored group count of 0 every group shows empty.
    void RefreshRxGroups();

    // ---- handlers (group 0..7) ----------------------------------------------------------------------
    // Refuses an empty name; otherwise saves the page, hands the group to the member picker and
    // refreshes the page when the picker ends with OK.
    void OnBnClickedConfigContacts(int nGroup);
    // Keeps a name within 16 columns (the main form's width rule).
    void OnEnChangeRxGroupName(int nGroup);
    // Shows the hint, and remembers the name the user is about to edit: what a refusal puts back.
    void OnEnSetfocusRxGroupName(int nGroup);
    // A name left with an empty name before it is emptied, and the focus goes to that empty name. A
    // name emptied while a later group is named is refused: the order message, the name put back and
    // the focus kept (a save stops at the first empty name).
    void OnEnKillfocusRxGroupName(int nGroup);

    // ---- framework --------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    // The main form; null until it has created the page. The width rule and the hints need it.
    CDlgMainBase* m_pMainDlg = nullptr;
    plat::CEdit m_editName[kGroups];
    // A name cannot be emptied while a later group is named.
    CFrontNames m_frontNames{m_editName, [this] { ShowOrderMessage(); }};
    plat::CListCtrl m_listMembers[kGroups];

private:
    bool IsEnglish() const;
    std::string TrimmedName(int nGroup) const;
    void ShowOrderMessage();

    // The names as the last refresh or save left the edits.
    CKeptValues m_kept;
};
