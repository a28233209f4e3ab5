/*
 * Builds, on first call, the scan list page from a table of four rows of control ids, with one
 * identical frame per scan list across a single row. Each frame gets its controls in a fixed
 * order: frame, name label and edit, stay label and edit, talk-back check box, setup button, then
 * member list. The result is a function-local static, so every call returns the same template.
 */
#include "res/dialogs/ChannelListDialogs.h"

namespace res {

using namespace plat;
using namespace dlg325;

// The scan list page: four lists side by side, each a frame holding its name, stay time, talk-back
// switch, Setup button and member list. Each label comes right before the edit it names.
const DialogTemplate& ScanListPageTemplate() {
    // Holds the control ids of one scan frame plus its title, in the order the loop below reads
    // them.
    struct List {
        int group, nameLabel, name, stayLabel, stay, talkBack, setup, list;
        const char* title;
    };
    static constexpr List kLists[] = {
        {IDC_GROUP_SCAN1, IDC_STATIC_SCAN_NAME1, IDC_EDIT_SCAN_NAME1, IDC_STATIC_STAY_TIME1,
         IDC_EDIT_STAY_TIME1, IDC_CHECK_TALK_BACK1, IDC_BTN_SETUP_SCAN1, IDC_LIST_SCAN1, "扫描列表 1"},
        {IDC_GROUP_SCAN2, IDC_STATIC_SCAN_NAME2, IDC_EDIT_SCAN_NAME2, IDC_STATIC_STAY_TIME2,
         IDC_EDIT_STAY_TIME2, IDC_CHECK_TALK_BACK2, IDC_BTN_SETUP_SCAN2, IDC_LIST_SCAN2, "扫描列表 2"},
        {IDC_GROUP_SCAN3, IDC_STATIC_SCAN_NAME3, IDC_EDIT_SCAN_NAME3, IDC_STATIC_STAY_TIME3,
         IDC_EDIT_STAY_TIME3, IDC_CHECK_TALK_BACK3, IDC_BTN_SETUP_SCAN3, IDC_LIST_SCAN3, "扫描列表 3"},
        {IDC_GROUP_SCAN4, IDC_STATIC_SCAN_NAME4, IDC_EDIT_SCAN_NAME4, IDC_STATIC_STAY_TIME4,
         IDC_EDIT_STAY_TIME4, IDC_CHECK_TALK_BACK4, IDC_BTN_SETUP_SCAN4, IDC_LIST_SCAN4, "扫描列表 4"},
    };
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // BS_AUTOCHECKBOX makes the talk-back box toggle its own checked state on click, so no handler
    // is needed just to flip it.
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    static const DialogTemplate t = [&] {
        DialogTemplate d{IDD_DLG_SCAN_LIST, 975, 395, nullptr, {}, WS_CHILD | DS_CONTROL};
        for (int k = 0; k < 4; ++k) {
            const List& l = kLists[k];
            // Frames are 180 wide on a 200 stride. For example, k = 3 starts at x 600 and ends at
            // 780, inside the 975-wide page. Vertical positions are fixed because all four frames
            // share one row.
            const int x0 = 200 * k;
            d.controls.push_back({l.group, ControlKind::GroupBox, x0, 0, 180, 268, kGroup, l.title});
            d.controls.push_back({l.nameLabel, ControlKind::Static, x0 + 6, 14, 60, 8, kLabel, "名称"});
            d.controls.push_back({l.name, ControlKind::Edit, x0 + 76, 12, 100, 14, kEdit, nullptr});
            d.controls.push_back(
                {l.stayLabel, ControlKind::Static, x0 + 6, 34, 60, 8, kLabel, "停留时间（秒）"});
            // ES_NUMBER limits what can be typed into the stay time edit to digits.
            d.controls.push_back(
                {l.stay, ControlKind::Edit, x0 + 76, 32, 60, 14, kEdit | ES_NUMBER, nullptr});
            d.controls.push_back(
                {l.talkBack, ControlKind::CheckBox, x0 + 10, 54, 52, 16, kCheck, "扫描回呼"});
            d.controls.push_back(
                {l.setup, ControlKind::Button, x0 + 76, 52, 100, 20, kButton, "配置扫描信道"});
            // The member list starts at y 87, below the setup button (52 + 20), and its 170 height
            // ends at 257, inside the frame's bottom at 268.
            d.controls.push_back(
                {l.list, ControlKind::ListView, k == 0 ? 5 : x0 + 6, 87, 170, 170, kList, nullptr});
        }
        return d;
    }();
    return t;
}

} // namespace res
