// Dialog template of the short message page (322), with its control ids.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

namespace dlg322 {
enum : int {
    IDC_GROUP_DRAFTS = 1240,
    IDC_GRID_DRAFTS = 1330,
    IDC_EDIT_DRAFT = 1129,
    IDC_GROUP_INBOX = 1248,
    IDC_LIST_INBOX = 1249,
    IDC_GROUP_OUTBOX = 1250,
    IDC_LIST_OUTBOX = 1252,
};
} // namespace dlg322

const plat::DialogTemplate& ShortMessageTemplate();

} // namespace res
