// The Rx group page (dialog 316).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg03 : public plat::CDialog {
public:
    enum { IDD = 316 };

    CDlg03();
    ~CDlg03() override;

    // Captions and list columns of the eight member lists.
    void InitRxGroupPage();
    // Writes the eight names and the head.
    void SaveData();
    // Refills names and member lists from the image.
    void RefreshRxGroups();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
