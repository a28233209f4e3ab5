// The scan list page (dialog 325).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg10 : public plat::CDialog {
public:
    enum { IDD = 325 };

    CDlg10();
    ~CDlg10() override;

    // Captions, group titles and member-list columns.
    void InitScanPage();
    // Writes names, stay times, talk-back flags and the list count.
    void SaveData();
    // Refills list `nList` (0..3), or the whole page for -1.
    void RefreshData(int nList);

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
