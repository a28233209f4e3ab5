#include "res/dialogs/ChannelListDialogs.h"

namespace res {

using namespace plat;
using namespace dlg321;

// The channel picker: the channels that can be added on the left, the members on the right, the
// move buttons between them, Up and Down beside the members, OK and Cancel below.
const DialogTemplate& ChannelPickerTemplate() {
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
    static const DialogTemplate t{
        IDD_DLG_SET_ZONE_CH,
        612,
        400,
        "配置信道",
        {
            {IDC_STATIC_CHANNELS, ControlKind::Static, 18, 6, 60, 8, WS_CHILD | WS_VISIBLE, "可用信道"},
            {IDC_LIST_CHANNELS, ControlKind::ListView, 9, 18, 192, 340, kList, nullptr},
            {IDC_STATIC_MEMBERS, ControlKind::Static, 330, 6, 60, 8, WS_CHILD | WS_VISIBLE, "已添加信道"},
            {IDC_LIST_MEMBERS, ControlKind::ListView, 319, 18, 192, 340, kList, nullptr},
            {IDC_BTN_ADD, ControlKind::Button, 224, 95, 60, 20, kButton, "增加"},
            {IDC_BTN_ADD_ALL, ControlKind::Button, 224, 135, 60, 20, kButton, "全部增加"},
            {IDC_BTN_REMOVE, ControlKind::Button, 224, 175, 60, 20, kButton, "移除"},
            {IDC_BTN_REMOVE_ALL, ControlKind::Button, 224, 215, 60, 20, kButton, "全部移除"},
            {IDC_BTN_UP, ControlKind::Button, 523, 135, 60, 20, kButton, "向上移动"},
            {IDC_BTN_DOWN, ControlKind::Button, 523, 180, 60, 20, kButton, "向下移动"},
            {IDC_BTN_OK, ControlKind::Button, 180, 370, 60, 20, kButton, "确定"},
            {IDC_BTN_CANCEL, ControlKind::Button, 300, 370, 60, 20, kButton, "取消"},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

} // namespace res
