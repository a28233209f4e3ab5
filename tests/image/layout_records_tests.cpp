// Record fields: a value written through a struct member lands at the documented image offset,
// least significant byte first, and touches no other byte; a value poked at the documented offset
// reads back through the member. The fixture's field table holds the documented offsets.
#include "image/ADData.h"
#include "tests/support/ImageFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

// One table row: a field key for the fixture's offset table, plus a struct-side writer and reader
// that reach the same field through ADData members.
struct NumericCase {
    const char* field;
    // record and element must match the array indices written inside the row's member path,
    // because the test looks up the documented offset only from these two numbers.
    int record;
    int element;
    // Both pointers come from captureless lambdas, which convert to plain function pointers, so
    // the table can be a constant array.
    void (*write)(ADData&, std::uint32_t);
    std::uint32_t (*read)(const ADData&);
};

// expr is pasted after "d.", so it can be any member path, including array subscripts. The writer
// assigns a 32-bit value into the member, converting it to the member's type. The reader widens
// the member to 32 bits for comparison.
#define FIELD(name, record, element, expr)                                                                   \
    NumericCase {                                                                                            \
        name, record, element, [](ADData& d, std::uint32_t v) { d.expr = v; },                               \
            [](const ADData& d) { return static_cast<std::uint32_t>(d.expr); }                               \
    }

