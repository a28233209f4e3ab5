// The contacts page (dialog 314).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg02 : public plat::CDialog {
public:
    enum { IDD = 314 };

    CDlg02();
    ~CDlg02() override;

    // Captions and list columns of both contact lists.
    void InitContactPage();
    // Rewrites the all-call contact and refills both lists from the image.
    void RefreshContacts();
    // Shows group contact `nRow` in the name and ID edits.
    void ShowGroupContact(int nRow);
    // Commits the current rows and writes the contacts head.
    void SaveData();
    // Lays the two lists out after the main form moved the page.
    void ResizeControls();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
