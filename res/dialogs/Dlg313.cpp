/*
 * Builds the layout of the system settings page once, as one static DialogTemplate, and returns a
 * reference to it on every call. The controls sit in three frames stacked top to bottom: system,
 * custom keys and DMR. The DMR frame is split into four columns, plus a small unlabelled frame
 * around the GPS reporting options. Style sets are named once as local constants and reused by
 * every control of the same kind, so a hidden label or combo differs from its visible form only by
 * lacking WS_VISIBLE.
 */
#include "res/dialogs/SettingsDialogs.h"

namespace res {

using namespace plat;

// The system settings page. Each label comes right before the control it names, so the control
// takes the label's caption as its accessible name. Hidden controls (power level, GPS switch, SPK
// denoise, volume, TX admit and their labels, the two gain notes) stay hidden for the whole run.
const DialogTemplate& SystemSettingsTemplate() {
    using namespace dlg313;
    // Labels are two lines high around the middle of their control, so a caption wider than its
    // label wraps into view instead of losing its second line.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    // Same bits as kLabel without WS_VISIBLE, so the label keeps its caption, right alignment and
    // position but is not drawn. Only labels whose combo uses kHiddenCombo take it, so each hidden
    // pair keeps its label and field together.
    constexpr DWORD kHiddenLabel = WS_CHILD | SS_RIGHT | SS_CENTERIMAGE;
    // CBS_DROPDOWNLIST allows picking only and no typing, so the text the combo holds is always
    // one of its list items. WS_VSCROLL gives the dropped list a scroll bar once it holds more
    // items than fit.
    constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // Tab navigation in a dialog skips invisible controls, so WS_TABSTOP has no effect while a
    // combo built from this set is hidden. It keeps the set identical to kCombo apart from
    // visibility.
    constexpr DWORD kHiddenCombo = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // ES_AUTOHSCROLL scrolls text sideways once it reaches the right edge, so entries longer than
    // a 48- to 76-unit box can still be typed. Single edits add bits to this set: ES_PASSWORD |
    // ES_NUMBER masks the two password fields and limits them to digits, ES_NUMBER limits the mic
    // gains, ES_UPPERCASE upper-cases the SPK gain, and WS_DISABLED leaves the write time shown
    // but not editable.
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // BS_AUTOCHECKBOX flips its own check mark on each click, so code using the GPS and report
    // boxes only needs to read the state, not toggle it.
    constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    // Group boxes only draw a frame with a caption and take no tab stop. Each frame's y range
    // encloses its controls: system 0 to 32, custom keys 48 to 128, DMR 156 to 336. The GPS frame
    // runs from x 319 to 479 and y 169 to 243, around the check boxes at y 168 to 214 and the
    // report cycle row at 221.
    constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    // A function-local static is built on the first call, with thread-safe initialisation in
    // C++11, and lives until the program exits. The fields are id, width 666, height 368, no
    // caption (a child page with DS_CONTROL has no title bar), the control list and the window
    // style. Example: the wide frames run from x 10 to 10 + 632 = 642, and the rightmost field,
    // the work alone combo, ends at 575 + 48 = 623, inside both the frame and the 666 width.
    static const DialogTemplate t{
        IDD_DLG01,
        666,
        368,
        nullptr,
        {
            {IDC_GROUP_SYSTEM, ControlKind::GroupBox, 10, 0, 632, 32, kGroup, "系统用户设置", nullptr},
            {IDC_GROUP_CUSTOM_KEYS, ControlKind::GroupBox, 10, 48, 632, 80, kGroup, "自定义功能", nullptr},
            {IDC_GROUP_DMR, ControlKind::GroupBox, 10, 156, 632, 180, kGroup, "专网配置", nullptr},
            {IDC_STATIC, ControlKind::GroupBox, 319, 169, 160, 74, kGroup, nullptr, nullptr},

            // System setting
            {IDC_STATIC_RADIO_LANGUAGE, ControlKind::Static, 55, 9, 52, 16, kLabel, "主机语言", nullptr},
            {IDC_COMBO_RADIO_LANGUAGE, ControlKind::ComboBox, 115, 11, 52, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_POWER_LEVEL, ControlKind::Static, 186, 9, 52, 16, kHiddenLabel, "功率", nullptr},
            {IDC_COMBO_POWER_LEVEL, ControlKind::ComboBox, 245, 11, 68, 13, kHiddenCombo, nullptr, nullptr},

            // Customized button setting
            {IDC_STATIC_KEYPAD_BACKLIGHT, ControlKind::Static, 12, 60, 100, 16, kLabel, "按键背光", nullptr},
            {IDC_COMBO_KEYPAD_BACKLIGHT, ControlKind::ComboBox, 114, 62, 52, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_KEYPAD_DELAY, ControlKind::Static, 12, 80, 100, 16, kLabel, "按键背光持续时间(秒)",
             nullptr},
            {IDC_EDIT_KEYPAD_DELAY, ControlKind::Edit, 114, 82, 52, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_BACKLIGHT_TIME, ControlKind::Static, 176, 60, 64, 16, kLabel, "屏幕背光时间",
             nullptr},
            {IDC_COMBO_BACKLIGHT_TIME, ControlKind::ComboBox, 245, 62, 68, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_BRIGHTNESS, ControlKind::Static, 176, 80, 64, 16, kLabel, "屏幕背光亮度", nullptr},
            {IDC_COMBO_BRIGHTNESS, ControlKind::ComboBox, 246, 82, 68, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_KEYPAD_LOCK, ControlKind::Static, 176, 100, 64, 16, kLabel, "键盘锁", nullptr},
            {IDC_COMBO_KEYPAD_LOCK, ControlKind::ComboBox, 246, 102, 68, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_MANDOWN, ControlKind::Static, 339, 60, 64, 16, kLabel, "倒放", nullptr},
            {IDC_COMBO_MANDOWN, ControlKind::ComboBox, 409, 62, 48, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_MANDOWN_TIME, ControlKind::Static, 323, 80, 80, 16, kLabel, "倒放触发时间(秒)",
             nullptr},
            {IDC_EDIT_MANDOWN_TIME, ControlKind::Edit, 409, 82, 48, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_WORK_ALONE, ControlKind::Static, 505, 60, 64, 16, kLabel, "单独工作", nullptr},
            {IDC_COMBO_WORK_ALONE, ControlKind::ComboBox, 575, 62, 48, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_WORK_ALONE_TIME, ControlKind::Static, 465, 80, 104, 16, kLabel,
             "单独工作触发时间(分钟)", nullptr},
            {IDC_EDIT_WORK_ALONE_TIME, ControlKind::Edit, 575, 81, 48, 12, kEdit, nullptr, nullptr},

            // DMR setting, first column
            {IDC_STATIC_RADIO_ID, ControlKind::Static, 12, 166, 72, 16, kLabel, "数字-本机ID", nullptr},
            {IDC_EDIT_RADIO_ID, ControlKind::Edit, 90, 168, 76, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_DEVICE_NAME, ControlKind::Static, 12, 186, 72, 16, kLabel, "终端名字", nullptr},
            {IDC_EDIT_DEVICE_NAME, ControlKind::Edit, 90, 188, 76, 12, kEdit, nullptr, nullptr},
            {IDC_STATIC_TOT, ControlKind::Static, 12, 206, 72, 16, kLabel, "发射时限", nullptr},
            {IDC_COMBO_TOT, ControlKind::ComboBox, 90, 208, 76, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_CPS_ENCRYPT, ControlKind::Static, 12, 226, 72, 16, kLabel, "读写频加密", nullptr},
            {IDC_COMBO_CPS_ENCRYPT, ControlKind::ComboBox, 90, 228, 76, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_CPS_PASSWORD, ControlKind::Static, 12, 246, 72, 16, kLabel, "读写频密码", nullptr},
            {IDC_EDIT_CPS_PASSWORD, ControlKind::Edit, 90, 248, 76, 12, kEdit | ES_PASSWORD | ES_NUMBER,
             nullptr, nullptr},
            {IDC_STATIC_CPS_PASSWORD_AGAIN, ControlKind::Static, 12, 266, 72, 16, kLabel,
             "再次输入读写频密码", nullptr},
            {IDC_EDIT_CPS_PASSWORD_AGAIN, ControlKind::Edit, 90, 268, 76, 12, kEdit | ES_PASSWORD | ES_NUMBER,
             nullptr, nullptr},
            {IDC_STATIC_CPS_TIME, ControlKind::Static, 12, 286, 72, 16, kLabel, "写频时间", nullptr},
            {IDC_EDIT_CPS_TIME, ControlKind::Edit, 90, 288, 76, 12, kEdit | WS_DISABLED, nullptr, nullptr},
            {IDC_STATIC_FREQ_RANGE, ControlKind::Static, 12, 306, 72, 16, kLabel, "频段", nullptr},
            {IDC_COMBO_FREQ_RANGE, ControlKind::ComboBox, 90, 308, 76, 13, kCombo, nullptr, nullptr},

            // DMR setting, second column
            {IDC_STATIC_VOX, ControlKind::Static, 176, 166, 64, 16, kLabel, "VOX开关", nullptr},
            {IDC_COMBO_VOX, ControlKind::ComboBox, 246, 168, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_BLUETOOTH, ControlKind::Static, 176, 186, 64, 16, kLabel, "蓝牙开关", nullptr},
            {IDC_COMBO_BLUETOOTH, ControlKind::ComboBox, 246, 188, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_SCAN, ControlKind::Static, 176, 206, 64, 16, kLabel, "扫描开关", nullptr},
            {IDC_COMBO_SCAN, ControlKind::ComboBox, 246, 208, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_RECORD, ControlKind::Static, 176, 226, 64, 16, kLabel, "录音开关", nullptr},
            {IDC_COMBO_RECORD, ControlKind::ComboBox, 246, 228, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_NOISE_CANCEL, ControlKind::Static, 176, 246, 64, 16, kLabel, "MIC降噪", nullptr},
            {IDC_COMBO_NOISE_CANCEL, ControlKind::ComboBox, 246, 248, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_NFC, ControlKind::Static, 176, 266, 64, 16, kLabel, "NFC开关", nullptr},
            {IDC_COMBO_NFC, ControlKind::ComboBox, 246, 268, 64, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_GPS, ControlKind::Static, 177, 316, 64, 16, kHiddenLabel, "定位开关", nullptr},
            {IDC_COMBO_GPS, ControlKind::ComboBox, 247, 318, 64, 13, kHiddenCombo, nullptr, nullptr},

            // GPS reporting, in its own frame
            {IDC_CHECK_GPS, ControlKind::CheckBox, 323, 168, 34, 10, kCheck, "GPS", nullptr},
            {IDC_CHECK_REPORT_VOICE, ControlKind::CheckBox, 329, 184, 148, 10, kCheck,
             "通过语音呼叫上报GPS信号", nullptr},
            {IDC_CHECK_REPORT_DATA, ControlKind::CheckBox, 329, 204, 148, 10, kCheck,
             "通过数据方式上报GPS信号", nullptr},
            {IDC_STATIC_REPORT_CYCLE, ControlKind::Static, 323, 221, 60, 16, kLabel, "上报周期", nullptr},
            {IDC_COMBO_REPORT_CYCLE, ControlKind::ComboBox, 389, 223, 64, 13, kCombo, nullptr, nullptr},

            // DMR setting, third column
            {IDC_STATIC_SPK_DENOISE, ControlKind::Static, 319, 135, 64, 16, kHiddenLabel, "SPK降噪", nullptr},
            {IDC_COMBO_SPK_DENOISE, ControlKind::ComboBox, 389, 137, 60, 13, kHiddenCombo, nullptr, nullptr},
            {IDC_STATIC_DIGITAL_MIC_GAIN, ControlKind::Static, 319, 246, 64, 16, kLabel, "数字MIC增益",
             nullptr},
            {IDC_EDIT_DIGITAL_MIC_GAIN, ControlKind::Edit, 389, 248, 60, 12, kEdit | ES_NUMBER, nullptr,
             nullptr},
            {IDC_STATIC_ANALOG_MIC_GAIN, ControlKind::Static, 319, 266, 64, 16, kLabel, "模拟MIC增益",
             nullptr},
            {IDC_EDIT_ANALOG_MIC_GAIN, ControlKind::Edit, 389, 268, 60, 12, kEdit | ES_NUMBER, nullptr,
             nullptr},
            {IDC_STATIC_SPK_GAIN, ControlKind::Static, 319, 286, 64, 16, kLabel, "SPK 增益", nullptr},
            {IDC_EDIT_SPK_GAIN, ControlKind::Edit, 389, 288, 60, 12, kEdit | ES_UPPERCASE, nullptr, nullptr},
            {IDC_STATIC_HEADPHONE_VOLUME, ControlKind::Static, 319, 306, 64, 16, kLabel, "耳机音量", nullptr},
            {IDC_COMBO_HEADPHONE_VOLUME, ControlKind::ComboBox, 389, 308, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_DIGITAL_GAIN_NOTE, ControlKind::Static, 319, 345, 92, 8, WS_CHILD | SS_CENTER,
             "(建议值18)", nullptr},

            // DMR setting, fourth column
            {IDC_STATIC_VOLUME, ControlKind::Static, 490, 134, 64, 16, kHiddenLabel, "音量", nullptr},
            {IDC_COMBO_VOLUME, ControlKind::ComboBox, 560, 136, 60, 13, kHiddenCombo, nullptr, nullptr},
            {IDC_STATIC_SOS, ControlKind::Static, 490, 166, 64, 16, kLabel, "报警设置", nullptr},
            {IDC_COMBO_SOS, ControlKind::ComboBox, 560, 168, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_CHANNEL_MODE, ControlKind::Static, 490, 186, 64, 16, kLabel, "信道显示模式", nullptr},
            {IDC_COMBO_CHANNEL_MODE, ControlKind::ComboBox, 560, 188, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_RECORD_FORMAT, ControlKind::Static, 490, 206, 64, 16, kLabel, "录音格式", nullptr},
            {IDC_COMBO_RECORD_FORMAT, ControlKind::ComboBox, 560, 208, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_BATTERY_SAVE, ControlKind::Static, 490, 226, 64, 16, kLabel, "省电模式", nullptr},
            {IDC_COMBO_BATTERY_SAVE, ControlKind::ComboBox, 560, 228, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_SMS_MODE, ControlKind::Static, 490, 246, 64, 16, kLabel, "短消息模式", nullptr},
            {IDC_COMBO_SMS_MODE, ControlKind::ComboBox, 560, 248, 60, 13, kCombo, nullptr, nullptr},
            {IDC_STATIC_TX_ADMIT, ControlKind::Static, 490, 309, 64, 16, kHiddenLabel, "避让方式", nullptr},
            {IDC_COMBO_TX_ADMIT, ControlKind::ComboBox, 560, 311, 60, 13, kHiddenCombo, nullptr, nullptr},
            {IDC_STATIC_ANALOG_GAIN_NOTE, ControlKind::Static, 489, 344, 92, 8, WS_CHILD | SS_CENTER,
             "(建议值18)", nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    // Every call returns the same const object, so a caller may keep the reference for the whole
    // run but cannot change the layout through it.
    return t;
}

} // namespace res
