// Saving is a fixed point: File Open of a saved file and File Save again write the same bytes as the
// first save, save stamp aside, whatever the file held. The images tried are the default images,
// images made hostile on purpose (counts past their tables, indexes out of range, fields of 0xFF,
// names that are not UTF-8, drafts behind an empty draft, every table full), and seeded random ones:
// random bytes, the default image with random bytes, random field values or random texts in it, the
// full tables with random field values or texts. Each goes through the real main form with answered
// file dialogs, once straight from one save to the next and once with every page shown in between
// (showing a page refreshes it and leaving it saves it), and once from a main form that builds its
// pages late, during the first save, each refreshed from the image as it stands then.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "image/Codecs.h"
#include "platform/Clock.h"
#include "res/Menus.h"
#include "tests/support/ImageFixture.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

using namespace maintest;
using testimage::ImageFixture;

namespace {

// The save stamp: the system settings' date and time of the save. The header words are stamped too,
// but with constants, so they are the same in every saved file.
bool IsSaveStamp(std::size_t offset) {
    const std::size_t first = ImageFixture::Offset("ADSysUserSet.saveYear");
    const std::size_t last = ImageFixture::Offset("ADSysUserSet.saveWeekday");
    return offset >= first && offset <= last;
}

// "ADZone[3].memberIndex[7] +1": the field of the image layout an offset lies in, for the messages.
std::string FieldName(std::size_t offset) {
    const testimage::RecordSpec* best = nullptr;
    for (const testimage::RecordSpec& r : testimage::kRecords) {
        if (offset >= r.base && offset < r.base + r.stride * static_cast<std::size_t>(r.count) &&
            (!best || r.stride < best->stride))
            best = &r;
    }
    if (!best)
        return "offset " + std::to_string(offset);
    const std::size_t record = (offset - best->base) / best->stride;
    const std::size_t inside = (offset - best->base) % best->stride;
    std::ostringstream out;
    out << best->name << "[" << record << "]";
    for (const testimage::FieldSpec& f : testimage::kFields) {
        if (f.name.substr(0, f.name.find('.')) != best->name || inside < f.offset)
            continue;
        const std::size_t stride = f.elementStride ? f.elementStride : f.width;
        const std::size_t element = (inside - f.offset) / stride;
        const std::size_t within = (inside - f.offset) % stride;
        if (element < static_cast<std::size_t>(f.elements) && within < f.width) {
            out << f.name.substr(f.name.find('.'));
            if (f.elements > 1)
                out << "[" << element << "]";
            if (within)
                out << " +" << within;
            return out.str();
        }
    }
    out << " +" << inside;
    return out.str();
}

// Empty when the two saved files agree but for the stamp; else the fields that differ, with both
// values, at most a dozen of them.
std::string Differences(const std::vector<unsigned char>& first, const std::vector<unsigned char>& second) {
    if (first.size() != sizeof(ADData) || second.size() != sizeof(ADData))
        return "file sizes " + std::to_string(first.size()) + " and " + std::to_string(second.size());
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i] || IsSaveStamp(i))
            continue;
        if (++shown > 12) {
            out += "  ...\n";
            break;
        }
        char values[32];
        std::snprintf(values, sizeof values, ": %02X then %02X\n", first[i], second[i]);
        out += "  " + FieldName(i) + values;
    }
    return out;
}

// ---- the images ----------------------------------------------------------------------------------

struct Case {
    std::string name;
    ImageFixture image;
};

std::vector<unsigned char> Bytes(const ImageFixture& image) {
    return std::vector<unsigned char>(image.bytes(), image.bytes() + sizeof(ADData));
}

ImageFixture FromFile(const std::string& path) {
    ImageFixture fx;
    const std::vector<unsigned char> bytes = ReadFile(path);
    EXPECT_EQ(bytes.size(), sizeof(ADData)) << path;
    if (bytes.size() == sizeof(ADData))
        std::memcpy(fx.bytes(), bytes.data(), bytes.size());
    return fx;
}

// A field holding exactly these bytes, zero-filled behind them.
void Raw(std::uint8_t* field, std::size_t width, std::string_view bytes) {
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), std::min(width, bytes.size()));
}
template <std::size_t N> void Raw(std::uint8_t (&field)[N], std::string_view bytes) {
    Raw(field, N, bytes);
}

