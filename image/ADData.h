// The configuration image: one packed little-endian byte image of 104,957 bytes.
//
// The same bytes, in the same order, are what a configuration file holds and what travels to and
// from the radio. Every page edits fields of the one image in place. Each record below is a packed
// struct of byte arrays and little-endian wrappers (alignment 1 throughout), with its size and the
// offsets of its fields checked at compile time. Bytes that nothing reads or writes are named
// kept* (or zero* where a save writes 0) so that they are carried through loads and saves.
//
// Counts stored in the image are not trusted: read them through the Clipped*Count helpers at the
// end of this file, which cut them to their table's limit before any loop.
#pragma once

#include "image/LittleEndian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// ---------------------------------------------------------------------------------------------
// Sizes, counts and limits

inline constexpr std::size_t kImageSize = 104957;
inline constexpr std::uint32_t kImageMagic = 0x07072746;

// The radio link carries the image as 128-byte blocks; the last block holds 125 image bytes.
inline constexpr std::size_t kImageBlockSize = 128;
inline constexpr std::size_t kImageBlockCount = 820;

// Section offsets inside the image.
inline constexpr std::size_t kOffsetDBDescription = 0;
inline constexpr std::size_t kOffsetSysUserSet = 44;
inline constexpr std::size_t kOffsetPocSetting = 381;
inline constexpr std::size_t kOffsetDigitalChannelHead = 446;
inline constexpr std::size_t kOffsetDigitalChannels = 450;
inline constexpr std::size_t kOffsetAnalogChannelHead = 31170;
inline constexpr std::size_t kOffsetAnalogChannels = 31174;
inline constexpr std::size_t kOffsetZoneHead = 55750;
inline constexpr std::size_t kOffsetZones = 55753;
inline constexpr std::size_t kOffsetContactsHead = 66473;
inline constexpr std::size_t kOffsetContacts = 66481;
inline constexpr std::size_t kOffsetRcvGroupHead = 94405;
inline constexpr std::size_t kOffsetRcvGroups = 94406;
inline constexpr std::size_t kOffsetShortMsgHead = 96278;
inline constexpr std::size_t kOffsetShortMsgs = 96282;
inline constexpr std::size_t kOffsetCallRecordHead = 103107;
inline constexpr std::size_t kOffsetCallRecords = 103110;
inline constexpr std::size_t kOffsetPhoneCallRecords = 103590;
inline constexpr std::size_t kOffsetShortcutKey = 104150;
inline constexpr std::size_t kOffsetScan = 104199;
inline constexpr std::size_t kOffsetRoamList = 104523;
inline constexpr std::size_t kOffsetExtraSetting = 104851;

// Channel tables.
inline constexpr int kChannelMax = 512; // records in each channel table
inline constexpr int kDigitalChannelMax = kChannelMax;
inline constexpr int kAnalogChannelMax = kChannelMax;
inline constexpr std::uint16_t kDigitalChannelTag = 52;
inline constexpr std::uint16_t kAnalogChannelTag = 53;

// Zones: 32 records in the image, the first five used.
inline constexpr int kZoneRecords = 32;
inline constexpr int kZonesUsed = 5;
inline constexpr int kZoneMemberMax = 100;
inline constexpr std::uint8_t kNoCurrentZone = 0xFF;

// Contacts: group contacts, then private contacts, then records nobody touches.
inline constexpr int kContactRecords = 1074;
inline constexpr int kGroupContactMax = 512;
inline constexpr int kPrivateContactMax = 512;
inline constexpr int kFirstGroupContact = 0;
inline constexpr int kFirstPrivateContact = 512;
inline constexpr int kFirstKeptContact = 1024;
inline constexpr std::uint16_t kContactRecordSize = 26;

// Receive groups.
inline constexpr int kRcvGroupMax = 8;
inline constexpr int kRcvGroupMemberSlots = 100;

// Short messages: inbox, outbox and drafts of 25 each.
inline constexpr int kShortMsgRecords = 75;
inline constexpr int kShortMsgBoxMax = 25;
inline constexpr int kFirstInboxMsg = 0;
inline constexpr int kFirstOutboxMsg = 25;
inline constexpr int kFirstDraftMsg = 50;
inline constexpr int kShortMsgTextUnits = 25; // UTF-16 code units of a message text

// Call logs: group calls, then private calls.
inline constexpr int kCallRecords = 40;
inline constexpr int kCallLogMax = 20;
inline constexpr int kFirstGroupCall = 0;
inline constexpr int kFirstPrivateCall = 20;
inline constexpr std::uint8_t kCallTypeLast = 2; // a call type above this ends a log
inline constexpr int kPhoneCallRecords = 20;

// Scan and roam lists.
inline constexpr int kScanListMax = 4;
inline constexpr int kScanMemberMax = 10;
inline constexpr int kRoamListMax = 4;
inline constexpr int kRoamMemberMax = 10;

// Encryption keys and key functions.
inline constexpr int kEncryptKeyMax = 5;
inline constexpr int kEncryptKeyBytes = 32;
inline constexpr int kKeyFunctionCount = 10;

