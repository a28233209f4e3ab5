// The analog channel page: the page object, the list, the table operations, the radio-wide settings
// and the page contract. The panel of the current channel is in Dlg05Panel.cpp.
#include "pages/channels/Dlg05.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg319.h"

using namespace plat;
using namespace res::dlg319;
using settings_text::Pick;

namespace {

// The list's columns. Scramble, compander and spec code are there with width 0 and cannot be
// widened; their texts are written like the others'.
constexpr channel::ListColumn kColumns[] = {
    {"序号", "No.", 50},
    {"信道名称", "Channel Name", 140},
    {"接收频率(MHz)", "RX Freq(MHz)", 100},
    {"CTC/DCS解码", "CTC/DCS DEC", 100},
    {"发射频率(MHz)", "TX Freq(MHz)", 100},
    {"CTC/DCS编码", "CTC/DCS ENC", 100},
    {"扫描列表", "Scan List", 70},
    {"带宽", "Channel Spacing", 100},
    {"扰频", "Scramble", 0},
    {"压扩", "Compander", 0},
    {"跳频", "Spec Code", 0},
    {"CTCSS尾音消除", "CTCSS Tail Revert Option", 100},
    {"发射功率", "TX Power", 70},
};

// Column indices in the order of kColumns, so each value is both a list column and its header
// entry; the three zero-width columns sit between bandwidth and tail revert.
enum Column {
    kColNumber,
    kColName,
    kColRxFreq,
    kColRxTone,
    kColTxFreq,
    kColTxTone,
    kColScanList,
    kColBandwidth,
    kColScramble,
    kColCompander,
    kColSpecCode,
    kColTailRevert,
    kColTxPower,
};

// The squelch level shown while the table is empty, whatever the image holds.
constexpr int kEmptyTableSquelch = 5;

// Gives 1 when any bit of `mask` is set in `flags`, else 0, and the result is used as a combo item
// index: with flags 0x05 and mask 0x04 it gives 1, the second item of a two-item list.
int Bit(std::uint8_t flags, std::uint8_t mask) {
    return (flags & mask) ? 1 : 0;
}

} // namespace

CDlg05::CDlg05() : CDialog(res::AnalogChannelTemplate()) {}

CDlg05::~CDlg05() = default;

// English texts for the language code "1", Chinese for any other.
bool CDlg05::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

// The row indexes the image's analog array directly with no clamp, so callers must keep it within
// 0..kAnalogChannelMax-1.
ADAnalogChannel& CDlg05::Record(int row) {
    return theApp.ADData.analogChannels[row];
}

// Binds each control id of the analog template to its member, so the members below can be used
// only after this exchange has run.
void CDlg05::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_CHANNELS, m_listChannels);
    DDX_Control(pDX, IDC_EDIT_NAME, m_edtName);
    DDX_Control(pDX, IDC_EDIT_RX_FREQ, m_edtRxFreq);
    DDX_Control(pDX, IDC_EDIT_TX_FREQ, m_edtTxFreq);
    DDX_Control(pDX, IDC_COMBO_RX_TONE, m_cmbRxTone);
    DDX_Control(pDX, IDC_COMBO_TX_TONE, m_cmbTxTone);
    DDX_Control(pDX, IDC_COMBO_SCAN_LIST, m_cmbScanList);
    DDX_Control(pDX, IDC_COMBO_BANDWIDTH, m_cmbBandwidth);
    DDX_Control(pDX, IDC_COMBO_SCRAMBLE, m_cmbScramble);
    DDX_Control(pDX, IDC_COMBO_COMPANDER, m_cmbCompander);
    DDX_Control(pDX, IDC_COMBO_SPEC_CODE, m_cmbSpecCode);
    DDX_Control(pDX, IDC_COMBO_TAIL_REVERT, m_cmbTailRevert);
    DDX_Control(pDX, IDC_COMBO_SQUELCH, m_cmbSquelch);
    DDX_Control(pDX, IDC_COMBO_VOX_DELAY, m_cmbVoxDelay);
    DDX_Control(pDX, IDC_COMBO_TAIL_AUDIO, m_cmbTailAudio);
    DDX_Control(pDX, IDC_COMBO_TX_POWER, m_cmbTxPower);
}

