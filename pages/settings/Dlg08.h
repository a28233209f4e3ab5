// The call log page (dialog 323): the group and private call records the radio keeps, read-only. The
// page never writes the image and has no save.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg08 : public plat::CDialog {
public:
    enum { IDD = 323 };

    CDlg08();
    ~CDlg08() override;

    // Captions of the two group boxes; both lists emptied and given their four columns.
    void InitCallLogPage();
    // Refills both lists from the image: rows until the head count, 20 or the first record whose year
    // is 0 or whose call type is unknown, whichever comes first.
    void RefreshCallLogs();
    // Lays the two logs out side by side over the page's client area.
    void ResizeControls();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;

    // The main form; null until it has created the page (the page does not use it).
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CListCtrl m_listGroup;   // 1254
    plat::CListCtrl m_listPrivate; // 1260
    plat::CStatic m_staticGroup;   // 1256
    plat::CStatic m_staticPrivate; // 1258
};