// Each row names a fixture field key, a record index and an element index, and a member path into
// ADData that must point at the same bytes. A field listed more than once, such as
// digitalChannels[0], [3], [7] and [511], is checked at several array positions, so a wrong record
// stride shows as a mismatch. Rows for single structs pass 0, 0. The key string is looked up by
// the fixture and can differ from the member's name, as in the description.offsets row.
const NumericCase kNumericFields[] = {
    FIELD("ADDBDescription.magic", 0, 0, description.magic),
    FIELD("ADDBDescription.offsets", 0, 9, description.shortcutKeyOffset),

    FIELD("ADSysUserSet.zero00", 0, 0, sysUserSet.zero00),
    FIELD("ADSysUserSet.radioLanguage1", 0, 0, sysUserSet.radioLanguage1),
    FIELD("ADSysUserSet.radioLanguage2", 0, 0, sysUserSet.radioLanguage2),
    FIELD("ADSysUserSet.radioLanguage", 0, 0, sysUserSet.radioLanguage),
    FIELD("ADSysUserSet.radioLanguageCopy", 0, 0, sysUserSet.radioLanguageCopy),
    FIELD("ADSysUserSet.radioLanguageFlag", 0, 0, sysUserSet.radioLanguageFlag),
    FIELD("ADSysUserSet.backlightTime", 0, 0, sysUserSet.backlightTime),
    FIELD("ADSysUserSet.backlightFlag", 0, 0, sysUserSet.backlightFlag),
    FIELD("ADSysUserSet.backlightBrightness", 0, 0, sysUserSet.backlightBrightness),
    FIELD("ADSysUserSet.keypadBacklight", 0, 0, sysUserSet.keypadBacklight),
    FIELD("ADSysUserSet.keypadBacklightDelay", 0, 0, sysUserSet.keypadBacklightDelay),
    FIELD("ADSysUserSet.keypadLock", 0, 0, sysUserSet.keypadLock),
    FIELD("ADSysUserSet.keypadLockTime", 0, 0, sysUserSet.keypadLockTime),
    FIELD("ADSysUserSet.manDown", 0, 0, sysUserSet.manDown),
    FIELD("ADSysUserSet.manDownTime", 0, 0, sysUserSet.manDownTime),
    FIELD("ADSysUserSet.workAlone", 0, 0, sysUserSet.workAlone),
    FIELD("ADSysUserSet.workAloneTime", 0, 0, sysUserSet.workAloneTime),
    FIELD("ADSysUserSet.zero3b", 0, 0, sysUserSet.zero3b),
    FIELD("ADSysUserSet.gpsBits", 0, 0, sysUserSet.gpsBits),
    FIELD("ADSysUserSet.zero3d", 0, 0, sysUserSet.zero3d),
    FIELD("ADSysUserSet.zero62", 0, 0, sysUserSet.zero62),
    FIELD("ADSysUserSet.zero66", 0, 0, sysUserSet.zero66),
    FIELD("ADSysUserSet.volume", 0, 0, sysUserSet.volume),
    FIELD("ADSysUserSet.vox", 0, 0, sysUserSet.vox),
    FIELD("ADSysUserSet.bluetooth", 0, 0, sysUserSet.bluetooth),
    FIELD("ADSysUserSet.power", 0, 0, sysUserSet.power),
    FIELD("ADSysUserSet.scan", 0, 0, sysUserSet.scan),
    FIELD("ADSysUserSet.record", 0, 0, sysUserSet.record),
    FIELD("ADSysUserSet.zero6d", 0, 0, sysUserSet.zero6d),
    FIELD("ADSysUserSet.analogBits", 0, 0, sysUserSet.analogBits),
    FIELD("ADSysUserSet.squelchLevel", 0, 0, sysUserSet.squelchLevel),
    FIELD("ADSysUserSet.tailAudio", 0, 0, sysUserSet.tailAudio),
    FIELD("ADSysUserSet.voxDelay", 0, 0, sysUserSet.voxDelay),
    FIELD("ADSysUserSet.tot", 0, 0, sysUserSet.tot),
    FIELD("ADSysUserSet.zero77", 0, 0, sysUserSet.zero77),
    FIELD("ADSysUserSet.zero79", 0, 0, sysUserSet.zero79),
    FIELD("ADSysUserSet.sos", 0, 0, sysUserSet.sos),
    FIELD("ADSysUserSet.channelDisplay", 0, 0, sysUserSet.channelDisplay),
    FIELD("ADSysUserSet.messageBits", 0, 0, sysUserSet.messageBits),
    FIELD("ADSysUserSet.micNoiseReduction", 0, 0, sysUserSet.micNoiseReduction),
    FIELD("ADSysUserSet.spkNoiseReduction", 0, 0, sysUserSet.spkNoiseReduction),
    FIELD("ADSysUserSet.nfc", 0, 0, sysUserSet.nfc),
    FIELD("ADSysUserSet.recordingFormat", 0, 0, sysUserSet.recordingFormat),
    FIELD("ADSysUserSet.txAdmit", 0, 0, sysUserSet.txAdmit),
    FIELD("ADSysUserSet.kept86", 0, 0, sysUserSet.kept86),
    FIELD("ADSysUserSet.programPasswordOn", 0, 0, sysUserSet.programPasswordOn),
    FIELD("ADSysUserSet.batterySave", 0, 0, sysUserSet.batterySave),
    FIELD("ADSysUserSet.saveYear", 0, 0, sysUserSet.saveYear),
    FIELD("ADSysUserSet.saveMonth", 0, 0, sysUserSet.saveMonth),
    FIELD("ADSysUserSet.saveDay", 0, 0, sysUserSet.saveDay),
    FIELD("ADSysUserSet.saveHour", 0, 0, sysUserSet.saveHour),
    FIELD("ADSysUserSet.saveMinute", 0, 0, sysUserSet.saveMinute),
    FIELD("ADSysUserSet.saveSecond", 0, 0, sysUserSet.saveSecond),
    FIELD("ADSysUserSet.saveWeekday", 0, 0, sysUserSet.saveWeekday),

    FIELD("ADEncryptKey.mode", 0, 0, sysUserSet.keys[0].mode),
    FIELD("ADEncryptKey.mode", 4, 0, sysUserSet.keys[4].mode),
    FIELD("ADEncryptKey.keyByte", 2, 0, sysUserSet.keys[2].key[0]),
    FIELD("ADEncryptKey.keyByte", 4, 31, sysUserSet.keys[4].key[31]),

    FIELD("ADDigitalChannelHead.tag", 0, 0, digitalHead.tag),
    FIELD("ADDigitalChannelHead.count", 0, 0, digitalHead.count),
    FIELD("ADDigitalChannel.txFrequency", 0, 0, digitalChannels[0].txFrequency),
    FIELD("ADDigitalChannel.rxFrequency", 3, 0, digitalChannels[3].rxFrequency),
    FIELD("ADDigitalChannel.colourCode", 511, 0, digitalChannels[511].colourCode),
    FIELD("ADDigitalChannel.txAdmit", 7, 0, digitalChannels[7].txAdmit),
    FIELD("ADDigitalChannel.timeSlot", 7, 0, digitalChannels[7].timeSlot),
    FIELD("ADDigitalChannel.callType", 7, 0, digitalChannels[7].callType),
    FIELD("ADDigitalChannel.txContact", 7, 0, digitalChannels[7].txContact),
    FIELD("ADDigitalChannel.rxGroup", 7, 0, digitalChannels[7].rxGroup),
    FIELD("ADDigitalChannel.encryptKey", 7, 0, digitalChannels[7].encryptKey),
    FIELD("ADDigitalChannel.scanList", 7, 0, digitalChannels[7].scanList),
    FIELD("ADDigitalChannel.roamList", 7, 0, digitalChannels[7].roamList),
    FIELD("ADDigitalChannel.ipSiteConnect", 7, 0, digitalChannels[7].ipSiteConnect),
    FIELD("ADDigitalChannel.dualCapacityDirectMode", 7, 0, digitalChannels[7].dualCapacityDirectMode),
    FIELD("ADDigitalChannel.txPower", 511, 0, digitalChannels[511].txPower),

    FIELD("ADAnalogChannelHead.tag", 0, 0, analogHead.tag),
    FIELD("ADAnalogChannelHead.count", 0, 0, analogHead.count),
    FIELD("ADAnalogChannel.rxFrequency", 0, 0, analogChannels[0].rxFrequency),
    FIELD("ADAnalogChannel.txFrequency", 5, 0, analogChannels[5].txFrequency),
    FIELD("ADAnalogChannel.rxTone", 5, 0, analogChannels[5].rxTone),
    FIELD("ADAnalogChannel.txTone", 5, 0, analogChannels[5].txTone),
    FIELD("ADAnalogChannel.flags", 5, 0, analogChannels[5].flags),
    FIELD("ADAnalogChannel.kept2d", 5, 0, analogChannels[5].kept2d),
    FIELD("ADAnalogChannel.tailRevert", 5, 0, analogChannels[5].tailRevert),
    FIELD("ADAnalogChannel.scanList", 511, 0, analogChannels[511].scanList),

    FIELD("ADZoneHead.zoneCount", 0, 0, zoneHead.zoneCount),
    FIELD("ADZoneHead.currentZone", 0, 0, zoneHead.currentZone),
    FIELD("ADZone.memberCount", 4, 0, zones[4].memberCount),
    FIELD("ADZone.zero22", 4, 0, zones[4].zero22),
    FIELD("ADZone.memberType", 0, 0, zones[0].members[0].type),
    FIELD("ADZone.memberIndex", 0, 0, zones[0].members[0].index),
    FIELD("ADZone.memberType", 4, 99, zones[4].members[99].type),
    FIELD("ADZone.memberIndex", 4, 99, zones[4].members[99].index),
    FIELD("ADZone.memberIndex", 31, 50, zones[31].members[50].index),

    FIELD("ADContactsHead.recordSize", 0, 0, contactsHead.recordSize),
    FIELD("ADContactsHead.groupCount", 0, 0, contactsHead.groupCount),
    FIELD("ADContactsHead.privateCount", 0, 0, contactsHead.privateCount),
    FIELD("ADContactsHead.kept", 0, 0, contactsHead.kept),

    FIELD("ADRcvGroupHead.groupsInUse", 0, 0, rcvGroupHead.groupsInUse),
    FIELD("ADRcvGroup.memberCount", 6, 0, rcvGroups[6].memberCount),
    FIELD("ADRcvGroup.member", 6, 0, rcvGroups[6].members[0]),
    FIELD("ADRcvGroup.member", 7, 99, rcvGroups[7].members[99]),

    FIELD("ADShortMsgHead.kept", 0, 0, shortMsgHead.kept),
    FIELD("ADShortMsgHead.inboxCount", 0, 0, shortMsgHead.inboxCount),
    FIELD("ADShortMsgHead.outboxCount", 0, 0, shortMsgHead.outboxCount),
    FIELD("ADShortMsgHead.draftCount", 0, 0, shortMsgHead.draftCount),
    FIELD("ADShortMsgContent.type", 50, 0, shortMsgs[50].type),
    FIELD("ADShortMsgContent.kept01", 50, 0, shortMsgs[50].kept01),
    FIELD("ADShortMsgContent.receiverType", 74, 0, shortMsgs[74].receiverType),

    FIELD("ADCallRecordHead.groupCount", 0, 0, callRecordHead.groupCount),
    FIELD("ADCallRecordHead.privateCount", 0, 0, callRecordHead.privateCount),
    FIELD("ADCallRecordHead.kept", 0, 0, callRecordHead.kept),
    FIELD("ADCallRecord.callType", 20, 0, callRecords[20].callType),
    FIELD("ADCallRecord.number", 20, 0, callRecords[20].number),
    FIELD("ADCallRecord.year", 39, 0, callRecords[39].year),
    FIELD("ADCallRecord.month", 39, 0, callRecords[39].month),
    FIELD("ADCallRecord.day", 39, 0, callRecords[39].day),
    FIELD("ADCallRecord.hour", 39, 0, callRecords[39].hour),
    FIELD("ADCallRecord.minute", 39, 0, callRecords[39].minute),
    FIELD("ADCallRecord.second", 39, 0, callRecords[39].second),

    FIELD("DBScan.listsWithMembers", 0, 0, scan.listsWithMembers),
    FIELD("ADScanList.kept00", 0, 0, scan.lists[0].kept00),
    FIELD("ADScanList.memberCount", 0, 0, scan.lists[0].memberCount),
    FIELD("ADScanList.stayTime", 1, 0, scan.lists[1].stayTime),
    FIELD("ADScanList.talkBack", 2, 0, scan.lists[2].talkBack),
    FIELD("ADScanList.memberType", 3, 0, scan.lists[3].members[0].type),
    FIELD("ADScanList.memberIndex", 3, 9, scan.lists[3].members[9].index),

    FIELD("ADRoamListHead.roaming", 0, 0, roamList.head.roaming),
    FIELD("ADRoamListHead.listsWithMembers", 0, 0, roamList.head.listsWithMembers),
    FIELD("ADRoamListHead.beaconInterval", 0, 0, roamList.head.beaconInterval),
    FIELD("ADRoamListHead.activeSiteRoam", 0, 0, roamList.head.activeSiteRoam),
    FIELD("ADRoamListItem.kept00", 0, 0, roamList.items[0].kept00),
    FIELD("ADRoamListItem.memberCount", 0, 0, roamList.items[0].memberCount),
    FIELD("ADRoamListItem.rssiThreshold", 1, 0, roamList.items[1].rssiThreshold),
    FIELD("ADRoamListItem.memberKept", 2, 0, roamList.items[2].members[0].kept),
    FIELD("ADRoamListItem.memberIndex", 3, 9, roamList.items[3].members[9].index),

    FIELD("ADExtraSetting.digitalMicGain", 0, 0, extraSetting.digitalMicGain),
    FIELD("ADExtraSetting.analogMicGain", 0, 0, extraSetting.analogMicGain),
    FIELD("ADExtraSetting.spkGainRegister", 0, 0, extraSetting.spkGainRegister),
    FIELD("ADExtraSetting.remoteRx", 0, 0, extraSetting.remoteRx),
    FIELD("ADExtraSetting.remoteTx", 0, 0, extraSetting.remoteTx),
    FIELD("ADExtraSetting.keyFunction", 0, 0, extraSetting.keyFunctions[0]),
    FIELD("ADExtraSetting.keyFunction", 0, 9, extraSetting.keyFunctions[9]),
    FIELD("ADExtraSetting.longPressTime", 0, 0, extraSetting.longPressTime),
};

