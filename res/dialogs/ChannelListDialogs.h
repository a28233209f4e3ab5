// Dialog templates of the zone page (320), the channel picker (321), the scan list page (325) and the
// roam list page (326), with their control ids.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_DLG_ZONE = 320,
    IDD_DLG_SET_ZONE_CH = 321,
    IDD_DLG_SCAN_LIST = 325,
    IDD_DLG_ROAM_LIST = 326,
};

const plat::DialogTemplate& ZonePageTemplate();
const plat::DialogTemplate& ChannelPickerTemplate();
const plat::DialogTemplate& ScanListPageTemplate();
const plat::DialogTemplate& RoamListPageTemplate();

// Zone page. Per zone (1..5): group box, name caption, name edit, configure button, member list.
namespace dlg320 {
enum : int {
    IDC_STATIC_CURRENT_ZONE = 1154,
    IDC_COMBO_CURRENT_ZONE = 1160,
    IDC_GROUP_ZONE1 = 1209,
    IDC_GROUP_ZONE2 = 1212,
    IDC_GROUP_ZONE3 = 1214,
    IDC_GROUP_ZONE4 = 1216,
    IDC_GROUP_ZONE5 = 1228,
    IDC_STATIC_ZONE_NAME1 = 1165,
    IDC_STATIC_ZONE_NAME2 = 1183,
    IDC_STATIC_ZONE_NAME3 = 1197,
    IDC_STATIC_ZONE_NAME4 = 1219,
    IDC_STATIC_ZONE_NAME5 = 1230,
    IDC_EDIT_ZONE_NAME1 = 1169,
    IDC_EDIT_ZONE_NAME2 = 1187,
    IDC_EDIT_ZONE_NAME3 = 1200,
    IDC_EDIT_ZONE_NAME4 = 1222,
    IDC_EDIT_ZONE_NAME5 = 1232,
    IDC_BTN_CONFIG_ZONE1 = 1173,
    IDC_BTN_CONFIG_ZONE2 = 1191,
    IDC_BTN_CONFIG_ZONE3 = 1203,
    IDC_BTN_CONFIG_ZONE4 = 1224,
    IDC_BTN_CONFIG_ZONE5 = 1234,
    IDC_LIST_ZONE1 = 1178,
    IDC_LIST_ZONE2 = 1194,
    IDC_LIST_ZONE3 = 1206,
    IDC_LIST_ZONE4 = 1226,
    IDC_LIST_ZONE5 = 1236,
};
} // namespace dlg320

// Channel picker.
namespace dlg321 {
enum : int {
    IDC_STATIC_CHANNELS = 1217,
    IDC_LIST_CHANNELS = 1220,
    IDC_STATIC_MEMBERS = 1231,
    IDC_LIST_MEMBERS = 1233,
    IDC_BTN_ADD = 1223,
    IDC_BTN_ADD_ALL = 1225,
    IDC_BTN_REMOVE = 1227,
    IDC_BTN_REMOVE_ALL = 1229,
    IDC_BTN_UP = 1235,
    IDC_BTN_DOWN = 1237,
    IDC_BTN_OK = 1238,
    IDC_BTN_CANCEL = 1239,
};
} // namespace dlg321

// Scan list page. Per list (1..4): group box, name label and edit, stay-time label and edit,
// talk-back check box, Setup button, member list.
namespace dlg325 {
enum : int {
    IDC_GROUP_SCAN1 = 1262,
    IDC_GROUP_SCAN2 = 1274,
    IDC_GROUP_SCAN3 = 1292,
    IDC_GROUP_SCAN4 = 1310,
    IDC_STATIC_SCAN_NAME1 = 1367,
    IDC_STATIC_SCAN_NAME2 = 1375,
    IDC_STATIC_SCAN_NAME3 = 1335,
    IDC_STATIC_SCAN_NAME4 = 1343,
    IDC_EDIT_SCAN_NAME1 = 1371,
    IDC_EDIT_SCAN_NAME2 = 1379,
    IDC_EDIT_SCAN_NAME3 = 1339,
    IDC_EDIT_SCAN_NAME4 = 1347,
    IDC_STATIC_STAY_TIME1 = 1264,
    IDC_STATIC_STAY_TIME2 = 1277,
    IDC_STATIC_STAY_TIME3 = 1295,
    IDC_STATIC_STAY_TIME4 = 1313,
    IDC_EDIT_STAY_TIME1 = 1266,
    IDC_EDIT_STAY_TIME2 = 1280,
    IDC_EDIT_STAY_TIME3 = 1298,
    IDC_EDIT_STAY_TIME4 = 1315,
    IDC_CHECK_TALK_BACK1 = 1270,
    IDC_CHECK_TALK_BACK2 = 1289,
    IDC_CHECK_TALK_BACK3 = 1307,
    IDC_CHECK_TALK_BACK4 = 1321,
    IDC_BTN_SETUP_SCAN1 = 1268,
    IDC_BTN_SETUP_SCAN2 = 1283,
    IDC_BTN_SETUP_SCAN3 = 1301,
    IDC_BTN_SETUP_SCAN4 = 1317,
    IDC_LIST_SCAN1 = 1272,
    IDC_LIST_SCAN2 = 1286,
    IDC_LIST_SCAN3 = 1304,
    IDC_LIST_SCAN4 = 1319,
};
} // namespace dlg325

// Roam list page: the page-wide switches and beacon interval, then per list (1..4): group box, name
// label and edit, RSSI label and edit, Setup button, member list.
namespace dlg326 {
enum : int {
    IDC_CHECK_ROAM_ENABLE = 1278,
    IDC_CHECK_ACTIVE_SITE_ROAM = 1280,
    IDC_STATIC_BEACON = 1368,
    IDC_EDIT_BEACON = 1372,
    IDC_SPIN_BEACON = 1357,
    IDC_GROUP_ROAM1 = 1275,
    IDC_GROUP_ROAM2 = 1276,
    IDC_GROUP_ROAM3 = 1277,
    IDC_GROUP_ROAM4 = 1279,
    IDC_STATIC_ROAM_NAME1 = 1376,
    IDC_STATIC_ROAM_NAME2 = 1336,
    IDC_STATIC_ROAM_NAME3 = 1344,
    IDC_STATIC_ROAM_NAME4 = 1351,
    IDC_EDIT_ROAM_NAME1 = 1380,
    IDC_EDIT_ROAM_NAME2 = 1340,
    IDC_EDIT_ROAM_NAME3 = 1348,
    IDC_EDIT_ROAM_NAME4 = 1355,
    IDC_STATIC_RSSI1 = 1131,
    IDC_STATIC_RSSI2 = 1135,
    IDC_STATIC_RSSI3 = 1139,
    IDC_STATIC_RSSI4 = 1147,
    IDC_EDIT_RSSI1 = 1133,
    IDC_EDIT_RSSI2 = 1137,
    IDC_EDIT_RSSI3 = 1143,
    IDC_EDIT_RSSI4 = 1150,
    IDC_BTN_SETUP_ROAM1 = 1281,
    IDC_BTN_SETUP_ROAM2 = 1282,
    IDC_BTN_SETUP_ROAM3 = 1283,
    IDC_BTN_SETUP_ROAM4 = 1287,
    IDC_LIST_ROAM1 = 1284,
    IDC_LIST_ROAM2 = 1285,
    IDC_LIST_ROAM3 = 1286,
    IDC_LIST_ROAM4 = 1288,
};
} // namespace dlg326

} // namespace res