// Member slots: channel types, and what the pickers write into unused slots.
inline constexpr std::uint8_t kChannelTypeAnalog = 0;
inline constexpr std::uint8_t kChannelTypeDigital = 1;
inline constexpr std::uint8_t kFreeSlotType = 0xFF;
inline constexpr std::uint16_t kFreeSlotIndex = 0x00FF;

// Analog channel flag byte.
inline constexpr std::uint8_t kAnalogFlagSpecCode = 0x80;
inline constexpr std::uint8_t kAnalogFlagCompander = 0x40;
inline constexpr std::uint8_t kAnalogFlagScramble = 0x20;
inline constexpr std::uint8_t kAnalogFlagTxPower = 0x08;
inline constexpr std::uint8_t kAnalogFlagNarrow = 0x04;
inline constexpr std::uint8_t kAnalogFlagSaved = 0x02; // 0 means both tones are shown as encrypted
inline constexpr std::uint8_t kAnalogFlagAdded = 0x01;
// An analog frequency word stored when the RX text was empty.
inline constexpr std::uint32_t kEmptyFrequencyWord = 0x000000FF;
inline constexpr std::uint16_t kToneOff = 0xFFFF;

// Stored text fields.
inline constexpr int kChannelNameBytes = 32;
inline constexpr int kContactNameBytes = 16;
inline constexpr int kContactIdBytes = 10;
inline constexpr int kRadioIdBytes = 12;
inline constexpr int kDeviceNameBytes = 21;
inline constexpr int kProgramPasswordBytes = 8;
inline constexpr int kShortMsgNumberBytes = 12;
inline constexpr int kShortMsgTimeBytes = 14;
inline constexpr int kShortMsgTextBytes = 50;

#pragma pack(push, 1)

// ---------------------------------------------------------------------------------------------
// Header

struct ADDBDescription {
    le32 magic;
    le32 sysUserSetOffset;
    le32 pocSettingOffset;
    le32 digitalChannelHeadOffset;
    le32 analogChannelHeadOffset;
    le32 zoneHeadOffset;
    le32 contactsHeadOffset;
    le32 rcvGroupHeadOffset;
    le32 shortMsgHeadOffset;
    le32 callRecordHeadOffset;
    le32 shortcutKeyOffset;
};

// ---------------------------------------------------------------------------------------------
// System settings

struct ADEncryptKey {
    le32 mode;                          // bits 2..4 algorithm: 1 ARC4, 4 AES128, 5 AES256
    std::uint8_t key[kEncryptKeyBytes]; // hex digits padded with F; unused keys read 0xFF
};

struct ADSysUserSet {
    std::uint8_t zero00;
    std::uint8_t radioLanguage1;
    std::uint8_t radioLanguage2;
    std::uint8_t kept03[42];
    std::uint8_t radioLanguage; // the copy that is read back
    std::uint8_t radioLanguageCopy;
    std::uint8_t radioLanguageFlag; // 1 when the language index is above 0
    std::uint8_t backlightTime;
    std::uint8_t backlightFlag;       // 1 when the backlight index is 1
    std::uint8_t backlightBrightness; // (index + 1) x 10
    std::uint8_t keypadBacklight;
    std::uint8_t keypadBacklightDelay;
    std::uint8_t keypadLock;
    std::uint8_t keypadLockTime;
    std::uint8_t manDown;
    std::uint8_t manDownTime;
    std::uint8_t workAlone;
    std::uint8_t workAloneTime;
    std::uint8_t zero3b;
    std::uint8_t gpsBits; // see kGps* below
    le32 zero3d;
    std::uint8_t radioId[kRadioIdBytes];       // ASCII decimal
    std::uint8_t deviceName[kDeviceNameBytes]; // UTF-8, zero-filled
    le32 zero62;
    std::uint8_t zero66;
    std::uint8_t volume;
    std::uint8_t vox;
    std::uint8_t bluetooth;
    std::uint8_t power;
    std::uint8_t scan;
    std::uint8_t record;
    std::uint8_t zero6d;
    std::uint8_t analogBits; // bits 1 and 6 cleared by the analog page's save
    std::uint8_t squelchLevel;
    std::uint8_t kept70[4];
    std::uint8_t tailAudio;
    std::uint8_t voxDelay;
    std::uint8_t tot; // seconds 30..240, 0xFF unlimited
    le16 zero77;
    std::uint8_t zero79;
    std::uint8_t sos;
    std::uint8_t channelDisplay;
    std::uint8_t kept7c[4];
    std::uint8_t messageBits; // see kMsgBits* below
    std::uint8_t micNoiseReduction;
    std::uint8_t spkNoiseReduction;
    std::uint8_t nfc;
    std::uint8_t recordingFormat;
    std::uint8_t txAdmit;
    std::uint8_t kept86;
    std::uint8_t programPasswordOn;                      // CPS encryption
    std::uint8_t programPassword[kProgramPasswordBytes]; // ASCII digits, zero-filled
    std::uint8_t batterySave;
    le16 saveYear;
    std::uint8_t saveMonth;
    std::uint8_t saveDay;
    std::uint8_t saveHour;
    std::uint8_t saveMinute;
    std::uint8_t saveSecond;
    std::uint8_t saveWeekday; // day of week + 1 (1 Sunday)
    std::uint8_t kept99[4];
    ADEncryptKey keys[kEncryptKeyMax];
};

