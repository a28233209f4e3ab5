#include "platform/Ini.h"

#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace plat {
namespace {

constexpr size_t kValueBuffer = 260; // the callers' buffer; one byte goes to the terminator

// Values and names lose blanks and tabs at both ends, as the private-profile calls trim them.
std::string_view Trim(std::string_view s) {
    return cp::TrimView(s, " \t");
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// One line of the file: its text without the line end, and where the line end lies.
struct Line {
    size_t begin = 0;   // first byte of the text
    size_t textEnd = 0; // one past the text
    size_t end = 0;     // one past the line end ("\r\n", "\n", "\r" or nothing at the end of the file)
};

std::vector<Line> SplitLines(std::string_view data) {
    std::vector<Line> lines;
    size_t i = 0;
    while (i < data.size()) {
        Line line;
        line.begin = i;
        while (i < data.size() && data[i] != '\r' && data[i] != '\n')
            ++i;
        line.textEnd = i;
        if (i < data.size() && data[i] == '\r')
            ++i;
        if (i < data.size() && data[i] == '\n')
            ++i;
        line.end = i;
        lines.push_back(line);
    }
    return lines;
}

std::string_view TextOf(std::string_view data, const Line& line) {
    return data.substr(line.begin, line.textEnd - line.begin);
}

// "[name]" (blanks around allowed, anything after the last ']' ignored) gives the name.
std::optional<std::string_view> SectionName(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    size_t close = text.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return text.substr(1, close - 1);
}

// "key = value" gives the trimmed key and the trimmed value; comments and lines without '=' give none.
bool SplitKey(std::string_view text, std::string_view& key, std::string_view& value) {
    std::string_view t = Trim(text);
    if (t.empty() || t.front() == ';' || t.front() == '#')
        return false;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return true;
}

// Cuts to the buffer's capacity without leaving half of a double-byte character behind.
std::string CutToBuffer(std::string_view s) {
    return cp::CutAnsi(s, kValueBuffer - 1);
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class ReadResult { Ok, Missing, Failed };

// Only a regular file is read: a named pipe at the path would hold the program up, a device would
// never end. Anything else there counts as a file that cannot be read, which a write never replaces.
ReadResult ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    std::vector<std::uint8_t> bytes;
    switch (ReadRegularFile(path, bytes)) {
    case ReadFileResult::Ok:
        out.assign(bytes.begin(), bytes.end());
        return ReadResult::Ok;
    case ReadFileResult::Missing:
        return ReadResult::Missing;
    case ReadFileResult::CannotOpen:
    case ReadFileResult::ReadFailed:
        break;
    }
    return ReadResult::Failed;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes a scratch file beside the target and renames it over the target, so an interrupted or failed
// write never leaves a half-written settings file. When no scratch file can be made there (a folder
// that is read-only while the file itself is writable), the file is rewritten in place.
bool ReplaceFile(const std::string& path, std::string_view data, bool existed) {
    std::string target = path;
    if (existed) {
        // Keep a symbolic link a link: replace the file it points to.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    mode_t mode = 0666;
    struct stat st {};
    if (existed && ::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string scratch = DirectoryOf(target) + "/.ini-XXXXXX";
    int fd = ::mkstemp(scratch.data());
    if (fd >= 0) {
        bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (ok && ::rename(scratch.c_str(), target.c_str()) == 0)
            return true;
        ::unlink(scratch.c_str());
        return false;
    }

    fd = OpenRegularFile(target, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, data);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

} // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& path) {
    std::string data;
    if (ReadWholeFile(path, data) != ReadResult::Ok)
        return CutToBuffer(Trim(def));
    std::string_view view(data);
    if (view.substr(0, 3) == "\xEF\xBB\xBF")
        view.remove_prefix(3);

    bool inSection = false;
    for (const Line& line : SplitLines(view)) {
        std::string_view text = TextOf(view, line);
        if (auto name = SectionName(text)) {
            inSection = EqualsNoCase(*name, section);
            continue;
        }
        std::string_view k, v;
        if (inSection && SplitKey(text, k, v) && EqualsNoCase(k, key))
            return CutToBuffer(Unquote(v));
    }
    return CutToBuffer(Trim(def));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path) {
    // A name that would not read back as itself is refused rather than written.
    if (section.find_first_of("]\r\n") != std::string_view::npos || key.empty() ||
        key.find_first_of("=\r\n") != std::string_view::npos)
        return false;
    value = value.substr(0, value.find_first_of("\r\n"));

    std::string data;
    ReadResult read = ReadWholeFile(path, data);
    if (read == ReadResult::Failed)
        return false; // never replace a file we could not read

    const std::string entry = std::string(key) + "=" + std::string(value) + "\r\n";
    std::string_view view(data);
    size_t bom = view.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::vector<Line> lines = SplitLines(view.substr(bom));
    for (Line& l : lines) {
        l.begin += bom;
        l.textEnd += bom;
        l.end += bom;
    }

    std::string out;
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        auto name = SectionName(TextOf(view, lines[i]));
        if (!name || !EqualsNoCase(*name, section))
            continue;
        // Inside our section: the key's line, or the last non-blank line before the next section.
        size_t last = i;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            std::string_view text = TextOf(view, lines[j]);
            if (SectionName(text))
                break;
            std::string_view k, v;
            if (SplitKey(text, k, v) && EqualsNoCase(k, key)) {
                // Keep the line's own ending; a last line without one stays without one.
                std::string lineEnd(view.substr(lines[j].textEnd, lines[j].end - lines[j].textEnd));
                out = data.substr(0, lines[j].begin) + std::string(key) + "=" + std::string(value) + lineEnd +
                      data.substr(lines[j].end);
                done = true;
                break;
            }
            if (!Trim(text).empty())
                last = j;
        }
        if (!done) {
            const Line& after = lines[last];
            out = data.substr(0, after.end);
            if (after.end == after.textEnd)
                out += "\r\n"; // the section's last line was the file's last, without a line end
            out += entry;
            out += data.substr(after.end);
            done = true;
        }
    }
    if (!done) {
        out = data;
        if (!out.empty() && out.back() != '\n' && out.back() != '\r')
            out += "\r\n";
        out += "[" + std::string(section) + "]\r\n" + entry;
    }
    return ReplaceFile(path, out, read == ReadResult::Ok);
}

bool PathFileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

} // namespace plat
