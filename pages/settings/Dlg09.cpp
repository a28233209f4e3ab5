/*
 * Edits five encryption keys, each made of a cipher mode combo and a hex-digit key edit, over the
 * key records in the system settings. RefreshData fills the rows from the image and snapshots each
 * record, with the text it shows, in m_shown. SaveData compares each row with its snapshot and
 * writes an untouched record back unchanged; otherwise it encodes the mode and the digits.
 * OnCommand routes each row's notifications by the kKeyRows control IDs.
 */
#include "pages/settings/Dlg09.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "res/dialogs/LogKeyDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace plat;
using namespace res::dlg324;
using settings_text::Pick;

namespace {

// One list entry: the name shown, the cipher code kept in bits 2 to 4 of the mode word, and how
// many hex digits the key edit takes.
struct Mode {
    const char* text;
    unsigned code;
    int digits;
};
constexpr Mode kModes[] = {{"ARC4", 1, 10}, {"AES128", 4, 32}, {"AES256", 5, 64}};
constexpr int kModeCount = 3;
// Two hex digits per key byte: the length of a whole key written as text.
constexpr int kKeyDigits = 2 * kEncryptKeyBytes;

bool English() {
    return theApp.m_strLanguageType == "1";
}

// The combo index of a stored cipher code: 1, 4 and 5 by the list; -1 for any other code, which the
// list cannot show.
int IndexOfCode(unsigned code) {
    for (int i = 0; i < kModeCount; ++i)
        if (kModes[i].code == code)
            return i;
    return -1;
}

} // namespace

CDlg09::CDlg09() : CDialog(res::EncryptKeyTemplate()) {}

CDlg09::~CDlg09() = default;

void CDlg09::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The kKeyRows ID table binds each row's combo and edit, with the same index as m_cmbMode and
    // m_edtKey.
    for (int k = 0; k < kKeyCount; ++k) {
        DDX_Control(pDX, kKeyRows[k].mode, m_cmbMode[k]);
        DDX_Control(pDX, kKeyRows[k].key, m_edtKey[k]);
    }
}

bool CDlg09::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CHexEditEx& key : m_edtKey)
        key.LimitText(kModes[0].digits);
    return true;
}

void CDlg09::InitEncryptPage() {
    const bool english = English();
    for (int k = 0; k < kKeyCount; ++k) {
        char caption[64];
        std::snprintf(caption, sizeof caption, Pick(english, "Encrypted data %d", "加密数据%d").c_str(),
                      k + 1);
        SetDlgItemText(kKeyRows[k].group, caption);
        SetDlgItemText(kKeyRows[k].modeLabel, Pick(english, "Key mode", "秘钥类型"));
        SetDlgItemText(kKeyRows[k].keyLabel, Pick(english, "Encrypt key", "秘钥"));
        m_cmbMode[k].ResetContent();
        for (const Mode& m : kModes)
            m_cmbMode[k].AddString(m.text);
        m_cmbMode[k].SetCurSel(0);
        m_edtKey[k].LimitText(kModes[0].digits);
        // A cleared snapshot makes a save before the next refresh take every row from its combo
        // and edit.
        m_shown[k] = Shown{};
    }
}

void CDlg09::OnCbnSelchangeKeyMode(int row) {
    if (row < 0 || row >= kKeyCount)
        return;
    const int sel = m_cmbMode[row].GetCurSel();
    if (sel < 0 || sel >= kModeCount)
        return;
    // Example: choosing AES128 on a row that holds 40 digits limits the edit to 32 and keeps the
    // first 32.
    std::string text = cp::Trim(m_edtKey[row].GetWindowText());
    const int digits = kModes[sel].digits;
    m_edtKey[row].LimitText(digits);
    // The edit holds hexadecimal digits only, one byte each, so a cut never splits a character.
    if (text.size() > static_cast<std::size_t>(digits))
        text.resize(digits);
    m_edtKey[row].SetWindowText(text);
}