// The default image with `patches` bytes, anywhere, set to random values.
ImageFixture Patched(const ImageFixture& base, std::uint32_t seed, int patches) {
    ImageFixture fx = base;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<std::size_t> at(0, sizeof(ADData) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < patches; ++i)
        fx.bytes()[at(gen)] = static_cast<std::uint8_t>(byte(gen));
    return fx;
}

// `fields` fields of the image layout, each in a random record and element, set to a value pages
// are likely to trip over: 0, 1, 2, a small number, all bits set, or anything (a field wider than
// four bytes gets random bytes past its fourth).
ImageFixture FieldsPatched(const ImageFixture& base, std::uint32_t seed, int fields) {
    ImageFixture fx = base;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(testimage::kFields) - 1);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int i = 0; i < fields; ++i) {
        const testimage::FieldSpec& f = testimage::kFields[pick(gen)];
        const testimage::RecordSpec* r = testimage::FindRecord(f.name.substr(0, f.name.find('.')));
        const int record = std::uniform_int_distribution<int>(0, std::min(r->count, 40) - 1)(gen);
        const int element = std::uniform_int_distribution<int>(0, f.elements - 1)(gen);
        const std::size_t at = ImageFixture::Offset(f.name, record, element);
        const int k = kind(gen);
        const std::uint32_t random = any(gen);
        const std::uint32_t value = k < 3    ? static_cast<std::uint32_t>(k)
                                    : k == 3 ? random % 16
                                    : k == 4 ? 0xFFFFFFFF
                                             : random;
        for (std::size_t b = 0; b < f.width; ++b)
            fx.bytes()[at + b] = static_cast<std::uint8_t>(b < 4 ? value >> (8 * b) : any(gen));
    }
    return fx;
}

// `fields` text fields (names, numbers, identifiers, message texts), each in a random record, filled
// with pieces pages stumble over: blanks and control characters a trim removes, zero bytes with more
// behind them, bytes that are no UTF-8, characters outside GBK, plain letters and digits; and the
// counts in front of those tables set to small random values, so the texts land within the counts
// and just past them.
ImageFixture TextsPatched(const ImageFixture& base, std::uint32_t seed, int fields) {
    static constexpr std::string_view kTexts[] = {
        "ADDigitalChannel.name",
        "ADAnalogChannel.name",
        "ADZone.name",
        "ADContact.name",
        "ADContact.id",
        "ADRcvGroup.name",
        "ADScanList.name",
        "ADRoamListItem.name",
        "ADSysUserSet.deviceName",
        "ADSysUserSet.radioId",
        "ADSysUserSet.programPassword",
        "ADShortMsgContent.text",
        "ADShortMsgContent.sender",
        "ADEncryptKey.key",
    };
    static constexpr std::string_view kPieces[] = {
        " ",    "\t",   "\r",   "\n",           std::string_view("\0", 1), "a", "5", "F", "?",
        "\xFF", "\xC0", "\x80", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
    };
    ImageFixture fx = base;
    std::mt19937 gen(seed);
    auto uniform = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    for (int i = 0; i < fields; ++i) {
        const std::string_view field = kTexts[uniform(0, std::size(kTexts) - 1)];
        const testimage::RecordSpec* r = testimage::FindRecord(field.substr(0, field.find('.')));
        std::string text;
        for (int n = uniform(0, 12); n > 0; --n)
            text += kPieces[uniform(0, std::size(kPieces) - 1)];
        const std::span<std::uint8_t> bytes = fx.Bytes(field, uniform(0, std::min(r->count, 40) - 1));
        Raw(bytes.data(), bytes.size(), text);
    }
    ADData& d = fx.data();
    d.zoneHead.zoneCount = static_cast<std::uint16_t>(uniform(0, 6));
    d.shortMsgHead.draftCount = static_cast<std::uint8_t>(uniform(0, 26));
    d.rcvGroupHead.groupsInUse = static_cast<std::uint8_t>(uniform(0, 9));
    d.contactsHead.groupCount = static_cast<std::uint16_t>(uniform(0, 40));
    d.contactsHead.privateCount = static_cast<std::uint16_t>(uniform(0, 40));
    d.digitalHead.count = static_cast<std::uint16_t>(uniform(0, 40));
    d.analogHead.count = static_cast<std::uint16_t>(uniform(0, 40));
    return fx;
}

