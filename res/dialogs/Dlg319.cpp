#include "res/dialogs/Dlg319.h"

namespace res {

using namespace plat;
using namespace dlg319;

// The analog channel page. The panel of the current channel fills the left column, each label right
// before the control it names (the control takes the label's caption as its accessible name); the
// buttons stand above the list, which the page lays out again to fill the rest of the page. The
// scramble, compander, spec code and VOX delay lists and their labels stay hidden for the whole run,
// and the tail audio list stays disabled.
const DialogTemplate& AnalogChannelTemplate() {
    // Labels are two lines high around the middle of their control, so a caption wider than its
    // label wraps into view; a drop-down list draws a little taller than an edit, so its label
    // stands one unit lower.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kHiddenLabel = WS_CHILD | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kHiddenCombo = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr int kLabelX = 2, kLabelW = 92, kFieldX = 98, kFieldW = 84;
    // Row r of the panel.
    constexpr auto Y = [](int r) { return 38 + 18 * r; };
    static const DialogTemplate t{
        IDD,
        600,
        330,
        nullptr,
        {
            {IDC_BTN_ADD, ControlKind::Button, 187, 12, 50, 14, kButton, "新增", nullptr},
            {IDC_BTN_DELETE, ControlKind::Button, 243, 12, 50, 14, kButton, "删除", nullptr},
            {IDC_BTN_DELETE_ALL, ControlKind::Button, 299, 12, 60, 14, kButton, "全部删除", nullptr},

            {IDC_STATIC_NAME, ControlKind::Static, kLabelX, Y(0) - 2, kLabelW, 16, kLabel, "信道名称",
             nullptr},
            {IDC_EDIT_NAME, ControlKind::Edit, kFieldX, Y(0), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_RX_FREQ, ControlKind::Static, kLabelX, Y(1) - 2, kLabelW, 16, kLabel, "接收频率(MHz)",
             nullptr},
            {IDC_EDIT_RX_FREQ, ControlKind::Edit, kFieldX, Y(1), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_RX_TONE, ControlKind::Static, kLabelX, Y(2) - 1, kLabelW, 16, kLabel, "CTC/DCS解码",
             nullptr},
            {IDC_COMBO_RX_TONE, ControlKind::ComboBox, kFieldX, Y(2), kFieldW, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_TX_FREQ, ControlKind::Static, kLabelX, Y(3) - 2, kLabelW, 16, kLabel, "发射频率(MHz)",
             nullptr},
            {IDC_EDIT_TX_FREQ, ControlKind::Edit, kFieldX, Y(3), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_TX_TONE, ControlKind::Static, kLabelX, Y(4) - 1, kLabelW, 16, kLabel, "CTC/DCS编码",
             nullptr},
            {IDC_COMBO_TX_TONE, ControlKind::ComboBox, kFieldX, Y(4), kFieldW, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_SCAN_LIST, ControlKind::Static, kLabelX, Y(5) - 1, kLabelW, 16, kLabel, "扫描列表",
             nullptr},
            {IDC_COMBO_SCAN_LIST, ControlKind::ComboBox, kFieldX, Y(5), kFieldW, 13, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_BANDWIDTH, ControlKind::Static, kLabelX, Y(6) - 1, kLabelW, 16, kLabel, "带宽",
             nullptr},
            {IDC_COMBO_BANDWIDTH, ControlKind::ComboBox, kFieldX, Y(6), kFieldW, 13, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_TAIL_REVERT, ControlKind::Static, kLabelX, Y(7) - 1, kLabelW, 16, kLabel,
             "CTCSS尾音消除", nullptr},
            {IDC_COMBO_TAIL_REVERT, ControlKind::ComboBox, kFieldX, Y(7), kFieldW, 13, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_TX_POWER, ControlKind::Static, kLabelX, Y(8) - 1, kLabelW, 16, kLabel, "发射功率",
             nullptr},
            {IDC_COMBO_TX_POWER, ControlKind::ComboBox, kFieldX, Y(8), kFieldW, 13, kCombo, nullptr, nullptr},

            // Settings of the whole radio, after a gap.
            {IDC_STATIC_SQUELCH, ControlKind::Static, kLabelX, Y(9) + 7, kLabelW, 16, kLabel, "静噪等级",
             nullptr},
            {IDC_COMBO_SQUELCH, ControlKind::ComboBox, kFieldX, Y(9) + 8, kFieldW, 13, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_TAIL_AUDIO, ControlKind::Static, kLabelX, Y(10) + 7, kLabelW, 16, kLabel, "尾音消除",
             nullptr},
            {IDC_COMBO_TAIL_AUDIO, ControlKind::ComboBox, kFieldX, Y(10) + 8, kFieldW, 13,
             kCombo | WS_DISABLED, nullptr, nullptr},

            // Never shown.
            {IDC_STATIC_SCRAMBLE, ControlKind::Static, kLabelX, Y(11) + 14, kLabelW, 16, kHiddenLabel, "扰频",
             nullptr},
            {IDC_COMBO_SCRAMBLE, ControlKind::ComboBox, kFieldX, Y(11) + 16, kFieldW, 13, kHiddenCombo,
             nullptr, nullptr},
            {IDC_STATIC_COMPANDER, ControlKind::Static, kLabelX, Y(12) + 14, kLabelW, 16, kHiddenLabel,
             "压扩", nullptr},
            {IDC_COMBO_COMPANDER, ControlKind::ComboBox, kFieldX, Y(12) + 16, kFieldW, 13, kHiddenCombo,
             nullptr, nullptr},
            {IDC_STATIC_SPEC_CODE, ControlKind::Static, kLabelX, Y(13) + 14, kLabelW, 16, kHiddenLabel,
             "跳频", nullptr},
            {IDC_COMBO_SPEC_CODE, ControlKind::ComboBox, kFieldX, Y(13) + 16, kFieldW, 13, kHiddenCombo,
             nullptr, nullptr},
            {IDC_STATIC_VOX_DELAY, ControlKind::Static, kLabelX, Y(14) + 14, kLabelW, 16, kHiddenLabel,
             "声控延迟时间[秒]", nullptr},
            {IDC_COMBO_VOX_DELAY, ControlKind::ComboBox, kFieldX, Y(14) + 16, kFieldW, 13, kHiddenCombo,
             nullptr, nullptr},

            {IDC_LIST_CHANNELS, ControlKind::ListView, 187, 37, 400, 280,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
             nullptr, nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
