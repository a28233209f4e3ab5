// Dialog templates of the call log page (323), the encryption key page (324), the remote control page
// (330) and the button page (333), with their control ids.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

namespace dlg323 {
// These are the ids of the call log page. Only their uniqueness within this dialog matters, not
// their numeric order.
enum : int {
    IDC_LIST_GROUP_CALLS = 1254,
    IDC_GROUP_GROUP_CALLS = 1256,
    IDC_GROUP_PRIVATE_CALLS = 1258,
    IDC_LIST_PRIVATE_CALLS = 1260,
};
} // namespace dlg323

namespace dlg324 {
// Row k (0..4) of the page: its group box, mode label, mode combo, key label and key edit.
enum : int {
    // A row's ids do not ascend with its controls' positions. EncryptKeyTemplate reaches them only
    // through kKeyRows, so an id can change without touching the layout code.
    IDC_GROUP_KEY1 = 1259,
    IDC_LABEL_MODE1 = 1255,
    IDC_COMBO_MODE1 = 1253,
    IDC_LABEL_KEY1 = 1257,
    IDC_EDIT_KEY1 = 1251,
    IDC_GROUP_KEY2 = 1261,
    IDC_LABEL_MODE2 = 1269,
    IDC_COMBO_MODE2 = 1267,
    IDC_LABEL_KEY2 = 1263,
    IDC_EDIT_KEY2 = 1265,
    IDC_GROUP_KEY3 = 1271,
    IDC_LABEL_MODE3 = 1282,
    IDC_COMBO_MODE3 = 1279,
    IDC_LABEL_KEY3 = 1273,
    IDC_EDIT_KEY3 = 1276,
    IDC_GROUP_KEY4 = 1285,
    IDC_LABEL_MODE4 = 1297,
    IDC_COMBO_MODE4 = 1294,
    IDC_LABEL_KEY4 = 1288,
    IDC_EDIT_KEY4 = 1291,
    IDC_GROUP_KEY5 = 1300,
    IDC_LABEL_MODE5 = 1312,
    IDC_COMBO_MODE5 = 1309,
    IDC_LABEL_KEY5 = 1303,
    IDC_EDIT_KEY5 = 1306,
};
// Holds one row's ids in the order EncryptKeyTemplate pushes them: group box, mode label, mode
// combo, key label, key edit.
struct KeyRowIds {
    int group, modeLabel, mode, keyLabel, key;
};
// Indexed by row 0..4. EncryptKeyTemplate places row k at its k-th box position, so the order of
// the entries is the order the rows appear on the page.
inline constexpr KeyRowIds kKeyRows[5] = {
    {IDC_GROUP_KEY1, IDC_LABEL_MODE1, IDC_COMBO_MODE1, IDC_LABEL_KEY1, IDC_EDIT_KEY1},
    {IDC_GROUP_KEY2, IDC_LABEL_MODE2, IDC_COMBO_MODE2, IDC_LABEL_KEY2, IDC_EDIT_KEY2},
    {IDC_GROUP_KEY3, IDC_LABEL_MODE3, IDC_COMBO_MODE3, IDC_LABEL_KEY3, IDC_EDIT_KEY3},
    {IDC_GROUP_KEY4, IDC_LABEL_MODE4, IDC_COMBO_MODE4, IDC_LABEL_KEY4, IDC_EDIT_KEY4},
    {IDC_GROUP_KEY5, IDC_LABEL_MODE5, IDC_COMBO_MODE5, IDC_LABEL_KEY5, IDC_EDIT_KEY5},
};
} // namespace dlg324

