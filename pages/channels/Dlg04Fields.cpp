// The digital channel page's detail panel: showing a record, saving it, and the rules between its
// fields (frequency normalisation, simplex, call type and contact, scan or roam list with IP Site
// Connect, unique names).
#include "pages/channels/Dlg04.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "image/Fixups.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/Dlg318.h"

using namespace plat;
using namespace res::dlg318;
using namespace dlg04;
using settings_text::Pick;

namespace {

// Selects `pos` (nothing for -1) and answers what the combo selected.
int Select(CComboBox& combo, int pos) {
    combo.SetCurSel(pos);
    return combo.GetCurSel();
}

int Checked(const CButton& check) {
    return check.GetCheck() == BST_CHECKED ? 1 : 0;
}

} // namespace

// ---- show ---------------------------------------------------------------------------------------------

void CDlg04::ShowContact(int callType, int contact) {
    CComboBox& on = callType == 0 ? m_cmbGroupContact : m_cmbPrivateContact;
    CComboBox& off = callType == 0 ? m_cmbPrivateContact : m_cmbGroupContact;
    const OptionList& list = callType == 0 ? m_opt.groupContact : m_opt.privateContact;
    on.SetCurSel(list.Find(contact));
    on.EnableWindow(true);
    off.EnableWindow(false);
    off.SetCurSel(-1);
}

