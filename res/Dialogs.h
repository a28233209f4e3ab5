// Dialog templates of the pages not built yet.
#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

namespace res {

enum : int {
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

// The empty template of a page that has no controls yet (the pages above);
// null for any other id.
const plat::DialogTemplate* PlaceholderPageTemplate(int id);
// All of them.
std::vector<const plat::DialogTemplate*> PlaceholderPageTemplates();

} // namespace res
