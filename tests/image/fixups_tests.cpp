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

// ---- every channel of a type at once -------------------------------------------------------------------

TEST_F(FixupsTest, AllChannelsOfATypeLeaveTheListsAndTheTable) {
    d.digitalHead.count = 3;
    d.analogHead.count = 2;
    d.digitalChannels[0].name[0] = 'X';
    // Digital 7 lies past the table; a free slot inside the count names neither table.
    SetZone(0, {{D, 0}, {A, 0}, {D, 2}, {D, 7}, {A, 1}, {D, 1}, {kFreeSlotType, kFreeSlotIndex}});
    SetScan(0, {{D, 2}, {A, 1}, {D, 5}});
    SetRoam(0, {{0x1111, 2}, {0x2222, 6}});

    DelAllCha(d, D);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{A, 0}, {D, 4}, {A, 1}, {kFreeSlotType, kFreeSlotIndex}}));
    EXPECT_EQ(Scan(0), (std::vector<Ref>{{A, 1}, {D, 2}}));
    EXPECT_EQ(Roam(0), (std::vector<int>{3}));
    EXPECT_EQ(d.roamList.items[0].members[0].kept.get(), 0x2222);
    EXPECT_EQ(d.digitalHead.count.get(), 0);
    EXPECT_EQ(d.analogHead.count.get(), 2);
    EXPECT_EQ(d.digitalChannels[0].name[0], 'X'); // the records stay

    DelAllCha(d, A);
    EXPECT_EQ(Zone(0), (std::vector<Ref>{{D, 4}, {kFreeSlotType, kFreeSlotIndex}}));
    EXPECT_EQ(Scan(0), (std::vector<Ref>{{D, 2}}));
    EXPECT_EQ(Roam(0), (std::vector<int>{3}));
    EXPECT_EQ(d.analogHead.count.get(), 0);

    // A type that names no table changes nothing.
    d.digitalHead.count = 3;
    const auto before = std::make_unique<ADData>(d);
    DelAllCha(d, 2);
    EXPECT_EQ(std::memcmp(&d, before.get(), sizeof d), 0);
}

// On images of random bytes whose lists name small positions (duplicates, members past their
// counts, references past the tables, counts past their slots and tables), taking every digital
// and then every analog channel out at once gives byte for byte what deleting them one by one from
// the last does; zones 5..31 are never touched.
TEST_F(FixupsTest, AllChannelsAtOnceGiveWhatDeletingThemOneByOneGives) {
    std::mt19937 rng(2024);
    auto* bytes = reinterpret_cast<std::uint8_t*>(image.get());
    const int channelCounts[] = {0, 1, 3, 40, 511, 512, 700, 0xFFFF};
    const int zoneCounts[] = {0, 1, 7, 99, 100, 101, 150, 0xFFFF};
    const int listCounts[] = {0, 1, 5, 10, 11, 200, 255};
    auto pick = [&](const auto& values) { return values[rng() % std::size(values)]; };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        for (std::size_t i = 0; i < kImageSize; ++i)
            bytes[i] = static_cast<std::uint8_t>(rng());
        d.digitalHead.count = static_cast<std::uint16_t>(pick(channelCounts));
        d.analogHead.count = static_cast<std::uint16_t>(pick(channelCounts));
        // Positions around the smaller table's end, so members name channels, the same channel twice,
        // and positions past the table.
        const int span = std::min(ClippedDigitalChannelCount(d), ClippedAnalogChannelCount(d)) + 6;
        auto position = [&] { return static_cast<std::uint16_t>(rng() % 8 == 0 ? rng() : rng() % span); };
        const std::uint8_t types[] = {A, D, kFreeSlotType, 7};
        for (int z = 0; z < kZonesUsed; ++z) {
            d.zones[z].memberCount = static_cast<std::uint16_t>(pick(zoneCounts));
            for (ADZoneMember& m : d.zones[z].members) {
                m.type = pick(types);
                m.index = position();
            }
        }
        for (ADScanList& list : d.scan.lists) {
            list.memberCount = static_cast<std::uint8_t>(pick(listCounts));
            for (ADScanMember& m : list.members) {
                m.type = static_cast<std::uint16_t>((rng() & 0xFF00) | pick(types));
                m.index = position();
            }
        }
        for (ADRoamListItem& list : d.roamList.items) {
            list.memberCount = static_cast<std::uint8_t>(pick(listCounts));
            for (ADRoamMember& m : list.members)
                m.index = position();
        }

        auto oneByOne = std::make_unique<ADData>(d);
        for (int type : {D, A}) {
            le16& count = type == D ? oneByOne->digitalHead.count : oneByOne->analogHead.count;
            for (int i = ClippedCount(count.get(), kChannelMax) - 1; i >= 0; --i)
                DelCha(*oneByOne, type, i);
            count = 0;
        }
        const auto before = std::make_unique<ADData>(d);
        DelAllCha(d, D);
        DelAllCha(d, A);
        ASSERT_EQ(std::memcmp(&d, oneByOne.get(), sizeof(ADData)), 0);
        EXPECT_EQ(std::memcmp(&d.zones[kZonesUsed], &before->zones[kZonesUsed],
                              sizeof(ADZone) * (kZoneRecords - kZonesUsed)),
                  0);
    }
}

