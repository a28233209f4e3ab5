// The system settings page (dialog 313): radio language, backlight and keypad, alarms, GPS
// reporting, radio identity, transmit time-out, function switches, the CPS password, microphone
// gains, the RF4819 word and the frequency range.
//
// The page holds no copy of the settings: `SaveData` writes its controls into `ADSysUserSet` and
// the first four bytes of `ADExtraSetting`, `RefreshData` shows them again. A stored value that a
// control cannot show (an index past its list, a brightness or a TOT below the list, a gain above
// 44) is shown as no selection (an empty edit for a gain), never as another value, and is written
// back unchanged by the next save, unless the user (or the page's own radio adaptation) changed
// that control in between; a switch kept so keeps the time it governs. Likewise a device name or a
// radio ID the page cannot show exactly (a name longer than the 16 bytes its edit keeps, characters
// outside GBK, an ID the ID rule clamps) is kept byte for byte until the user edits it, and so is
// the CPS password (bytes that are not digits, shown as '?', included). The password edits show the
// stored password whenever they are enabled, that is whenever the protection byte is not 0, a byte
// the list cannot show included.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "pages/KeptValues.h"
#include "platform/Dialog.h"

#include <cstdint>
#include <string>

class CDlgMainBase;

class CDlg01 : public plat::CDialog {
public:
    enum { IDD = 313 };

    CDlg01();
    ~CDlg01() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions, option lists, default selections and enabled states in the current UI language;
    // applies the band type of the application object (limits, and the main form's band when the
    // page has its owner) without emptying any channel table.
    void InitSystemPage();
    // Controls into the image, with the save stamp in local time. Never asks, never fails.
    void SaveData();
    // Image into the controls; ends by handing the CPS password to the main form.
    void RefreshData();
    // The main form's dealer password: the trimmed CPS password when CPS encrypt shows Enable (also
    // when empty), else the default dealer password. Does nothing before the page has its owner.
    void UpdateMainPassword();
    // False (after a message, with the focus put into the first password edit) when CPS encrypt is
    // Enable and the two password edits differ.
    bool CheckPasswordConsistency();

    // ---- band choice and radio adaptation ---------------------------------------------------------
    // Applies the selected band: limits; with the owner, both channel counts emptied when the band
    // differs from the main form's, then the main form's and the application's band type.
    void OnCbnSelchangeFreqRange();
    // Selects and applies a band from outside; a type outside the list (-1 included) does nothing.
    void SetFreqRange(int nBandType);
    // Enables Bluetooth, GPS and Record for the tokens "BT", "GPS", "REC"; a missing token disables
    // the control and clears its setting in the controls and in the image at once.
    void ApplyRadioFeatures(std::string strFeatures);
    // Refills the radio-language list from the radio's codes and checks the selection (mode 2 when
    // `bWarn`, else 1). An empty list offers the UI language's own language and returns true.
    bool SetRadioLanguages(std::string strLanguages, bool bWarn);
    // Mode 0 (user's choice) and 2 (before a write) warn and return false for a language the radio
    // lacks; mode 1 falls back to English, else Chinese, else no selection, and returns true.
    bool CheckRadioLanguage(int nMode);
    void OnCbnSelchangeRadioLanguage();

    // The frequency-range list (1211): its selection (-1 none), and a selection set from outside
    // without applying it (the whole-image load picks the band it derived).
    int GetFreqRangeSel() const;
    void SelectFreqRange(int nIndex);

    // ---- input rules ------------------------------------------------------------------------------
    void OnCbnSelchangeKeypadBacklight();
    void OnCbnSelchangeBacklightTime();
    void OnCbnSelchangeMandown();
    void OnCbnSelchangeWorkAlone();
    void OnCbnSelchangeCpsEncrypt();
    void OnEnChangeKeypadDelay();
    void OnEnChangeMandownTime();
    void OnEnChangeWorkAloneTime();
    void OnEnChangeRadioId();
    void OnEnChangeDeviceName();
    void OnEnChangeDigitalMicGain();
    void OnEnChangeAnalogMicGain();
    void OnEnKillfocusCpsPassword();
    void OnEnKillfocusCpsPasswordAgain();
    void OnBnClickedGps();

