/*
 * Checks plat::GetPrivateProfileString and plat::WritePrivateProfileString on a settings file in a
 * scratch folder. Section and key names match without regard to case, and values are trimmed,
 * unquoted and cut to 259 bytes on a character boundary. A write edits the one matching line or
 * adds a missing key or section, keeping every other line. A write that cannot be done returns
 * false and leaves nothing behind, and a pipe or folder reads as missing.
 */
#include "platform/Ini.h"

#include "platform/CodePage.h"
#include "tests/platform/base_files.h"
#include "tests/platform/pipe_watchdog.h"

#include <gtest/gtest.h>

namespace {

using testfiles::ReadBytes;
using testfiles::WriteBytes;

class Ini : public ::testing::Test {
protected:
    testfiles::ScratchDir dir;
    std::string path = dir.file("VivozeZiror.ini");
};

TEST_F(Ini, ReadFindsKeysIgnoringCaseTrimsAndUnquotes) {
    // The comment line and [Other] both hold a LanguageType key, so a lookup that ignored sections
    // or comments would show here. [Last] uses a bare LF and has no final line end.
    WriteBytes(path, "; LanguageType=comment\r\n"
                     "[Other]\r\n"
                     "LanguageType=other\r\n"
                     "\r\n"
                     "[ProductInfo]\r\n"
                     "  languagetype  =  1 \t\r\n"
                     "Quoted=\"  spaced  \"\r\n"
                     "Single='x'\r\n"
                     "Unbalanced=\"abc\r\n"
                     "Lone=\"\r\n"
                     "Empty=\r\n"
                     "NoEquals\r\n"
                     "Inner=a=b\r\n"
                     "[Last]\n"
                     "Unix=lf only");
    // Quotes of either kind are dropped only when they pair up, so an unmatched or lone quote
    // stays. Only the first '=' splits key from value, and a line without '=' is no key.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"PRODUCTINFO", "LanguageType", "1"},
        {"ProductInfo", "Quoted", "  spaced  "},
        {"ProductInfo", "Single", "x"},
        {"ProductInfo", "Unbalanced", "\"abc"},
        {"ProductInfo", "Lone", "\""},
        {"ProductInfo", "Empty", ""},        // present but empty: not the default
        {"ProductInfo", "NoEquals", "dflt"}, // not a key
        {"ProductInfo", "Inner", "a=b"},
        {"ProductInfo", "Unix", "dflt"}, // belongs to the next section
        {"Other", "languagetype", "other"},
        {"Last", "unix", "lf only"},
        {"Missing", "LanguageType", "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(plat::GetPrivateProfileString(c.section, c.key, "dflt", path), c.expected);
    }
}

TEST_F(Ini, MissingFileGivesTheDefault) {
    // The default comes back unchanged, empty or not.
    EXPECT_EQ(plat::GetPrivateProfileString("ProductInfo", "ServerIP", "", path), "");
    EXPECT_EQ(plat::GetPrivateProfileString("ProductInfo", "ServerIP", "x", path), "x");
}

TEST_F(Ini, ValuesAreCutTo259BytesWithoutSplittingACharacter) {
    const std::string zhong = cp::A("中"); // two bytes
    // Long holds 300 bytes, Edge 258 + 2 = 260, and Fits 257 + 2 = 259. So only Fits ends on the
    // limit with its last character whole.
    WriteBytes(path, "[S]\r\nLong=" + std::string(300, 'a') + "\r\nEdge=" + std::string(258, 'b') + zhong +
                         "\r\nFits=" + std::string(257, 'c') + zhong + "\r\n");
    EXPECT_EQ(plat::GetPrivateProfileString("S", "Long", "", path), std::string(259, 'a'));
    // The double-byte character would straddle the cut: it goes whole.
    EXPECT_EQ(plat::GetPrivateProfileString("S", "Edge", "", path), std::string(258, 'b'));
    EXPECT_EQ(plat::GetPrivateProfileString("S", "Fits", "", path), std::string(257, 'c') + zhong);
}

TEST_F(Ini, WriteCreatesTheFileWithCrlfLines) {
    // A missing file is created with the section header, and the second key goes under the first.
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "ServerIP", "127.0.0.1", path));
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "LanguageType", "0", path));
    EXPECT_EQ(ReadBytes(path), "[ProductInfo]\r\nServerIP=127.0.0.1\r\nLanguageType=0\r\n");
}

TEST_F(Ini, WriteUpdatesInPlaceAndKeepsEveryOtherLine) {
    const std::string before = "; settings of the coding tool\r\n"
                               "[ProductInfo]\r\n"
                               "ServerIP=10.0.0.1\r\n"
                               "  languagetype = 1 ; old\r\n"
                               "WriteLog=0\r\n"
                               "\r\n"
                               "[Other]\n"
                               "LanguageType=stays\n";
    WriteBytes(path, before);
    // Only the matched line is rewritten: its leading blanks, lower-case name and trailing "; old"
    // go, and it keeps CRLF. [Other], with its LF lines and its own LanguageType, is untouched.
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "LanguageType", "0", path));
    EXPECT_EQ(ReadBytes(path), "; settings of the coding tool\r\n"
                               "[ProductInfo]\r\n"
                               "ServerIP=10.0.0.1\r\n"
                               "LanguageType=0\r\n"
                               "WriteLog=0\r\n"
                               "\r\n"
                               "[Other]\n"
                               "LanguageType=stays\n");
}

