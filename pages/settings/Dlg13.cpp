/*
 * Edits the function of each of the ten key presses and the long-press duration, both stored in
 * the image's extra settings. Each key combo lists kFunctions in a fixed order and is read and
 * shown through m_kept. The duration lives in three forms that must stay in step: the image byte
 * and the spin position count 0.5 s steps, and the edit text shows seconds.
 * NormalizeLongPressDuration brings the text and the spin to the step the text stands for. It runs
 * on leaving the edit, on each spin click and on save.
 */
#include "pages/settings/Dlg13.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/ADData.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "res/dialogs/LogKeyDialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace plat;
using namespace res::dlg333;
using settings_text::Pick;

namespace {

// Durations are counted in half seconds: 1 is 0.5 s, 10 is 5.0 s, and the default 4 is 2.0 s.
constexpr int kMinSteps = 1;
constexpr int kMaxSteps = 10;
constexpr int kDefaultSteps = 4;

struct Function {
    const char* en;
    const char* zh;
};
constexpr Function kFunctions[] = {
    {"None", "无功能"},
    {"Manual Site Roaming", "手动站点漫游"},
    {"Site Lock On/Off", "站点锁定开/关"},
    {"Scan", "扫描"},
    {"Power Switching", "功率切换"},
    {"VOX On/Off", "VOX开/关"},
    {"Emergency Alarm On", "紧急报警开启"},
    {"Emergency Alarm Off", "紧急报警关闭"},
    {"MIC Noise Reduction", "MIC降噪"},
};

// One caption per slot, in the order of kKeyCombos, m_cmbKey and keyFunctions: each key's short
// press, then its long press.
constexpr Function kKeyCaptions[CDlg13::kKeyCount] = {
    {" TK Short", " TK 短按键"}, {" TK Long", " TK 长按键"},  {"SK1 Short", "SK1 短按键"},
    {"SK1 Long", "SK1 长按键"},  {"SK2 Short", "SK2 短按键"}, {"SK2 Long", "SK2 长按键"},
    {" P1 Short", " P1 短按键"}, {" P1 Long", " P1 长按键"},  {" P2 Short", " P2 短按键"},
    {" P2 Long", " P2 长按键"},
};

// Only the language value "1" means English.
bool English() {
    return theApp.m_strLanguageType == "1";
}

// The longest front of `text` that reads as a decimal number (blanks, sign, digits, a point, an
// exponent), as a double; 0 when there is none. Only decimal digits are read, so "nan", "inf" and
// hexadecimal forms give 0; a huge exponent gives infinity, which the caller bounds.
double LeadingDecimal(std::string_view text) {
    // Leading white space is skipped and is left out of the number.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n' ||
                               text[i] == '\f' || text[i] == '\v'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Advances the shared index past a run of digits and returns how many it passed.
    const auto digits = [&] {
        std::size_t n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++n;
        }
        return n;
    };
    // Digits on both sides of the point are counted together. So ".5" and "5." are numbers, but
    // ".", "-" and "abc" give 0.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    // An exponent is taken only when digits follow it. In "1.5e" or "2e+" the number ends before
    // the "e".
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    // strtod needs a terminated string, which a string_view does not promise, so the accepted part
    // is copied first.
    const std::string number(text.substr(start, end - start));
    return std::strtod(number.c_str(), nullptr);
}

} // namespace

CDlg13::CDlg13() : CDialog(res::ButtonTemplate()) {}

CDlg13::~CDlg13() = default;

void CDlg13::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kKeyCount; ++i)
        DDX_Control(pDX, kKeyCombos[i].combo, m_cmbKey[i]);
    DDX_Control(pDX, IDC_EDIT_LONG_PRESS, m_edtLongPress);
    DDX_Control(pDX, IDC_SPIN_LONG_PRESS, m_spinLongPress);
}

bool CDlg13::OnInitDialog() {
    CDialog::OnInitDialog();
    // The range, the position and the text agree: step 4 × 0.5 s is "2.0".
    m_spinLongPress.SetRange(kMinSteps, kMaxSteps);
    m_spinLongPress.SetPos(kDefaultSteps);
    m_edtLongPress.SetWindowText("2.0");
    return true;
}

void CDlg13::InitButtonPage() {
    const bool english = English();
    for (int i = 0; i < kKeyCount; ++i) {
        SetDlgItemText(kKeyCombos[i].label, Pick(english, kKeyCaptions[i].en, kKeyCaptions[i].zh));
        m_cmbKey[i].ResetContent();
        for (const Function& f : kFunctions)
            m_cmbKey[i].AddString(Pick(english, f.en, f.zh));
        m_cmbKey[i].SetCurSel(0);
    }
    SetDlgItemText(IDC_LABEL_LONG_PRESS, Pick(english, "Long Press Duration(s)", "长按键时间(秒)"));
    m_kept.Clear();
}