    // ---- framework ----------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
    // The radio's last feature string and language list (trimmed); kept for the whole run.
    std::string m_strRadioFeatures;
    std::string m_strRadioLanguages;

    plat::CComboBox m_cmbPowerLevel;      // 1011 (hidden)
    plat::CComboBox m_cmbKeypadBacklight; // 1013
    plat::CEdit m_edtKeypadDelay;         // 1016
    plat::CComboBox m_cmbBacklightTime;   // 1015
    plat::CComboBox m_cmbBrightness;      // 1019
    plat::CComboBox m_cmbKeypadLock;      // 1023
    plat::CComboBox m_cmbMandown;         // 1027
    plat::CEdit m_edtMandownTime;         // 1033
    plat::CComboBox m_cmbWorkAlone;       // 1036
    plat::CEdit m_edtWorkAloneTime;       // 1045
    plat::CComboBox m_cmbTot;             // 1069
    plat::CEdit m_edtCpsPassword;         // 1077
    plat::CEdit m_edtCpsPasswordAgain;    // 1085
    plat::CEdit m_edtCpsTime;             // 1093
    plat::CComboBox m_cmbVox;             // 1097
    plat::CComboBox m_cmbBluetooth;       // 1103
    plat::CComboBox m_cmbScan;            // 1110
    plat::CComboBox m_cmbRecord;          // 1118
    plat::CComboBox m_cmbGps;             // 1126 (hidden)
    plat::CComboBox m_cmbNoiseCancel;     // 1146
    plat::CComboBox m_cmbSpkDenoise;      // 1341 (hidden)
    plat::CComboBox m_cmbNfc;             // 1361
    plat::CComboBox m_cmbVolume;          // 1161 (hidden)
    plat::CComboBox m_cmbSos;             // 1170
    plat::CComboBox m_cmbChannelMode;     // 1180
    plat::CComboBox m_cmbRecordFormat;    // 1188
    plat::CComboBox m_cmbBatterySave;     // 1195
    plat::CComboBox m_cmbTxAdmit;         // 1201 (hidden)
    plat::CComboBox m_cmbCpsEncrypt;      // 1210
    plat::CEdit m_edtRadioId;             // 1052
    plat::CEdit m_edtDeviceName;          // 1060
    plat::CEdit m_edtDigitalMicGain;      // 1329
    plat::CEdit m_edtAnalogMicGain;       // 1087
    plat::CEdit m_edtSpkGain;             // 1088 (the RF4819 word)
    plat::CComboBox m_cmbFreqRange;       // 1211
    plat::CComboBox m_cmbRadioLanguage;   // 1020
    plat::CButton m_chkGps;               // 1144
    plat::CButton m_chkReportVoice;       // 1140
    plat::CButton m_chkReportData;        // 1362
    plat::CComboBox m_cmbReportCycle;     // 1381
    plat::CComboBox m_cmbSmsMode;         // 1196
    plat::CComboBox m_cmbHeadphoneVolume; // 1197

private:
    bool IsEnglish() const;
    void SetCaptions(bool english);
    void FillOptionLists(bool english);
    void ShowHint(int id);
    // The numeric clamp of a time or gain edit: out-of-range or non-numeric text is replaced.
    void ClampNumberEdit(plat::CEdit& edit, long upper);
    // Selects a stored index; when the list cannot show it, the combo shows no selection and the
    // index is remembered for the next save.
    void ShowStoredIndex(plat::CComboBox& combo, int stored);
    // The radio-language list just refilled: a remembered language it reaches is selected (and
    // forgotten), one beyond it leaves no selection. False when no language is remembered.
    bool ShowKeptRadioLanguage();
    // What a save stores for a combo: the remembered value, else its index, else `none`.
    int StoredIndex(const plat::CComboBox& combo, int none = 0) const;
    void ForgetStoredValue(int id) { m_kept.Forget(id); }

    // Stored values the controls could not show, by control id, until the control is changed.
    CKeptValues m_kept;
    // True while the refresh puts text into the edits: their change handlers keep what they keep.
    bool m_bRefreshing = false;
};
