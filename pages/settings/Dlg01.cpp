/*
 * Builds the system settings page from tables: kCaptions labels the controls, Fill and FillLevels
 * build each option list in the UI language, and kHints supplies the help-bar text for each
 * control. OnInitDialog runs the base initialisation, clears the radio's remembered feature and
 * language strings, calls InitSystemPage, and then sets length limits and typing rules on the
 * edits. InitSystemPage fills every list, picks default selections, disables the governed edits
 * and applies the application's band type. OnCommand routes control notifications. Selection and
 * edit changes forget any stored value a control could not show, then call the matching handler.
 * Drop-downs and focus show hints.
 */
#include "pages/settings/Dlg01.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "core/PasswordRule.h"
#include "image/ADData.h"
#include "image/Codecs.h"
#include "image/ImageFile.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "res/dialogs/SettingsDialogs.h"

#include <cstdio>
#include <initializer_list>

using namespace plat;
using namespace res::dlg313;
using settings_text::Caption;
using settings_text::Pick;

namespace {

// In the order they are set.
constexpr Caption kCaptions[] = {
    {IDC_GROUP_SYSTEM, "System setting", "系统用户设置"},
    {IDC_STATIC_POWER_LEVEL, "Power level", "功率"},
    {IDC_STATIC_RADIO_LANGUAGE, "Radio language", "主机语言"},
    {IDC_GROUP_CUSTOM_KEYS, "Customized button setting", "自定义功能"},
    {IDC_STATIC_KEYPAD_BACKLIGHT, "Keypad backlight", "按键背光"},
    {IDC_STATIC_KEYPAD_DELAY, "Keypad backlight delay time(s)", "按键背光持续时间(秒)"},
    {IDC_STATIC_BACKLIGHT_TIME, "Backlight time", "屏幕背光时间"},
    {IDC_STATIC_BRIGHTNESS, "Backlight brightness", "屏幕背光亮度"},
    {IDC_STATIC_MANDOWN, "Mandown", "倒放"},
    {IDC_STATIC_MANDOWN_TIME, "Mandown trigger time(s)", "倒放触发时间(秒)"},
    {IDC_STATIC_WORK_ALONE, "Work alone", "单独工作"},
    {IDC_STATIC_WORK_ALONE_TIME, "Work alone trigger time(minute)", "单独工作触发时间(分钟)"},
    {IDC_GROUP_DMR, "DMR setting", "专网配置"},
    {IDC_STATIC_RADIO_ID, "Radio ID", "数字-本机ID"},
    {IDC_STATIC_DEVICE_NAME, "Device name", "终端名字"},
    {IDC_STATIC_TOT, "TOT", "发射时限"},
    {IDC_STATIC_VOX, "VOX", "VOX开关"},
    {IDC_STATIC_BLUETOOTH, "Bluetooth", "蓝牙开关"},
    {IDC_STATIC_SCAN, "Scan", "扫描开关"},
    {IDC_STATIC_RECORD, "Record", "录音开关"},
    {IDC_STATIC_GPS, "GPS", "定位开关"},
    {IDC_STATIC_KEYPAD_LOCK, "Keypad lock", "键盘锁"},
    {IDC_STATIC_VOLUME, "Volume", "音量"},
    {IDC_STATIC_SOS, "SOS setting", "报警设置"},
    {IDC_STATIC_CHANNEL_MODE, "Channel mode", "信道显示模式"},
    {IDC_STATIC_NOISE_CANCEL, "Noise cancellation", "MIC降噪"},
    {IDC_STATIC_SPK_DENOISE, "SPK denoise", "SPK降噪"},
    {IDC_STATIC_NFC, "NFC switch", "NFC开关"},
    {IDC_STATIC_RECORD_FORMAT, "Recording format", "录音格式"},
    {IDC_STATIC_TX_ADMIT, "TX admit", "避让方式"},
    {IDC_STATIC_BATTERY_SAVE, "Battery save mode", "省电模式"},
    {IDC_STATIC_CPS_ENCRYPT, "Cps encrypt", "读写频加密"},
    {IDC_STATIC_CPS_TIME, "Cps time", "写频时间"},
    {IDC_STATIC_CPS_PASSWORD, "Cps password", "读写频密码"},
    {IDC_STATIC_CPS_PASSWORD_AGAIN, "Cps password again", "再次输入读写频密码"},
    {IDC_STATIC_DIGITAL_GAIN_NOTE, "(recommend value to be 18)", "(建议值18)"},
    {IDC_STATIC_ANALOG_GAIN_NOTE, "(recommend value to be 18)", "(建议值18)"},
    {IDC_STATIC_DIGITAL_MIC_GAIN, "Digital mic gain", "数字MIC增益"},
    {IDC_STATIC_ANALOG_MIC_GAIN, "Analog mic gain", "模拟MIC增益"},
    {IDC_STATIC_SPK_GAIN, "SPK gain", "SPK 增益"},
    {IDC_STATIC_FREQ_RANGE, "Freq range", "频段"},
    {IDC_CHECK_REPORT_VOICE, "Report GPS signal through voice call", "通过语音呼叫上报GPS信号"},
    {IDC_CHECK_REPORT_DATA, "Report GPS signal through data report", "通过数据方式上报GPS信号"},
    {IDC_STATIC_REPORT_CYCLE, "Reporting cycle", "上报周期"},
    {IDC_STATIC_SMS_MODE, "Short message mode", "短消息模式"},
    {IDC_STATIC_HEADPHONE_VOLUME, "Headphone volume", "耳机音量"},
};

// One list entry in both UI languages. Fill chooses the text by the page language, and an entry's
// position becomes the index a save writes.
struct Item {
    const char* en;
    const char* zh; // null: the same text in both languages
};

// OFF must stay at index 0 and ON at index 1: the save stores a switch's time only when the
// switch's index is 1, and the refresh enables a time edit only for a stored value of 1.
constexpr Item kOffOn[] = {{"OFF", "关闭"}, {"ON", "开启"}};

// The combo is emptied first, so refilling a list never appends a second copy. Indexes follow the
// initializer's order.
void Fill(CComboBox& combo, bool english, std::initializer_list<Item> items) {
    combo.ResetContent();
    for (const Item& item : items)
        combo.AddString(Pick(english, item.en, item.zh ? item.zh : item.en));
}

// Builds the OFF/ON list for a plain switch, so its index 1 is ON.
void FillOffOn(CComboBox& combo, bool english) {
    Fill(combo, english, {kOffOn[0], kOffOn[1]});
}

// "Level %d" / "%d级" for each level.
void FillLevels(CComboBox& combo, bool english, int first, int last) {
    combo.ResetContent();
    // One item per level from first to last inclusive, so the index is level minus first. For 1..8
    // that gives eight items, and the brightness mapping turns index i into (i+1)*10. A stored 57
    // shows as 57/10-1 = 4, which is "Level 5".
    for (int level = first; level <= last; ++level) {
        // Thirty-two bytes hold "Level " and any int with room to spare.
        char text[32];
        if (english)
            std::snprintf(text, sizeof text, "Level %d", level);
        else
            std::snprintf(text, sizeof text, "%d%s", level, cp::A("级").c_str());
        combo.AddString(text);
    }
}

// One help-bar entry. ShowHint matches entries by id alone and takes the first match, so code only
// records which notification the control sends.
struct Hint {
    int id;
    int code; // CBN_DROPDOWN or EN_SETFOCUS
    const char* zhTitle;
    const char* enTitle;
    const char* zhLine;
    const char* enLine;
};

// Each entry lists the Chinese title before the English one, the reverse of Pick's argument order.
// ShowHint puts them in the right order.
constexpr Hint kHints[] = {
    {IDC_COMBO_POWER_LEVEL, CBN_DROPDOWN, "高低功率开关", "Tx power", "请选择高低功率开关",
     "Select Tx power"},
    {IDC_COMBO_KEYPAD_BACKLIGHT, CBN_DROPDOWN, "按键背光", "Keypad backlight", "请选择按键背光",
     "Select Keypad backlight"},
    {IDC_EDIT_KEYPAD_DELAY, EN_SETFOCUS, "按键背光持续时间", "Keypad backlight delay time",
     "单位为秒，最小1s，最大255s", "/s, Min. 1s, Max.255s"},
    {IDC_COMBO_BACKLIGHT_TIME, CBN_DROPDOWN, "屏幕背光时间", "Backlight time", "请选择屏幕背光时间",
     "Select Backlight time"},
    {IDC_COMBO_BRIGHTNESS, CBN_DROPDOWN, "屏幕背光亮度", "Backlight brightness", "请选择屏幕背光亮度",
     "Select Backlight brightness"},
    {IDC_COMBO_KEYPAD_LOCK, CBN_DROPDOWN, "键盘锁", "Keypad lock", "请选择键盘锁", "Select Keypad lock"},
    {IDC_COMBO_MANDOWN, CBN_DROPDOWN, "倒放", "Mandown", "请选择倒放", "Select Mandown"},
    {IDC_EDIT_MANDOWN_TIME, EN_SETFOCUS, "倒放触发时间", "Mandown trigger time", "单位为秒，最小1s，最大255s",
     "/s, Min. 1s, Max.255s"},
    {IDC_COMBO_WORK_ALONE, CBN_DROPDOWN, "单独工作", "Work alone", "请选择单独工作", "Select Work alone"},
    {IDC_EDIT_WORK_ALONE_TIME, EN_SETFOCUS, "单独工作触发时间", "Work alone trigger time",
     "单位为分钟，最小1分钟，最大255分钟", "/minute, Min. 1 minute, Max. 255 minute"},
    {IDC_EDIT_RADIO_ID, EN_SETFOCUS, "数字-本机ID", "Radio ID", "范围是1 - 16776415，或者16777215",
     "Range from 1-16776415, or 16777215"},
    // The Chinese line is "终端命名，限定%d个汉字或者%d个字母" with 8 and 16 filled in.
    {IDC_EDIT_DEVICE_NAME, EN_SETFOCUS, "终端名字-专网", "Device name-DMR",
     "终端命名，限定8个汉字或者16个字母", "Max. 16 letters"},
    {IDC_COMBO_TOT, CBN_DROPDOWN, "发射时限", "TOT", "请选择发射时限", "Select TOT"},
    {IDC_COMBO_CPS_ENCRYPT, CBN_DROPDOWN, "写频加密", "Cps encrypt", "请选择写频加密", "Select Cps encrypt"},
    {IDC_EDIT_CPS_PASSWORD, EN_SETFOCUS, "读写频密码", "Cps password", "请设置读写频密码(1-7位数字)",
     "Please setup cps password(1-7 digit numbers)"},
    {IDC_EDIT_CPS_PASSWORD_AGAIN, EN_SETFOCUS, "再次输入读写频密码", "Cps password", "请再次输入读写频密码",
     "Please input cps password again"},
    {IDC_COMBO_VOX, CBN_DROPDOWN, "VOX开关", "VOX", "请选择VOX开关", "Select VOX"},
    {IDC_COMBO_BLUETOOTH, CBN_DROPDOWN, "蓝牙开关", "Bluetooth", "请选择蓝牙开关", "Select Bluetooth"},
    {IDC_COMBO_SCAN, CBN_DROPDOWN, "扫描开关", "Scan", "请选择扫描开关", "Select Scan"},
    {IDC_COMBO_RECORD, CBN_DROPDOWN, "录音开关", "Record", "请选择录音开关", "Select Record"},
    {IDC_COMBO_GPS, CBN_DROPDOWN, "定位开关", "GPS", "请选择定位开关", "Select GPS"},
    {IDC_COMBO_NOISE_CANCEL, CBN_DROPDOWN, "MIC降噪", "Noise cancellation", "请选择MIC降噪",
     "Select Noise cancellation"},
    {IDC_COMBO_SPK_DENOISE, CBN_DROPDOWN, "SPK降噪", "SPK denoise", "请选择SPK降噪", "Select SPK denoise"},
    {IDC_COMBO_NFC, CBN_DROPDOWN, "NFC开关", "NFC switch", "请选择NFC开关", "Select NFC switch"},
    {IDC_COMBO_VOLUME, CBN_DROPDOWN, "音量", "Volume", "请选择音量", "Select Volume"},
    {IDC_COMBO_SOS, CBN_DROPDOWN, "报警设置", "SOS setting", "请选择报警设置", "Select SOS setting"},
    {IDC_COMBO_CHANNEL_MODE, CBN_DROPDOWN, "信道显示模式", "Channel mode", "请选择信道显示模式",
     "Select Channel mode"},
    {IDC_COMBO_RECORD_FORMAT, CBN_DROPDOWN, "录音格式", "Recording format", "请选择录音格式",
     "Select Recording format"},
    {IDC_COMBO_BATTERY_SAVE, CBN_DROPDOWN, "省电模式", "Battery save mode", "请选择省电模式",
     "Select Battery save mode"},
    {IDC_COMBO_TX_ADMIT, CBN_DROPDOWN, "避让方式", "TX admit", "请选择避让方式", "Select TX admit"},
    {IDC_EDIT_DIGITAL_MIC_GAIN, EN_SETFOCUS, "数字MIC增益", "Digital mic gain", "范围: 0 - 44, 建议值18",
     "Range: 0 - 44, recommend value to be 18"},
    {IDC_EDIT_ANALOG_MIC_GAIN, EN_SETFOCUS, "模拟MIC增益", "Analog mic gain", "范围: 0 - 44, 建议值18",
     "Range: 0 - 44, recommend value to be 18"},
    // A title alone: the help bar stops at the empty first line.
    {IDC_EDIT_SPK_GAIN, EN_SETFOCUS, "RF4819的寄存器值，默认0xB3B3",
     "Register value of RF4819, default 0xB3B3", "", ""},
};

} // namespace

