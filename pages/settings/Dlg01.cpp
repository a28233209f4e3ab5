#include "pages/settings/Dlg01.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "pages/settings/SettingsText.h"
#include "platform/CodePage.h"
#include "res/dialogs/SettingsDialogs.h"

#include <cstdio>
#include <initializer_list>

using namespace plat;
using settings_text::Pick;

namespace {

struct Caption {
    int id;
    const char* en;
    const char* zh;
};

// In the order they are set.
constexpr Caption kCaptions[] = {
    {1001, "System setting", "系统用户设置"},
    {1010, "Power level", "功率"},
    {1018, "Radio language", "主机语言"},
    {1003, "Customized button setting", "自定义功能"},
    {1012, "Keypad backlight", "按键背光"},
    {1014, "Keypad backlight delay time(s)", "按键背光持续时间(秒)"},
    {1017, "Backlight time", "屏幕背光时间"},
    {1021, "Backlight brightness", "屏幕背光亮度"},
    {1029, "Mandown", "倒放"},
    {1031, "Mandown trigger time(s)", "倒放触发时间(秒)"},
    {1039, "Work alone", "单独工作"},
    {1042, "Work alone trigger time(minute)", "单独工作触发时间(分钟)"},
    {1005, "DMR setting", "专网配置"},
    {1048, "Radio ID", "数字-本机ID"},
    {1056, "Device name", "终端名字"},
    {1064, "TOT", "发射时限"},
    {1100, "VOX", "VOX开关"},
    {1106, "Bluetooth", "蓝牙开关"},
    {1114, "Scan", "扫描开关"},
    {1122, "Record", "录音开关"},
    {1134, "GPS", "定位开关"},
    {1025, "Keypad lock", "键盘锁"},
    {1166, "Volume", "音量"},
    {1175, "SOS setting", "报警设置"},
    {1184, "Channel mode", "信道显示模式"},
    {1373, "Noise cancellation", "MIC降噪"},
    {1356, "SPK denoise", "SPK降噪"},
    {1155, "NFC switch", "NFC开关"},
    {1192, "Recording format", "录音格式"},
    {1204, "TX admit", "避让方式"},
    {1198, "Battery save mode", "省电模式"},
    {1207, "Cps encrypt", "读写频加密"},
    {1089, "Cps time", "写频时间"},
    {1073, "Cps password", "读写频密码"},
    {1081, "Cps password again", "再次输入读写频密码"},
    {1331, "(recommend value to be 18)", "(建议值18)"},
    {1332, "(recommend value to be 18)", "(建议值18)"},
    {1082, "Digital mic gain", "数字MIC增益"},
    {1083, "Analog mic gain", "模拟MIC增益"},
    {1084, "SPK gain", "SPK 增益"},
    {1208, "Freq range", "频段"},
    {1140, "Report GPS signal through voice call", "通过语音呼叫上报GPS信号"},
    {1362, "Report GPS signal through data report", "通过数据方式上报GPS信号"},
    {1123, "Reporting cycle", "上报周期"},
    {1199, "Short message mode", "短消息模式"},
    {1200, "Headphone volume", "耳机音量"},
};

struct Item {
    const char* en;
    const char* zh; // null: the same text in both languages
};

constexpr Item kOffOn[] = {{"OFF", "关闭"}, {"ON", "开启"}};

void Fill(CComboBox& combo, bool english, std::initializer_list<Item> items) {
    combo.ResetContent();
    for (const Item& item : items)
        combo.AddString(Pick(english, item.en, item.zh ? item.zh : item.en));
}

void FillOffOn(CComboBox& combo, bool english) {
    Fill(combo, english, {kOffOn[0], kOffOn[1]});
}

// "Level %d" / "%d级" for each level.
void FillLevels(CComboBox& combo, bool english, int first, int last) {
    combo.ResetContent();
    for (int level = first; level <= last; ++level) {
        char text[32];
        if (english)
            std::snprintf(text, sizeof text, "Level %d", level);
        else
            std::snprintf(text, sizeof text, "%d%s", level, cp::A("级").c_str());
        combo.AddString(text);
    }
}

struct Hint {
    int id;
    int code; // CBN_DROPDOWN or EN_SETFOCUS
    const char* zhTitle;
    const char* enTitle;
    const char* zhLine;
    const char* enLine;
};

constexpr Hint kHints[] = {
    {1011, CBN_DROPDOWN, "高低功率开关", "Tx power", "请选择高低功率开关", "Select Tx power"},
    {1013, CBN_DROPDOWN, "按键背光", "Keypad backlight", "请选择按键背光", "Select Keypad backlight"},
    {1016, EN_SETFOCUS, "按键背光持续时间", "Keypad backlight delay time", "单位为秒，最小1s，最大255s",
     "/s, Min. 1s, Max.255s"},
    {1015, CBN_DROPDOWN, "屏幕背光时间", "Backlight time", "请选择屏幕背光时间", "Select Backlight time"},
    {1019, CBN_DROPDOWN, "屏幕背光亮度", "Backlight brightness", "请选择屏幕背光亮度",
     "Select Backlight brightness"},
    {1023, CBN_DROPDOWN, "键盘锁", "Keypad lock", "请选择键盘锁", "Select Keypad lock"},
    {1027, CBN_DROPDOWN, "倒放", "Mandown", "请选择倒放", "Select Mandown"},
    {1033, EN_SETFOCUS, "倒放触发时间", "Mandown trigger time", "单位为秒，最小1s，最大255s",
     "/s, Min. 1s, Max.255s"},
    {1036, CBN_DROPDOWN, "单独工作", "Work alone", "请选择单独工作", "Select Work alone"},
    {1045, EN_SETFOCUS, "单独工作触发时间", "Work alone trigger time", "单位为分钟，最小1分钟，最大255分钟",
     "/minute, Min. 1 minute, Max. 255 minute"},
    {1052, EN_SETFOCUS, "数字-本机ID", "Radio ID", "范围是1 - 16776415，或者16777215",
     "Range from 1-16776415, or 16777215"},
    // The Chinese line is "终端命名，限定%d个汉字或者%d个字母" with 8 and 16 filled in.
    {1060, EN_SETFOCUS, "终端名字-专网", "Device name-DMR", "终端命名，限定8个汉字或者16个字母",
     "Max. 16 letters"},
    {1069, CBN_DROPDOWN, "发射时限", "TOT", "请选择发射时限", "Select TOT"},
    {1210, CBN_DROPDOWN, "写频加密", "Cps encrypt", "请选择写频加密", "Select Cps encrypt"},
    {1077, EN_SETFOCUS, "读写频密码", "Cps password", "请设置读写频密码(1-7位数字)",
     "Please setup cps password(1-7 digit numbers)"},
    {1085, EN_SETFOCUS, "再次输入读写频密码", "Cps password", "请再次输入读写频密码",
     "Please input cps password again"},
    {1097, CBN_DROPDOWN, "VOX开关", "VOX", "请选择VOX开关", "Select VOX"},
    {1103, CBN_DROPDOWN, "蓝牙开关", "Bluetooth", "请选择蓝牙开关", "Select Bluetooth"},
    {1110, CBN_DROPDOWN, "扫描开关", "Scan", "请选择扫描开关", "Select Scan"},
    {1118, CBN_DROPDOWN, "录音开关", "Record", "请选择录音开关", "Select Record"},
    {1126, CBN_DROPDOWN, "定位开关", "GPS", "请选择定位开关", "Select GPS"},
    {1146, CBN_DROPDOWN, "MIC降噪", "Noise cancellation", "请选择MIC降噪", "Select Noise cancellation"},
    {1341, CBN_DROPDOWN, "SPK降噪", "SPK denoise", "请选择SPK降噪", "Select SPK denoise"},
    {1361, CBN_DROPDOWN, "NFC开关", "NFC switch", "请选择NFC开关", "Select NFC switch"},
    {1161, CBN_DROPDOWN, "音量", "Volume", "请选择音量", "Select Volume"},
    {1170, CBN_DROPDOWN, "报警设置", "SOS setting", "请选择报警设置", "Select SOS setting"},
    {1180, CBN_DROPDOWN, "信道显示模式", "Channel mode", "请选择信道显示模式", "Select Channel mode"},
    {1188, CBN_DROPDOWN, "录音格式", "Recording format", "请选择录音格式", "Select Recording format"},
    {1195, CBN_DROPDOWN, "省电模式", "Battery save mode", "请选择省电模式", "Select Battery save mode"},
    {1201, CBN_DROPDOWN, "避让方式", "TX admit", "请选择避让方式", "Select TX admit"},
    {1329, EN_SETFOCUS, "数字MIC增益", "Digital mic gain", "范围: 0 - 44, 建议值18",
     "Range: 0 - 44, recommend value to be 18"},
    {1087, EN_SETFOCUS, "模拟MIC增益", "Analog mic gain", "范围: 0 - 44, 建议值18",
     "Range: 0 - 44, recommend value to be 18"},
    // A title alone: the help bar stops at the empty first line.
    {1088, EN_SETFOCUS, "RF4819的寄存器值，默认0xB3B3", "Register value of RF4819, default 0xB3B3", "", ""},
};

} // namespace

