#include "res/Dialogs.h"

namespace res {

using namespace plat;

const DialogTemplate& MainFormTemplate() {
    static const DialogTemplate t{
        IDD_DLG_MAIN,
        880,
        440,
        nullptr,
        {
            {IDC_TREE_MAIN, ControlKind::TreeView, 3, 47, 140, 300,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                 TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_INFOTIP,
             nullptr, nullptr},
            {IDC_STATIC_HELP, ControlKind::GroupBox, 23, 375, 333, 52, WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
             "帮助栏", nullptr},
            {IDC_RICHEDIT_HELP, ControlKind::RichEdit, 31, 391, 254, 23,
             WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, nullptr, nullptr},
            {IDC_STATIC_PROGRESS, ControlKind::Static, 241, 351, 54, 11, WS_CHILD | WS_VISIBLE | SS_RIGHT,
             "进度", nullptr},
            {IDC_PROGRESS, ControlKind::Progress, 303, 346, 500, 20, WS_CHILD | WS_VISIBLE | WS_BORDER,
             nullptr, nullptr},
            {IDC_EDIT_DEALER_PASSWORD, ControlKind::Edit, 366, 14, 77, 20,
             WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, nullptr, nullptr},
            {IDC_STATIC_LINK_STATUS, ControlKind::Static, 429, 386, 129, 15, WS_CHILD | SS_LEFT,
             "欢迎使用，请选择通信端口！", nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

const DialogTemplate& AboutBoxTemplate() {
    static const DialogTemplate t{
        IDD_ABOUTBOX,
        170,
        62,
        "About QV-510 VivozeZiror",
        {
            {IDC_STATIC, ControlKind::Static, 8, 14, 21, 20, WS_CHILD | WS_VISIBLE, nullptr, nullptr},
            {IDC_STATIC, ControlKind::Static, 34, 14, 132, 8, WS_CHILD | WS_VISIBLE | SS_NOPREFIX,
             "QV-510 VivozeZiror, Version 1.0", nullptr},
            {IDC_STATIC, ControlKind::Static, 34, 26, 132, 8, WS_CHILD | WS_VISIBLE, "Copyright (C) 2024",
             nullptr},
            {IDOK, ControlKind::Button, 113, 41, 50, 14,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "OK", nullptr},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

namespace {

struct PageSize {
    int id, cx, cy;
};

// Sizes of the page templates, in dialog units.
constexpr PageSize kPageSizes[] = {
    {IDD_DLG02, 820, 360}, {IDD_DLG03, 878, 412}, {IDD_DLG06, 600, 330},
    {IDD_DLG07, 809, 465}, {IDD_DLG10, 975, 395}, {IDD_DLG11, 863, 361},
};

} // namespace

const DialogTemplate* PlaceholderPageTemplate(int id) {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> v;
        for (const PageSize& s : kPageSizes)
            v.push_back(DialogTemplate{s.id, s.cx, s.cy, nullptr, {}, WS_CHILD | DS_CONTROL});
        return v;
    }();
    for (const DialogTemplate& t : templates) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

} // namespace res
