/*
 * Checks the platform path helpers: the executable folder with its trailing slash and test
 * override, the current directory, backslash-to-slash conversion, and ResolvePath, which matches
 * each path component against the disk without regard to case. The ResolvePath fixture lays out a
 * small pic/Tree folder with two files in a scratch directory before each of its tests.
 */
#include "platform/Paths.h"

#include "tests/platform/base_files.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(Paths, ExeDirectoryIsTheRunningExecutablesFolderWithASlash) {
    const std::string real = QDir(QCoreApplication::applicationDirPath()).canonicalPath().toStdString() + "/";
    EXPECT_EQ(plat::GetExeDirectory(), real);

    // An override replaces the real folder and gains the trailing slash; an empty override hands
    // back the real folder.
    plat::SetExeDirectoryForTest("/tmp/elsewhere");
    EXPECT_EQ(plat::GetExeDirectory(), "/tmp/elsewhere/");
    plat::SetExeDirectoryForTest("");
    EXPECT_EQ(plat::GetExeDirectory(), real);
}

TEST(Paths, CurrentDirectoryHasNoTrailingSlash) {
    testfiles::ScratchDir dir;
    // The canonical form is used both for the change of directory and for the expected value, so a
    // link in the scratch path cannot make the two differ.
    const std::string canonical = QDir(QString::fromStdString(dir.path())).canonicalPath().toStdString();
    testfiles::ScopedCwd cwd(canonical);
    ASSERT_TRUE(cwd.ok());
    EXPECT_EQ(plat::GetCurrentDirectory(), canonical);
}

TEST(Paths, BackslashesBecomeSlashes) {
    EXPECT_EQ(plat::ToNativePath("pic\\Tree\\00root.bmp"), "pic/Tree/00root.bmp");
    // A leading backslash becomes a leading slash; every other character, digits and dashes
    // included, passes as it is.
    EXPECT_EQ(plat::ToNativePath("\\log2024-05-17_1.txt"), "/log2024-05-17_1.txt");
}

class ResolvePath : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(QString::fromStdString(dir.path())).mkpath("pic/Tree");
        testfiles::WriteBytes(dir.file("pic/Tree/00root.bmp"), "BM");
        testfiles::WriteBytes(dir.file("pic/Tree/01SystemSetting.bmp"), "BM");
    }
    testfiles::ScratchDir dir;
};

TEST_F(ResolvePath, FindsComponentsWrittenInAnotherCase) {
    const std::string base = dir.path() + "/";
    const std::string found = base + "pic/Tree/00root.bmp";
    // Each component takes the case found on disk, whatever case it was written in.
    EXPECT_EQ(plat::ResolvePath(base + "pic\\tree\\00root.bmp"), found);
    EXPECT_EQ(plat::ResolvePath(base + "PIC\\TREE\\00ROOT.BMP"), found);
    EXPECT_EQ(plat::ResolvePath(base + "pic\\Tree\\01SystemSetting.bmp"),
              base + "pic/Tree/01SystemSetting.bmp");
    // Relative to the current directory as well.
    testfiles::ScopedCwd cwd(dir.path());
    ASSERT_TRUE(cwd.ok());
    // A relative path stays relative: the result carries no current-directory prefix.
    EXPECT_EQ(plat::ResolvePath("pic\\tree\\00Root.bmp"), "pic/Tree/00root.bmp");
}

TEST_F(ResolvePath, AMissingFileComesBackAsWritten) {
    const std::string base = dir.path() + "/";
    // When the file itself is missing, the whole path comes back as written with only the
    // separators changed: even the existing folder keeps the written lowercase tree.
    EXPECT_EQ(plat::ResolvePath(base + "pic\\tree\\99Missing.bmp"), base + "pic/tree/99Missing.bmp");
    EXPECT_EQ(plat::ResolvePath(base + "nopic\\Tree\\00root.bmp"), base + "nopic/Tree/00root.bmp");
}

TEST_F(ResolvePath, PrefersTheExactNameWhenBothExist) {
    QDir(QString::fromStdString(dir.path())).mkpath("pic/tree");
    testfiles::WriteBytes(dir.file("pic/tree/00root.bmp"), "BM");
    // With both pic/Tree and pic/tree on disk, the exactly matching folder wins over the
    // case-insensitive match.
    EXPECT_EQ(plat::ResolvePath(dir.path() + "/pic\\tree\\00root.bmp"), dir.path() + "/pic/tree/00root.bmp");
}

} // namespace
