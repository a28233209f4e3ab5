// The digital channel page: construction, captions, option lists, help texts and the message map.
// The table operations are in Dlg04Table.cpp, the panel in Dlg04Fields.cpp.
#include "pages/channels/Dlg04.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg318.h"

#include <cstdio>

using namespace plat;
using namespace res::dlg318;
using namespace dlg04;
using settings_text::Caption;
using settings_text::Pick;

namespace {

constexpr channel::ListColumn kColumns[kColumnCount] = {
    {"序号", "No.", 40},
    {"信道名称", "Channel Name", 80},
    {"接收频率(MHz)", "RX Freq(MHz)", 90},
    {"发射频率(MHz)", "TX Freq(MHz)", 90},
    {"色码", "Color code", 40},
    {"发射权限", "TX Admit", 60},
    {"时隙", "Slot", 40},
    {"发起呼叫类型", "Call type", 80},
    {"发射联系人", "call contact name", 80},
    {"接收组", "RX group", 50},
    {"加密标志", "Encrypt key", 60},
    {"扫描/漫游列表", "Scan/Roam list", 80},
    {"发射功率", "TX Power", 60},
    {"IP互联", "IP Site Connect", 50},
    {"双倍容量直通模式", "Dual Capacity Direct Mode", 60},
};

constexpr Caption kCaptions[] = {
    {IDC_BUTTON_ADD, "add", "新增"},
    {IDC_BUTTON_DELETE, "delete", "删除"},
    {IDC_BUTTON_DELETE_ALL, "delete all", "全部删除"},
    {IDC_STATIC_NAME, "Channel Name", "信道名称"},
    {IDC_STATIC_RX_FREQ, "RX Freq(MHz)", "接收频率(MHz)"},
    {IDC_STATIC_TX_FREQ, "TX Freq(MHz)", "发射频率(MHz)"},
    {IDC_STATIC_COLOR_CODE, "Color code", "色码"},
    {IDC_STATIC_TX_ADMIT, "TX Admit", "发射权限"},
    {IDC_STATIC_SLOT, "Slot", "时隙"},
    {IDC_STATIC_CALL_TYPE, "Call type", "发起呼叫类型"},
    {IDC_STATIC_GROUP_CONTACT, "Group call contact name", "发射组呼联系人"},
    {IDC_STATIC_PRIVATE_CONTACT, "Private call contact name", "发射个呼联系人"},
    {IDC_STATIC_RX_GROUP, "RX group", "接收组"},
    {IDC_STATIC_ENCRYPT, "Encrypt key", "加密标志"},
    {IDC_STATIC_SCAN_ROAM, "Scan/Roam list", "扫描/漫游列表"},
    {IDC_STATIC_ROAM, "Roam list", "漫游列表"},
    {IDC_STATIC_TX_POWER, "TX Power", "发射功率"},
    {IDC_CHECK_IP_SITE_CONNECT, "IP Site Connect", "IP互联"},
    {IDC_CHECK_DUAL_CAPACITY, "Dual Capacity Direct Mode", "双倍容量直通模式"},
};

struct Help {
    int id;
    const char* zhTitle;
    const char* enTitle;
    const char* zhLine;
    const char* enLine;
};

constexpr Help kHelps[] = {
    {IDC_COMBO_COLOR_CODE, "色码", "Color code", "请选择色码", "Please select Color code"},
    {IDC_COMBO_TX_ADMIT, "发射权限", "TX Admit", "请选择发射权限", "Please select TX Admit"},
    {IDC_COMBO_SLOT, "发射时隙号", "Slot", "仅收发异频可配置，时隙号0， 1，2三个值", "Please select Slot"},
    {IDC_COMBO_CALL_TYPE, "发起呼叫类型", "Call type", "请选择发起呼叫类型", "Please select Call type"},
    {IDC_COMBO_GROUP_CONTACT, "组呼联系人", "Group call contacts", "请选择组呼联系人",
     "Please select Group call contacts"},
    {IDC_COMBO_PRIVATE_CONTACT, "个呼联系人", "Private call contacts", "请选择个呼联系人",
     "Please select Private call contacts"},
    {IDC_COMBO_RX_GROUP, "接收组", "Rx group", "请选择接收组", "Please select Rx group"},
    {IDC_COMBO_ENCRYPT, "加密标志", "Encrypt key", "请选择加密标志", "Please select Encrypt key"},
    {IDC_COMBO_TX_POWER, "发射功率", "TX power", "请选择发射功率", "Please select TX power"},
};

} // namespace

