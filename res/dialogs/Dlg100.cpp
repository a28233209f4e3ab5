/*
 * Defines the About box template as a function-local static built on first call, so every caller
 * gets the same object. The template carries the box size and caption, four controls placed in
 * dialog units, and the window style; the first static has no text, and OK is the default push
 * button.
 */
#include "res/dialogs/MainDialogs.h"

namespace res {

using namespace plat;

// The About box: English texts in both languages.
const DialogTemplate& AboutBoxTemplate() {
    using namespace dlg100;
    // SS_NOPREFIX keeps an '&' in the version text from being read as a mnemonic marker.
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
            {IDC_BTN_OK, ControlKind::Button, 113, 41, 50, 14,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "OK", nullptr},
        },
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    };
    return t;
}

} // namespace res
