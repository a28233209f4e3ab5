#include "image/Codecs.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// ---- Frequency word ---------------------------------------------------------------------------

TEST(FreqWord, TextFromWord) {
    struct Case {
        std::uint32_t word;
        const char* text;
    } cases[] = {
        {0x40052500, "400.525000"},
        {0x13600000, "136.000000"},
        {0x47000000, "470.000000"},
        {0x40012346, "400.123460"},
        {0, "0.0"},                // the zero word shows as "0.0"
        {0x05000000, "500.00000"}, // no leading zeros: a short word reads shifted
        {0x123, "123.0"},
        {0x1234, "123.40"},
        {0x000000FF, "ff.0"}, // the pattern of an analog channel saved without RX
        {0xFFFFFFFF, "fff.fffff0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FreqWordToText(c.word), c.text);
    }
}

TEST(FreqWord, WordFromText) {
    struct Case {
        const char* text;
        std::uint32_t word;
    } cases[] = {
        {"400.525000", 0x40052500},
        {"136.000000", 0x13600000},
        {"400.12346", 0x40012346},
        {"", 0}, // an empty text stores 0
        {"0.0", 0},
        {"4.0.0.5.2.5", 0x400525},      // every '.' goes, not only the first
        {"400.5250009999", 0x40052500}, // only the first eight digits count
        {"40x.5", 0x40},                // the number ends at the first character that is no digit
        {"abc", 0xabc},
        {"zz", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToFreqWord(c.text), c.word);
    }
}

TEST(FreqWord, EveryEightDigitBcdWordRoundTrips) {
    // Every frequency the pages store (100 MHz and above, 10 Hz steps) has eight digits; walk the
    // digits with a stride that still touches every position with every value.
    for (std::uint64_t n = 10000000; n <= 99999999; n += 7919) {
        std::uint32_t word = 0;
        std::uint64_t v = n;
        for (int shift = 0; shift < 32; shift += 4, v /= 10)
            word |= static_cast<std::uint32_t>(v % 10) << shift;
        ASSERT_EQ(TextToFreqWord(FreqWordToText(word)), word) << std::hex << word;
    }
    EXPECT_EQ(TextToFreqWord(FreqWordToText(0)), 0u);
}

// ---- ToneCode ---------------------------------------------------------------------------------

const char* const kCtcss[] = {"67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
                              "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8",
                              "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8",
                              "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2",
                              "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7",
                              "229.1", "233.6", "241.8", "250.3", "254.1"};

const char* const kDcs[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// The analog page's tone list, in its order.
std::vector<std::string> ToneList() {
    std::vector<std::string> list{"OFF"};
    for (const char* t : kCtcss)
        list.emplace_back(t);
    for (const char* c : kDcs)
        list.push_back(std::string("D") + c + "N");
    for (const char* c : kDcs)
        list.push_back(std::string("D") + c + "I");
    return list;
}

TEST(ToneCode, KnownTexts) {
    struct Case {
        const char* text;
        std::uint16_t code;
    } cases[] = {
        {"OFF", 0xFFFF},   {"67.0", 0x0670},  {"100.0", 0x1000}, {"254.1", 0x2541},
        {"D023N", 0x8023}, {"D023I", 0xC023}, {"D754I", 0xC754}, {"D754N", 0x8754},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToToneCode(c.text), c.code);
        EXPECT_EQ(ToneCodeToText(c.code), c.text);
    }
}

TEST(ToneCode, EveryTextOfTheToneListRoundTrips) {
    auto list = ToneList();
    ASSERT_EQ(list.size(), 259u);
    std::vector<std::uint16_t> codes;
    for (const auto& text : list) {
        SCOPED_TRACE(text);
        std::uint16_t code = TextToToneCode(text);
        EXPECT_EQ(ToneCodeToText(code), text);
        codes.push_back(code);
    }
    // No two entries share a word, so a stored word selects exactly one item.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

TEST(ToneCode, EveryWordRoundTripsExceptShortDcsWords) {
    // The text rule prints a DCS low part of one digit without padding ("D5N"), which reads back
    // as CTCSS: those 32 words are the only ones that do not come back.
    int notBack = 0;
    for (std::uint32_t w = 0; w <= 0xFFFF; ++w) {
        auto code = static_cast<std::uint16_t>(w);
        std::uint16_t back = TextToToneCode(ToneCodeToText(code));
        bool shortDcs = ((w >> 12) == 0x8 || (w >> 12) == 0xC) && (w & 0xFFF) < 0x10;
        if (shortDcs) {
            ++notBack;
            EXPECT_NE(back, code) << std::hex << w;
        } else {
            ASSERT_EQ(back, code) << std::hex << w << " " << ToneCodeToText(code);
        }
    }
    EXPECT_EQ(notBack, 32);
}

TEST(ToneCode, TextsOutsideTheList) {
    struct Case {
        const char* text;
        std::uint16_t code;
    } cases[] = {
        {"", 0},
        {"7.0", 0x0070},     // two digits stay two digits
        {"D5N", 0x0D5},      // too short for DCS: CTCSS, padded to "0D5N", read up to the 'N'
        {"D023X", 0xD023},   // neither N nor I: CTCSS
        {"d023N", 0xD023},   // the DCS test is case-sensitive
        {"D0Z3N", 0x80},     // the digits end at the first non-digit, as in the text "80Z3"
        {"12345.6", 0x3456}, // low 16 bits of a longer number
        {"off", 0x0},        // only "OFF" is off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToToneCode(c.text), c.code);
    }
    EXPECT_EQ(ToneCodeToText(0x8005), "D5N");
    EXPECT_EQ(ToneCodeToText(0x0000), ".0");
    EXPECT_EQ(ToneCodeToText(0xFFFE), "fff.e");
}

// ---- ANSI <-> UTF-8 strings --------------------------------------------------------------------

TEST(StringCodecs, ConvertInPlace) {
    struct Case {
        const char* what;
        std::string ansi;
        std::string utf8;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII is unchanged", "Zone 1", "Zone 1"},
        {"Chinese", cp::A("信道一"), "信道一"},
        {"mixed", cp::A("CH-频道 7"), "CH-频道 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string s = c.ansi;
        ConvertAnsiToUtf8(s);
        EXPECT_EQ(s, c.utf8);
        ConvertUtf8ToAnsi(s);
        EXPECT_EQ(s, c.ansi);
    }
}

TEST(StringCodecs, TextEndsAtTheFirstZeroByte) {
    std::string s("ab\0cd", 5);
    ConvertAnsiToUtf8(s);
    EXPECT_EQ(s, "ab");
    s.assign("\xe4\xbf\xa1\0\xe9\x81\x93", 7);
    ConvertUtf8ToAnsi(s);
    EXPECT_EQ(s, cp::A("信"));
}

TEST(StringCodecs, CharactersWithoutAnAnsiFormBecomeQuestionMarks) {
    std::string s = "a\xF0\x9F\x98\x80"
                    "b\xC3"; // an emoji, and a sequence cut short
    ConvertUtf8ToAnsi(s);
    EXPECT_EQ(s, "a?b?");
}

// ---- Message field ------------------------------------------------------------------------------

TEST(MessageField, ErrorCodesInTheirOrder) {
    std::uint8_t field[50];
    char out[50];
    EXPECT_EQ(MultiByteToUnicodeField(nullptr, 0, nullptr), -1);
    EXPECT_EQ(MultiByteToUnicodeField("a", 0, nullptr), -2);
    EXPECT_EQ(MultiByteToUnicodeField("a", -5, field), -2);
    EXPECT_EQ(MultiByteToUnicodeField("a", 1, nullptr), -4);
    EXPECT_EQ(UnicodeFieldToMultiByte(nullptr, nullptr), -1);
    EXPECT_EQ(UnicodeFieldToMultiByte(field, nullptr), -3);
    (void)out;
}

TEST(MessageField, StoresUpTo25UnitsAndNeverTouchesTheFieldOnError) {
    std::array<std::uint8_t, 52> area;
    area.fill(0xAB);
    std::uint8_t* field = area.data() + 1;

    std::string text26(26, 'x');
    EXPECT_EQ(MultiByteToUnicodeField(text26.data(), 26, field), -6);
    for (auto b : area)
        ASSERT_EQ(b, 0xAB);

    std::string text25(25, 'y');
    EXPECT_EQ(MultiByteToUnicodeField(text25.data(), 25, field), 50);
    EXPECT_EQ(area[0], 0xAB);
    EXPECT_EQ(area[51], 0xAB);
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(field[2 * i], 'y');
        ASSERT_EQ(field[2 * i + 1], 0);
    }

    // A shorter text zero-fills the rest of the field.
    const std::string& ni = cp::A("你好");
    EXPECT_EQ(MultiByteToUnicodeField(ni.data(), static_cast<int>(ni.size()), field), 4);
    const std::uint8_t expected[] = {0x60, 0x4F, 0x7D, 0x59}; // U+4F60 U+597D little-endian
    EXPECT_EQ(std::memcmp(field, expected, 4), 0);
    for (int i = 4; i < 50; ++i)
        ASSERT_EQ(field[i], 0) << i;
}

TEST(MessageField, ReadsBackToAnsi) {
    std::uint8_t field[50] = {};
    char out[51];
    std::memset(out, 0x55, sizeof out);

    // All zero: 25 zero units give 25 zero bytes, an empty text.
    EXPECT_EQ(UnicodeFieldToMultiByte(field, out), 25);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[49], 0);
    EXPECT_EQ(out[50], 0x55); // nothing past the 50-byte area

    // 25 double-byte characters fill all 50 bytes with no zero among them.
    std::string full;
    for (int i = 0; i < 25; ++i)
        full += cp::A("中");
    ASSERT_EQ(MultiByteToUnicodeField(full.data(), static_cast<int>(full.size()), field), 50);
    EXPECT_EQ(UnicodeFieldToMultiByte(field, out), 50);
    EXPECT_EQ(std::string(out, 50), full);
    EXPECT_EQ(out[50], 0x55);

    // A mixed text: its bytes, then zeros (one per remaining zero unit).
    std::string mixed = cp::A("Hi 你");
    ASSERT_EQ(MultiByteToUnicodeField(mixed.data(), static_cast<int>(mixed.size()), field), 8);
    EXPECT_EQ(UnicodeFieldToMultiByte(field, out), 5 + 21);
    EXPECT_EQ(std::string(out), mixed);
}

TEST(MessageField, FitCutsWholeCharactersAt25Units) {
    std::string zh;
    for (int i = 0; i < 30; ++i)
        zh += cp::A("字");
    std::string fit = FitAnsiToMessageField(cp::A("a") + zh);
    EXPECT_EQ(fit, cp::A("a") + zh.substr(0, 48)); // 1 + 24 characters
    std::uint8_t field[50];
    EXPECT_EQ(MultiByteToUnicodeField(fit.data(), static_cast<int>(fit.size()), field), 50);
    EXPECT_EQ(FitAnsiToMessageField("short"), "short");
    EXPECT_EQ(FitAnsiToMessageField(""), "");
}

// ---- Names -------------------------------------------------------------------------------------

// A field with guard bytes around it, to see that nothing outside it changes.
struct GuardedField {
    std::vector<std::uint8_t> bytes;
    std::size_t width;
    explicit GuardedField(std::size_t w, std::uint8_t fill = 0xEE) : bytes(w + 2, fill), width(w) {}
    std::uint8_t* field() { return bytes.data() + 1; }
    std::string stored() const { return std::string(bytes.begin() + 1, bytes.end() - 1); }
    bool guardsIntact(std::uint8_t fill = 0xEE) const {
        return bytes.front() == fill && bytes.back() == fill;
    }
};

bool IsWholeUtf8(std::string_view s) {
    return cp::Utf16ToUtf8(cp::Utf8ToUtf16(s)) == s;
}

TEST(Name, StoreCutsAtTheLastWholeCharacterAndZeroFills) {
    struct Case {
        const char* what;
        std::size_t width;
        std::string ansi;
        std::string utf8; // what the field holds before its zero fill
    } cases[] = {
        {"empty name: all zero", 32, "", ""},
        {"32 ASCII bytes fill the field", 32, std::string(32, 'A'), std::string(32, 'A')},
        {"33 ASCII bytes lose the last", 32, std::string(33, 'B'), std::string(32, 'B')},
        {"16 GBK characters: 48 UTF-8 bytes, 10 whole characters fit", 32,
         [] {
             std::string s;
             for (int i = 0; i < 16; ++i)
                 s += cp::A("区");
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 10; ++i)
                 s += "区";
             return s;
         }()},
        {"10 Chinese characters take 30 bytes", 32,
         [] {
             std::string s;
             for (int i = 0; i < 10; ++i)
                 s += cp::A("道");
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 10; ++i)
                 s += "道";
             return s;
         }()},
        {"contact name of 16 bytes", 16, cp::A("联系人ABCDEFGH"), "联系人ABCDEFG"},
        {"seven characters fill the 21-byte device name", 21, cp::A("对讲机设备名称"), "对讲机设备名称"},
        {"device name, one byte short", 20, cp::A("对讲机设备名称"), "对讲机设备名"},
        {"ASCII before a character that does not fit", 4, cp::A("ab中"), "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuardedField g(c.width);
        StoreName(g.field(), c.width, c.ansi);
        EXPECT_TRUE(g.guardsIntact());
        std::string expected = c.utf8;
        expected.resize(c.width, '\0');
        EXPECT_EQ(g.stored(), expected);
        EXPECT_TRUE(IsWholeUtf8(c.utf8));
    }
}