namespace dlg330 {
// These ids are looked up only within the remote control dialog, so they need not follow the
// layout order.
enum : int {
    IDC_GROUP_RX = 1141,
    IDC_CHECK_RX_STUN = 1145,
    IDC_LABEL_STUN_STATE = 1148,
    IDC_COMBO_STUN_STATE = 1363,
    IDC_CHECK_RX_MONITOR = 1365,
    IDC_LABEL_MONITOR_TIME = 1374,
    IDC_COMBO_MONITOR_TIME = 1370,
    IDC_CHECK_RX_CALL_HINT = 1378,
    IDC_CHECK_RX_RADIO_CHECK = 1334,
    IDC_CHECK_WIRELESS = 1335,
    IDC_GROUP_TX = 1338,
    IDC_CHECK_TX_STUN = 1342,
    IDC_CHECK_TX_MONITOR = 1346,
    IDC_CHECK_TX_CALL_HINT = 1350,
    IDC_CHECK_TX_RADIO_CHECK = 1354,
};
} // namespace dlg330

namespace dlg333 {
// Some of these numbers also appear on the analog channel page (1153, 1159, 1164, 1168). That is
// allowed because a control id only has to be unique among the children of one dialog.
enum : int {
    IDC_LABEL_TK_SHORT = 1149,
    IDC_COMBO_TK_SHORT = 1150,
    IDC_LABEL_TK_LONG = 1152,
    IDC_COMBO_TK_LONG = 1151,
    IDC_LABEL_SK1_SHORT = 1154,
    IDC_COMBO_SK1_SHORT = 1153,
    IDC_LABEL_SK1_LONG = 1156,
    IDC_COMBO_SK1_LONG = 1155,
    IDC_LABEL_SK2_SHORT = 1158,
    IDC_COMBO_SK2_SHORT = 1157,
    IDC_LABEL_SK2_LONG = 1160,
    IDC_COMBO_SK2_LONG = 1159,
    IDC_LABEL_P1_SHORT = 1162,
    IDC_COMBO_P1_SHORT = 1161,
    IDC_LABEL_P1_LONG = 1164,
    IDC_COMBO_P1_LONG = 1163,
    IDC_LABEL_P2_SHORT = 1166,
    IDC_COMBO_P2_SHORT = 1165,
    IDC_LABEL_P2_LONG = 1168,
    IDC_COMBO_P2_LONG = 1167,
    IDC_LABEL_LONG_PRESS = 1169,
    IDC_EDIT_LONG_PRESS = 1170,
    IDC_SPIN_LONG_PRESS = 1171,
};
// The ten function combos and their labels, in the order of the image's ten function bytes.
struct KeyComboIds {
    int label, combo;
};
// ButtonTemplate treats even entries as short presses and odd ones as long presses, and puts each
// pair on one row. Each key's short entry must therefore stay directly before its long one.
inline constexpr KeyComboIds kKeyCombos[10] = {
    {IDC_LABEL_TK_SHORT, IDC_COMBO_TK_SHORT},   {IDC_LABEL_TK_LONG, IDC_COMBO_TK_LONG},
    {IDC_LABEL_SK1_SHORT, IDC_COMBO_SK1_SHORT}, {IDC_LABEL_SK1_LONG, IDC_COMBO_SK1_LONG},
    {IDC_LABEL_SK2_SHORT, IDC_COMBO_SK2_SHORT}, {IDC_LABEL_SK2_LONG, IDC_COMBO_SK2_LONG},
    {IDC_LABEL_P1_SHORT, IDC_COMBO_P1_SHORT},   {IDC_LABEL_P1_LONG, IDC_COMBO_P1_LONG},
    {IDC_LABEL_P2_SHORT, IDC_COMBO_P2_SHORT},   {IDC_LABEL_P2_LONG, IDC_COMBO_P2_LONG},
};
} // namespace dlg333

// Each of these four returns a reference to a template built once on its first call and kept for
// the rest of the program.
const plat::DialogTemplate& CallLogTemplate();
const plat::DialogTemplate& EncryptKeyTemplate();
const plat::DialogTemplate& RemoteControlTemplate();
const plat::DialogTemplate& ButtonTemplate();

} // namespace res