void CDlg04::ShowChannel(int nRow) {
    if (nRow < 0 || nRow >= ChannelCount())
        return;
    const ADDigitalChannel& ch = Record(nRow);
    ShownChannel& s = m_shown;
    s.record = ch;
    s.valid = true;

    s.name = ShownName(ch.name);
    m_edtName.SetWindowText(s.name);
    m_rxField.Show(ch.rxFrequency);
    m_txField.Show(ch.txFrequency);

    // A stored value that is no item of its list shows as no selection (and is kept by the save).
    s.colorCode = Select(m_cmbColorCode, m_opt.colorCode.Find(ch.colourCode));
    s.txAdmit = Select(m_cmbTxAdmit, m_opt.txAdmit.Find(ch.txAdmit));
    s.slot = Select(m_cmbSlot, m_opt.slot.Find(static_cast<long>(ch.timeSlot) - 1));
    s.callType = Select(m_cmbCallType, m_opt.callType.Find(ch.callType));
    ShowContact(ch.callType, ch.txContact.get());
    s.groupContact = m_cmbGroupContact.GetCurSel();
    s.privateContact = m_cmbPrivateContact.GetCurSel();
    s.rxGroup = Select(m_cmbRxGroup, m_opt.rxGroup.Find(ch.rxGroup.get()));
    s.encrypt = Select(m_cmbEncrypt, m_opt.encrypt.Find(ch.encryptKey));

    // The boxes show the bytes, also the one the simplex rule disables (a two-frequency channel with Dual
    // Capacity Direct Mode on): the list shows the same, and the save writes the byte back.
    m_chkIpSiteConnect.SetCheck(ch.ipSiteConnect != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_chkDualCapacity.SetCheck(ch.dualCapacityDirectMode != 0 ? BST_CHECKED : BST_UNCHECKED);
    s.ipSiteConnect = Checked(m_chkIpSiteConnect);
    s.dualCapacity = Checked(m_chkDualCapacity);
    m_bSimplexShown = m_rxField.Text() == m_txField.Text();
    UpdateChannelModeOptions();

    m_cmbScanList.SetCurSel(0);
    m_cmbScanList.ShowWindow(SW_HIDE);
    m_cmbScanRoamList.ShowWindow(SW_SHOW);
    int scanRoam = -1;
    if (ch.roamList == 0)
        scanRoam = ch.scanList <= kRoamDataBase ? m_opt.scanRoam.Find(ch.scanList) : -1;
    else if (ch.roamList <= kRoamListMax)
        scanRoam = m_opt.scanRoam.Find(kRoamDataBase + static_cast<long>(ch.roamList));
    s.scanRoam = Select(m_cmbScanRoamList, scanRoam);

    s.txPower = Select(m_cmbTxPower, m_opt.txPower.Find(ch.txPower));
    m_nCurRow = nRow;
}

// ---- save ---------------------------------------------------------------------------------------------

void CDlg04::SaveData(int nRow, int nMode) {
    if (nRow < 0 || nRow >= kDigitalChannelMax)
        return;
    ADDigitalChannel& ch = Record(nRow);
    const ShownChannel& s = m_shown;

    const std::string nameText = m_edtName.GetWindowText();
    const std::string name = cp::Trim(nameText);
    m_listChannels.SetItemText(nRow, kColName, name);
    // A name the user did not touch keeps its stored bytes (a name the edit cannot show exactly, or
    // one with blanks around it that the edit shows trimmed).
    if (s.valid && nameText == s.name)
        std::copy(std::begin(s.record.name), std::end(s.record.name), std::begin(ch.name));
    else
        StoreNameKept(ch.name, nameText, name);

    // A frequency the user typed and never left is normalised here as its leave would have done, so a
    // save reached without a focus change (a toolbar button, an accelerator, the radio link) never
    // stores a text that is not a frequency of the band.
    if (nMode == 0)
        StandardizedRxFreq();
    else if (m_rxField.Edited())
        LeaveRxFreq();
    ch.rxFrequency = m_rxField.Word();
    if (nMode == 1 || m_txField.Edited())
        LeaveTxFreq();
    ch.txFrequency = m_txField.Word();

    // A control still showing what ShowChannel put there gives back the stored value, so a value the
    // list could not show survives; any other selection is stored, nothing selected as 0.
    auto pick = [&](const CComboBox& combo, int shownSel, unsigned stored, const OptionList& list) {
        const int sel = combo.GetCurSel();
        if (s.valid && sel == shownSel)
            return stored;
        return static_cast<unsigned>(list.DataAt(sel, 0));
    };
    ch.colourCode =
        static_cast<std::uint8_t>(pick(m_cmbColorCode, s.colorCode, s.record.colourCode, m_opt.colorCode));
    ch.txAdmit = static_cast<std::uint8_t>(pick(m_cmbTxAdmit, s.txAdmit, s.record.txAdmit, m_opt.txAdmit));
    const int slot = m_cmbSlot.GetCurSel();
    ch.timeSlot = s.valid && slot == s.slot
                      ? s.record.timeSlot
                      : static_cast<std::uint8_t>(slot < 0 ? 0 : m_opt.slot.DataAt(slot) + 1);
    ch.callType =
        static_cast<std::uint8_t>(pick(m_cmbCallType, s.callType, s.record.callType, m_opt.callType));
    ch.encryptKey =
        static_cast<std::uint8_t>(pick(m_cmbEncrypt, s.encrypt, s.record.encryptKey, m_opt.encrypt));
    ch.txPower = static_cast<std::uint8_t>(pick(m_cmbTxPower, s.txPower, s.record.txPower, m_opt.txPower));

    // The contact comes from the list of the call type just stored.
    const bool group = ch.callType == 0;
    const bool sameList = s.valid && group == (s.record.callType == 0);
    ch.txContact =
        static_cast<std::uint16_t>(group ? pick(m_cmbGroupContact, sameList ? s.groupContact : -2,
                                                s.record.txContact.get(), m_opt.groupContact)
                                         : pick(m_cmbPrivateContact, sameList ? s.privateContact : -2,
                                                s.record.txContact.get(), m_opt.privateContact));
    ch.rxGroup =
        static_cast<std::uint16_t>(pick(m_cmbRxGroup, s.rxGroup, s.record.rxGroup.get(), m_opt.rxGroup));

    const int ip = Checked(m_chkIpSiteConnect);
    ch.ipSiteConnect =
        s.valid && ip == s.ipSiteConnect ? s.record.ipSiteConnect : static_cast<std::uint8_t>(ip);
    const int dual = Checked(m_chkDualCapacity);
    ch.dualCapacityDirectMode =
        s.valid && dual == s.dualCapacity ? s.record.dualCapacityDirectMode : static_cast<std::uint8_t>(dual);

    const int scanRoam = m_cmbScanRoamList.GetCurSel();
    if (s.valid && scanRoam == s.scanRoam) {
        ch.scanList = s.record.scanList;
        ch.roamList = s.record.roamList;
    } else {
        const int d = m_opt.scanRoam.DataAt(scanRoam, 0);
        ch.scanList = static_cast<std::uint8_t>(d <= kRoamDataBase ? d : 0);
        ch.roamList = static_cast<std::uint8_t>(d <= kRoamDataBase ? 0 : d - kRoamDataBase);
    }
    // The six reserved bytes are never written.
}

void CDlg04::SavePage() {
    theApp.ADData.digitalHead.tag = kDigitalChannelTag;
    if (m_nCurRow >= 0)
        SaveData(m_nCurRow, -1);
}

// ---- frequencies --------------------------------------------------------------------------------------

void CDlg04::StandardizedRxFreq() {
    m_rxField.Normalise(theApp.m_dBandLow, theApp.m_dBandHigh);
}

void CDlg04::LeaveRxFreq() {
    m_nFreqFocus = -1;
    StandardizedRxFreq();
    SetColumnText(kColRxFreq, m_edtRxFreq.GetWindowText());
    UpdateChannelModeOptions();
}

void CDlg04::LeaveTxFreq() {
    // An empty TX field takes the RX field's text as it is, and nothing else happens.
    if (m_txField.TakeIfEmpty(m_rxField))
        return;
    m_txField.Normalise(theApp.m_dBandLow, theApp.m_dBandHigh);
    SetColumnText(kColTxFreq, m_edtTxFreq.GetWindowText());
    m_nFreqFocus = -1;
    UpdateChannelModeOptions();
}

void CDlg04::OnEnKillfocusEditDigrxfreq() {
    LeaveRxFreq();
}

void CDlg04::OnEnKillfocusEditDigtxfreq() {
    LeaveTxFreq();
}

void CDlg04::OnEnSetfocusEditDigrxfreq() {
    m_nFreqFocus = 0;
    ShowHelp(IDC_EDIT_RX_FREQ);
}

void CDlg04::OnEnSetfocusEditDigtxfreq() {
    m_nFreqFocus = 1;
    ShowHelp(IDC_EDIT_TX_FREQ);
}

void CDlg04::UpdateChannelModeOptions() {
    const bool simplex = m_rxField.Text() == m_txField.Text();
    // Only a change of mode takes the box off: leaving a field without one leaves the stored byte be.
    const bool modeChanged = simplex != m_bSimplexShown;
    m_bSimplexShown = simplex;
    CButton& off = simplex ? m_chkIpSiteConnect : m_chkDualCapacity;
    if (modeChanged)
        off.SetCheck(BST_UNCHECKED);
    off.EnableWindow(false);
    (simplex ? m_chkDualCapacity : m_chkIpSiteConnect).EnableWindow(true);
}

// ---- option rules -------------------------------------------------------------------------------------

void CDlg04::OnCbnSelchangeCallType() {
    const int sel = m_cmbCallType.GetCurSel();
    CComboBox& on = sel == 0 ? m_cmbGroupContact : m_cmbPrivateContact;
    CComboBox& off = sel == 0 ? m_cmbPrivateContact : m_cmbGroupContact;
    on.EnableWindow(true);
    off.EnableWindow(false);
    std::string contact;
    if (on.GetCount() > 0) {
        on.SetCurSel(0);
        contact = on.GetLBText(0);
    }
    off.SetCurSel(-1);
    if (m_nCurRow > -1) {
        SetColumnText(kColContact, contact);
        SetColumnText(kColCallType, m_cmbCallType.GetLBText(sel));
    }
}

int CDlg04::ScanRoamData() const {
    return m_opt.scanRoam.DataAt(m_cmbScanRoamList.GetCurSel(), 0);
}

void CDlg04::OnCbnSelchangeScanRoamList() {
    if (ScanRoamData() > kRoamDataBase && !Checked(m_chkIpSiteConnect)) {
        MessageBox(widget(),
                   Pick(IsEnglish(),
                        "Selecting IP Site Connection is required to associate with the roaming list!",
                        "勾选了IP互联才能关联漫游列表!"));
        m_cmbScanRoamList.SetCurSel(0);
    }
    if (m_nCurRow > -1)
        SetColumnText(kColScanRoam, m_cmbScanRoamList.GetLBText(m_cmbScanRoamList.GetCurSel()));
}

void CDlg04::OnBnClickedIpSiteConnect() {
    if (m_nCurRow <= -1)
        return;
    const bool english = IsEnglish();
    if (Checked(m_chkIpSiteConnect)) {
        SetColumnText(kColIpSiteConnect, Pick(english, "Enable", "使能"));
    } else {
        SetColumnText(kColIpSiteConnect, Pick(english, "Disable", "不使能"));
        // A channel without IP Site Connect may stand in no roam list: it leaves them at once.
        if (ScanRoamData() > kRoamDataBase) {
            m_cmbScanRoamList.SetCurSel(0);
            SetColumnText(kColScanRoam, m_cmbScanRoamList.GetLBText(0));
            if (m_pMainDlg)
                DelRoamCha(theApp.ADData, m_nCurRow);
        }
    }
    m_listChannels.Invalidate();
}

void CDlg04::OnBnClickedDualCapacityDirectMode() {
    if (m_nCurRow > -1)
        SetColumnText(kColDualCapacity, Checked(m_chkDualCapacity) ? Pick(IsEnglish(), "Enable", "使能")
                                                                   : Pick(IsEnglish(), "Disable", "不使能"));
}

void CDlg04::OnCbnSelchangeOption(int nId) {
    struct Target {
        int id;
        CComboBox CDlg04::*combo;
        int column;
    };
    static constexpr Target kTargets[] = {
        {IDC_COMBO_COLOR_CODE, &CDlg04::m_cmbColorCode, kColColorCode},
        {IDC_COMBO_TX_ADMIT, &CDlg04::m_cmbTxAdmit, kColTxAdmit},
        {IDC_COMBO_SLOT, &CDlg04::m_cmbSlot, kColSlot},
        {IDC_COMBO_GROUP_CONTACT, &CDlg04::m_cmbGroupContact, kColContact},
        {IDC_COMBO_PRIVATE_CONTACT, &CDlg04::m_cmbPrivateContact, kColContact},
        {IDC_COMBO_RX_GROUP, &CDlg04::m_cmbRxGroup, kColRxGroup},
        {IDC_COMBO_ENCRYPT, &CDlg04::m_cmbEncrypt, kColEncrypt},
        {IDC_COMBO_TX_POWER, &CDlg04::m_cmbTxPower, kColTxPower},
    };
    if (m_nCurRow < 0)
        return;
    for (const Target& t : kTargets) {
        if (t.id == nId) {
            const CComboBox& combo = this->*t.combo;
            SetColumnText(t.column, combo.GetLBText(combo.GetCurSel()));
            return;
        }
    }
}

// ---- names --------------------------------------------------------------------------------------------

void CDlg04::OnEnKillfocusEditDigname() {
    CheckChannelNameUnique();
}

bool CDlg04::CheckChannelNameUnique() {
    const std::string nameText = m_edtName.GetWindowText();
    const std::string name = cp::Trim(nameText);
    const int rows = m_listChannels.GetItemCount();
    if (m_nCurRow < 0 || m_nCurRow >= rows)
        return true;
    const std::string oldName = m_listChannels.GetItemText(m_nCurRow, kColName);

    // Names are compared as they will be stored: an untouched name keeps its stored bytes, a typed
    // one is stored as its UTF-8 form, trimmed and cut to the field.
    ADDigitalChannel& cur = Record(m_nCurRow);
    const bool untouched = m_shown.valid && nameText == m_shown.name;
    const std::string stored = untouched                        ? StoredName(m_shown.record.name)
                               : nameText == ReadName(cur.name) ? StoredName(cur.name)
                                                                : StoredNameOf(name, kChannelNameBytes);
    bool duplicate = false;
    for (int i = 0; i < rows && i < kDigitalChannelMax && !duplicate; ++i)
        duplicate = i != m_nCurRow && StoredName(Record(i).name) == stored;

    if (duplicate) {
        MessageBox(widget(), Pick(IsEnglish(), "The channel name cannot be repeated!", "信道名称不能重复!"));
        m_edtName.SetWindowText(oldName);
        m_edtName.SetFocus();
        return false;
    }
    if (name != oldName && !untouched) {
        m_listChannels.SetItemText(m_nCurRow, kColName, name);
        StoreNameKept(cur.name, nameText, name);
    }
    return true;
}

// ---- enabling -----------------------------------------------------------------------------------------

void CDlg04::EnableChannelControls(bool bEnable) {
    for (CWnd* w :
         std::initializer_list<CWnd*>{&m_edtName, &m_edtRxFreq, &m_edtTxFreq, &m_cmbColorCode, &m_cmbTxAdmit,
                                      &m_cmbSlot, &m_cmbCallType, &m_cmbRxGroup, &m_cmbEncrypt,
                                      &m_cmbScanList, &m_cmbRoamList, &m_cmbScanRoamList, &m_cmbTxPower})
        w->EnableWindow(bEnable);
    if (bEnable) {
        const bool privateCall = m_cmbCallType.GetCurSel() == 1;
        m_cmbGroupContact.EnableWindow(!privateCall);
        m_cmbPrivateContact.EnableWindow(privateCall);
    } else {
        m_cmbGroupContact.EnableWindow(false);
        m_cmbPrivateContact.EnableWindow(false);
        m_chkIpSiteConnect.EnableWindow(false);
        m_chkDualCapacity.EnableWindow(false);
    }
}
