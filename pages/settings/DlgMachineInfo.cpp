#include "pages/settings/DlgMachineInfo.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "pages/settings/SettingsText.h"
#include "platform/CodePage.h"
#include "res/dialogs/SettingsDialogs.h"

#include <initializer_list>

using namespace plat;
using settings_text::CutAnsi;
using settings_text::FirstAnsiChar;
using settings_text::Pick;
using settings_text::Trimmed;

namespace {

constexpr int kReadButton = 1314;
constexpr std::size_t kSerialNumberBytes = 16;

struct Caption {
    int id;
    const char* en;
    const char* zh;
};

constexpr Caption kCaptions[] = {
    {1290, "Frequency band", "频段"},       {1296, "SN number", "SN号"},
    {1302, "Hardware version", "硬件版本"}, {1308, "Software version", "软件版本"},
    {1383, "Features", "支持功能"},         {1382, "Languages", "支持语言"},
    {kReadButton, "Read", "读取"},
};

} // namespace

CDlgMachineInfo::CDlgMachineInfo() : CDialog(res::MachineInfoTemplate()) {}

CDlgMachineInfo::~CDlgMachineInfo() = default;

void CDlgMachineInfo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1293, m_edtFreqBand);
    DDX_Control(pDX, 1299, m_edtSerialNumber);
    DDX_Control(pDX, 1305, m_edtHardwareVersion);
    DDX_Control(pDX, 1311, m_edtSoftwareVersion);
    DDX_Control(pDX, 1312, m_edtFeatures);
    DDX_Control(pDX, 1313, m_edtLanguages);
}

bool CDlgMachineInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    InitMachineInfoPage();
    Button(kReadButton).EnableWindow(false);
    return true;
}

void CDlgMachineInfo::InitMachineInfoPage() {
    const bool english = theApp.m_strLanguageType == "1";
    for (const Caption& c : kCaptions)
        SetDlgItemText(c.id, Pick(english, c.en, c.zh));
}

void CDlgMachineInfo::SetFreqBand(std::string strText) {
    // The radio's band codes, in the order of the settings page's frequency ranges.
    std::string band = FirstAnsiChar(Trimmed(strText));
    if (band == "0")
        band = "136-174MHz";
    else if (band == "2")
        band = "350-400MHz";
    else if (band == "4")
        band = "400-470MHz";
    m_edtFreqBand.SetWindowText(band);
}

void CDlgMachineInfo::SetHardwareVersion(std::string strText) {
    std::string version = Trimmed(strText);
    if (version == "255")
        version = cp::A("未设置");
    m_edtHardwareVersion.SetWindowText(version);
}

void CDlgMachineInfo::SetSerialNumber(std::string strText) {
    m_edtSerialNumber.SetWindowText(CutAnsi(Trimmed(strText), kSerialNumberBytes));
}

void CDlgMachineInfo::SetSoftwareVersion(std::string strText) {
    m_edtSoftwareVersion.SetWindowText(Trimmed(strText));
}

void CDlgMachineInfo::SetFeatures(std::string strText) {
    m_edtFeatures.SetWindowText(Trimmed(strText));
}

void CDlgMachineInfo::SetLanguages(std::string strText) {
    m_edtLanguages.SetWindowText(Trimmed(strText));
}

void CDlgMachineInfo::OnBnClickedRead() {
    if (!m_pMainDlg)
        return;
    for (CEdit* edit : {&m_edtFreqBand, &m_edtSerialNumber, &m_edtHardwareVersion, &m_edtSoftwareVersion,
                        &m_edtFeatures, &m_edtLanguages})
        edit->SetWindowText("");
    m_pMainDlg->m_bWriteMode = 0;
    m_pMainDlg->QueryRadioInfo();
}

void CDlgMachineInfo::OnCommand(int id, int code) {
    if (id == kReadButton && code == BN_CLICKED) {
        OnBnClickedRead();
        return;
    }
    CDialog::OnCommand(id, code);
}
