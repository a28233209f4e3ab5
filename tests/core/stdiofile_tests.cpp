/*
 * Exercises CStdioFileEx, whose Open takes mode flags and reports failure by its return value and
 * an optional errno. In Unicode mode, writes go out as UTF-16 little-endian, with a byte-order
 * mark only when the file is empty, and narrow text is converted from ANSI. In plain mode, wide
 * text is converted to ANSI bytes. ReadString returns one line per call without its line end, into
 * wide or narrow strings, and text mode detects a marked file. Only regular files are opened, and
 * a full disk shows at Flush and Close rather than at the write.
 */
#include "core/StdioFileEx.h"

#include "platform/CodePage.h"
#include "tests/platform/base_files.h"
#include "tests/platform/pipe_watchdog.h"

#include <gtest/gtest.h>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using testfiles::ReadBytes;
using testfiles::Utf16Le;
using testfiles::WriteBytes;

// Equals the OR of the Unicode, no-truncate, create, deny-write and write flags, as the
// static_assert below checks.
constexpr unsigned kLogFlags = 0x103021;

class StdioFileEx : public ::testing::Test {
protected:
    testfiles::ScratchDir dir;
    // Declared after dir so that dir is constructed before the path is built from it.
    std::string path = dir.file("text.txt");
};

TEST_F(StdioFileEx, UnicodeWritesConvertAnsiAndMarkOnlyAnEmptyFile) {
    static_assert((CStdioFileEx::modeUnicode | CStdioFileEx::modeNoTruncate | CStdioFileEx::modeCreate |
                   CStdioFileEx::shareDenyWrite | CStdioFileEx::modeWrite) == kLogFlags);
    {
        CStdioFileEx f;
        ASSERT_TRUE(f.Open(path, kLogFlags));
        EXPECT_TRUE(f.IsUnicode());
        // cp::A gives the ANSI form, which Unicode mode stores as UTF-16, as the bytes read back
        // show.
        EXPECT_TRUE(f.WriteString(cp::A("进入") + "\r\n"));
        EXPECT_TRUE(f.WriteString(u"wide\r\n"));
        EXPECT_TRUE(f.Close());
    }
    // The mark was written because the file was empty at open.
    EXPECT_EQ(ReadBytes(path), "\xFF\xFE" + Utf16Le(u"进入\r\nwide\r\n"));
    {
        CStdioFileEx f; // no truncation: the second open appends after a seek
        ASSERT_TRUE(f.Open(path, kLogFlags));
        // The second open neither truncates nor marks the file again, and SeekToEnd places the
        // write after the existing text.
        ASSERT_TRUE(f.SeekToEnd());
        EXPECT_TRUE(f.WriteString("more"));
    }
    // The object was never closed explicitly, yet its text is on disk once it leaves scope.
    EXPECT_EQ(ReadBytes(path), "\xFF\xFE" + Utf16Le(u"进入\r\nwide\r\nmore"));
}

