// The call log page (dialog 323); it has no save.
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg08 : public plat::CDialog {
public:
    enum { IDD = 323 };

    CDlg08();
    ~CDlg08() override;

    // Captions and list columns.
    void InitCallLogPage();
    // Refills both call lists from the image.
    void RefreshCallLogs();
    // Lays its controls out after the main form moved the page.
    void ResizeControls();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
