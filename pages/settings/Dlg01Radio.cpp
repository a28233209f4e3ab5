// The system settings page's band choice and its adaptation to the radio's replies.
#include "pages/settings/Dlg01.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Fixups.h"
#include "image/ImageFile.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"

using namespace plat;

namespace {

struct RadioLanguage {
    const char* code;
    const char* en;
    const char* zh;
};

// The fixed order of the radio-language list.
constexpr RadioLanguage kRadioLanguages[] = {
    {"zh-CN", "Chinese", "中文"}, {"EN", "English", "英语"},      {"TR", "Turkish", "土耳其语"},
    {"RU", "Russian", "俄语"},    {"ID", "Indonesian", "印尼语"},
};

bool Contains(const std::string& text, const char* token) {
    return text.find(token) != std::string::npos;
}

const std::string& ItemText(const RadioLanguage& l, bool english) {
    return cp::A(english ? l.en : l.zh);
}

// A channel page after its table was emptied: reset as its own Delete All leaves it (no current row,
// the panel emptied; its controls come with its window), so that neither Add nor a save of the page
// (on view at the port dialog, say) takes a deleted channel back; then its list refilled.
template <class ChannelPage> void ShowEmptiedTable(ChannelPage& page) {
    if (page.GetSafeHwnd())
        page.InitChannelPage();
    page.RefreshChannelList();
}

// The pages built so far that show the channel tables or the lists naming channels, shown again
// after both tables were emptied. A page not built yet shows the image as it is when it is built.
void ShowEmptiedChannelTables(CDlgMainBase& main) {
    if (CDlg04* digital = main.m_pDlg04.IfBuilt())
        ShowEmptiedTable(*digital);
    if (CDlg05* analog = main.m_pDlg05.IfBuilt())
        ShowEmptiedTable(*analog);
    if (CDlg06* zones = main.m_pDlg06.IfBuilt())
        zones->RefreshMembers();
    if (CDlg10* scan = main.m_pDlg10.IfBuilt())
        scan->RefreshMembers();
    if (CDlg11* roam = main.m_pDlg11.IfBuilt())
        roam->RefreshMembers();
}

} // namespace

int CDlg01::GetFreqRangeSel() const {
    return m_cmbFreqRange.GetCurSel();
}

void CDlg01::SelectFreqRange(int nIndex) {
    m_cmbFreqRange.SetCurSel(nIndex);
}

void CDlg01::OnCbnSelchangeFreqRange() {
    const int band = m_cmbFreqRange.GetCurSel();
    // Position 0 and 1 are their bands; any other (no selection included) has band 2's limits.
    const FreqBand limits = FreqBandLimits(band);
    theApp.m_dBandLow = limits.lowMHz;
    theApp.m_dBandHigh = limits.highMHz;
    if (!m_pMainDlg)
        return;
    if (m_pMainDlg->m_nFreqBand != band) {
        // Channels of another band cannot be kept: both tables are emptied without a question, and
        // the zones, scan lists and roam lists lose them as deleting every digital and then every
        // analog channel takes them out, so no list names a channel that is gone or one added
        // later. The records stay in the image (but for the band's frequency, below); the counts go
        // to 0. The image ends the same whichever pages have been built.
        DelAllCha(theApp.ADData, kChannelTypeDigital);
        DelAllCha(theApp.ADData, kChannelTypeAnalog);
        // A load reads the band from analog record 0's RX frequency, whatever the count: with the
        // table empty that record still holds a channel of the old band, and the file saved would
        // open in it. It gets the new band's first frequency, the one Add would give it.
        ADAnalogChannel& bandRecord = theApp.ADData.analogChannels[0];
        bandRecord.rxFrequency = limits.firstChannelWord;
        bandRecord.txFrequency = limits.firstChannelWord;
        ShowEmptiedChannelTables(*m_pMainDlg);
    }
    m_pMainDlg->m_nFreqBand = band;
    theApp.m_nFreqRangeType = band;
}

void CDlg01::SetFreqRange(int nBandType) {
    if (nBandType < 0 || nBandType >= m_cmbFreqRange.GetCount())
        return;
    m_cmbFreqRange.SetCurSel(nBandType);
    OnCbnSelchangeFreqRange();
}

