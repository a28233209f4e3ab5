/*
 * Builds the digital channel page's template once, as a static object, and returns the same
 * reference on each call. Detail rows are placed by row index through one y function, so moving a
 * row means changing only its index. The three buttons and the list view are fixed to the right of
 * the panel, and control ids come from dlg318 in Dlg318.h.
 */
#include "res/dialogs/Dlg318.h"

#include "res/Dialogs.h"

namespace res {

using namespace plat;
using namespace dlg318;

// The digital channel page. The detail panel stands in the left 260 pixels (173 dialog units), where
// each label comes right before the control it names; the buttons stand above the list, which the
// page moves into the rest of its area whenever the main form is resized. Labels are two lines high
// around the middle of their control, so a caption wider than its label wraps into view.
const DialogTemplate& DigitalChannelTemplate() {
    // Each label sits at y(row) - 2 with height 16, and each field at y(row) with height 12, so
    // both are centred on y(row) + 6. Example, row 3: y(3) = 62, so the label spans 60 to 76 and
    // the edit 62 to 74, both centred on 68.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    // Used only by IDC_STATIC_ROAM, which shares row 11's rectangle with the visible scan/roam
    // label. It must stay undrawn or the two captions would overlap.
    constexpr DWORD kHiddenLabel = WS_CHILD | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // IDC_COMBO_SCAN and IDC_COMBO_ROAM take this set and fill the same row 11 rectangle as the
    // visible IDC_COMBO_SCAN_ROAM.
    constexpr DWORD kHiddenCombo = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // Used for the name and both frequencies; ES_AUTOHSCROLL lets text longer than the 94-unit
    // field be typed.
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The two check boxes start at x 22 with width 146, so they end at 168, the same right edge as
    // the fields (74 + 94).
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    // BS_PUSHBUTTON is zero in the Win32 headers, so leaving it out still makes plain push
    // buttons.
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // The label column runs from 2 to 70 and the field column from 74 to 168. This leaves a 4-unit
    // gap between them and keeps the panel left of the buttons at x 176 and the list at 173.
    constexpr int kLabelX = 2, kLabelW = 68, kFieldX = 74, kFieldW = 94;
    // An 18-unit step leaves 2 units between stacked 16-high labels: row r's label ends at y(r) +
    // 14 and the next row's starts at y(r) + 16.
    constexpr int kRow = 18;
    // y(0) = 8 matches the buttons' top. The last check box row, y(14) = 260, ends at 272, inside
    // the 330 height.
    auto y = [](int row) { return 8 + row * kRow; };
    // Built on the first call only, so the y lambda runs just once per row. The list ends at 173 +
    // 420 = 593 and 31 + 292 = 323, inside the 600 by 330 page.
    static const DialogTemplate t{
        IDD_DLG04,
        600,
        330,
        nullptr,
        {
            {IDC_STATIC_NAME, ControlKind::Static, kLabelX, y(0) - 2, kLabelW, 16, kLabel, "信道名称",
             nullptr},
            {IDC_EDIT_NAME, ControlKind::Edit, kFieldX, y(0), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_RX_FREQ, ControlKind::Static, kLabelX, y(1) - 2, kLabelW, 16, kLabel, "接收频率(MHz)",
             nullptr},
            {IDC_EDIT_RX_FREQ, ControlKind::Edit, kFieldX, y(1), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_TX_FREQ, ControlKind::Static, kLabelX, y(2) - 2, kLabelW, 16, kLabel, "发射频率(MHz)",
             nullptr},
            {IDC_EDIT_TX_FREQ, ControlKind::Edit, kFieldX, y(2), kFieldW, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_COLOR_CODE, ControlKind::Static, kLabelX, y(3) - 2, kLabelW, 16, kLabel, "色码",
             nullptr},
            {IDC_COMBO_COLOR_CODE, ControlKind::ComboBox, kFieldX, y(3), kFieldW, 120, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_TX_ADMIT, ControlKind::Static, kLabelX, y(4) - 2, kLabelW, 16, kLabel, "发射权限",
             nullptr},
            {IDC_COMBO_TX_ADMIT, ControlKind::ComboBox, kFieldX, y(4), kFieldW, 60, kCombo, nullptr, nullptr},
            {IDC_STATIC_SLOT, ControlKind::Static, kLabelX, y(5) - 2, kLabelW, 16, kLabel, "时隙", nullptr},
            {IDC_COMBO_SLOT, ControlKind::ComboBox, kFieldX, y(5), kFieldW, 60, kCombo, nullptr, nullptr},
            {IDC_STATIC_CALL_TYPE, ControlKind::Static, kLabelX, y(6) - 2, kLabelW, 16, kLabel,
             "发起呼叫类型", nullptr},
            {IDC_COMBO_CALL_TYPE, ControlKind::ComboBox, kFieldX, y(6), kFieldW, 60, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_GROUP_CONTACT, ControlKind::Static, kLabelX, y(7) - 2, kLabelW, 16, kLabel,
             "发射组呼联系人", nullptr},
            {IDC_COMBO_GROUP_CONTACT, ControlKind::ComboBox, kFieldX, y(7), kFieldW, 120, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_PRIVATE_CONTACT, ControlKind::Static, kLabelX, y(8) - 2, kLabelW, 16, kLabel,
             "发射个呼联系人", nullptr},
            {IDC_COMBO_PRIVATE_CONTACT, ControlKind::ComboBox, kFieldX, y(8), kFieldW, 120, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_RX_GROUP, ControlKind::Static, kLabelX, y(9) - 2, kLabelW, 16, kLabel, "接收组",
             nullptr},
            {IDC_COMBO_RX_GROUP, ControlKind::ComboBox, kFieldX, y(9), kFieldW, 100, kCombo, nullptr,
             nullptr},
            {IDC_STATIC_ENCRYPT, ControlKind::Static, kLabelX, y(10) - 2, kLabelW, 16, kLabel, "加密标志",
             nullptr},
            {IDC_COMBO_ENCRYPT, ControlKind::ComboBox, kFieldX, y(10), kFieldW, 80, kCombo, nullptr, nullptr},
            {IDC_STATIC_SCAN_ROAM, ControlKind::Static, kLabelX, y(11) - 2, kLabelW, 16, kLabel,
             "扫描/漫游列表", nullptr},
            {IDC_COMBO_SCAN_ROAM, ControlKind::ComboBox, kFieldX, y(11), kFieldW, 100, kCombo, nullptr,
             nullptr},
            {IDC_COMBO_SCAN, ControlKind::ComboBox, kFieldX, y(11), kFieldW, 100, kHiddenCombo, nullptr,
             nullptr},
            {IDC_STATIC_ROAM, ControlKind::Static, kLabelX, y(11) - 2, kLabelW, 16, kHiddenLabel, "漫游列表",
             nullptr},
            {IDC_COMBO_ROAM, ControlKind::ComboBox, kFieldX, y(11), kFieldW, 100, kHiddenCombo, nullptr,
             nullptr},
            {IDC_STATIC_TX_POWER, ControlKind::Static, kLabelX, y(12) - 2, kLabelW, 16, kLabel, "发射功率",
             nullptr},
            {IDC_COMBO_TX_POWER, ControlKind::ComboBox, kFieldX, y(12), kFieldW, 60, kCombo, nullptr,
             nullptr},
            {IDC_CHECK_IP_SITE_CONNECT, ControlKind::CheckBox, 22, y(13), 146, 12, kCheck, "IP互联", nullptr},
            {IDC_CHECK_DUAL_CAPACITY, ControlKind::CheckBox, 22, y(14), 146, 12, kCheck, "双倍容量直通模式",
             nullptr},

            {IDC_BUTTON_ADD, ControlKind::Button, 176, 8, 60, 16, kButton, "新增", nullptr},
            {IDC_BUTTON_DELETE, ControlKind::Button, 242, 8, 60, 16, kButton, "删除", nullptr},
            {IDC_BUTTON_DELETE_ALL, ControlKind::Button, 308, 8, 60, 16, kButton, "全部删除", nullptr},
            {IDC_LIST_CHANNELS, ControlKind::ListView, 173, 31, 420, 292,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
             nullptr, nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    // Returns the one static object; the reference stays valid for the whole run.
    return t;
}

} // namespace res