TEST_F(StdioFileEx, PlainModeWritesBytesAndCreateTruncates) {
    WriteBytes(path, "old contents");
    CStdioFileEx f;
    // Create without no-truncate empties the old contents.
    ASSERT_TRUE(f.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite));
    EXPECT_FALSE(f.IsUnicode());
    EXPECT_TRUE(f.WriteString(cp::A("中") + "a"));
    EXPECT_TRUE(f.WriteString(u"文"));
    // Null pointers of either width are refused with false and add nothing to the file.
    EXPECT_FALSE(f.WriteString(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(f.WriteString(static_cast<const char16_t*>(nullptr)));
    f.Close();
    EXPECT_EQ(ReadBytes(path), cp::A("中") + "a" + cp::A("文"));
}

TEST_F(StdioFileEx, OpenFailuresAreValues) {
    CStdioFileEx f;
    int error = 0;
    // A missing parent folder fails with ENOENT in the out parameter.
    EXPECT_FALSE(f.Open(dir.file("missing/x.txt"), kLogFlags, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(f.Open(dir.path(), CStdioFileEx::modeRead, &error)); // a folder is no file
    EXPECT_EQ(error, EISDIR);
    // Failed opens leave the object closed, and writing or reading a closed object returns false.
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.WriteString("x"));
    std::string line;
    EXPECT_FALSE(f.ReadString(line));
}

TEST_F(StdioFileEx, IsFileUnicodeLooksAtTheFirstTwoBytes) {
    struct Case {
        std::string bytes;
        bool unicode;
    } cases[] = {{"\xFF\xFE", true}, {"\xFF\xFEx", true}, {"\xFE\xFF", false}, {"\xFF", false}, {"", false}};
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        EXPECT_EQ(CStdioFileEx::IsFileUnicode(path), c.unicode);
    }
    EXPECT_FALSE(CStdioFileEx::IsFileUnicode(dir.file("missing.txt")));
}

TEST_F(StdioFileEx, ReadsLinesOfAnyLengthInBothModes) {
    const std::u16string longLine(300, u'长'); // more than two 128-character chunks
    const std::u16string exact(128, u'x');     // exactly one chunk before its line end
    // Covers CRLF endings, an empty line, a bare LF ending and a last line with no ending, each
    // read back without its end.
    const std::u16string text = u"first\r\n" + longLine + u"\r\n\r\n" + exact + u"\r\nunix\nlast";
    const std::vector<std::u16string> lines = {u"first", longLine, u"", exact, u"unix", u"last"};

    struct Mode {
        const char* what;
        std::string bytes;
        unsigned flags;
    } modes[] = {
        {"UTF-16 detected in text mode", "\xFF\xFE" + Utf16Le(text), CStdioFileEx::typeText},
        {"UTF-16 asked for", "\xFF\xFE" + Utf16Le(text), CStdioFileEx::modeUnicode},
        {"ANSI", cp::Utf16ToAnsi(text), CStdioFileEx::typeText},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.what);
        WriteBytes(path, m.bytes);
        CStdioFileEx wide;
        ASSERT_TRUE(wide.Open(path, m.flags));
        std::u16string w;
        for (const std::u16string& expected : lines) {
            ASSERT_TRUE(wide.ReadString(w));
            EXPECT_EQ(w, expected);
        }
        EXPECT_FALSE(wide.ReadString(w));

        // A second object reads the same file into narrow strings, which come back as ANSI
        // whatever the file's encoding.
        CStdioFileEx narrow;
        ASSERT_TRUE(narrow.Open(path, m.flags));
        std::string n;
        for (const std::u16string& expected : lines) {
            ASSERT_TRUE(narrow.ReadString(n));
            EXPECT_EQ(n, cp::Utf16ToAnsi(expected));
        }
        EXPECT_FALSE(narrow.ReadString(n));
    }
}

TEST_F(StdioFileEx, AFullDiskFailsAtTheFlush) {
    bool written = false;
    bool flushed = true;
    bool closed = true;
    {
        testfiles::ScopedFullDisk full;
        ASSERT_TRUE(full.ok());
        CStdioFileEx f;
        ASSERT_TRUE(f.Open(path, kLogFlags));
        EXPECT_TRUE(f.SeekToEnd());
        written = f.WriteString("buffered"); // the stream holds it for now
        flushed = f.Flush();
        closed = f.Close();
    }
    EXPECT_TRUE(written);
    // The refusal shows at Flush, and Close reports failure as well.
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(closed);
}

TEST_F(StdioFileEx, OnlyARegularFileIsOpenedAndAPipeIsNotWaitedOn) {
    // A log in a pipe's place: a plain open for writing would wait for a reader. The test holds one,
    // so such an open would return at once, and succeed, instead of hanging the test.
    const std::string logPipe = dir.file("log-pipe");
    ASSERT_TRUE(testfiles::MakePipe(logPipe));
    const int reader = ::open(logPipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    CStdioFileEx f;
    int error = 0;
    // A pipe is refused with ENODEV rather than opened; /dev/null, not a regular file either, is
    // refused too.
    EXPECT_FALSE(f.Open(logPipe, kLogFlags, &error));
    EXPECT_EQ(error, ENODEV);
    EXPECT_FALSE(f.Open("/dev/null", kLogFlags, &error));
    EXPECT_FALSE(f.IsOpen());
    ::close(reader);
    // The failed open left the pipe in place rather than replacing it with a regular file.
    EXPECT_TRUE(testfiles::IsPipe(logPipe));

    // Looking for the byte-order mark reads: a pipe is not even opened.
    const std::string markPipe = dir.file("mark-pipe");
    ASSERT_TRUE(testfiles::MakePipe(markPipe));
    testfiles::PipeWatchdog watchdog({markPipe});
    // The check returns false for a pipe, and the watchdog not firing is the test's sign that it
    // did not wait on it.
    EXPECT_FALSE(CStdioFileEx::IsFileUnicode(markPipe));
    EXPECT_FALSE(watchdog.Fired());
}

} // namespace
