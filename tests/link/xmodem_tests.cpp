/*
 * Tests the XMODEM helpers: the CRC-16, building a block from content by its 1-based index,
 * padding of the last block, and checking a received block for damage and against the block index
 * the receiver expects. Blocks are 133 bytes here: SOH, block number, its complement, 128 data
 * bytes and a two-byte CRC. The check tests take their input from BuildXmodemBlock, so they also
 * rely on the builder being right.
 */
#include "link/Xmodem.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>
#include <vector>

namespace {

// Views the characters of the text as bytes without copying, so the span is valid only while the
// text it views is.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A recognisable content: every byte differs from its neighbours and from the padding.
std::vector<std::uint8_t> Content(std::size_t size) {
    // Each byte is (i * 7 + i / 251) & 0xFF; for example, i = 1 gives 7 and i = 251 gives 1758 &
    // 0xFF = 222.
    std::vector<std::uint8_t> v(size);
    for (std::size_t i = 0; i < size; ++i)
        v[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    return v;
}

TEST(XmodemCrc16, KnownValues) {
    // 0x31C3 is the well-known check value of CRC-16/XMODEM for the digits 1 to 9.
    EXPECT_EQ(XmodemCrc16(Bytes("123456789")), 0x31C3);
    EXPECT_EQ(XmodemCrc16(Bytes("A")), 0x58E5);
    EXPECT_EQ(XmodemCrc16({}), 0x0000);
    // No final XOR and a zero start: leading zero bytes do not change the value.
    const std::uint8_t zeros[4] = {};
    EXPECT_EQ(XmodemCrc16(zeros), 0x0000);
}

TEST(XmodemBlock, NumberWrapsAfter255AndComplementFollows) {
    const auto content = Content(300 * 128);
    struct Case {
        std::size_t index;
        std::uint8_t number, complement;
    };
    // The number byte is the index modulo 256 and the complement is 0xFF minus it: index 256 gives
    // 0x00 / 0xFF, and index 257 gives 0x01 again.
    for (const Case c : {Case{1, 0x01, 0xFE}, Case{2, 0x02, 0xFD}, Case{255, 0xFF, 0x00},
                         Case{256, 0x00, 0xFF}, Case{257, 0x01, 0xFE}}) {
        SCOPED_TRACE(c.index);
        const auto block = BuildXmodemBlock(content, c.index);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->bytes[0], xmodem::SOH);
        EXPECT_EQ(block->bytes[1], c.number);
        EXPECT_EQ(block->bytes[2], c.complement);
        // The data follows the index, not the wrapped number.
        EXPECT_TRUE(std::equal(block->data().begin(), block->data().end(),
                               content.begin() + static_cast<long>((c.index - 1) * 128)));
        EXPECT_EQ(CheckXmodemBlock(block->bytes, c.index), XmodemBlockStatus::Ok);
    }
}

TEST(XmodemBlock, LastBlockPaddedAndCrcCoversPadding) {
    struct Case {
        std::size_t size, blocks, lastData;
    };
    // The configuration image, a firmware of 1,000 bytes and a size that fills its last block.
    for (const Case c : {Case{104957, 820, 125}, Case{1000, 8, 104}, Case{256, 2, 128}}) {
        SCOPED_TRACE(c.size);
        const auto content = Content(c.size);
        EXPECT_EQ(xmodem::BlockCount(c.size), c.blocks);
        EXPECT_FALSE(BuildXmodemBlock(content, c.blocks + 1));
        const auto last = BuildXmodemBlock(content, c.blocks);
        ASSERT_TRUE(last);
        const auto data = last->data();
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + static_cast<long>(c.lastData),
                               content.end() - static_cast<long>(c.lastData)));
        for (std::size_t i = c.lastData; i < 128; ++i)
            EXPECT_EQ(data[i], xmodem::PAD) << i;
        // The CRC is computed over all 128 data bytes, padding included, and stored with the high
        // byte at 131 and the low byte at 132. The three header bytes are outside it.
        std::array<std::uint8_t, 128> expected{};
        std::copy(data.begin(), data.end(), expected.begin());
        EXPECT_EQ(last->bytes[131], XmodemCrc16(expected) >> 8);
        EXPECT_EQ(last->bytes[132], XmodemCrc16(expected) & 0xFF);
    }
}

