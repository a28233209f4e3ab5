/*
 * Builds the default image for each language and checks what the builder writes. Each
 * parameterised test starts from a fresh image filled with 0xCC, so any byte the builder skips
 * fails a check. The tests cover the all-call contact and the single zone named in that language,
 * and channels whose frequency words lie in the 400 to 470 MHz band. They also check that settings
 * stay within the ranges the settings pages offer. One more test checks that building twice gives
 * the same bytes, that the two languages differ, and what each default file is named.
 */
#include "image/Codecs.h"
#include "image/ImageFile.h"
#include "platform/CodePage.h"
#include "res/gen/DefaultImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One case per language: the language to build, and the UTF-8 names the image must hold for its
// all-call contact, its first zone and its first analog channel. They are compared after passing
// through cp::A.
struct LanguageCase {
    DefaultImageLanguage language;
    const char* allCall;
    const char* zone;
    const char* firstAnalog;
};

// Printed by its language, so a test's name is the same from build to build.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << (c.language == DefaultImageLanguage::Chinese ? "Chinese" : "English");
}

class DefaultImageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    std::unique_ptr<ADData> image = std::make_unique<ADData>();
    void SetUp() override {
        std::memset(image.get(), 0xCC, sizeof(ADData)); // the builder must write every byte it means
        BuildDefaultImage(*image, GetParam().language);
    }
};

TEST_P(DefaultImageTest, HoldsTheAllCallContactAndOneZoneInItsLanguage) {
    const ADData& d = *image;
    const auto& c = GetParam();
    // The description block must carry the image magic and the shortcut-key offset, just as a
    // loaded image would.
    EXPECT_EQ(d.description.magic.get(), kImageMagic);
    EXPECT_EQ(d.description.shortcutKeyOffset.get(), kOffsetShortcutKey);

    EXPECT_EQ(d.contactsHead.groupCount.get(), 1);
    EXPECT_EQ(d.contactsHead.privateCount.get(), 0);
    EXPECT_EQ(d.contactsHead.recordSize.get(), kContactRecordSize);
    EXPECT_EQ(ReadName(d.contacts[0].name), cp::A(c.allCall));
    EXPECT_EQ(ReadIdText(d.contacts[0].id), "16777215");

    EXPECT_EQ(d.zoneHead.zoneCount.get(), 1);
    EXPECT_EQ(d.zoneHead.currentZone, 0);
    EXPECT_EQ(ReadName(d.zones[0].name), cp::A(c.zone));
    EXPECT_EQ(ReadName(d.analogChannels[0].name), cp::A(c.firstAnalog));
    // Only zone 0 is in use, so zones 1 up to kZonesUsed must have empty names.
    for (int z = 1; z < kZonesUsed; ++z)
        EXPECT_EQ(d.zones[z].name[0], 0) << z;
}

TEST_P(DefaultImageTest, ChannelsLieInTheUpperUhfBandAndTheZoneHoldsThem) {
    const ADData& d = *image;
    EXPECT_EQ(DeriveFreqBand(d).band, kBand400To470);
    int digital = ClippedDigitalChannelCount(d);
    int analog = ClippedAnalogChannelCount(d);
    ASSERT_GT(digital, 0);
    ASSERT_GT(analog, 0);
    EXPECT_EQ(d.digitalHead.tag.get(), kDigitalChannelTag);
    EXPECT_EQ(d.analogHead.tag.get(), kAnalogChannelTag);

    // A word passes only if its text parses to a value from 400 to 470 MHz inclusive and that text
    // converts back to the very same word. So a word with no exact text form fails even when it is
    // in range.
    auto inBand = [](std::uint32_t word) {
        std::string text = FreqWordToText(word);
        double mhz = 0;
        std::from_chars(text.data(), text.data() + text.size(), mhz);
        return mhz >= 400.0 && mhz <= 470.0 && TextToFreqWord(text) == word;
    };
    for (int i = 0; i < digital; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(inBand(d.digitalChannels[i].rxFrequency));
        EXPECT_TRUE(inBand(d.digitalChannels[i].txFrequency));
        EXPECT_FALSE(ReadName(d.digitalChannels[i].name).empty());
        // Only time slots 1 and 2 are accepted; 0 or anything else fails.
        EXPECT_TRUE(d.digitalChannels[i].timeSlot == 1 || d.digitalChannels[i].timeSlot == 2);
    }
    for (int i = 0; i < analog; ++i) {
        SCOPED_TRACE(i);
        const ADAnalogChannel& a = d.analogChannels[i];
        EXPECT_TRUE(inBand(a.rxFrequency));
        EXPECT_TRUE(inBand(a.txFrequency));
        EXPECT_FALSE(ReadName(a.name).empty());
        // Tones the analog page can show, and a flag byte as its save writes it.
        EXPECT_EQ(TextToToneCode(ToneCodeToText(a.rxTone)), a.rxTone.get());
        // Three flag bits are checked together: the saved bit must be set, while the added bit and
        // 0x10 must be clear.
        EXPECT_EQ(a.flags & (kAnalogFlagSaved | kAnalogFlagAdded | 0x10), kAnalogFlagSaved);
    }

    // Zone 0 holds every channel once, each reference valid.
    const ADZone& zone = d.zones[0];
    // The zone count must equal both tables together. Every member marks one seen flag, and every
    // flag must end up set. With the counts equal, this means each channel appears exactly once
    // and none appears twice.
    ASSERT_EQ(ClippedMemberCount(zone), digital + analog);
    std::vector<bool> seenDigital(digital), seenAnalog(analog);
    for (int i = 0; i < ClippedMemberCount(zone); ++i) {
        int index = zone.members[i].index;
        if (zone.members[i].type == kChannelTypeDigital) {
            ASSERT_LT(index, digital);
            seenDigital[index] = true;
        } else {
            ASSERT_EQ(zone.members[i].type, kChannelTypeAnalog);
            ASSERT_LT(index, analog);
            seenAnalog[index] = true;
        }
    }
    EXPECT_EQ(std::count(seenDigital.begin(), seenDigital.end(), true), digital);
    EXPECT_EQ(std::count(seenAnalog.begin(), seenAnalog.end(), true), analog);
    // The slot right after the last member must be marked free.
    EXPECT_EQ(zone.members[ClippedMemberCount(zone)].type, kFreeSlotType);
}

