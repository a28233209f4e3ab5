// The system settings page between its controls and the image.
#include "pages/settings/Dlg01.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CRuntime.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdio>

using namespace plat;
using settings_text::LeadingHexWord;

namespace {

// Seconds or minutes of an alarm or backlight delay: empty or 0 gives 1, above 255 gives 255.
std::uint8_t TimeRule(const std::string& text) {
    if (text.empty())
        return 1;
    const long value = plat::AtoL(text);
    if (value < 1)
        return 1;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

// Microphone gain: empty gives 24, otherwise 0..44.
std::uint8_t GainRule(const std::string& trimmed) {
    if (trimmed.empty())
        return 24;
    const long value = plat::AtoL(trimmed);
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 44 ? 44 : value);
}

// 1..255 as decimal text, 0 as an empty edit.
std::string TimeText(std::uint8_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

} // namespace

void CDlg01::ShowStoredIndex(CComboBox& combo, int stored) {
    m_kept.Show(combo, stored);
}

int CDlg01::StoredIndex(const CComboBox& combo, int none) const {
    return m_kept.Stored(combo, none);
}

void CDlg01::SaveData() {
    ADSysUserSet& s = theApp.ADData.sysUserSet;
    ADExtraSetting& x = theApp.ADData.extraSetting;

    s.zero00 = 0;

    const int language = StoredIndex(m_cmbRadioLanguage);
    s.radioLanguage1 = static_cast<std::uint8_t>(language);
    s.radioLanguage2 = static_cast<std::uint8_t>(language);
    s.radioLanguage = static_cast<std::uint8_t>(language);
    s.radioLanguageCopy = static_cast<std::uint8_t>(language);
    s.radioLanguageFlag = language > 0 ? 1 : 0;

    const int backlight = StoredIndex(m_cmbBacklightTime);
    s.backlightTime = static_cast<std::uint8_t>(backlight);
    s.backlightFlag = backlight == 1 ? 1 : 0;

    if (const auto kept = m_kept.Kept(m_cmbBrightness.GetDlgCtrlID()))
        s.backlightBrightness = static_cast<std::uint8_t>(*kept);
    else
        s.backlightBrightness = static_cast<std::uint8_t>((StoredIndex(m_cmbBrightness) + 1) * 10);

    // A switch's time: the time rule on its edit while the switch is ON, 0 otherwise. A switch the
    // list cannot show keeps the stored time too, unless the user typed one.
    const auto switchTime = [this](const CComboBox& combo, const CEdit& edit, std::uint8_t stored) {
        if (m_kept.Kept(combo.GetDlgCtrlID()))
            return m_kept.Unchanged(edit, TimeText(stored)) ? stored : TimeRule(edit.GetWindowText());
        return StoredIndex(combo) == 1 ? TimeRule(edit.GetWindowText()) : std::uint8_t{0};
    };
    s.keypadBacklightDelay = switchTime(m_cmbKeypadBacklight, m_edtKeypadDelay, s.keypadBacklightDelay);
    s.keypadBacklight = static_cast<std::uint8_t>(StoredIndex(m_cmbKeypadBacklight));

    // No control shows the keypad lock time: with the lock on it keeps the loaded time (made valid),
    // with the lock off the radio expects 0; a lock value the list cannot show keeps it as it is.
    const int keypadLock = StoredIndex(m_cmbKeypadLock);
    s.keypadLock = static_cast<std::uint8_t>(keypadLock);
    if (!m_kept.Kept(m_cmbKeypadLock.GetDlgCtrlID()))
        s.keypadLockTime = keypadLock == 1 ? (s.keypadLockTime == 0 ? 1 : s.keypadLockTime) : 0;

    s.manDownTime = switchTime(m_cmbMandown, m_edtMandownTime, s.manDownTime);
    s.manDown = static_cast<std::uint8_t>(StoredIndex(m_cmbMandown));

    s.workAloneTime = switchTime(m_cmbWorkAlone, m_edtWorkAloneTime, s.workAloneTime);
    s.workAlone = static_cast<std::uint8_t>(StoredIndex(m_cmbWorkAlone));

    s.zero3b = 0;
    std::uint8_t gps = s.gpsBits & 0xC0;
    if (m_chkGps.GetCheck() == BST_CHECKED)
        gps |= kGpsOn;
    if (m_chkReportVoice.GetCheck() == BST_CHECKED)
        gps |= kGpsReportVoice;
    if (m_chkReportData.GetCheck() == BST_CHECKED)
        gps |= kGpsReportData;
    gps |= static_cast<std::uint8_t>((StoredIndex(m_cmbReportCycle) << kGpsCycleShift) & kGpsCycleMask);
    s.gpsBits = gps;
    s.zero3d = 0;

    // A radio ID the refresh showed clamped by the ID rule keeps its stored bytes until the user
    // edits it.
    if (!m_kept.Unchanged(m_edtRadioId, ReadIdText(s.radioId))) {
        StoreIdText(s.radioId, cp::Trim(m_edtRadioId.GetWindowText()));
        m_kept.Stored(m_edtRadioId);
    }
    // A name the page cannot show exactly (longer than the 16 bytes the edit keeps, outside GBK,
    // invalid UTF-8, bytes after its end) is kept byte for byte unless the user edited it; an edited
    // name is cut at the last whole UTF-8 character that fits the field.
    m_kept.StoreName(m_edtDeviceName, s.deviceName, cp::Trim(m_edtDeviceName.GetWindowText()));

    s.zero62 = 0;
    s.zero66 = 0;
    s.volume = 50;

    s.sos = static_cast<std::uint8_t>(StoredIndex(m_cmbSos));
    s.channelDisplay = static_cast<std::uint8_t>(StoredIndex(m_cmbChannelMode));
    s.vox = static_cast<std::uint8_t>(StoredIndex(m_cmbVox));
    s.bluetooth = static_cast<std::uint8_t>(StoredIndex(m_cmbBluetooth));
    s.power = static_cast<std::uint8_t>(StoredIndex(m_cmbPowerLevel));
    s.scan = static_cast<std::uint8_t>(StoredIndex(m_cmbScan));
    s.record = static_cast<std::uint8_t>(StoredIndex(m_cmbRecord));
    s.zero6d = 0;

    if (const auto kept = m_kept.Kept(m_cmbTot.GetDlgCtrlID())) {
        s.tot = static_cast<std::uint8_t>(*kept);
    } else {
        // The last item is Unlimited; no selection counts as the first item.
        const int tot = m_cmbTot.GetCurSel();
        s.tot = tot >= 0 && tot == m_cmbTot.GetCount() - 1
                    ? 0xFF
                    : static_cast<std::uint8_t>((std::max(tot, 0) + 1) * 30);
    }

    s.zero77 = 0;
    s.zero79 = 0;
    s.micNoiseReduction = static_cast<std::uint8_t>(StoredIndex(m_cmbNoiseCancel));
    s.spkNoiseReduction = 0;
    s.nfc = static_cast<std::uint8_t>(StoredIndex(m_cmbNfc));
    s.recordingFormat = static_cast<std::uint8_t>(StoredIndex(m_cmbRecordFormat));
    s.txAdmit = static_cast<std::uint8_t>(StoredIndex(m_cmbTxAdmit));
    s.programPasswordOn = static_cast<std::uint8_t>(StoredIndex(m_cmbCpsEncrypt));

    // Stored whatever CPS encrypt says; the second edit is only compared. A password not typed goes
    // back byte for byte, bytes the edit shows as '?' (another tool's, not digits) included; one the
    // user emptied, or that choosing Disable cleared, zero-fills the field.
    if (!m_kept.Unchanged(m_edtCpsPassword, ReadIdText(s.programPassword))) {
        StoreIdText(s.programPassword, cp::Trim(m_edtCpsPassword.GetWindowText()));
        m_kept.Stored(m_edtCpsPassword);
    }

    s.batterySave = static_cast<std::uint8_t>(StoredIndex(m_cmbBatterySave));
    s.messageBits = static_cast<std::uint8_t>(
        (s.messageBits & 0xF0) | (StoredIndex(m_cmbSmsMode) & kMsgBitsModeMask) |
        ((StoredIndex(m_cmbHeadphoneVolume) << kMsgBitsHeadphoneShift) & kMsgBitsHeadphoneMask));

    if (const std::optional<LocalTime> now = GetLocalTime()) {
        s.saveYear = static_cast<std::uint16_t>(now->year);
        s.saveMonth = static_cast<std::uint8_t>(now->month);
        s.saveDay = static_cast<std::uint8_t>(now->day);
        s.saveHour = static_cast<std::uint8_t>(now->hour);
        s.saveMinute = static_cast<std::uint8_t>(now->minute);
        s.saveSecond = static_cast<std::uint8_t>(now->second);
        s.saveWeekday = static_cast<std::uint8_t>(now->weekday);
    } else {
        s.saveYear = 0;
        s.saveMonth = 0;
        s.saveDay = 0;
        s.saveHour = 255;
        s.saveMinute = 255;
        s.saveSecond = 255;
        s.saveWeekday = 0;
    }

    const auto gain = [this](const CEdit& edit) {
        const auto kept = m_kept.Kept(edit.GetDlgCtrlID());
        return kept ? static_cast<std::uint8_t>(*kept) : GainRule(cp::Trim(edit.GetWindowText()));
    };
    x.digitalMicGain = gain(m_edtDigitalMicGain);
    x.analogMicGain = gain(m_edtAnalogMicGain);
    x.spkGainRegister = static_cast<std::uint16_t>(LeadingHexWord(cp::Trim(m_edtSpkGain.GetWindowText())));
}

void CDlg01::RefreshData() {
    const ADSysUserSet& s = theApp.ADData.sysUserSet;
    const ADExtraSetting& x = theApp.ADData.extraSetting;
    m_bRefreshing = true;

    ShowStoredIndex(m_cmbRadioLanguage, s.radioLanguage);
    ShowStoredIndex(m_cmbBacklightTime, s.backlightTime);

    const std::uint8_t brightness = s.backlightBrightness;
    if (brightness >= 10 && brightness <= 89) {
        m_cmbBrightness.SetCurSel(brightness / 10 - 1);
        ForgetStoredValue(m_cmbBrightness.GetDlgCtrlID());
    } else {
        m_cmbBrightness.SetCurSel(-1);
        m_kept.Keep(m_cmbBrightness.GetDlgCtrlID(), brightness);
    }

    // A switch outside its list changes neither the switch nor the edit it governs.
    const auto showSwitch = [this](CComboBox& combo, CEdit& edit, std::uint8_t value, std::uint8_t time) {
        ShowStoredIndex(combo, value);
        if (value < combo.GetCount())
            edit.EnableWindow(value == 1);
        m_kept.ShowText(edit, TimeText(time));
    };
    showSwitch(m_cmbKeypadBacklight, m_edtKeypadDelay, s.keypadBacklight, s.keypadBacklightDelay);
    ShowStoredIndex(m_cmbKeypadLock, s.keypadLock);
    showSwitch(m_cmbMandown, m_edtMandownTime, s.manDown, s.manDownTime);
    showSwitch(m_cmbWorkAlone, m_edtWorkAloneTime, s.workAlone, s.workAloneTime);

    const std::uint8_t gps = s.gpsBits;
    m_chkGps.SetCheck(gps & kGpsOn ? BST_CHECKED : BST_UNCHECKED);
    m_chkReportVoice.SetCheck(gps & kGpsReportVoice ? BST_CHECKED : BST_UNCHECKED);
    m_chkReportData.SetCheck(gps & kGpsReportData ? BST_CHECKED : BST_UNCHECKED);
    m_cmbReportCycle.SetCurSel(gps & 0x20 ? 4 : (gps >> kGpsCycleShift) & 0x03);
    const bool gpsOn = m_chkGps.GetCheck() == BST_CHECKED;
    m_chkReportVoice.EnableWindow(gpsOn);
    m_chkReportData.EnableWindow(gpsOn);
    m_cmbReportCycle.EnableWindow(gpsOn);

    // The ID rule and the name's 16-byte cut act as the texts go in; the page remembers what the
    // edits show, so a save keeps the stored bytes of a field the user did not change.
    m_kept.ShowText(m_edtRadioId, ReadIdText(s.radioId));
    // The whole field: a name the save cut to 21 bytes ends on a whole character and reads back whole.
    m_kept.ShowText(m_edtDeviceName, ReadName(s.deviceName));

    // Volume and SPK denoise are fixed: the hidden combos always show level 5 and OFF.
    m_cmbVolume.SetCurSel(5);
    ShowStoredIndex(m_cmbSos, s.sos);
    ShowStoredIndex(m_cmbChannelMode, s.channelDisplay);
    ShowStoredIndex(m_cmbVox, s.vox);
    ShowStoredIndex(m_cmbBluetooth, s.bluetooth);
    ShowStoredIndex(m_cmbPowerLevel, s.power);
    ShowStoredIndex(m_cmbScan, s.scan);
    ShowStoredIndex(m_cmbRecord, s.record);

    if (s.tot == 0xFF) {
        m_cmbTot.SetCurSel(m_cmbTot.GetCount() - 1);
        ForgetStoredValue(m_cmbTot.GetDlgCtrlID());
    } else if (s.tot >= 30) {
        m_cmbTot.SetCurSel(s.tot / 30 - 1);
        ForgetStoredValue(m_cmbTot.GetDlgCtrlID());
    } else {
        m_cmbTot.SetCurSel(-1);
        m_kept.Keep(m_cmbTot.GetDlgCtrlID(), s.tot);
    }

    ShowStoredIndex(m_cmbNoiseCancel, s.micNoiseReduction);
    m_cmbSpkDenoise.SetCurSel(0);
    ShowStoredIndex(m_cmbNfc, s.nfc);
    ShowStoredIndex(m_cmbRecordFormat, s.recordingFormat);
    ShowStoredIndex(m_cmbTxAdmit, s.txAdmit);

    // The password shows whenever its edits are enabled, also for a protection byte the list cannot
    // show, so the edits never hide what a save writes.
    ShowStoredIndex(m_cmbCpsEncrypt, s.programPasswordOn);
    const bool protection = s.programPasswordOn != 0;
    m_edtCpsPassword.EnableWindow(protection);
    m_edtCpsPasswordAgain.EnableWindow(protection);
    const std::string password = protection ? ReadIdText(s.programPassword) : std::string();
    m_kept.ShowText(m_edtCpsPassword, password);
    m_edtCpsPasswordAgain.SetWindowText(password);
    UpdateMainPassword();

    ShowStoredIndex(m_cmbBatterySave, s.batterySave);
    ShowStoredIndex(m_cmbSmsMode, s.messageBits & kMsgBitsModeMask);
    m_cmbHeadphoneVolume.SetCurSel((s.messageBits & kMsgBitsHeadphoneMask) >> kMsgBitsHeadphoneShift);

    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d.%d.%d %02d:%02d:%02d", static_cast<int>(s.saveYear.get()),
                  s.saveMonth, s.saveDay, s.saveHour, s.saveMinute, s.saveSecond);
    m_edtCpsTime.SetWindowText(stamp);

    const auto showGain = [this](CEdit& edit, std::uint8_t value) {
        edit.SetWindowText(value <= 44 ? std::to_string(value) : std::string());
        if (value > 44)
            m_kept.Keep(edit.GetDlgCtrlID(), value);
        else
            ForgetStoredValue(edit.GetDlgCtrlID());
    };
    showGain(m_edtDigitalMicGain, x.digitalMicGain);
    showGain(m_edtAnalogMicGain, x.analogMicGain);

    char word[8];
    std::snprintf(word, sizeof word, "%04X", static_cast<unsigned>(x.spkGainRegister.get()));
    m_edtSpkGain.SetWindowText(word);

    m_bRefreshing = false;
}

void CDlg01::UpdateMainPassword() {
    const int index = m_cmbCpsEncrypt.GetCurSel();
    if (!m_pMainDlg)
        return;
    std::string password = kDefaultDealerPassword;
    if (index == 1)
        password = cp::Trim(m_edtCpsPassword.GetWindowText());
    m_pMainDlg->SetDealerPassword(password);
}
