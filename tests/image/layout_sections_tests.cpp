// The image as a whole: section placement, the header stamp, little-endian fields, clipped counts.
#include "image/ADData.h"
#include "tests/support/ImageFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <span>

using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

// Views the object's own storage as a span of exactly sizeof(T) bytes, so writes through the span
// land in the object itself and a test can see which image offsets they move.
template <typename T> std::span<std::uint8_t> RawBytes(T& object) {
    return {reinterpret_cast<std::uint8_t*>(&object), sizeof(T)};
}

// One expected section of the image: where it starts, how many bytes it takes, and an accessor
// that returns the member's bytes so its real size can be checked against the listed one.
struct Section {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::function<std::span<std::uint8_t>(ADData&)> bytes;
};

// Listed in image order, and each offset is the previous offset plus its size; for example,
// ADSysUserSet at 44 + 337 gives 381, where ADPocSetting begins, and the last section ends at
// 104851 + 106 = 104957, the whole image.
const Section kSections[] = {
    {"ADDBDescription", 0, 44, [](ADData& d) { return RawBytes(d.description); }},
    {"ADSysUserSet", 44, 337, [](ADData& d) { return RawBytes(d.sysUserSet); }},
    {"ADPocSetting", 381, 65, [](ADData& d) { return RawBytes(d.pocSetting); }},
    {"ADDigitalChannelHead", 446, 4, [](ADData& d) { return RawBytes(d.digitalHead); }},
    {"ADDigitalChannel table", 450, 30720, [](ADData& d) { return RawBytes(d.digitalChannels); }},
    {"ADAnalogChannelHead", 31170, 4, [](ADData& d) { return RawBytes(d.analogHead); }},
    {"ADAnalogChannel table", 31174, 24576, [](ADData& d) { return RawBytes(d.analogChannels); }},
    {"ADZoneHead", 55750, 3, [](ADData& d) { return RawBytes(d.zoneHead); }},
    {"ADZone table", 55753, 10720, [](ADData& d) { return RawBytes(d.zones); }},
    {"ADContactsHead", 66473, 8, [](ADData& d) { return RawBytes(d.contactsHead); }},
    {"ADContact table", 66481, 27924, [](ADData& d) { return RawBytes(d.contacts); }},
    {"ADRcvGroupHead", 94405, 1, [](ADData& d) { return RawBytes(d.rcvGroupHead); }},
    {"ADRcvGroup table", 94406, 1872, [](ADData& d) { return RawBytes(d.rcvGroups); }},
    {"ADShortMsgHead", 96278, 4, [](ADData& d) { return RawBytes(d.shortMsgHead); }},
    {"ADShortMsgContent table", 96282, 6825, [](ADData& d) { return RawBytes(d.shortMsgs); }},
    {"ADCallRecordHead", 103107, 3, [](ADData& d) { return RawBytes(d.callRecordHead); }},
    {"ADCallRecord table", 103110, 480, [](ADData& d) { return RawBytes(d.callRecords); }},
    {"ADPhoneCallRecord table", 103590, 560, [](ADData& d) { return RawBytes(d.phoneCallRecords); }},
    {"ADShortcutKey", 104150, 49, [](ADData& d) { return RawBytes(d.shortcutKey); }},
    {"DBScan", 104199, 324, [](ADData& d) { return RawBytes(d.scan); }},
    {"ADRoamList", 104523, 328, [](ADData& d) { return RawBytes(d.roamList); }},
    {"ADExtraSetting", 104851, 106, [](ADData& d) { return RawBytes(d.extraSetting); }},
};

