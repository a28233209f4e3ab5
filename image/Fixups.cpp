#include "image/Fixups.h"

namespace {

// Removes member i of n by moving the later ones up one place. The last slot keeps its old bytes:
// the radio reads members only up to the count.
template <typename Member>
void RemoveAt(Member* members, int i, int n) {
    for (int k = i; k + 1 < n; ++k)
        members[k] = members[k + 1];
}

bool SameIndex(const le16& stored, int index) {
    return static_cast<int>(stored.get()) == index;
}

void LowerFrom(le16& stored, int index) {
    if (static_cast<int>(stored.get()) >= index)
        stored = static_cast<std::uint16_t>(stored.get() - 1);
}

void FixZone(ADZone& zone, int type, int index) {
    int n = ClippedMemberCount(zone);
    for (int i = 0; i < n; ++i) {
        if (zone.members[i].type == type && SameIndex(zone.members[i].index, index)) {
            RemoveAt(zone.members, i, n);
            zone.memberCount = static_cast<std::uint16_t>(zone.memberCount.get() - 1);
            break;
        }
    }
    n = ClippedMemberCount(zone);
    for (int i = 0; i < n; ++i)
        if (zone.members[i].type == type)
            LowerFrom(zone.members[i].index, index);
}

bool ScanTypeIs(const ADScanMember& m, int type) {
    return (m.type.get() & 0xFF) == type;
}

void FixScanList(ADScanList& list, int type, int index) {
    int n = ClippedMemberCount(list);
    for (int i = 0; i < n; ++i) {
        if (ScanTypeIs(list.members[i], type) && SameIndex(list.members[i].index, index)) {
            RemoveAt(list.members, i, n);
            list.memberCount = static_cast<std::uint8_t>(list.memberCount - 1);
            break;
        }
    }
    n = ClippedMemberCount(list);
    for (int i = 0; i < n; ++i)
        if (ScanTypeIs(list.members[i], type))
            LowerFrom(list.members[i].index, index);
}

// Removes the first member at `index`; true when one was found.
bool RemoveFromRoamList(ADRoamListItem& list, int index) {
    int n = ClippedMemberCount(list);
    for (int i = 0; i < n; ++i) {
        if (SameIndex(list.members[i].index, index)) {
            RemoveAt(list.members, i, n);
            list.memberCount = static_cast<std::uint8_t>(list.memberCount - 1);
            return true;
        }
    }
    return false;
}

} // namespace

// A position outside the channel table names no channel; lowering "every index from there" would
// then renumber references to channels that stay, so such a call changes nothing.
static bool IsChannelPosition(int index) {
    return index >= 0 && index < kChannelMax;
}

void DelCha(ADData& data, int type, int index) {
    if (!IsChannelPosition(index))
        return;
    for (int z = 0; z < kZonesUsed; ++z)
        FixZone(data.zones[z], type, index);
    for (auto& list : data.scan.lists)
        FixScanList(list, type, index);
    if (type == kChannelTypeDigital)
        DelChaRoam(data, index);
}

void DelChaRoam(ADData& data, int index) {
    if (!IsChannelPosition(index))
        return;
    for (auto& list : data.roamList.items) {
        RemoveFromRoamList(list, index);
        int n = ClippedMemberCount(list);
        for (int i = 0; i < n; ++i)
            LowerFrom(list.members[i].index, index);
    }
}

void DelRoamCha(ADData& data, int index) {
    for (auto& list : data.roamList.items)
        RemoveFromRoamList(list, index);
}
