/*
 * Finds the program's own folder and the current folder, and maps the program's '\' paths onto
 * files whose names may differ in letter case. GetExeDirectory reads /proc/self/exe unless a test
 * has set an override, and both share one static string. ResolvePath first tries the path as
 * written. It then walks the components from left to right and asks FindNoCase to look up each
 * missing one in the folder resolved so far.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <strings.h>
#include <vector>

namespace plat {
namespace {

std::string& ExeDirectoryOverride() {
    static std::string dir;
    return dir;
}

bool Exists(const std::string& path) {
    struct stat st {};
    // lstat, so a symlink counts as existing even when its target is missing.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string ReadExeLink() {
    std::vector<char> buf(256);
    for (;;) {
        // readlink neither ends the text with a null nor reports truncation, so a result that
        // fills the whole buffer may be cut off; the buffer is then doubled and read again. A
        // 300-byte path reads 256 bytes, then 300 with a 512-byte buffer. Failure gives "".
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return {};
        if (static_cast<size_t>(n) < buf.size())
            return std::string(buf.data(), static_cast<size_t>(n));
        buf.resize(buf.size() * 2);
    }
}

// The entry of `dir` whose name equals `name` ignoring ASCII case; the smallest such name when there
// are several, so the choice does not depend on the order the folder lists its entries.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    // An empty dir stands for the current folder, as happens for the first part of a relative
    // path.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return {};
    std::string best;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0 && (best.empty() || best > e->d_name))
            best = e->d_name;
    }
    ::closedir(d);
    return best;
}

} // namespace

std::string GetExeDirectory() {
    const std::string& forced = ExeDirectoryOverride();
    if (!forced.empty())
        return forced;
    std::string exe = ReadExeLink();
    size_t slash = exe.rfind('/');
    // Also covers the empty text from a failed readlink.
    if (slash == std::string::npos)
        return "./";
    return exe.substr(0, slash + 1);
}

void SetExeDirectoryForTest(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    ExeDirectoryOverride() = std::move(dir);
}

std::string GetCurrentDirectory() {
    std::vector<char> buf(512);
    while (!::getcwd(buf.data(), buf.size())) {
        // Only ERANGE means the buffer was too small; any other failure gives ".".
        if (errno != ERANGE)
            return ".";
        buf.resize(buf.size() * 2);
    }
    return std::string(buf.data());
}

std::string ToNativePath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Example: "Data\foo.TXT" with only data/Foo.txt on disk: the first part is found as "data",
// giving "data/", then "Foo.txt" is found in it, giving "data/Foo.txt". Empty parts from "//" are
// skipped, a trailing '/' is kept, and "." and ".." are never looked up. If some part is found
// neither way, the whole native text is returned, not the part resolved so far.
std::string ResolvePath(std::string_view path) {
    const std::string native = ToNativePath(path);
    if (native.empty() || Exists(native))
        return native;

    std::string resolved;
    size_t pos = 0;
    if (native.front() == '/') {
        resolved = "/";
        pos = 1;
    }
    // The <= lets the part after the last '/' be handled too; pos then passes the end, which stops
    // the loop.
    while (pos <= native.size()) {
        size_t next = native.find('/', pos);
        if (next == std::string::npos)
            next = native.size();
        std::string part = native.substr(pos, next - pos);
        bool last = next == native.size();
        if (!part.empty()) {
            std::string candidate = resolved + part;
            if (!Exists(candidate) && part != "." && part != "..") {
                std::string found = FindNoCase(resolved, part);
                if (found.empty())
                    return native;
                candidate = resolved + found;
            }
            resolved = candidate;
            if (!last)
                resolved += '/';
        }
        pos = next + 1;
    }
    return resolved;
}

} // namespace plat
