// Arbitrary bytes as a configuration file: the load takes a file whole or not at all; then the band
// derivation and the reference fix-ups run on whatever the image holds (counts far beyond their
// tables included) and change nothing outside the lists and references they fix.
//
// Input: a file of the raw bytes is loaded first. Then the bytes are read as patches onto a zero
// image (selector, offset, length, bytes), aimed at the zones, scan lists, roam lists or anywhere,
// so that full-size images with chosen list contents reach the fix-ups.
#include "image/Fixups.h"
#include "image/ImageFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// One in-memory file for the whole run, reached through its /proc path like any file.
struct MemFile {
    int fd = ::memfd_create("qv-fuzz-image", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    void Fill(const std::uint8_t* data, std::size_t size) {
        Check(fd >= 0 && ::ftruncate(fd, 0) == 0);
        std::size_t done = 0;
        while (done < size) {
            ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            Check(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
};

MemFile& File() {
    static MemFile f;
    return f;
}

void LoadChecked(const std::uint8_t* data, std::size_t size, ADData& image) {
    auto before = std::make_unique<ADData>(image);
    File().Fill(data, size);
    LoadImageResult r = LoadImageFile(File().path, image);
    if (size >= kImageSize) {
        Check(r == LoadImageResult::Ok);
        Check(std::memcmp(&image, data, kImageSize) == 0);
    } else {
        Check(r == LoadImageResult::Short);
        Check(std::memcmp(&image, before.get(), kImageSize) == 0);
    }
}

// The regions the fix-ups must never change: everything but zones 0..4, the scan and roam sections.
void CheckOnlyListsChanged(const ADData& before, const ADData& after) {
    auto* a = reinterpret_cast<const std::uint8_t*>(&before);
    auto* b = reinterpret_cast<const std::uint8_t*>(&after);
    const std::size_t zonesUsedEnd = kOffsetZones + kZonesUsed * sizeof(ADZone);
    Check(std::memcmp(a, b, kOffsetZones) == 0);
    Check(std::memcmp(a + zonesUsedEnd, b + zonesUsedEnd, kOffsetScan - zonesUsedEnd) == 0);
    Check(std::memcmp(a + kOffsetExtraSetting, b + kOffsetExtraSetting, kImageSize - kOffsetExtraSetting) ==
          0);
    for (int z = 0; z < kZonesUsed; ++z) {
        Check(std::memcmp(before.zones[z].name, after.zones[z].name, sizeof before.zones[z].name) == 0);
        // Every entry naming the channel goes, so the count may fall by more than one, never rise.
        Check(after.zones[z].memberCount.get() <= before.zones[z].memberCount.get());
    }
}

// A contact leaving changes only the TX contacts of the channels in the table and the Rx groups'
// members; a channel keeps its contact, names it one place lower, or falls back to the all-call
// contact; an Rx group's count never rises.
void CheckOnlyContactReferencesChanged(const ADData& before, const ADData& after) {
    auto rest = std::make_unique<ADData>(after);
    for (int i = 0; i < ClippedDigitalChannelCount(before); ++i) {
        const ADDigitalChannel& a = before.digitalChannels[i];
        const ADDigitalChannel& b = after.digitalChannels[i];
        const bool kept = a.callType == b.callType && a.txContact.get() == b.txContact.get();
        const bool lowered = a.callType == b.callType && a.txContact.get() == b.txContact.get() + 1;
        const bool allCall = b.callType == 0 && b.txContact.get() == 0;
        Check(kept || lowered || allCall);
        rest->digitalChannels[i].callType = a.callType;
        rest->digitalChannels[i].txContact = a.txContact;
    }
    for (int g = 0; g < kRcvGroupMax; ++g) {
        Check(after.rcvGroups[g].memberCount.get() <= before.rcvGroups[g].memberCount.get());
        rest->rcvGroups[g].memberCount = before.rcvGroups[g].memberCount;
        std::memcpy(rest->rcvGroups[g].members, before.rcvGroups[g].members,
                    sizeof before.rcvGroups[g].members);
    }
    Check(std::memcmp(rest.get(), &before, sizeof before) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = std::make_unique<ADData>();
    std::memset(image.get(), 0x3C, sizeof(ADData));
    LoadChecked(data, size, *image);

    // Patches onto a zero image, then the image as a file of its own, a little longer than needed.
    auto bytes = std::make_unique<std::uint8_t[]>(kImageSize + 16);
    std::memset(bytes.get(), 0, kImageSize + 16);
    std::size_t i = 0;
    int type = 1, index = 0;
    if (size >= 3) {
        type = data[0] & 1;
        index = (data[1] | (data[2] << 8)) % 520; // a few positions past the table too
        i = 3;
    }
    while (i + 4 <= size) {
        std::uint8_t selector = data[i];
        std::size_t offset = data[i + 1] | (data[i + 2] << 8);
        std::size_t len = data[i + 3] % 64;
        i += 4;
        switch (selector % 4) {
        case 0:
            offset = kOffsetZones + offset % (kZonesUsed * sizeof(ADZone) + 8);
            break;
        case 1:
            offset = kOffsetScan + offset % sizeof(DBScan);
            break;
        case 2:
            offset = kOffsetRoamList + offset % sizeof(ADRoamList);
            break;
        default:
            offset = (offset | (static_cast<std::size_t>(selector) << 16)) % kImageSize;
            break;
        }
        for (std::size_t k = 0; k < len && i < size && offset + k < kImageSize; ++k, ++i)
            bytes[offset + k] = data[i];
    }
    LoadChecked(bytes.get(), kImageSize + (size % 17), *image);

    FreqBand band = DeriveFreqBand(*image);
    Check(band.band >= 0 && band.band <= 2 && band.lowMHz < band.highMHz);

    auto before = std::make_unique<ADData>(*image);
    DelCha(*image, type, index);
    CheckOnlyListsChanged(*before, *image);
    *before = *image;
    DelRoamCha(*image, index);
    DelChaRoam(*image, index + 1);
    CheckOnlyListsChanged(*before, *image);

    // A contact leaving (group or private, by the type's bit), then every channel of the type at once.
    *before = *image;
    DelContact(*image, type ? ContactTable::Group : ContactTable::Private, index);
    CheckOnlyContactReferencesChanged(*before, *image);
    *before = *image;
    DelAllCha(*image, type);
    Check((type ? image->digitalHead.count : image->analogHead.count).get() == 0);
    (type ? before->digitalHead.count : before->analogHead.count) = 0;
    CheckOnlyListsChanged(*before, *image);
    return 0;
}