TEST_P(DefaultImageTest, SettingsAreWithinWhatThePagesShow) {
    const ADSysUserSet& s = image->sysUserSet;
    EXPECT_LE(s.backlightTime, 5);
    EXPECT_TRUE(s.backlightBrightness >= 10 && s.backlightBrightness <= 80 &&
                s.backlightBrightness % 10 == 0);
    EXPECT_EQ(s.volume, 50);
    // The TOT is either 0xFF or a multiple of 30 from 30 to 240; for example, 90 passes and 100
    // fails.
    EXPECT_TRUE(s.tot == 0xFF || (s.tot >= 30 && s.tot <= 240 && s.tot % 30 == 0));
    EXPECT_EQ(s.radioLanguage, s.radioLanguage1);
    // The flag must be 1 exactly when the language is not 0.
    EXPECT_EQ(s.radioLanguageFlag, s.radioLanguage > 0 ? 1 : 0);
    std::string id = ReadIdText(s.radioId);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(ReadName(s.deviceName, 20).empty());
    const ADExtraSetting& x = image->extraSetting;
    EXPECT_LE(x.digitalMicGain, 44);
    EXPECT_LE(x.analogMicGain, 44);
    // The RF4819 word the settings page names as its default.
    EXPECT_EQ(x.spkGainRegister.get(), 0xB3B3);
    EXPECT_TRUE(x.longPressTime >= 1 && x.longPressTime <= 10);
    for (auto f : x.keyFunctions)
        EXPECT_LE(f, 8);
    const ADRoamList& r = image->roamList;
    // The beacon interval must be 10 to 600. Every roam list, in use or not, must have an RSSI
    // threshold from -120 to -80.
    EXPECT_TRUE(r.head.beaconInterval >= 10 && r.head.beaconInterval <= 600);
    for (const auto& item : r.items)
        EXPECT_TRUE(item.rssiThreshold >= -120 && item.rssiThreshold <= -80);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DefaultImageTest,
    ::testing::Values(LanguageCase{DefaultImageLanguage::Chinese, "全呼", "区域1", "模拟信道1"},
                      LanguageCase{DefaultImageLanguage::English, "All call", "Zone 1", "Analog 1"}),
    [](const auto& info) {
        // Test names come from the language rather than from an index, so they stay the same when
        // cases are reordered.
        return info.param.language == DefaultImageLanguage::Chinese ? "Chinese" : "English";
    });

TEST(DefaultImage, BuildingIsRepeatableAndTheLanguagesDiffer) {
    auto a = std::make_unique<ADData>();
    auto b = std::make_unique<ADData>();
    // The two buffers start with opposite fills. If the builder left any byte unwritten, the two
    // results would differ there.
    std::memset(a.get(), 0x00, sizeof(ADData));
    std::memset(b.get(), 0xFF, sizeof(ADData));
    BuildDefaultImage(*a, DefaultImageLanguage::English);
    BuildDefaultImage(*b, DefaultImageLanguage::English);
    EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(ADData)), 0); // nothing depends on the old bytes
    // Rebuilding b in Chinese must change at least one byte compared with the English build.
    BuildDefaultImage(*b, DefaultImageLanguage::Chinese);
    EXPECT_NE(std::memcmp(a.get(), b.get(), sizeof(ADData)), 0);
    EXPECT_STREQ(DefaultImageFileName(DefaultImageLanguage::Chinese), "DefaultChinese.bin");
    EXPECT_STREQ(DefaultImageFileName(DefaultImageLanguage::English), "DefaultEnglish.bin");
}

} // namespace