TEST_F(Ini, WriteAddsAMissingKeyAtTheEndOfItsSection) {
    WriteBytes(path, "[ProductInfo]\r\nServerIP=1\r\n\r\n[Other]\r\nA=1\r\n");
    // The section is matched ignoring case and its header keeps its spelling. The new key goes
    // after the section's last key, before the blank line.
    ASSERT_TRUE(plat::WritePrivateProfileString("productinfo", "FreqRangeType", "2", path));
    EXPECT_EQ(ReadBytes(path), "[ProductInfo]\r\nServerIP=1\r\nFreqRangeType=2\r\n\r\n[Other]\r\nA=1\r\n");
}

TEST_F(Ini, WriteAddsAMissingSectionAtTheEndOfTheFile) {
    WriteBytes(path, "[Other]\r\nA=1"); // the last line has no line end
    // A CRLF is first added to the unterminated "A=1", so that line and the new header stay
    // separate.
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "WriteLog", "0", path));
    EXPECT_EQ(ReadBytes(path), "[Other]\r\nA=1\r\n[ProductInfo]\r\nWriteLog=0\r\n");
    // And a key added to a section that ends the file without a line end.
    WriteBytes(path, "[ProductInfo]\r\nA=1");
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "B", "2", path));
    EXPECT_EQ(ReadBytes(path), "[ProductInfo]\r\nA=1\r\nB=2\r\n");
}

TEST_F(Ini, ValuesAreRawAnsiBytesBothWays) {
    const std::string title = "\xb6\xd4\xbd\xb2\xbb\xfa\xd0\xb4\xc2\xeb\xb9\xa4\xbe\xdf"; // 对讲机写码工具
    // The bytes go out and come back as given, with no code-page conversion.
    ASSERT_TRUE(plat::WritePrivateProfileString("ProductInfo", "TitleName", title, path));
    EXPECT_EQ(ReadBytes(path), "[ProductInfo]\r\nTitleName=" + title + "\r\n");
    EXPECT_EQ(plat::GetPrivateProfileString("ProductInfo", "TitleName", "", path), title);
}

TEST_F(Ini, AValueCannotBreakTheFileIntoMoreLines) {
    // Everything from the first line break on is dropped, so a value cannot add a section or a
    // key.
    ASSERT_TRUE(plat::WritePrivateProfileString("S", "A", "one\r\n[Evil]\r\nB=2", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nA=one\r\n");
}

TEST_F(Ini, WriteInAReadOnlyFolderFailsSilentlyAndChangesNothing) {
    testfiles::UnwritableDir ro;
    const std::string inRo = ro.path() + "/VivozeZiror.ini";
    // The write returns false and creates no file, so a later read still gets the default.
    EXPECT_FALSE(plat::WritePrivateProfileString("ProductInfo", "ServerIP", "127.0.0.1", inRo));
    EXPECT_FALSE(plat::PathFileExists(inRo));
    EXPECT_EQ(plat::GetPrivateProfileString("ProductInfo", "ServerIP", "d", inRo), "d");
    // A missing folder is no different.
    EXPECT_FALSE(plat::WritePrivateProfileString("S", "K", "v", dir.file("no/such/folder.ini")));
}

TEST_F(Ini, ASettingsFileThatIsNoFileReadsAsMissingAndIsNeverReplaced) {
    const std::string pipe = dir.file("pipe.ini");
    const std::string folder = dir.file("folder.ini");
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // The watchdog covers both the read and the write: neither may block on the pipe, and neither
    // may turn the pipe or the folder into a file.
    testfiles::PipeWatchdog watchdog({pipe});
    for (const std::string& p : {pipe, folder}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(plat::GetPrivateProfileString("ProductInfo", "LanguageType", "dflt", p), "dflt");
        EXPECT_FALSE(plat::WritePrivateProfileString("ProductInfo", "LanguageType", "1", p));
    }
    EXPECT_FALSE(watchdog.Fired()) << "the settings file's pipe was opened and waited on";
    EXPECT_TRUE(testfiles::IsPipe(pipe));
    struct stat st {};
    EXPECT_TRUE(::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

TEST_F(Ini, PathFileExists) {
    EXPECT_FALSE(plat::PathFileExists(path));
    // An empty file exists, a folder counts as existing, and an empty path does not.
    WriteBytes(path, "");
    EXPECT_TRUE(plat::PathFileExists(path));
    EXPECT_TRUE(plat::PathFileExists(dir.path()));
    EXPECT_FALSE(plat::PathFileExists(""));
}

} // namespace
