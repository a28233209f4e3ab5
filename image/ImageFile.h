// Whole-image files: a configuration file is the image byte for byte, 104,957 bytes, nothing more.
//
// Saving never damages the file it replaces: the bytes go to a new file in the target's folder, under
// a short name of its own (so a target name of the folder's full 255 bytes saves too), every write,
// the flush to disk and the close are checked, and only then is the new file renamed over the
// target. Loading reads into a scratch buffer and replaces the image only when all of its bytes
// arrived. Only regular files are read or replaced, and nothing waits on a named pipe. Paths are
// native (UTF-8 on Linux) and never pass through the ANSI code page. The callers add the messages;
// these functions only report what happened.
#pragma once

#include "image/ADData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>

enum class SaveImageResult {
    Ok,
    CannotCreate,    // no file could be made at the path (folder missing or not writable, path a
                     // folder, pipe or device, an existing file the user may not write); nothing
                     // changed on disk
    NotWrittenWhole, // a write, the flush or the close failed; the old file is untouched
};

enum class LoadImageResult {
    Ok,
    CannotOpen, // the file is missing, unreadable or no regular file (a folder, a named pipe, a
                // device); the image is untouched
    Short,      // fewer than 104,957 bytes could be read; the image is untouched
};

// The file calls a save makes. The defaults are the POSIX calls; a test derives from this class and
// overrides one call to fail a save at a chosen point (a write half-way, the flush, the rename).
// Each returns what its POSIX namesake returns and leaves errno set on failure.
class ImageFileOps {
public:
    virtual ~ImageFileOps() = default;
    // Creates a new file (it must not exist yet) for writing, with the given permission bits.
    virtual int CreateNew(const std::string& path, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
};

// The POSIX calls; shared and stateless.
ImageFileOps& DefaultImageFileOps();

// Writes the bytes as the whole content of the file at `path` (see the top of this file). On any
// failure the temporary file is removed and a file already at `path` keeps its old content.
SaveImageResult SaveFileWhole(const std::string& path, std::span<const std::uint8_t> bytes,
                              ImageFileOps& ops = DefaultImageFileOps());

// Writes the image as it stands (the caller stamps the header and commits the pages first).
SaveImageResult SaveImageFile(const std::string& path, const ADData& image,
                              ImageFileOps& ops = DefaultImageFileOps());

// Reads the first 104,957 bytes of the file into the image; a longer file is accepted and its tail
// ignored. On failure the image keeps every byte it had.
LoadImageResult LoadImageFile(const std::string& path, ADData& image);

// ---- Frequency band of an image -----------------------------------------------------------------

inline constexpr int kBand136To174 = 0;
inline constexpr int kBand350To400 = 1;
inline constexpr int kBand400To470 = 2;

struct FreqBand {
    int band; // 0 136-174 MHz, 1 350-400 MHz, 2 400-470 MHz
    double lowMHz;
    double highMHz;
    // The RX and TX word of a channel added to an empty table of the band (136.525, 350.525 or
    // 400.525 MHz), and of analog record 0 when the band is chosen, where a load reads the band.
    std::uint32_t firstChannelWord;
};

// The bands by index, with their limits in MHz (both included) and their first channel's frequency,
// for everything that needs them: the main form and the system settings page set the application's
// band limits from here, the channel pages keep frequencies within those and give a first channel
// its frequency from here, and a loaded image's band is the first row whose limits hold its first
// analog channel's RX frequency. The texts that name the bands to the user ("[136-174MHz]"
// and the radio information page's) are the system's own texts.
inline constexpr FreqBand kFreqBands[] = {
    {kBand136To174, 136.0, 174.0, 0x13652500},
    {kBand350To400, 350.0, 400.0, 0x35052500},
    {kBand400To470, 400.0, 470.0, 0x40052500},
};
static_assert(kFreqBands[kBand136To174].band == kBand136To174 &&
                  kFreqBands[kBand350To400].band == kBand350To400 &&
                  kFreqBands[kBand400To470].band == kBand400To470,
              "a band's row is its index");

// The row of a band index; an index other than 0 and 1 is band 2.
FreqBand FreqBandLimits(int band);

// The band a frequency word falls in, read the way a loaded file is read: the word printed in
// lower-case hexadecimal, its first three characters, a '.', the next six, taken as a decimal
// number (no leading number gives 0). The first band whose limits hold that number, in the table's
// order (so 400.0, the edge bands 1 and 2 share, is band 1); anything else (0 included) band 2.
FreqBand FreqBandOfWord(std::uint32_t word);

// The band of a loaded image: from the RX frequency word of analog record 0, whatever the analog
// channel count.
FreqBand DeriveFreqBand(const ADData& image);