#undef FIELD

// Builds the mask for the low width bytes, for example width 2 gives 0xFFFF and width 1 gives
// 0xFF. Width 4 and up is handled separately because shifting 1u by 32 bits is undefined.
std::uint32_t Mask(std::size_t width) {
    return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
}

// Each field is checked both ways against a patterned image. A struct write must change exactly
// the documented bytes. A write at the documented offset must read back through the member.
TEST(RecordFields, NamedFieldsSitAtTheirOffsetsLittleEndian) {
    const ImageFixture pattern = ImageFixture::Pattern();
    for (const auto& c : kNumericFields) {
        SCOPED_TRACE(testing::Message() << c.field << " record " << c.record << " element " << c.element);
        // The fixture's table, not the struct layout, gives the expected offset and width. This is
        // what ties the member path to the documented position.
        const std::size_t offset = ImageFixture::Offset(c.field, c.record, c.element);
        const std::size_t width = ImageFixture::Width(c.field);
        // ASSERT ends the whole test here, skipping the remaining rows, so that the pattern bytes
        // are never indexed past the image.
        ASSERT_LT(offset, kImageSize);
        // Every byte of the value differs from the pattern's byte there, so a short write shows.
        std::uint32_t value = 0;
        // The loop runs from the highest byte down, so the byte at offset ends up in the low 8
        // bits. For example, with width 2 and pattern bytes 0x12, 0x34, the loop yields 0xCB first
        // and then 0xCBED, which a little-endian store lays out as 0xED, 0xCB.
        for (std::size_t i = width; i-- > 0;)
            value = (value << 8) | static_cast<std::uint8_t>(~pattern.bytes()[offset + i]);

        // Each check works on its own copy of the pattern, so the byte comparison below sees only
        // this one write.
        ImageFixture viaStruct = pattern;
        c.write(viaStruct.data(), value);
        EXPECT_EQ(viaStruct.Get(c.field, c.record, c.element), value);
        // The changed bytes must number exactly width. Because every value byte was chosen to
        // differ from the pattern, a count below width means a short write, and a count above
        // means neighbouring bytes were touched.
        const auto changed = DifferingOffsets(pattern.data(), viaStruct.data());
        ASSERT_EQ(changed.size(), width) << "the write spilled over or fell short";
        // Together with the count check, this pins the first changed byte to the documented start
        // offset.
        EXPECT_EQ(changed.front(), offset);

        // This is the reverse direction: the fixture writes the value at the documented offset,
        // and the member must see it.
        ImageFixture viaOffset = pattern;
        viaOffset.Set(c.field, c.record, c.element, value);
        // Only the field's width is compared, so high bits the reader adds when widening a
        // narrower member do not cause a false mismatch.
        EXPECT_EQ(c.read(viaOffset.data()) & Mask(width), value);
    }
}

