// The digital channel page's table: the list and its rows, add, delete, delete all, the selection,
// the right-click menu, Copy and Paste.
#include "pages/channels/Dlg04.h"

#include "core/App.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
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
    // The bytes as they are, also where the simplex rule would take a box off: the panel shows them so
    // and a save keeps them until the user changes that box or the channel's mode.
    const bool ipSiteConnect = ch.ipSiteConnect != 0;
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
    channel::RefillRows(m_listChannels, count, [this](int row) { WriteRow(row, RowTextsOf(Record(row))); });
    EnableChannelControls(count != 0);
}

void CDlg04::SetColumnText(int col, const std::string& text) {
    if (m_nCurRow >= 0)
        m_listChannels.SetItemText(m_nCurRow, col, text);
}

// ---- contacts leaving -----------------------------------------------------------------------------------

void CDlg04::FollowContactDeletion(ContactTable table, int index) {
    m_CopyBuf.Follow([&](ADDigitalChannel& ch) { DelContactOfChannel(theApp.ADData, ch, table, index); });
}

void CDlg04::RefreshContacts() {
    FillOptionLists(IsEnglish());
    RefreshChannelList();
    const int row = m_nCurRow;
    if (row < 0 || row >= ChannelCount())
        return;
    ShowChannel(row);
    // The row shown is reported selected again, which finds the panel showing its record.
    m_listChannels.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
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
    if (channel::AddChannel(*this, channel::DigitalTable(theApp.ADData), "数字信道", "Digital "))
        m_listChannels.Invalidate();
}

void CDlg04::OnBnClickedDeleteChannel() {
    channel::DeleteCurrentChannel(*this, channel::DigitalTable(theApp.ADData));
}

void CDlg04::OnBnClickedDeleteAll() {
    channel::DeleteAllChannels(*this, channel::DigitalTable(theApp.ADData),
                               Pick(IsEnglish(), "Are you sure you want to delete all digital channels ?",
                                    "确定要删除全部数字信道吗？"));
}

// ---- right-click menu, copy and paste -------------------------------------------------------------------

void CDlg04::OnNMRClickChannelList(int nItem) {
    channel::OnListRightClick(*this, nItem, res::IDR_MENU_DIGITAL_CHANNEL, res::ID_DIGITAL_COPY_CHANNEL,
                              res::ID_DIGITAL_PASTE_CHANNEL, IsEnglish());
}

void CDlg04::OnCopyChannel() {
    channel::CopyCurrentChannel(*this, channel::DigitalTable(theApp.ADData));
}

void CDlg04::OnPasteChannel() {
    channel::PasteIntoCurrentChannel(*this, channel::DigitalTable(theApp.ADData));
}
