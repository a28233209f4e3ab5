// A configuration image for tests, with its fields reachable by name.
//
// The field table below is written from the image's documented byte layout, independently of the
// structs in image/ADData.h, so a test that writes through a struct member and reads back through
// this table (or the other way round) checks the struct against the documented layout.
//
//   ImageFixture fx = ImageFixture::Pattern();
//   fx.Set("ADDigitalChannel.rxFrequency", 3, 0x12345678);      // record 3
//   fx.Get("ADZone.memberIndex", 2, 7);                          // zone 2, member 7
//   fx.SetText("ADContact.name", 512, "Private 001");
//   fx.data().sysUserSet.tot                                     // the same bytes through the structs
//
// Field names are "<record>.<field>"; the bytes nobody reads or writes are fields named kept*. Element fields
// (zone, scan and roam members, Rx group members, encryption key bytes, key functions) take an element index
// after the record index.
#pragma once

#include "image/ADData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testimage {

// Locates one kind of record in the image: record n starts at base + stride * n, for n from 0 to
// count - 1, so ADDigitalChannel record 3 starts at 450 + 60 * 3 = 630.
struct RecordSpec {
    std::string_view name;
    std::size_t base;   // image offset of record 0
    std::size_t stride; // bytes per record
    int count;
};

// Locates one field inside a record. An element field repeats `elements` times, each
// `elementStride` bytes after the last. For ADZone.memberIndex that gives 0x24 + 3 * k for k from
// 0 to 99. A plain field has stride 0 and one element, so only element 0 is accepted for it.
struct FieldSpec {
    std::string_view name;     // "<record>.<field>"
    std::size_t offset;        // inside the record
    std::size_t width;         // bytes
    std::size_t elementStride; // 0 for a plain field
    int elements;              // 1 for a plain field
};

// Most records follow one another without gaps. For example, ADDigitalChannel's 512 records of 60
// bytes end at 450 + 30720 = 31170, where ADAnalogChannelHead begins. Two spans nest instead.
// ADEncryptKey (201 to 381) lies inside ADSysUserSet (44 to 381), starting at its offset 0x9d,
// right after kept99. ADScanList (104203 to 104523) lies inside DBScan, 4 bytes after its start.
inline constexpr RecordSpec kRecords[] = {
    {"ADDBDescription", 0, 44, 1},
    {"ADSysUserSet", 44, 337, 1},
    {"ADEncryptKey", 201, 36, 5},
    {"ADPocSetting", 381, 65, 1},
    {"ADDigitalChannelHead", 446, 4, 1},
    {"ADDigitalChannel", 450, 60, 512},
    {"ADAnalogChannelHead", 31170, 4, 1},
    {"ADAnalogChannel", 31174, 48, 512},
    {"ADZoneHead", 55750, 3, 1},
    {"ADZone", 55753, 335, 32},
    {"ADContactsHead", 66473, 8, 1},
    {"ADContact", 66481, 26, 1074},
    {"ADRcvGroupHead", 94405, 1, 1},
    {"ADRcvGroup", 94406, 234, 8},
    {"ADShortMsgHead", 96278, 4, 1},
    {"ADShortMsgContent", 96282, 91, 75},
    {"ADCallRecordHead", 103107, 3, 1},
    {"ADCallRecord", 103110, 12, 40},
    {"ADPhoneCallRecord", 103590, 28, 20},
    {"ADShortcutKey", 104150, 49, 1},
    {"DBScan", 104199, 324, 1},
    {"ADScanList", 104203, 80, 4},
    {"ADRoamListHead", 104523, 8, 1},
    {"ADRoamListItem", 104531, 80, 4},
    {"ADExtraSetting", 104851, 106, 1},
};

