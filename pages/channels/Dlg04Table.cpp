// The digital channel page's table: the list and its rows, add, delete, delete all, the selection,
// the right-click menu, Copy and Paste.
#include "pages/channels/Dlg04.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "image/Fixups.h"
#include "pages/settings/SettingsText.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/Menus.h"

#include <algorithm>
#include <cstring>

using namespace plat;
using namespace dlg04;
using settings_text::Pick;

ADDigitalChannel& CDlg04::Record(int row) {
    return theApp.ADData.digitalChannels[std::clamp(row, 0, kDigitalChannelMax - 1)];
}

int CDlg04::ChannelCount() const {
    return ClippedDigitalChannelCount(theApp.ADData);
}

void CDlg04::SetChannelCount(int count) {
    theApp.ADData.digitalHead.count = static_cast<std::uint16_t>(std::clamp(count, 0, kDigitalChannelMax));
}

// ---- rows ---------------------------------------------------------------------------------------------

RowTexts CDlg04::RowTextsOf(const ADDigitalChannel& ch) const {
    const bool english = IsEnglish();
    const std::uint32_t rx = ch.rxFrequency;
    const std::uint32_t tx = ch.txFrequency;
    RowTexts t;
    t[kColName] = ShownName(ch.name);
    t[kColRxFreq] = FreqWordToText(rx);
    t[kColTxFreq] = FreqWordToText(tx);
    t[kColColorCode] = m_opt.colorCode.TextOf(ch.colourCode);
    t[kColTxAdmit] = m_opt.txAdmit.TextOf(ch.txAdmit);
    t[kColSlot] = m_opt.slot.TextOf(static_cast<long>(ch.timeSlot) - 1);
    t[kColCallType] = m_opt.callType.TextOf(ch.callType);
    if (ch.callType == 0)
        t[kColContact] = m_opt.groupContact.TextOf(ch.txContact.get());
    else if (ch.callType == 1)
        t[kColContact] = m_opt.privateContact.TextOf(ch.txContact.get());
    t[kColRxGroup] = m_opt.rxGroup.TextOf(ch.rxGroup.get());
    t[kColEncrypt] = m_opt.encrypt.TextOf(ch.encryptKey);
    t[kColTxPower] = m_opt.txPower.TextOf(ch.txPower);
    // A simplex channel (RX word equal to TX word) has no IP Site Connect, whatever its byte holds: it
    // shows as off, and the record follows when the channel is next saved.
    const bool ipSiteConnect = ch.ipSiteConnect != 0 && rx != tx;
    t[kColIpSiteConnect] =
        ipSiteConnect ? Pick(english, "Enable", "使能") : Pick(english, "Disable", "不使能");
    t[kColDualCapacity] =
        ch.dualCapacityDirectMode != 0 ? Pick(english, "Enable", "使能") : Pick(english, "Disable", "不使能");
    // A roam list shows only on a channel with IP Site Connect; a scan list byte past 4 names no list.
    if (!ipSiteConnect || ch.roamList == 0)
        t[kColScanRoam] = ch.scanList <= kRoamDataBase ? m_opt.scanRoam.TextOf(ch.scanList) : std::string();
    else
        t[kColScanRoam] = m_opt.scanRoam.TextOf(kRoamDataBase + static_cast<long>(ch.roamList));
    return t;
}

void CDlg04::WriteRow(int row, const RowTexts& texts) {
    for (int col = kColName; col < kColumnCount; ++col)
        m_listChannels.SetItemText(row, col, texts[static_cast<std::size_t>(col)]);
}

void CDlg04::FillChannelRow(int nRow) {
    if (nRow < 0 || nRow >= kDigitalChannelMax)
        return;
    WriteRow(nRow, RowTextsOf(Record(nRow)));
}

void CDlg04::RefreshChannelList() {
    const int count = ChannelCount();
    // No painting while the rows go in: the list takes them in one go when redraw is back on.
    m_listChannels.SetRedraw(false);
    m_listChannels.DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        m_listChannels.InsertItem(i, channel::RowNumberText(i));
        WriteRow(i, RowTextsOf(Record(i)));
    }
    m_listChannels.SetRedraw(true);
    EnableChannelControls(count != 0);
}

void CDlg04::SetColumnText(int col, const std::string& text) {
    if (m_nCurRow >= 0)
        m_listChannels.SetItemText(m_nCurRow, col, text);
}

// ---- selection ----------------------------------------------------------------------------------------

void CDlg04::OnLvnItemchangedChannelList() {
    const int row = channel::FirstSelectedRow(m_listChannels);
    if (row < 0)
        return;
    // The row on view reported again (the main form selects row 0 right after showing it; a focus
    // change reports the selected row) while its record is still what the panel shows: saving and
    // showing it again would change nothing the user did, only apply the panel's own rules to the
    // record, so showing a configuration never writes into it.
    if (row == m_nCurRow && m_shown.valid &&
        std::memcmp(&Record(row), &m_shown.record, sizeof(ADDigitalChannel)) == 0)
        return;
    if (m_nCurRow >= 0)
        SaveData(m_nCurRow, m_nFreqFocus);
    if (row < kDigitalChannelMax)
        ShowChannel(row);
}

