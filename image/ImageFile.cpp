#include "image/ImageFile.h"

#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ImageFileOps::CreateNew(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}
ssize_t ImageFileOps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int ImageFileOps::Sync(int fd) {
    return ::fsync(fd);
}
int ImageFileOps::Close(int fd) {
    return ::close(fd);
}
int ImageFileOps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}
int ImageFileOps::Remove(const std::string& path) {
    return ::unlink(path.c_str());
}

ImageFileOps& DefaultImageFileOps() {
    static ImageFileOps ops;
    return ops;
}

namespace {

// A symbolic link is replaced by following it: the file it names gets the new content and the link
// stays a link.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A new name for the file beside the target, unlikely to meet one already there. It is short and
// made up, not the target's name with something added: a name near the folder's limit of 255 bytes
// leaves no room for more, and the new file must still lie in the target's folder for the rename to
// replace the target in one step.
std::string TemporaryName(const std::string& dir) {
    static std::atomic<unsigned> counter{0};
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const auto tick = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // One round of splitmix64 spreads the process, the count and the time over every digit.
    std::uint64_t v = tick ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                      (static_cast<std::uint64_t>(counter++) * 0x9E3779B97F4A7C15ULL);
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ULL;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBULL;
    v ^= v >> 31;
    std::string name = dir;
    if (name.back() != '/')
        name += '/';
    name += ".qv510-";
    for (int i = 0; i < 8; ++i) {
        name += kDigits[v % 62];
        v /= 62;
    }
    return name;
}

// Makes the folder entry of the rename durable; a folder that cannot be synced is no failure of
// the save, whose data are on disk already.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SaveImageResult SaveFileWhole(const std::string& path, std::span<const std::uint8_t> bytes,
                              ImageFileOps& ops) {
    if (path.empty())
        return SaveImageResult::CannotCreate;
    const std::string target = ResolveTarget(path);
    const std::string dir = DirectoryOf(target);

    // Only a regular file is replaced: the rename would put a file where a named pipe, a device or a
    // folder stood, and whatever uses that would silently lose it.
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing && !S_ISREG(st.st_mode))
        return SaveImageResult::CannotCreate;

    // The new file gets the permissions and owner of the one it replaces, or the usual ones (umask
    // applies). A file the user may not write stays as it is, as a plain overwrite would fail there.
    mode_t mode = 0666;
    if (replacing) {
        if (::access(target.c_str(), W_OK) != 0)
            return SaveImageResult::CannotCreate;
        mode = st.st_mode & 07777;
    }

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryName(dir);
        fd = ops.CreateNew(temp, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return SaveImageResult::CannotCreate;
    if (replacing) {
        (void)::fchown(fd, st.st_uid, st.st_gid); // succeeds only where the user may do it; no matter
        (void)::fchmod(fd, mode);
    }

    bool whole = true;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ops.Write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            whole = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (whole && ops.Sync(fd) != 0)
        whole = false;
    // The close is checked too: some file systems report a failed write only there.
    if (ops.Close(fd) != 0)
        whole = false;
    if (!whole) {
        ops.Remove(temp);
        return SaveImageResult::NotWrittenWhole;
    }
    if (ops.Rename(temp, target) != 0) {
        ops.Remove(temp);
        return SaveImageResult::CannotCreate;
    }
    SyncDirectory(dir);
    return SaveImageResult::Ok;
}

SaveImageResult SaveImageFile(const std::string& path, const ADData& image, ImageFileOps& ops) {
    return SaveFileWhole(path, {reinterpret_cast<const std::uint8_t*>(&image), kImageSize}, ops);
}

LoadImageResult LoadImageFile(const std::string& path, ADData& image) {
    std::vector<std::uint8_t> scratch;
    switch (plat::ReadRegularFile(path, scratch, kImageSize)) {
    case plat::ReadFileResult::Ok:
        break;
    case plat::ReadFileResult::Missing:
    case plat::ReadFileResult::CannotOpen:
        return LoadImageResult::CannotOpen;
    case plat::ReadFileResult::ReadFailed:
        return LoadImageResult::Short; // a failing disk: not the whole image
    }
    if (scratch.size() < kImageSize)
        return LoadImageResult::Short;
    std::memcpy(&image, scratch.data(), kImageSize);
    return LoadImageResult::Ok;
}

FreqBand FreqBandLimits(int band) {
    return kFreqBands[band == kBand136To174 || band == kBand350To400 ? band : kBand400To470];
}

FreqBand FreqBandOfWord(std::uint32_t word) {
    char hex[9];
    auto [end, ec] = std::to_chars(hex, hex + sizeof hex, word, 16);
    (void)ec; // eight digits always fit
    std::string_view digits(hex, static_cast<std::size_t>(end - hex));
    std::string text(digits.substr(0, 3));
    text += '.';
    if (digits.size() > 3)
        text += digits.substr(3, 6);
    // The leading decimal number of the text, as the C library's atof reads it, but independent of
    // the locale's decimal point. Hexadecimal letters end the number; none at all gives 0.
    double mhz = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), mhz);
    for (const FreqBand& band : kFreqBands) {
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            return band;
    }
    return FreqBandLimits(kBand400To470);
}

FreqBand DeriveFreqBand(const ADData& image) {
    return FreqBandOfWord(image.analogChannels[0].rxFrequency.get());
}
