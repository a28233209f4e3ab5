/*
 * Checks that plat::ReadRegularFile and plat::OpenRegularFile act only on regular files, following
 * symbolic links to them. A pipe, a folder or a device is refused without anything waiting on it,
 * and the result tells a missing file from one that cannot be opened. The fixture builds one name
 * of each kind in a scratch folder, and a watchdog on the pipe reports any blocking open.
 */
#include "platform/Files.h"

#include "tests/platform/base_files.h"
#include "tests/platform/pipe_watchdog.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using plat::ReadFileResult;
using testfiles::WriteBytes;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class RegularFiles : public ::testing::Test {
protected:
    // Each test gets a fresh folder holding a regular file, a named pipe, a subfolder and links to
    // the file and the pipe. ASSERT ends the test early if any of them cannot be made.
    void SetUp() override {
        ASSERT_TRUE(dir.valid());
        WriteBytes(file, "configuration");
        ASSERT_TRUE(testfiles::MakePipe(pipe));
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::symlink(file.c_str(), linkToFile.c_str()), 0);
        ASSERT_EQ(::symlink(pipe.c_str(), linkToPipe.c_str()), 0);
    }

    testfiles::ScratchDir dir;
    std::string file = dir.file("file.bin");
    std::string pipe = dir.file("pipe.bin");
    std::string folder = dir.file("folder.bin");
    std::string linkToFile = dir.file("link-file.bin");
    std::string linkToPipe = dir.file("link-pipe.bin");
};

TEST_F(RegularFiles, OnlyARegularFileIsRead) {
    struct Case {
        std::string path;
        ReadFileResult result;
        std::string bytes;
    } cases[] = {
        {file, ReadFileResult::Ok, "configuration"},
        {linkToFile, ReadFileResult::Ok, "configuration"},
        {dir.file("missing.bin"), ReadFileResult::Missing, ""},
        {pipe, ReadFileResult::CannotOpen, ""},
        {linkToPipe, ReadFileResult::CannotOpen, ""},
        {folder, ReadFileResult::CannotOpen, ""},
        {"/dev/null", ReadFileResult::CannotOpen, ""},
        {"/dev/zero", ReadFileResult::CannotOpen, ""}, // would never end
    };
    testfiles::PipeWatchdog watchdog({pipe});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The vector starts with stale bytes, so each failing case also shows that it comes back
        // empty rather than keeping old contents.
        std::vector<std::uint8_t> bytes = Bytes("stale");
        EXPECT_EQ(plat::ReadRegularFile(c.path, bytes), c.result);
        EXPECT_EQ(bytes, Bytes(c.bytes));
    }
    EXPECT_FALSE(watchdog.Fired()) << "a named pipe was opened and waited on";
    // The pipe must still be a pipe afterwards: a refused read may not replace it.
    EXPECT_TRUE(testfiles::IsPipe(pipe));
}

TEST_F(RegularFiles, ALimitReadsTheFrontOnly) {
    std::vector<std::uint8_t> bytes;
    // A limit of 6 returns the first 6 bytes. A limit above the size returns the whole file.
    EXPECT_EQ(plat::ReadRegularFile(file, bytes, 6), ReadFileResult::Ok);
    EXPECT_EQ(bytes, Bytes("config"));
    EXPECT_EQ(plat::ReadRegularFile(file, bytes, 100), ReadFileResult::Ok);
    EXPECT_EQ(bytes, Bytes("configuration"));
    // A file larger than one read step arrives whole.
    const std::string big(200000, 'x');
    WriteBytes(file, big);
    EXPECT_EQ(plat::ReadRegularFile(file, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes.size(), big.size());
}

TEST_F(RegularFiles, AnOpenForWritingNeitherWaitsNorCreatesOverSomethingElse) {
    // A reader held on the pipe makes a plain open of its write end succeed at once: the refusal must
    // come from looking at what the name is, not from the open failing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct Case {
        std::string path;
        int error;
    } cases[] = {{pipe, ENODEV}, {linkToPipe, ENODEV}, {folder, EISDIR}, {"/dev/null", ENODEV}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // errno is cleared so that the check sees the value set by this call, not one left by an
        // earlier case.
        errno = 0;
        // O_CREAT and O_TRUNC would make or empty a file. The call must refuse instead, with
        // ENODEV for a pipe or device and EISDIR for a folder.
        EXPECT_EQ(plat::OpenRegularFile(c.path, O_WRONLY | O_CREAT | O_TRUNC), -1);
        EXPECT_EQ(errno, c.error);
    }
    ::close(reader);
    EXPECT_TRUE(testfiles::IsPipe(pipe));
}

TEST_F(RegularFiles, TheDescriptorOfARegularFileIsAnOrdinaryOne) {
    const std::string created = dir.file("new.bin");
    const int fd = plat::OpenRegularFile(created, O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    // A regular file yields a blocking descriptor with close-on-exec set, and writes through it
    // reach the file.
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    EXPECT_EQ(::write(fd, "ab", 2), 2);
    ::close(fd);
    EXPECT_EQ(testfiles::ReadBytes(created), "ab");
}

} // namespace
