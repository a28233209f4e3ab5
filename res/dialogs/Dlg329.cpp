#include "res/dialogs/LinkDialogs.h"

namespace res {

using namespace plat;
using namespace res::dlg329;

// The password prompt after the radio refused the dealer password: digits only, echoed as '*'. No
// Cancel button: the close box cancels.
const DialogTemplate& PasswordTemplate() {
    static const DialogTemplate t{
        IDD_DLG_PASSWORD,
        316,
        182,
        "密码",
        {
            {IDC_BTN_OK, ControlKind::Button, 134, 107, 60, 20,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "确定", nullptr},
            {IDC_STATIC_PASSWORD, ControlKind::Static, 80, 60, 72, 8, WS_CHILD | WS_VISIBLE | SS_RIGHT,
             "读写频密码", nullptr},
            {IDC_EDIT_PASSWORD, ControlKind::Edit, 158, 58, 76, 12,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL, nullptr, nullptr},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

} // namespace res
