/*
 * Implements the channel picker. The free helpers turn channel references from the image into the
 * names and type texts its rows show, and CDlgSetZoneCh edits one zone, scan list or roam list.
 * OnInitDialog maps the application's mode to a target and record. It fills the member list first
 * and then the available list, which skips channels that are already members. The add, remove and
 * move handlers only shift rows between the two list controls through m_moves. The record is
 * written only by OnBnClickedOk, which turns the member rows' item data into slots and closes.
 */
#include "pages/channels/DlgSetZoneCh.h"

#include "core/App.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ChannelListDialogs.h"

#include <algorithm>
#include <string>

using namespace plat;
using namespace res::dlg321;
using settings_text::Caption;
using settings_text::Pick;

// ---- channel references -----------------------------------------------------------------------------

std::string ListedChannelName(const ADData& data, const ChannelRef& channel) {
    // The index is used on the chosen table without a range check. In this file, callers pass
    // references that come from the Checked member readers or from a loop bounded by the table's
    // clipped count.
    const std::uint8_t* name = channel.type == kChannelTypeAnalog ? data.analogChannels[channel.index].name
                                                                  : data.digitalChannels[channel.index].name;
    return cp::Trim(ReadName(name, kChannelNameBytes));
}

std::string ListedChannelName(const ADData& data, const std::optional<ChannelRef>& channel) {
    // An empty optional gives an empty name, so a reference that names nothing shows as a blank
    // cell.
    return channel ? ListedChannelName(data, *channel) : std::string();
}

std::string PickerChannelName(const ADData& data, const ChannelRef& channel) {
    const std::string name = ListedChannelName(data, channel);
    // Falls back to the one-based table position: a blank digital channel at index 4 shows as "5".
    return name.empty() ? std::to_string(channel.index + 1) : name;
}

bool HasIpSiteConnect(const ADData& data, int index) {
    // The short-circuit && reads the IP Site Connect byte only when CheckedChannel accepts the
    // index; any nonzero byte counts as on.
    return CheckedChannel(data, kChannelTypeDigital, static_cast<unsigned>(index)) &&
           data.digitalChannels[index].ipSiteConnect != 0;
}

std::string ChannelTypeText(int type, bool english) {
    if (type == kChannelTypeAnalog)
        return Pick(english, "analog", "模拟");
    if (type == kChannelTypeDigital)
        return Pick(english, "digital", "数字");
    // Any other type gives an empty type cell rather than a guess.
    return {};
}

// ---- the picker -----------------------------------------------------------------------------------

namespace {

// Captions in both languages for the fixed controls, applied by SetCaptions; the title and the
// column headings are set separately in OnInitDialog and Title.
constexpr Caption kCaptions[] = {
    {IDC_STATIC_CHANNELS, "Available channel", "可用信道"},
    {IDC_STATIC_MEMBERS, "Channel member", "已添加信道"},
    {IDC_BTN_ADD, "Add", "增加"},
    {IDC_BTN_ADD_ALL, "Add all", "全部增加"},
    {IDC_BTN_REMOVE, "Remove", "移除"},
    {IDC_BTN_REMOVE_ALL, "All remove", "全部移除"},
    {IDC_BTN_UP, "Up", "向上移动"},
    {IDC_BTN_DOWN, "Down", "向下移动"},
    {IDC_BTN_OK, "OK", "确定"},
    {IDC_BTN_CANCEL, "Cancel", "取消"},
};

} // namespace

CDlgSetZoneCh::CDlgSetZoneCh() : CDialog(res::ChannelPickerTemplate()) {}

CDlgSetZoneCh::~CDlgSetZoneCh() = default;

bool CDlgSetZoneCh::IsEnglish() const {
    // Only language code "1" gives English captions and messages, while the column headings switch
    // to English for every code but "0"; any other code mixes the two.
    return theApp.m_strLanguageType == "1";
}

int CDlgSetZoneCh::Limit() const {
    // Roam and scan targets both take kScanMemberMax here; a None target also gets it, but never
    // adds.
    return m_target == Target::Zone ? kZoneMemberMax : kScanMemberMax;
}

void CDlgSetZoneCh::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_CHANNELS, m_listChannel);
    DDX_Control(pDX, IDC_LIST_MEMBERS, m_listMember);
}

