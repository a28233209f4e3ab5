#include "res/dialogs/ContactDialogs.h"

namespace res {

using namespace plat;
using namespace dlg317;

// The Rx group member picker: the available group contacts and the members side by side, the four
// moves between them, Up and Down right of the members, OK and Cancel below. The caption and the
// button texts are replaced when the dialog opens.
const DialogTemplate& SetRcvGroupTemplate() {
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
    constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    static const DialogTemplate t{
        IDD_DLG_SET_RCV_GROUP,
        612,
        290,
        "Dialog",
        {
            {IDC_AVAILABLE_LABEL, ControlKind::Static, 18, 6, 120, 8, kLabel, "可用通讯组", nullptr},
            {IDC_AVAILABLE_LIST, ControlKind::ListView, 9, 18, 192, 220, kList, nullptr, nullptr},
            {IDC_MEMBER_LABEL, ControlKind::Static, 330, 6, 120, 8, kLabel, "已添加通讯组", nullptr},
            {IDC_MEMBER_LIST, ControlKind::ListView, 319, 18, 192, 220, kList, nullptr, nullptr},
            {IDC_ADD, ControlKind::Button, 224, 47, 60, 20, kButton, "增加 >", nullptr},
            {IDC_ADD_ALL, ControlKind::Button, 224, 87, 60, 20, kButton, "全部增加 >>", nullptr},
            {IDC_REMOVE, ControlKind::Button, 224, 127, 60, 20, kButton, "< 移除", nullptr},
            {IDC_REMOVE_ALL, ControlKind::Button, 224, 167, 60, 20, kButton, "<< 全部移除", nullptr},
            {IDC_UP, ControlKind::Button, 523, 74, 60, 20, kButton, "向上移动", nullptr},
            {IDC_DOWN, ControlKind::Button, 523, 119, 60, 20, kButton, "向上移动", nullptr},
            {IDC_OK, ControlKind::Button, 180, 254, 60, 20, kButton, "确定", nullptr},
            {IDC_CANCEL, ControlKind::Button, 300, 254, 60, 20, kButton, "取消", nullptr},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

} // namespace res
