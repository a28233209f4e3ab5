/*
 * Shows what the connected radio reports about itself in six edit fields: band, serial number,
 * versions, features and languages. The setters are the only writers. Each one trims its text and
 * may rewrite it before showing it: band codes become ranges, "255" becomes not set, and the
 * serial number is cut to 16 bytes. The Read button empties the fields and hands the query over to
 * the main form.
 */
#include "pages/settings/DlgMachineInfo.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "res/dialogs/SettingsDialogs.h"

#include <initializer_list>

using namespace plat;
using namespace res::dlg327;
using settings_text::Caption;
using settings_text::Pick;

namespace {

// This is a byte limit, not a character limit: a double-byte character counts twice.
constexpr std::size_t kSerialNumberBytes = 16;

constexpr Caption kCaptions[] = {
    {IDC_STATIC_FREQ_BAND, "Frequency band", "频段"},
    {IDC_STATIC_SERIAL_NUMBER, "SN number", "SN号"},
    {IDC_STATIC_HARDWARE_VERSION, "Hardware version", "硬件版本"},
    {IDC_STATIC_SOFTWARE_VERSION, "Software version", "软件版本"},
    {IDC_STATIC_FEATURES, "Features", "支持功能"},
    {IDC_STATIC_LANGUAGES, "Languages", "支持语言"},
    {IDC_BTN_READ, "Read", "读取"},
};

} // namespace

CDlgMachineInfo::CDlgMachineInfo() : CDialog(res::MachineInfoTemplate()) {}

CDlgMachineInfo::~CDlgMachineInfo() = default;

void CDlgMachineInfo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_FREQ_BAND, m_edtFreqBand);
    DDX_Control(pDX, IDC_EDIT_SERIAL_NUMBER, m_edtSerialNumber);
    DDX_Control(pDX, IDC_EDIT_HARDWARE_VERSION, m_edtHardwareVersion);
    DDX_Control(pDX, IDC_EDIT_SOFTWARE_VERSION, m_edtSoftwareVersion);
    DDX_Control(pDX, IDC_EDIT_FEATURES, m_edtFeatures);
    DDX_Control(pDX, IDC_EDIT_LANGUAGES, m_edtLanguages);
}

bool CDlgMachineInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    InitMachineInfoPage();
    // The Read button starts disabled, after its caption has been set.
    Button(IDC_BTN_READ).EnableWindow(false);
    return true;
}

void CDlgMachineInfo::InitMachineInfoPage() {
    const bool english = theApp.m_strLanguageType == "1";
    settings_text::SetCaptions(*this, kCaptions, english);
}

void CDlgMachineInfo::SetFreqBand(std::string strText) {
    // The radio's band codes, in the order of the settings page's frequency ranges.
    std::string band = cp::FirstAnsiChar(cp::Trim(strText));
    // Only these three codes are translated. "1" or "X" is shown unchanged, and an empty text
    // shows empty.
    if (band == "0")
        band = "136-174MHz";
    else if (band == "2")
        band = "350-400MHz";
    else if (band == "4")
        band = "400-470MHz";
    m_edtFreqBand.SetWindowText(band);
}

void CDlgMachineInfo::SetHardwareVersion(std::string strText) {
    std::string version = cp::Trim(strText);
    // The comparison comes after trimming, so " 255 " matches but "0255" does not.
    if (version == "255")
        version = cp::A("未设置");
    m_edtHardwareVersion.SetWindowText(version);
}

void CDlgMachineInfo::SetSerialNumber(std::string strText) {
    // The text is trimmed first, so leading blanks do not use up the 16 bytes.
    m_edtSerialNumber.SetWindowText(cp::CutAnsi(cp::Trim(strText), kSerialNumberBytes));
}

void CDlgMachineInfo::SetSoftwareVersion(std::string strText) {
    m_edtSoftwareVersion.SetWindowText(cp::Trim(strText));
}

void CDlgMachineInfo::SetFeatures(std::string strText) {
    m_edtFeatures.SetWindowText(cp::Trim(strText));
}

void CDlgMachineInfo::SetLanguages(std::string strText) {
    m_edtLanguages.SetWindowText(cp::Trim(strText));
}

void CDlgMachineInfo::OnBnClickedRead() {
    // Without the main form, nothing is cleared and no query starts.
    if (!m_pMainDlg)
        return;
    for (CEdit* edit : {&m_edtFreqBand, &m_edtSerialNumber, &m_edtHardwareVersion, &m_edtSoftwareVersion,
                        &m_edtFeatures, &m_edtLanguages})
        edit->SetWindowText("");
    // Write mode is set off before the query is started.
    m_pMainDlg->m_bWriteMode = 0;
    m_pMainDlg->QueryRadioInfo();
}

void CDlgMachineInfo::OnCommand(int id, int code) {
    if (id == IDC_BTN_READ && code == BN_CLICKED) {
        OnBnClickedRead();
        return;
    }
    CDialog::OnCommand(id, code);
}