bool CDlgSetZoneCh::OnInitDialog() {
    CDialog::OnInitDialog();

    // The mode is read once. For example, mode 202 gives roam record 2, and mode 1 gives scan
    // record 1. A zone mode whose m_nCurZone lies outside 0..kZonesUsed-1, or a mode in no range,
    // leaves Target::None.
    m_mode = theApp.m_nChSelMode;
    m_target = Target::None;
    if (m_mode == kZoneMode) {
        if (theApp.m_nCurZone >= 0 && theApp.m_nCurZone < kZonesUsed) {
            m_target = Target::Zone;
            m_record = theApp.m_nCurZone;
        }
    } else if (m_mode >= kFirstRoamMode && m_mode < kFirstRoamMode + kRoamListMax) {
        m_target = Target::Roam;
        m_record = m_mode - kFirstRoamMode;
    } else if (m_mode >= 0 && m_mode < kScanListMax) {
        m_target = Target::Scan;
        m_record = m_mode;
    }

    SetCaptions();
    // Rows and old columns are deleted first, so the columns inserted below are the only ones.
    for (CListCtrl* list : {&m_listChannel, &m_listMember}) {
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list->DeleteAllItems();
        while (list->DeleteColumn(0)) {
        }
    }
    // Column headings are Chinese only for the language code "0".
    const bool englishHeadings = theApp.m_strLanguageType != "0";
    m_listChannel.InsertColumn(0, Pick(englishHeadings, "Type", "类型"), LVCFMT_LEFT, 80);
    m_listChannel.InsertColumn(1, Pick(englishHeadings, "Channel name", "信道名称"), LVCFMT_LEFT, 160);
    m_listMember.InsertColumn(0, Pick(englishHeadings, "No.", "序号"), LVCFMT_LEFT, 40);
    m_listMember.InsertColumn(1, Pick(englishHeadings, "Type", "类型"), LVCFMT_LEFT, 80);
    m_listMember.InsertColumn(2, Pick(englishHeadings, "Channel name", "信道名称"), LVCFMT_LEFT, 120);

    // Title reads m_target and m_record, so it must run after the mapping above.
    SetWindowText(Title());

    // Members are filled before channels because AppendChannels skips any channel that IsMember
    // finds among the member rows; the other order would offer members in both lists.
    switch (m_target) {
    case Target::Zone:
        FillZoneMembers();
        FillChannels();
        break;
    case Target::Roam:
        FillRoamMembers();
        FillRoamChannels();
        break;
    case Target::Scan:
        FillScanMembers();
        FillChannels();
        break;
    case Target::None:
        // Nothing to edit: only Cancel is left.
        for (int id : {IDC_BTN_ADD, IDC_BTN_ADD_ALL, IDC_BTN_REMOVE, IDC_BTN_REMOVE_ALL, IDC_BTN_UP,
                       IDC_BTN_DOWN, IDC_BTN_OK})
            Button(id).EnableWindow(false);
        break;
    }
    return true;
}

void CDlgSetZoneCh::SetCaptions() {
    const bool english = IsEnglish();
    settings_text::SetCaptions(*this, kCaptions, english);
}

std::string CDlgSetZoneCh::Title() const {
    const bool english = IsEnglish();
    if (m_mode == kZoneMode) {
        std::string name;
        if (m_target == Target::Zone)
            name = ReadName(theApp.ADData.zones[m_record].name);
        // A zone mode without a valid zone still gets the zone title, with nothing after the
        // underscore.
        return Pick(english, "Setup zone channel_", "配置区域信道_") + name;
    }
    if (m_mode >= kFirstRoamMode && m_mode < kFirstRoamMode + kRoamListMax) {
        // Mode 200 is shown as roam list 1.
        return Pick(english, "Setup roam channel_roam list ", "配置漫游信道_漫游列表 ") +
               std::to_string(m_mode - kFirstRoamMode + 1);
    }
    // Every remaining mode, including one that matched no target, is titled as scan list mode + 1.
    return Pick(english, "Setup scan channel_scan list ", "配置扫描信道_扫描列表 ") +
           std::to_string(m_mode + 1);
}

