#include "res/dialogs/LinkDialogs.h"

namespace res {

using namespace plat;
using namespace res::dlg328;

// The port choice: a list of the COM ports that are there, OK and Cancel. The caption is replaced
// when the dialog opens.
const DialogTemplate& SetComPortTemplate() {
    static const DialogTemplate t{
        IDD_DLG_SET_COM_PORT,
        316,
        182,
        "Dialog",
        {
            {IDC_BTN_OK, ControlKind::Button, 73, 126, 60, 20,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "确定", nullptr},
            {IDC_BTN_CANCEL, ControlKind::Button, 181, 126, 60, 20, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
             "取消", nullptr},
            {IDC_STATIC_PORT, ControlKind::Static, 74, 57, 80, 8, WS_CHILD | WS_VISIBLE | SS_RIGHT,
             "Communication port", nullptr},
            {IDC_COMBO_PORT, ControlKind::ComboBox, 160, 55, 52, 13,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, nullptr, nullptr},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

} // namespace res
