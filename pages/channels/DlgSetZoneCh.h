// The channel picker (dialog 321): the modal dialog in which the user chooses the member channels of
// one zone, one scan list or one roam list, and their order.
//
// The opening page hands over what to edit through the application object: `m_nChSelMode` 255 for
// a zone (then `m_nCurZone`, 0..4), 200..203 for roam list 1..4, 0..3 for scan list 1..4. The picker
// reads the members and the channel tables from the image once when it opens; afterwards its two
// lists are its whole state. OK writes the member list straight into the record and closes with
// IDOK; Cancel and the close box write nothing. Each row keeps its channel's table and position as
// item data, and OK writes the members from there, so two channels that share a name stay apart.
//
// Limits: 100 members in a zone, 10 in a scan or roam list; Add and Add all are disabled when an
// attempt finds the list full. A scan list holds channels of one type (the one-type message); a roam
// list holds digital channels with IP Site Connect on. A stored member that names no channel (a type
// other than analog or digital, a position outside the channel table) ends the member list there,
// and OK then writes only the members shown. A member whose channel has no name is listed by the
// channel's number ("%d", counted from 1, as the member rows are numbered) and kept like any other:
// only what the user removes leaves the list. The channels offered are listed the same way.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "image/ADData.h"
#include "image/References.h"
#include "pages/MemberListMoves.h"
#include "platform/Dialog.h"

#include <optional>
#include <string>

// ---- channel references, as the channel lists show them -------------------------------------------

// Item data of a list row standing for channel `index` of table `type` (0 analog, 1 digital).
constexpr plat::DWORD_PTR ChannelRowData(int type, int index) {
    return (static_cast<plat::DWORD_PTR>(type) << 16) | static_cast<plat::DWORD_PTR>(index & 0xFFFF);
}
constexpr int ChannelRowType(plat::DWORD_PTR data) {
    return static_cast<int>((data >> 16) & 0xFF);
}
constexpr int ChannelRowIndex(plat::DWORD_PTR data) {
    return static_cast<int>(data & 0xFFFF);
}

// The channel's name as the lists show it: its stored name (up to the first zero, at most 32 bytes)
// converted to ANSI and trimmed at both ends.
std::string ListedChannelName(const ADData& data, const ChannelRef& channel);
// The name of the channel a reference names; empty when it names no channel of its table.
std::string ListedChannelName(const ADData& data, const std::optional<ChannelRef>& channel);
// The channel's name in a picker's rows: ListedChannelName, or for a channel without a name its
// number in its table ("2" for channel index 1), so that it can still be kept, added or removed.
std::string PickerChannelName(const ADData& data, const ChannelRef& channel);
// A digital channel of the table with IP Site Connect on.
bool HasIpSiteConnect(const ADData& data, int index);
// "analog" / "digital" in English, "模拟" / "数字" otherwise; empty for any other type.
std::string ChannelTypeText(int type, bool english);

// ---- the picker -----------------------------------------------------------------------------------

class CDlgSetZoneCh : public plat::CDialog {
public:
    enum { IDD = 321 };
    // Picker modes besides scan lists 0..3.
    static constexpr int kZoneMode = 255;
    static constexpr int kFirstRoamMode = 200;

    CDlgSetZoneCh();
    ~CDlgSetZoneCh() override;

    // Member fills (the member list first: the channel fill leaves out what is a member). A zone or
    // list whose stored count is at its limit disables Add and Add all.
    void FillZoneMembers();
    void FillScanMembers();
    void FillRoamMembers();
    // Channel fills: analog then digital channels (zone and scan modes); digital channels with IP
    // Site Connect on (roam mode). A channel without a name is offered by its number.
    void FillChannels();
    void FillRoamChannels();

    void OnBnClickedAdd();
    void OnBnClickedAddAll();
    void OnBnClickedRemove();
    void OnBnClickedRemoveAll();
    void OnBnClickedUp();
    void OnBnClickedDown();
    // Checks the one-type rule (scan lists), writes the members and closes with IDOK.
    void OnBnClickedOk();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    plat::CListCtrl m_listChannel; // 1220
    plat::CListCtrl m_listMember;  // 1233

private:
    enum class Target { None, Zone, Scan, Roam };

    bool IsEnglish() const;
    int Limit() const;
    void SetCaptions();
    std::string Title() const;
    void AddRows(bool selectedOnly);
    // Shows the one-type message; false when the list would hold two channel types.
    bool CheckOneType(int type, bool& warned);
    void EnableAdd(bool enable);
    void EnableRemove(bool enable);
    // A member row for a stored member that names a channel of its table.
    void AppendStoredMember(const ChannelRef& channel);
    // The members of the zone or scan list being edited, read through `member(slot)`.
    template <typename Member> void FillTypedMembers(int storedCount, int count, Member&& member);
    void AppendChannels(int type, bool ipSiteConnectOnly);
    bool IsMember(int type, int index) const;

    Target m_target = Target::None;
    int m_record = 0; // zone 0..4, scan list 0..3 or roam list 0..3
    int m_mode = 0;
    MemberListMoves m_moves{m_listChannel, m_listMember};
};