void CDlgSetZoneCh::EnableAdd(bool enable) {
    Button(IDC_BTN_ADD).EnableWindow(enable);
    Button(IDC_BTN_ADD_ALL).EnableWindow(enable);
}

void CDlgSetZoneCh::EnableRemove(bool enable) {
    Button(IDC_BTN_REMOVE).EnableWindow(enable);
    Button(IDC_BTN_REMOVE_ALL).EnableWindow(enable);
}

// ---- fills ------------------------------------------------------------------------------------------

void CDlgSetZoneCh::AppendStoredMember(const ChannelRef& channel) {
    // A channel whose name was emptied is still a member: it stays unless the user removes it.
    m_moves.AppendMember(ChannelTypeText(channel.type, IsEnglish()),
                         PickerChannelName(theApp.ADData, channel),
                         ChannelRowData(channel.type, channel.index));
}

// The members in order, up to the first that names no channel. Empty slots of a zero-filled record
// read as analog channel 0, so only the first entry of that channel is shown.
template <typename Member> void CDlgSetZoneCh::FillTypedMembers(int storedCount, int count, Member&& member) {
    // Only the stored count is compared. A record at or past its limit disables adding, even when
    // an early slot that names no channel leaves fewer rows shown.
    if (storedCount >= Limit())
        EnableAdd(false);
    bool analogZeroShown = false;
    for (int slot = 0; slot < count; ++slot) {
        const std::optional<ChannelRef> channel = member(slot);
        // The first slot that names no channel ends the fill. Later slots are never shown, and OK
        // does not write them back.
        if (!channel)
            return;
        // Example: slots analog 0, digital 3, analog 0, analog 0 give two rows. A second real use
        // of analog 0 is dropped too, because it reads the same as an empty slot.
        const bool analogZero = *channel == ChannelRef{kChannelTypeAnalog, 0};
        if (analogZero && analogZeroShown)
            continue;
        AppendStoredMember(*channel);
        analogZeroShown = analogZeroShown || analogZero;
    }
}

void CDlgSetZoneCh::FillZoneMembers() {
    // The lambda reads m_record and theApp.ADData each time it is called, once per slot.
    const ADZone& zone = theApp.ADData.zones[m_record];
    FillTypedMembers(zone.memberCount, ClippedMemberCount(zone),
                     [this](int slot) { return CheckedZoneMember(theApp.ADData, m_record, slot); });
}

void CDlgSetZoneCh::FillScanMembers() {
    const ADScanList& list = theApp.ADData.scan.lists[m_record];
    FillTypedMembers(list.memberCount, ClippedMemberCount(list),
                     [this](int slot) { return CheckedScanMember(theApp.ADData, m_record, slot); });
}

void CDlgSetZoneCh::FillRoamMembers() {
    const ADRoamListItem& list = theApp.ADData.roamList.items[m_record];
    // The check uses the stored count, so members that are hidden below for lacking IP Site
    // Connect still count toward the limit.
    if (list.memberCount >= kRoamMemberMax)
        EnableAdd(false);
    const int count = ClippedMemberCount(list);
    for (int slot = 0; slot < count; ++slot) {
        const std::optional<int> index = CheckedRoamMember(theApp.ADData, m_record, slot);
        if (!index)
            return;
        // A channel whose IP Site Connect was switched off is left out, and so leaves the list on OK.
        if (!HasIpSiteConnect(theApp.ADData, *index))
            continue;
        // Roam slots hold only a digital index, so the reference is built with the digital type.
        AppendStoredMember(ChannelRef{kChannelTypeDigital, *index});
    }
}

bool CDlgSetZoneCh::IsMember(int type, int index) const {
    // Rows are matched by packed item data, so a row matches only when both the type and the index
    // are equal.
    const DWORD_PTR data = ChannelRowData(type, index);
    for (int r = 0; r < m_moves.MemberCount(); ++r)
        if (m_moves.MemberData(r) == data)
            return true;
    return false;
}