// The page is built from the system settings template. Its controls exist only once the dialog has
// been created.
CDlg01::CDlg01() : CDialog(res::SystemSettingsTemplate()) {}

CDlg01::~CDlg01() = default;

// A language type of "1" selects English texts. Any other value selects Chinese.
bool CDlg01::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

// Binds every member to its template control. The members have to be bound before InitSystemPage
// and the edit limits can use them.
void CDlg01::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_POWER_LEVEL, m_cmbPowerLevel);
    DDX_Control(pDX, IDC_COMBO_KEYPAD_BACKLIGHT, m_cmbKeypadBacklight);
    DDX_Control(pDX, IDC_EDIT_KEYPAD_DELAY, m_edtKeypadDelay);
    DDX_Control(pDX, IDC_COMBO_BACKLIGHT_TIME, m_cmbBacklightTime);
    DDX_Control(pDX, IDC_COMBO_BRIGHTNESS, m_cmbBrightness);
    DDX_Control(pDX, IDC_COMBO_KEYPAD_LOCK, m_cmbKeypadLock);
    DDX_Control(pDX, IDC_COMBO_MANDOWN, m_cmbMandown);
    DDX_Control(pDX, IDC_EDIT_MANDOWN_TIME, m_edtMandownTime);
    DDX_Control(pDX, IDC_COMBO_WORK_ALONE, m_cmbWorkAlone);
    DDX_Control(pDX, IDC_EDIT_WORK_ALONE_TIME, m_edtWorkAloneTime);
    DDX_Control(pDX, IDC_COMBO_TOT, m_cmbTot);
    DDX_Control(pDX, IDC_EDIT_CPS_PASSWORD, m_edtCpsPassword);
    DDX_Control(pDX, IDC_EDIT_CPS_PASSWORD_AGAIN, m_edtCpsPasswordAgain);
    DDX_Control(pDX, IDC_EDIT_CPS_TIME, m_edtCpsTime);
    DDX_Control(pDX, IDC_COMBO_VOX, m_cmbVox);
    DDX_Control(pDX, IDC_COMBO_BLUETOOTH, m_cmbBluetooth);
    DDX_Control(pDX, IDC_COMBO_SCAN, m_cmbScan);
    DDX_Control(pDX, IDC_COMBO_RECORD, m_cmbRecord);
    DDX_Control(pDX, IDC_COMBO_GPS, m_cmbGps);
    DDX_Control(pDX, IDC_COMBO_NOISE_CANCEL, m_cmbNoiseCancel);
    DDX_Control(pDX, IDC_COMBO_SPK_DENOISE, m_cmbSpkDenoise);
    DDX_Control(pDX, IDC_COMBO_NFC, m_cmbNfc);
    DDX_Control(pDX, IDC_COMBO_VOLUME, m_cmbVolume);
    DDX_Control(pDX, IDC_COMBO_SOS, m_cmbSos);
    DDX_Control(pDX, IDC_COMBO_CHANNEL_MODE, m_cmbChannelMode);
    DDX_Control(pDX, IDC_COMBO_RECORD_FORMAT, m_cmbRecordFormat);
    DDX_Control(pDX, IDC_COMBO_BATTERY_SAVE, m_cmbBatterySave);
    DDX_Control(pDX, IDC_COMBO_TX_ADMIT, m_cmbTxAdmit);
    DDX_Control(pDX, IDC_COMBO_CPS_ENCRYPT, m_cmbCpsEncrypt);
    DDX_Control(pDX, IDC_EDIT_RADIO_ID, m_edtRadioId);
    DDX_Control(pDX, IDC_EDIT_DEVICE_NAME, m_edtDeviceName);
    DDX_Control(pDX, IDC_EDIT_ANALOG_MIC_GAIN, m_edtAnalogMicGain);
    DDX_Control(pDX, IDC_EDIT_DIGITAL_MIC_GAIN, m_edtDigitalMicGain);
    DDX_Control(pDX, IDC_EDIT_SPK_GAIN, m_edtSpkGain);
    DDX_Control(pDX, IDC_COMBO_FREQ_RANGE, m_cmbFreqRange);
    DDX_Control(pDX, IDC_COMBO_RADIO_LANGUAGE, m_cmbRadioLanguage);
    DDX_Control(pDX, IDC_CHECK_GPS, m_chkGps);
    DDX_Control(pDX, IDC_CHECK_REPORT_VOICE, m_chkReportVoice);
    DDX_Control(pDX, IDC_CHECK_REPORT_DATA, m_chkReportData);
    DDX_Control(pDX, IDC_COMBO_REPORT_CYCLE, m_cmbReportCycle);
    DDX_Control(pDX, IDC_COMBO_SMS_MODE, m_cmbSmsMode);
    DDX_Control(pDX, IDC_COMBO_HEADPHONE_VOLUME, m_cmbHeadphoneVolume);
}

