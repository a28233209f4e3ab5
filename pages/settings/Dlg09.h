// The encryption key page (dialog 324).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg09 : public plat::CDialog {
public:
    enum { IDD = 324 };

    CDlg09();
    ~CDlg09() override;

    // Captions.
    void InitEncryptPage();
    // Writes the five keys.
    void SaveData();
    // Shows the five keys.
    void RefreshData();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
