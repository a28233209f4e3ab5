// Dialog templates of the radio link: the port choice (328) and the password prompt (329).
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_DLG_SET_COM_PORT = 328,
    IDD_DLG_PASSWORD = 329,
};

const plat::DialogTemplate& SetComPortTemplate();
const plat::DialogTemplate& PasswordTemplate();

} // namespace res

// Controls of the port dialog.
namespace res::dlg328 {
enum : int {
    IDC_BTN_OK = 1316,
    IDC_BTN_CANCEL = 1318,
    IDC_STATIC_PORT = 1320,
    IDC_COMBO_PORT = 1322,
};
} // namespace res::dlg328

// Controls of the password dialog.
namespace res::dlg329 {
enum : int {
    IDC_STATIC_PASSWORD = 1324,
    IDC_EDIT_PASSWORD = 1325,
    IDC_BTN_OK = 1326,
};
} // namespace res::dlg329