int CDlg13::DurationSteps(std::string_view text) {
    const std::string t = cp::Trim(text);
    // An empty or blank text means the default 2.0 s, which is step 4.
    double v = t.empty() ? 2.0 : LeadingDecimal(t);
    // Bounded before the narrowing: a float cannot hold every double.
    if (!(v >= 0.5))
        v = 0.5;
    if (v > 5.0)
        v = 5.0;
    const double value = static_cast<float>(v);
    // Worked steps: "1.3" is 0.2 from 1.5, within 0.26, so it is step 3. "1.25" is 0.25 from both
    // 1.0 and 1.5, and the upward loop returns step 2 first. "abc" and "-3" become 0.5 (step 1),
    // and "9" becomes 5.0 (step 10).
    for (int i = kMinSteps; i <= kMaxSteps; ++i)
        if (std::fabs(value - 0.5 * i) < 0.26)
            return i;
    return kMaxSteps; // not reached: every value from 0.5 to 5.0 lies near a step
}

void CDlg13::ShowSteps(int steps) {
    char buf[16];
    // Shows seconds with one decimal place, so step 3 shows "1.5".
    std::snprintf(buf, sizeof buf, "%.1f", steps * 0.5);
    m_edtLongPress.SetWindowText(buf);
}

int CDlg13::NormalizeLongPressDuration() {
    // The text may be anything typed. Afterwards it reads exactly the step it was taken to: "1.3"
    // becomes "1.5", with the spin at 3.
    const int steps = DurationSteps(m_edtLongPress.GetWindowText());
    m_spinLongPress.SetPos(steps);
    ShowSteps(steps);
    return steps;
}

void CDlg13::SaveData() {
    ADExtraSetting& x = theApp.ADData.extraSetting;
    for (int i = 0; i < kKeyCount; ++i)
        x.keyFunctions[i] = static_cast<std::uint8_t>(m_kept.Stored(m_cmbKey[i]));
    // Normalizing here also rewrites the edit. The byte stored is the step count 1..10, not
    // seconds.
    x.longPressTime = static_cast<std::uint8_t>(NormalizeLongPressDuration());
}

void CDlg13::RefreshData() {
    const ADExtraSetting& x = theApp.ADData.extraSetting;
    for (int i = 0; i < kKeyCount; ++i)
        m_kept.Show(m_cmbKey[i], x.keyFunctions[i]);
    // An out-of-range byte is shown clamped, 0 as 0.5 s and 200 as 5.0 s. The image keeps the byte
    // until SaveData writes a step.
    int steps = x.longPressTime;
    if (steps < kMinSteps)
        steps = kMinSteps;
    if (steps > kMaxSteps)
        steps = kMaxSteps;
    m_spinLongPress.SetPos(steps);
    ShowSteps(steps);
}

void CDlg13::ShowHelp() {
    // Without the main form there is no help panel to fill.
    if (!m_pMainDlg)
        return;
    const bool english = English();
    m_pMainDlg->ShowHelpText(Pick(english, "Long Press Duration", "长按键时间"),
                             Pick(english, "Value range: 0.5~5 s", "取值范围:0.5～5 秒"), "", "", "");
}

void CDlg13::OnEnSetfocusLongPress() {
    ShowHelp();
}

void CDlg13::OnEnKillfocusLongPress() {
    NormalizeLongPressDuration();
}

LRESULT CDlg13::OnDeltaposLongPressSpin(NMUPDOWN*) {
    ShowHelp();
    // The typed text is normalized before the spin moves, so the spin leaves from the step the
    // text showed. Returning 0 lets the change go ahead.
    NormalizeLongPressDuration();
    return 0;
}

void CDlg13::OnCommand(int id, int code) {
    if (code == CBN_SELCHANGE) {
        // The user picked a function: a stored code the list could not show is given up.
        m_kept.Forget(id);
        return;
    }
    if (id == IDC_EDIT_LONG_PRESS && code == EN_SETFOCUS) {
        OnEnSetfocusLongPress();
        return;
    }
    if (id == IDC_EDIT_LONG_PRESS && code == EN_KILLFOCUS) {
        OnEnKillfocusLongPress();
        return;
    }
    CDialog::OnCommand(id, code);
}

LRESULT CDlg13::OnNotify(int id, int code, void* payload) {
    if (id == IDC_SPIN_LONG_PRESS && code == UDN_DELTAPOS)
        return OnDeltaposLongPressSpin(static_cast<NMUPDOWN*>(payload));
    return CDialog::OnNotify(id, code, payload);
}

void CDlg13::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    // While the spin scrolls, the edit follows its position. The end-of-scroll message and other
    // scroll bars are passed on unchanged.
    if (code != SB_ENDSCROLL && scrollBar && scrollBar->GetSafeHwnd() == m_spinLongPress.GetSafeHwnd())
        ShowSteps(m_spinLongPress.GetPos());
    CDialog::OnVScroll(code, pos, scrollBar);
}
