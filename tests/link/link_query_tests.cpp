// The information queries as bytes: frames, the prompt, the echo check and what reaches the pages.
#include "link/QueryReply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace radiolink;

namespace {
std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
} // namespace

TEST(LinkQueryFrame, EveryQueryIsFifteenBytesWithTokenDigitAndLineEnd) {
    for (int n = 1; n <= kQueryCount; ++n) {
        const auto frame = BuildQueryFrame(n);
        const std::string text(frame.begin(), frame.end());
        EXPECT_EQ(text, "SN 4e0b19cf " + std::to_string(n) + "\r\n");
        EXPECT_EQ(QueryCommandText(n), text.substr(0, 13));
    }
}

TEST(LinkQueryReply, PromptMustEndTheGatheredReply) {
    EXPECT_TRUE(EndsWithPrompt(Bytes("SN 4e0b19cf 1\r\n4\r\n> ")));
    EXPECT_TRUE(EndsWithPrompt(Bytes("> ")));
    EXPECT_FALSE(EndsWithPrompt(Bytes(">")));
    EXPECT_FALSE(EndsWithPrompt(Bytes("> x")));
    EXPECT_FALSE(EndsWithPrompt(Bytes(" >")));
    EXPECT_FALSE(EndsWithPrompt({}));
}

TEST(LinkQueryReply, CleaningTable) {
    struct Case {
        int n;
        std::string reply;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        // The echo, every CR and LF go; the answer is not trimmed.
        {1, "SN 4e0b19cf 1\r\n 4\r\n", std::string(" 4")},
        // Query 1 keeps '>' characters, the others drop them.
        {1, "SN 4e0b19cf 1\r\n>4", std::string(">4")},
        {2, "SN 4e0b19cf 2\r\nV1.2>\r\n", std::string("V1.2")},
        // Text before the echo survives; the echo is found anywhere, every copy removed.
        {5, "junk SN 4e0b19cf 5\r\nBT GPS SN 4e0b19cf 5", std::string("junk BT GPS ")},
        // An empty answer after the echo.
        {6, "SN 4e0b19cf 6", std::string("")},
        // Another query's echo is no echo.
        {3, "SN 4e0b19cf 4\r\nX", std::nullopt},
        {4, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(CleanQueryReply(c.reply, c.n), c.answer);
    }
}

TEST(LinkQueryReply, EchoIsNotFoundAcrossADoubleByteCharacter) {
    // 0xB5 0x53 is one GBK character whose trail byte is 'S': "SN ..." must not match from inside it.
    const std::string reply = std::string("\xB5") + "SN 4e0b19cf 1";
    EXPECT_EQ(FindAnsi(reply, "SN 4e0b19cf 1"), std::string::npos);
    EXPECT_EQ(FindAnsi(std::string("\xB5\xA1") + "SN 4e0b19cf 1", "SN 4e0b19cf 1"), 2u);
}

TEST(LinkQueryReply, BandTypeTable) {
    const std::pair<std::string, int> cases[] = {
        {"0", 0},  {"2", 1},  {"4", 2}, {"  2xyz", 1}, {"\t4 ", 2},
        {"1", -1}, {"3", -1}, {"", -1}, {"   ", -1},   {"A", -1},
    };
    for (const auto& [answer, band] : cases)
        EXPECT_EQ(BandTypeFromAnswer(answer), band) << '"' << answer << '"';
}

TEST(LinkTransferCommand, OpeningCommandsCarryThePasswordAndALineFeed) {
    EXPECT_EQ(BuildTransferCommand(false, "k7w3p9"), "cps d 1 k7w3p9\n");
    EXPECT_EQ(BuildTransferCommand(true, "123"), "cps u 1 123\n");
}

TEST(LinkLogText, HexDumpAndTextUpToZero) {
    EXPECT_EQ(HexDump(Bytes("C")), " 43");
    const std::uint8_t bytes[] = {0x01, 0xFE, 0x00, 0x41};
    EXPECT_EQ(HexDump(bytes), " 01 FE 00 41");
    EXPECT_EQ(TextUpToZero(bytes), "\x01\xFE");
}