void CDlgSetZoneCh::AppendChannels(int type, bool ipSiteConnectOnly) {
    const bool english = IsEnglish();
    const int count = type == kChannelTypeAnalog ? ClippedAnalogChannelCount(theApp.ADData)
                                                 : ClippedDigitalChannelCount(theApp.ADData);
    for (int j = 0; j < count; ++j) {
        // In roam mode, channels without IP Site Connect are never offered, which matches the
        // member fill that hides them.
        if (ipSiteConnectOnly && !HasIpSiteConnect(theApp.ADData, j))
            continue;
        if (!IsMember(type, j))
            m_moves.AppendAvailable(ChannelTypeText(type, english),
                                    PickerChannelName(theApp.ADData, ChannelRef{type, j}),
                                    ChannelRowData(type, j));
    }
}

void CDlgSetZoneCh::FillChannels() {
    AppendChannels(kChannelTypeAnalog, false);
    AppendChannels(kChannelTypeDigital, false);
}

void CDlgSetZoneCh::FillRoamChannels() {
    AppendChannels(kChannelTypeDigital, true);
}

// ---- moves ------------------------------------------------------------------------------------------

bool CDlgSetZoneCh::CheckOneType(int type, bool& warned) {
    // Only scan lists keep the one-type rule. The first member row decides the type, so with a
    // digital first row every analog row is refused; an empty member list accepts anything.
    if (m_target != Target::Scan || m_moves.MemberCount() == 0 ||
        ChannelRowType(m_moves.MemberData(0)) == type)
        return true;
    // warned is shared across one AddRows or OK pass, so several refused rows produce a single
    // message.
    if (!warned) {
        MessageBox(widget(),
                   Pick(IsEnglish(), "Only one type of channel (digital or analog) can be configured !",
                        "只可以配置一个类型（数字或模拟）的信道!"));
        warned = true;
    }
    return false;
}

void CDlgSetZoneCh::AddRows(bool selectedOnly) {
    if (m_target == Target::None)
        return;
    bool warned = false;
    int row = 0;
    // row advances only past a row that stays; after a move, the next row slides into the same
    // index and is read without advancing.
    while (row < m_moves.AvailableCount()) {
        if (selectedOnly && !m_moves.IsAvailableSelected(row)) {
            ++row;
            continue;
        }
        // Checked before each move, so the member list never exceeds Limit(). Example: with 9 of
        // 10 members and three rows selected, one row moves and the loop stops at the next.
        if (m_moves.MemberCount() >= Limit()) {
            // Full: the rows not handled yet stay where they are, selected as they were.
            EnableAdd(false);
            return;
        }
        // A refused row stays available and selected, and the rows after it are still tried.
        if (!CheckOneType(ChannelRowType(m_moves.AvailableData(row)), warned)) {
            ++row;
            continue;
        }
        m_moves.MoveToMembers(row); // the row below moves up into `row`
        if (m_moves.AvailableCount() == 0)
            EnableAdd(false);
        // A move always leaves at least one member, so Remove is enabled.
        EnableRemove(true);
    }
}

void CDlgSetZoneCh::OnBnClickedAdd() {
    AddRows(true);
}

void CDlgSetZoneCh::OnBnClickedAddAll() {
    AddRows(false);
}

void CDlgSetZoneCh::OnBnClickedRemove() {
    if (m_target == Target::None)
        return;
    int row = 0;
    // This is the same in-place walk as AddRows: the index advances only past rows that are not
    // selected.
    while (row < m_moves.MemberCount()) {
        if (!m_moves.IsMemberSelected(row)) {
            ++row;
            continue;
        }
        m_moves.MoveToAvailable(row);
        if (m_moves.MemberCount() == 0)
            EnableRemove(false);
        // Each row moved back frees a member slot, so Add is enabled again.
        EnableAdd(true);
    }
}

void CDlgSetZoneCh::OnBnClickedRemoveAll() {
    if (m_target == Target::None)
        return;
    m_moves.MoveAllToAvailable();
    // Add and Remove are reset even when the member list was already empty.
    EnableRemove(false);
    EnableAdd(true);
}

void CDlgSetZoneCh::OnBnClickedUp() {
    m_moves.Up();
}

void CDlgSetZoneCh::OnBnClickedDown() {
    m_moves.Down();
}

// ---- OK ---------------------------------------------------------------------------------------------