bool CDlg01::OnInitDialog() {
    CDialog::OnInitDialog();
    // With the language list cleared, InitSystemPage's call to SetRadioLanguages sees an empty
    // list. The header says that list then offers the UI language's own language.
    m_strRadioFeatures.clear();
    m_strRadioLanguages.clear();
    InitSystemPage();
    // Three characters allow up to 999. The save's time rule then clamps the value to 1..255.
    for (CEdit* edit : {&m_edtKeypadDelay, &m_edtMandownTime, &m_edtWorkAloneTime})
        edit->LimitText(3);
    // Eight digits cover the largest radio ID named in the hint, 16777215.
    m_edtRadioId.LimitText(8);
    m_edtDeviceName.LimitText(16);
    // Sixteen bytes are eight Chinese characters, but the image's field holds seven of them in UTF-8:
    // typing stops where the stored name would no longer hold what was typed.
    m_edtDeviceName.SetTypingRule(
        [](const std::string& ansi) { return NameFits(cp::Trim(ansi), std::size_t{kDeviceNameBytes}); });
    // Seven characters match the hint's rule of 1 to 7 digits.
    m_edtCpsPassword.LimitText(7);
    m_edtCpsPasswordAgain.LimitText(7);
    m_edtCpsPassword.SetPasswordChar('*');
    m_edtCpsPasswordAgain.SetPasswordChar('*');
    // Digits alone, pasted as well as typed: the password goes to the radio inside a command line.
    m_edtCpsPassword.SetTypingRule(PasswordEditAccepts);
    m_edtCpsPasswordAgain.SetTypingRule(PasswordEditAccepts);
    // Two digits allow up to 99. The save's gain rule clamps above 44, and an empty edit is saved
    // as 24.
    m_edtDigitalMicGain.LimitText(2);
    m_edtAnalogMicGain.LimitText(2);
    // Four characters hold one 16-bit word in hex, the same width the refresh writes with "%04X".
    m_edtSpkGain.LimitText(4);
    return true;
}