TEST(Name, CutNeverLeavesABrokenSequence) {
    // Every width against a text of one-, two-, three- and four-byte characters.
    std::string utf8 = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"
                       "b\xE6\x96\x87";
    for (std::size_t w = 0; w <= utf8.size() + 1; ++w) {
        std::string_view cut = CutUtf8(utf8, w);
        SCOPED_TRACE(w);
        EXPECT_LE(cut.size(), w);
        EXPECT_TRUE(IsWholeUtf8(cut));
        // Nothing whole was dropped: the next character would not have fitted.
        if (cut.size() < utf8.size()) {
            std::size_t next = cut.size() + 1;
            while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
                ++next;
            EXPECT_GT(next, w);
        }
    }
}

TEST(Name, ReadStopsAtZeroOrWidth) {
    std::uint8_t field[32];
    std::memset(field, 'Z', sizeof field);
    EXPECT_EQ(ReadName(field), std::string(32, 'Z')); // a full field has no terminator

    StoreName(field, cp::A("频道 1"));
    EXPECT_EQ(ReadName(field), cp::A("频道 1"));

    const char raw[] = "AB\0CD";
    std::memcpy(field, raw, sizeof raw);
    EXPECT_EQ(ReadName(field), "AB");

    // A field cut inside a character (written by another tool) reads with one '?'.
    std::uint8_t cut[4] = {'x', 0xE4, 0xB8, 0};
    EXPECT_EQ(ReadName(cut), "x?");
    EXPECT_EQ(ReadName(field, 1), "A");
}