void CDlgSetZoneCh::OnBnClickedOk() {
    if (m_target == Target::None)
        return;
    const int rows = m_moves.MemberCount();
    if (m_target == Target::Scan && rows > 0) {
        bool warned = false;
        // Every row from the second on is compared with the first row's type, because that is the
        // type CheckOneType holds to; a mismatch stops before the switch below.
        for (int r = 1; r < rows; ++r)
            if (!CheckOneType(ChannelRowType(m_moves.MemberData(r)), warned))
                return; // nothing written, the dialog stays open
    }
    // n caps the number of rows written at Limit().
    const int n = std::min(rows, Limit());
    ADData& data = theApp.ADData;
    switch (m_target) {
    case Target::Zone: {
        ADZone& zone = data.zones[m_record];
        // Every slot is rewritten, and slots at n and beyond get the free-slot markers, so removed
        // members leave nothing behind; n = 3 fills slots 0..2 and frees the rest.
        for (int i = 0; i < kZoneMemberMax; ++i) {
            if (i < n) {
                const DWORD_PTR row = m_moves.MemberData(i);
                zone.members[i].type = static_cast<std::uint8_t>(ChannelRowType(row));
                zone.members[i].index = static_cast<std::uint16_t>(ChannelRowIndex(row));
            } else {
                zone.members[i].type = kFreeSlotType;
                zone.members[i].index = kFreeSlotIndex;
            }
        }
        // The count is written only after the slots, and it equals the number of filled slots.
        zone.memberCount = static_cast<std::uint16_t>(n);
        break;
    }
    case Target::Scan: {
        ADScanList& list = data.scan.lists[m_record];
        for (int i = 0; i < kScanMemberMax; ++i) {
            if (i < n) {
                const DWORD_PTR row = m_moves.MemberData(i);
                list.members[i].type = static_cast<std::uint16_t>(ChannelRowType(row));
                list.members[i].index = static_cast<std::uint16_t>(ChannelRowIndex(row));
            } else {
                list.members[i].type = kFreeSlotIndex;
                list.members[i].index = kFreeSlotIndex;
            }
        }
        list.memberCount = static_cast<std::uint8_t>(n);
        // The scan list page's save counts the lists with members.
        break;
    }
    case Target::Roam: {
        ADRoamListItem& list = data.roamList.items[m_record];
        // Only the index word: the word before it keeps its bytes in every slot.
        for (int i = 0; i < kRoamMemberMax; ++i)
            list.members[i].index =
                static_cast<std::uint16_t>(i < n ? ChannelRowIndex(m_moves.MemberData(i)) : kFreeSlotIndex);
        // Roam rows are all digital, so only the row's index is read from the item data.
        list.memberCount = static_cast<std::uint8_t>(n);
        // The head's count is recounted over every roam list rather than adjusted. Example:
        // emptying list 2 while lists 1 and 4 keep members stores 2.
        int withMembers = 0;
        for (const ADRoamListItem& item : data.roamList.items)
            withMembers += item.memberCount != 0 ? 1 : 0;
        data.roamList.head.listsWithMembers = static_cast<std::uint8_t>(withMembers);
        break;
    }
    case Target::None:
        return;
    }
    // The dialog closes with IDOK only after the record is written; Target::None returns before
    // this point and leaves the dialog open.
    CDialog::OnOK();
}

void CDlgSetZoneCh::OnCommand(int id, int code) {
    // Only button clicks go to the handlers; other codes and unknown ids reach the base class.
    // Cancel goes to OnCancel, which writes nothing.
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_BTN_ADD:
            OnBnClickedAdd();
            return;
        case IDC_BTN_ADD_ALL:
            OnBnClickedAddAll();
            return;
        case IDC_BTN_REMOVE:
            OnBnClickedRemove();
            return;
        case IDC_BTN_REMOVE_ALL:
            OnBnClickedRemoveAll();
            return;
        case IDC_BTN_UP:
            OnBnClickedUp();
            return;
        case IDC_BTN_DOWN:
            OnBnClickedDown();
            return;
        case IDC_BTN_OK:
            OnBnClickedOk();
            return;
        case IDC_BTN_CANCEL:
            OnCancel();
            return;
        default:
            break;
        }
    }
    CDialog::OnCommand(id, code);
}
