// The short message page (dialog 322).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg07 : public plat::CDialog {
public:
    enum { IDD = 322 };

    CDlg07();
    ~CDlg07() override;

    // Captions, lists, combo boxes and the draft grid.
    void InitMessagePage();
    // Writes the drafts and the draft count.
    void SaveData();
    // Refills the inbox and outbox lists from the image.
    void RefreshMessages();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