CDlg01::CDlg01() : CDialog(res::SystemSettingsTemplate()) {}

CDlg01::~CDlg01() = default;

bool CDlg01::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

void CDlg01::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1011, m_cmbPowerLevel);
    DDX_Control(pDX, 1013, m_cmbKeypadBacklight);
    DDX_Control(pDX, 1016, m_edtKeypadDelay);
    DDX_Control(pDX, 1015, m_cmbBacklightTime);
    DDX_Control(pDX, 1019, m_cmbBrightness);
    DDX_Control(pDX, 1023, m_cmbKeypadLock);
    DDX_Control(pDX, 1027, m_cmbMandown);
    DDX_Control(pDX, 1033, m_edtMandownTime);
    DDX_Control(pDX, 1036, m_cmbWorkAlone);
    DDX_Control(pDX, 1045, m_edtWorkAloneTime);
    DDX_Control(pDX, 1069, m_cmbTot);
    DDX_Control(pDX, 1077, m_edtCpsPassword);
    DDX_Control(pDX, 1085, m_edtCpsPasswordAgain);
    DDX_Control(pDX, 1093, m_edtCpsTime);
    DDX_Control(pDX, 1097, m_cmbVox);
    DDX_Control(pDX, 1103, m_cmbBluetooth);
    DDX_Control(pDX, 1110, m_cmbScan);
    DDX_Control(pDX, 1118, m_cmbRecord);
    DDX_Control(pDX, 1126, m_cmbGps);
    DDX_Control(pDX, 1146, m_cmbNoiseCancel);
    DDX_Control(pDX, 1341, m_cmbSpkDenoise);
    DDX_Control(pDX, 1361, m_cmbNfc);
    DDX_Control(pDX, 1161, m_cmbVolume);
    DDX_Control(pDX, 1170, m_cmbSos);
    DDX_Control(pDX, 1180, m_cmbChannelMode);
    DDX_Control(pDX, 1188, m_cmbRecordFormat);
    DDX_Control(pDX, 1195, m_cmbBatterySave);
    DDX_Control(pDX, 1201, m_cmbTxAdmit);
    DDX_Control(pDX, 1210, m_cmbCpsEncrypt);
    DDX_Control(pDX, 1052, m_edtRadioId);
    DDX_Control(pDX, 1060, m_edtDeviceName);
    DDX_Control(pDX, 1087, m_edtAnalogMicGain);
    DDX_Control(pDX, 1329, m_edtDigitalMicGain);
    DDX_Control(pDX, 1088, m_edtSpkGain);
    DDX_Control(pDX, 1211, m_cmbFreqRange);
    DDX_Control(pDX, 1020, m_cmbRadioLanguage);
    DDX_Control(pDX, 1144, m_chkGps);
    DDX_Control(pDX, 1140, m_chkReportVoice);
    DDX_Control(pDX, 1362, m_chkReportData);
    DDX_Control(pDX, 1381, m_cmbReportCycle);
    DDX_Control(pDX, 1196, m_cmbSmsMode);
    DDX_Control(pDX, 1197, m_cmbHeadphoneVolume);
}

