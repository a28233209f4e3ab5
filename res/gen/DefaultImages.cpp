#include "res/gen/DefaultImages.h"

#include "image/Codecs.h"
#include "platform/CodePage.h"

#include <cstring>

namespace {

// Each text in both languages, UTF-8 in the source; the image stores names the way the pages do,
// from the ANSI form through the name codec.
struct Text {
    const char* chinese;
    const char* english;
    const char* in(DefaultImageLanguage l) const {
        return l == DefaultImageLanguage::Chinese ? chinese : english;
    }
};

void Name(std::uint8_t* field, std::size_t width, const Text& text, DefaultImageLanguage l) {
    StoreName(field, width, cp::A(text.in(l)));
}

struct Digital {
    Text name;
    const char* tx;
    const char* rx;
    std::uint8_t slot;
};

// Simplex pairs first, then a repeater pair on both time slots; all in 400-470 MHz.
const Digital kDigital[] = {
    {{"数字信道1", "Digital 1"}, "430.025000", "430.025000", 1},
    {{"数字信道2", "Digital 2"}, "431.025000", "431.025000", 2},
    {{"中继时隙1", "Repeater TS1"}, "433.400000", "438.400000", 1},
    {{"中继时隙2", "Repeater TS2"}, "433.400000", "438.400000", 2},
};

struct Analog {
    Text name;
    const char* freq; // simplex: RX and TX the same
    const char* tone; // RX and TX tone text as the analog page lists it
    bool narrow;      // 12.5 kHz
    bool highPower;
};

// Record 0 lies in 400-470 MHz, so a loaded default image selects that band.
const Analog kAnalog[] = {
    {{"模拟信道1", "Analog 1"}, "409.750000", "OFF", false, true},
    {{"模拟信道2", "Analog 2"}, "433.500000", "67.0", false, true},
    {{"PMR446 信道1", "PMR446 CH1"}, "446.006250", "D023N", true, false},
    {{"FRS 信道1", "FRS CH1"}, "462.562500", "88.5", true, false},
};

constexpr int kDigitalCount = sizeof kDigital / sizeof kDigital[0];
constexpr int kAnalogCount = sizeof kAnalog / sizeof kAnalog[0];

void BuildSettings(ADData& d, DefaultImageLanguage l) {
    ADSysUserSet& s = d.sysUserSet;
    // The radio language follows the image: position 0 "Chinese", 1 "English" in the radio's list.
    const std::uint8_t language = l == DefaultImageLanguage::Chinese ? 0 : 1;
    s.radioLanguage1 = language;
    s.radioLanguage2 = language;
    s.radioLanguage = language;
    s.radioLanguageCopy = language;
    s.radioLanguageFlag = language > 0 ? 1 : 0;
    s.backlightTime = 2; // 30 s
    s.backlightFlag = 0;
    s.backlightBrightness = 50; // level 5
    s.keypadBacklight = 1;      // on, for 5 s
    s.keypadBacklightDelay = 5;
    s.keypadLock = 0;
    s.keypadLockTime = 0;
    s.manDown = 0;
    s.manDownTime = 0;
    s.workAlone = 0;
    s.workAloneTime = 0;
    s.gpsBits = 0; // GPS off, report cycle 10 s
    StoreIdText(s.radioId, "1");
    Name(s.deviceName, sizeof s.deviceName, {"对讲机", "QV-510"}, l);
    s.volume = 50;
    s.vox = 0;
    s.bluetooth = 0;
    s.power = 1; // high
    s.scan = 0;
    s.record = 0;
    s.squelchLevel = 3;
    s.tailAudio = 0;                             // 55.0 Hz
    s.voxDelay = 1;                              // 1.0 s
    s.tot = 180;                                 // seconds
    s.sos = 0;                                   // call SOS
    s.channelDisplay = 0;                        // show all
    s.messageBits = 1 << kMsgBitsHeadphoneShift; // standard messages, headphone volume level 2
    s.programPasswordOn = 0;
    s.batterySave = 1; // 1:1
    // A fixed write time keeps the files the same from build to build.
    s.saveYear = 2025;
    s.saveMonth = 1;
    s.saveDay = 1;
    s.saveHour = 8;
    s.saveMinute = 0;
    s.saveSecond = 0;
    s.saveWeekday = 4; // a Wednesday
    for (auto& key : s.keys) {
        key.mode = 1u << kEncryptModeShift; // ARC4, no key typed
        std::memset(key.key, 0xFF, sizeof key.key);
    }

    ADExtraSetting& x = d.extraSetting;
    x.digitalMicGain = 18;
    x.analogMicGain = 18;
    x.spkGainRegister = 0xB3B3; // the RF4819 word the help bar names as its default
    x.remoteRx = 0;
    x.remoteTx = 0;
    // TK, SK1, SK2, P1, P2, each short then long press.
    const std::uint8_t keys[kKeyFunctionCount] = {
        0, 6, // TK: none / emergency alarm on
        3, 5, // SK1: scan / VOX on-off
        4, 8, // SK2: power switching / MIC noise reduction
        1, 2, // P1: manual site roaming / site lock
        0, 0, // P2: none
    };
    std::memcpy(x.keyFunctions, keys, sizeof keys);
    x.longPressTime = 2; // 1 s
}

void BuildChannels(ADData& d, DefaultImageLanguage l) {
    d.digitalHead.tag = kDigitalChannelTag;
    d.digitalHead.count = kDigitalCount;
    for (int i = 0; i < kDigitalCount; ++i) {
        const Digital& c = kDigital[i];
        ADDigitalChannel& r = d.digitalChannels[i];
        Name(r.name, sizeof r.name, c.name, l);
        r.txFrequency = TextToFreqWord(c.tx);
        r.rxFrequency = TextToFreqWord(c.rx);
        r.colourCode = 1;
        r.txAdmit = 0; // always allow
        r.timeSlot = c.slot;
        r.callType = 0; // group call to the all-call contact
        r.txContact = 0;
        r.rxGroup = 0;
        r.encryptKey = 0;
        r.scanList = 0;
        r.roamList = 0;
        r.ipSiteConnect = 0;
        r.dualCapacityDirectMode = 0;
        r.txPower = 1;
    }

    d.analogHead.tag = kAnalogChannelTag;
    d.analogHead.count = kAnalogCount;
    for (int i = 0; i < kAnalogCount; ++i) {
        const Analog& c = kAnalog[i];
        ADAnalogChannel& r = d.analogChannels[i];
        Name(r.name, sizeof r.name, c.name, l);
        r.rxFrequency = TextToFreqWord(c.freq);
        r.txFrequency = TextToFreqWord(c.freq);
        r.rxTone = TextToToneCode(c.tone);
        r.txTone = TextToToneCode(c.tone);
        // As the analog page saves it: spec code "OFF", compander and scramble "No" (the second
        // items), the power and bandwidth chosen, and the saved mark.
        r.flags = static_cast<std::uint8_t>(kAnalogFlagSpecCode | kAnalogFlagCompander | kAnalogFlagScramble |
                                            (c.highPower ? kAnalogFlagTxPower : 0) |
                                            (c.narrow ? kAnalogFlagNarrow : 0) | kAnalogFlagSaved);
        r.tailRevert = 0;
        r.scanList = 0;
    }
}

void BuildZones(ADData& d, DefaultImageLanguage l) {
    // Unused member slots hold what the channel picker writes into them.
    for (int z = 0; z < kZonesUsed; ++z) {
        for (auto& m : d.zones[z].members) {
            m.type = kFreeSlotType;
            m.index = kFreeSlotIndex;
        }
    }
    ADZone& zone = d.zones[0];
    Name(zone.name, sizeof zone.name, {"区域1", "Zone 1"}, l);
    int n = 0;
    for (int i = 0; i < kDigitalCount; ++i, ++n) {
        zone.members[n].type = kChannelTypeDigital;
        zone.members[n].index = static_cast<std::uint16_t>(i);
    }
    for (int i = 0; i < kAnalogCount; ++i, ++n) {
        zone.members[n].type = kChannelTypeAnalog;
        zone.members[n].index = static_cast<std::uint16_t>(i);
    }
    zone.memberCount = static_cast<std::uint16_t>(n);
    d.zoneHead.zoneCount = 1;
    d.zoneHead.currentZone = 0;
}

void BuildContacts(ADData& d, DefaultImageLanguage l) {
    d.contactsHead.recordSize = kContactRecordSize;
    d.contactsHead.groupCount = 1;
    d.contactsHead.privateCount = 0;
    ADContact& all = d.contacts[0];
    Name(all.name, sizeof all.name, {"全呼", "All call"}, l);
    StoreIdText(all.id, kAllCallId);

    d.rcvGroupHead.groupsInUse = 1;
    ADRcvGroup& g = d.rcvGroups[0];
    Name(g.name, sizeof g.name, {"接收组1", "RX Group 1"}, l);
    g.memberCount = 1;
    g.members[0] = 0; // the all-call contact
}

void BuildLists(ADData& d) {
    d.scan.listsWithMembers = 0;
    for (auto& list : d.scan.lists) {
        list.memberCount = 0;
        list.stayTime = 3;
        list.talkBack = 0;
        for (auto& m : list.members) {
            m.type = kFreeSlotIndex;
            m.index = kFreeSlotIndex;
        }
    }
    ADRoamListHead& h = d.roamList.head;
    h.roaming = 0;
    h.listsWithMembers = 0;
    h.beaconInterval = 60;
    h.activeSiteRoam = 0;
    for (auto& list : d.roamList.items) {
        list.memberCount = 0;
        list.rssiThreshold = -100;
        for (auto& m : list.members)
            m.index = kFreeSlotIndex;
    }
}

} // namespace

void BuildDefaultImage(ADData& image, DefaultImageLanguage language) {
    std::memset(&image, 0, sizeof image);
    InitADDBDescription(image);
    BuildSettings(image, language);
    BuildChannels(image, language);
    BuildZones(image, language);
    BuildContacts(image, language);
    BuildLists(image);
    // Messages, call logs and the sections no page edits stay empty.
}

const char* DefaultImageFileName(DefaultImageLanguage language) {
    return language == DefaultImageLanguage::Chinese ? "DefaultChinese.bin" : "DefaultEnglish.bin";
}
