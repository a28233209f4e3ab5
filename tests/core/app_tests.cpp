/*
 * Tests how the application starts up from its settings file beside the executable. Values are
 * read from the ProductInfo section into the application's members. Keys that are missing or empty
 * are written back with defaults, while other keys, comments and sections are kept. The tests also
 * cover a folder that cannot be written, a pipe in place of the file, the order in which the
 * main-window hook runs, and the about hook. The ScratchStart fixture supplies the executable
 * folder, the application, Start() and the list of shown message boxes.
 */
#include "core_fixture.h"

#include "platform/CodePage.h"
#include "tests/platform/pipe_watchdog.h"

namespace {

using testfiles::ReadBytes;
using testfiles::WriteBytes;

// The default TitleName as raw bytes. It is compared byte for byte against both the file and
// m_strTitleName.
const std::string kTitleGbk = "\xb6\xd4\xbd\xb2\xbb\xfa\xd0\xb4\xc2\xeb\xb9\xa4\xbe\xdf"; // 对讲机写码工具

class StartUp : public coretest::ScratchStart {
protected:
    std::string Ini() const { return exeDir.file("VivozeZiror.ini"); }
};

TEST_F(StartUp, WithoutASettingsFileItIsCreatedWithTheDefaults) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_strIniPath, exeDir.path() + "/VivozeZiror.ini");
    // Defaults are written in this key order with CRLF line ends. WriteLog=0 leaves the log closed
    // and no log file created, and an empty boxes list means no message was shown.
    EXPECT_EQ(ReadBytes(Ini()), "[ProductInfo]\r\n"
                                "ServerIP=127.0.0.1\r\n"
                                "LanguageType=0\r\n"
                                "TitleName=" +
                                    kTitleGbk +
                                    "\r\n"
                                    "WriteLog=0\r\n"
                                    "FreqRangeType=2\r\n");
    EXPECT_EQ(app->m_strLanguageType, "0");
    EXPECT_EQ(app->m_strDefaultLanguage, "0");
    EXPECT_EQ(app->m_strTitleName, kTitleGbk);
    EXPECT_FALSE(app->m_bWriteLog);
    EXPECT_EQ(app->m_nFreqRangeType, 2);
    EXPECT_EQ(app->m_nComPort, -1);
    EXPECT_FALSE(app->m_logFile.IsOpen());
    EXPECT_FALSE(testfiles::Exists(exeDir.file("log2024-05-17.txt")));
    EXPECT_TRUE(boxes.empty());
}