bool CDlg01::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strRadioFeatures.clear();
    m_strRadioLanguages.clear();
    InitSystemPage();
    for (CEdit* edit : {&m_edtKeypadDelay, &m_edtMandownTime, &m_edtWorkAloneTime})
        edit->LimitText(3);
    m_edtRadioId.LimitText(8);
    m_edtDeviceName.LimitText(16);
    m_edtCpsPassword.LimitText(7);
    m_edtCpsPasswordAgain.LimitText(7);
    m_edtCpsPassword.SetPasswordChar('*');
    m_edtCpsPasswordAgain.SetPasswordChar('*');
    m_edtDigitalMicGain.LimitText(2);
    m_edtAnalogMicGain.LimitText(2);
    m_edtSpkGain.LimitText(4);
    return true;
}

void CDlg01::SetCaptions(bool english) {
    for (const Caption& c : kCaptions)
        SetDlgItemText(c.id, Pick(english, c.en, c.zh));
}

void CDlg01::InitSystemPage() {
    const bool english = IsEnglish();

    // The two gain notes never show.
    Static(1331).ShowWindow(SW_HIDE);
    Static(1332).ShowWindow(SW_HIDE);

    SetCaptions(english);

    Fill(m_cmbReportCycle, english,
         {{"10s", nullptr},
          {"20s", nullptr},
          {"30s", nullptr},
          {"45s", nullptr},
          {"Not set locally", "本地不设置"}});
    m_cmbReportCycle.SetCurSel(0);
    Fill(m_cmbHeadphoneVolume, english,
         {{"Minimum", "最小"}, {"Second level", "第二级"}, {"Third level", "第三级"}, {"Maximum", "最大"}});
    m_cmbHeadphoneVolume.SetCurSel(0);

    m_edtKeypadDelay.EnableWindow(false);
    m_edtMandownTime.EnableWindow(false);
    m_edtWorkAloneTime.EnableWindow(false);

    Fill(m_cmbBacklightTime, english,
         {{"10s", nullptr},
          {"20s", nullptr},
          {"30s", nullptr},
          {"60s", nullptr},
          {"120s", nullptr},
          {"Always On", "常开"}});
    FillLevels(m_cmbBrightness, english, 1, 8);
    Fill(m_cmbKeypadBacklight, english, {{"OFF", "关闭"}, {"ON", "开启"}, {"Always On", "常亮"}});
    FillOffOn(m_cmbKeypadLock, english);
    FillOffOn(m_cmbMandown, english);
    FillOffOn(m_cmbWorkAlone, english);
    FillOffOn(m_cmbGps, english);
    FillLevels(m_cmbVolume, english, 0, 8);
    m_cmbVolume.SetCurSel(5);
    Fill(m_cmbSos, english, {{"Call SOS", "呼叫报警"}, {"Local SOS", "本地报警"}});
    Fill(m_cmbChannelMode, english,
         {{"Show all", "全部显示"}, {"Channel name", "显示信道名"}, {"Frequency", "显示频率值"}});

    SetRadioLanguages(m_strRadioLanguages, false);

    FillOffOn(m_cmbVox, english);
    FillOffOn(m_cmbBluetooth, english);
    Fill(m_cmbPowerLevel, english, {{"Low power", "低功率"}, {"High power", "高功率"}});
    FillOffOn(m_cmbScan, english);
    FillOffOn(m_cmbRecord, english);
    FillOffOn(m_cmbNoiseCancel, english);
    FillOffOn(m_cmbSpkDenoise, english);
    m_cmbSpkDenoise.SetCurSel(0);
    FillOffOn(m_cmbNfc, english);
    Fill(m_cmbRecordFormat, english, {{"PCM", nullptr}, {"AMBE", nullptr}});
    m_cmbRecordFormat.SetCurSel(1);
    Fill(m_cmbTxAdmit, english, {{"Always allow", "不避让"}, {"Channel free", "全避让"}});
    Fill(m_cmbCpsEncrypt, english, {{"Disable", "不加密"}, {"Enable", "加密"}});
    m_edtCpsPassword.EnableWindow(false);
    m_edtCpsPasswordAgain.EnableWindow(false);
    Fill(m_cmbBatterySave, english, {{"OFF", "关闭"}, {"1:1", nullptr}, {"1:2", nullptr}, {"1:4", nullptr}});
    Fill(m_cmbSmsMode, english, {{"Standard", "标准"}, {"HYT", nullptr}, {"MOTO", nullptr}});
    m_cmbTot.ResetContent();
    for (int seconds = 30; seconds <= 240; seconds += 30)
        m_cmbTot.AddString(std::to_string(seconds) + "s");
    m_cmbTot.AddString(Pick(english, "Unlimited", "无限制"));
    m_cmbTot.SetCurSel(5);

    m_edtDigitalMicGain.SetWindowText("18");
    m_edtAnalogMicGain.SetWindowText("18");

    Fill(m_cmbFreqRange, english,
         {{"[136-174MHz]", nullptr}, {"[350-400MHz]", nullptr}, {"[400-470MHz]", nullptr}});
    const int type =
        theApp.m_nFreqRangeType == 0 || theApp.m_nFreqRangeType == 1 ? theApp.m_nFreqRangeType : 2;
    m_cmbFreqRange.SetCurSel(type);
    static constexpr double kLow[] = {136.0, 350.0, 400.0};
    static constexpr double kHigh[] = {174.0, 400.0, 470.0};
    theApp.m_dBandLow = kLow[type];
    theApp.m_dBandHigh = kHigh[type];
    if (m_pMainDlg)
        m_pMainDlg->m_nFreqBand = type;
}

