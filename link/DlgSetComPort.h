// The port choice: lists the COM ports that are there and stores the chosen number as the
// application's port.
#pragma once

#include "platform/Dialog.h"

class QWidget;

class CDlgSetComPort : public plat::CDialog {
public:
    // Port numbers probed, as the radio's other tools count them.
    static constexpr int kFirstPort = 0;
    static constexpr int kLastPort = 1536;

    explicit CDlgSetComPort(QWidget* owner = nullptr);

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    void InitCaptions();
    // Fills the list with "COM%d" for every port number that is there, in ascending order, each
    // item's data its number. Nothing is selected.
    void EnumComPorts();
    void OnBnClickedOk();

    plat::CComboBox m_comboPort;
};
