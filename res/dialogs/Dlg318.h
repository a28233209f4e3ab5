// Dialog template of the digital channel page (318, res::IDD_DLG04) and its control ids.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

const plat::DialogTemplate& DigitalChannelTemplate();

} // namespace res

namespace res::dlg318 {

enum : int {
    // Table
    IDC_BUTTON_ADD = 1068,
    IDC_BUTTON_DELETE = 1072,
    IDC_BUTTON_DELETE_ALL = 1327,
    IDC_LIST_CHANNELS = 1076,

    // Detail panel: labels and their controls
    IDC_STATIC_NAME = 1080,
    IDC_EDIT_NAME = 1084,
    IDC_STATIC_RX_FREQ = 1088,
    IDC_EDIT_RX_FREQ = 1092,
    IDC_STATIC_TX_FREQ = 1096,
    IDC_EDIT_TX_FREQ = 1099,
    IDC_STATIC_COLOR_CODE = 1102,
    IDC_COMBO_COLOR_CODE = 1105,
    IDC_STATIC_TX_ADMIT = 1103,
    IDC_COMBO_TX_ADMIT = 1106,
    IDC_STATIC_SLOT = 1112,
    IDC_COMBO_SLOT = 1108,
    IDC_STATIC_CALL_TYPE = 1120,
    IDC_COMBO_CALL_TYPE = 1116,
    IDC_STATIC_GROUP_CONTACT = 1130,
    IDC_COMBO_GROUP_CONTACT = 1124,
    IDC_STATIC_PRIVATE_CONTACT = 1364,
    IDC_COMBO_PRIVATE_CONTACT = 1138,
    IDC_STATIC_RX_GROUP = 1349,
    IDC_COMBO_RX_GROUP = 1333,
    IDC_STATIC_ENCRYPT = 1152,
    IDC_COMBO_ENCRYPT = 1359,
    IDC_STATIC_SCAN_ROAM = 1163,
    IDC_COMBO_SCAN_ROAM = 1160,
    IDC_COMBO_SCAN = 1158, // scan lists only; hidden, the page works with 1160
    IDC_STATIC_ROAM = 1164,
    IDC_COMBO_ROAM = 1159, // roam lists only; never shown
    IDC_STATIC_TX_POWER = 1165,
    IDC_COMBO_TX_POWER = 1161,
    IDC_CHECK_IP_SITE_CONNECT = 1147,
    IDC_CHECK_DUAL_CAPACITY = 1148,
};

// The list's right-click menu is menu resource 332 (res/Menus.h).

} // namespace res::dlg318