namespace dlg04 {

// Language code "1" selects English; every other value gives Chinese here. FillOptionLists tests
// "0" for some lists, so a code other than "0" or "1" gives Chinese captions but English texts in
// those lists.
bool IsEnglish() {
    return theApp.m_strLanguageType == "1";
}

// ReadName's result trimmed. An empty result is how FillOptionLists recognises a record without a
// name and leaves it out of a list.
std::string ShownName(const std::uint8_t* field, std::size_t width) {
    return cp::Trim(ReadName(field, width));
}

// The raw bytes up to the first zero or up to `width`, whichever comes first, with no trimming or
// conversion. A field with no zero gives all `width` bytes. For example, width 16 holding "Ch1"
// then zeros gives "Ch1".
std::string StoredName(const std::uint8_t* field, std::size_t width) {
    std::size_t n = 0;
    while (n < width && field[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(field), n);
}

// The ANSI text is trimmed, converted to UTF-8 and cut by cp::CutUtf8 to `width`, giving the bytes
// as they would be stored, comparable with StoredName.
std::string StoredNameOf(std::string_view ansi, std::size_t width) {
    return std::string(cp::CutUtf8(cp::AnsiToUtf8(cp::Trim(ansi)), width));
}

} // namespace dlg04

// ---- option lists -----------------------------------------------------------------------------------

namespace dlg04 {

// Rebuilds the combo and the data-to-position table only when the items or the combo's count
// differ from the last fill. The early return still clears the selection so callers select from
// nothing either way.
void OptionList::Fill(CComboBox& combo, std::vector<Item> items) {
    // The page refills its lists each time it is shown; up to 512 contact names going into a box
    // again cost more than the rest of the panel, so the same items stay where they are.
    if (items == m_items && combo.GetCount() == Count()) {
        combo.SetCurSel(-1);
        combo.ClearDisplayOverride();
        return;
    }
    m_items = std::move(items);
    // Each data value in [0, kDirect) starts at -1, so a value no item carries makes Find return
    // -1.
    m_byData.assign(kDirect, -1);
    // The loop runs backwards so that, when two items share a data value, the lower position is
    // written last and wins. For example, data {0,5,5} gives m_byData[5] = 1, the same answer the
    // forward scan in Find would give.
    for (int i = Count() - 1; i >= 0; --i) {
        const int data = m_items[static_cast<std::size_t>(i)].data;
        if (data >= 0 && data < kDirect)
            m_byData[static_cast<std::size_t>(data)] = i;
    }
    combo.ResetContent();
    for (const Item& item : m_items)
        combo.SetItemData(combo.AddString(item.text), static_cast<DWORD_PTR>(item.data));
}

// Out of range, including -1 for no selection, returns a static empty string, so the returned
// reference stays valid for the caller.
const std::string& OptionList::TextAt(int pos) const {
    static const std::string empty;
    return pos >= 0 && pos < Count() ? m_items[static_cast<std::size_t>(pos)].text : empty;
}

// Out of range gives the caller's `none`, letting each caller choose the value that stands for no
// selection.
int OptionList::DataAt(int pos, int none) const {
    return pos >= 0 && pos < Count() ? m_items[static_cast<std::size_t>(pos)].data : none;
}

// Data inside [0, kDirect) is looked up directly, and before the first Fill the empty table
// answers -1. Other data, such as large or negative values, takes a linear scan that returns the
// first match.
int OptionList::Find(long data) const {
    if (data >= 0 && data < kDirect)
        return m_byData.empty() ? -1 : m_byData[static_cast<std::size_t>(data)];
    for (int i = 0; i < Count(); ++i)
        if (m_items[static_cast<std::size_t>(i)].data == data)
            return i;
    return -1;
}

} // namespace dlg04

// ---- construction ---------------------------------------------------------------------------------

CDlg04::CDlg04() : CDialog(res::DigitalChannelTemplate()) {
    // The menu resources are registered when the page object is built, ahead of anything the page
    // shows.
    res::RegisterMenuResources();
}

CDlg04::~CDlg04() = default;

// Binds each member control to its dialog item by id; the members are usable only after this has
// run.
void CDlg04::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_CHANNELS, m_listChannels);
    DDX_Control(pDX, IDC_EDIT_NAME, m_edtName);
    DDX_Control(pDX, IDC_EDIT_RX_FREQ, m_edtRxFreq);
    DDX_Control(pDX, IDC_EDIT_TX_FREQ, m_edtTxFreq);
    DDX_Control(pDX, IDC_COMBO_COLOR_CODE, m_cmbColorCode);
    DDX_Control(pDX, IDC_COMBO_TX_ADMIT, m_cmbTxAdmit);
    DDX_Control(pDX, IDC_COMBO_SLOT, m_cmbSlot);
    DDX_Control(pDX, IDC_COMBO_CALL_TYPE, m_cmbCallType);
    DDX_Control(pDX, IDC_COMBO_GROUP_CONTACT, m_cmbGroupContact);
    DDX_Control(pDX, IDC_COMBO_PRIVATE_CONTACT, m_cmbPrivateContact);
    DDX_Control(pDX, IDC_COMBO_RX_GROUP, m_cmbRxGroup);
    DDX_Control(pDX, IDC_COMBO_ENCRYPT, m_cmbEncrypt);
    DDX_Control(pDX, IDC_COMBO_SCAN, m_cmbScanList);
    DDX_Control(pDX, IDC_COMBO_ROAM, m_cmbRoamList);
    DDX_Control(pDX, IDC_COMBO_SCAN_ROAM, m_cmbScanRoamList);
    DDX_Control(pDX, IDC_COMBO_TX_POWER, m_cmbTxPower);
    DDX_Control(pDX, IDC_CHECK_IP_SITE_CONNECT, m_chkIpSiteConnect);
    DDX_Control(pDX, IDC_CHECK_DUAL_CAPACITY, m_chkDualCapacity);
}