void CDlg01::ApplyRadioFeatures(std::string strFeatures) {
    m_strRadioFeatures = strFeatures;
    ADSysUserSet& s = theApp.ADData.sysUserSet;

    // An OFF/ON switch of a feature: usable when the radio has it, else off in the page and the image.
    const auto applySwitch = [&](CComboBox& combo, const char* token, std::uint8_t& stored) {
        const bool present = Contains(strFeatures, token);
        combo.EnableWindow(present);
        if (present)
            return;
        combo.SetCurSel(0);
        ForgetStoredValue(combo.GetDlgCtrlID());
        stored = 0;
    };

    applySwitch(m_cmbBluetooth, "BT", s.bluetooth);

    if (Contains(strFeatures, "GPS")) {
        m_chkGps.EnableWindow(true);
    } else {
        m_chkGps.EnableWindow(false);
        m_chkGps.SetCheck(BST_UNCHECKED);
        m_chkReportVoice.EnableWindow(false);
        m_chkReportData.EnableWindow(false);
        m_cmbReportCycle.EnableWindow(false);
        m_chkReportVoice.SetCheck(BST_UNCHECKED);
        m_chkReportData.SetCheck(BST_UNCHECKED);
        s.gpsBits = static_cast<std::uint8_t>(s.gpsBits & ~(kGpsOn | kGpsReportVoice | kGpsReportData));
    }

    applySwitch(m_cmbRecord, "REC", s.record);
}

bool CDlg01::SetRadioLanguages(std::string strLanguages, bool bWarn) {
    const bool english = IsEnglish();
    m_strRadioLanguages = cp::Trim(strLanguages);

    // The language chosen so far, by its text in either UI language.
    std::string remembered;
    if (const int sel = m_cmbRadioLanguage.GetCurSel(); sel >= 0)
        remembered = m_cmbRadioLanguage.GetLBText(sel);
    bool known = false;
    for (const RadioLanguage& l : kRadioLanguages)
        known = known || remembered == cp::A(l.en) || remembered == cp::A(l.zh);
    if (!known)
        remembered = theApp.m_strLanguageType == "0" ? cp::A("中文") : std::string("English");

    m_cmbRadioLanguage.ResetContent();
    if (m_strRadioLanguages.empty()) {
        // Before a radio has answered, only the UI language's own language is offered.
        const std::string only = theApp.m_strLanguageType == "0" ? cp::A("中文")
                                 : english                       ? std::string("English")
                                                                 : cp::A("英语");
        m_cmbRadioLanguage.AddString(only);
        if (!ShowKeptRadioLanguage())
            m_cmbRadioLanguage.SetCurSel(0);
        return true;
    }

    for (const RadioLanguage& l : kRadioLanguages) {
        if (Contains(m_strRadioLanguages, l.code))
            m_cmbRadioLanguage.AddString(ItemText(l, english));
    }
    if (!ShowKeptRadioLanguage())
        m_cmbRadioLanguage.SetCurSel(m_cmbRadioLanguage.FindStringExact(-1, remembered));
    return CheckRadioLanguage(bWarn ? 2 : 1);
}

bool CDlg01::ShowKeptRadioLanguage() {
    // A stored language that the earlier list could not show is the one chosen: once the list
    // reaches its position it is shown (and checked) instead of the earlier selection; until then
    // the box shows no language at all rather than one the save would not write.
    const int id = m_cmbRadioLanguage.GetDlgCtrlID();
    const auto kept = m_kept.Kept(id);
    if (!kept)
        return false;
    if (*kept >= 0 && *kept < m_cmbRadioLanguage.GetCount()) {
        m_cmbRadioLanguage.SetCurSel(*kept);
        ForgetStoredValue(id);
    } else {
        m_cmbRadioLanguage.SetCurSel(-1);
    }
    return true;
}

bool CDlg01::CheckRadioLanguage(int nMode) {
    const bool english = IsEnglish();
    const char* code = theApp.m_strLanguageType == "0" ? "zh-CN" : "EN";
    if (const int sel = m_cmbRadioLanguage.GetCurSel(); sel >= 0) {
        const std::string text = m_cmbRadioLanguage.GetLBText(sel);
        for (const RadioLanguage& l : kRadioLanguages) {
            if (text == cp::A(l.en) || text == cp::A(l.zh)) {
                code = l.code;
                break;
            }
        }
    }
    // A stored position still beyond the radio's list names no language the radio has.
    const bool keptBeyondList = m_kept.Kept(m_cmbRadioLanguage.GetDlgCtrlID()).has_value();
    if (!keptBeyondList && Contains(m_strRadioLanguages, code))
        return true;

    if (nMode == 0 || nMode == 2) {
        MessageBox(GetSafeHwnd(),
                   english ? std::string("Languages not supported by the radio !")
                           : cp::A("主机不支持的语言"),
                   nullptr, MB_OK);
        return false;
    }

    // Without a word to the user: fall back to a language the radio has.
    const RadioLanguage* fallback = nullptr;
    if (Contains(m_strRadioLanguages, "EN"))
        fallback = &kRadioLanguages[1];
    else if (Contains(m_strRadioLanguages, "zh-CN"))
        fallback = &kRadioLanguages[0];
    m_cmbRadioLanguage.SetCurSel(
        fallback ? m_cmbRadioLanguage.FindStringExact(-1, ItemText(*fallback, english)) : -1);
    ForgetStoredValue(m_cmbRadioLanguage.GetDlgCtrlID());
    return true;
}

void CDlg01::OnCbnSelchangeRadioLanguage() {
    if (!m_strRadioLanguages.empty())
        CheckRadioLanguage(0);
}
