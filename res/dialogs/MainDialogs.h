// Dialog templates of the main form (315) and the About box (100), and the ids of their controls.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MessageBox.h"

namespace res {

enum : int {
    IDD_ABOUTBOX = 100,
    IDD_DLG_MAIN = 315,
};

// The main form.
namespace dlg315 {
enum : int {
    IDC_TREE_MAIN = 1000,
    IDC_STATIC_HELP = 1004, // the help bar's group box
    IDC_RICHEDIT_HELP = 1007,
    IDC_STATIC_PROGRESS = 1008,
    IDC_PROGRESS = 1009,
    IDC_EDIT_DEALER_PASSWORD = 1018, // hidden
    IDC_STATIC_LINK_STATUS = 1020,   // hidden
};
} // namespace dlg315

// The About box: its icon and its two lines of text are statics nobody looks up (IDC_STATIC).
namespace dlg100 {
enum : int {
    IDC_BTN_OK = plat::IDOK,
};
} // namespace dlg100

const plat::DialogTemplate& MainFormTemplate();
const plat::DialogTemplate& AboutBoxTemplate();

} // namespace res
