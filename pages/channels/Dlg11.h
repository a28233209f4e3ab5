// The roam list page (dialog 326).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg11 : public plat::CDialog {
public:
    enum { IDD = 326 };

    CDlg11();
    ~CDlg11() override;

    // Captions, group titles and member-list columns.
    void InitRoamPage();
    // Writes switches, beacon interval, names and RSSI thresholds.
    void SaveData();
    // Refills list `nList` (0..3), or the whole page for -1.
    void RefreshData(int nList);

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
};
