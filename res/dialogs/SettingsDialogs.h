// Dialog templates of the system settings page (313) and the radio information page (327).
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_DLG01 = 313,
    IDD_DLG_MACHINE_INFO = 327,
};

const plat::DialogTemplate& SystemSettingsTemplate();
const plat::DialogTemplate& MachineInfoTemplate();

} // namespace res