void CDlg09::SaveData() {
    for (int k = 0; k < kKeyCount; ++k) {
        ADEncryptKey& record = theApp.ADData.sysUserSet.keys[k];
        const Shown& shown = m_shown[k];
        const std::string typed = m_edtKey[k].GetWindowText();
        if (shown.valid && !shown.modeChanged) {
            // Untouched since the refresh: the record goes back as it was, whatever the page could show.
            if (typed == shown.keyText) {
                record = shown.record;
                continue;
            }
            // Only the key was edited, so the mode word keeps its loaded value, an unknown code
            // and any other bits included.
            record.mode = shown.record.mode.get();
        } else {
            int sel = m_cmbMode[k].GetCurSel();
            if (sel < 0 || sel >= kModeCount)
                sel = 0;
            // The code sits above two low bits. AES128, code 4, is stored as 16, and RefreshData
            // reads it back as (16 >> 2) & 7 = 4.
            record.mode = kModes[sel].code * 4;
        }

        std::string text = cp::Trim(typed);
        ConvertAnsiToUtf8(text);
        // Missing digits become F, so a short key fills its remaining bytes with 0xFF. Only the
        // first kKeyDigits characters are read.
        if (text.size() < static_cast<std::size_t>(kKeyDigits))
            text.append(kKeyDigits - text.size(), 'F');
        for (int i = 0; i < kKeyDigits; i += 2) {
            const char pair[3] = {text[i], text[i + 1], 0};
            record.key[i / 2] = static_cast<std::uint8_t>(std::strtoul(pair, nullptr, 16) & 0xFF);
        }
    }
}

void CDlg09::RefreshData() {
    for (int k = 0; k < kKeyCount; ++k) {
        const ADEncryptKey& record = theApp.ADData.sysUserSet.keys[k];
        // A code the list lacks shows no mode rather than another one; the save keeps it. The key edit
        // of such a row shows and takes every digit of the record.
        const int index = IndexOfCode((record.mode.get() >> 2) & 7);
        // With index -1 the combo has no selection, so OnCbnSelchangeKeyMode returns early on that
        // row and its full text stays.
        m_cmbMode[k].SetCurSel(index);
        if (index < 0)
            m_edtKey[k].LimitText(kKeyDigits);
        std::string text;
        for (std::uint8_t b : record.key) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", b);
            text += hex;
        }
        ConvertUtf8ToAnsi(text);
        m_edtKey[k].SetWindowText(text);
    }
    // The snapshot is taken after the cut so that keyText matches the edit as shown. Taken before
    // it, an ARC4 row cut to 10 digits would look edited and be rewritten.
    for (int k = 0; k < kKeyCount; ++k) {
        OnCbnSelchangeKeyMode(k);
        m_shown[k] = Shown{true, false, theApp.ADData.sysUserSet.keys[k], m_edtKey[k].GetWindowText()};
    }
}

void CDlg09::OnCbnDropdownKeyMode() {
    if (!m_pMainDlg)
        return;
    const bool english = English();
    m_pMainDlg->ShowHelpText(Pick(english, "Key mode", "秘钥类型"),
                             Pick(english, "Select key mode", "请选择秘钥类型"), "", "", "");
}

void CDlg09::OnEnSetfocusKey() {
    if (!m_pMainDlg)
        return;
    const bool english = English();
    m_pMainDlg->ShowHelpText(Pick(english, "Encrypt key", "秘钥"),
                             Pick(english, "Please input encrypt key", "请输入秘钥"), "", "", "");
}

void CDlg09::OnCommand(int id, int code) {
    for (int k = 0; k < kKeyCount; ++k) {
        if (id == kKeyRows[k].mode && code == CBN_SELCHANGE) {
            // This is set before the handler runs, so from then on SaveData takes this row's mode
            // from the combo.
            m_shown[k].modeChanged = true;
            OnCbnSelchangeKeyMode(k);
            return;
        }
        if (id == kKeyRows[k].mode && code == CBN_DROPDOWN) {
            OnCbnDropdownKeyMode();
            return;
        }
        if (id == kKeyRows[k].key && code == EN_SETFOCUS) {
            OnEnSetfocusKey();
            return;
        }
    }
    CDialog::OnCommand(id, code);
}
