#include "image/Fixups.h"

#include <limits>

namespace {

// A position outside the channel table names no channel; lowering "every index from there" would
// then renumber references to channels that stay, so such a call changes nothing.
bool IsChannelPosition(int index) {
    return index >= 0 && index < kChannelMax;
}

// Counts of zones are 16-bit, those of scan and roam lists 8-bit; both wrap in their own width.
void DecreaseCount(le16& count) {
    --count;
}
void DecreaseCount(std::uint8_t& count) {
    count = static_cast<std::uint8_t>(count - 1);
}

// Removes every one of the list's members (up to its clipped count) that `matches`: the others move
// up, in order, whole (kept words included), and the stored count goes down by the number removed.
// The slots freed at the end keep their bytes: the radio reads members only up to the count.
template <typename List, typename Match> void RemoveAll(List& list, Match matches) {
    const int n = ClippedMemberCount(list);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (matches(list.members[i]))
            continue;
        if (kept != i)
            list.members[kept] = list.members[i];
        ++kept;
    }
    for (int removed = n - kept; removed > 0; --removed)
        DecreaseCount(list.memberCount);
}

// The position a member names: a zone, scan or roam member's index word, or an Rx group member,
// which is nothing but its position.
template <typename Member> auto IndexOf(Member& m) -> decltype((m.index)) {
    return m.index;
}
const le16& IndexOf(const le16& m) {
    return m;
}
le16& IndexOf(le16& m) {
    return m;
}

// Lowers by one every member index from `index` up to, not including, `end` among the members that
// `ofType` accepts, up to the count as it now stands.
template <typename List, typename OfType> void LowerFrom(List& list, int index, int end, OfType ofType) {
    const int n = ClippedMemberCount(list);
    for (int i = 0; i < n; ++i) {
        le16& stored = IndexOf(list.members[i]);
        const int position = stored.get();
        if (ofType(list.members[i]) && position >= index && position < end)
            --stored;
    }
}

// Removes the references to the record at `index` from the list, then renumbers the later records
// of its kind, those below `end` (every one by default).
template <typename List, typename OfType>
void FollowDeletion(List& list, int index, OfType ofType, int end = std::numeric_limits<int>::max()) {
    RemoveAll(list, [&](const auto& m) { return ofType(m) && static_cast<int>(IndexOf(m).get()) == index; });
    LowerFrom(list, index, end, ofType);
}

} // namespace

void DelCha(ADData& data, int type, int index) {
    if (!IsChannelPosition(index))
        return;
    for (int z = 0; z < kZonesUsed; ++z)
        FollowDeletion(data.zones[z], index, [type](const ADZoneMember& m) { return m.type == type; });
    // Only the low byte of a scan member's type word names its table.
    for (auto& list : data.scan.lists)
        FollowDeletion(list, index, [type](const ADScanMember& m) { return (m.type.get() & 0xFF) == type; });
    if (type == kChannelTypeDigital)
        DelChaRoam(data, index);
}

// Roam members carry no type: every member is a digital channel.
void DelChaRoam(ADData& data, int index) {
    if (!IsChannelPosition(index))
        return;
    for (auto& list : data.roamList.items)
        FollowDeletion(list, index, [](const ADRoamMember&) { return true; });
}

void DelRoamCha(ADData& data, int index) {
    for (auto& list : data.roamList.items)
        RemoveAll(list, [index](const ADRoamMember& m) { return static_cast<int>(m.index.get()) == index; });
}

void DelAllCha(ADData& data, int type) {
    le16* count = type == kChannelTypeDigital  ? &data.digitalHead.count
                  : type == kChannelTypeAnalog ? &data.analogHead.count
                                               : nullptr;
    if (!count)
        return;
    // One by one, as Delete All goes: in a list whose stored count is past its slots, each removal
    // leaves the freed slots inside the clipped count, where the next step sees them again, so no
    // single pass gives the same bytes.
    for (int i = ClippedCount(count->get(), kChannelMax) - 1; i >= 0; --i)
        DelCha(data, type, i);
    *count = 0;
}

// ---- contacts -------------------------------------------------------------------------------------------

namespace {

int ClippedContactCount(const ADData& data, ContactTable table) {
    return table == ContactTable::Group ? ClippedGroupContactCount(data) : ClippedPrivateContactCount(data);
}

// A contact that can leave: inside the table, and not the all-call contact.
bool IsLeavingContact(ContactTable table, int index, int count) {
    return index >= (table == ContactTable::Group ? 1 : 0) && index < count;
}

// The channel's TX contact after contact `index` of a table of `count` contacts has left.
void FollowContact(ADDigitalChannel& ch, ContactTable table, int index, int count) {
    if (!IsLeavingContact(table, index, count) || (ch.callType == 0) != (table == ContactTable::Group))
        return;
    const int stored = ch.txContact.get();
    if (stored == index) {
        ch.callType = 0;
        ch.txContact = 0;
    } else if (stored > index && stored < count) {
        --ch.txContact;
    }
}

} // namespace

void DelContactOfChannel(const ADData& data, ADDigitalChannel& ch, ContactTable table, int index) {
    FollowContact(ch, table, index, ClippedContactCount(data, table));
}

void DelContact(ADData& data, ContactTable table, int index) {
    const int count = ClippedContactCount(data, table);
    if (!IsLeavingContact(table, index, count))
        return;
    const int channels = ClippedDigitalChannelCount(data);
    for (int i = 0; i < channels; ++i)
        FollowContact(data.digitalChannels[i], table, index, count);
    if (table != ContactTable::Group)
        return;
    // A member past the table names no contact and stays as it is.
    for (ADRcvGroup& group : data.rcvGroups)
        FollowDeletion(
            group, index, [](const le16&) { return true; }, count);
}