// A row for an array field, checked only for where it starts and how long it is, not for its
// contents.
struct TextCase {
    const char* field;
    int record;
    // This returns the address of the array's first byte inside the given ADData. The test
    // subtracts it from the fixture's byte base to get an offset.
    std::uint8_t* (*bytes)(ADData&);
    // The size comes from sizeof on the member's declaration, so a change to the declared array
    // length shows up against the fixture's width.
    std::size_t size;
};

// sizeof(type::member) names a non-static member without an object, which is allowed in this
// unevaluated context. The type and member arguments must name the same array as expr.
#define TEXTI(name, record, expr, type, member)                                                              \
    TextCase {                                                                                               \
        name, record, [](ADData& d) { return &d.expr[0]; }, sizeof(type::member)                             \
    }

// The rows cover text and key arrays at chosen record indices, such as contacts[1023] and
// contacts[1073], as well as reserved byte runs. This way, bytes the program carries through are
// also pinned to their documented place and length.
const TextCase kTextFields[] = {
    TEXTI("ADSysUserSet.radioId", 0, sysUserSet.radioId, ADSysUserSet, radioId),
    TEXTI("ADSysUserSet.deviceName", 0, sysUserSet.deviceName, ADSysUserSet, deviceName),
    TEXTI("ADSysUserSet.programPassword", 0, sysUserSet.programPassword, ADSysUserSet, programPassword),
    TEXTI("ADEncryptKey.key", 3, sysUserSet.keys[3].key, ADEncryptKey, key),
    TEXTI("ADDigitalChannel.name", 100, digitalChannels[100].name, ADDigitalChannel, name),
    TEXTI("ADAnalogChannel.name", 100, analogChannels[100].name, ADAnalogChannel, name),
    TEXTI("ADZone.name", 3, zones[3].name, ADZone, name),
    TEXTI("ADContact.name", 0, contacts[0].name, ADContact, name),
    TEXTI("ADContact.id", 0, contacts[0].id, ADContact, id),
    TEXTI("ADContact.name", 1023, contacts[1023].name, ADContact, name),
    TEXTI("ADContact.id", 1073, contacts[1073].id, ADContact, id),
    TEXTI("ADRcvGroup.name", 7, rcvGroups[7].name, ADRcvGroup, name),
    TEXTI("ADShortMsgContent.sender", 0, shortMsgs[0].sender, ADShortMsgContent, sender),
    TEXTI("ADShortMsgContent.receiverId", 30, shortMsgs[30].receiverId, ADShortMsgContent, receiverId),
    TEXTI("ADShortMsgContent.sendTime", 30, shortMsgs[30].sendTime, ADShortMsgContent, sendTime),
    TEXTI("ADShortMsgContent.text", 74, shortMsgs[74].text, ADShortMsgContent, text),
    TEXTI("ADScanList.name", 2, scan.lists[2].name, ADScanList, name),
    TEXTI("ADRoamListItem.name", 3, roamList.items[3].name, ADRoamListItem, name),
    // Bytes that are carried through untouched.
    TEXTI("ADSysUserSet.kept03", 0, sysUserSet.kept03, ADSysUserSet, kept03),
    TEXTI("ADSysUserSet.kept70", 0, sysUserSet.kept70, ADSysUserSet, kept70),
    TEXTI("ADSysUserSet.kept7c", 0, sysUserSet.kept7c, ADSysUserSet, kept7c),
    TEXTI("ADSysUserSet.kept99", 0, sysUserSet.kept99, ADSysUserSet, kept99),
    TEXTI("ADPocSetting.kept", 0, pocSetting.kept, ADPocSetting, kept),
    TEXTI("ADDigitalChannel.kept36", 511, digitalChannels[511].kept36, ADDigitalChannel, kept36),
    TEXTI("ADPhoneCallRecord.kept", 19, phoneCallRecords[19].kept, ADPhoneCallRecord, kept),
    TEXTI("ADShortcutKey.kept", 0, shortcutKey.kept, ADShortcutKey, kept),
    TEXTI("ADScanList.kept4c", 3, scan.lists[3].kept4c, ADScanList, kept4c),
    TEXTI("ADRoamListHead.kept05", 0, roamList.head.kept05, ADRoamListHead, kept05),
    TEXTI("ADRoamListItem.kept24", 2, roamList.items[2].kept24, ADRoamListItem, kept24),
    TEXTI("ADExtraSetting.kept10", 0, extraSetting.kept10, ADExtraSetting, kept10),
    TEXTI("ADExtraSetting.kept36", 0, extraSetting.kept36, ADExtraSetting, kept36),
};