void CDlg01::ShowHint(int id) {
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    for (const Hint& h : kHints) {
        if (h.id != id)
            continue;
        m_pMainDlg->ShowHelpText(Pick(english, h.enTitle, h.zhTitle), Pick(english, h.enLine, h.zhLine), "",
                                 "", "");
        return;
    }
}

void CDlg01::OnCommand(int id, int code) {
    switch (code) {
    case CBN_SELCHANGE:
        // The user chose a value: a stored value the list could not show is given up.
        ForgetStoredValue(id);
        switch (id) {
        case 1013:
            OnCbnSelchangeKeypadBacklight();
            return;
        case 1015:
            OnCbnSelchangeBacklightTime();
            return;
        case 1027:
            OnCbnSelchangeMandown();
            return;
        case 1036:
            OnCbnSelchangeWorkAlone();
            return;
        case 1210:
            OnCbnSelchangeCpsEncrypt();
            return;
        case 1211:
            OnCbnSelchangeFreqRange();
            return;
        case 1020:
            OnCbnSelchangeRadioLanguage();
            return;
        default:
            return;
        }
    case CBN_DROPDOWN:
        ShowHint(id);
        return;
    case EN_SETFOCUS:
        ShowHint(id);
        return;
    case EN_CHANGE:
        if (!m_bRefreshing)
            ForgetStoredValue(id);
        switch (id) {
        case 1016:
            OnEnChangeKeypadDelay();
            return;
        case 1033:
            OnEnChangeMandownTime();
            return;
        case 1045:
            OnEnChangeWorkAloneTime();
            return;
        case 1052:
            OnEnChangeRadioId();
            return;
        case 1060:
            OnEnChangeDeviceName();
            return;
        case 1329:
            OnEnChangeDigitalMicGain();
            return;
        case 1087:
            OnEnChangeAnalogMicGain();
            return;
        default:
            return;
        }
    case EN_KILLFOCUS:
        if (id == 1077)
            OnEnKillfocusCpsPassword();
        else if (id == 1085)
            OnEnKillfocusCpsPasswordAgain();
        return;
    case BN_CLICKED:
        if (id == 1144) {
            OnBnClickedGps();
            return;
        }
        break;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}
