/*
 * Tests the conversions between UTF-8, UTF-16 and the ANSI code page, which these expectations
 * show to be GBK with the euro at byte 0x80. Each conversion puts '?' in place of what it cannot
 * map and carries on, and cp::A hands out a cached converted literal.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

// "对讲机写码工具" in GBK, as the settings file stores it.
const std::string kTitleGbk = "\xb6\xd4\xbd\xb2\xbb\xfa\xd0\xb4\xc2\xeb\xb9\xa4\xbe\xdf";

TEST(CodePage, ChineseRoundTripsThroughGbk) {
    EXPECT_EQ(cp::Utf8ToAnsi("对讲机写码工具"), kTitleGbk);
    EXPECT_EQ(cp::AnsiToUtf8(kTitleGbk), "对讲机写码工具");
    EXPECT_EQ(cp::A("对讲机写码工具"), kTitleGbk);
    // The cached literal is the same object every time.
    EXPECT_EQ(&cp::A("对讲机写码工具"), &cp::A("对讲机写码工具"));
}

TEST(CodePage, EuroSignIsByte80LikeWindows) {
    EXPECT_EQ(cp::Utf8ToAnsi("€"), "\x80");
    EXPECT_EQ(cp::AnsiToUtf8("\x80"), "€");
}

struct Lossy {
    const char* what;
    std::string in;
    std::string out;
};

TEST(CodePage, ConversionsNeverStopOnBadInput) {
    // Each case counts its '?' marks: the two-byte overlong form gives two, the encoded surrogate
    // three, while one whole four-byte character outside GBK and one truncated two-byte tail each
    // give a single one.
    const Lossy utf8ToAnsi[] = {
        {"character outside GBK",
         "a\xF0\x9F\x98\x80"
         "b",
         "a?b"}, // U+1F600
        {"lone continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"truncated sequence at the end", "ab\xE5\xAF", "ab?"},
        {"overlong form",
         "\xC0\xAF"
         "x",
         "??x"},
        {"encoded surrogate",
         "\xED\xA0\x80"
         "x",
         "???x"},
        {"embedded zero kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : utf8ToAnsi) {
        SCOPED_TRACE(c.what);
        // The embedded zero case shows the string's length is used, not a terminating zero.
        EXPECT_EQ(cp::Utf8ToAnsi(c.in), c.out);
    }
    // Decoding, a lead byte with nothing after it, or followed by a byte that cannot trail,
    // becomes one '?' and the next byte is decoded on its own; an unassigned pair becomes one '?'
    // for both bytes.
    const Lossy ansiToUtf8[] = {
        {"incomplete trailing lead byte", "ab\xB6", "ab?"},
        {"lead byte before a digit keeps the digit",
         "\xB6"
         "1",
         "?1"},
        {"unassigned pair",
         "\xFE\xFE"
         "z",
         "?z"},
    };
    for (const auto& c : ansiToUtf8) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp::AnsiToUtf8(c.in), c.out);
    }
}

TEST(CodePage, Utf16CountsMatchGbkCharacters) {
    // A GBK double-byte character is one UTF-16 unit: positions counted in characters agree.
    EXPECT_EQ(cp::AnsiToUtf16(kTitleGbk).size(), 7u);
    // Converting from UTF-16 gives the same bytes as converting the same text from UTF-8.
    EXPECT_EQ(cp::Utf16ToAnsi(u"对讲a"), cp::Utf8ToAnsi("对讲a"));
    EXPECT_EQ(cp::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // A surrogate pair outside GBK becomes a single '?'.
    EXPECT_EQ(cp::Utf16ToAnsi(u"x\U0001F600y"), "x?y");
}

TEST(CodePage, LeadBytes) {
    EXPECT_FALSE(cp::IsLeadByte(0x80));
    // Lead bytes run from 0x81 to 0xFE; 0x80, 0xFF and ASCII stand alone.
    EXPECT_TRUE(cp::IsLeadByte(0x81));
    EXPECT_TRUE(cp::IsLeadByte(0xFE));
    EXPECT_FALSE(cp::IsLeadByte(0xFF));
    EXPECT_FALSE(cp::IsLeadByte('a'));
}

} // namespace