#undef TEXTI

// Both checks depend on data() being laid over the same storage that bytes() points to, so the
// pointer difference is an offset into the image.
TEST(RecordFields, ByteFieldsSitAtTheirOffsetsWithTheirWidths) {
    ImageFixture fx;
    for (const auto& c : kTextFields) {
        SCOPED_TRACE(testing::Message() << c.field << " record " << c.record);
        // Only the record index is passed here, so the lookup uses the fixture's default element
        // for these single-array fields.
        EXPECT_EQ(static_cast<std::size_t>(c.bytes(fx.data()) - fx.bytes()),
                  ImageFixture::Offset(c.field, c.record));
        // This compares the member's declared byte length with the documented width, which catches
        // both a truncated array and an overlong one.
        EXPECT_EQ(c.size, ImageFixture::Width(c.field));
    }
}

// Each UTF-16 unit is stored as two bytes, low byte first, in the text byte array.
TEST(RecordFields, MessageTextIsTwentyFiveUtf16UnitsLittleEndian) {
    ImageFixture fx;
    // Unit 0 is written as 0x4F60, so bytes 0 and 1 must read 0x60 and then 0x4F.
    fx.Set("ADShortMsgContent.textUnit", 51, 0, 0x4F60);  // 你
    fx.Set("ADShortMsgContent.textUnit", 51, 24, 0x0041); // the last unit
    const auto& text = fx.data().shortMsgs[51].text;
    // Reading through the struct's raw byte array shows the actual byte order, not a value decoded
    // by the fixture.
    EXPECT_EQ(text[0], 0x60);
    EXPECT_EQ(text[1], 0x4F);
    // Unit 24 is the last of twenty-five, so it occupies bytes 48 and 49 (24 × 2). Its high byte
    // 0x00 must not have spilled into the next field.
    EXPECT_EQ(text[48], 0x41);
    EXPECT_EQ(text[49], 0x00);
    // This ties the unit count to the byte count, so that a change to either constant alone fails
    // here.
    EXPECT_EQ(kShortMsgTextUnits * 2, kShortMsgTextBytes);
}

// The field is written through the member for every record, then read back through the fixture at
// the documented offset.
TEST(RecordFields, OddOffsetWordsNeedNoAlignment) {
    // The call record's number starts at byte 1 of a 12-byte record, so it is misaligned in most
    // records; the sanitizer would report a misaligned load if the field were read through a cast.
    ImageFixture fx;
    // Each record gets 0xF0000000 plus its own index. A read that lands in the wrong record, or at
    // a shifted position within one, returns a different value.
    for (int i = 0; i < kCallRecords; ++i)
        fx.data().callRecords[i].number = 0xF0000000u + static_cast<std::uint32_t>(i);
    // The fixture's Get reads bytes at the documented offset, so it checks placement independently
    // of how the struct member itself is accessed.
    for (int i = 0; i < kCallRecords; ++i)
        EXPECT_EQ(fx.Get("ADCallRecord.number", i), 0xF0000000u + static_cast<std::uint32_t>(i));
}

} // namespace
