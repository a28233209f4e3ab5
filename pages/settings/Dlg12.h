// The remote control page (dialog 330): every control is one bit field of the remote-control RX and
// TX bytes of the extra settings block. The TX byte's high four bits are kept as loaded.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg12 : public plat::CDialog {
public:
    enum { IDD = 330 };

    CDlg12();
    ~CDlg12() override;

    // Captions in the UI language; both combos refilled with item 0 selected.
    void InitRemotePage();
    // Packs the controls into the two bytes.
    void SaveData();
    // Unpacks the two bytes into the controls.
    void RefreshData();

    void DoDataExchange(plat::CDataExchange* pDX) override;

    // The main form; null until it has created the page (the page does not use it).
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CButton m_chkRxStun;          // 1145
    plat::CComboBox m_comboStunState;   // 1363
    plat::CButton m_chkRxMonitor;       // 1365
    plat::CComboBox m_comboMonitorTime; // 1370
    plat::CButton m_chkRxCallHint;      // 1378
    plat::CButton m_chkRxRadioCheck;    // 1334
    plat::CButton m_chkTxStun;          // 1342
    plat::CButton m_chkTxMonitor;       // 1346
    plat::CButton m_chkTxCallHint;      // 1350
    plat::CButton m_chkTxRadioCheck;    // 1354
    plat::CButton m_chkWireless;        // 1335
};
