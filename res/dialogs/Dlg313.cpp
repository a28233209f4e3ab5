#include "res/dialogs/SettingsDialogs.h"

namespace res {

using namespace plat;

// The system settings page. Each label comes right before the control it names, so the control
// takes the label's caption as its accessible name. Hidden controls (power level, GPS switch, SPK
// denoise, volume, TX admit and their labels, the two gain notes) stay hidden for the whole run.
const DialogTemplate& SystemSettingsTemplate() {
    // Labels are two lines high around the middle of their control, so a caption wider than its
    // label wraps into view instead of losing its second line.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kHiddenLabel = WS_CHILD | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kHiddenCombo = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    static const DialogTemplate t{
        IDD_DLG01,
        666,
        368,
        nullptr,
        {
            {1001, ControlKind::GroupBox, 10, 0, 632, 32, kGroup, "系统用户设置", nullptr},
            {1003, ControlKind::GroupBox, 10, 48, 632, 80, kGroup, "自定义功能", nullptr},
            {1005, ControlKind::GroupBox, 10, 156, 632, 180, kGroup, "专网配置", nullptr},
            {IDC_STATIC, ControlKind::GroupBox, 319, 169, 160, 74, kGroup, nullptr, nullptr},

            // System setting
            {1018, ControlKind::Static, 55, 9, 52, 16, kLabel, "主机语言", nullptr},
            {1020, ControlKind::ComboBox, 115, 11, 52, 13, kCombo, nullptr, nullptr},
            {1010, ControlKind::Static, 186, 9, 52, 16, kHiddenLabel, "功率", nullptr},
            {1011, ControlKind::ComboBox, 245, 11, 68, 13, kHiddenCombo, nullptr, nullptr},

            // Customized button setting
            {1012, ControlKind::Static, 12, 60, 100, 16, kLabel, "按键背光", nullptr},
            {1013, ControlKind::ComboBox, 114, 62, 52, 13, kCombo, nullptr, nullptr},
            {1014, ControlKind::Static, 12, 80, 100, 16, kLabel, "按键背光持续时间(秒)", nullptr},
            {1016, ControlKind::Edit, 114, 82, 52, 12, kEdit, nullptr, nullptr},
            {1017, ControlKind::Static, 176, 60, 64, 16, kLabel, "屏幕背光时间", nullptr},
            {1015, ControlKind::ComboBox, 245, 62, 68, 13, kCombo, nullptr, nullptr},
            {1021, ControlKind::Static, 176, 80, 64, 16, kLabel, "屏幕背光亮度", nullptr},
            {1019, ControlKind::ComboBox, 246, 82, 68, 13, kCombo, nullptr, nullptr},
            {1025, ControlKind::Static, 176, 100, 64, 16, kLabel, "键盘锁", nullptr},
            {1023, ControlKind::ComboBox, 246, 102, 68, 13, kCombo, nullptr, nullptr},
            {1029, ControlKind::Static, 339, 60, 64, 16, kLabel, "倒放", nullptr},
            {1027, ControlKind::ComboBox, 409, 62, 48, 13, kCombo, nullptr, nullptr},
            {1031, ControlKind::Static, 323, 80, 80, 16, kLabel, "倒放触发时间(秒)", nullptr},
            {1033, ControlKind::Edit, 409, 82, 48, 12, kEdit, nullptr, nullptr},
            {1039, ControlKind::Static, 505, 60, 64, 16, kLabel, "单独工作", nullptr},
            {1036, ControlKind::ComboBox, 575, 62, 48, 13, kCombo, nullptr, nullptr},
            {1042, ControlKind::Static, 465, 80, 104, 16, kLabel, "单独工作触发时间(分钟)", nullptr},
            {1045, ControlKind::Edit, 575, 81, 48, 12, kEdit, nullptr, nullptr},

            // DMR setting, first column
            {1048, ControlKind::Static, 12, 166, 72, 16, kLabel, "数字-本机ID", nullptr},
            {1052, ControlKind::Edit, 90, 168, 76, 12, kEdit, nullptr, nullptr},
            {1056, ControlKind::Static, 12, 186, 72, 16, kLabel, "终端名字", nullptr},
            {1060, ControlKind::Edit, 90, 188, 76, 12, kEdit, nullptr, nullptr},
            {1064, ControlKind::Static, 12, 206, 72, 16, kLabel, "发射时限", nullptr},
            {1069, ControlKind::ComboBox, 90, 208, 76, 13, kCombo, nullptr, nullptr},
            {1207, ControlKind::Static, 12, 226, 72, 16, kLabel, "读写频加密", nullptr},
            {1210, ControlKind::ComboBox, 90, 228, 76, 13, kCombo, nullptr, nullptr},
            {1073, ControlKind::Static, 12, 246, 72, 16, kLabel, "读写频密码", nullptr},
            {1077, ControlKind::Edit, 90, 248, 76, 12, kEdit | ES_PASSWORD | ES_NUMBER, nullptr, nullptr},
            {1081, ControlKind::Static, 12, 266, 72, 16, kLabel, "再次输入读写频密码", nullptr},
            {1085, ControlKind::Edit, 90, 268, 76, 12, kEdit | ES_PASSWORD | ES_NUMBER, nullptr, nullptr},
            {1089, ControlKind::Static, 12, 286, 72, 16, kLabel, "写频时间", nullptr},
            {1093, ControlKind::Edit, 90, 288, 76, 12, kEdit | WS_DISABLED, nullptr, nullptr},
            {1208, ControlKind::Static, 12, 306, 72, 16, kLabel, "频段", nullptr},
            {1211, ControlKind::ComboBox, 90, 308, 76, 13, kCombo, nullptr, nullptr},

            // DMR setting, second column
            {1100, ControlKind::Static, 176, 166, 64, 16, kLabel, "VOX开关", nullptr},
            {1097, ControlKind::ComboBox, 246, 168, 64, 13, kCombo, nullptr, nullptr},
            {1106, ControlKind::Static, 176, 186, 64, 16, kLabel, "蓝牙开关", nullptr},
            {1103, ControlKind::ComboBox, 246, 188, 64, 13, kCombo, nullptr, nullptr},
            {1114, ControlKind::Static, 176, 206, 64, 16, kLabel, "扫描开关", nullptr},
            {1110, ControlKind::ComboBox, 246, 208, 64, 13, kCombo, nullptr, nullptr},
            {1122, ControlKind::Static, 176, 226, 64, 16, kLabel, "录音开关", nullptr},
            {1118, ControlKind::ComboBox, 246, 228, 64, 13, kCombo, nullptr, nullptr},
            {1373, ControlKind::Static, 176, 246, 64, 16, kLabel, "MIC降噪", nullptr},
            {1146, ControlKind::ComboBox, 246, 248, 64, 13, kCombo, nullptr, nullptr},
            {1155, ControlKind::Static, 176, 266, 64, 16, kLabel, "NFC开关", nullptr},
            {1361, ControlKind::ComboBox, 246, 268, 64, 13, kCombo, nullptr, nullptr},
            {1134, ControlKind::Static, 177, 316, 64, 16, kHiddenLabel, "定位开关", nullptr},
            {1126, ControlKind::ComboBox, 247, 318, 64, 13, kHiddenCombo, nullptr, nullptr},

            // GPS reporting, in its own frame
            {1144, ControlKind::CheckBox, 323, 168, 30, 10, kCheck, "GPS", nullptr},
            {1140, ControlKind::CheckBox, 329, 184, 140, 10, kCheck, "通过语音呼叫上报GPS信号", nullptr},
            {1362, ControlKind::CheckBox, 329, 204, 140, 10, kCheck, "通过数据方式上报GPS信号", nullptr},
            {1123, ControlKind::Static, 323, 221, 60, 16, kLabel, "上报周期", nullptr},
            {1381, ControlKind::ComboBox, 389, 223, 64, 13, kCombo, nullptr, nullptr},

            // DMR setting, third column
            {1356, ControlKind::Static, 319, 135, 64, 16, kHiddenLabel, "SPK降噪", nullptr},
            {1341, ControlKind::ComboBox, 389, 137, 60, 13, kHiddenCombo, nullptr, nullptr},
            {1082, ControlKind::Static, 319, 246, 64, 16, kLabel, "数字MIC增益", nullptr},
            {1329, ControlKind::Edit, 389, 248, 60, 12, kEdit | ES_NUMBER, nullptr, nullptr},
            {1083, ControlKind::Static, 319, 266, 64, 16, kLabel, "模拟MIC增益", nullptr},
            {1087, ControlKind::Edit, 389, 268, 60, 12, kEdit | ES_NUMBER, nullptr, nullptr},
            {1084, ControlKind::Static, 319, 286, 64, 16, kLabel, "SPK 增益", nullptr},
            {1088, ControlKind::Edit, 389, 288, 60, 12, kEdit | ES_UPPERCASE, nullptr, nullptr},
            {1200, ControlKind::Static, 319, 306, 64, 16, kLabel, "耳机音量", nullptr},
            {1197, ControlKind::ComboBox, 389, 308, 60, 13, kCombo, nullptr, nullptr},
            {1331, ControlKind::Static, 319, 345, 92, 8, WS_CHILD | SS_CENTER, "(建议值18)", nullptr},

            // DMR setting, fourth column
            {1166, ControlKind::Static, 490, 134, 64, 16, kHiddenLabel, "音量", nullptr},
            {1161, ControlKind::ComboBox, 560, 136, 60, 13, kHiddenCombo, nullptr, nullptr},
            {1175, ControlKind::Static, 490, 166, 64, 16, kLabel, "报警设置", nullptr},
            {1170, ControlKind::ComboBox, 560, 168, 60, 13, kCombo, nullptr, nullptr},
            {1184, ControlKind::Static, 490, 186, 64, 16, kLabel, "信道显示模式", nullptr},
            {1180, ControlKind::ComboBox, 560, 188, 60, 13, kCombo, nullptr, nullptr},
            {1192, ControlKind::Static, 490, 206, 64, 16, kLabel, "录音格式", nullptr},
            {1188, ControlKind::ComboBox, 560, 208, 60, 13, kCombo, nullptr, nullptr},
            {1198, ControlKind::Static, 490, 226, 64, 16, kLabel, "省电模式", nullptr},
            {1195, ControlKind::ComboBox, 560, 228, 60, 13, kCombo, nullptr, nullptr},
            {1199, ControlKind::Static, 490, 246, 64, 16, kLabel, "短消息模式", nullptr},
            {1196, ControlKind::ComboBox, 560, 248, 60, 13, kCombo, nullptr, nullptr},
            {1204, ControlKind::Static, 490, 309, 64, 16, kHiddenLabel, "避让方式", nullptr},
            {1201, ControlKind::ComboBox, 560, 311, 60, 13, kHiddenCombo, nullptr, nullptr},
            {1332, ControlKind::Static, 489, 344, 92, 8, WS_CHILD | SS_CENTER, "(建议值18)", nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