// ---- add, delete, delete all ----------------------------------------------------------------------------

void CDlg04::OnBnClickedAddChannel() {
    const int n = m_listChannels.GetItemCount();
    if (n >= kDigitalChannelMax)
        return;
    if (m_nCurRow >= 0)
        SaveData(m_nCurRow, -1);

    m_listChannels.InsertItem(n, channel::RowNumberText(n));
    char number[16];
    std::snprintf(number, sizeof number, "%03d", n + 1);
    const std::string name =
        theApp.m_strLanguageType == "0" ? cp::A("数字信道") + number : std::string("Digital ") + number;
    m_listChannels.SetItemText(n, kColName, name);
    ADDigitalChannel& ch = Record(n);
    StoreName(ch.name, name);
    if (n == 0) {
        const std::uint32_t word = channel::BandDefaultFreqWord(theApp.m_nFreqRangeType);
        ch.rxFrequency = word;
        ch.txFrequency = word;
        ch.colourCode = 0;
        ch.txAdmit = 0;
        ch.timeSlot = 1;
        ch.callType = 0;
        ch.txContact = 0;
        ch.rxGroup = 0;
        ch.encryptKey = 0;
        ch.scanList = 0;
        ch.roamList = 0;
        ch.ipSiteConnect = 0;
        ch.dualCapacityDirectMode = 0;
        ch.txPower = 0;
        EnableChannelControls(true);
    } else {
        channel::CopyChannelSettings(Record(n - 1), ch);
    }
    FillChannelRow(n);
    SetChannelCount(n + 1);

    // Selecting the new row saves the old one again and shows the new one.
    m_listChannels.SetItemState(m_nCurRow, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_listChannels.SetItemState(n, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listChannels.EnsureVisible(m_nCurRow, false);
    m_listChannels.Invalidate();
}

void CDlg04::OnBnClickedDeleteChannel() {
    const int n = m_listChannels.GetItemCount();
    const int r = m_nCurRow;
    if (n == 0 || r < 0 || r >= n)
        return;
    if (m_pMainDlg)
        DelCha(theApp.ADData, kChannelTypeDigital, r);
    for (int i = r; i < n - 1; ++i) {
        m_listChannels.SetItemText(i, kColName, m_listChannels.GetItemText(i + 1, kColName));
        channel::MoveChannel(Record(i + 1), Record(i));
        FillChannelRow(i);
    }
    m_listChannels.DeleteItem(n - 1);
    SetChannelCount(n - 1);
    if (r < n - 1)
        ShowChannel(r);
    else if (r > 0)
        m_listChannels.SetItemState(r - 1, LVIS_SELECTED, LVIS_SELECTED);
    if (ChannelCount() == 0)
        InitChannelPage();
}

void CDlg04::OnBnClickedDeleteAll() {
    const int n = m_listChannels.GetItemCount();
    if (n == 0)
        return;
    const bool english = IsEnglish();
    if (MessageBox(widget(),
                   Pick(english, "Are you sure you want to delete all digital channels ?",
                        "确定要删除全部数字信道吗？"),
                   nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (int i = n - 1; i >= 0; --i) {
        m_listChannels.DeleteItem(i);
        if (m_pMainDlg)
            DelCha(theApp.ADData, kChannelTypeDigital, i);
        // IP Site Connect, Dual Capacity Direct Mode and the reserved bytes keep their values.
        ADDigitalChannel& ch = Record(i);
        std::fill(std::begin(ch.name), std::end(ch.name), std::uint8_t{0});
        ch.rxFrequency = channel::kResetFreqWord;
        ch.txFrequency = channel::kResetFreqWord;
        ch.colourCode = 0;
        ch.txAdmit = 0;
        ch.timeSlot = 1;
        ch.callType = 0;
        ch.txContact = 0;
        ch.rxGroup = 0;
        ch.encryptKey = 0;
        ch.scanList = 0;
        ch.roamList = 0;
        ch.txPower = 0;
    }
    SetChannelCount(0);
    InitChannelPage();
}

// ---- right-click menu, copy and paste -------------------------------------------------------------------

void CDlg04::OnNMRClickChannelList(int nItem) {
    SetFocus();
    m_listChannels.SetFocus();
    if (nItem < 0)
        return;
    channel::TrackCopyPasteMenu(*this, res::IDR_MENU_DIGITAL_CHANNEL, res::ID_DIGITAL_COPY_CHANNEL,
                                res::ID_DIGITAL_PASTE_CHANNEL, m_nCopySrc >= 0, IsEnglish());
}

void CDlg04::OnCopyChannel() {
    if (m_nCurRow < 0 || m_nCurRow >= m_listChannels.GetItemCount())
        return;
    SaveData(m_nCurRow, -1);
    m_nCopySrc = m_nCurRow;
    m_CopyBuf.Take(Record(m_nCurRow));
}

void CDlg04::OnPasteChannel() {
    if (m_nCopySrc < 0 || m_nCurRow < 0 || m_nCurRow >= m_listChannels.GetItemCount())
        return;
    m_CopyBuf.PutInto(Record(m_nCurRow));
    ShowChannel(m_nCurRow);
    FillChannelRow(m_nCurRow);
    m_listChannels.Invalidate();
}
