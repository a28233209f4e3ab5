// The contacts page (dialog 314): the group-call and the private-call contact tables of the image.
//
// Each table is a list (number, name, ID); the selected row is edited in a name and an ID edit beside
// it and committed into its row and record when the selection moves on and when the page is saved.
// Group contact 0 is the all-call contact ("All call" / "全呼", ID 16777215): shown read-only, never
// deleted, written into record 0 by every save. Names are unique within a table, and so are IDs;
// an ID the user types is a decimal number from 1 to 16776415, or 16777215.
//
// Other records refer to contacts by their place in a table (a digital channel's TX contact, an Rx
// group's members): deleting a contact moves the later ones up, and every reference moves with its
// contact (image/Fixups.h, DelContact). A channel that named the deleted contact falls back to the
// all-call contact with group call; an Rx group drops it. The digital channel page, when built, is
// shown again with the references as they now stand.
//
// The page holds no copy of the contacts; the image is the store. Adding, deleting and a changed
// name or ID write the image at once; captioning and refreshing never write it. Texts are ANSI (GBK).
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;
class CDlg04;

class CDlg02 : public plat::CDialog {
public:
    enum { IDD = 314 };

    CDlg02();
    ~CDlg02() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions and list columns in the current UI language; both tables reset to the all-call row
    // alone, no current rows.
    void InitContactPage();
    // Fills both lists from the image (at most 512 rows each; a group count of 0 shows the all-call
    // row) and shows row 0 of each.
    void RefreshContacts();
    // Puts one contact into the edits and makes it the current row; a row the list lacks does nothing.
    void ShowGroupContact(int nRow);
    void ShowPrivateContact(int nRow);
    // Commits both current rows, writes the all-call contact into record 0 and the head (record size
    // 26 and the two counts).
    void SaveData();
    // Relayout after the main form resized the page: the frames and lists take its height.
    void ResizeControls();

    // Copies the edits into row `nRow` (when the list has it) and its record. A name or ID the user
    // changed is taken only when the checks of the edits would take it: a name or an ID another row
    // holds, or an ID that is no number in the range, puts the row's own text back into the edit
    // instead. Nothing happens for a row outside 0..511.
    void CommitGroupContact(int nRow);
    void CommitPrivateContact(int nRow);

    // ---- handlers ---------------------------------------------------------------------------------
    void OnBnClickedAddGroupContact();
    void OnBnClickedDeleteGroupContact();
    void OnBnClickedDeleteAllGroupContacts();
    void OnBnClickedAddPrivateContact();
    void OnBnClickedDeletePrivateContact();
    void OnBnClickedDeleteAllPrivateContacts();
    void OnLvnItemchangedGroupList();
    void OnLvnItemchangedPrivateList();
    void OnEnKillfocusGroupName();
    void OnEnKillfocusGroupId();
    void OnEnKillfocusPrivateName();
    void OnEnKillfocusPrivateId();

    // ---- framework --------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;

    // The main form; null until it has created the page. Hints are sent only when it is set.
    CDlgMainBase* m_pMainDlg = nullptr;
    // The rows whose contacts the edits show and into which they are committed; -1 none.
    int m_nCurGroupRow = -1;
    int m_nCurPrivateRow = -1;

    plat::CListCtrl m_listGroup;   // 1028
    plat::CListCtrl m_listPrivate; // 1049
    plat::CEdit m_editGroupName;   // 1032
    plat::CEdit m_editPrivateName; // 1057
    plat::CEdit m_editGroupId;     // 1037
    plat::CEdit m_editPrivateId;   // 1065

private:
    struct Table;
    Table Group();
    Table Private();

    void Show(const Table& t, int row);
    void Commit(const Table& t, int row);
    void Add(const Table& t);
    void Delete(const Table& t);
    void DeleteAll(const Table& t);
    // Row `row` of the table is about to leave it: the references to its contacts follow, in the
    // image and in the digital channel page's copy buffer.
    void ContactLeaves(const Table& t, int row);
    // The digital channel page when it has been built (never builds it).
    CDlg04* DigitalPageIfBuilt() const;
    void SelectionChanged(const Table& t);
    void CheckName(const Table& t);
    void CheckId(const Table& t);
    void EmptyPrivateEdits();
    void ShowHint(int id);
    bool IsEnglish() const;
};
