// Every dialog template of the program, in one list: the main form, the About box, every page (the
// placeholders of pages not built yet included) and the radio link's dialogs. A dialog joins by
// being listed in res/Templates.cpp; the template tests check every one listed, and check that every
// page of the main form is.
#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

namespace res {

const std::vector<const plat::DialogTemplate*>& AllDialogTemplates();

// The listed template of a dialog id; null when none is listed.
const plat::DialogTemplate* FindDialogTemplate(int id);

} // namespace res