// The base initialisation runs first so the controls are bound before the shared page setup uses
// them.
bool CDlg05::OnInitDialog() {
    CDialog::OnInitDialog();
    channel::SetUpChannelPage(*this);
    return true;
}

// Routes control notifications by id and code; a known control id with any other code is consumed
// here and never reaches the base class.
void CDlg05::OnCommand(int id, int code) {
    switch (id) {
    case IDC_BTN_ADD:
        if (code == BN_CLICKED)
            OnBnClickedAddChannel();
        return;
    case IDC_BTN_DELETE:
        if (code == BN_CLICKED)
            OnBnClickedDeleteChannel();
        return;
    case IDC_BTN_DELETE_ALL:
        if (code == BN_CLICKED)
            OnBnClickedDeleteAll();
        return;
    case IDC_EDIT_NAME:
        if (code == EN_KILLFOCUS)
            OnEnKillfocusName();
        return;
    case IDC_EDIT_RX_FREQ:
        if (code == EN_SETFOCUS)
            OnEnSetfocusRxFreq();
        else if (code == EN_KILLFOCUS)
            OnEnKillfocusRxFreq();
        return;
    case IDC_EDIT_TX_FREQ:
        if (code == EN_SETFOCUS)
            OnEnSetfocusTxFreq();
        else if (code == EN_KILLFOCUS)
            OnEnKillfocusTxFreq();
        return;
    case IDC_COMBO_RX_TONE:
    case IDC_COMBO_TX_TONE:
    case IDC_COMBO_SCAN_LIST:
    case IDC_COMBO_BANDWIDTH:
    case IDC_COMBO_SCRAMBLE:
    case IDC_COMBO_COMPANDER:
    case IDC_COMBO_SPEC_CODE:
    case IDC_COMBO_TAIL_REVERT:
    case IDC_COMBO_TX_POWER:
        if (code == CBN_SELCHANGE)
            OnCbnSelchangeOption(id);
        return;
    default:
        break;
    }
    // The right-click menu's commands arrive with code 0 and are compared as unsigned menu ids;
    // anything unmatched goes to the base handler.
    if (code == 0 && static_cast<unsigned>(id) == res::ID_ANALOG_COPY_CHANNEL) {
        OnCopyChannel();
        return;
    }
    if (code == 0 && static_cast<unsigned>(id) == res::ID_ANALOG_PASTE_CHANNEL) {
        OnPasteChannel();
        return;
    }
    CDialog::OnCommand(id, code);
}

// A null payload gives item -1 to the handlers below.
LRESULT CDlg05::OnNotify(int id, int code, void* payload) {
    if (id == IDC_LIST_CHANNELS) {
        if (code == LVN_ITEMCHANGED) {
            OnLvnItemchangedChannelList();
            return 0;
        }
        if (code == NM_RCLICK) {
            OnNMRClickChannelList(payload ? static_cast<NMITEMACTIVATE*>(payload)->iItem : -1);
            return 0;
        }
        // The returned value answers whether the column drag is refused, which keeps the
        // zero-width columns shut.
        if (code == HDN_BEGINTRACK)
            return OnHdnBegintrackChannelList(payload ? static_cast<NMHEADER*>(payload)->iItem : -1);
    }
    return CDialog::OnNotify(id, code, payload);
}

// ---- the page contract ------------------------------------------------------------------------------

void CDlg05::InitChannelPage() {
    // Resets columns, captions and option lists for the current language and forgets the current
    // and shown rows and the kept state, leaving the panel empty and disabled until a row is
    // shown; the list rows are refilled by RefreshChannelList.
    const bool english = IsEnglish();
    channel::ResetListColumns(m_listChannels, kColumns, english);
    SetCaptions(english);
    FillOptionLists(english);
    m_nCurRow = -1;
    m_nShownRow = -1;
    m_kept.Clear();
    m_edtName.SetWindowText("");
    m_rxField.Clear();
    m_txField.Clear();
    EnableChannelControls(false);
}

