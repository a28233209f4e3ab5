#include "image/ImageFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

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

std::string BaseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name for the new file beside the target, unlikely to meet one already there.
std::string TemporaryName(const std::string& dir, const std::string& base) {
    static std::atomic<unsigned> counter{0};
    auto tick = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string name = dir;
    if (name.back() != '/')
        name += '/';
    name += '.';
    name += base;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(tick % 1000000007ULL);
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

    // The new file gets the permissions and owner of the one it replaces, or the usual ones (umask
    // applies). A file the user may not write stays as it is, as a plain overwrite would fail there.
    mode_t mode = 0666;
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (replacing) {
        if (::access(target.c_str(), W_OK) != 0)
            return SaveImageResult::CannotCreate;
        mode = st.st_mode & 07777;
    }

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryName(dir, BaseNameOf(target));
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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return LoadImageResult::CannotOpen;
    // A folder opens on POSIX but is no file to read an image from.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return LoadImageResult::CannotOpen;
    }
    auto scratch = std::make_unique<std::uint8_t[]>(kImageSize);
    std::size_t got = 0;
    while (got < kImageSize) {
        ssize_t n = ::read(fd, scratch.get() + got, kImageSize - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // end of file, or a read error (a folder, a failing disk): not the whole image
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < kImageSize)
        return LoadImageResult::Short;
    std::memcpy(&image, scratch.get(), kImageSize);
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
