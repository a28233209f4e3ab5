/*
 * Offers the serial port choice in a modal dialog. OnInitDialog sets the captions for the UI
 * language and fills the combo box, and OnCommand sends OK and Cancel to their handlers. OK stores
 * the port number held as the selected item's data in the application object, which
 * linksvc::ComPort then returns. Without a valid selection the dialog stays open with a prompt.
 */
#include "link/DlgSetComPort.h"

#include "core/App.h"
#include "link/LinkServices.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/SerialPort.h"
#include "res/dialogs/LinkDialogs.h"

#include <cstdio>

using namespace res::dlg328;

CDlgSetComPort::CDlgSetComPort(QWidget* owner)
    : plat::CDialog(res::SetComPortTemplate(), plat::CWnd::FromHandle(owner)) {}

void CDlgSetComPort::DoDataExchange(plat::CDataExchange* pDX) {
    plat::CDialog::DoDataExchange(pDX);
    plat::DDX_Control(pDX, IDC_COMBO_PORT, m_comboPort);
}

bool CDlgSetComPort::OnInitDialog() {
    plat::CDialog::OnInitDialog();
    InitCaptions();
    EnumComPorts();
    return true;
}

void CDlgSetComPort::OnCommand(int id, int code) {
    if (code == plat::BN_CLICKED && id == IDC_BTN_OK) {
        OnBnClickedOk();
        return;
    }
    if (code == plat::BN_CLICKED && id == IDC_BTN_CANCEL) {
        OnCancel();
        return;
    }
    plat::CDialog::OnCommand(id, code);
}

void CDlgSetComPort::InitCaptions() {
    const bool english = linksvc::LanguageType() == "1";
    const std::string title = english ? std::string("Communication port") : cp::A("通信端口");
    SetWindowText(title);
    SetDlgItemText(IDC_STATIC_PORT, title);
    SetDlgItemText(IDC_BTN_OK, english ? std::string("OK") : cp::A("确定"));
    SetDlgItemText(IDC_BTN_CANCEL, english ? std::string("Cancel") : cp::A("取消"));
}

void CDlgSetComPort::EnumComPorts() {
    m_comboPort.ResetContent();
    // Every number from kFirstPort to kLastPort is probed, 1537 in all, so the list comes out in
    // ascending order.
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        // A device that is there but denied to this user is listed too: opening it then tells the
        // user which group to join.
        if (!plat::ComPortPresent(n))
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "COM%d", n);
        const int index = m_comboPort.AddString(text);
        // When AddString fails it returns a negative index, and no item data is set for it.
        if (index >= 0)
            m_comboPort.SetItemData(index, static_cast<plat::DWORD_PTR>(n));
    }
    // The list filled afresh has no selection: no port is offered as chosen, not even the one
    // chosen before.
}

void CDlgSetComPort::OnBnClickedOk() {
    const int index = m_comboPort.GetCurSel();
    // GetCurSel is negative when nothing is chosen, which is the state EnumComPorts leaves, so OK
    // succeeds only after the user picks a port.
    if (index >= 0) {
        const auto data = static_cast<long long>(m_comboPort.GetItemData(index));
        // The item data is checked against the probed range again before it becomes the port
        // number.
        if (data >= 0 && data <= kLastPort) {
            theApp.m_nComPort = static_cast<int>(data);
            EndDialog(plat::IDOK);
            return;
        }
    }
    plat::MessageBox(GetSafeHwnd(), linksvc::LanguageType() == "1"
                                        ? std::string("Please select Communication port")
                                        : cp::A("请选择通信端口"));
}
