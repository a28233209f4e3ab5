#include "image/Fixups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using Ref = std::pair<int, int>; // channel type, channel index

constexpr int A = kChannelTypeAnalog;
constexpr int D = kChannelTypeDigital;

class FixupsTest : public ::testing::Test {
protected:
    std::unique_ptr<ADData> image = std::make_unique<ADData>();
    ADData& d = *image;

    void SetUp() override { std::memset(image.get(), 0, sizeof(ADData)); }

    void SetZone(int z, const std::vector<Ref>& refs) {
        ADZone& zone = d.zones[z];
        for (int i = 0; i < kZoneMemberMax; ++i) {
            zone.members[i].type = kFreeSlotType;
            zone.members[i].index = kFreeSlotIndex;
        }
        for (std::size_t i = 0; i < refs.size(); ++i) {
            zone.members[i].type = static_cast<std::uint8_t>(refs[i].first);
            zone.members[i].index = static_cast<std::uint16_t>(refs[i].second);
        }
        zone.memberCount = static_cast<std::uint16_t>(refs.size());
    }
    std::vector<Ref> Zone(int z, int slots = -1) const {
        const ADZone& zone = d.zones[z];
        int n = slots >= 0 ? slots : zone.memberCount.get();
        std::vector<Ref> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(zone.members[i].type, zone.members[i].index.get());
        return out;
    }

    void SetScan(int s, const std::vector<Ref>& refs) {
        ADScanList& list = d.scan.lists[s];
        for (int i = 0; i < kScanMemberMax; ++i) {
            list.members[i].type = kFreeSlotIndex;
            list.members[i].index = kFreeSlotIndex;
        }
        for (std::size_t i = 0; i < refs.size(); ++i) {
            list.members[i].type = static_cast<std::uint16_t>(refs[i].first);
            list.members[i].index = static_cast<std::uint16_t>(refs[i].second);
        }
        list.memberCount = static_cast<std::uint8_t>(refs.size());
    }
    std::vector<Ref> Scan(int s, int slots = -1) const {
        const ADScanList& list = d.scan.lists[s];
        int n = slots >= 0 ? slots : list.memberCount;
        std::vector<Ref> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(list.members[i].type.get(), list.members[i].index.get());
        return out;
    }

    // Roam members as (kept word, channel index).
    void SetRoam(int r, const std::vector<Ref>& members) {
        ADRoamListItem& list = d.roamList.items[r];
        for (std::size_t i = 0; i < members.size(); ++i) {
            list.members[i].kept = static_cast<std::uint16_t>(members[i].first);
            list.members[i].index = static_cast<std::uint16_t>(members[i].second);
        }
        list.memberCount = static_cast<std::uint8_t>(members.size());
    }
    std::vector<int> Roam(int r, int slots = -1) const {
        const ADRoamListItem& list = d.roamList.items[r];
        int n = slots >= 0 ? slots : list.memberCount;
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(list.members[i].index.get());
        return out;
    }
};

TEST_F(FixupsTest, ZoneLosesTheChannelAndLaterDigitalReferencesMoveDown) {
    SetZone(0, {{D, 1}, {D, 3}, {A, 3}, {D, 5}});
    DelCha(d, D, 3);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{D, 1}, {A, 3}, {D, 4}}));
    EXPECT_EQ(d.zones[0].memberCount.get(), 3);
    // The old last slot keeps its bytes.
    EXPECT_EQ(Zone(0, 4)[3], (Ref{D, 5}));
}

TEST_F(FixupsTest, ScanListLosesTheChannelAndMovedMembersKeepTheirWholeTypeWord) {
    SetScan(0, {{A, 0}, {A, 1}, {A, 2}});
    // Only the low byte of a type word is compared; the word moves whole.
    d.scan.lists[0].members[2].type = 0x7700 | A;
    DelCha(d, A, 0);
    EXPECT_EQ(Scan(0), (std::vector<Ref>{{A, 0}, {0x7700 | A, 1}}));
    EXPECT_EQ(d.scan.lists[0].memberCount, 2);
}

