#include "res/dialogs/MainDialogs.h"

namespace res {

using namespace plat;

// The main form: the navigation tree, the help bar in its frame, the radio link's progress label and
// bar, and two hidden controls of the link (the dealer password and the status line). The main form
// lays them out again whenever its size changes.
const DialogTemplate& MainFormTemplate() {
    using namespace dlg315;
    static const DialogTemplate t{
        IDD_DLG_MAIN,
        880,
        440,
        nullptr,
        {
            {IDC_TREE_MAIN, ControlKind::TreeView, 3, 47, 140, 300,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                 TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_INFOTIP,
             nullptr, nullptr},
            {IDC_STATIC_HELP, ControlKind::GroupBox, 23, 375, 333, 52, WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
             "帮助栏", nullptr},
            {IDC_RICHEDIT_HELP, ControlKind::RichEdit, 31, 391, 254, 23,
             WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, nullptr, nullptr},
            {IDC_STATIC_PROGRESS, ControlKind::Static, 241, 351, 54, 11, WS_CHILD | WS_VISIBLE | SS_RIGHT,
             "进度", nullptr},
            {IDC_PROGRESS, ControlKind::Progress, 303, 346, 500, 20, WS_CHILD | WS_VISIBLE | WS_BORDER,
             nullptr, nullptr},
            {IDC_EDIT_DEALER_PASSWORD, ControlKind::Edit, 366, 14, 77, 20,
             WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, nullptr, nullptr},
            {IDC_STATIC_LINK_STATUS, ControlKind::Static, 429, 386, 129, 15, WS_CHILD | SS_LEFT,
             "欢迎使用，请选择通信端口！", nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