// Entries are grouped by record but not always in offset order: ADSysUserSet.kept03 comes last,
// and ADAnalogChannel.kept2d follows tailRevert. Some entries cover the same bytes on purpose.
// ADEncryptKey.key and its 32 keyByte elements are one example. ADShortMsgContent.text and its 25
// two-byte textUnit elements are another. The element fields fill their records exactly: ADZone's
// 100 members of 3 bytes from 0x23 end at 335, the zone stride.
inline constexpr FieldSpec kFields[] = {
    {"ADDBDescription.magic", 0, 4, 0, 1},
    {"ADDBDescription.offsets", 4, 4, 4, 10},

    {"ADSysUserSet.zero00", 0x00, 1, 0, 1},
    {"ADSysUserSet.radioLanguage1", 0x01, 1, 0, 1},
    {"ADSysUserSet.radioLanguage2", 0x02, 1, 0, 1},
    {"ADSysUserSet.radioLanguage", 0x2d, 1, 0, 1},
    {"ADSysUserSet.radioLanguageCopy", 0x2e, 1, 0, 1},
    {"ADSysUserSet.radioLanguageFlag", 0x2f, 1, 0, 1},
    {"ADSysUserSet.backlightTime", 0x30, 1, 0, 1},
    {"ADSysUserSet.backlightFlag", 0x31, 1, 0, 1},
    {"ADSysUserSet.backlightBrightness", 0x32, 1, 0, 1},
    {"ADSysUserSet.keypadBacklight", 0x33, 1, 0, 1},
    {"ADSysUserSet.keypadBacklightDelay", 0x34, 1, 0, 1},
    {"ADSysUserSet.keypadLock", 0x35, 1, 0, 1},
    {"ADSysUserSet.keypadLockTime", 0x36, 1, 0, 1},
    {"ADSysUserSet.manDown", 0x37, 1, 0, 1},
    {"ADSysUserSet.manDownTime", 0x38, 1, 0, 1},
    {"ADSysUserSet.workAlone", 0x39, 1, 0, 1},
    {"ADSysUserSet.workAloneTime", 0x3a, 1, 0, 1},
    {"ADSysUserSet.zero3b", 0x3b, 1, 0, 1},
    {"ADSysUserSet.gpsBits", 0x3c, 1, 0, 1},
    {"ADSysUserSet.zero3d", 0x3d, 4, 0, 1},
    {"ADSysUserSet.radioId", 0x41, 12, 0, 1},
    {"ADSysUserSet.deviceName", 0x4d, 21, 0, 1},
    {"ADSysUserSet.zero62", 0x62, 4, 0, 1},
    {"ADSysUserSet.zero66", 0x66, 1, 0, 1},
    {"ADSysUserSet.volume", 0x67, 1, 0, 1},
    {"ADSysUserSet.vox", 0x68, 1, 0, 1},
    {"ADSysUserSet.bluetooth", 0x69, 1, 0, 1},
    {"ADSysUserSet.power", 0x6a, 1, 0, 1},
    {"ADSysUserSet.scan", 0x6b, 1, 0, 1},
    {"ADSysUserSet.record", 0x6c, 1, 0, 1},
    {"ADSysUserSet.zero6d", 0x6d, 1, 0, 1},
    {"ADSysUserSet.analogBits", 0x6e, 1, 0, 1},
    {"ADSysUserSet.squelchLevel", 0x6f, 1, 0, 1},
    {"ADSysUserSet.tailAudio", 0x74, 1, 0, 1},
    {"ADSysUserSet.voxDelay", 0x75, 1, 0, 1},
    {"ADSysUserSet.tot", 0x76, 1, 0, 1},
    {"ADSysUserSet.zero77", 0x77, 2, 0, 1},
    {"ADSysUserSet.zero79", 0x79, 1, 0, 1},
    {"ADSysUserSet.sos", 0x7a, 1, 0, 1},
    {"ADSysUserSet.channelDisplay", 0x7b, 1, 0, 1},
    {"ADSysUserSet.messageBits", 0x80, 1, 0, 1},
    {"ADSysUserSet.micNoiseReduction", 0x81, 1, 0, 1},
    {"ADSysUserSet.spkNoiseReduction", 0x82, 1, 0, 1},
    {"ADSysUserSet.nfc", 0x83, 1, 0, 1},
    {"ADSysUserSet.recordingFormat", 0x84, 1, 0, 1},
    {"ADSysUserSet.txAdmit", 0x85, 1, 0, 1},
    {"ADSysUserSet.programPasswordOn", 0x87, 1, 0, 1},
    {"ADSysUserSet.programPassword", 0x88, 8, 0, 1},
    {"ADSysUserSet.batterySave", 0x90, 1, 0, 1},
    {"ADSysUserSet.saveYear", 0x91, 2, 0, 1},
    {"ADSysUserSet.saveMonth", 0x93, 1, 0, 1},
    {"ADSysUserSet.saveDay", 0x94, 1, 0, 1},
    {"ADSysUserSet.saveHour", 0x95, 1, 0, 1},
    {"ADSysUserSet.saveMinute", 0x96, 1, 0, 1},
    {"ADSysUserSet.saveSecond", 0x97, 1, 0, 1},
    {"ADSysUserSet.saveWeekday", 0x98, 1, 0, 1},
    {"ADSysUserSet.kept03", 0x03, 42, 0, 1},
    {"ADSysUserSet.kept70", 0x70, 4, 0, 1},
    {"ADSysUserSet.kept7c", 0x7c, 4, 0, 1},
    {"ADSysUserSet.kept86", 0x86, 1, 0, 1},
    {"ADSysUserSet.kept99", 0x99, 4, 0, 1},

    {"ADPocSetting.kept", 0, 65, 0, 1},

    {"ADEncryptKey.mode", 0, 4, 0, 1},
    {"ADEncryptKey.key", 4, 32, 0, 1},
    {"ADEncryptKey.keyByte", 4, 1, 1, 32},

    {"ADDigitalChannelHead.tag", 0, 2, 0, 1},
    {"ADDigitalChannelHead.count", 2, 2, 0, 1},
    {"ADDigitalChannel.name", 0x00, 32, 0, 1},
    {"ADDigitalChannel.txFrequency", 0x20, 4, 0, 1},
    {"ADDigitalChannel.rxFrequency", 0x24, 4, 0, 1},
    {"ADDigitalChannel.colourCode", 0x28, 1, 0, 1},
    {"ADDigitalChannel.txAdmit", 0x29, 1, 0, 1},
    {"ADDigitalChannel.timeSlot", 0x2a, 1, 0, 1},
    {"ADDigitalChannel.callType", 0x2b, 1, 0, 1},
    {"ADDigitalChannel.txContact", 0x2c, 2, 0, 1},
    {"ADDigitalChannel.rxGroup", 0x2e, 2, 0, 1},
    {"ADDigitalChannel.encryptKey", 0x30, 1, 0, 1},
    {"ADDigitalChannel.scanList", 0x31, 1, 0, 1},
    {"ADDigitalChannel.roamList", 0x32, 1, 0, 1},
    {"ADDigitalChannel.ipSiteConnect", 0x33, 1, 0, 1},
    {"ADDigitalChannel.dualCapacityDirectMode", 0x34, 1, 0, 1},
    {"ADDigitalChannel.txPower", 0x35, 1, 0, 1},
    {"ADDigitalChannel.kept36", 0x36, 6, 0, 1},

    {"ADAnalogChannelHead.tag", 0, 2, 0, 1},
    {"ADAnalogChannelHead.count", 2, 2, 0, 1},
    {"ADAnalogChannel.name", 0x00, 32, 0, 1},
    {"ADAnalogChannel.rxFrequency", 0x20, 4, 0, 1},
    {"ADAnalogChannel.txFrequency", 0x24, 4, 0, 1},
    {"ADAnalogChannel.rxTone", 0x28, 2, 0, 1},
    {"ADAnalogChannel.txTone", 0x2a, 2, 0, 1},
    {"ADAnalogChannel.flags", 0x2c, 1, 0, 1},
    {"ADAnalogChannel.tailRevert", 0x2e, 1, 0, 1},
    {"ADAnalogChannel.kept2d", 0x2d, 1, 0, 1},
    {"ADAnalogChannel.scanList", 0x2f, 1, 0, 1},

    {"ADZoneHead.zoneCount", 0, 2, 0, 1},
    {"ADZoneHead.currentZone", 2, 1, 0, 1},
    {"ADZone.name", 0x00, 32, 0, 1},
    {"ADZone.memberCount", 0x20, 2, 0, 1},
    {"ADZone.zero22", 0x22, 1, 0, 1},
    {"ADZone.memberType", 0x23, 1, 3, 100},
    {"ADZone.memberIndex", 0x24, 2, 3, 100},

    {"ADContactsHead.recordSize", 0, 2, 0, 1},
    {"ADContactsHead.groupCount", 2, 2, 0, 1},
    {"ADContactsHead.privateCount", 4, 2, 0, 1},
    {"ADContactsHead.kept", 6, 2, 0, 1},
    {"ADContact.name", 0, 16, 0, 1},
    {"ADContact.id", 16, 10, 0, 1},

    {"ADRcvGroupHead.groupsInUse", 0, 1, 0, 1},
    {"ADRcvGroup.name", 0x00, 32, 0, 1},
    {"ADRcvGroup.memberCount", 0x20, 2, 0, 1},
    {"ADRcvGroup.member", 0x22, 2, 2, 100},

    {"ADShortMsgHead.kept", 0, 1, 0, 1},
    {"ADShortMsgHead.inboxCount", 1, 1, 0, 1},
    {"ADShortMsgHead.outboxCount", 2, 1, 0, 1},
    {"ADShortMsgHead.draftCount", 3, 1, 0, 1},
    {"ADShortMsgContent.type", 0x00, 1, 0, 1},
    {"ADShortMsgContent.kept01", 0x01, 1, 0, 1},
    {"ADShortMsgContent.sender", 0x02, 12, 0, 1},
    {"ADShortMsgContent.receiverType", 0x0e, 1, 0, 1},
    {"ADShortMsgContent.receiverId", 0x0f, 12, 0, 1},
    {"ADShortMsgContent.sendTime", 0x1b, 14, 0, 1},
    {"ADShortMsgContent.text", 0x29, 50, 0, 1},
    {"ADShortMsgContent.textUnit", 0x29, 2, 2, 25},

    {"ADCallRecordHead.groupCount", 0, 1, 0, 1},
    {"ADCallRecordHead.privateCount", 1, 1, 0, 1},
    {"ADCallRecordHead.kept", 2, 1, 0, 1},
    {"ADCallRecord.callType", 0, 1, 0, 1},
    {"ADCallRecord.number", 1, 4, 0, 1},
    {"ADCallRecord.year", 5, 2, 0, 1},
    {"ADCallRecord.month", 7, 1, 0, 1},
    {"ADCallRecord.day", 8, 1, 0, 1},
    {"ADCallRecord.hour", 9, 1, 0, 1},
    {"ADCallRecord.minute", 10, 1, 0, 1},
    {"ADCallRecord.second", 11, 1, 0, 1},
    {"ADPhoneCallRecord.kept", 0, 28, 0, 1},
    {"ADShortcutKey.kept", 0, 49, 0, 1},

    {"DBScan.listsWithMembers", 0, 4, 0, 1},
    {"ADScanList.kept00", 0x00, 1, 0, 1},
    {"ADScanList.name", 0x01, 32, 0, 1},
    {"ADScanList.memberCount", 0x21, 1, 0, 1},
    {"ADScanList.stayTime", 0x22, 1, 0, 1},
    {"ADScanList.talkBack", 0x23, 1, 0, 1},
    {"ADScanList.memberType", 0x24, 2, 4, 10},
    {"ADScanList.memberIndex", 0x26, 2, 4, 10},
    {"ADScanList.kept4c", 0x4c, 4, 0, 1},

    {"ADRoamListHead.roaming", 0, 1, 0, 1},
    {"ADRoamListHead.listsWithMembers", 1, 1, 0, 1},
    {"ADRoamListHead.beaconInterval", 2, 2, 0, 1},
    {"ADRoamListHead.activeSiteRoam", 4, 1, 0, 1},
    {"ADRoamListHead.kept05", 5, 3, 0, 1},
    {"ADRoamListItem.kept00", 0x00, 1, 0, 1},
    {"ADRoamListItem.name", 0x01, 32, 0, 1},
    {"ADRoamListItem.memberCount", 0x21, 1, 0, 1},
    {"ADRoamListItem.rssiThreshold", 0x22, 2, 0, 1},
    {"ADRoamListItem.kept24", 0x24, 4, 0, 1},
    {"ADRoamListItem.memberKept", 0x28, 2, 4, 10},
    {"ADRoamListItem.memberIndex", 0x2a, 2, 4, 10},

    {"ADExtraSetting.digitalMicGain", 0, 1, 0, 1},
    {"ADExtraSetting.analogMicGain", 1, 1, 0, 1},
    {"ADExtraSetting.spkGainRegister", 2, 2, 0, 1},
    {"ADExtraSetting.remoteRx", 4, 1, 0, 1},
    {"ADExtraSetting.remoteTx", 5, 1, 0, 1},
    {"ADExtraSetting.keyFunction", 6, 1, 1, 10},
    {"ADExtraSetting.kept10", 16, 37, 0, 1},
    {"ADExtraSetting.longPressTime", 0x35, 1, 0, 1},
    {"ADExtraSetting.kept36", 54, 52, 0, 1},
};

