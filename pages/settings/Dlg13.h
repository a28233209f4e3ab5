// The button page (dialog 333).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg13 : public plat::CDialog {
public:
    enum { IDD = 333 };

    CDlg13();
    ~CDlg13() override;

    // Captions and the ten function lists.
    void InitButtonPage();
    // Writes the key functions and the long-press duration.
    void SaveData();
    // Shows them.
    void RefreshData();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