// ---- contacts ---------------------------------------------------------------------------------------

constexpr auto G = ContactTable::Group;
constexpr auto P = ContactTable::Private;

// Five group contacts (the all-call contact and four more), four private contacts, six channels.
class ContactFixupsTest : public FixupsTest {
protected:
    void SetUp() override {
        FixupsTest::SetUp();
        d.contactsHead.groupCount = 5;
        d.contactsHead.privateCount = 4;
        d.digitalHead.count = 6;
    }
    void SetGroup(int g, const std::vector<int>& members) {
        for (std::size_t i = 0; i < members.size(); ++i)
            d.rcvGroups[g].members[i] = static_cast<std::uint16_t>(members[i]);
        d.rcvGroups[g].memberCount = static_cast<std::uint16_t>(members.size());
    }
    std::vector<int> Group(int g, int slots = -1) const {
        const int n = slots >= 0 ? slots : d.rcvGroups[g].memberCount.get();
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(d.rcvGroups[g].members[i].get());
        return out;
    }
};

TEST_F(ContactFixupsTest, AChannelKeepsItsContactOrFallsBackToTheAllCallContact) {
    struct Contact {
        int callType, index;
        bool operator==(const Contact&) const = default;
    };
    struct Case {
        const char* what;
        ContactTable table;
        int deleted;
        Contact before, after;
    };
    const Case cases[] = {
        {"group: an earlier contact stays", G, 2, {0, 1}, {0, 1}},
        {"group: the all-call contact stays", G, 2, {0, 0}, {0, 0}},
        {"group: the deleted contact gives all call", G, 2, {0, 2}, {0, 0}},
        {"group: a later contact moves up with it", G, 2, {0, 3}, {0, 2}},
        {"group: the last contact moves up", G, 2, {0, 4}, {0, 3}},
        {"group: a position past the table stays", G, 2, {0, 5}, {0, 5}},
        {"group: a far position stays", G, 2, {0, 700}, {0, 700}},
        {"group: a private contact of the same number stays", G, 2, {1, 2}, {1, 2}},
        {"group: a later private contact stays", G, 2, {1, 3}, {1, 3}},
        {"private: an earlier contact stays", P, 1, {1, 0}, {1, 0}},
        {"private: the deleted contact gives group call to all call", P, 1, {1, 1}, {0, 0}},
        {"private: a later contact moves up", P, 1, {1, 3}, {1, 2}},
        {"private: a position past the table stays", P, 1, {1, 4}, {1, 4}},
        {"private: another call type names the private table", P, 1, {7, 2}, {7, 1}},
        {"private: another call type naming the deleted one", P, 1, {7, 1}, {0, 0}},
        {"private: a group contact of the same number stays", P, 1, {0, 1}, {0, 1}},
        {"private: deleting the first one", P, 0, {1, 0}, {0, 0}},
        {"group 0, the all-call contact, never leaves", G, 0, {0, 0}, {0, 0}},
        {"group 0 leaves nothing moved", G, 0, {0, 3}, {0, 3}},
        {"a group position past the table", G, 5, {0, 4}, {0, 4}},
        {"a private position past the table", P, 4, {1, 3}, {1, 3}},
        {"a negative position", P, -1, {1, 3}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ADDigitalChannel& ch = d.digitalChannels[5];
        ch.callType = static_cast<std::uint8_t>(c.before.callType);
        ch.txContact = static_cast<std::uint16_t>(c.before.index);
        std::memset(ch.name, 'N', sizeof ch.name);
        const ADDigitalChannel record = ch;
        ADDigitalChannel copy = ch;

        DelContact(d, c.table, c.deleted);
        EXPECT_EQ((Contact{ch.callType, ch.txContact.get()}), c.after);
        // Nothing else of the record changes.
        ADDigitalChannel rest = ch;
        rest.callType = record.callType;
        rest.txContact = record.txContact;
        EXPECT_EQ(std::memcmp(&rest, &record, sizeof record), 0);

        // A record kept outside the table follows the same way.
        DelContactOfChannel(d, copy, c.table, c.deleted);
        EXPECT_EQ(std::memcmp(&copy, &ch, sizeof ch), 0);
    }
}

TEST_F(ContactFixupsTest, OnlyTheChannelsInTheTableFollow) {
    for (int i = 0; i < kDigitalChannelMax; ++i)
        d.digitalChannels[i].txContact = 3;
    DelContact(d, G, 1);
    for (int i = 0; i < kDigitalChannelMax; ++i)
        EXPECT_EQ(d.digitalChannels[i].txContact.get(), i < 6 ? 2 : 3) << i;

    // A channel count past the table: the 512 records are channels.
    d.digitalHead.count = 0xFFFF;
    DelContact(d, G, 1);
    EXPECT_EQ(d.digitalChannels[511].txContact.get(), 2);
}

TEST_F(ContactFixupsTest, RxGroupsDropTheDeletedContactAndFollowTheLaterOnes) {
    // Every group follows, in use or not; the deleted contact named twice goes twice.
    d.rcvGroupHead.groupsInUse = 1;
    SetGroup(0, {1, 2, 2, 3, 5, 0, 4});
    SetGroup(7, {2});
    SetGroup(3, {0, 1});
    DelContact(d, G, 2);
    // 5 lies past the five contacts and stays; the freed last slots keep their bytes.
    EXPECT_EQ(Group(0), (std::vector<int>{1, 2, 5, 0, 3}));
    EXPECT_EQ(Group(0, 7), (std::vector<int>{1, 2, 5, 0, 3, 0, 4}));
    EXPECT_EQ(Group(7), std::vector<int>{});
    EXPECT_EQ(Group(3), (std::vector<int>{0, 1}));

    // A private contact leaving changes no Rx group.
    SetGroup(0, {1, 2, 3});
    DelContact(d, P, 1);
    EXPECT_EQ(Group(0), (std::vector<int>{1, 2, 3}));

    // A member count past the 100 slots: the slots are examined, and the count goes down by as many
    // members as were removed.
    for (int i = 0; i < kRcvGroupMemberSlots; ++i)
        d.rcvGroups[1].members[i] = static_cast<std::uint16_t>(i % 2 ? 1 : 4);
    d.rcvGroups[1].memberCount = 150;
    d.contactsHead.groupCount = 5;
    DelContact(d, G, 4);
    EXPECT_EQ(d.rcvGroups[1].memberCount.get(), 100);
    EXPECT_EQ(Group(1, 3), (std::vector<int>{1, 1, 1}));
}

// On an image of random bytes, deleting a contact changes nothing but the TX contacts and call types
// of the channels in the table and the members and member counts of the Rx groups.
TEST_F(ContactFixupsTest, NothingOutsideTheReferencesChangesOnARandomImage) {
    std::mt19937 rng(99);
    auto* bytes = reinterpret_cast<std::uint8_t*>(image.get());
    for (int round = 0; round < 20; ++round) {
        for (std::size_t i = 0; i < kImageSize; ++i)
            bytes[i] = static_cast<std::uint8_t>(rng());
        // Small contact positions, so that references meet the deleted one.
        for (ADDigitalChannel& ch : d.digitalChannels)
            ch.txContact = static_cast<std::uint16_t>(rng() % 8);
        d.contactsHead.groupCount = static_cast<std::uint16_t>(rng() % 10);
        d.contactsHead.privateCount = static_cast<std::uint16_t>(rng() % 10);
        auto expected = std::make_unique<ADData>(d);
        const ContactTable table = rng() % 2 ? G : P;
        const int index = static_cast<int>(rng() % 6);
        DelContact(d, table, index);
        // What may change is put back from the result; the rest must equal the image before.
        for (int i = 0; i < ClippedDigitalChannelCount(d); ++i) {
            expected->digitalChannels[i].callType = d.digitalChannels[i].callType;
            expected->digitalChannels[i].txContact = d.digitalChannels[i].txContact;
        }
        for (int g = 0; g < kRcvGroupMax; ++g) {
            expected->rcvGroups[g].memberCount = d.rcvGroups[g].memberCount;
            std::memcpy(expected->rcvGroups[g].members, d.rcvGroups[g].members,
                        sizeof d.rcvGroups[g].members);
        }
        ASSERT_EQ(std::memcmp(expected.get(), &d, sizeof d), 0) << round;
    }
}

} // namespace