// Checks two things. The listed sections cover the image with no gap or overlap, and each struct
// member really lies at the listed offset, found by writing through the member and diffing the raw
// image.
TEST(ImageLayout, SectionsTileTheImageAtTheirOffsets) {
    EXPECT_EQ(sizeof(ADData), 104957u);
    EXPECT_EQ(kImageSize, 104957u);

    // Holds the end of the previous section, so the first section must start at 0 and each later
    // one must start exactly where the last ended.
    std::size_t expectedNext = 0;
    for (const auto& s : kSections) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.offset, expectedNext) << "gap or overlap before the section";
        expectedNext = s.offset + s.size;

        // Filling the section through its struct member changes exactly its bytes of the image.
        ImageFixture before;
        // Only one of the two fixtures is written to, so the diff shows that one section alone.
        // This relies on two default fixtures holding the same bytes.
        ImageFixture after;
        auto section = s.bytes(after.data());
        EXPECT_EQ(section.size(), s.size);
        // The fill value must differ from every default byte in the section. Otherwise fewer
        // offsets would differ and the count check below would fail even though the placement is
        // right.
        std::memset(section.data(), 0xA5, section.size());
        const auto changed = DifferingOffsets(before.data(), after.data());
        // This is an ASSERT because front() and back() below are undefined on an empty result. The
        // count together with the first and last offsets shows that the changed bytes are one
        // unbroken run.
        ASSERT_EQ(changed.size(), s.size);
        EXPECT_EQ(changed.front(), s.offset);
        EXPECT_EQ(changed.back(), s.offset + s.size - 1);
    }
    // The running end must reach the image size, so no bytes are left over after the last section.
    EXPECT_EQ(expectedNext, kImageSize);
}

// One record table: its start offset in the image, the bytes per record, the record count, and an
// accessor returning a field that must sit at offset 0 of record i.
struct Table {
    const char* name;
    std::size_t base;
    std::size_t stride;
    int count;
    std::function<std::uint8_t*(ADData&, int)> record;
};

// Tables nested in other sections are checked too: the five encryption keys at 201 + 5 × 36 end at
// 381, the end of ADSysUserSet, and the four scan lists at 104203 + 4 × 80 end at 104523, the end
// of DBScan.
TEST(ImageLayout, TableRecordsSitAtBasePlusIndexTimesStride) {
    const Table tables[] = {
        {"ADDigitalChannel", 450, 60, 512, [](ADData& d, int i) { return d.digitalChannels[i].name; }},
        {"ADAnalogChannel", 31174, 48, 512, [](ADData& d, int i) { return d.analogChannels[i].name; }},
        {"ADZone", 55753, 335, 32, [](ADData& d, int i) { return d.zones[i].name; }},
        {"ADContact", 66481, 26, 1074, [](ADData& d, int i) { return d.contacts[i].name; }},
        {"ADRcvGroup", 94406, 234, 8, [](ADData& d, int i) { return d.rcvGroups[i].name; }},
        {"ADShortMsgContent", 96282, 91, 75, [](ADData& d, int i) { return &d.shortMsgs[i].type; }},
        {"ADCallRecord", 103110, 12, 40, [](ADData& d, int i) { return &d.callRecords[i].callType; }},
        {"ADPhoneCallRecord", 103590, 28, 20, [](ADData& d, int i) { return d.phoneCallRecords[i].kept; }},
        {"ADEncryptKey", 201, 36, 5, [](ADData& d, int i) { return d.sysUserSet.keys[i].mode.bytes; }},
        {"ADScanList", 104203, 80, 4, [](ADData& d, int i) { return &d.scan.lists[i].kept00; }},
        {"ADRoamListItem", 104531, 80, 4, [](ADData& d, int i) { return &d.roamList.items[i].kept00; }},
    };
    ImageFixture fx;
    for (const auto& t : tables) {
        // Index 1 catches a wrong stride and count − 1 catches a wrong count or drift. For
        // example, the last ADZone record must start at 55753 + 31 × 335 = 66138.
        for (int i : {0, 1, t.count - 1}) {
            SCOPED_TRACE(testing::Message() << t.name << " record " << i);
            // The pointer difference from the image's first byte is the field's offset. The
            // expected value is the record's start, which is why the accessor's field must come
            // first in its record.
            EXPECT_EQ(static_cast<std::size_t>(t.record(fx.data(), i) - fx.bytes()), t.base + t.stride * i);
        }
    }
    // The private contacts, the private call log and the drafts start where the pages expect them.
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&fx.data().contacts[kFirstPrivateContact]) - fx.bytes(), 79793);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&fx.data().callRecords[kFirstPrivateCall]) - fx.bytes(),
              103350);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&fx.data().shortMsgs[kFirstDraftMsg]) - fx.bytes(),
              96282 + 50 * 91);
}

