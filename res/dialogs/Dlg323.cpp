/*
 * Describes the call log page as a static template of two group boxes, each wrapping a
 * report-style list view. The template is built on the first call, and the same reference is
 * returned afterwards.
 */
#include "res/dialogs/LogKeyDialogs.h"

namespace res {

using namespace plat;
using namespace dlg323;

// The call log page: the group and the private call log side by side, read-only.
const DialogTemplate& CallLogTemplate() {
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    // Each list is a report view that allows one selected row at a time. LVS_SHOWSELALWAYS keeps
    // that row highlighted while the list lacks focus.
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    static const DialogTemplate t{
        323,
        871,
        460,
        nullptr,
        {
            {IDC_GROUP_GROUP_CALLS, ControlKind::GroupBox, 10, 5, 320, 320, kGroup, "组呼通话记录", nullptr},
            {IDC_LIST_GROUP_CALLS, ControlKind::ListView, 12, 14, 316, 296, kList, nullptr, nullptr},
            {IDC_GROUP_PRIVATE_CALLS, ControlKind::GroupBox, 340, 0, 320, 320, kGroup, "组呼通话记录",
             nullptr},
            {IDC_LIST_PRIVATE_CALLS, ControlKind::ListView, 342, 9, 316, 296, kList, nullptr, nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