TEST(Name, KeptWhenTheEditStillShowsIt) {
    // A Korean name has no GBK form: the page shows '?' for it. Saved back untouched, the field
    // keeps the Korean bytes; edited, it takes the new text; bytes after a terminator survive too.
    struct Case {
        const char* what;
        std::string stored; // field bytes
        std::string edit;   // what the edit holds at save (empty: what the page showed)
        std::string expected;
    };
    const std::string korean = "\xEB\xAC\xB4\xEC\xA0\x84\xEA\xB8\xB0"; // 무전기
    const Case cases[] = {
        {"characters outside GBK, untouched", korean, "", korean},
        {"characters outside GBK, edited", korean, "Radio", "Radio"},
        {"invalid UTF-8, untouched", "ab\xFF\xFE", "", "ab\xFF\xFE"},
        {"bytes after the terminator, untouched", std::string("AB\0CD", 5), "", std::string("AB\0CD", 5)},
        {"bytes after the terminator, edited", std::string("AB\0CD", 5), "ABC", "ABC"},
        {"plain name, edited to Chinese", "Name", cp::A("名字"), "名字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t field[21] = {};
        std::memcpy(field, c.stored.data(), c.stored.size());
        const std::string shown = c.edit.empty() ? ReadName(field) : c.edit;
        StoreNameKept(field, shown, shown);
        std::string expected = c.expected;
        expected.resize(sizeof field, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field), sizeof field), expected);
    }
}

