// The rules both channel pages share: frequency texts, their normalisation and the band defaults.
#include "core/App.h"
#include "pages/channels/ChannelCommon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// Band edges as the cases use them. A case's band field indexes kBands, so 0 is 136–174, 1 is
// 350–400 and 2 is 400–470.
struct Band {
    double low, high;
};
constexpr Band kBands[] = {{136, 174}, {350, 400}, {400, 470}};

struct NormaliseCase {
    const char* text;
    int band;
    const char* expected;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" in band " << c.band;
}

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

// Only the band's low and high edges reach the normaliser, and every expected text has exactly six
// decimals.
TEST_P(NormaliseTest, GivesTheBandsCanonicalText) {
    const NormaliseCase& c = GetParam();
    const Band b = kBands[c.band];
    EXPECT_EQ(channel::NormalisedFreqText(c.text, b.low, b.high), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseTest,
    ::testing::Values(NormaliseCase{"", 0, "136.000000"}, NormaliseCase{"   ", 2, "400.000000"},
                      NormaliseCase{"999", 2, "470.000000"}, NormaliseCase{"400.123456", 2, "400.123460"},
                      NormaliseCase{"400.123454", 2, "400.123450"}, NormaliseCase{" 433.5 ", 2, "433.500000"},
                      NormaliseCase{"350.525", 1, "350.525000"}, NormaliseCase{"abc", 2, "400.000000"},
                      NormaliseCase{"nan", 1, "350.000000"}, NormaliseCase{"inf", 0, "136.000000"},
                      NormaliseCase{"-5", 2, "400.000000"}, NormaliseCase{"1e3", 0, "174.000000"},
                      NormaliseCase{"4.4e2", 2, "440.000000"}, NormaliseCase{"12abc", 0, "136.000000"},
                      NormaliseCase{".5", 2, "400.000000"}, NormaliseCase{"469.999996", 2, "470.000000"},
                      NormaliseCase{"99999999999999999999", 1, "400.000000"}));

// IsCanonicalFreqText takes its band from theApp.m_dBandLow and m_dBandHigh, so these are set
// first. Short decimals, blanks, texts outside the band and off-grid texts are all refused.
TEST(FreqTextTest, CanonicalIsWhatTheNormalisationLeavesUnchanged) {
    theApp.m_dBandLow = 400;
    theApp.m_dBandHigh = 470;
    EXPECT_TRUE(channel::IsCanonicalFreqText("400.525000"));
    EXPECT_TRUE(channel::IsCanonicalFreqText("470.000000"));
    EXPECT_FALSE(channel::IsCanonicalFreqText("400.525"));
    EXPECT_FALSE(channel::IsCanonicalFreqText(""));
    EXPECT_FALSE(channel::IsCanonicalFreqText("136.000000")); // outside the band
    EXPECT_FALSE(channel::IsCanonicalFreqText("400.000001")); // off the 10 Hz grid
    EXPECT_FALSE(channel::IsCanonicalFreqText(" 400.525000"));
}

// The word's hex digits spell the frequency: 0x40052500 shows as 400.525000 and reads back the
// same. A zero word shows as empty text, and empty text reads back as 0.
TEST(FreqTextTest, FieldTextAndWord) {
    EXPECT_EQ(channel::FreqFieldText(0), "");
    EXPECT_EQ(channel::FreqFieldText(0x40052500), "400.525000");
    EXPECT_EQ(channel::FreqFieldWord("400.525000"), 0x40052500u);
    EXPECT_EQ(channel::FreqFieldWord("400.123460"), 0x40012346u);
    EXPECT_EQ(channel::FreqFieldWord(""), 0u);
    // Words that are not BCD show and read back unchanged.
    for (std::uint32_t w : {0xFFFFFFFFu, 0x4A0B0C0Du, 0x13600000u})
        EXPECT_EQ(channel::FreqFieldWord(channel::FreqFieldText(w)), w) << std::hex << w;
}

// Source and target are filled with different bytes, so each target byte shows where it came from.
// The analog copy keeps bytes 0–31 and 45 of the target; the move also takes 0–31 but still keeps
// byte 45.
TEST(ChannelRecordTest, SettingsLeaveNameAndKeptBytes) {
    ADAnalogChannel from{}, to{};
    std::memset(&from, 0x11, sizeof from);
    std::memset(&to, 0xEE, sizeof to);
    channel::CopyChannelSettings(from, to);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&to);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(b[i], (i < 32 || i == 45) ? 0xEE : 0x11) << "byte " << i;
    channel::MoveChannel(from, to);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(b[i], i == 45 ? 0xEE : 0x11) << "byte " << i;

    // The digital copy writes only bytes 32–53 of the first 60.
    ADDigitalChannel dfrom{}, dto{};
    std::memset(&dfrom, 0x22, sizeof dfrom);
    std::memset(&dto, 0xDD, sizeof dto);
    channel::CopyChannelSettings(dfrom, dto);
    const auto* d = reinterpret_cast<const std::uint8_t*>(&dto);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(d[i], (i >= 32 && i < 54) ? 0x22 : 0xDD) << "byte " << i;
}

} // namespace
