// Dialog templates of the radio link: the port choice (328) and the password prompt (329).
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_DLG_SET_COM_PORT = 328,
    IDD_DLG_PASSWORD = 329,
};

// Controls of the port dialog.
enum : int {
    IDC_BTN_COM_OK = 1316,
    IDC_BTN_COM_CANCEL = 1318,
    IDC_STATIC_COM_PORT = 1320,
    IDC_COMBO_COM_PORT = 1322,
};

// Controls of the password dialog.
enum : int {
    IDC_STATIC_PASSWORD = 1324,
    IDC_EDIT_PASSWORD = 1325,
    IDC_BTN_PASSWORD_OK = 1326,
};

const plat::DialogTemplate& SetComPortTemplate();
const plat::DialogTemplate& PasswordTemplate();

} // namespace res