TEST(ImageLayout, BlocksOfTheRadioLinkCoverTheImage) {
    EXPECT_EQ(kImageBlockCount, 820u);
    // Together with the block count, this implies 128-byte blocks: 104957 − 819 × 128 = 125, so
    // the last of the 820 blocks carries only 125 bytes.
    EXPECT_EQ(kImageSize - (kImageBlockCount - 1) * kImageBlockSize, 125u);
}

TEST(ImageHeader, InitWritesTheElevenConstantWordsAndNothingElse) {
    // Any header is accepted on load, so the stamp must replace whatever a file brought along.
    ImageFixture fx = ImageFixture::Random(7);
    // This copy of the random image before stamping is what the diff below compares against.
    const ImageFixture before = fx;
    InitADDBDescription(fx.data());

    // Each word is stored least significant byte first; for example, 0xa9 0x03 0x01 0x00 is
    // 0x000103A9 = 66473. The eleven 4-byte words fill the 44-byte description section exactly.
    const std::uint8_t expected[44] = {
        0x46, 0x27, 0x07, 0x07, // magic 0x07072746
        0x2c, 0x00, 0x00, 0x00, // ADSysUserSet 44
        0x7d, 0x01, 0x00, 0x00, // ADPocSetting 381
        0xbe, 0x01, 0x00, 0x00, // ADDigitalChannelHead 446
        0xc2, 0x79, 0x00, 0x00, // ADAnalogChannelHead 31170
        0xc6, 0xd9, 0x00, 0x00, // ADZoneHead 55750
        0xa9, 0x03, 0x01, 0x00, // ADContactsHead 66473
        0xc5, 0x70, 0x01, 0x00, // ADRcvGroupHead 94405
        0x16, 0x78, 0x01, 0x00, // ADShortMsgHead 96278
        0xc3, 0x92, 0x01, 0x00, // ADCallRecordHead 103107
        0xd6, 0x96, 0x01, 0x00, // ADShortcutKey 104150
    };
    for (std::size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(fx.bytes()[i], expected[i]) << "header byte " << i;
    // Any changed offset of 44 or more means the stamp wrote past the header. Header bytes that
    // happened to match the random data would not show up here, which is why the byte loop above
    // checks each value.
    for (std::size_t off : DifferingOffsets(before.data(), fx.data()))
        EXPECT_LT(off, 44u) << "a byte outside the header changed";

    // The header words read back as the section offsets they name.
    const ADDBDescription& h = fx.data().description;
    EXPECT_EQ(h.magic.get(), kImageMagic);
    EXPECT_EQ(h.analogChannelHeadOffset.get(), kOffsetAnalogChannelHead);
    EXPECT_EQ(h.shortcutKeyOffset.get(), kOffsetShortcutKey);
}

// The bytes are read directly so that the storage order is tested and not only the round trip
// through get().
TEST(LittleEndianField, StoresLeastSignificantByteFirst) {
    le32 w{};
    w = 0x11223344u;
    EXPECT_EQ(w.bytes[0], 0x44);
    EXPECT_EQ(w.bytes[1], 0x33);
    EXPECT_EQ(w.bytes[2], 0x22);
    EXPECT_EQ(w.bytes[3], 0x11);
    EXPECT_EQ(w.get(), 0x11223344u);

    le16 h{};
    h.set(0xFFFE);
    EXPECT_EQ(h.bytes[0], 0xFE);
    EXPECT_EQ(h.bytes[1], 0xFF);

    // A top byte of 0x80 reads back as 0x80000000 in an unsigned value, with no sign extension
    // from the top bit.
    const le32 top{{0x00, 0x00, 0x00, 0x80}};
    EXPECT_EQ(top.get(), 0x80000000u);
}

// Arithmetic on the field wraps at 16 bits. Decrementing 0 gives 0xFFFF, incrementing that gives
// 0, and 0 + 513 = 0x0201 is stored as 0x01 then 0x02.
TEST(LittleEndianField, CountArithmeticWrapsInTheFieldWidth) {
    le16 count{};
    --count;
    EXPECT_EQ(count.get(), 0xFFFF);
    ++count;
    EXPECT_EQ(count.get(), 0);
    count += 513;
    EXPECT_EQ(count.bytes[0], 0x01);
    EXPECT_EQ(count.bytes[1], 0x02);
    count -= 2;
    EXPECT_EQ(count.get(), 511);
}

TEST(LittleEndianField, EveryWordRoundTrips) {
    // The loop variable is 32-bit so the loop can end: a 16-bit counter would wrap from 0xFFFF
    // back to 0 and never pass the limit. ASSERTs stop at the first failing value instead of
    // reporting up to 65536 of them.
    for (std::uint32_t v = 0; v <= 0xFFFF; ++v) {
        le16 h{};
        h.set(static_cast<std::uint16_t>(v));
        // Rebuilds the value from the two bytes by hand, without using get(), so the byte order is
        // checked on its own.
        ASSERT_EQ(h.bytes[0] | (h.bytes[1] << 8), static_cast<int>(v));
        ASSERT_EQ(h.get(), v);
        lei16 s{};
        s.set(static_cast<std::int16_t>(v));
        // Values from 0x8000 up are stored as negative numbers. Casting back to 16 unsigned bits
        // compares bit patterns, so the signed field must keep all 16 bits.
        ASSERT_EQ(static_cast<std::uint16_t>(s.get()), v);
    }
}

TEST(LittleEndianField, SignedFieldsKeepTheirSign) {
    // The RSSI threshold range of a roam list, stored as two's complement.
    const struct {
        std::int16_t value;
        std::uint8_t lo, hi;
    } cases[] = {{-120, 0x88, 0xFF}, {-80, 0xB0, 0xFF}, {-1, 0xFF, 0xFF}, {0, 0, 0}, {INT16_MIN, 0x00, 0x80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        lei16 s{};
        s = c.value;
        EXPECT_EQ(s.bytes[0], c.lo);
        EXPECT_EQ(s.bytes[1], c.hi);
        // The int conversion operator must sign-extend, giving −120 and not 65416.
        EXPECT_EQ(static_cast<int>(s), c.value);
    }
}

// Holds the stored count's location (the field name plus, for per-record counts, the record index
// such as zone 2 or Rx group 7), the raw value written there, and what the clipping function must
// return.
struct CountCase {
    const char* field; // fixture name of the stored count
    int record;
    std::uint32_t stored;
    int expected;
    std::function<int(const ADData&)> clipped;
};

// Each case expects the smaller of the stored value and the table's limit. For example, 513
// digital channels clip to 512 and a zone count of 6 clips to the five zones used, even though 32
// zone records exist.
TEST(ClippedCounts, StoredCountsAreCutToTheirTable) {
    const auto digital = [](const ADData& d) { return ClippedDigitalChannelCount(d); };
    const auto analog = [](const ADData& d) { return ClippedAnalogChannelCount(d); };
    const auto zones = [](const ADData& d) { return ClippedZoneCount(d); };
    const auto zone2Members = [](const ADData& d) { return ClippedMemberCount(d.zones[2]); };
    const auto groups = [](const ADData& d) { return ClippedGroupContactCount(d); };
    const auto privates = [](const ADData& d) { return ClippedPrivateContactCount(d); };
    const auto rcvGroups = [](const ADData& d) { return ClippedRcvGroupCount(d); };
    const auto rcvGroup7Members = [](const ADData& d) { return ClippedMemberCount(d.rcvGroups[7]); };
    const auto inbox = [](const ADData& d) { return ClippedInboxCount(d); };
    const auto outbox = [](const ADData& d) { return ClippedOutboxCount(d); };
    const auto drafts = [](const ADData& d) { return ClippedDraftCount(d); };
    const auto groupCalls = [](const ADData& d) { return ClippedGroupCallCount(d); };
    const auto privateCalls = [](const ADData& d) { return ClippedPrivateCallCount(d); };
    const auto scanLists = [](const ADData& d) { return ClippedScanListCount(d); };
    const auto scan3Members = [](const ADData& d) { return ClippedMemberCount(d.scan.lists[3]); };
    const auto roamLists = [](const ADData& d) { return ClippedRoamListCount(d); };
    const auto roam1Members = [](const ADData& d) { return ClippedMemberCount(d.roamList.items[1]); };

    const CountCase cases[] = {
        {"ADDigitalChannelHead.count", 0, 0, 0, digital},
        {"ADDigitalChannelHead.count", 0, 512, 512, digital},
        {"ADDigitalChannelHead.count", 0, 513, 512, digital},
        {"ADDigitalChannelHead.count", 0, 0xFFFF, 512, digital},
        {"ADAnalogChannelHead.count", 0, 37, 37, analog},
        {"ADAnalogChannelHead.count", 0, 0x8000, 512, analog},
        {"ADZoneHead.zoneCount", 0, 5, 5, zones},
        {"ADZoneHead.zoneCount", 0, 6, 5, zones}, // 32 records exist, five are used
        {"ADZone.memberCount", 2, 100, 100, zone2Members},
        {"ADZone.memberCount", 2, 101, 100, zone2Members},
        {"ADContactsHead.groupCount", 0, 0xFFFF, 512, groups},
        {"ADContactsHead.privateCount", 0, 513, 512, privates},
        {"ADContactsHead.privateCount", 0, 12, 12, privates},
        {"ADRcvGroupHead.groupsInUse", 0, 9, 8, rcvGroups},
        {"ADRcvGroup.memberCount", 7, 101, 100, rcvGroup7Members},
        {"ADRcvGroup.memberCount", 7, 15, 15, rcvGroup7Members},
        {"ADShortMsgHead.inboxCount", 0, 26, 25, inbox},
        {"ADShortMsgHead.outboxCount", 0, 0xFF, 25, outbox},
        {"ADShortMsgHead.draftCount", 0, 25, 25, drafts},
        {"ADCallRecordHead.groupCount", 0, 21, 20, groupCalls},
        {"ADCallRecordHead.privateCount", 0, 0xFF, 20, privateCalls},
        {"DBScan.listsWithMembers", 0, 0xFFFFFFFF, 4, scanLists}, // above INT_MAX: no sign slip
        {"DBScan.listsWithMembers", 0, 3, 3, scanLists},
        {"ADScanList.memberCount", 3, 11, 10, scan3Members},
        {"ADRoamListHead.listsWithMembers", 0, 5, 4, roamLists},
        {"ADRoamListItem.memberCount", 1, 0xFF, 10, roam1Members},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << "[" << c.record << "] = " << c.stored);
        // A fresh patterned fixture for each case keeps an earlier case's stored count from
        // affecting later ones.
        ImageFixture fx = ImageFixture::Pattern();
        fx.Set(c.field, c.record, c.stored);
        EXPECT_EQ(c.clipped(fx.data()), c.expected);
    }
}

} // namespace
