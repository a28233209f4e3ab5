/*
 * Builds, on first call, the zone page template: a current-zone combo on top, then five identical
 * zone frames laid out from one table of control ids. The template is a function-local static, so
 * every call returns a reference to the same object for the life of the program. Controls appear
 * in the template in the order they are pushed, which is what puts each caption right before the
 * edit it names.
 */
#include "res/dialogs/ChannelListDialogs.h"

namespace res {

using namespace plat;
using namespace dlg320;

// The zone page: the current-zone list on top, then the five zones in two rows (three, then two),
// each a frame holding its name, its configure button and its member list. Each caption comes right
// before the control it names, so the edit takes it as its accessible name.
const DialogTemplate& ZonePageTemplate() {
    // Holds the control ids of one zone frame and the frame's title. The loop below reads these
    // field by field, so a new control in a zone needs both a field here and a push_back there.
    struct Zone {
        int group, caption, edit, button, list;
        const char* title;
    };
    static constexpr Zone kZones[] = {
        {IDC_GROUP_ZONE1, IDC_STATIC_ZONE_NAME1, IDC_EDIT_ZONE_NAME1, IDC_BTN_CONFIG_ZONE1, IDC_LIST_ZONE1,
         "区域 1"},
        {IDC_GROUP_ZONE2, IDC_STATIC_ZONE_NAME2, IDC_EDIT_ZONE_NAME2, IDC_BTN_CONFIG_ZONE2, IDC_LIST_ZONE2,
         "区域 2"},
        {IDC_GROUP_ZONE3, IDC_STATIC_ZONE_NAME3, IDC_EDIT_ZONE_NAME3, IDC_BTN_CONFIG_ZONE3, IDC_LIST_ZONE3,
         "区域 3"},
        {IDC_GROUP_ZONE4, IDC_STATIC_ZONE_NAME4, IDC_EDIT_ZONE_NAME4, IDC_BTN_CONFIG_ZONE4, IDC_LIST_ZONE4,
         "区域 4"},
        {IDC_GROUP_ZONE5, IDC_STATIC_ZONE_NAME5, IDC_EDIT_ZONE_NAME5, IDC_BTN_CONFIG_ZONE5, IDC_LIST_ZONE5,
         "区域 5"},
    };
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    static const DialogTemplate t = [&] {
        DialogTemplate d{IDD_DLG_ZONE, 600, 420, nullptr, {}, WS_CHILD | DS_CONTROL};
        d.controls.push_back(
            {IDC_STATIC_CURRENT_ZONE, ControlKind::Static, 6, 6, 60, 14, kLabel, "当前区域"});
        // For a combo box, the template height (100 here) covers the drop-down list as well as the
        // closed field.
        d.controls.push_back({IDC_COMBO_CURRENT_ZONE, ControlKind::ComboBox, 72, 6, 90, 100,
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, nullptr});
        for (int k = 0; k < 5; ++k) {
            const Zone& z = kZones[k];
            // There are three frames per row. k % 3 picks the column on a 194-unit stride (186
            // wide plus an 8-unit gap), so k = 2 spans x 394 to 580, inside the 600-wide page.
            const int x0 = 6 + (k % 3) * 194;
            // k / 3 picks the row on a 196 stride. Zone 5 (k = 4) lands at x 200, y 222, and its
            // 190-high frame ends at 412, inside the 420-high page.
            const int y0 = 26 + (k / 3) * 196;
            d.controls.push_back({z.group, ControlKind::GroupBox, x0, y0, 186, 190, kGroup, z.title});
            d.controls.push_back(
                {z.caption, ControlKind::Static, x0 + 4, y0 + 12, 52, 14, kLabel, "区域名称"});
            d.controls.push_back({z.edit, ControlKind::Edit, x0 + 60, y0 + 12, 120, 14, kEdit, nullptr});
            d.controls.push_back(
                {z.button, ControlKind::Button, x0 + 60, y0 + 30, 120, 16, kButton, "配置信道"});
            d.controls.push_back({z.list, ControlKind::ListView, x0 + 6, y0 + 52, 174, 132, kList, nullptr});
        }
        return d;
    }();
    return t;
}

} // namespace res
