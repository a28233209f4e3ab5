/*
 * Maps the remote control page's controls onto two bytes of the image's extra settings, remoteRx
 * and remoteTx. The BitBox tables pair each check box with its bit, so SaveData and RefreshData
 * walk the same pairs in opposite directions. The two combos are a flag bit and a shifted field of
 * remoteRx. DoDataExchange must have bound the controls, and InitRemotePage must have filled the
 * combos, before RefreshData can select in them.
 */
#include "pages/settings/Dlg12.h"

#include "core/App.h"
#include "image/ADData.h"
#include "pages/settings/SettingsText.h"
#include "res/dialogs/LogKeyDialogs.h"

using namespace plat;
using namespace res::dlg330;
using settings_text::Caption;
using settings_text::Pick;

namespace {

constexpr Caption kCaptions[] = {
    {IDC_GROUP_RX, "RX control", "接收控制"},
    {IDC_GROUP_TX, "TX control", "发射控制"},
    {IDC_LABEL_STUN_STATE, "Stun state", "当前遥控状态"},
    {IDC_LABEL_MONITOR_TIME, "Monitor time", "监听持续时长"},
    {IDC_CHECK_RX_STUN, "Remote stun", "遥开遥毙"},
    {IDC_CHECK_RX_MONITOR, "Remote monitor", "远程监听"},
    {IDC_CHECK_RX_CALL_HINT, "Call hint", "呼叫提示"},
    {IDC_CHECK_RX_RADIO_CHECK, "Radio check", "对讲机检查"},
    {IDC_CHECK_WIRELESS, "Wireless", "无线设置"},
    {IDC_CHECK_TX_STUN, "Remote stun", "遥开遥毙"},
    {IDC_CHECK_TX_MONITOR, "Remote monitor", "远程监听"},
    {IDC_CHECK_TX_CALL_HINT, "Call hint", "呼叫提示"},
    {IDC_CHECK_TX_RADIO_CHECK, "Radio check", "对讲机检查"},
};

// One check box, held as a pointer to a CDlg12 member, and the bit it stands for in its byte.
struct BitBox {
    CButton CDlg12::*box;
    std::uint8_t mask;
};

constexpr BitBox kRxBoxes[] = {
    {&CDlg12::m_chkRxStun, kRemoteRxStun},         {&CDlg12::m_chkRxMonitor, kRemoteRxMonitor},
    {&CDlg12::m_chkRxCallHint, kRemoteRxCallHint}, {&CDlg12::m_chkRxRadioCheck, kRemoteRxRadioCheck},
    {&CDlg12::m_chkWireless, kRemoteRxWireless},
};
constexpr BitBox kTxBoxes[] = {
    {&CDlg12::m_chkTxStun, kRemoteTxStun},
    {&CDlg12::m_chkTxMonitor, kRemoteTxMonitor},
    {&CDlg12::m_chkTxCallHint, kRemoteTxCallHint},
    {&CDlg12::m_chkTxRadioCheck, kRemoteTxRadioCheck},
};
// These are the TX bits this page owns. SaveData clears only these, so any other bit of remoteTx
// survives a save.
constexpr std::uint8_t kTxPageBits =
    kRemoteTxStun | kRemoteTxMonitor | kRemoteTxCallHint | kRemoteTxRadioCheck;

// GetCurSel is negative when nothing is selected, and that is read as item 0. An empty selection
// therefore saves as Normal, or as the first monitor time.
int Selected(const CComboBox& combo) {
    const int sel = combo.GetCurSel();
    return sel < 0 ? 0 : sel;
}

// A value with no item leaves the current selection as it was. For example, a monitor time field
// of 5 in the four-item list changes nothing.
void SelectIfListed(CComboBox& combo, int value) {
    if (value < combo.GetCount())
        combo.SetCurSel(value);
}

} // namespace

CDlg12::CDlg12() : CDialog(res::RemoteControlTemplate()) {}

CDlg12::~CDlg12() = default;

