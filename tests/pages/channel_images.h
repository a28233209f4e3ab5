// Channels for the tests of what names them (zones, scan and roam lists, contacts): an image gets
// digital and analog channels that every page can show.
#pragma once

#include "image/ADData.h"

#include <cstdio>

namespace testchannels {

// `digital` digital channels "D0", "D1".. (RX 400.1, TX 410.1 MHz, slot 1, IP Site Connect on, group
// call to the all-call contact) and `analog` analog channels "A0", "A1".. (400.2 MHz), so the image
// is one of the 400-470 MHz band.
inline void PutChannels(ADData& d, int digital, int analog) {
    d.digitalHead.count = static_cast<std::uint16_t>(digital);
    d.analogHead.count = static_cast<std::uint16_t>(analog);
    for (int i = 0; i < digital; ++i) {
        ADDigitalChannel& ch = d.digitalChannels[i];
        std::snprintf(reinterpret_cast<char*>(ch.name), kChannelNameBytes, "D%d", i);
        ch.rxFrequency = 0x40010000;
        ch.txFrequency = 0x41010000;
        ch.timeSlot = 1;
        ch.ipSiteConnect = 1;
    }
    for (int i = 0; i < analog; ++i) {
        ADAnalogChannel& ch = d.analogChannels[i];
        std::snprintf(reinterpret_cast<char*>(ch.name), kChannelNameBytes, "A%d", i);
        ch.rxFrequency = 0x40020000;
        ch.txFrequency = 0x40020000;
    }
}

} // namespace testchannels
