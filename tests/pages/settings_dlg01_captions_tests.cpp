// The system settings page's captions, option lists and the state its caption pass leaves.
#include "settings_fixture.h"

using namespace settings_test;
using namespace plat;

namespace {

// Each case gives the item count, the selection InitSystemPage leaves (-1 for none), and the first
// and last item text in each language.
struct ListCase {
    int id;
    int count;
    int selected; // -1: no selection
    const char* firstEn;
    const char* firstZh;
    const char* lastEn;
    const char* lastZh;
};

// Only the report cycle, headphone volume, volume, speaker denoise, record format, TOT and
// frequency range lists get a default selection. The frequency range default, index 2, is its last
// item.
const ListCase kLists[] = {
    {res::dlg313::IDC_COMBO_REPORT_CYCLE, 5, 0, "10s", "10s", "Not set locally", "本地不设置"},
    {res::dlg313::IDC_COMBO_HEADPHONE_VOLUME, 4, 0, "Minimum", "最小", "Maximum", "最大"},
    {res::dlg313::IDC_COMBO_BACKLIGHT_TIME, 6, -1, "10s", "10s", "Always On", "常开"},
    {res::dlg313::IDC_COMBO_BRIGHTNESS, 8, -1, "Level 1", "1级", "Level 8", "8级"},
    {res::dlg313::IDC_COMBO_KEYPAD_BACKLIGHT, 3, -1, "OFF", "关闭", "Always On", "常亮"},
    {res::dlg313::IDC_COMBO_KEYPAD_LOCK, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_MANDOWN, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_WORK_ALONE, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_GPS, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_VOLUME, 9, 5, "Level 0", "0级", "Level 8", "8级"},
    {res::dlg313::IDC_COMBO_SOS, 2, -1, "Call SOS", "呼叫报警", "Local SOS", "本地报警"},
    {res::dlg313::IDC_COMBO_CHANNEL_MODE, 3, -1, "Show all", "全部显示", "Frequency", "显示频率值"},
    {res::dlg313::IDC_COMBO_VOX, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_BLUETOOTH, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_POWER_LEVEL, 2, -1, "Low power", "低功率", "High power", "高功率"},
    {res::dlg313::IDC_COMBO_SCAN, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_RECORD, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_NOISE_CANCEL, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_SPK_DENOISE, 2, 0, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_NFC, 2, -1, "OFF", "关闭", "ON", "开启"},
    {res::dlg313::IDC_COMBO_RECORD_FORMAT, 2, 1, "PCM", "PCM", "AMBE", "AMBE"},
    {res::dlg313::IDC_COMBO_TX_ADMIT, 2, -1, "Always allow", "不避让", "Channel free", "全避让"},
    {res::dlg313::IDC_COMBO_CPS_ENCRYPT, 2, -1, "Disable", "不加密", "Enable", "加密"},
    {res::dlg313::IDC_COMBO_BATTERY_SAVE, 4, -1, "OFF", "关闭", "1:4", "1:4"},
    {res::dlg313::IDC_COMBO_SMS_MODE, 3, -1, "Standard", "标准", "MOTO", "MOTO"},
    {res::dlg313::IDC_COMBO_TOT, 9, 5, "30s", "30s", "Unlimited", "无限制"},
    {res::dlg313::IDC_COMBO_FREQ_RANGE, 3, 2, "[136-174MHz]", "[136-174MHz]", "[400-470MHz]", "[400-470MHz]"},
};

struct CaptionCase {
    int id;
    const char* en;
    const char* zh;
};

const CaptionCase kSomeCaptions[] = {
    {res::dlg313::IDC_GROUP_SYSTEM, "System setting", "系统用户设置"},
    {res::dlg313::IDC_STATIC_KEYPAD_DELAY, "Keypad backlight delay time(s)", "按键背光持续时间(秒)"},
    {res::dlg313::IDC_STATIC_WORK_ALONE_TIME, "Work alone trigger time(minute)", "单独工作触发时间(分钟)"},
    {res::dlg313::IDC_STATIC_RADIO_ID, "Radio ID", "数字-本机ID"},
    {res::dlg313::IDC_STATIC_SPK_GAIN, "SPK gain", "SPK 增益"},
    {res::dlg313::IDC_CHECK_REPORT_VOICE, "Report GPS signal through voice call", "通过语音呼叫上报GPS信号"},
    {res::dlg313::IDC_STATIC_HEADPHONE_VOLUME, "Headphone volume", "耳机音量"},
    {res::dlg313::IDC_STATIC_DIGITAL_GAIN_NOTE, "(recommend value to be 18)", "(建议值18)"},
    {res::dlg313::IDC_CHECK_GPS, "GPS", "GPS"}, // keeps its template caption
};

} // namespace

// Only code "1" is English; codes "0", "2" and "3" all give the Chinese texts.
TEST_F(SettingsPageTest, CaptionsAndListsInEveryLanguageCode) {
    for (const char* code : {"1", "0", "2", "3"}) {
        SCOPED_TRACE(testing::Message() << "language " << code);
        theApp.m_strLanguageType = code;
        page->InitSystemPage();
        const bool english = std::string(code) == "1";
        for (const CaptionCase& c : kSomeCaptions)
            EXPECT_EQ(page->GetDlgItemText(c.id), english ? std::string(c.en) : A(c.zh))
                << "caption " << c.id;
        for (const ListCase& l : kLists) {
            SCOPED_TRACE(testing::Message() << "list " << l.id);
            CComboBox& combo = page->Combo(l.id);
            ASSERT_EQ(combo.GetCount(), l.count);
            EXPECT_EQ(combo.GetCurSel(), l.selected);
            EXPECT_EQ(combo.GetLBText(0), english ? std::string(l.firstEn) : A(l.firstZh));
            EXPECT_EQ(combo.GetLBText(l.count - 1), english ? std::string(l.lastEn) : A(l.lastZh));
        }
        // TOT item 5 is "180s" in every language, the two mic gain edits start at 18, and the five
        // edits listed below start disabled.
        EXPECT_EQ(page->m_cmbTot.GetLBText(5), "180s");
        EXPECT_EQ(page->m_edtDigitalMicGain.GetWindowText(), "18");
        EXPECT_EQ(page->m_edtAnalogMicGain.GetWindowText(), "18");
        for (CEdit* e : {&page->m_edtKeypadDelay, &page->m_edtMandownTime, &page->m_edtWorkAloneTime,
                         &page->m_edtCpsPassword, &page->m_edtCpsPasswordAgain})
            EXPECT_FALSE(e->IsWindowEnabled()) << e->GetDlgCtrlID();
    }
}

