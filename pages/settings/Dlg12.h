// The remote control page (dialog 330).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg12 : public plat::CDialog {
public:
    enum { IDD = 330 };

    CDlg12();
    ~CDlg12() override;

    // Captions and the two option lists.
    void InitRemotePage();
    // Packs the page into the remote-control bytes.
    void SaveData();
    // Unpacks the remote-control bytes into the page.
    void RefreshData();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
