/*
 * Writes the image header from constants: the magic word, then the fixed byte offset of each
 * section named in it.
 */
#include "image/ADData.h"

void InitADDBDescription(ADData& data) {
    ADDBDescription& h = data.description;
    h.magic = kImageMagic;
    // The values match the offsets the compile-time layout checks enforce, whatever a loaded file
    // held.
    h.sysUserSetOffset = kOffsetSysUserSet;
    h.pocSettingOffset = kOffsetPocSetting;
    h.digitalChannelHeadOffset = kOffsetDigitalChannelHead;
    h.analogChannelHeadOffset = kOffsetAnalogChannelHead;
    h.zoneHeadOffset = kOffsetZoneHead;
    h.contactsHeadOffset = kOffsetContactsHead;
    h.rcvGroupHeadOffset = kOffsetRcvGroupHead;
    h.shortMsgHeadOffset = kOffsetShortMsgHead;
    h.callRecordHeadOffset = kOffsetCallRecordHead;
    h.shortcutKeyOffset = kOffsetShortcutKey;
}