void Units(ADShortMsgContent& m, const std::u16string& units) {
    std::memset(m.text, 0, sizeof m.text);
    for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(kShortMsgTextUnits); ++i) {
        m.text[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        m.text[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

// A zone, scan or roam member slot (a roam member's first word is the one it carries along).
void Member(ADZoneMember& m, int type, int index) {
    m.type = static_cast<std::uint8_t>(type);
    m.index = static_cast<std::uint16_t>(index);
}
void Member(ADScanMember& m, int type, int index) {
    m.type = static_cast<std::uint16_t>(type);
    m.index = static_cast<std::uint16_t>(index);
}
void Member(ADRoamMember& m, int kept, int index) {
    m.kept = static_cast<std::uint16_t>(kept);
    m.index = static_cast<std::uint16_t>(index);
}

ImageFixture CountsPastTheirTables(ImageFixture fx) {
    ADData& d = fx.data();
    d.digitalHead.count = 0xFFFF;
    d.analogHead.count = 513;
    d.zoneHead.zoneCount = 200;
    d.zoneHead.currentZone = 31;
    for (ADZone& z : d.zones)
        z.memberCount = 0xFFFF;
    d.contactsHead.groupCount = 0xFFFF;
    d.contactsHead.privateCount = 600;
    d.rcvGroupHead.groupsInUse = 0xFF;
    for (ADRcvGroup& g : d.rcvGroups)
        g.memberCount = 0x8000;
    d.shortMsgHead = {0xFF, 40, 200, 26};
    d.callRecordHead = {200, 21, 0xFF};
    d.scan.listsWithMembers = 99;
    for (ADScanList& l : d.scan.lists)
        l.memberCount = 0xFF;
    d.roamList.head.listsWithMembers = 99;
    for (ADRoamListItem& l : d.roamList.items)
        l.memberCount = 11;
    return fx;
}

ImageFixture IndexesOutOfRange(ImageFixture fx) {
    ADData& d = fx.data();
    d.zoneHead.zoneCount = 3;
    d.zoneHead.currentZone = 2; // a zone without members
    Raw(d.zones[1].name, "second");
    d.zones[1].memberCount = 4;
    Member(d.zones[1].members[0], 7, 0);
    Member(d.zones[1].members[1], kChannelTypeDigital, 0xFFFF);
    Member(d.zones[1].members[2], kChannelTypeAnalog, 600);
    Member(d.zones[1].members[3], 0xFF, 3);
    Raw(d.zones[2].name, "third");
    d.zones[2].memberCount = 0;
    for (int i = 0; i < 4; ++i) {
        ADDigitalChannel& c = d.digitalChannels[i];
        c.txContact = static_cast<std::uint16_t>(0xFFFF - i);
        c.rxGroup = static_cast<std::uint16_t>(9 + i);
        c.encryptKey = static_cast<std::uint8_t>(6 + i);
        c.scanList = static_cast<std::uint8_t>(5 + i);
        c.roamList = 0xFF;
        c.timeSlot = 9;
        c.callType = 7;
        c.txAdmit = 3;
        c.colourCode = 200;
        c.txPower = 5;
        c.ipSiteConnect = 4;
        c.dualCapacityDirectMode = 9;
    }
    for (int i = 0; i < 4; ++i) {
        ADAnalogChannel& c = d.analogChannels[i];
        c.scanList = 0xFF;
        c.rxTone = static_cast<std::uint16_t>(0x1234 + i);
        c.txTone = 0x8FFF;
        c.tailRevert = 0xEE;
    }
    d.rcvGroupHead.groupsInUse = 2;
    Raw(d.rcvGroups[0].name, "group");
    d.rcvGroups[0].memberCount = 3;
    d.rcvGroups[0].members[0] = 0xFFFF;
    d.rcvGroups[0].members[1] = 700;
    d.rcvGroups[0].members[2] = 0;
    d.scan.listsWithMembers = 1;
    Raw(d.scan.lists[0].name, "scan");
    d.scan.lists[0].memberCount = 3;
    Member(d.scan.lists[0].members[0], 5, 0xFFFF);
    Member(d.scan.lists[0].members[1], kChannelTypeDigital, 512);
    Member(d.scan.lists[0].members[2], kChannelTypeAnalog, 2);
    d.roamList.head.listsWithMembers = 1;
    Raw(d.roamList.items[0].name, "roam");
    d.roamList.items[0].memberCount = 2;
    Member(d.roamList.items[0].members[0], 0x1234, 0xFFFF);
    Member(d.roamList.items[0].members[1], 0, 3);
    return fx;
}

ImageFixture FieldsOfFF(ImageFixture fx) {
    ADData& d = fx.data();
    std::memset(&d.sysUserSet, 0xFF, sizeof d.sysUserSet);
    std::memset(&d.extraSetting, 0xFF, sizeof d.extraSetting);
    std::memset(&d.roamList.head, 0xFF, sizeof d.roamList.head);
    for (ADScanList& l : d.scan.lists) {
        l.stayTime = 0xFF;
        l.talkBack = 0xFF;
    }
    for (ADRoamListItem& l : d.roamList.items)
        l.rssiThreshold = static_cast<std::int16_t>(-1);
    for (int i = 0; i < 4; ++i) {
        std::memset(d.digitalChannels[i].name + kChannelNameBytes, 0xFF,
                    sizeof(ADDigitalChannel) - kChannelNameBytes);
        std::memset(d.analogChannels[i].name + kChannelNameBytes, 0xFF,
                    sizeof(ADAnalogChannel) - kChannelNameBytes);
    }
    std::memset(&d.callRecords, 0xFF, sizeof d.callRecords);
    d.callRecordHead = {3, 3, 0xFF};
    return fx;
}

ImageFixture NamesNotUtf8(ImageFixture fx) {
    ADData& d = fx.data();
    const std::string_view names[] = {
        "\xFF\xFE"
        "bad",                             // never UTF-8
        "cut \xE4\xB8",                    // a character cut short
        "\xC0\x80 overlong",               // an overlong form
        "smile \xF0\x9F\x98\x80",          // outside GBK
        std::string_view("ab\0hidden", 9), // bytes past the terminator
        "   padded   ",                    // blanks the pages trim
    };
    for (int i = 0; i < 4; ++i) {
        Raw(d.digitalChannels[i].name, names[i]);
        Raw(d.analogChannels[i].name, names[(i + 2) % 6]);
    }
    std::memset(d.digitalChannels[3].name, 'x', kChannelNameBytes); // full, no terminator
    // A zone name of blanks, with bytes behind its terminator, ends the zones there.
    d.zoneHead.zoneCount = 3;
    Raw(d.zones[0].name, names[4]);
    Raw(d.zones[1].name, std::string_view("\t\0\0hidden", 9));
    Raw(d.zones[2].name, names[1]);
    Raw(d.contacts[0].name, "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4"); // cut at 16
    Raw(d.contacts[0].id, "12a\xFF");
    d.contactsHead.privateCount = 1;
    Raw(d.contacts[kFirstPrivateContact].name, names[5]);
    Raw(d.contacts[kFirstPrivateContact].id, "0000000042");
    d.scan.listsWithMembers = 0;
    Raw(d.scan.lists[1].name, names[0]);
    Raw(d.roamList.items[2].name, names[3]);
    Raw(d.sysUserSet.radioId, "9x\xFF");
    Raw(d.sysUserSet.programPassword, "12\xFF");
    d.shortMsgHead.draftCount = 3;
    Units(d.shortMsgs[kFirstDraftMsg], u"ab\xD800"
                                       u"cd");
    Units(d.shortMsgs[kFirstDraftMsg + 1], std::u16string(25, u'\x20AC'));
    Units(d.shortMsgs[kFirstDraftMsg + 2], u"  blanks  ");
    return fx;
}

ImageFixture DraftsBehindAnEmptyDraft(ImageFixture fx) {
    ADData& d = fx.data();
    d.shortMsgHead.draftCount = 6;
    const char16_t* texts[] = {u"one", u"", u"three", u"four", u"   ", u"six"};
    for (int k = 0; k < 6; ++k)
        Units(d.shortMsgs[kFirstDraftMsg + k], texts[k]);
    // Past the count: text, and records of another type.
    Units(d.shortMsgs[kFirstDraftMsg + 9], u"hidden");
    d.shortMsgs[kFirstDraftMsg + 9].type = 0;
    d.shortMsgs[kFirstDraftMsg + 9].receiverType = 1;
    std::memset(&d.shortMsgs[kFirstDraftMsg + 20], 0xFF, sizeof(ADShortMsgContent));
    return fx;
}

ImageFixture EveryTableFull(ImageFixture fx) {
    ADData& d = fx.data();
    char name[40];
    d.digitalHead.count = kDigitalChannelMax;
    d.analogHead.count = kAnalogChannelMax;
    for (int i = 0; i < kChannelMax; ++i) {
        d.digitalChannels[i] = d.digitalChannels[i % 4];
        std::snprintf(name, sizeof name, "Digital %03d", i);
        StoreName(d.digitalChannels[i].name, name);
        d.analogChannels[i] = d.analogChannels[i % 4];
        std::snprintf(name, sizeof name, "Analog %03d", i);
        StoreName(d.analogChannels[i].name, name);
    }
    d.zoneHead.zoneCount = kZonesUsed;
    for (int z = 0; z < kZonesUsed; ++z) {
        std::snprintf(name, sizeof name, "Zone %d", z + 1);
        StoreName(d.zones[z].name, name);
        d.zones[z].memberCount = kZoneMemberMax;
        for (int m = 0; m < kZoneMemberMax; ++m)
            Member(d.zones[z].members[m], m % 2, z * 100 + m);
    }
    d.contactsHead.groupCount = kGroupContactMax;
    d.contactsHead.privateCount = kPrivateContactMax;
    for (int i = 0; i < kGroupContactMax + kPrivateContactMax; ++i) {
        std::snprintf(name, sizeof name, "%s %03d", i < kGroupContactMax ? "Group" : "Private", i % 512);
        StoreName(d.contacts[i].name, name);
        StoreIdText(d.contacts[i].id, std::to_string(i + 1));
    }
    d.rcvGroupHead.groupsInUse = kRcvGroupMax;
    for (int g = 0; g < kRcvGroupMax; ++g) {
        std::snprintf(name, sizeof name, "Rx group %d", g + 1);
        StoreName(d.rcvGroups[g].name, name);
        d.rcvGroups[g].memberCount = 15;
        for (int m = 0; m < 15; ++m)
            d.rcvGroups[g].members[m] = static_cast<std::uint16_t>(g * 15 + m);
    }
    d.shortMsgHead = {0, kShortMsgBoxMax, kShortMsgBoxMax, kShortMsgBoxMax};
    for (int n = 0; n < kShortMsgRecords; ++n) {
        ADShortMsgContent& m = d.shortMsgs[n];
        m.type = 1;
        m.receiverType = static_cast<std::uint8_t>(n % 2);
        Raw(m.sender, std::to_string(1000 + n));
        Raw(m.receiverId, std::to_string(2000 + n));
        Raw(m.sendTime, "20240305091503");
        Units(m, u"message " + std::u16string(1, static_cast<char16_t>(u'A' + n % 26)));
    }
    d.callRecordHead = {kCallLogMax, kCallLogMax, 0};
    for (int n = 0; n < kCallRecords; ++n) {
        ADCallRecord& r = d.callRecords[n];
        r.callType = static_cast<std::uint8_t>(n % 3);
        r.number = static_cast<std::uint32_t>(100 + n);
        r.year = 2024;
        r.month = 3;
        r.day = 5;
        r.hour = 9;
        r.minute = 15;
        r.second = static_cast<std::uint8_t>(n);
    }
    d.scan.listsWithMembers = kScanListMax;
    for (int l = 0; l < kScanListMax; ++l) {
        std::snprintf(name, sizeof name, "Scan %d", l + 1);
        StoreName(d.scan.lists[l].name, name);
        d.scan.lists[l].memberCount = kScanMemberMax;
        for (int m = 0; m < kScanMemberMax; ++m)
            Member(d.scan.lists[l].members[m], m % 2, l * 10 + m);
    }
    d.roamList.head.listsWithMembers = kRoamListMax;
    for (int l = 0; l < kRoamListMax; ++l) {
        std::snprintf(name, sizeof name, "Roam %d", l + 1);
        StoreName(d.roamList.items[l].name, name);
        d.roamList.items[l].memberCount = kRoamMemberMax;
        d.roamList.items[l].rssiThreshold = static_cast<std::int16_t>(-100);
        for (int m = 0; m < kRoamMemberMax; ++m)
            Member(d.roamList.items[l].members[m], 0, l * 10 + m);
    }
    for (int i = 0; i < kChannelMax; i += 7) {
        d.digitalChannels[i].scanList = static_cast<std::uint8_t>(1 + i % 4);
        d.digitalChannels[i].roamList = static_cast<std::uint8_t>(1 + i % 4);
        d.digitalChannels[i].ipSiteConnect = 1;
        d.digitalChannels[i].rxGroup = static_cast<std::uint16_t>(1 + i % 8);
        d.analogChannels[i].scanList = static_cast<std::uint8_t>(1 + i % 4);
    }
    return fx;
}

std::vector<Case> Cases(const std::string& dir) {
    const ImageFixture chinese = FromFile(dir + "DefaultChinese.bin");
    const ImageFixture full = EveryTableFull(chinese);
    std::vector<Case> cases;
    cases.push_back({"default Chinese image", chinese});
    cases.push_back({"default English image", FromFile(dir + "DefaultEnglish.bin")});
    cases.push_back({"pattern", ImageFixture::Pattern()});
    ImageFixture ones;
    std::memset(ones.bytes(), 0xFF, sizeof(ADData));
    cases.push_back({"every byte 0xFF", ones});
    cases.push_back({"every byte zero", ImageFixture()});
    cases.push_back({"counts past their tables", CountsPastTheirTables(chinese)});
    cases.push_back({"indexes out of range", IndexesOutOfRange(chinese)});
    cases.push_back({"fields of 0xFF", FieldsOfFF(chinese)});
    cases.push_back({"names that are not UTF-8", NamesNotUtf8(chinese)});
    cases.push_back({"drafts behind an empty draft", DraftsBehindAnEmptyDraft(chinese)});
    cases.push_back({"every table full", full});
    cases.push_back({"every table full, counts past them", CountsPastTheirTables(full)});
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const std::string n = ", seed " + std::to_string(seed);
        cases.push_back({"random bytes" + n, ImageFixture::Random(seed)});
        cases.push_back({"default image, 400 random bytes" + n, Patched(chinese, seed, 400)});
        cases.push_back({"default image, 60 random fields" + n, FieldsPatched(chinese, seed, 60)});
        cases.push_back({"full tables, 60 random fields" + n, FieldsPatched(full, 100 + seed, 60)});
        cases.push_back({"default image, 40 random texts" + n, TextsPatched(chinese, seed, 40)});
        cases.push_back({"full tables, 40 random texts" + n, TextsPatched(full, 100 + seed, 40)});
    }
    return cases;
}

// ---- the property --------------------------------------------------------------------------------

class SaveFixedPointTest : public MainWindowTest {
protected:
    void Open(const std::string& path) {
        m_fileAnswers.push_back(plat::FileDialogResult{true, path});
        m_frame->OnCommand(res::ID_FILE_OPEN);
    }
    // File Save at a time of its own, so anything else that follows the clock shows as a difference.
    std::vector<unsigned char> Save(const std::string& path, int minute) {
        m_clock.Set(2024 + minute, 1 + minute % 12, 1 + minute, minute % 24, minute, 59 - minute);
        m_fileAnswers.push_back(plat::FileDialogResult{true, path});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        return ReadFile(path);
    }
    void ShowEveryPage() {
        for (int index = 1; index <= 15; ++index)
            m_view->ShowPage(index);
        m_view->ShowPage(1);
    }

    plat::ManualClock m_clock;
    plat::ScopedClock m_useClock{&m_clock};
};

TEST_F(SaveFixedPointTest, ASaveOfASavedFileChangesNothingButTheStamp) {
    StartMainWindow();
    for (const Case& c : Cases(m_dir)) {
        SCOPED_TRACE(c.name);
        WriteFile(m_dir + "crafted.bin", Bytes(c.image));
        Open(m_dir + "crafted.bin");
        const std::vector<unsigned char> first = Save(m_dir + "first.bin", 1);
        ASSERT_EQ(first.size(), sizeof(ADData));

        Open(m_dir + "first.bin");
        EXPECT_EQ(Differences(first, Save(m_dir + "second.bin", 2)), "") << "saved straight after the open";

        Open(m_dir + "first.bin");
        ShowEveryPage();
        EXPECT_EQ(Differences(first, Save(m_dir + "third.bin", 3)), "") << "saved after every page was shown";
    }
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front().text;
}

// The same from a main form as it starts, with only the system page built: the first save builds
// the others, each refreshed from the image as the saves of the pages before it left it.
TEST_F(SaveFixedPointTest, PagesBuiltByTheFirstSave) {
    for (const Case& c : Cases(m_dir)) {
        SCOPED_TRACE(c.name);
        StartMainWindow();
        WriteFile(m_dir + "crafted.bin", Bytes(c.image));
        Open(m_dir + "crafted.bin");
        const std::vector<unsigned char> first = Save(m_dir + "first.bin", 1);
        Open(m_dir + "first.bin");
        EXPECT_EQ(Differences(first, Save(m_dir + "second.bin", 2)), "");
        DestroyMainWindow();
        m_frame = nullptr;
        m_view = nullptr;
    }
}

} // namespace
