// The radio's programming password, asked for when the radio refuses the dealer password. The typed
// digits become the application's `m_strPassword`. There is no Cancel button: the close box cancels.
#pragma once

#include "platform/Dialog.h"

class QWidget;

class CDlgPassword : public plat::CDialog {
public:
    explicit CDlgPassword(QWidget* owner = nullptr);

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    void OnBnClickedOk();

    plat::CEdit m_editPassword;
};
