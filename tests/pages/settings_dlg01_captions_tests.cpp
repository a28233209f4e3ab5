// The system settings page's captions, option lists and the state its caption pass leaves.
#include "settings_fixture.h"

using namespace settings_test;
using namespace plat;

namespace {

struct ListCase {
    int id;
    int count;
    int selected; // -1: no selection
    const char* firstEn;
    const char* firstZh;
    const char* lastEn;
    const char* lastZh;
};

const ListCase kLists[] = {
    {1381, 5, 0, "10s", "10s", "Not set locally", "本地不设置"},
    {1197, 4, 0, "Minimum", "最小", "Maximum", "最大"},
    {1015, 6, -1, "10s", "10s", "Always On", "常开"},
    {1019, 8, -1, "Level 1", "1级", "Level 8", "8级"},
    {1013, 3, -1, "OFF", "关闭", "Always On", "常亮"},
    {1023, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1027, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1036, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1126, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1161, 9, 5, "Level 0", "0级", "Level 8", "8级"},
    {1170, 2, -1, "Call SOS", "呼叫报警", "Local SOS", "本地报警"},
    {1180, 3, -1, "Show all", "全部显示", "Frequency", "显示频率值"},
    {1097, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1103, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1011, 2, -1, "Low power", "低功率", "High power", "高功率"},
    {1110, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1118, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1146, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1341, 2, 0, "OFF", "关闭", "ON", "开启"},
    {1361, 2, -1, "OFF", "关闭", "ON", "开启"},
    {1188, 2, 1, "PCM", "PCM", "AMBE", "AMBE"},
    {1201, 2, -1, "Always allow", "不避让", "Channel free", "全避让"},
    {1210, 2, -1, "Disable", "不加密", "Enable", "加密"},
    {1195, 4, -1, "OFF", "关闭", "1:4", "1:4"},
    {1196, 3, -1, "Standard", "标准", "MOTO", "MOTO"},
    {1069, 9, 5, "30s", "30s", "Unlimited", "无限制"},
    {1211, 3, 2, "[136-174MHz]", "[136-174MHz]", "[400-470MHz]", "[400-470MHz]"},
};

struct CaptionCase {
    int id;
    const char* en;
    const char* zh;
};

const CaptionCase kSomeCaptions[] = {
    {1001, "System setting", "系统用户设置"},
    {1014, "Keypad backlight delay time(s)", "按键背光持续时间(秒)"},
    {1042, "Work alone trigger time(minute)", "单独工作触发时间(分钟)"},
    {1048, "Radio ID", "数字-本机ID"},
    {1084, "SPK gain", "SPK 增益"},
    {1140, "Report GPS signal through voice call", "通过语音呼叫上报GPS信号"},
    {1200, "Headphone volume", "耳机音量"},
    {1331, "(recommend value to be 18)", "(建议值18)"},
    {1144, "GPS", "GPS"}, // keeps its template caption
};

} // namespace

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
    for (int id : {1011, 1010, 1126, 1134, 1341, 1356, 1161, 1166, 1201, 1204, 1331, 1332})
        EXPECT_FALSE(page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
    for (int id : {1020, 1018, 1093, 1144, 1211, 1088})
        EXPECT_TRUE(page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
    EXPECT_FALSE(page->m_edtCpsTime.IsWindowEnabled());
}

// Edits that accept only digits, show '*', and the byte limits the page sets at creation.
TEST_F(SettingsPageTest, EditLimitsAndStyles) {
    struct Case {
        CEdit* edit;
        int limit;
    };
    const Case cases[] = {{&page->m_edtKeypadDelay, 3},      {&page->m_edtMandownTime, 3},
                          {&page->m_edtWorkAloneTime, 3},    {&page->m_edtRadioId, 8},
                          {&page->m_edtDeviceName, 16},      {&page->m_edtCpsPassword, 7},
                          {&page->m_edtCpsPasswordAgain, 7}, {&page->m_edtDigitalMicGain, 2},
                          {&page->m_edtAnalogMicGain, 2},    {&page->m_edtSpkGain, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(c.edit->GetLimitText(), c.limit) << c.edit->GetDlgCtrlID();
    EXPECT_EQ(page->m_edtCpsPassword.GetPasswordChar(), '*');
    EXPECT_EQ(page->m_edtCpsPasswordAgain.GetPasswordChar(), '*');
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
    for (const char* code : {"1", "0"}) {
        theApp.m_strLanguageType = code;
        page->InitSystemPage();
        for (const Case& c : cases)
            EXPECT_EQ(c.control->GetSafeHwnd()->accessibleName(),
                      QString::fromUtf8(std::string(code) == "1" ? c.en : c.zh));
    }
}