void CDlg12::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECK_RX_STUN, m_chkRxStun);
    DDX_Control(pDX, IDC_COMBO_STUN_STATE, m_comboStunState);
    DDX_Control(pDX, IDC_CHECK_RX_MONITOR, m_chkRxMonitor);
    DDX_Control(pDX, IDC_COMBO_MONITOR_TIME, m_comboMonitorTime);
    DDX_Control(pDX, IDC_CHECK_RX_CALL_HINT, m_chkRxCallHint);
    DDX_Control(pDX, IDC_CHECK_RX_RADIO_CHECK, m_chkRxRadioCheck);
    DDX_Control(pDX, IDC_CHECK_TX_STUN, m_chkTxStun);
    DDX_Control(pDX, IDC_CHECK_TX_MONITOR, m_chkTxMonitor);
    DDX_Control(pDX, IDC_CHECK_TX_CALL_HINT, m_chkTxCallHint);
    DDX_Control(pDX, IDC_CHECK_TX_RADIO_CHECK, m_chkTxRadioCheck);
    DDX_Control(pDX, IDC_CHECK_WIRELESS, m_chkWireless);
}

void CDlg12::InitRemotePage() {
    // Only "1" selects English; any other language value gives Chinese captions.
    const bool english = theApp.m_strLanguageType == "1";
    settings_text::SetCaptions(*this, kCaptions, english);
    m_comboStunState.ResetContent();
    m_comboStunState.AddString(Pick(english, "Normal", "正常"));
    m_comboStunState.AddString(Pick(english, "Stunning", "已经遥毙"));
    m_comboStunState.SetCurSel(0);
    m_comboMonitorTime.ResetContent();
    // The items are the same in both languages. An item's index is the value stored in the
    // monitor-time field, so 30s is item 2.
    for (const char* t : {"10s", "20s", "30s", "45s"})
        m_comboMonitorTime.AddString(t);
    m_comboMonitorTime.SetCurSel(0);
}

void CDlg12::SaveData() {
    ADExtraSetting& x = theApp.ADData.extraSetting;
    // The byte is built from zero, so an RX bit that is not a box, the stun-state bit or the time
    // field is cleared on save.
    std::uint8_t rx = 0;
    for (const BitBox& b : kRxBoxes)
        if ((this->*b.box).GetCheck() == BST_CHECKED)
            rx |= b.mask;
    // Item 1, Stunning, is the only odd index, so it alone sets the stun-state bit.
    if (Selected(m_comboStunState) & 1)
        rx |= kRemoteRxStunState;
    // The index is shifted into its field and masked, so it cannot spill into other bits. For
    // example, 20s (item 1) becomes 1 << kRemoteRxMonitorTimeShift.
    rx |= static_cast<std::uint8_t>((Selected(m_comboMonitorTime) << kRemoteRxMonitorTimeShift) &
                                    kRemoteRxMonitorTimeMask);
    x.remoteRx = rx;

    std::uint8_t tx = x.remoteTx & static_cast<std::uint8_t>(~kTxPageBits);
    for (const BitBox& b : kTxBoxes)
        if ((this->*b.box).GetCheck() == BST_CHECKED)
            tx |= b.mask;
    x.remoteTx = tx;
}

void CDlg12::RefreshData() {
    const ADExtraSetting& x = theApp.ADData.extraSetting;
    for (const BitBox& b : kRxBoxes)
        (this->*b.box).SetCheck((x.remoteRx & b.mask) ? BST_CHECKED : BST_UNCHECKED);
    for (const BitBox& b : kTxBoxes)
        (this->*b.box).SetCheck((x.remoteTx & b.mask) ? BST_CHECKED : BST_UNCHECKED);
    SelectIfListed(m_comboStunState, (x.remoteRx & kRemoteRxStunState) ? 1 : 0);
    // The field is masked, then shifted down to give the item index. A value past the four items
    // keeps the current selection.
    SelectIfListed(m_comboMonitorTime, (x.remoteRx & kRemoteRxMonitorTimeMask) >> kRemoteRxMonitorTimeShift);
}
