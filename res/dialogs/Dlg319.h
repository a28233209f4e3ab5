// Dialog template of the analog channel page (319) and its control ids.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

namespace dlg319 {
enum : int {
    IDD = 319,
    // Table
    IDC_BTN_ADD = 1109,
    IDC_BTN_DELETE = 1113,
    IDC_BTN_DELETE_ALL = 1323,
    IDC_LIST_CHANNELS = 1117,
    // Panel: the current channel
    IDC_STATIC_NAME = 1121,
    IDC_EDIT_NAME = 1125,
    IDC_STATIC_RX_FREQ = 1142,
    IDC_EDIT_RX_FREQ = 1132,
    IDC_STATIC_RX_TONE = 1352,
    IDC_COMBO_RX_TONE = 1360,
    IDC_STATIC_TX_FREQ = 1369,
    IDC_EDIT_TX_FREQ = 1337,
    IDC_STATIC_TX_TONE = 1159,
    IDC_COMBO_TX_TONE = 1153,
    IDC_STATIC_SCAN_LIST = 1168,
    IDC_COMBO_SCAN_LIST = 1164,
    IDC_STATIC_BANDWIDTH = 1177,
    IDC_COMBO_BANDWIDTH = 1172,
    IDC_STATIC_SCRAMBLE = 1186,  // hidden
    IDC_COMBO_SCRAMBLE = 1182,   // hidden
    IDC_STATIC_COMPANDER = 1193, // hidden
    IDC_COMBO_COMPANDER = 1190,  // hidden
    IDC_STATIC_SPEC_CODE = 1199, // hidden
    IDC_COMBO_SPEC_CODE = 1196,  // hidden
    IDC_STATIC_TAIL_REVERT = 1205,
    IDC_COMBO_TAIL_REVERT = 1202,
    IDC_STATIC_TX_POWER = 1173,
    IDC_COMBO_TX_POWER = 1174,
    // Panel: settings of the whole radio
    IDC_STATIC_SQUELCH = 1211,
    IDC_COMBO_SQUELCH = 1208,
    IDC_STATIC_VOX_DELAY = 1215, // hidden
    IDC_COMBO_VOX_DELAY = 1213,  // hidden
    IDC_STATIC_TAIL_AUDIO = 1221,
    IDC_COMBO_TAIL_AUDIO = 1218, // disabled
};
} // namespace dlg319

const plat::DialogTemplate& AnalogChannelTemplate();

} // namespace res
