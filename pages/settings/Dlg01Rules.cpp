// The system settings page's input rules and the password check before a radio write.
#include "pages/settings/Dlg01.h"

#include "core/App.h"
#include "platform/AnsiText.h"
#include "platform/CRuntime.h"
#include "platform/CodePage.h"

using namespace plat;

namespace {

constexpr long kRadioIdMax = 16776415;
constexpr long kAllCallId = 16777215;
constexpr std::size_t kDeviceNameEditBytes = 16;

// Sets the edit's text with the caret where the selection started, scrolled into view.
void ReplaceKeepingCaret(CEdit& edit, const std::string& text) {
    int start = 0, end = 0;
    edit.GetSel(start, end);
    edit.SetWindowText(text);
    edit.SetSel(start, start);
    edit.ScrollCaret();
}

} // namespace

// The delay edit is usable only while the backlight box is at position 1; any other position, or
// no selection (-1), disables it.
void CDlg01::OnCbnSelchangeKeypadBacklight() {
    m_edtKeypadDelay.EnableWindow(m_cmbKeypadBacklight.GetCurSel() == 1);
}

// The man-down time edit is usable only at position 1 of its box.
void CDlg01::OnCbnSelchangeMandown() {
    m_edtMandownTime.EnableWindow(m_cmbMandown.GetCurSel() == 1);
}

// The work-alone time edit is usable only at position 1 of its box.
void CDlg01::OnCbnSelchangeWorkAlone() {
    m_edtWorkAloneTime.EnableWindow(m_cmbWorkAlone.GetCurSel() == 1);
}

// Only position 5 acts; the keypad lock goes back to position 0, and its kept value is forgotten
// so it cannot bring the lock back.
void CDlg01::OnCbnSelchangeBacklightTime() {
    // The radio cannot lock its keypad while the screen stays lit.
    if (m_cmbBacklightTime.GetCurSel() == 5) {
        m_cmbKeypadLock.SetCurSel(0);
        ForgetStoredValue(m_cmbKeypadLock.GetDlgCtrlID());
    }
}

// Both edits are disabled first so that every path starts from the same state; only position 1
// turns them on and moves focus to the first one, while any other choice also empties both, so no
// password outlives its protection.
void CDlg01::OnCbnSelchangeCpsEncrypt() {
    m_edtCpsPassword.EnableWindow(false);
    m_edtCpsPasswordAgain.EnableWindow(false);
    if (m_cmbCpsEncrypt.GetCurSel() == 1) {
        m_edtCpsPassword.EnableWindow(true);
        m_edtCpsPasswordAgain.EnableWindow(true);
        m_edtCpsPassword.SetFocus();
    } else {
        m_edtCpsPassword.SetWindowText("");
        m_edtCpsPasswordAgain.SetWindowText("");
    }
}

// Blank text is left alone so the user can clear the field while typing; otherwise the value is
// kept in 0..upper, e.g. "300" with upper 255 becomes "255" and "-5" becomes "0". The edit is
// rewritten only when the text differs, and the caret is put at the start.
void CDlg01::ClampNumberEdit(CEdit& edit, long upper) {
    const std::string text = cp::Trim(edit.GetWindowText());
    if (text.empty())
        return;
    long value = plat::AtoL(text);
    if (value < 0)
        value = 0;
    if (value > upper)
        value = upper;
    const std::string clamped = std::to_string(value);
    if (clamped != text) {
        edit.SetWindowText(clamped);
        edit.SetSel(0, 0);
    }
}

void CDlg01::OnEnChangeKeypadDelay() {
    ClampNumberEdit(m_edtKeypadDelay, 255);
}
void CDlg01::OnEnChangeMandownTime() {
    ClampNumberEdit(m_edtMandownTime, 255);
}
void CDlg01::OnEnChangeWorkAloneTime() {
    ClampNumberEdit(m_edtWorkAloneTime, 255);
}
void CDlg01::OnEnChangeDigitalMicGain() {
    ClampNumberEdit(m_edtDigitalMicGain, 44);
}
void CDlg01::OnEnChangeAnalogMicGain() {
    ClampNumberEdit(m_edtAnalogMicGain, 44);
}

// A radio ID below 1 becomes 1, and one above kRadioIdMax becomes kRadioIdMax, except kAllCallId
// itself, which passes unchanged; e.g. 16777000 becomes 16776415, while 16777215 stays.
void CDlg01::OnEnChangeRadioId() {
    const std::string text = cp::Trim(m_edtRadioId.GetWindowText());
    if (text.empty())
        return;
    long value = plat::AtoL(text);
    if (value < 1)
        value = 1;
    if (value > kRadioIdMax && value != kAllCallId)
        value = kRadioIdMax;
    const std::string clamped = std::to_string(value);
    if (clamped != text)
        ReplaceKeepingCaret(m_edtRadioId, clamped);
}

// The limit counts bytes of the ANSI text, not characters, so a name of wide characters is cut
// sooner than one of ASCII; text within kDeviceNameEditBytes is left as typed.
void CDlg01::OnEnChangeDeviceName() {
    const std::string text = cp::Trim(m_edtDeviceName.GetWindowText());
    if (text.size() <= kDeviceNameEditBytes)
        return;
    ReplaceKeepingCaret(m_edtDeviceName, cp::CutAnsi(text, kDeviceNameEditBytes));
}

// Leaving an empty password edit switches protection to position 0, forgets its kept value,
// disables both edits and clears the second one.
void CDlg01::OnEnKillfocusCpsPassword() {
    if (!cp::Trim(m_edtCpsPassword.GetWindowText()).empty())
        return;
    // No password, no protection.
    m_cmbCpsEncrypt.SetCurSel(0);
    ForgetStoredValue(m_cmbCpsEncrypt.GetDlgCtrlID());
    m_edtCpsPassword.EnableWindow(false);
    m_edtCpsPasswordAgain.EnableWindow(false);
    m_edtCpsPasswordAgain.SetWindowText("");
}

void CDlg01::OnEnKillfocusCpsPasswordAgain() {
    CheckPasswordConsistency();
}

// Returns true when protection is off (position 0 or no selection) or both trimmed texts match;
// otherwise it warns in English when the UI language is "1" (else in Chinese), puts focus back in
// the first edit and returns false.
bool CDlg01::CheckPasswordConsistency() {
    if (m_cmbCpsEncrypt.GetCurSel() < 1)
        return true;
    if (cp::Trim(m_edtCpsPassword.GetWindowText()) == cp::Trim(m_edtCpsPasswordAgain.GetWindowText()))
        return true;
    const std::string& text = theApp.m_strLanguageType == "1"
                                  ? cp::A("The passwords entered twice are inconsistent !")
                                  : cp::A("两次输入密码不一致！");
    MessageBox(GetSafeHwnd(), text, nullptr, MB_OK);
    m_edtCpsPassword.SetFocus();
    return false;
}

// The voice report, data report and report cycle controls follow the GPS check box.
void CDlg01::OnBnClickedGps() {
    const bool on = m_chkGps.GetCheck() == BST_CHECKED;
    m_chkReportVoice.EnableWindow(on);
    m_chkReportData.EnableWindow(on);
    m_cmbReportCycle.EnableWindow(on);
}