// Sets each control's text from kCaptions in the chosen language.
void CDlg01::SetCaptions(bool english) {
    settings_text::SetCaptions(*this, kCaptions, english);
}

void CDlg01::InitSystemPage() {
    const bool english = IsEnglish();

    // The two gain notes never show.
    Static(IDC_STATIC_DIGITAL_GAIN_NOTE).ShowWindow(SW_HIDE);
    Static(IDC_STATIC_ANALOG_GAIN_NOTE).ShowWindow(SW_HIDE);

    // Captions are set first and the lists after, all in the same language, which IsEnglish reads
    // once at the start.
    SetCaptions(english);

    // Five items. The refresh selects index 4, "Not set locally", when bit 0x20 of the GPS byte is
    // set. Otherwise it takes indexes 0..3 from the two cycle bits.
    Fill(m_cmbReportCycle, english,
         {{"10s", nullptr},
          {"20s", nullptr},
          {"30s", nullptr},
          {"45s", nullptr},
          {"Not set locally", "本地不设置"}});
    m_cmbReportCycle.SetCurSel(0);
    // The index is packed into the message byte through the headphone shift and mask when the page
    // is saved.
    Fill(m_cmbHeadphoneVolume, english,
         {{"Minimum", "最小"}, {"Second level", "第二级"}, {"Third level", "第三级"}, {"Maximum", "最大"}});
    m_cmbHeadphoneVolume.SetCurSel(0);

    // These edits stay disabled until data is shown. The refresh enables each one only when its
    // switch's stored value is 1.
    m_edtKeypadDelay.EnableWindow(false);
    m_edtMandownTime.EnableWindow(false);
    m_edtWorkAloneTime.EnableWindow(false);

    // Six items, with index 5 as Always On. The save sets the backlight flag only for index 1.
    Fill(m_cmbBacklightTime, english,
         {{"10s", nullptr},
          {"20s", nullptr},
          {"30s", nullptr},
          {"60s", nullptr},
          {"120s", nullptr},
          {"Always On", "常开"}});
    // Brightness levels 1 to 8 map to stored values 10 to 80 in steps of ten.
    FillLevels(m_cmbBrightness, english, 1, 8);
    Fill(m_cmbKeypadBacklight, english, {{"OFF", "关闭"}, {"ON", "开启"}, {"Always On", "常亮"}});
    FillOffOn(m_cmbKeypadLock, english);
    FillOffOn(m_cmbMandown, english);
    FillOffOn(m_cmbWorkAlone, english);
    FillOffOn(m_cmbGps, english);
    // Nine levels starting at 0, so selecting index 5 shows "Level 5". The refresh always
    // reselects it.
    FillLevels(m_cmbVolume, english, 0, 8);
    m_cmbVolume.SetCurSel(5);
    Fill(m_cmbSos, english, {{"Call SOS", "呼叫报警"}, {"Local SOS", "本地报警"}});
    Fill(m_cmbChannelMode, english,
         {{"Show all", "全部显示"}, {"Channel name", "显示信道名"}, {"Frequency", "显示频率值"}});

    // The list is empty and bWarn is false, so the language check runs in mode 1 and no warning
    // can appear.
    SetRadioLanguages(m_strRadioLanguages, false);

    FillOffOn(m_cmbVox, english);
    FillOffOn(m_cmbBluetooth, english);
    Fill(m_cmbPowerLevel, english, {{"Low power", "低功率"}, {"High power", "高功率"}});
    FillOffOn(m_cmbScan, english);
    FillOffOn(m_cmbRecord, english);
    FillOffOn(m_cmbNoiseCancel, english);
    FillOffOn(m_cmbSpkDenoise, english);
    // SPK denoise always shows OFF. The save writes 0 for it whatever the combo shows.
    m_cmbSpkDenoise.SetCurSel(0);
    FillOffOn(m_cmbNfc, english);
    Fill(m_cmbRecordFormat, english, {{"PCM", nullptr}, {"AMBE", nullptr}});
    // Index 1 makes AMBE the default recording format.
    m_cmbRecordFormat.SetCurSel(1);
    Fill(m_cmbTxAdmit, english, {{"Always allow", "不避让"}, {"Channel free", "全避让"}});
    Fill(m_cmbCpsEncrypt, english, {{"Disable", "不加密"}, {"Enable", "加密"}});
    m_edtCpsPassword.EnableWindow(false);
    m_edtCpsPasswordAgain.EnableWindow(false);
    Fill(m_cmbBatterySave, english, {{"OFF", "关闭"}, {"1:1", nullptr}, {"1:2", nullptr}, {"1:4", nullptr}});
    Fill(m_cmbSmsMode, english, {{"Standard", "标准"}, {"HYT", nullptr}, {"MOTO", nullptr}});
    // Thirty to 240 seconds in steps of 30 gives eight items at indexes 0..7, and Unlimited is
    // index 8. The default index 5 is 180s. A save stores (5+1)*30 = 180, and Unlimited is stored
    // as 0xFF.
    m_cmbTot.ResetContent();
    for (int seconds = 30; seconds <= 240; seconds += 30)
        m_cmbTot.AddString(std::to_string(seconds) + "s");
    m_cmbTot.AddString(Pick(english, "Unlimited", "无限制"));
    m_cmbTot.SetCurSel(5);

    // Both gains start at 18, the value the hints recommend.
    m_edtDigitalMicGain.SetWindowText("18");
    m_edtAnalogMicGain.SetWindowText("18");

    Fill(m_cmbFreqRange, english,
         {{"[136-174MHz]", nullptr}, {"[350-400MHz]", nullptr}, {"[400-470MHz]", nullptr}});
    // Types 0 and 1 are kept as they are, and any other value falls to 2, the 400-470MHz item. A
    // type of 7 therefore selects the third band.
    const int type =
        theApp.m_nFreqRangeType == 0 || theApp.m_nFreqRangeType == 1 ? theApp.m_nFreqRangeType : 2;
    m_cmbFreqRange.SetCurSel(type);
    // The band limits go into the application object, which holds them for the rest of the
    // program.
    const FreqBand limits = FreqBandLimits(type);
    theApp.m_dBandLow = limits.lowMHz;
    theApp.m_dBandHigh = limits.highMHz;
    // Only the main form's band number is set here. Unlike a user's band change, this empties no
    // channel counts.
    if (m_pMainDlg)
        m_pMainDlg->m_nFreqBand = type;
}