TEST(Name, KeptWhileTheEditHoldsWhatThePageShowed) {
    // A page that shows a name cut to its edit's 16 columns measures the edit against what it put
    // there, not against the field's whole text.
    struct Case {
        const char* what;
        std::string stored;  // field bytes
        std::string asShown; // what the page put into the edit
        std::string edit;    // what the edit holds at save
        std::string expected;
    };
    const std::string longName = "Receive-group-alpha-01-longname";
    const std::string ff(32, '\xFF');
    const Case cases[] = {
        {"a long name, untouched", longName, "Receive-group-al", "Receive-group-al", longName},
        {"a long name, edited", longName, "Receive-group-al", "Receive-group", "Receive-group"},
        {"all 0xFF, untouched", ff, std::string(16, '?'), std::string(16, '?'), ff},
        {"all 0xFF, edited", ff, std::string(16, '?'), "????", "????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t field[32] = {};
        std::memcpy(field, c.stored.data(), c.stored.size());
        StoreNameKept(field, sizeof field, c.edit, c.asShown, c.edit);
        std::string expected = c.expected;
        expected.resize(sizeof field, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field), sizeof field), expected);
    }
}

TEST(Name, FitsCountsUtf8Bytes) {
    std::string seven, eight;
    for (int i = 0; i < 7; ++i)
        seven += cp::A("名");
    eight = seven + cp::A("名");
    EXPECT_TRUE(NameFits(seven, 21));  // 14 GBK bytes, 21 UTF-8 bytes
    EXPECT_FALSE(NameFits(eight, 21)); // 16 GBK bytes, but 24 UTF-8 bytes
    EXPECT_TRUE(NameFits(std::string(21, 'a'), 21));
    EXPECT_FALSE(NameFits(std::string(22, 'a'), 21));
}

// ---- Identifier texts ---------------------------------------------------------------------------

TEST(IdText, StoreAndRead) {
    GuardedField id(10);
    StoreIdText(id.field(), 10, kAllCallId);
    EXPECT_EQ(id.stored(), std::string("16777215\0\0", 10));
    EXPECT_EQ(ReadIdText(id.field(), 10), "16777215");

    StoreIdText(id.field(), 10, "12345678901234");
    EXPECT_TRUE(id.guardsIntact());
    EXPECT_EQ(id.stored(), "1234567890");
    EXPECT_EQ(ReadIdText(id.field(), 10), "1234567890"); // a full field has no terminator

    StoreIdText(id.field(), 10, "");
    EXPECT_EQ(id.stored(), std::string(10, '\0'));
    EXPECT_EQ(ReadIdText(id.field(), 10), "");
    EXPECT_TRUE(id.guardsIntact());
}

} // namespace
