// The byte-level text rules every part of the program uses: the GBK lead byte, the trim, and the
// cuts of GBK and UTF-8 text that never split a character.
#include "platform/AnsiText.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, LeadBytesRunFrom81ToFE) {
    EXPECT_FALSE(cp::IsLeadByte(0x7F));
    EXPECT_FALSE(cp::IsLeadByte(0x80)); // the euro sign: one byte
    EXPECT_TRUE(cp::IsLeadByte(0x81));
    EXPECT_TRUE(cp::IsLeadByte(0xFE));
    EXPECT_FALSE(cp::IsLeadByte(0xFF));
    // Counting follows the rule: a lead byte at the very end is a character of its own.
    struct Case {
        std::string text;
        std::size_t chars;
    } cases[] = {{"", 0},
                 {"abc", 3},
                 {cp::A("频率ab"), 4},
                 {"a\xB5", 2},
                 {"\x80"
                  "a",
                  2},
                 {"\x81\x40\x80", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(cp::CountAnsiChars(c.text), c.chars) << c.text;
}

TEST(AnsiText, TrimTakesAsciiWhiteSpaceOnlyAndKeepsChineseWhole) {
    const std::string ideographicSpace = "\xa1\xa1";
    EXPECT_EQ(cp::Trim(" \t\r\n\v\f" + cp::A("对讲机") + ideographicSpace + " \t"),
              cp::A("对讲机") + ideographicSpace);
    EXPECT_EQ(cp::Trim(" \t \r\n"), "");
    EXPECT_EQ(cp::Trim(""), "");
    EXPECT_EQ(cp::Trim("a b"), "a b");
    // A trail byte is never white space: 0x81 0x20 cannot occur, but 0x81 0x40 keeps its 0x40.
    EXPECT_EQ(cp::Trim(" \x81\x40 "), "\x81\x40");
    // The settings file trims blanks and tabs only.
    EXPECT_EQ(cp::TrimView(" \tv\r ", " \t"), "v\r");
}

TEST(AnsiText, CutsNeverSplitACharacter) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t max;
        std::string gbk;
    } cases[] = {
        {"fits", cp::A("ab中"), 4, cp::A("ab中")},
        {"inside a pair", cp::A("ab中"), 3, "ab"},
        {"zero", cp::A("中"), 0, ""},
        {"euro sign is one byte",
         "\x80"
         "ab",
         2,
         "\x80"
         "a"},
        {"lone lead byte at the end", "ab\x81", 3, "ab\x81"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp::CutAnsi(c.text, c.max), c.gbk) << c.what;
    EXPECT_EQ(cp::FirstAnsiChar(cp::A("中a")), cp::A("中"));
    EXPECT_EQ(cp::FirstAnsiChar("\x80"
                                "a"),
              "\x80");
    EXPECT_EQ(cp::FirstAnsiChar(""), "");

    const std::string utf8 = "ab中€"; // 2 + 3 + 3 bytes
    const std::pair<std::size_t, std::string_view> utf8Cases[] = {{8, "ab中€"}, {7, "ab中"}, {5, "ab中"},
                                                                  {4, "ab"},    {2, "ab"},   {0, ""}};
    for (const auto& [max, fit] : utf8Cases)
        EXPECT_EQ(cp::CutUtf8(utf8, max), fit) << max;
}

} // namespace
