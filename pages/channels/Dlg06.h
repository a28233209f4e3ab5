// The zone page (dialog 320).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg06 : public plat::CDialog {
public:
    enum { IDD = 320 };

    CDlg06();
    ~CDlg06() override;

    // Captions and list columns.
    void InitZonePage();
    // Writes the current zone, the names and the zone count.
    void SaveData();
    // Refills the page from the image.
    void RefreshZones();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
