// Indexes stored in the image, read checked against the table they point into.
//
// Zones, scan and roam lists name channels by position; a digital channel names its TX contact and
// Rx group by position; an Rx group names group contacts by position; the zone head names the current
// zone. A damaged or foreign file can hold any value in these words, and a deleted record leaves
// positions past the end of its table. The pages read them through the checked accessors below, which
// answer "nothing" for a slot past the list's clipped count or an index past the clipped count of its
// table, so a page never reads a record that is not there. The raw words stay readable in the records
// themselves (the unchecked form) for the code that must carry them through unchanged.
#pragma once

#include "image/ADData.h"

#include <optional>

// A channel named by a list member: its table (kChannelTypeAnalog / kChannelTypeDigital) and position.
struct ChannelRef {
    int type = 0;
    int index = 0;
    friend bool operator==(const ChannelRef&, const ChannelRef&) = default;
};

// The clipped count of a channel table; 0 for a type that names no table.
inline int ClippedChannelCount(const ADData& d, int type) {
    if (type == kChannelTypeDigital)
        return ClippedDigitalChannelCount(d);
    if (type == kChannelTypeAnalog)
        return ClippedAnalogChannelCount(d);
    return 0;
}

// The channel of `type` at `index` when that channel exists.
inline std::optional<ChannelRef> CheckedChannel(const ADData& d, int type, unsigned index) {
    if (index >= static_cast<unsigned>(ClippedChannelCount(d, type)))
        return std::nullopt;
    return ChannelRef{type, static_cast<int>(index)};
}

// Member `slot` of zone `zone` (0..4): the channel it names, when slot and channel exist.
inline std::optional<ChannelRef> CheckedZoneMember(const ADData& d, int zone, int slot) {
    if (zone < 0 || zone >= kZonesUsed || slot < 0 || slot >= ClippedMemberCount(d.zones[zone]))
        return std::nullopt;
    const ADZoneMember& m = d.zones[zone].members[slot];
    return CheckedChannel(d, m.type, m.index);
}

// Member `slot` of scan list `list` (0..3). Only the low byte of the type word names the table.
inline std::optional<ChannelRef> CheckedScanMember(const ADData& d, int list, int slot) {
    if (list < 0 || list >= kScanListMax || slot < 0 || slot >= ClippedMemberCount(d.scan.lists[list]))
        return std::nullopt;
    const ADScanMember& m = d.scan.lists[list].members[slot];
    return CheckedChannel(d, m.type.get() & 0xFF, m.index);
}

// Member `slot` of roam list `list` (0..3): always a digital channel.
inline std::optional<int> CheckedRoamMember(const ADData& d, int list, int slot) {
    if (list < 0 || list >= kRoamListMax || slot < 0 || slot >= ClippedMemberCount(d.roamList.items[list]))
        return std::nullopt;
    const auto ref = CheckedChannel(d, kChannelTypeDigital, d.roamList.items[list].members[slot].index);
    return ref ? std::optional<int>(ref->index) : std::nullopt;
}

// A digital channel's TX contact: its position in the group contact table (call type 0) or in the
// private contact table (any other call type), when that contact exists.
inline std::optional<int> CheckedTxContact(const ADData& d, const ADDigitalChannel& ch) {
    const int count = ch.callType == 0 ? ClippedGroupContactCount(d) : ClippedPrivateContactCount(d);
    if (ch.txContact.get() >= static_cast<unsigned>(count))
        return std::nullopt;
    return static_cast<int>(ch.txContact.get());
}

// A digital channel's Rx group, when that group exists.
inline std::optional<int> CheckedRxGroup(const ADData& d, const ADDigitalChannel& ch) {
    if (ch.rxGroup.get() >= static_cast<unsigned>(ClippedRcvGroupCount(d)))
        return std::nullopt;
    return static_cast<int>(ch.rxGroup.get());
}

// Member `slot` of Rx group `group` (0..7): its position in the group contact table, when slot and
// contact exist.
inline std::optional<int> CheckedRcvGroupMember(const ADData& d, int group, int slot) {
    if (group < 0 || group >= kRcvGroupMax || slot < 0 || slot >= ClippedMemberCount(d.rcvGroups[group]))
        return std::nullopt;
    const unsigned index = d.rcvGroups[group].members[slot].get();
    if (index >= static_cast<unsigned>(ClippedGroupContactCount(d)))
        return std::nullopt;
    return static_cast<int>(index);
}

// The current zone, when it names one of the zones in use (kNoCurrentZone and anything past the
// zone count answer nothing).
inline std::optional<int> CheckedCurrentZone(const ADData& d) {
    const int zone = d.zoneHead.currentZone;
    if (zone >= ClippedZoneCount(d))
        return std::nullopt;
    return zone;
}
