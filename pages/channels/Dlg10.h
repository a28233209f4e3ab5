// The scan list page (dialog 325): four scan lists, each with a name, a stay time in seconds, a
// talk-back switch and up to ten member channels of one type.
//
// The page holds no copy of the lists: `SaveData` writes the names, stay times and talk-back
// switches and counts the lists with members; `RefreshData` shows them. A name is also stored the
// moment its edit is left (after the duplicate check). Members are chosen in the channel picker,
// which writes them into the image itself; the page shows them read-only, one numbered row per
// stored member, with empty type and name cells for a member that names no channel. A refresh never
// writes the image.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "pages/KeptValues.h"
#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg10 : public plat::CDialog {
public:
    enum { IDD = 325 };
    static constexpr int kLists = 4;

    CDlg10();
    ~CDlg10() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions, group titles and member-list columns; the lists stay empty until the next refresh.
    void InitScanPage();
    // Writes names, stay times and talk-back switches, and the number of lists with members.
    void SaveData();
    // -1: the whole page; any other value (after the picker): only the four member lists.
    void RefreshData(int nList);
    // The four member lists alone, as RefreshData with a list number shows them.
    void RefreshMembers();

    // ---- handlers -----------------------------------------------------------------------------------
    // Setup of list `list` (0..3): needs a name and, from list 2 on, members in the list before;
    // then runs the channel picker and refills the member lists when it ends with OK.
    void OnBnClickedSetupScanChannel(int list);
    // Leaving a stay time: outside 0..10 is refused (message, emptied, focus back). Nothing is stored.
    void OnEnKillfocusStayTime(int list);
    // Leaving a name: a duplicate brings the stored name back; otherwise the name (or the default
    // name for an empty edit) is stored at once.
    void OnEnKillfocusName(int list);
    // True when two lists share a name (after its message).
    bool CheckDuplicateNames();

    // ---- framework ----------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CButton m_grpList[kLists];     // 1262, 1274, 1292, 1310
    plat::CEdit m_edtName[kLists];       // 1371, 1379, 1339, 1347
    plat::CEdit m_edtStayTime[kLists];   // 1266, 1280, 1298, 1315
    plat::CButton m_chkTalkBack[kLists]; // 1270, 1289, 1307, 1321
    plat::CListCtrl m_list[kLists];      // 1272, 1286, 1304, 1319

private:
    bool IsEnglish() const;
    // Stored talk-back bytes other than 0 and 1, kept by check box until the user clicks it.
    CKeptValues m_kept;
};