inline constexpr std::uint8_t kGpsOn = 0x01;
inline constexpr std::uint8_t kGpsReportVoice = 0x02;
inline constexpr std::uint8_t kGpsReportData = 0x04;
inline constexpr int kGpsCycleShift = 3;
inline constexpr std::uint8_t kGpsCycleMask = 0x38;
inline constexpr std::uint8_t kMsgBitsModeMask = 0x03;
inline constexpr int kMsgBitsHeadphoneShift = 2;
inline constexpr std::uint8_t kMsgBitsHeadphoneMask = 0x0C;
inline constexpr int kEncryptModeShift = 2;
inline constexpr std::uint32_t kEncryptModeMask = 0x1C;

struct ADPocSetting {
    std::uint8_t kept[65];
};

// ---------------------------------------------------------------------------------------------
// Channels

struct ADDigitalChannelHead {
    le16 tag;
    le16 count;
};

struct ADDigitalChannel {
    std::uint8_t name[kChannelNameBytes]; // UTF-8, zero-filled, no terminator when full
    le32 txFrequency;
    le32 rxFrequency;
    std::uint8_t colourCode;
    std::uint8_t txAdmit;  // 0 always, 1 channel free, 2 colour code free
    std::uint8_t timeSlot; // 1 or 2
    std::uint8_t callType; // 0 group call, 1 private call
    le16 txContact;        // position in the group or private contact table
    le16 rxGroup;
    std::uint8_t encryptKey; // 0 none, 1..5
    std::uint8_t scanList;   // 0 none, 1..4
    std::uint8_t roamList;   // 0 none, 1..4
    std::uint8_t ipSiteConnect;
    std::uint8_t dualCapacityDirectMode;
    std::uint8_t txPower;
    std::uint8_t kept36[6];
};

struct ADAnalogChannelHead {
    le16 tag;
    le16 count;
};

struct ADAnalogChannel {
    std::uint8_t name[kChannelNameBytes];
    le32 rxFrequency; // RX first, unlike the digital record
    le32 txFrequency;
    le16 rxTone; // ToneCode, 0xFFFF off
    le16 txTone;
    std::uint8_t flags; // kAnalogFlag*
    std::uint8_t kept2d;
    std::uint8_t tailRevert;
    std::uint8_t scanList;
};

// ---------------------------------------------------------------------------------------------
// Zones

struct ADZoneHead {
    le16 zoneCount;           // leading zones with a non-empty name, 0..5
    std::uint8_t currentZone; // 0..4, 0xFF none
};

struct ADZoneMember {
    std::uint8_t type; // 0 analog, 1 digital, 0xFF free
    le16 index;        // channel position, 0x00FF free
};

struct ADZone {
    std::uint8_t name[kChannelNameBytes];
    le16 memberCount;
    std::uint8_t zero22;
    ADZoneMember members[kZoneMemberMax];
};

// ---------------------------------------------------------------------------------------------
// Contacts and receive groups

struct ADContactsHead {
    le16 recordSize; // 26
    le16 groupCount;
    le16 privateCount;
    le16 kept;
};

struct ADContact {
    std::uint8_t name[kContactNameBytes]; // UTF-8, zero-filled
    std::uint8_t id[kContactIdBytes];     // ASCII decimal, zero-filled
};

struct ADRcvGroupHead {
    std::uint8_t groupsInUse;
};

struct ADRcvGroup {
    std::uint8_t name[kChannelNameBytes];
    le16 memberCount;
    le16 members[kRcvGroupMemberSlots]; // positions in the group contact table
};

// ---------------------------------------------------------------------------------------------
// Short messages

struct ADShortMsgHead {
    std::uint8_t kept;
    std::uint8_t inboxCount;
    std::uint8_t outboxCount;
    std::uint8_t draftCount;
};

struct ADShortMsgContent {
    std::uint8_t type; // 0 status message, 1 short message
    std::uint8_t kept01;
    std::uint8_t sender[kShortMsgNumberBytes];
    std::uint8_t receiverType; // 0 point to point, 1 point to many
    std::uint8_t receiverId[kShortMsgNumberBytes];
    std::uint8_t sendTime[kShortMsgTimeBytes]; // yyyymmddhhmmss
    std::uint8_t text[kShortMsgTextBytes];     // UTF-16LE, zero-filled
};

// ---------------------------------------------------------------------------------------------
// Call logs

struct ADCallRecordHead {
    std::uint8_t groupCount;
    std::uint8_t privateCount;
    std::uint8_t kept;
};

struct ADCallRecord {
    std::uint8_t callType; // 0 outgoing, 1 received, 2 missed; above 2 ends a log
    le32 number;
    le16 year; // 0 ends a log
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
};

struct ADPhoneCallRecord {
    std::uint8_t kept[28];
};

struct ADShortcutKey {
    std::uint8_t kept[49];
};

// ---------------------------------------------------------------------------------------------
// Scan and roam lists

struct ADScanMember {
    le16 type; // low byte: 0 analog, 1 digital; 0x00FF free
    le16 index;
};