TEST_F(FixupsTest, DigitalDeletionRenumbersEveryListButNeverAnalogReferences) {
    // Digital channel 2 is in no list; references above it move down everywhere.
    for (int z = 0; z < kZonesUsed; ++z)
        SetZone(z, {{D, 1}, {D, 3}, {A, 3}, {A, 2}});
    for (int s = 0; s < kScanListMax; ++s)
        SetScan(s, {{D, 0}, {D, 9}});
    for (int r = 0; r < kRoamListMax; ++r)
        SetRoam(r, {{0xBEEF, 4}, {0x1234, 1}, {0xCAFE, 2}});
    DelCha(d, D, 2);
    for (int z = 0; z < kZonesUsed; ++z)
        EXPECT_EQ(Zone(z), (std::vector<Ref>{{D, 1}, {D, 2}, {A, 3}, {A, 2}})) << z;
    for (int s = 0; s < kScanListMax; ++s)
        EXPECT_EQ(Scan(s), (std::vector<Ref>{{D, 0}, {D, 8}})) << s;
    for (int r = 0; r < kRoamListMax; ++r) {
        // The roam step removes the channel (members carry no type) and lowers the rest.
        EXPECT_EQ(Roam(r), (std::vector<int>{3, 1})) << r;
        EXPECT_EQ(d.roamList.items[r].members[0].kept.get(), 0xBEEF);
        EXPECT_EQ(d.roamList.items[r].members[1].kept.get(), 0x1234);
    }
}

TEST_F(FixupsTest, AnalogDeletionNeverTouchesRoamLists) {
    SetRoam(0, {{0, 5}, {0, 6}});
    SetZone(1, {{A, 5}, {D, 6}});
    DelCha(d, A, 5);
    EXPECT_EQ(Roam(0), (std::vector<int>{5, 6}));
    EXPECT_EQ(d.roamList.items[0].memberCount, 2);
    EXPECT_EQ(Zone(1), (std::vector<Ref>{{D, 6}}));
}

TEST_F(FixupsTest, CountsAreClippedToTheirTables) {
    // A zone count of 150: only the 100 slots are examined, and the count goes down by one.
    SetZone(2, {});
    for (int i = 0; i < kZoneMemberMax; ++i) {
        d.zones[2].members[i].type = D;
        d.zones[2].members[i].index = static_cast<std::uint16_t>(i + 10);
    }
    d.zones[2].memberCount = 150;
    const ADZone zone3Before = d.zones[3];
    DelCha(d, D, 109); // the last slot
    EXPECT_EQ(d.zones[2].memberCount.get(), 149);
    EXPECT_EQ(d.zones[2].members[0].index.get(), 10);
    EXPECT_EQ(d.zones[2].members[98].index.get(), 108);
    EXPECT_EQ(d.zones[2].members[99].index.get(), 108); // kept bytes 109, then lowered as >= 109
    EXPECT_EQ(std::memcmp(&d.zones[3], &zone3Before, sizeof(ADZone)), 0);

    // A scan count of 200 and a roam count of 255: ten members each, the bytes behind them untouched.
    SetScan(1, {{D, 1}, {D, 2}, {D, 3}, {D, 4}, {D, 5}, {D, 6}, {D, 7}, {D, 8}, {D, 9}, {D, 30}});
    d.scan.lists[1].memberCount = 200;
    std::memset(d.scan.lists[1].kept4c, 0x5A, sizeof d.scan.lists[1].kept4c);
    SetRoam(3, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 30}});
    d.roamList.items[3].memberCount = 255;
    DelCha(d, D, 30);
    EXPECT_EQ(d.scan.lists[1].memberCount, 199);
    EXPECT_EQ(d.roamList.items[3].memberCount, 254);
    for (auto b : d.scan.lists[1].kept4c)
        EXPECT_EQ(b, 0x5A);
    EXPECT_EQ(d.scan.lists[2].kept00, 0);
    EXPECT_EQ(d.extraSetting.digitalMicGain, 0); // the block right behind roam list 4
}

