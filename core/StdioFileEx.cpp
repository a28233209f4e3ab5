/*
 * Runs CStdioFileEx over a stdio stream made from a descriptor. Open settles the encoding once, in
 * m_bUnicode, and every later write or read converts between ANSI and UTF-16LE to match it. A
 * write in the other width converts and then calls the overload for the file's own width. A read
 * gathers a line in 128-unit chunks through ReadChunk and then strips its line end. Open and the
 * destructor both call Close, so one object can be reopened.
 */
#include "core/StdioFileEx.h"

#include "platform/CodePage.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t kChunk = 128; // characters read per step of a line

bool WriteBytes(std::FILE* fp, const void* data, size_t size) {
    // Zero bytes count as written, because fwrite of nothing returns 0 and would otherwise read as
    // a failure.
    return size == 0 || std::fwrite(data, 1, size, fp) == size;
}

} // namespace

CStdioFileEx::~CStdioFileEx() {
    Close();
}

bool CStdioFileEx::Open(const std::string& path, unsigned flags, int* error) {
    // Any earlier stream is closed first, so a failed open leaves the object closed rather than on
    // the old file.
    Close();
    if (error)
        *error = 0;
    m_path = path;
    m_bUnicode = false;
    // Only a text open without modeCreate or modeWrite probes the mark; modeReadWrite is not
    // counted as writing here. A write or create without modeUnicode stays narrow even when the
    // existing file starts with FF FE.
    if (flags & modeUnicode)
        m_bUnicode = true;
    else if ((flags & typeText) && !(flags & (modeCreate | modeWrite)))
        m_bUnicode = IsFileUnicode(path);

    int oflags = 0;
    const char* mode = "rb";
    // The low two bits pick the access; a value of 3 falls to the read-only default.
    switch (flags & 0x3) {
    case modeWrite:
        oflags |= O_WRONLY;
        mode = "wb"; // on a descriptor "w" does not truncate: O_TRUNC below decides that
        break;
    case modeReadWrite:
        oflags |= O_RDWR;
        mode = "r+b";
        break;
    default:
        oflags |= O_RDONLY;
        break;
    }
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        // modeCreate truncates unless modeNoTruncate is also given; modeNoTruncate without
        // modeCreate changes nothing.
        if (!(flags & modeNoTruncate))
            oflags |= O_TRUNC;
    }

    // Only a regular file: a named pipe in the log's place would hold the program up for ever.
    int fd = plat::OpenRegularFile(path, oflags, 0666);
    if (fd < 0) {
        if (error)
            *error = errno;
        return false;
    }
    // No stream owns the descriptor when fdopen fails, so it is closed here.
    m_fp = ::fdopen(fd, mode);
    if (!m_fp) {
        if (error)
            *error = errno;
        ::close(fd);
        return false;
    }
    return true;
}

bool CStdioFileEx::IsFileUnicode(const std::string& path) {
    std::vector<std::uint8_t> bom;
    // At most two bytes are read, and both must match, so a one-byte file is not Unicode.
    return plat::ReadRegularFile(path, bom, 2) == plat::ReadFileResult::Ok && bom.size() == 2 &&
           bom[0] == 0xFF && bom[1] == 0xFE;
}

bool CStdioFileEx::WriteString(const char* text) {
    if (!text || !m_fp)
        return false;
    if (m_bUnicode)
        return WriteString(cp::AnsiToUtf16(text).c_str());
    return WriteBytes(m_fp, text, std::char_traits<char>::length(text));
}

bool CStdioFileEx::WriteString(const char16_t* text) {
    if (!text || !m_fp)
        return false;
    if (!m_bUnicode)
        return WriteString(cp::Utf16ToAnsi(text).c_str());
    // The mark goes out only at position 0, for example on a new or truncated file; after
    // SeekToEnd on a file that holds text, the position is past 0 and no second mark is written.
    if (GetPosition() == 0) {
        static const unsigned char bom[2] = {0xFF, 0xFE};
        if (!WriteBytes(m_fp, bom, 2))
            return false;
    }
    // Little-endian whatever the host: the file format is fixed.
    std::string bytes;
    // Each code unit is written low byte first, so u'A' (0x0041) becomes 41 00. The loop stops at
    // the first zero unit.
    for (const char16_t* p = text; *p; ++p) {
        bytes.push_back(static_cast<char>(*p & 0xFF));
        bytes.push_back(static_cast<char>(*p >> 8));
    }
    return WriteBytes(m_fp, bytes.data(), bytes.size());
}