// Refills the list from the image's clipped channel count and enables the panel only when that
// count is nonzero, then sets the radio-wide combos.
void CDlg05::RefreshChannelList() {
    const int count = ClippedAnalogChannelCount(theApp.ADData);
    channel::RefillRows(m_listChannels, count, [this](int row) { FillChannelRow(row); });
    EnableChannelControls(count != 0);

    const ADSysUserSet& sys = theApp.ADData.sysUserSet;
    if (count == 0)
        m_cmbSquelch.SetCurSel(kEmptyTableSquelch);
    else
        m_cmbSquelch.SetCurSel(sys.squelchLevel < m_cmbSquelch.GetCount() ? sys.squelchLevel : -1);
    // A stored byte that is no item index shows as no selection, and SavePage then keeps that
    // byte; for example a VOX delay byte of 12 in a list of 10 items is written back as 12.
    m_cmbVoxDelay.SetCurSel(sys.voxDelay < m_cmbVoxDelay.GetCount() ? sys.voxDelay : -1);
    // The list is disabled: tail audio is always its first item, whatever the image holds.
    m_cmbTailAudio.SetCurSel(0);
}

// Rows past the list's own item count are skipped as well, so a refill that has not yet added a
// row never writes into it.
void CDlg05::FillChannelRow(int nRow) {
    if (nRow < 0 || nRow >= kAnalogChannelMax || nRow >= m_listChannels.GetItemCount())
        return;
    const ADAnalogChannel& rec = Record(nRow);
    const std::uint8_t flags = rec.flags;
    // The scan list is found by item data, not position; a byte no item carries gives -1 and an
    // empty cell.
    const int scanItem = channel::FindItemData(m_cmbScanList, rec.scanList);
    m_listChannels.SetItemText(nRow, kColName, cp::Trim(ReadName(rec.name)));
    m_listChannels.SetItemText(nRow, kColRxFreq, channel::FreqFieldText(rec.rxFrequency));
    m_listChannels.SetItemText(nRow, kColRxTone, ToneCodeToText(rec.rxTone));
    m_listChannels.SetItemText(nRow, kColTxFreq, channel::FreqFieldText(rec.txFrequency));
    m_listChannels.SetItemText(nRow, kColTxTone, ToneCodeToText(rec.txTone));
    m_listChannels.SetItemText(nRow, kColScanList,
                               scanItem < 0 ? std::string() : m_cmbScanList.GetLBText(scanItem));
    m_listChannels.SetItemText(nRow, kColBandwidth, m_cmbBandwidth.GetLBText(Bit(flags, kAnalogFlagNarrow)));
    m_listChannels.SetItemText(nRow, kColScramble, m_cmbScramble.GetLBText(Bit(flags, kAnalogFlagScramble)));
    m_listChannels.SetItemText(nRow, kColCompander,
                               m_cmbCompander.GetLBText(Bit(flags, kAnalogFlagCompander)));
    m_listChannels.SetItemText(nRow, kColSpecCode, m_cmbSpecCode.GetLBText(Bit(flags, kAnalogFlagSpecCode)));
    m_listChannels.SetItemText(nRow, kColTailRevert, m_cmbTailRevert.GetLBText(rec.tailRevert));
    m_listChannels.SetItemText(nRow, kColTxPower, m_cmbTxPower.GetLBText(Bit(flags, kAnalogFlagTxPower)));
}

