#include "res/dialogs/ContactDialogs.h"

namespace res {

using namespace plat;
using namespace dlg314;

// The contacts page: two frames side by side, each with its add and delete buttons, the list of its
// contacts and, right of the list, the name and ID of the selected contact. Each label comes right
// before the edit it names. The template's buttons say "增加"; the page captions them "新增".
const DialogTemplate& ContactsTemplate() {
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD kList =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    static const DialogTemplate t{
        IDD_DLG02,
        820,
        360,
        nullptr,
        {
            {IDC_GROUP_BOX, ControlKind::GroupBox, 10, 5, 320, 325, kGroup, "组呼联系人", nullptr},
            {IDC_ADD_GROUP, ControlKind::Button, 14, 18, 52, 20, kButton, "增加", nullptr},
            {IDC_DELETE_GROUP, ControlKind::Button, 73, 18, 52, 20, kButton, "删除", nullptr},
            {IDC_DELETE_ALL_GROUP, ControlKind::Button, 134, 18, 60, 20, kButton, "全部删除", nullptr},
            {IDC_GROUP_LIST, ControlKind::ListView, 12, 43, 180, 278, kList, nullptr, nullptr},
            {IDC_GROUP_NAME_LABEL, ControlKind::Static, 200, 70, 60, 8, kLabel, "联系人名称", nullptr},
            {IDC_GROUP_NAME, ControlKind::Edit, 264, 68, 60, 12, kEdit, nullptr, nullptr},
            {IDC_GROUP_ID_LABEL, ControlKind::Static, 200, 100, 60, 8, kLabel, "联系人号码", nullptr},
            {IDC_GROUP_ID, ControlKind::Edit, 264, 98, 60, 12, kEdit, nullptr, nullptr},

            {IDC_PRIVATE_BOX, ControlKind::GroupBox, 360, 8, 320, 320, kGroup, "个呼联系人", nullptr},
            {IDC_ADD_PRIVATE, ControlKind::Button, 364, 17, 52, 20, kButton, "增加", nullptr},
            {IDC_DELETE_PRIVATE, ControlKind::Button, 424, 17, 52, 20, kButton, "删除", nullptr},
            {IDC_DELETE_ALL_PRIVATE, ControlKind::Button, 484, 17, 60, 20, kButton, "全部删除", nullptr},
            {IDC_PRIVATE_LIST, ControlKind::ListView, 362, 43, 180, 278, kList, nullptr, nullptr},
            {IDC_PRIVATE_NAME_LABEL, ControlKind::Static, 550, 70, 60, 8, kLabel, "联系人名称", nullptr},
            {IDC_PRIVATE_NAME, ControlKind::Edit, 614, 68, 60, 12, kEdit, nullptr, nullptr},
            {IDC_PRIVATE_ID_LABEL, ControlKind::Static, 550, 100, 60, 8, kLabel, "联系人号码", nullptr},
            {IDC_PRIVATE_ID, ControlKind::Edit, 614, 97, 60, 12, kEdit, nullptr, nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
