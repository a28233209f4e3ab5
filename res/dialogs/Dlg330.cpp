/*
 * Describes the remote control page as a static template. On the left is an RX group box with five
 * check boxes and two labelled combos; on the right is a TX group box with four check boxes.
 * Controls sit on a 20-unit vertical step, and each label is listed right before the combo it
 * names. The template is built once, and the same reference is returned on every call.
 */
#include "res/dialogs/LogKeyDialogs.h"

namespace res {

using namespace plat;
using namespace dlg330;

// The remote control page: the RX byte's switches and choices on the left, the TX byte's on the right.
const DialogTemplate& RemoteControlTemplate() {
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    // Labels are right-aligned so each one's text ends next to its combo: labels span x 20 to 84,
    // and combos begin at 90.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT;
    // CBS_DROPDOWNLIST lets the user only pick an entry from the list, never type a value.
    constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    static const DialogTemplate t{
        330,
        796,
        394,
        nullptr,
        {
            {IDC_GROUP_RX, ControlKind::GroupBox, 10, 30, 180, 260, kGroup, "接收控制", nullptr},
            {IDC_CHECK_RX_STUN, ControlKind::CheckBox, 90, 50, 80, 12, kCheck, "遥开遥毙", nullptr},
            {IDC_LABEL_STUN_STATE, ControlKind::Static, 20, 70, 64, 8, kLabel, "当前遥控状态", nullptr},
            {IDC_COMBO_STUN_STATE, ControlKind::ComboBox, 90, 68, 68, 13, kCombo, nullptr, nullptr},
            {IDC_CHECK_RX_MONITOR, ControlKind::CheckBox, 90, 90, 80, 12, kCheck, "远程监听", nullptr},
            {IDC_LABEL_MONITOR_TIME, ControlKind::Static, 20, 110, 64, 8, kLabel, "监听持续时长", nullptr},
            {IDC_COMBO_MONITOR_TIME, ControlKind::ComboBox, 90, 108, 68, 13, kCombo, nullptr, nullptr},
            {IDC_CHECK_RX_CALL_HINT, ControlKind::CheckBox, 90, 130, 80, 12, kCheck, "呼叫提示", nullptr},
            {IDC_CHECK_RX_RADIO_CHECK, ControlKind::CheckBox, 90, 150, 80, 12, kCheck, "对讲机检查", nullptr},
            {IDC_CHECK_WIRELESS, ControlKind::CheckBox, 90, 170, 80, 12, kCheck, "无线设置", nullptr},
            {IDC_GROUP_TX, ControlKind::GroupBox, 260, 30, 180, 260, kGroup, "发射控制", nullptr},
            {IDC_CHECK_TX_STUN, ControlKind::CheckBox, 320, 50, 80, 12, kCheck, "遥开遥毙", nullptr},
            {IDC_CHECK_TX_MONITOR, ControlKind::CheckBox, 320, 70, 80, 12, kCheck, "远程监听", nullptr},
            {IDC_CHECK_TX_CALL_HINT, ControlKind::CheckBox, 320, 90, 80, 12, kCheck, "呼叫提示", nullptr},
            {IDC_CHECK_TX_RADIO_CHECK, ControlKind::CheckBox, 320, 110, 80, 12, kCheck, "对讲机检查",
             nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