// Saves the current row with mode -1, so no frequency field is treated as focused, then writes the
// radio-wide bytes; the bits of mask 0x42 in analogBits are cleared on every save.
void CDlg05::SavePage() {
    ADData& image = theApp.ADData;
    image.analogHead.tag = kAnalogChannelTag;
    if (m_nCurRow >= 0)
        SaveData(m_nCurRow, -1);
    ADSysUserSet& sys = image.sysUserSet;
    sys.analogBits = static_cast<std::uint8_t>(sys.analogBits & ~0x42);
    // A list without a selection (a stored byte past its list) keeps the byte it was loaded with.
    if (const int squelch = m_cmbSquelch.GetCurSel(); squelch >= 0)
        sys.squelchLevel = static_cast<std::uint8_t>(squelch);
    if (const int vox = m_cmbVoxDelay.GetCurSel(); vox >= 0)
        sys.voxDelay = static_cast<std::uint8_t>(vox);
    // No selection is stored as 0.
    const int tail = m_cmbTailAudio.GetCurSel();
    sys.tailAudio = static_cast<std::uint8_t>(tail < 0 ? 0 : tail);
}

// The list is placed by the shared helper with fixed offsets for this page.
void CDlg05::ResizeControls() {
    channel::PlaceList(*this, m_listChannels, 280, 60, 20, 20);
}

// ---- the table --------------------------------------------------------------------------------------

void CDlg05::OnLvnItemchangedChannelList() {
    // Nothing selected, as while a selection moves between rows, leaves the panel as it is.
    const int row = channel::FirstSelectedRow(m_listChannels);
    if (row < 0)
        return;
    // The row already in the panel: nothing to save or show. So the main form's show sequence
    // (ShowChannel(0), then row 0 selected) writes nothing into the image, and a change of the
    // focused row alone keeps what the user is typing.
    if (row == m_nCurRow && row == m_nShownRow)
        return;
    // The row being left is saved before the new one is shown, so its edits reach the image first.
    if (m_nCurRow >= 0) {
        // Before the page was first shown, a frequency field cannot hold the user's typing.
        const bool shown = m_pMainDlg && m_pMainDlg->m_bAnalogPageShown;
        // Passing the frequency focus lets SaveData normalise a field the user typed into but
        // never left.
        SaveData(m_nCurRow, shown ? m_nFreqFocus : -1);
    }
    // A selected row past the array's size is not shown, which keeps Record within its range.
    if (row < kAnalogChannelMax)
        ShowChannel(row);
}

// The two texts are the name prefixes handed to the shared add helper, Chinese first.
void CDlg05::OnBnClickedAddChannel() {
    channel::AddChannel(*this, channel::AnalogTable(theApp.ADData), "模拟信道", "Analog ");
}

void CDlg05::OnBnClickedDeleteChannel() {
    channel::DeleteCurrentChannel(*this, channel::AnalogTable(theApp.ADData));
}

// Asks the user with the text of the current language before the shared helper deletes all analog
// channels.
void CDlg05::OnBnClickedDeleteAll() {
    channel::DeleteAllChannels(*this, channel::AnalogTable(theApp.ADData),
                               Pick(IsEnglish(), "Are you sure you want to delete all analog channels ?",
                                    "确定要删除全部模拟信道吗？"));
}

// The analog menu and its copy and paste ids are passed so the shared helper builds this page's
// right-click menu.
void CDlg05::OnNMRClickChannelList(int nItem) {
    channel::OnListRightClick(*this, nItem, res::IDR_MENU_ANALOG_CHANNEL, res::ID_ANALOG_COPY_CHANNEL,
                              res::ID_ANALOG_PASTE_CHANNEL, IsEnglish());
}

// Refuses a drag of the scramble, compander and spec code columns by answering 1, so their width 0
// stays.
int CDlg05::OnHdnBegintrackChannelList(int nColumn) {
    return (nColumn == kColScramble || nColumn == kColCompander || nColumn == kColSpecCode) ? 1 : 0;
}

// Copies the current row's record through the shared helper, which pastes it back into another
// row.
void CDlg05::OnCopyChannel() {
    channel::CopyCurrentChannel(*this, channel::AnalogTable(theApp.ADData));
}

void CDlg05::OnPasteChannel() {
    channel::PasteIntoCurrentChannel(*this, channel::AnalogTable(theApp.ADData));
}