TEST_F(SettingsPageTest, HiddenControlsStayHidden) {
    page->InitSystemPage();
    using namespace res::dlg313;
    // Checks the window's own WS_VISIBLE style bit, so the result does not depend on whether the
    // page itself is shown.
    for (int id :
         {IDC_COMBO_POWER_LEVEL, IDC_STATIC_POWER_LEVEL, IDC_COMBO_GPS, IDC_STATIC_GPS, IDC_COMBO_SPK_DENOISE,
          IDC_STATIC_SPK_DENOISE, IDC_COMBO_VOLUME, IDC_STATIC_VOLUME, IDC_COMBO_TX_ADMIT,
          IDC_STATIC_TX_ADMIT, IDC_STATIC_DIGITAL_GAIN_NOTE, IDC_STATIC_ANALOG_GAIN_NOTE})
        EXPECT_FALSE(page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
    for (int id : {IDC_COMBO_RADIO_LANGUAGE, IDC_STATIC_RADIO_LANGUAGE, IDC_EDIT_CPS_TIME, IDC_CHECK_GPS,
                   IDC_COMBO_FREQ_RANGE, IDC_EDIT_SPK_GAIN})
        EXPECT_TRUE(page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
    // The CPS time edit is visible but disabled.
    EXPECT_FALSE(page->m_edtCpsTime.IsWindowEnabled());
}

// Edits that accept only digits, show '*', and the byte limits the page sets at creation.
TEST_F(SettingsPageTest, EditLimitsAndStyles) {
    struct Case {
        CEdit* edit;
        int limit;
    };
    // The limits are counted in bytes, as GetLimitText reports them.
    const Case cases[] = {{&page->m_edtKeypadDelay, 3},      {&page->m_edtMandownTime, 3},
                          {&page->m_edtWorkAloneTime, 3},    {&page->m_edtRadioId, 8},
                          {&page->m_edtDeviceName, 16},      {&page->m_edtCpsPassword, 7},
                          {&page->m_edtCpsPasswordAgain, 7}, {&page->m_edtDigitalMicGain, 2},
                          {&page->m_edtAnalogMicGain, 2},    {&page->m_edtSpkGain, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(c.edit->GetLimitText(), c.limit) << c.edit->GetDlgCtrlID();
    EXPECT_EQ(page->m_edtCpsPassword.GetPasswordChar(), '*');
    EXPECT_EQ(page->m_edtCpsPasswordAgain.GetPasswordChar(), '*');
    // ES_NUMBER restricts these edits to digits, and ES_UPPERCASE raises typed letters in the
    // speaker gain edit.
    EXPECT_TRUE(page->m_edtCpsPassword.GetStyle() & ES_NUMBER);
    EXPECT_TRUE(page->m_edtDigitalMicGain.GetStyle() & ES_NUMBER);
    EXPECT_TRUE(page->m_edtSpkGain.GetStyle() & ES_UPPERCASE);
}

// Each control is named by the label in front of it, in the current language, for screen readers.
TEST_F(SettingsPageTest, ControlsAreNamedByTheirLabels) {
    struct Case {
        plat::CWnd* control;
        const char* en;
        const char* zh;
    };
    // Accessible names are compared as UTF-8 QStrings, not through A() like the captions.
    const Case cases[] = {
        {&page->m_cmbRadioLanguage, "Radio language", "主机语言"},
        {&page->m_edtKeypadDelay, "Keypad backlight delay time(s)", "按键背光持续时间(秒)"},
        {&page->m_cmbBrightness, "Backlight brightness", "屏幕背光亮度"},
        {&page->m_edtWorkAloneTime, "Work alone trigger time(minute)", "单独工作触发时间(分钟)"},
        {&page->m_edtCpsPasswordAgain, "Cps password again", "再次输入读写频密码"},
        {&page->m_cmbFreqRange, "Freq range", "频段"},
        {&page->m_cmbNfc, "NFC switch", "NFC开关"},
        {&page->m_cmbReportCycle, "Reporting cycle", "上报周期"},
        {&page->m_edtSpkGain, "SPK gain", "SPK 增益"},
        {&page->m_cmbHeadphoneVolume, "Headphone volume", "耳机音量"},
        {&page->m_cmbSmsMode, "Short message mode", "短消息模式"},
        {&page->m_chkReportData, "Report GPS signal through data report", "通过数据方式上报GPS信号"},
    };
    // Names are rebuilt on each InitSystemPage, so switching the code to "0" must replace the
    // English names.
    for (const char* code : {"1", "0"}) {
        theApp.m_strLanguageType = code;
        page->InitSystemPage();
        for (const Case& c : cases)
            EXPECT_EQ(c.control->GetSafeHwnd()->accessibleName(),
                      QString::fromUtf8(std::string(code) == "1" ? c.en : c.zh));
    }
}