bool CDlg04::OnInitDialog() {
    // The base initialisation runs first, then the shared channel-page setup.
    CDialog::OnInitDialog();
    channel::SetUpChannelPage(*this);
    return true;
}

// ---- captions and option lists --------------------------------------------------------------------

void CDlg04::SetCaptions(bool english) {
    settings_text::SetCaptions(*this, kCaptions, english);
}

void CDlg04::FillOptionLists(bool english) {
    // Lists that are Chinese only for the language code "0".
    const bool chineseOnly = theApp.m_strLanguageType == "0";
    const ADData& data = theApp.ADData;
    using Items = std::vector<OptionList::Item>;
    // Builds items whose data is their position: 0, 1, 2 and so on.
    auto texts = [](std::initializer_list<std::string> list) {
        Items out;
        for (const std::string& t : list)
            out.push_back({t, static_cast<int>(out.size())});
        return out;
    };

    Items colour;
    // Colour codes 0..15, each with data equal to its value.
    for (int i = 0; i < 16; ++i)
        colour.push_back({std::to_string(i), i});
    m_opt.colorCode.Fill(m_cmbColorCode, std::move(colour));
    m_opt.txAdmit.Fill(m_cmbTxAdmit, texts({Pick(!chineseOnly, "Always Allow", "总是允许"),
                                            Pick(!chineseOnly, "Channel Free", "信道空闲"),
                                            Pick(!chineseOnly, "Color Code Free", "色码空闲")}));
    // Slot "1" and "2": the record holds the position + 1.
    m_opt.slot.Fill(m_cmbSlot, texts({"1", "2"}));
    m_opt.callType.Fill(m_cmbCallType, texts({Pick(!chineseOnly, "Group call", "组呼"),
                                              Pick(!chineseOnly, "Private call", "个呼")}));

    // Contacts and Rx groups by their index in their table; a record without a name is not offered,
    // and neither is a record past its table's count. Group contact 0 is always the all-call contact.
    Items group{{Pick(english, "All call", "全呼"), 0}};
    // Starts at 1 because position 0 already holds the all-call item. Data is the index past
    // kFirstGroupContact, so blank names leave gaps in data, not in positions. For example, with
    // only contacts 1 and 3 named, the items are data {0,1,3} at positions 0..2.
    const int groupCount = ClippedGroupContactCount(data);
    for (int i = 1; i < groupCount; ++i) {
        const std::string name = ShownName(data.contacts[kFirstGroupContact + i].name);
        if (!name.empty())
            group.push_back({name, i});
    }
    m_opt.groupContact.Fill(m_cmbGroupContact, std::move(group));
    Items priv;
    // Private contacts start at index 0, and there is no "None" item in this list.
    const int privateCount = ClippedPrivateContactCount(data);
    for (int i = 0; i < privateCount; ++i) {
        const std::string name = ShownName(data.contacts[kFirstPrivateContact + i].name);
        if (!name.empty())
            priv.push_back({name, i});
    }
    m_opt.privateContact.Fill(m_cmbPrivateContact, std::move(priv));
    Items groups;
    // Rx groups are offered by their index in data.rcvGroups, limited to the clipped count.
    const int rxGroups = ClippedRcvGroupCount(data);
    for (int i = 0; i < rxGroups; ++i) {
        const std::string name = ShownName(data.rcvGroups[i].name);
        if (!name.empty())
            groups.push_back({name, i});
    }
    m_opt.rxGroup.Fill(m_cmbRxGroup, std::move(groups));

    // Data 0 is "None"; keys 1..kEncryptKeyMax follow, each with data equal to its key number.
    Items encrypt{{Pick(!chineseOnly, "None", "不加密"), 0}};
    for (int k = 1; k <= kEncryptKeyMax; ++k) {
        // A 64-byte buffer; snprintf truncates anything longer rather than overrunning it.
        char text[64];
        if (english)
            std::snprintf(text, sizeof text, "Encrypted data %d", k);
        else
            std::snprintf(text, sizeof text, "%s%d", cp::A("加密数据").c_str(), k);
        encrypt.push_back({text, k});
    }
    m_opt.encrypt.Fill(m_cmbEncrypt, std::move(encrypt));

    // The scan lists a digital channel may choose (none of their members analog), then every roam
    // list; 1158 holds the scan lists alone and 1159 the roam lists alone.
    const std::string none = Pick(!chineseOnly, "None", "无");
    // Digital channels must not pick a scan list with analog members, so the analog type is passed
    // as the type to exclude. The hidden combo then serves as the source of the combined list.
    channel::FillScanListOffer(m_cmbScanList, data.scan, kChannelTypeAnalog, none);
    Items scanRoam;
    // The combined list begins with exactly the texts and data of the scan offer just built.
    for (int i = 0; i < m_cmbScanList.GetCount(); ++i)
        scanRoam.push_back({m_cmbScanList.GetLBText(i), static_cast<int>(m_cmbScanList.GetItemData(i))});
    Items roam{{none, 0}};
    // Every roam slot is offered even without a name; an unnamed one shows "Roam list k" in any
    // language. In the combined list its data is kRoamDataBase + k, keeping roam entries apart
    // from scan entries. For example, k = 2 gives kRoamDataBase + 2 there and 2 in the roam-only
    // list.
    for (int k = 1; k <= kRoamListMax; ++k) {
        std::string name = ShownName(data.roamList.items[k - 1].name);
        if (name.empty())
            name = "Roam list " + std::to_string(k);
        scanRoam.push_back({name, kRoamDataBase + k});
        roam.push_back({name, k});
    }
    m_opt.scanRoam.Fill(m_cmbScanRoamList, std::move(scanRoam));
    // A local OptionList starts empty each time, so Fill never takes its early return here and the
    // roam-only combo is always rebuilt. The table is discarded afterwards, and only the combo
    // keeps the items.
    OptionList roamOnly;
    roamOnly.Fill(m_cmbRoamList, std::move(roam));

    // TX power: data 0 is Low and 1 is High; the language follows `english`.
    m_opt.txPower.Fill(m_cmbTxPower, texts({Pick(english, "Low", "低"), Pick(english, "High", "高")}));
}