bool CStdioFileEx::ReadChunk(std::u16string& out, size_t max) {
    size_t n = 0;
    while (n < max) {
        int lo = std::fgetc(m_fp);
        if (lo == EOF)
            break;
        int hi = std::fgetc(m_fp);
        if (hi == EOF)
            break; // half a code unit at the end is no character
        char16_t c = static_cast<char16_t>(lo | (hi << 8));
        out.push_back(c);
        ++n;
        if (c == u'\n')
            break;
    }
    // The line feed stays in `out`, so ChunkEndsLine can see that the line ended inside the chunk.
    return n > 0;
}

bool CStdioFileEx::ReadChunk(std::string& out, size_t max) {
    size_t n = 0;
    while (n < max) {
        int c = std::fgetc(m_fp);
        if (c == EOF)
            break;
        out.push_back(static_cast<char>(c));
        ++n;
        if (c == '\n')
            break;
    }
    return n > 0;
}

namespace {

// "ab\r\n" and "ab\n" both become "ab". A lone '\r' at the end is kept, because it is removed only
// after a '\n'.
template <class S> void DropLineEnd(S& line) {
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
}

template <class S> bool ChunkEndsLine(const S& line, size_t before, size_t max) {
    // A chunk ends the line when it came back short of `max` (end of file or a line feed) or when
    // its last unit is '\n'. A line of exactly 128 characters with no line feed therefore reads
    // one more chunk.
    return line.size() - before < max || (!line.empty() && line.back() == '\n');
}

} // namespace

template <class S> bool CStdioFileEx::ReadLine(S& line) {
    line.clear();
    bool any = false;
    for (;;) {
        size_t before = line.size();
        if (!ReadChunk(line, kChunk))
            break;
        any = true;
        if (ChunkEndsLine(line, before, kChunk))
            break;
    }
    DropLineEnd(line);
    // `any` is set by the first chunk, so "\n" alone gives an empty line with true; only a read at
    // the end of the file gives false.
    return any;
}

bool CStdioFileEx::ReadWideLine(std::u16string& line) {
    line.clear();
    // At position 0 two bytes are consumed as the mark without checking their values; a file
    // shorter than two bytes yields no line.
    if (GetPosition() == 0) {
        unsigned char bom[2];
        if (std::fread(bom, 1, 2, m_fp) != 2)
            return false;
    }
    return ReadLine(line);
}

bool CStdioFileEx::ReadString(std::string& line) {
    line.clear();
    if (!m_fp)
        return false;
    if (!m_bUnicode)
        return ReadLine(line);
    std::u16string wide;
    bool ok = ReadWideLine(wide);
    line = cp::Utf16ToAnsi(wide);
    return ok;
}

bool CStdioFileEx::ReadString(std::u16string& line) {
    line.clear();
    if (!m_fp)
        return false;
    if (m_bUnicode)
        return ReadWideLine(line);
    std::string narrow;
    bool ok = ReadLine(narrow);
    line = cp::AnsiToUtf16(narrow);
    return ok;
}

bool CStdioFileEx::SeekToEnd() {
    return m_fp && ::fseeko(m_fp, 0, SEEK_END) == 0;
}

bool CStdioFileEx::SeekToBegin() {
    return m_fp && ::fseeko(m_fp, 0, SEEK_SET) == 0;
}

long long CStdioFileEx::GetPosition() const {
    // Gives -1 when closed; the write and read paths call it only after checking m_fp.
    return m_fp ? static_cast<long long>(::ftello(m_fp)) : -1;
}

bool CStdioFileEx::Flush() {
    return m_fp && std::fflush(m_fp) == 0 && !std::ferror(m_fp);
}

bool CStdioFileEx::Close() {
    if (!m_fp)
        return false;
    // The stream's error flag is taken before fclose, so an earlier failed write still makes Close
    // answer false. m_fp is cleared whether fclose succeeds or not.
    bool ok = !std::ferror(m_fp);
    ok = std::fclose(m_fp) == 0 && ok;
    m_fp = nullptr;
    return ok;
}