// LanguageType=1 replaces the title in memory and in the file. ServerIP and the other keys are
// written back as read.
TEST_F(StartUp, EnglishReplacesWhateverTitleTheFileHeld) {
    WriteBytes(Ini(), "[ProductInfo]\r\nServerIP=10.1.2.3\r\nLanguageType=1\r\nTitleName=Old title\r\n"
                      "WriteLog=0\r\nFreqRangeType=1\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->m_strLanguageType, "1");
    EXPECT_EQ(app->m_strTitleName, "radio account writing tools");
    EXPECT_EQ(app->m_nFreqRangeType, 1);
    EXPECT_EQ(ReadBytes(Ini()), "[ProductInfo]\r\nServerIP=10.1.2.3\r\nLanguageType=1\r\n"
                                "TitleName=radio account writing tools\r\nWriteLog=0\r\nFreqRangeType=1\r\n");
}

// Each case writes a file with the section and a single key, then starts again. Worked:
// "99999999999" does not fit an int and reads as 2147483647, while "abc" reads as 0. WriteLog
// "yes" and "10" both leave logging off. A range of 2 in the other cases shows the default for the
// missing key.
TEST_F(StartUp, ValuesAreTakenAsReadAndOnlyEmptyOnesAreWritten) {
    struct Case {
        const char* line;  // the one line of the section before the start
        const char* after; // what that key holds after it
        const char* language;
        bool writeLog;
        int range;
    } cases[] = {
        {"FreqRangeType=abc", "FreqRangeType=abc", "0", false, 0},
        {"FreqRangeType=99999999999", "FreqRangeType=99999999999", "0", false, 2147483647},
        {"WriteLog=yes", "WriteLog=yes", "0", false, 2},
        {"WriteLog=10", "WriteLog=10", "0", false, 2},
        {"LanguageType=2", "LanguageType=2", "2", false, 2},
        {"LanguageType=", "LanguageType=0", "0", false, 2},
        {"WriteLog=", "WriteLog=0", "0", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteBytes(Ini(), std::string("[ProductInfo]\r\n") + c.line + "\r\n");
        ASSERT_TRUE(Start());
        EXPECT_EQ(app->m_strLanguageType, c.language);
        EXPECT_EQ(app->m_bWriteLog, c.writeLog);
        EXPECT_EQ(app->m_nFreqRangeType, c.range);
        // The key is searched with CRLF on both sides, so a longer line that merely contains it
        // cannot match.
        EXPECT_NE(ReadBytes(Ini()).find(std::string("\r\n") + c.after + "\r\n"), std::string::npos);
    }
}

TEST_F(StartUp, OtherKeysAndCommentsSurviveTheStart) {
    WriteBytes(Ini(),
               "; dealer settings\r\n[ProductInfo]\r\nServerIP=\r\nCustom=keep me\r\n[Dealer]\r\nName=x\r\n");
    ASSERT_TRUE(Start());
    const std::string after = ReadBytes(Ini());
    // rfind at position 0 is a prefix check. The empty ServerIP is filled in place, and Custom
    // stays next to it.
    EXPECT_EQ(
        after.rfind("; dealer settings\r\n[ProductInfo]\r\nServerIP=127.0.0.1\r\nCustom=keep me\r\n", 0), 0u);
    // Missing keys are added at the end of ProductInfo, just before the following [Dealer]
    // section.
    EXPECT_NE(after.find("FreqRangeType=2\r\n[Dealer]\r\nName=x\r\n"), std::string::npos);
}

TEST_F(StartUp, AReadOnlyFolderIsNotReportedAndTheDefaultsApply) {
    testfiles::UnwritableDir ro;
    // Pointing the executable folder at an unwritable directory makes the save fail. No box is
    // shown and no file appears.
    plat::SetExeDirectoryForTest(ro.path());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(testfiles::Exists(ro.path() + "/VivozeZiror.ini"));
    EXPECT_EQ(app->m_strLanguageType, "0");
    EXPECT_EQ(app->m_strTitleName, kTitleGbk);
    EXPECT_FALSE(app->m_bWriteLog);
    EXPECT_EQ(app->m_nFreqRangeType, 2);
}

TEST_F(StartUp, ASettingsFileThatIsAPipeStartsWithTheDefaultsAndStaysAPipe) {
    ASSERT_TRUE(testfiles::MakePipe(Ini()));
    // The watchdog reveals a start that blocks opening the pipe. The pipe is not replaced by a
    // regular file.
    testfiles::PipeWatchdog watchdog({Ini()});
    ASSERT_TRUE(Start());
    EXPECT_FALSE(watchdog.Fired()) << "the start waited on the settings file";
    EXPECT_TRUE(testfiles::IsPipe(Ini()));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(app->m_strLanguageType, "0");
    EXPECT_EQ(app->m_strTitleName, kTitleGbk);
    EXPECT_FALSE(app->m_bWriteLog);
    EXPECT_EQ(app->m_nFreqRangeType, 2);
}

TEST_F(StartUp, TheWindowStepRunsLastAndCanEndTheStart) {
    WriteBytes(Ini(), "[ProductInfo]\r\nWriteLog=1\r\n");
    app = std::make_unique<CQV5208VivozeZirorApp>();
    bool logOpenWhenCalled = false;
    // The hook sees the log already open because WriteLog=1, so the log opens before this step.
    // Returning false makes InitInstance fail, and ExitInstance still returns 0.
    app->m_pfnCreateMainWindow = [&](CQV5208VivozeZirorApp& a) {
        logOpenWhenCalled = a.IsLogOpen();
        return false;
    };
    EXPECT_FALSE(app->InitInstance());
    EXPECT_TRUE(logOpenWhenCalled);
    EXPECT_EQ(app->ExitInstance(), 0);
}

TEST_F(StartUp, AboutGoesToTheHook) {
    app = std::make_unique<CQV5208VivozeZirorApp>();
    app->OnAppAbout(); // no hook yet: nothing happens
    int shown = 0;
    // Once set, each OnAppAbout calls the hook exactly once.
    app->m_pfnAppAbout = [&] { ++shown; };
    app->OnAppAbout();
    EXPECT_EQ(shown, 1);
}

} // namespace
