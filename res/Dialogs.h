// Dialog templates of the main form (315), the About box (100) and the pages not built yet.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_ABOUTBOX = 100,
    IDD_DLG_MAIN = 315,
    IDD_DLG04 = 318,
    IDD_DLG05 = 319,
    IDD_DLG06 = 320,
    IDD_DLG07 = 322,
    IDD_DLG08 = 323,
    IDD_DLG09 = 324,
    IDD_DLG10 = 325,
    IDD_DLG11 = 326,
    IDD_DLG12 = 330,
    IDD_DLG13 = 333,
};

// Controls of the main form.
enum : int {
    IDC_TREE_MAIN = 1000,
    IDC_STATIC_HELP = 1004,
    IDC_RICHEDIT_HELP = 1007,
    IDC_STATIC_PROGRESS = 1008,
    IDC_PROGRESS = 1009,
    IDC_EDIT_DEALER_PASSWORD = 1018,
    IDC_STATIC_LINK_STATUS = 1020,
};

const plat::DialogTemplate& MainFormTemplate();
const plat::DialogTemplate& AboutBoxTemplate();

// The empty template of a page that has no controls yet (the pages above other than 315 and 100);
// null for any other id.
const plat::DialogTemplate* PlaceholderPageTemplate(int id);

} // namespace res
