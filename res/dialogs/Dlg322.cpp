#include "res/dialogs/MessageDialogs.h"

namespace res {

using namespace plat;
using namespace dlg322;

// The short message page: the draft grid with its overlay editor, the inbox and the outbox.
const DialogTemplate& ShortMessageTemplate() {
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    static const DialogTemplate t{
        322,
        809,
        465,
        nullptr,
        {
            {IDC_GROUP_DRAFTS, ControlKind::GroupBox, 0, 0, 720, 120, kGroup, "草稿箱", nullptr},
            {IDC_GRID_DRAFTS, ControlKind::Custom, 10, 11, 400, 104, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
             nullptr, "MFCGridCtrl"},
            // Placed over a draft cell when one is clicked; hidden until then.
            {IDC_EDIT_DRAFT, ControlKind::Edit, 10, 11, 100, 12, WS_CHILD | WS_BORDER | ES_AUTOHSCROLL,
             nullptr, nullptr},
            {IDC_GROUP_INBOX, ControlKind::GroupBox, 0, 124, 720, 120, kGroup, "收件箱", nullptr},
            {IDC_LIST_INBOX, ControlKind::ListView, 4, 135, 712, 104, kList, nullptr, nullptr},
            {IDC_GROUP_OUTBOX, ControlKind::GroupBox, 0, 250, 720, 120, kGroup, "发件箱", nullptr},
            {IDC_LIST_OUTBOX, ControlKind::ListView, 4, 260, 712, 104, kList, nullptr, nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