struct ADScanList {
    std::uint8_t kept00;
    std::uint8_t name[kChannelNameBytes];
    std::uint8_t memberCount;
    std::uint8_t stayTime;
    std::uint8_t talkBack;
    ADScanMember members[kScanMemberMax];
    std::uint8_t kept4c[4];
};

struct DBScan {
    le32 listsWithMembers;
    ADScanList lists[kScanListMax];
};

struct ADRoamListHead {
    std::uint8_t roaming;
    std::uint8_t listsWithMembers;
    le16 beaconInterval; // seconds, 10..600
    std::uint8_t activeSiteRoam;
    std::uint8_t kept05[3];
};

struct ADRoamMember {
    le16 kept;  // moves together with its member
    le16 index; // digital channel position, 0x00FF free
};

struct ADRoamListItem {
    std::uint8_t kept00;
    std::uint8_t name[kChannelNameBytes];
    std::uint8_t memberCount;
    lei16 rssiThreshold; // dBm, -120..-80
    std::uint8_t kept24[4];
    ADRoamMember members[kRoamMemberMax];
};

struct ADRoamList {
    ADRoamListHead head;
    ADRoamListItem items[kRoamListMax];
};

// ---------------------------------------------------------------------------------------------
// Extra settings

struct ADExtraSetting {
    std::uint8_t digitalMicGain; // 0..44
    std::uint8_t analogMicGain;  // 0..44
    le16 spkGainRegister;
    std::uint8_t remoteRx;                        // kRemoteRx*
    std::uint8_t remoteTx;                        // kRemoteTx*
    std::uint8_t keyFunctions[kKeyFunctionCount]; // TK, SK1, SK2, P1, P2: short then long press
    std::uint8_t kept10[37];
    std::uint8_t longPressTime; // units of 0.5 s, 1..10
    std::uint8_t kept36[52];
};

inline constexpr std::uint8_t kRemoteRxStun = 0x01;
inline constexpr std::uint8_t kRemoteRxStunState = 0x02;
inline constexpr std::uint8_t kRemoteRxMonitor = 0x04;
inline constexpr int kRemoteRxMonitorTimeShift = 3;
inline constexpr std::uint8_t kRemoteRxMonitorTimeMask = 0x18;
inline constexpr std::uint8_t kRemoteRxCallHint = 0x20;
inline constexpr std::uint8_t kRemoteRxRadioCheck = 0x40;
inline constexpr std::uint8_t kRemoteRxWireless = 0x80;
inline constexpr std::uint8_t kRemoteTxStun = 0x01;
inline constexpr std::uint8_t kRemoteTxMonitor = 0x02;
inline constexpr std::uint8_t kRemoteTxCallHint = 0x04;
inline constexpr std::uint8_t kRemoteTxRadioCheck = 0x08;

// ---------------------------------------------------------------------------------------------
// The whole image

struct ADData {
    ADDBDescription description;
    ADSysUserSet sysUserSet;
    ADPocSetting pocSetting;
    ADDigitalChannelHead digitalHead;
    ADDigitalChannel digitalChannels[kDigitalChannelMax];
    ADAnalogChannelHead analogHead;
    ADAnalogChannel analogChannels[kAnalogChannelMax];
    ADZoneHead zoneHead;
    ADZone zones[kZoneRecords];
    ADContactsHead contactsHead;
    ADContact contacts[kContactRecords];
    ADRcvGroupHead rcvGroupHead;
    ADRcvGroup rcvGroups[kRcvGroupMax];
    ADShortMsgHead shortMsgHead;
    ADShortMsgContent shortMsgs[kShortMsgRecords];
    ADCallRecordHead callRecordHead;
    ADCallRecord callRecords[kCallRecords];
    ADPhoneCallRecord phoneCallRecords[kPhoneCallRecords];
    ADShortcutKey shortcutKey;
    DBScan scan;
    ADRoamList roamList;
    ADExtraSetting extraSetting;
};

#pragma pack(pop)

// ---------------------------------------------------------------------------------------------
// Compile-time layout checks

