// Dialog templates of the contacts page (314), the Rx group page (316) and the Rx group member
// picker (317), with the ids of their controls.
#pragma once

#include "platform/DialogTemplate.h"

namespace res {

enum : int {
    IDD_DLG02 = 314,
    IDD_DLG03 = 316,
    IDD_DLG_SET_RCV_GROUP = 317,
};

const plat::DialogTemplate& ContactsTemplate();
const plat::DialogTemplate& RxGroupTemplate();
const plat::DialogTemplate& SetRcvGroupTemplate();

} // namespace res

// The contacts page: group contacts on the left, private contacts on the right.
namespace res::dlg314 {
enum : int {
    IDC_GROUP_BOX = 1002,
    IDC_ADD_GROUP = 1022,
    IDC_DELETE_GROUP = 1024,
    IDC_DELETE_ALL_GROUP = 1026,
    IDC_GROUP_LIST = 1028,
    IDC_GROUP_NAME_LABEL = 1030,
    IDC_GROUP_NAME = 1032,
    IDC_GROUP_ID_LABEL = 1034,
    IDC_GROUP_ID = 1037,
    IDC_PRIVATE_BOX = 1006,
    IDC_ADD_PRIVATE = 1040,
    IDC_DELETE_PRIVATE = 1043,
    IDC_DELETE_ALL_PRIVATE = 1046,
    IDC_PRIVATE_LIST = 1049,
    IDC_PRIVATE_NAME_LABEL = 1053,
    IDC_PRIVATE_NAME = 1057,
    IDC_PRIVATE_ID_LABEL = 1061,
    IDC_PRIVATE_ID = 1065,
};
} // namespace res::dlg314

// The Rx group page: eight groups, each a frame with a name label and edit, a configure button and
// a member list. The arrays give the ids of group 1 to 8 in order.
namespace res::dlg316 {
enum : int {
    IDC_RX_GROUP_BOX1 = 1035,
    IDC_RX_GROUP_BOX2 = 1050,
    IDC_RX_GROUP_BOX3 = 1328,
    IDC_RX_GROUP_BOX4 = 1104,
    IDC_RX_GROUP_BOX5 = 1107,
    IDC_RX_GROUP_BOX6 = 1127,
    IDC_RX_GROUP_BOX7 = 1358,
    IDC_RX_GROUP_BOX8 = 1171,

    IDC_RX_NAME_LABEL1 = 1038,
    IDC_RX_NAME_LABEL2 = 1062,
    IDC_RX_NAME_LABEL3 = 1078,
    IDC_RX_NAME_LABEL4 = 1098,
    IDC_RX_NAME_LABEL5 = 1119,
    IDC_RX_NAME_LABEL6 = 1377,
    IDC_RX_NAME_LABEL7 = 1162,
    IDC_RX_NAME_LABEL8 = 1185,

    IDC_RX_NAME1 = 1041,
    IDC_RX_NAME2 = 1066,
    IDC_RX_NAME3 = 1082,
    IDC_RX_NAME4 = 1101,
    IDC_RX_NAME5 = 1123,
    IDC_RX_NAME6 = 1345,
    IDC_RX_NAME7 = 1167,
    IDC_RX_NAME8 = 1189,

    IDC_RX_CONFIG1 = 1044,
    IDC_RX_CONFIG2 = 1054,
    IDC_RX_CONFIG3 = 1070,
    IDC_RX_CONFIG4 = 1090,
    IDC_RX_CONFIG5 = 1111,
    IDC_RX_CONFIG6 = 1136,
    IDC_RX_CONFIG7 = 1151,
    IDC_RX_CONFIG8 = 1176,

    IDC_RX_MEMBERS1 = 1047,
    IDC_RX_MEMBERS2 = 1058,
    IDC_RX_MEMBERS3 = 1074,
    IDC_RX_MEMBERS4 = 1094,
    IDC_RX_MEMBERS5 = 1115,
    IDC_RX_MEMBERS6 = 1149,
    IDC_RX_MEMBERS7 = 1156,
    IDC_RX_MEMBERS8 = 1181,
};

inline constexpr int kGroupCount = 8;
inline constexpr int kGroupBoxes[kGroupCount] = {IDC_RX_GROUP_BOX1, IDC_RX_GROUP_BOX2, IDC_RX_GROUP_BOX3,
                                                 IDC_RX_GROUP_BOX4, IDC_RX_GROUP_BOX5, IDC_RX_GROUP_BOX6,
                                                 IDC_RX_GROUP_BOX7, IDC_RX_GROUP_BOX8};
inline constexpr int kNameLabels[kGroupCount] = {IDC_RX_NAME_LABEL1, IDC_RX_NAME_LABEL2, IDC_RX_NAME_LABEL3,
                                                 IDC_RX_NAME_LABEL4, IDC_RX_NAME_LABEL5, IDC_RX_NAME_LABEL6,
                                                 IDC_RX_NAME_LABEL7, IDC_RX_NAME_LABEL8};
inline constexpr int kNameEdits[kGroupCount] = {IDC_RX_NAME1, IDC_RX_NAME2, IDC_RX_NAME3, IDC_RX_NAME4,
                                                IDC_RX_NAME5, IDC_RX_NAME6, IDC_RX_NAME7, IDC_RX_NAME8};
inline constexpr int kConfigButtons[kGroupCount] = {IDC_RX_CONFIG1, IDC_RX_CONFIG2, IDC_RX_CONFIG3,
                                                    IDC_RX_CONFIG4, IDC_RX_CONFIG5, IDC_RX_CONFIG6,
                                                    IDC_RX_CONFIG7, IDC_RX_CONFIG8};
inline constexpr int kMemberLists[kGroupCount] = {IDC_RX_MEMBERS1, IDC_RX_MEMBERS2, IDC_RX_MEMBERS3,
                                                  IDC_RX_MEMBERS4, IDC_RX_MEMBERS5, IDC_RX_MEMBERS6,
                                                  IDC_RX_MEMBERS7, IDC_RX_MEMBERS8};
} // namespace res::dlg316

// The Rx group member picker: available group contacts on the left, members on the right.
namespace res::dlg317 {
enum : int {
    IDC_AVAILABLE_LABEL = 1059,
    IDC_AVAILABLE_LIST = 1063,
    IDC_MEMBER_LABEL = 1086,
    IDC_MEMBER_LIST = 1083,
    IDC_ADD = 1067,
    IDC_ADD_ALL = 1071,
    IDC_REMOVE = 1075,
    IDC_REMOVE_ALL = 1079,
    IDC_UP = 1091,
    IDC_DOWN = 1095,
    IDC_OK = 1051,
    IDC_CANCEL = 1055,
};
} // namespace res::dlg317