TEST_F(FixupsTest, DelRoamChaRemovesWithoutRenumbering) {
    SetRoam(0, {{0x1111, 2}, {0x2222, 4}, {0x3333, 7}});
    SetRoam(1, {{0, 7}, {0, 5}});
    SetZone(0, {{D, 7}});
    DelRoamCha(d, 4);
    EXPECT_EQ(Roam(0), (std::vector<int>{2, 7}));
    EXPECT_EQ(d.roamList.items[0].memberCount, 2);
    EXPECT_EQ(d.roamList.items[0].members[1].kept.get(), 0x3333); // the kept word moves with it
    EXPECT_EQ(Roam(1), (std::vector<int>{7, 5}));
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{D, 7}})); // zones are not the roam step's business
}

TEST_F(FixupsTest, AChannelNamedTwiceLeavesTheListEntirely) {
    // Both entries go; the channel above moves down, and nothing is renamed to the channel below.
    SetZone(0, {{D, 4}, {A, 0}, {D, 4}, {D, 5}});
    SetScan(0, {{D, 4}, {D, 4}});
    SetRoam(0, {{0x1111, 4}, {0x2222, 6}, {0x3333, 4}});
    DelCha(d, D, 4);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{A, 0}, {D, 4}}));
    EXPECT_EQ(d.scan.lists[0].memberCount, 0);
    EXPECT_EQ(Roam(0), (std::vector<int>{5}));
    EXPECT_EQ(d.roamList.items[0].members[0].kept.get(), 0x2222);

    SetRoam(1, {{0, 7}, {0, 2}, {0, 7}});
    DelRoamCha(d, 7);
    EXPECT_EQ(Roam(1), (std::vector<int>{2}));
}

TEST_F(FixupsTest, DeletingEveryChannelFromTheLastToTheFirstEmptiesItsReferences) {
    SetZone(0, {{D, 0}, {A, 0}, {D, 1}, {D, 2}});
    SetScan(0, {{D, 2}, {D, 0}});
    SetRoam(0, {{0, 1}, {0, 2}, {0, 0}});
    for (int i = 2; i >= 0; --i)
        DelCha(d, D, i);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{A, 0}}));
    EXPECT_EQ(d.scan.lists[0].memberCount, 0);
    EXPECT_EQ(d.roamList.items[0].memberCount, 0);
}

TEST_F(FixupsTest, APositionOutsideTheTableChangesNothing) {
    SetZone(0, {{D, 0}, {D, 5}});
    SetRoam(0, {{0, 0}, {0, 5}});
    DelCha(d, D, -1);
    DelCha(d, D, 512);
    DelRoamCha(d, -1);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{D, 0}, {D, 5}}));
    EXPECT_EQ(Roam(0), (std::vector<int>{0, 5}));
}

// On an image of random bytes (counts far beyond their tables included) the fix-ups change only
// the member slots and counts of zones 0..4, the scan lists and the roam lists.
TEST_F(FixupsTest, NothingOutsideTheListsChangesOnARandomImage) {
    std::mt19937 rng(1234);
    auto* bytes = reinterpret_cast<std::uint8_t*>(image.get());
    std::vector<bool> mayChange(kImageSize, false);
    auto allow = [&](const void* p, std::size_t n) {
        std::size_t at = static_cast<const std::uint8_t*>(p) - bytes;
        for (std::size_t i = 0; i < n; ++i)
            mayChange[at + i] = true;
    };
    for (int z = 0; z < kZonesUsed; ++z) {
        allow(&d.zones[z].memberCount, 2);
        allow(d.zones[z].members, sizeof d.zones[z].members);
    }
    for (auto& s : d.scan.lists) {
        allow(&s.memberCount, 1);
        allow(s.members, sizeof s.members);
    }
    for (auto& r : d.roamList.items) {
        allow(&r.memberCount, 1);
        allow(r.members, sizeof r.members);
    }
    for (int round = 0; round < 20; ++round) {
        for (std::size_t i = 0; i < kImageSize; ++i)
            bytes[i] = static_cast<std::uint8_t>(rng());
        std::vector<std::uint8_t> before(bytes, bytes + kImageSize);
        int index = static_cast<int>(rng() % 4); // small positions meet random low-byte references
        DelCha(d, static_cast<int>(rng() % 2), index);
        DelRoamCha(d, index);
        for (std::size_t i = 0; i < kImageSize; ++i) {
            if (!mayChange[i]) {
                ASSERT_EQ(bytes[i], before[i]) << "image offset " << i;
            }
        }
    }
}

} // namespace