void CDlg04::InitChannelPage() {
    const bool english = IsEnglish();
    channel::ResetListColumns(m_listChannels, kColumns, english);
    // The three buttons' captions are looked up by id in kCaptions and set from the entry that
    // matches.
    for (int id : {IDC_BUTTON_ADD, IDC_BUTTON_DELETE, IDC_BUTTON_DELETE_ALL})
        for (const Caption& c : kCaptions)
            if (c.id == id)
                SetDlgItemText(id, Pick(english, c.en, c.zh));
    // With no current row and nothing marked as shown, the panel holds no channel whose unchanged
    // values a save would have to keep.
    m_nCurRow = -1;
    m_shown.valid = false;
    m_edtName.SetWindowText("");
    m_rxField.Clear();
    m_txField.Clear();
    EnableChannelControls(false);
    FillOptionLists(english);
    SetCaptions(english);
}

// ---- help texts and layout --------------------------------------------------------------------------

void CDlg04::ShowHelp(int id) {
    // Before the main form has set m_pMainDlg there is nowhere to show help, so nothing happens.
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    // The frequency fields have their own help; the flag tells ShowFreqHelp which of the two it is
    // for.
    if (id == IDC_EDIT_RX_FREQ || id == IDC_EDIT_TX_FREQ) {
        channel::ShowFreqHelp(m_pMainDlg, id == IDC_EDIT_TX_FREQ, english);
        return;
    }
    // The first entry with this id is shown, with the three remaining help lines empty; an id with
    // no entry shows nothing.
    for (const Help& h : kHelps) {
        if (h.id == id) {
            m_pMainDlg->ShowHelpText(Pick(english, h.enTitle, h.zhTitle), Pick(english, h.enLine, h.zhLine),
                                     "", "", "");
            return;
        }
    }
}

