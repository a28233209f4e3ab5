// The About box (dialog 100): English texts in both languages, and the framework's own handling of
// Enter and Esc (it is the one dialog without the key filter).
#pragma once

#include "platform/Dialog.h"

class CAboutDlg : public plat::CDialog {
public:
    enum { IDD = 100 };
    CAboutDlg();
    bool OnInitDialog() override;
};