#define QV_CHECK_RECORD(T, size)                                                                             \
    static_assert(sizeof(T) == (size), #T " size");                                                          \
    static_assert(alignof(T) == 1, #T " alignment");                                                         \
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>, #T " layout")
#define QV_CHECK_FIELD(T, field, offset) static_assert(offsetof(T, field) == (offset), #T "::" #field)

QV_CHECK_RECORD(ADDBDescription, 44);
QV_CHECK_FIELD(ADDBDescription, magic, 0);
QV_CHECK_FIELD(ADDBDescription, sysUserSetOffset, 4);
QV_CHECK_FIELD(ADDBDescription, pocSettingOffset, 8);
QV_CHECK_FIELD(ADDBDescription, digitalChannelHeadOffset, 12);
QV_CHECK_FIELD(ADDBDescription, analogChannelHeadOffset, 16);
QV_CHECK_FIELD(ADDBDescription, zoneHeadOffset, 20);
QV_CHECK_FIELD(ADDBDescription, contactsHeadOffset, 24);
QV_CHECK_FIELD(ADDBDescription, rcvGroupHeadOffset, 28);
QV_CHECK_FIELD(ADDBDescription, shortMsgHeadOffset, 32);
QV_CHECK_FIELD(ADDBDescription, callRecordHeadOffset, 36);
QV_CHECK_FIELD(ADDBDescription, shortcutKeyOffset, 40);

QV_CHECK_RECORD(ADEncryptKey, 36);
QV_CHECK_FIELD(ADEncryptKey, mode, 0);
QV_CHECK_FIELD(ADEncryptKey, key, 4);

QV_CHECK_RECORD(ADSysUserSet, 337);
QV_CHECK_FIELD(ADSysUserSet, zero00, 0);
QV_CHECK_FIELD(ADSysUserSet, radioLanguage1, 1);
QV_CHECK_FIELD(ADSysUserSet, radioLanguage2, 2);
QV_CHECK_FIELD(ADSysUserSet, kept03, 3);
QV_CHECK_FIELD(ADSysUserSet, radioLanguage, 0x2d);
QV_CHECK_FIELD(ADSysUserSet, radioLanguageCopy, 0x2e);
QV_CHECK_FIELD(ADSysUserSet, radioLanguageFlag, 0x2f);
QV_CHECK_FIELD(ADSysUserSet, backlightTime, 0x30);
QV_CHECK_FIELD(ADSysUserSet, backlightFlag, 0x31);
QV_CHECK_FIELD(ADSysUserSet, backlightBrightness, 0x32);
QV_CHECK_FIELD(ADSysUserSet, keypadBacklight, 0x33);
QV_CHECK_FIELD(ADSysUserSet, keypadBacklightDelay, 0x34);
QV_CHECK_FIELD(ADSysUserSet, keypadLock, 0x35);
QV_CHECK_FIELD(ADSysUserSet, keypadLockTime, 0x36);
QV_CHECK_FIELD(ADSysUserSet, manDown, 0x37);
QV_CHECK_FIELD(ADSysUserSet, manDownTime, 0x38);
QV_CHECK_FIELD(ADSysUserSet, workAlone, 0x39);
QV_CHECK_FIELD(ADSysUserSet, workAloneTime, 0x3a);
QV_CHECK_FIELD(ADSysUserSet, zero3b, 0x3b);
QV_CHECK_FIELD(ADSysUserSet, gpsBits, 0x3c);
QV_CHECK_FIELD(ADSysUserSet, zero3d, 0x3d);
QV_CHECK_FIELD(ADSysUserSet, radioId, 0x41);
QV_CHECK_FIELD(ADSysUserSet, deviceName, 0x4d);
QV_CHECK_FIELD(ADSysUserSet, zero62, 0x62);
QV_CHECK_FIELD(ADSysUserSet, zero66, 0x66);
QV_CHECK_FIELD(ADSysUserSet, volume, 0x67);
QV_CHECK_FIELD(ADSysUserSet, vox, 0x68);
QV_CHECK_FIELD(ADSysUserSet, bluetooth, 0x69);
QV_CHECK_FIELD(ADSysUserSet, power, 0x6a);
QV_CHECK_FIELD(ADSysUserSet, scan, 0x6b);
QV_CHECK_FIELD(ADSysUserSet, record, 0x6c);
QV_CHECK_FIELD(ADSysUserSet, zero6d, 0x6d);
QV_CHECK_FIELD(ADSysUserSet, analogBits, 0x6e);
QV_CHECK_FIELD(ADSysUserSet, squelchLevel, 0x6f);
QV_CHECK_FIELD(ADSysUserSet, kept70, 0x70);
QV_CHECK_FIELD(ADSysUserSet, tailAudio, 0x74);
QV_CHECK_FIELD(ADSysUserSet, voxDelay, 0x75);
QV_CHECK_FIELD(ADSysUserSet, tot, 0x76);
QV_CHECK_FIELD(ADSysUserSet, zero77, 0x77);
QV_CHECK_FIELD(ADSysUserSet, zero79, 0x79);
QV_CHECK_FIELD(ADSysUserSet, sos, 0x7a);
QV_CHECK_FIELD(ADSysUserSet, channelDisplay, 0x7b);
QV_CHECK_FIELD(ADSysUserSet, kept7c, 0x7c);
QV_CHECK_FIELD(ADSysUserSet, messageBits, 0x80);
QV_CHECK_FIELD(ADSysUserSet, micNoiseReduction, 0x81);
QV_CHECK_FIELD(ADSysUserSet, spkNoiseReduction, 0x82);
QV_CHECK_FIELD(ADSysUserSet, nfc, 0x83);
QV_CHECK_FIELD(ADSysUserSet, recordingFormat, 0x84);
QV_CHECK_FIELD(ADSysUserSet, txAdmit, 0x85);
QV_CHECK_FIELD(ADSysUserSet, kept86, 0x86);
QV_CHECK_FIELD(ADSysUserSet, programPasswordOn, 0x87);
QV_CHECK_FIELD(ADSysUserSet, programPassword, 0x88);
QV_CHECK_FIELD(ADSysUserSet, batterySave, 0x90);
QV_CHECK_FIELD(ADSysUserSet, saveYear, 0x91);
QV_CHECK_FIELD(ADSysUserSet, saveMonth, 0x93);
QV_CHECK_FIELD(ADSysUserSet, saveDay, 0x94);
QV_CHECK_FIELD(ADSysUserSet, saveHour, 0x95);
QV_CHECK_FIELD(ADSysUserSet, saveMinute, 0x96);
QV_CHECK_FIELD(ADSysUserSet, saveSecond, 0x97);
QV_CHECK_FIELD(ADSysUserSet, saveWeekday, 0x98);
QV_CHECK_FIELD(ADSysUserSet, kept99, 0x99);
QV_CHECK_FIELD(ADSysUserSet, keys, 0x9d);

QV_CHECK_RECORD(ADPocSetting, 65);

QV_CHECK_RECORD(ADDigitalChannelHead, 4);
QV_CHECK_FIELD(ADDigitalChannelHead, tag, 0);
QV_CHECK_FIELD(ADDigitalChannelHead, count, 2);

QV_CHECK_RECORD(ADDigitalChannel, 60);
QV_CHECK_FIELD(ADDigitalChannel, name, 0);
QV_CHECK_FIELD(ADDigitalChannel, txFrequency, 0x20);
QV_CHECK_FIELD(ADDigitalChannel, rxFrequency, 0x24);
QV_CHECK_FIELD(ADDigitalChannel, colourCode, 0x28);
QV_CHECK_FIELD(ADDigitalChannel, txAdmit, 0x29);
QV_CHECK_FIELD(ADDigitalChannel, timeSlot, 0x2a);
QV_CHECK_FIELD(ADDigitalChannel, callType, 0x2b);
QV_CHECK_FIELD(ADDigitalChannel, txContact, 0x2c);
QV_CHECK_FIELD(ADDigitalChannel, rxGroup, 0x2e);
QV_CHECK_FIELD(ADDigitalChannel, encryptKey, 0x30);
QV_CHECK_FIELD(ADDigitalChannel, scanList, 0x31);
QV_CHECK_FIELD(ADDigitalChannel, roamList, 0x32);
QV_CHECK_FIELD(ADDigitalChannel, ipSiteConnect, 0x33);
QV_CHECK_FIELD(ADDigitalChannel, dualCapacityDirectMode, 0x34);
QV_CHECK_FIELD(ADDigitalChannel, txPower, 0x35);
QV_CHECK_FIELD(ADDigitalChannel, kept36, 0x36);

QV_CHECK_RECORD(ADAnalogChannelHead, 4);
QV_CHECK_FIELD(ADAnalogChannelHead, tag, 0);
QV_CHECK_FIELD(ADAnalogChannelHead, count, 2);

QV_CHECK_RECORD(ADAnalogChannel, 48);
QV_CHECK_FIELD(ADAnalogChannel, name, 0);
QV_CHECK_FIELD(ADAnalogChannel, rxFrequency, 0x20);
QV_CHECK_FIELD(ADAnalogChannel, txFrequency, 0x24);
QV_CHECK_FIELD(ADAnalogChannel, rxTone, 0x28);
QV_CHECK_FIELD(ADAnalogChannel, txTone, 0x2a);
QV_CHECK_FIELD(ADAnalogChannel, flags, 0x2c);
QV_CHECK_FIELD(ADAnalogChannel, kept2d, 0x2d);
QV_CHECK_FIELD(ADAnalogChannel, tailRevert, 0x2e);
QV_CHECK_FIELD(ADAnalogChannel, scanList, 0x2f);

QV_CHECK_RECORD(ADZoneHead, 3);
QV_CHECK_FIELD(ADZoneHead, zoneCount, 0);
QV_CHECK_FIELD(ADZoneHead, currentZone, 2);

QV_CHECK_RECORD(ADZoneMember, 3);
QV_CHECK_FIELD(ADZoneMember, type, 0);
QV_CHECK_FIELD(ADZoneMember, index, 1);

QV_CHECK_RECORD(ADZone, 335);
QV_CHECK_FIELD(ADZone, name, 0);
QV_CHECK_FIELD(ADZone, memberCount, 0x20);
QV_CHECK_FIELD(ADZone, zero22, 0x22);
QV_CHECK_FIELD(ADZone, members, 0x23);

QV_CHECK_RECORD(ADContactsHead, 8);
QV_CHECK_FIELD(ADContactsHead, recordSize, 0);
QV_CHECK_FIELD(ADContactsHead, groupCount, 2);
QV_CHECK_FIELD(ADContactsHead, privateCount, 4);
QV_CHECK_FIELD(ADContactsHead, kept, 6);

QV_CHECK_RECORD(ADContact, 26);
QV_CHECK_FIELD(ADContact, name, 0);
QV_CHECK_FIELD(ADContact, id, 16);

QV_CHECK_RECORD(ADRcvGroupHead, 1);

QV_CHECK_RECORD(ADRcvGroup, 234);
QV_CHECK_FIELD(ADRcvGroup, name, 0);
QV_CHECK_FIELD(ADRcvGroup, memberCount, 0x20);
QV_CHECK_FIELD(ADRcvGroup, members, 0x22);

QV_CHECK_RECORD(ADShortMsgHead, 4);
QV_CHECK_FIELD(ADShortMsgHead, kept, 0);
QV_CHECK_FIELD(ADShortMsgHead, inboxCount, 1);
QV_CHECK_FIELD(ADShortMsgHead, outboxCount, 2);
QV_CHECK_FIELD(ADShortMsgHead, draftCount, 3);

QV_CHECK_RECORD(ADShortMsgContent, 91);
QV_CHECK_FIELD(ADShortMsgContent, type, 0);
QV_CHECK_FIELD(ADShortMsgContent, kept01, 1);
QV_CHECK_FIELD(ADShortMsgContent, sender, 2);
QV_CHECK_FIELD(ADShortMsgContent, receiverType, 0xe);
QV_CHECK_FIELD(ADShortMsgContent, receiverId, 0xf);
QV_CHECK_FIELD(ADShortMsgContent, sendTime, 0x1b);
QV_CHECK_FIELD(ADShortMsgContent, text, 0x29);

QV_CHECK_RECORD(ADCallRecordHead, 3);
QV_CHECK_FIELD(ADCallRecordHead, groupCount, 0);
QV_CHECK_FIELD(ADCallRecordHead, privateCount, 1);
QV_CHECK_FIELD(ADCallRecordHead, kept, 2);

QV_CHECK_RECORD(ADCallRecord, 12);
QV_CHECK_FIELD(ADCallRecord, callType, 0);
QV_CHECK_FIELD(ADCallRecord, number, 1);
QV_CHECK_FIELD(ADCallRecord, year, 5);
QV_CHECK_FIELD(ADCallRecord, month, 7);
QV_CHECK_FIELD(ADCallRecord, day, 8);
QV_CHECK_FIELD(ADCallRecord, hour, 9);
QV_CHECK_FIELD(ADCallRecord, minute, 10);
QV_CHECK_FIELD(ADCallRecord, second, 11);

QV_CHECK_RECORD(ADPhoneCallRecord, 28);
QV_CHECK_RECORD(ADShortcutKey, 49);

QV_CHECK_RECORD(ADScanMember, 4);
QV_CHECK_FIELD(ADScanMember, type, 0);
QV_CHECK_FIELD(ADScanMember, index, 2);

QV_CHECK_RECORD(ADScanList, 80);
QV_CHECK_FIELD(ADScanList, kept00, 0);
QV_CHECK_FIELD(ADScanList, name, 1);
QV_CHECK_FIELD(ADScanList, memberCount, 0x21);
QV_CHECK_FIELD(ADScanList, stayTime, 0x22);
QV_CHECK_FIELD(ADScanList, talkBack, 0x23);
QV_CHECK_FIELD(ADScanList, members, 0x24);
QV_CHECK_FIELD(ADScanList, kept4c, 0x4c);

QV_CHECK_RECORD(DBScan, 324);
QV_CHECK_FIELD(DBScan, listsWithMembers, 0);
QV_CHECK_FIELD(DBScan, lists, 4);

QV_CHECK_RECORD(ADRoamListHead, 8);
QV_CHECK_FIELD(ADRoamListHead, roaming, 0);
QV_CHECK_FIELD(ADRoamListHead, listsWithMembers, 1);
QV_CHECK_FIELD(ADRoamListHead, beaconInterval, 2);
QV_CHECK_FIELD(ADRoamListHead, activeSiteRoam, 4);
QV_CHECK_FIELD(ADRoamListHead, kept05, 5);

QV_CHECK_RECORD(ADRoamMember, 4);
QV_CHECK_FIELD(ADRoamMember, kept, 0);
QV_CHECK_FIELD(ADRoamMember, index, 2);

QV_CHECK_RECORD(ADRoamListItem, 80);
QV_CHECK_FIELD(ADRoamListItem, kept00, 0);
QV_CHECK_FIELD(ADRoamListItem, name, 1);
QV_CHECK_FIELD(ADRoamListItem, memberCount, 0x21);
QV_CHECK_FIELD(ADRoamListItem, rssiThreshold, 0x22);
QV_CHECK_FIELD(ADRoamListItem, kept24, 0x24);
QV_CHECK_FIELD(ADRoamListItem, members, 0x28);

QV_CHECK_RECORD(ADRoamList, 328);
QV_CHECK_FIELD(ADRoamList, head, 0);
QV_CHECK_FIELD(ADRoamList, items, 8);

QV_CHECK_RECORD(ADExtraSetting, 106);
QV_CHECK_FIELD(ADExtraSetting, digitalMicGain, 0);
QV_CHECK_FIELD(ADExtraSetting, analogMicGain, 1);
QV_CHECK_FIELD(ADExtraSetting, spkGainRegister, 2);
QV_CHECK_FIELD(ADExtraSetting, remoteRx, 4);
QV_CHECK_FIELD(ADExtraSetting, remoteTx, 5);
QV_CHECK_FIELD(ADExtraSetting, keyFunctions, 6);
QV_CHECK_FIELD(ADExtraSetting, kept10, 16);
QV_CHECK_FIELD(ADExtraSetting, longPressTime, 0x35);
QV_CHECK_FIELD(ADExtraSetting, kept36, 54);

QV_CHECK_RECORD(ADData, kImageSize);
QV_CHECK_FIELD(ADData, description, kOffsetDBDescription);
QV_CHECK_FIELD(ADData, sysUserSet, kOffsetSysUserSet);
QV_CHECK_FIELD(ADData, pocSetting, kOffsetPocSetting);
QV_CHECK_FIELD(ADData, digitalHead, kOffsetDigitalChannelHead);
QV_CHECK_FIELD(ADData, digitalChannels, kOffsetDigitalChannels);
QV_CHECK_FIELD(ADData, analogHead, kOffsetAnalogChannelHead);
QV_CHECK_FIELD(ADData, analogChannels, kOffsetAnalogChannels);
QV_CHECK_FIELD(ADData, zoneHead, kOffsetZoneHead);
QV_CHECK_FIELD(ADData, zones, kOffsetZones);
QV_CHECK_FIELD(ADData, contactsHead, kOffsetContactsHead);
QV_CHECK_FIELD(ADData, contacts, kOffsetContacts);
QV_CHECK_FIELD(ADData, rcvGroupHead, kOffsetRcvGroupHead);
QV_CHECK_FIELD(ADData, rcvGroups, kOffsetRcvGroups);
QV_CHECK_FIELD(ADData, shortMsgHead, kOffsetShortMsgHead);
QV_CHECK_FIELD(ADData, shortMsgs, kOffsetShortMsgs);
QV_CHECK_FIELD(ADData, callRecordHead, kOffsetCallRecordHead);
QV_CHECK_FIELD(ADData, callRecords, kOffsetCallRecords);
QV_CHECK_FIELD(ADData, phoneCallRecords, kOffsetPhoneCallRecords);
QV_CHECK_FIELD(ADData, shortcutKey, kOffsetShortcutKey);
QV_CHECK_FIELD(ADData, scan, kOffsetScan);
QV_CHECK_FIELD(ADData, roamList, kOffsetRoamList);
QV_CHECK_FIELD(ADData, extraSetting, kOffsetExtraSetting);
static_assert(kImageBlockCount * kImageBlockSize - kImageSize == 3, "the last block holds 125 bytes");

#undef QV_CHECK_RECORD
#undef QV_CHECK_FIELD

// ---------------------------------------------------------------------------------------------
// Header and counts

// Writes the eleven constant header words: the magic and the ten section offsets. The header is
// stamped before every save and never checked on load.
void InitADDBDescription(ADData& data);

// A count read from the image, cut to [0, limit]. Every loop over a table uses one of these, so a
// stored count larger than its table (a damaged or foreign file) is never followed past the table.
constexpr int ClippedCount(unsigned stored, int limit) {
    return stored > static_cast<unsigned>(limit) ? limit : static_cast<int>(stored);
}

inline int ClippedDigitalChannelCount(const ADData& d) {
    return ClippedCount(d.digitalHead.count, kDigitalChannelMax);
}
inline int ClippedAnalogChannelCount(const ADData& d) {
    return ClippedCount(d.analogHead.count, kAnalogChannelMax);
}
// Only the first five zones are used although the image holds 32.
inline int ClippedZoneCount(const ADData& d) {
    return ClippedCount(d.zoneHead.zoneCount, kZonesUsed);
}
inline int ClippedMemberCount(const ADZone& z) {
    return ClippedCount(z.memberCount, kZoneMemberMax);
}
inline int ClippedGroupContactCount(const ADData& d) {
    return ClippedCount(d.contactsHead.groupCount, kGroupContactMax);
}
inline int ClippedPrivateContactCount(const ADData& d) {
    return ClippedCount(d.contactsHead.privateCount, kPrivateContactMax);
}
inline int ClippedRcvGroupCount(const ADData& d) {
    return ClippedCount(d.rcvGroupHead.groupsInUse, kRcvGroupMax);
}
// Cut to the 100 member slots of the record; the group page's own limit of 15 is the page's rule.
inline int ClippedMemberCount(const ADRcvGroup& g) {
    return ClippedCount(g.memberCount, kRcvGroupMemberSlots);
}
inline int ClippedInboxCount(const ADData& d) {
    return ClippedCount(d.shortMsgHead.inboxCount, kShortMsgBoxMax);
}
inline int ClippedOutboxCount(const ADData& d) {
    return ClippedCount(d.shortMsgHead.outboxCount, kShortMsgBoxMax);
}
inline int ClippedDraftCount(const ADData& d) {
    return ClippedCount(d.shortMsgHead.draftCount, kShortMsgBoxMax);
}
inline int ClippedGroupCallCount(const ADData& d) {
    return ClippedCount(d.callRecordHead.groupCount, kCallLogMax);
}
inline int ClippedPrivateCallCount(const ADData& d) {
    return ClippedCount(d.callRecordHead.privateCount, kCallLogMax);
}
inline int ClippedScanListCount(const ADData& d) {
    return ClippedCount(d.scan.listsWithMembers, kScanListMax);
}
inline int ClippedMemberCount(const ADScanList& s) {
    return ClippedCount(s.memberCount, kScanMemberMax);
}
inline int ClippedRoamListCount(const ADData& d) {
    return ClippedCount(d.roamList.head.listsWithMembers, kRoamListMax);
}
inline int ClippedMemberCount(const ADRoamListItem& r) {
    return ClippedCount(r.memberCount, kRoamMemberMax);
}
