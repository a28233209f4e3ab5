// The analog channel page (dialog 319).
//
// The page is not built yet: it is created, placed and shown by the main form like every page, and
// its operations of the page contract do nothing until it is.
#pragma once

#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg05 : public plat::CDialog {
public:
    enum { IDD = 319 };

    CDlg05();
    ~CDlg05() override;

    // Columns, captions and option lists; empties the panel (no rows).
    void InitChannelPage();
    // Refills the list from the analog channel table.
    void RefreshChannelList();
    // Loads record `nRow` into the panel.
    void ShowChannel(int nRow);
    // Writes the panel into record `nRow`.
    void SaveData(int nRow, int nMode);
    // Saves the current row and the three radio-wide settings (leaving the page).
    void SavePage();
    // Lays the list out after the main form moved the page.
    void ResizeControls();
    // True when the name field differs from every other row's name.
    bool CheckChannelNameUnique();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
    int m_nCurRow = -1;
    int m_nFreqFocus = -1;
    int m_nCopySrc = -1;
};
