/*
 * Builds, on first call, the roam list page. It has a top strip with two switches and a beacon
 * interval edit paired with an up-down control, then four identical roam list frames laid out from
 * a table of control ids. The strip is pushed before the loop, so its controls come first in the
 * template. The template lives in a function-local static, and every call returns the same
 * reference.
 */
#include "res/dialogs/ChannelListDialogs.h"

namespace res {

using namespace plat;
using namespace dlg326;

// The roam list page: the two switches and the beacon interval with its spin on top, then four lists
// side by side, each a frame holding its name, RSSI threshold, Setup button and member list. Each
// label comes right before the edit it names; the spin comes right after its buddy edit.
const DialogTemplate& RoamListPageTemplate() {
    // Holds the control ids of one roam frame plus its title, read field by field by the loop
    // below.
    struct List {
        int group, nameLabel, name, rssiLabel, rssi, setup, list;
        const char* title;
    };
    static constexpr List kLists[] = {
        {IDC_GROUP_ROAM1, IDC_STATIC_ROAM_NAME1, IDC_EDIT_ROAM_NAME1, IDC_STATIC_RSSI1, IDC_EDIT_RSSI1,
         IDC_BTN_SETUP_ROAM1, IDC_LIST_ROAM1, "漫游列表 1"},
        {IDC_GROUP_ROAM2, IDC_STATIC_ROAM_NAME2, IDC_EDIT_ROAM_NAME2, IDC_STATIC_RSSI2, IDC_EDIT_RSSI2,
         IDC_BTN_SETUP_ROAM2, IDC_LIST_ROAM2, "漫游列表 2"},
        {IDC_GROUP_ROAM3, IDC_STATIC_ROAM_NAME3, IDC_EDIT_ROAM_NAME3, IDC_STATIC_RSSI3, IDC_EDIT_RSSI3,
         IDC_BTN_SETUP_ROAM3, IDC_LIST_ROAM3, "漫游列表 3"},
        {IDC_GROUP_ROAM4, IDC_STATIC_ROAM_NAME4, IDC_EDIT_ROAM_NAME4, IDC_STATIC_RSSI4, IDC_EDIT_RSSI4,
         IDC_BTN_SETUP_ROAM4, IDC_LIST_ROAM4, "漫游列表 4"},
    };
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    static const DialogTemplate t = [&] {
        DialogTemplate d{IDD_DLG_ROAM_LIST, 863, 361, nullptr, {}, WS_CHILD | DS_CONTROL};
        d.controls.push_back(
            {IDC_CHECK_ROAM_ENABLE, ControlKind::CheckBox, 20, 4, 66, 12, kCheck, "漫游使能"});
        d.controls.push_back(
            {IDC_CHECK_ACTIVE_SITE_ROAM, ControlKind::CheckBox, 108, 4, 80, 12, kCheck, "主动漫游"});
        d.controls.push_back(
            {IDC_STATIC_BEACON, ControlKind::Static, 236, 7, 68, 8, kLabel, "测机码间隔(秒)"});
        // ES_NUMBER limits typing in the beacon interval edit to digits.
        d.controls.push_back(
            {IDC_EDIT_BEACON, ControlKind::Edit, 310, 4, 28, 16, kEdit | ES_NUMBER, nullptr});
        // UDS_AUTOBUDDY makes the up-down control take the control created just before it as its
        // buddy, so this push_back must stay directly after the beacon edit. UDS_WRAP makes the
        // value wrap past either end of its range instead of stopping.
        d.controls.push_back({IDC_SPIN_BEACON, ControlKind::Spin, 338, 4, 14, 18,
                              WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_WRAP, nullptr});
        for (int k = 0; k < 4; ++k) {
            const List& l = kLists[k];
            const int x0 = 200 * k;
            // Frames start at y 30, below the top strip, on a 200 stride. For example, k = 3
            // covers x 600 to 780 and y 30 to 330, inside the 863 by 361 page.
            d.controls.push_back({l.group, ControlKind::GroupBox, x0, 30, 180, 300, kGroup, l.title});
            d.controls.push_back({l.nameLabel, ControlKind::Static, x0 + 2, 52, 68, 8, kLabel, "名称"});
            d.controls.push_back({l.name, ControlKind::Edit, x0 + 76, 50, 100, 14, kEdit, nullptr});
            d.controls.push_back(
                {l.rssiLabel, ControlKind::Static, x0 + 2, 72, 68, 8, kLabel, "信号强度阈值"});
            d.controls.push_back({l.rssi, ControlKind::Edit, x0 + 76, 70, 60, 14, kEdit, nullptr});
            d.controls.push_back(
                {l.setup, ControlKind::Button, x0 + 57, 90, 100, 20, kButton, "配置漫游信道"});
            // The member list starts at y 120, below the setup button (90 + 20), and ends at 316,
            // inside its frame's bottom at 330.
            d.controls.push_back({l.list, ControlKind::ListView, x0 + 5, 120, 170, 196, kList, nullptr});
        }
        return d;
    }();
    return t;
}

} // namespace res