// Does nothing until the main form exists, since the help bar belongs to it.
void CDlg01::ShowHint(int id) {
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    for (const Hint& h : kHints) {
        if (h.id != id)
            continue;
        // The English text is picked first. The three trailing empty strings leave the help bar's
        // other lines blank.
        m_pMainDlg->ShowHelpText(Pick(english, h.enTitle, h.zhTitle), Pick(english, h.enLine, h.zhLine), "",
                                 "", "");
        return;
    }
}

// Handled notifications return early. Only codes that fall out of the switch reach the base class.
void CDlg01::OnCommand(int id, int code) {
    switch (code) {
    case CBN_SELCHANGE:
        // The user chose a value: a stored value the list could not show is given up.
        ForgetStoredValue(id);
        switch (id) {
        case IDC_COMBO_KEYPAD_BACKLIGHT:
            OnCbnSelchangeKeypadBacklight();
            return;
        case IDC_COMBO_BACKLIGHT_TIME:
            OnCbnSelchangeBacklightTime();
            return;
        case IDC_COMBO_MANDOWN:
            OnCbnSelchangeMandown();
            return;
        case IDC_COMBO_WORK_ALONE:
            OnCbnSelchangeWorkAlone();
            return;
        case IDC_COMBO_CPS_ENCRYPT:
            OnCbnSelchangeCpsEncrypt();
            return;
        case IDC_COMBO_FREQ_RANGE:
            OnCbnSelchangeFreqRange();
            return;
        case IDC_COMBO_RADIO_LANGUAGE:
            OnCbnSelchangeRadioLanguage();
            return;
        default:
            return;
        }
    // A combo's drop-down and an edit's focus show the same hint, looked up by control id.
    case CBN_DROPDOWN:
        ShowHint(id);
        return;
    case EN_SETFOCUS:
        ShowHint(id);
        return;
    // RefreshData sets m_bRefreshing while it fills the edits. Without this check, the refresh's
    // own text changes would forget the stored values it has just kept.
    case EN_CHANGE:
        if (!m_bRefreshing)
            ForgetStoredValue(id);
        switch (id) {
        case IDC_EDIT_KEYPAD_DELAY:
            OnEnChangeKeypadDelay();
            return;
        case IDC_EDIT_MANDOWN_TIME:
            OnEnChangeMandownTime();
            return;
        case IDC_EDIT_WORK_ALONE_TIME:
            OnEnChangeWorkAloneTime();
            return;
        case IDC_EDIT_RADIO_ID:
            OnEnChangeRadioId();
            return;
        case IDC_EDIT_DEVICE_NAME:
            OnEnChangeDeviceName();
            return;
        case IDC_EDIT_DIGITAL_MIC_GAIN:
            OnEnChangeDigitalMicGain();
            return;
        case IDC_EDIT_ANALOG_MIC_GAIN:
            OnEnChangeAnalogMicGain();
            return;
        default:
            return;
        }
    // Kill-focus is handled only for the two password edits. Other edits ignore it and do not
    // reach the base class.
    case EN_KILLFOCUS:
        if (id == IDC_EDIT_CPS_PASSWORD)
            OnEnKillfocusCpsPassword();
        else if (id == IDC_EDIT_CPS_PASSWORD_AGAIN)
            OnEnKillfocusCpsPasswordAgain();
        return;
    // Only the GPS check box is handled here. Clicks on any other button go to the base class.
    case BN_CLICKED:
        if (id == IDC_CHECK_GPS) {
            OnBnClickedGps();
            return;
        }
        break;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}
