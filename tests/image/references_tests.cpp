/*
 * Checks the functions that turn raw indices stored in the image into references, returning an
 * empty optional whenever an index falls outside the clipped count of its target table. Each test
 * edits a zeroed image whose heads claim a few records per table, then places indices at, just
 * below and just past those counts. The same checks cover zone, scan and roam list members, Rx
 * group members, a channel's transmit contact and Rx group, and the current zone. Counts stored
 * larger than a table are cut to the table first, so only the smaller limit decides.
 */
#include "image/References.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

// Short names for the two channel types, used in the case table.
constexpr int A = kChannelTypeAnalog;
constexpr int D = kChannelTypeDigital;

// Three digital and two analog channels, two group and one private contact, two Rx groups and
// two zones in use.
class ReferencesTest : public ::testing::Test {
protected:
    // The image is held on the heap because it is over 100 KB, and `d` aliases it so the tests can
    // write plain field names.
    std::unique_ptr<ADData> image = std::make_unique<ADData>();
    ADData& d = *image;

    void SetUp() override {
        // Zeroing first leaves every member slot and count at 0, so only the counts set below
        // decide which indices are valid.
        std::memset(image.get(), 0, sizeof(ADData));
        d.digitalHead.count = 3;
        d.analogHead.count = 2;
        d.contactsHead.groupCount = 2;
        d.contactsHead.privateCount = 1;
        d.rcvGroupHead.groupsInUse = 2;
        d.zoneHead.zoneCount = 2;
    }
};

TEST_F(ReferencesTest, ListMembersNameOnlyChannelsThatExist) {
    struct Case {
        const char* what;
        int type;
        int index;
        std::optional<ChannelRef> expected;
    };
    const Case cases[] = {
        {"first digital", D, 0, ChannelRef{D, 0}},
        {"last digital", D, 2, ChannelRef{D, 2}},
        {"past the digital count", D, 3, std::nullopt},
        {"last analog", A, 1, ChannelRef{A, 1}},
        {"past the analog count", A, 2, std::nullopt},
        {"free slot", kFreeSlotType, kFreeSlotIndex, std::nullopt},
        {"unknown type", 7, 0, std::nullopt},
        {"past the table", D, 0xFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rewrites the same single slot and count, so nothing from the previous case
        // remains in effect.
        d.zones[1].memberCount = 1;
        d.zones[1].members[0].type = static_cast<std::uint8_t>(c.type);
        d.zones[1].members[0].index = static_cast<std::uint16_t>(c.index);
        EXPECT_EQ(CheckedZoneMember(d, 1, 0), c.expected);

        d.scan.lists[2].memberCount = 1;
        // Scan members store the type in 16 bits; the 0x77 high byte shows that only the low byte
        // is compared with the channel types.
        d.scan.lists[2].members[0].type = static_cast<std::uint16_t>(0x7700 | c.type); // high byte ignored
        d.scan.lists[2].members[0].index = static_cast<std::uint16_t>(c.index);
        EXPECT_EQ(CheckedScanMember(d, 2, 0), c.expected);
    }
    d.roamList.items[3].memberCount = 2;
    // Roam members carry only an index: 2 is accepted and 3 rejected, matching the three digital
    // channels.
    d.roamList.items[3].members[0].index = 2;
    d.roamList.items[3].members[1].index = 3;
    EXPECT_EQ(CheckedRoamMember(d, 3, 0), 2);
    EXPECT_EQ(CheckedRoamMember(d, 3, 1), std::nullopt);
}

TEST_F(ReferencesTest, SlotsPastTheClippedCountOrListsPastTheirTableAnswerNothing) {
    d.zones[0].memberCount = 500; // clipped to 100 slots
    d.zones[0].members[99].type = D;
    d.zones[0].members[99].index = 1;
    EXPECT_EQ(CheckedZoneMember(d, 0, 99), (ChannelRef{D, 1}));
    EXPECT_EQ(CheckedZoneMember(d, 0, 100), std::nullopt);
    // Negative slots and list numbers are rejected as well as ones that are too large.
    EXPECT_EQ(CheckedZoneMember(d, 0, -1), std::nullopt);
    EXPECT_EQ(CheckedZoneMember(d, kZonesUsed, 0), std::nullopt);
    d.scan.lists[0].memberCount = 1;
    EXPECT_EQ(CheckedScanMember(d, 0, 1), std::nullopt);
    EXPECT_EQ(CheckedScanMember(d, kScanListMax, 0), std::nullopt);
    EXPECT_EQ(CheckedRoamMember(d, -1, 0), std::nullopt);
    d.rcvGroups[0].memberCount = 0xFFFF; // clipped to 100 slots
    // The slot still holds 0 from the memset, which is a valid index because two group contacts
    // exist.
    EXPECT_EQ(CheckedRcvGroupMember(d, 0, 99), 0);
    EXPECT_EQ(CheckedRcvGroupMember(d, 0, 100), std::nullopt);
    EXPECT_EQ(CheckedRcvGroupMember(d, kRcvGroupMax, 0), std::nullopt);
}

TEST_F(ReferencesTest, ChannelContactAndRxGroupPointIntoTheirTables) {
    ADDigitalChannel ch{};
    // With call type 0 the contact index counts group contacts (two exist); with call type 1 it
    // counts private contacts (one exists).
    ch.callType = 0;
    ch.txContact = 1;
    EXPECT_EQ(CheckedTxContact(d, ch), 1);
    ch.txContact = 2; // two group contacts
    EXPECT_EQ(CheckedTxContact(d, ch), std::nullopt);
    ch.callType = 1;
    ch.txContact = 0;
    EXPECT_EQ(CheckedTxContact(d, ch), 0);
    ch.txContact = 1; // one private contact
    EXPECT_EQ(CheckedTxContact(d, ch), std::nullopt);

    ch.rxGroup = 1;
    EXPECT_EQ(CheckedRxGroup(d, ch), 1);
    ch.rxGroup = 2;
    EXPECT_EQ(CheckedRxGroup(d, ch), std::nullopt);
    d.rcvGroupHead.groupsInUse = 200; // clipped to the eight records
    ch.rxGroup = 7;
    EXPECT_EQ(CheckedRxGroup(d, ch), 7);
    ch.rxGroup = 8;
    EXPECT_EQ(CheckedRxGroup(d, ch), std::nullopt);

    d.rcvGroups[1].memberCount = 2;
    d.rcvGroups[1].members[0] = 1;
    d.rcvGroups[1].members[1] = 2; // past the group contact count
    EXPECT_EQ(CheckedRcvGroupMember(d, 1, 0), 1);
    EXPECT_EQ(CheckedRcvGroupMember(d, 1, 1), std::nullopt);
}

TEST_F(ReferencesTest, CurrentZoneMustBeAZoneInUse) {
    d.zoneHead.currentZone = 1;
    EXPECT_EQ(CheckedCurrentZone(d), 1);
    d.zoneHead.currentZone = 2;
    EXPECT_EQ(CheckedCurrentZone(d), std::nullopt);
    // The no-current-zone marker must not be taken for a valid zone index.
    d.zoneHead.currentZone = kNoCurrentZone;
    EXPECT_EQ(CheckedCurrentZone(d), std::nullopt);
    d.zoneHead.zoneCount = 9; // clipped to the five zones used
    d.zoneHead.currentZone = 4;
    EXPECT_EQ(CheckedCurrentZone(d), 4);
    d.zoneHead.currentZone = 5;
    EXPECT_EQ(CheckedCurrentZone(d), std::nullopt);
}

} // namespace
