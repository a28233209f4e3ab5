#include "res/dialogs/ContactDialogs.h"

namespace res {

using namespace plat;
using namespace dlg316;

namespace {

// Group k (0-based here) stands in column k % 4 and row k / 4 of a grid of 190 x 200 units: its
// frame, the name label and edit, the configure button, and the member list under them. Group 1's
// label and button stand one unit off the others'.
std::vector<ControlTemplate> RxGroupControls() {
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    std::vector<ControlTemplate> controls;
    for (int k = 0; k < kGroupCount; ++k) {
        const int x = 190 * (k % 4);
        const int y = 200 * (k / 4);
        const bool first = k == 0;
        controls.push_back(
            {kGroupBoxes[k], ControlKind::GroupBox, x, y, 180, 195, kGroup, "接收组1", nullptr});
        controls.push_back({kNameLabels[k], ControlKind::Static, x + 2, y + (first ? 10 : 9), 20, 8, kLabel,
                            "名称", nullptr});
        controls.push_back(
            {kNameEdits[k], ControlKind::Edit, x + 24, y + 9, 68, 12, kEdit, nullptr, nullptr});
        controls.push_back({kConfigButtons[k], ControlKind::Button, x + (first ? 95 : 96), y + 6, 80, 16,
                            kButton, "配置联系人", nullptr});
        controls.push_back(
            {kMemberLists[k], ControlKind::ListView, x + 2, y + 22, 176, 170, kList, nullptr, nullptr});
    }
    return controls;
}

} // namespace

// The Rx group page: eight groups in two rows of four. The template gives every frame the caption
// of group 1; the page captions them all.
const DialogTemplate& RxGroupTemplate() {
    static const DialogTemplate t{IDD_DLG03, 878, 412, nullptr, RxGroupControls(), WS_CHILD | DS_CONTROL};
    return t;
}

} // namespace res