// Every dropped-down list goes to ShowHelp; lists without an entry in kHelps, such as the
// scan/roam list, show no help.
void CDlg04::OnCbnDropdownOption(int nId) {
    ShowHelp(nId);
}

void CDlg04::ResizeControls() {
    channel::PlaceList(*this, m_listChannels, 260, 50, 10, 20);
}

// ---- message map ----------------------------------------------------------------------------------

void CDlg04::OnCommand(int id, int code) {
    // Each matched notification is handled and returns; unmatched clicks and codes fall through to
    // the base handler.
    switch (code) {
    case BN_CLICKED: // also the menu commands
        switch (id) {
        case IDC_BUTTON_ADD:
            OnBnClickedAddChannel();
            return;
        case IDC_BUTTON_DELETE:
            OnBnClickedDeleteChannel();
            return;
        case IDC_BUTTON_DELETE_ALL:
            OnBnClickedDeleteAll();
            return;
        case IDC_CHECK_IP_SITE_CONNECT:
            OnBnClickedIpSiteConnect();
            return;
        case IDC_CHECK_DUAL_CAPACITY:
            OnBnClickedDualCapacityDirectMode();
            return;
        // The right-click menu's Copy and Paste arrive as clicks carrying the menu command ids.
        case static_cast<int>(res::ID_DIGITAL_COPY_CHANNEL):
            OnCopyChannel();
            return;
        case static_cast<int>(res::ID_DIGITAL_PASTE_CHANNEL):
            OnPasteChannel();
            return;
        default:
            break;
        }
        break;
    // Kill-focus always returns here, so the base handler never sees it, even for edits not
    // listed.
    case EN_KILLFOCUS:
        if (id == IDC_EDIT_NAME)
            OnEnKillfocusEditDigname();
        else if (id == IDC_EDIT_RX_FREQ)
            OnEnKillfocusEditDigrxfreq();
        else if (id == IDC_EDIT_TX_FREQ)
            OnEnKillfocusEditDigtxfreq();
        return;
    // Only the two frequency fields react to gaining focus.
    case EN_SETFOCUS:
        if (id == IDC_EDIT_RX_FREQ)
            OnEnSetfocusEditDigrxfreq();
        else if (id == IDC_EDIT_TX_FREQ)
            OnEnSetfocusEditDigtxfreq();
        return;
    // Call type and scan/roam have their own handlers; any other list's selection change goes to
    // OnCbnSelchangeOption with its id.
    case CBN_SELCHANGE:
        if (id == IDC_COMBO_CALL_TYPE)
            OnCbnSelchangeCallType();
        else if (id == IDC_COMBO_SCAN_ROAM)
            OnCbnSelchangeScanRoamList();
        else
            OnCbnSelchangeOption(id);
        return;
    case CBN_DROPDOWN:
        OnCbnDropdownOption(id);
        return;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}

// Only the channel list's item change and right-click are handled here; everything else goes to
// the base.
LRESULT CDlg04::OnNotify(int id, int code, void* payload) {
    if (id == IDC_LIST_CHANNELS) {
        if (code == LVN_ITEMCHANGED) {
            OnLvnItemchangedChannelList();
            return 0;
        }
        if (code == NM_RCLICK) {
            // The clicked row index, or -1 when no payload came with the click.
            const auto* nm = static_cast<const NMITEMACTIVATE*>(payload);
            OnNMRClickChannelList(nm ? nm->iItem : -1);
            return 0;
        }
    }
    return CDialog::OnNotify(id, code, payload);
}