TEST(XmodemBlock, NoBlockZeroAndNothingPastTheEnd) {
    const auto content = Content(10);
    EXPECT_FALSE(BuildXmodemBlock(content, 0));
    EXPECT_FALSE(BuildXmodemBlock(content, 2));
    EXPECT_FALSE(BuildXmodemBlock({}, 1));
    // The largest size_t index must be refused like any other index past the end.
    EXPECT_FALSE(BuildXmodemBlock(content, static_cast<std::size_t>(-1)));
    // More than 128 bytes handed to the maker: only the first 128 are taken.
    const auto big = Content(200);
    const auto block = MakeXmodemBlock(3, big);
    EXPECT_TRUE(std::equal(block.data().begin(), block.data().end(), big.begin()));
}

TEST(XmodemBlockCheck, RejectsEachDamagedPart) {
    const auto content = Content(1000);
    const auto good = *BuildXmodemBlock(content, 5);
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        XmodemBlockStatus expected;
    };
    // Block 5 has the complement 0xFA. Neither 0xFB as the complement nor 0x06 as the number adds
    // up to 0xFF with its partner, so both cases are reported as BadComplement, not BadCrc.
    const Case cases[] = {
        {"SOH replaced by STX", 0, 0x02, XmodemBlockStatus::BadSoh},
        {"SOH replaced by EOT", 0, xmodem::EOT, XmodemBlockStatus::BadSoh},
        {"complement off by one", 2, 0xFB, XmodemBlockStatus::BadComplement},
        {"number changed, complement kept", 1, 0x06, XmodemBlockStatus::BadComplement},
        {"one data bit flipped", 3 + 77, static_cast<std::uint8_t>(good.bytes[3 + 77] ^ 0x10),
         XmodemBlockStatus::BadCrc},
        {"CRC high byte", 131, static_cast<std::uint8_t>(good.bytes[131] ^ 0xFF), XmodemBlockStatus::BadCrc},
        {"CRC low byte", 132, static_cast<std::uint8_t>(good.bytes[132] + 1), XmodemBlockStatus::BadCrc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bad = good.bytes;
        bad[c.offset] = c.value;
        // Damage is reported the same way whether or not an expected index is given.
        EXPECT_EQ(CheckXmodemBlock(bad), c.expected);
        EXPECT_EQ(CheckXmodemBlock(bad, 5), c.expected);
    }
    // 132 bytes is one byte short of a whole block.
    EXPECT_EQ(CheckXmodemBlock(std::span(good.bytes).first(132)), XmodemBlockStatus::TooShort);
    // Bytes after the block (the start of whatever comes next) do not spoil it.
    std::vector<std::uint8_t> longer(good.bytes.begin(), good.bytes.end());
    longer.push_back(xmodem::EOT);
    EXPECT_EQ(CheckXmodemBlock(longer, 5), XmodemBlockStatus::Ok);
}

TEST(XmodemBlockCheck, SequenceAgainstTheExpectedBlock) {
    const auto content = Content(300 * 128);
    struct Case {
        std::size_t sent, expected;
        XmodemBlockStatus status;
    };
    // Matching number byte gives Ok. The number byte just before the expected one (modulo 256)
    // gives Duplicate. Anything else gives WrongNumber, including 0x00 when block 1 is expected.
    const Case cases[] = {
        {5, 5, XmodemBlockStatus::Ok},
        {4, 5, XmodemBlockStatus::Duplicate},
        {6, 5, XmodemBlockStatus::WrongNumber},
        {3, 5, XmodemBlockStatus::WrongNumber},
        {255, 256, XmodemBlockStatus::Duplicate}, // 0xFF before 0x00
        {256, 257, XmodemBlockStatus::Duplicate}, // 0x00 before 0x01
        {1, 257, XmodemBlockStatus::Ok},          // same number byte as block 257
        {1, 1, XmodemBlockStatus::Ok},
        {256, 1, XmodemBlockStatus::WrongNumber}, // nothing comes before the first block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sent " << c.sent << " expected " << c.expected);
        const auto block = *BuildXmodemBlock(content, c.sent);
        // The streamed name makes a failure show the status that was actually returned.
        EXPECT_EQ(CheckXmodemBlock(block.bytes, c.expected), c.status)
            << XmodemBlockStatusName(CheckXmodemBlock(block.bytes, c.expected));
    }
}

} // namespace