// Linear search by exact name; returns null for an unknown record so the caller can report it.
inline const RecordSpec* FindRecord(std::string_view name) {
    for (const auto& r : kRecords)
        if (r.name == name)
            return &r;
    return nullptr;
}

// Linear search by the full "<record>.<field>" name; null when no entry matches.
inline const FieldSpec* FindField(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Image offsets at which two images differ.
inline std::vector<std::size_t> DifferingOffsets(const ADData& a, const ADData& b) {
    // Both images are compared as raw bytes, so every byte of the struct counts, whether or not a
    // field covers it.
    const auto* pa = reinterpret_cast<const std::uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(&b);
    // Offsets are collected in ascending order; an empty result means the images are byte-for-byte
    // equal.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < sizeof(ADData); ++i)
        if (pa[i] != pb[i])
            out.push_back(i);
    return out;
}

// Owns one ADData on the heap and reaches it two ways: through the structs (data()) and through
// the named offsets of kFields (Get, Set, Bytes, GetText, SetText). Tests write through one path
// and read through the other.
class ImageFixture {
public:
    // A zero-filled image, like the application object's before the default image is loaded.
    ImageFixture() : m_data(std::make_unique<ADData>()) { std::memset(m_data.get(), 0, sizeof(ADData)); }

    // Delegates to the default constructor so a fresh image is allocated, then copies the other
    // image into it; the two fixtures never share storage.
    ImageFixture(const ImageFixture& other) : ImageFixture() { *m_data = *other.m_data; }
    ImageFixture& operator=(const ImageFixture& other) {
        *m_data = *other.m_data;
        return *this;
    }
    // A move hands over the heap image without copying it.
    ImageFixture(ImageFixture&&) = default;
    ImageFixture& operator=(ImageFixture&&) = default;

    // Every byte differs from its neighbours and no record stride repeats it, so a byte that moved
    // or was overwritten shows up.
    static ImageFixture Pattern() {
        // Starts from the zero-filled image and overwrites every byte.
        ImageFixture fx;
        // The (i >> 8) * 7 term matters. Since 256 * 151 has a low byte of 0, without it byte 256
        // would repeat byte 0 (0x5A). With it, byte 256 is (0 + 7 + 0x5A) & 0xFF = 0x61. Byte 1 is
        // (151 + 0x5A) & 0xFF = 0xF1.
        for (std::size_t i = 0; i < sizeof(ADData); ++i)
            fx.bytes()[i] = static_cast<std::uint8_t>((i * 151 + (i >> 8) * 7 + 0x5A) & 0xFF);
        return fx;
    }

    static ImageFixture Random(std::uint32_t seed) {
        ImageFixture fx;
        // A fixed seed gives the same image on each run with the same standard library, so a
        // failing test can be repeated.
        std::mt19937 gen(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        for (std::size_t i = 0; i < sizeof(ADData); ++i)
            fx.bytes()[i] = static_cast<std::uint8_t>(byte(gen));
        return fx;
    }

    // The same bytes that Get and Set reach by offset, seen as the structs.
    ADData& data() { return *m_data; }
    const ADData& data() const { return *m_data; }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(m_data.get()); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(m_data.get()); }
    // Covers the whole struct, sizeof(ADData) bytes.
    std::span<std::uint8_t> span() { return {bytes(), sizeof(ADData)}; }

    // Image offset of a named field of one record (and one element of an element field).
    // An unknown name or an index out of range fails the test and yields kImageSize.
    static std::size_t Offset(std::string_view field, int record = 0, int element = 0) {
        // The record name is the part of the field name before the first '.', e.g. "ADZone" for
        // "ADZone.memberIndex". It is only looked up once the field itself is known.
        const FieldSpec* f = FindField(field);
        const RecordSpec* r = f ? FindRecord(field.substr(0, field.find('.'))) : nullptr;
        if (!f || !r) {
            ADD_FAILURE() << "unknown image field " << field;
            return kImageSize;
        }
        // `record` is checked against the record's count and `element` against the field's element
        // count. A plain field therefore only accepts element 0.
        if (record < 0 || record >= r->count || element < 0 || element >= f->elements) {
            ADD_FAILURE() << field << ": record " << record << " element " << element << " out of range";
            return kImageSize;
        }
        // Example: zone 2, member 7 of ADZone.memberIndex is 55753 + 335 * 2 + 0x24 + 3 * 7 =
        // 56480.
        return r->base + r->stride * static_cast<std::size_t>(record) + f->offset +
               f->elementStride * static_cast<std::size_t>(element);
    }

    // Gives the width of one element, not of the whole field: ADZone.memberIndex is 2 bytes.
    static std::size_t Width(std::string_view field) {
        const FieldSpec* f = FindField(field);
        if (!f) {
            ADD_FAILURE() << "unknown image field " << field;
            return 0;
        }
        return f->width;
    }

    // Raw little-endian access at an image offset.
    std::uint32_t GetAt(std::size_t offset, std::size_t width) const {
        // Returns 0 for a width over 4 or a span past kImageSize. This covers the kImageSize that
        // Offset returns on failure, so a failed lookup reads as 0 instead of reading out of
        // bounds.
        std::uint32_t v = 0;
        if (offset + width > kImageSize || width > 4)
            return 0;
        // Reads from the highest byte down, so the bytes 0x34 0x12 give (0x12 << 8) | 0x34 =
        // 0x1234.
        for (std::size_t i = width; i-- > 0;)
            v = (v << 8) | bytes()[offset + i];
        return v;
    }
    // Ignores the same out-of-range requests as GetAt, so a failed Offset writes nothing.
    void SetAt(std::size_t offset, std::size_t width, std::uint32_t value) {
        if (offset + width > kImageSize || width > 4)
            return;
        // Writes the low byte first: 0x12345678 over 4 bytes is stored as 78 56 34 12. Bits above
        // the width are dropped, so 0x1234 in a 1-byte field stores 0x34.
        for (std::size_t i = 0; i < width; ++i, value >>= 8)
            bytes()[offset + i] = static_cast<std::uint8_t>(value & 0xFF);
    }

    // Numeric fields (1, 2 or 4 bytes), little-endian.
    std::uint32_t Get(std::string_view field, int record = 0, int element = 0) const {
        // A text field such as ADContact.name (16 bytes) fails NumericWidth. GetAt then gets width
        // 0 and returns 0.
        return GetAt(Offset(field, record, element), NumericWidth(field));
    }
    // Shorthand for element 0, the only element of a plain field.
    void Set(std::string_view field, int record, std::uint32_t value) { Set(field, record, 0, value); }
    void Set(std::string_view field, int record, int element, std::uint32_t value) {
        SetAt(Offset(field, record, element), NumericWidth(field), value);
    }

    // The bytes of any field.
    std::span<std::uint8_t> Bytes(std::string_view field, int record = 0, int element = 0) {
        // On an unknown name or a bad index, Offset returns kImageSize and this returns an empty
        // span. The GetText and SetText callers then see a field of 0 bytes.
        const std::size_t off = Offset(field, record, element);
        if (off >= kImageSize)
            return {};
        return {bytes() + off, Width(field)};
    }

    // Text fields: the bytes up to the first zero (or the whole field), and a zero-filled store that
    // fails the test when the text does not fit.
    std::string GetText(std::string_view field, int record = 0) {
        // Always reads element 0. A field with no zero byte is returned whole.
        auto b = Bytes(field, record);
        auto end = std::find(b.begin(), b.end(), std::uint8_t{0});
        return std::string(b.begin(), end);
    }
    void SetText(std::string_view field, int record, std::string_view text) {
        auto b = Bytes(field, record);
        // Text exactly as long as the field is accepted and stored with no terminating zero.
        // GetText then returns the whole field.
        if (text.size() > b.size()) {
            ADD_FAILURE() << field << ": text of " << text.size() << " bytes in a field of " << b.size();
            return;
        }
        // The field is cleared before the copy, so no bytes of a longer old text are left.
        // "Private 001" (11 bytes) in the 16-byte ADContact.name leaves 5 zero bytes.
        std::fill(b.begin(), b.end(), std::uint8_t{0});
        std::memcpy(b.data(), text.data(), text.size());
    }

private:
    // Get and Set read and write whole 8-, 16- or 32-bit values only. A width of 0 from an unknown
    // name is reported here a second time, after Width has already reported it.
    static std::size_t NumericWidth(std::string_view field) {
        const std::size_t w = Width(field);
        if (w != 1 && w != 2 && w != 4) {
            ADD_FAILURE() << field << " is not a numeric field";
            return 0;
        }
        return w;
    }

    // Heap-allocated, so a copy, a move or a return of the fixture never places a whole image on
    // the stack.
    std::unique_ptr<ADData> m_data;
};

} // namespace testimage
