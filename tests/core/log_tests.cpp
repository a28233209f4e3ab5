/*
 * Checks the application object's log from start-up to exit. The settings file turns logging on,
 * and start-up then tries a dated file in the executable folder. If that fails, it tries numbered
 * retries 1 to 10 in the current directory. Each run adds a dash line and stamped entry and exit
 * lines, all in UTF-16. The fixture's ManualClock supplies every date and stamp, so tests move it
 * with Set before the call whose time they check. A failed open ends start-up with one
 * language-dependent message box, while a failed write stops logging silently.
 */
#include "core_fixture.h"

#include "core/Log.h"
#include "platform/CodePage.h"

#include <QDir>

namespace {

using testfiles::ReadBytes;
using testfiles::Utf16Le;
using testfiles::WriteBytes;

// The UTF-16 little-endian byte-order mark, expected only once, at the very start of a log file.
const std::string kBom = "\xFF\xFE";

// Expected log bytes for a UTF-8 literal: converted to UTF-16 code units, then laid out
// little-endian.
std::string Wide(const std::string& utf8) {
    return Utf16Le(cp::Utf8ToUtf16(utf8));
}

// The separator each start writes before its entry line: 106 dashes and CRLF, in UTF-16.
std::string Dashes() {
    return Wide(std::string(106, '-') + "\r\n");
}

// Runs of the program with "WriteLog"="1" beside a scratch executable folder, a scratch current
// directory and a clock standing at 2024-05-17 09:41:07.250.
class Log : public coretest::ScratchStart {
protected:
    void SetUp() override {
        // The base SetUp runs first; UseExeDir then repoints the executable folder and writes
        // WriteLog=1 there.
        ScratchStart::SetUp();
        UseExeDir(exeDir.path());
    }

    // Points the executable folder at `dir`, with a settings file there when the folder is writable.
    void UseExeDir(const std::string& dir, const char* language = "0") {
        plat::SetExeDirectoryForTest(dir);
        // This overwrites any settings file already there, so calling it again changes the
        // language for the next start.
        WriteBytes(dir + "/VivozeZiror.ini",
                   std::string("[ProductInfo]\r\nLanguageType=") + language + "\r\nWriteLog=1\r\n");
    }

    // The date comes from the fixture clock, so this name holds only while the clock stays on
    // 2024-05-17.
    std::string FirstChoice() const { return exeDir.file("log2024-05-17.txt"); }
    std::string Cwd() const { return plat::GetCurrentDirectory(); }
};

TEST_F(Log, ARunWritesMarkEntryLinesAndLeavingLineAsUtf16) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->m_strLogPath, FirstChoice());
    EXPECT_EQ(ReadBytes(FirstChoice()), kBom + Dashes() + Wide("05-17 09:41:07 250 ,进入系统!!!\r\n"));

    // Each stamped line takes the clock at the moment of the call; the 5 ms prints as "5",
    // unpadded.
    clock.Set(2024, 5, 17, 9, 41, 9, 5);
    app->WriteLogLine(",abc");
    // WriteLogText adds no stamp, and its ANSI text lands in the file converted to UTF-16.
    app->WriteLogText(cp::A("数据块地址描述 sizeof(ADDBDescription):44\r\n"));
    clock.Set(2024, 5, 17, 10, 0, 0, 0);
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_FALSE(app->m_logFile.IsOpen());

    EXPECT_EQ(ReadBytes(FirstChoice()), kBom + Dashes() + Wide("05-17 09:41:07 250 ,进入系统!!!\r\n") +
                                            Wide("05-17 09:41:09 5 ,abc\r\n") +
                                            Wide("数据块地址描述 sizeof(ADDBDescription):44\r\n") +
                                            Wide("05-17 10:00:00 0 ,退出系统!!!\r\n"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Log, ASecondRunTheSameDayAppendsWithoutASecondMark) {
    ASSERT_TRUE(Start());
    app->ExitInstance();
    clock.Set(2024, 5, 17, 13, 2, 3, 40);
    ASSERT_TRUE(Start());
    app->ExitInstance();
    // The second start appends to the same dated file: the byte-order mark is not repeated, but
    // the dash line is.
    EXPECT_EQ(ReadBytes(FirstChoice()), kBom + Dashes() + Wide("05-17 09:41:07 250 ,进入系统!!!\r\n") +
                                            Wide("05-17 09:41:07 250 ,退出系统!!!\r\n") + Dashes() +
                                            Wide("05-17 13:02:03 40 ,进入系统!!!\r\n") +
                                            Wide("05-17 13:02:03 40 ,退出系统!!!\r\n"));
}

TEST_F(Log, AReadOnlyExecutableFolderFallsBackToTheCurrentDirectory) {
    // The folder cannot be written and already holds the first-choice log, so the first choice
    // fails.
    testfiles::ReadOnlyFolder ro({{"VivozeZiror.ini", "[ProductInfo]\r\nWriteLog=1\r\n"}},
                                 {"log2024-05-17.txt"});
    plat::SetExeDirectoryForTest(ro.path());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(app->m_strLogPath, Cwd() + "/log2024-05-17_1.txt");
    EXPECT_EQ(ReadBytes(Cwd() + "/log2024-05-17_1.txt"),
              kBom + Dashes() + Wide("05-17 09:41:07 250 ,进入系统!!!\r\n"));
}

TEST_F(Log, RetriesRunOneToTenInTheCurrentDirectory) {
    // Directories where files should be make those opens fail, whoever runs the test.
    QDir(QString::fromStdString(exeDir.path())).mkdir("log2024-05-17.txt");
    for (int n = 1; n <= 9; ++n)
        QDir(QString::fromStdString(workDir.path())).mkdir(QString("log2024-05-17_%1.txt").arg(n));
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->m_strLogPath, Cwd() + "/log2024-05-17_10.txt");
    EXPECT_EQ(ReadBytes(Cwd() + "/log2024-05-17_10.txt"),
              kBom + Dashes() + Wide("05-17 09:41:07 250 ,进入系统!!!\r\n"));
    EXPECT_TRUE(boxes.empty());

    // With the first choice possible again, retry 1 is the one taken after it.
    QDir(QString::fromStdString(workDir.path())).rmdir("log2024-05-17_1.txt");
    // The first choice is still blocked, so this start takes retry 1, now free, rather than going
    // on from 10.
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->m_strLogPath, Cwd() + "/log2024-05-17_1.txt");
}

TEST_F(Log, WhenEveryOpenFailsTheMessageFollowsTheLanguage) {
    const std::string chineseTitle = plat::kAppTitle;
    const unsigned system = plat::MB_OK | plat::MB_ICONEXCLAMATION | plat::MB_TASKMODAL | plat::MB_TOPMOST;
    struct Case {
        const char* language;
        std::string text;
        std::string caption;
        unsigned flags;
    } cases[] = {
        {"0", cp::A("创建日志文件失败！"), chineseTitle, plat::MB_OK},
        {"3", cp::A("創建日誌檔失敗！"), chineseTitle, plat::MB_OK},
        {"2", cp::A("Günlük dosyas? olu?turulamad? !"), "RQT", system},
        {"1", "Log file creation failed !", "RQT", system},
        {"7", "Log file creation failed !", "RQT", system},
    };
    // The current directory cannot be written, and a folder blocks the first choice, so every open
    // fails.
    testfiles::UnwritableDir ro;
    testfiles::ScopedCwd inRo(ro.path());
    ASSERT_TRUE(inRo.ok());
    QDir(QString::fromStdString(exeDir.path())).mkdir("log2024-05-17.txt");
    // Languages 0 and 3 get Chinese texts under the application title with plain MB_OK. Language 2
    // has its own text. Language 1 and the unlisted 7 share the English text. Languages 1, 2 and 7
    // all use the caption RQT with the wider flag set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseExeDir(exeDir.path(), c.language);
        boxes.clear();
        app = std::make_unique<CQV5208VivozeZirorApp>();
        bool windowCreated = false;
        // The hook records whether start-up reaches window creation; a failed log open must stop
        // start-up before that.
        app->m_pfnCreateMainWindow = [&](CQV5208VivozeZirorApp&) { return windowCreated = true; };
        EXPECT_FALSE(app->InitInstance());
        EXPECT_FALSE(windowCreated);
        // After every open fails, the path holds the last retry tried, number 10.
        EXPECT_EQ(app->m_strLogPath, ro.path() + "/log2024-05-17_10.txt");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].flags, c.flags);
        EXPECT_EQ(app->ExitInstance(), 0); // nothing to write, nothing to close
    }
}

TEST_F(Log, AWriteFailureStopsLoggingQuietly) {
    // A full disk: the log file opens and every byte written to it is refused.
    bool started = false;
    bool openAfterStart = true;
    int exitCode = -1;
    {
        testfiles::ScopedFullDisk full;
        ASSERT_TRUE(full.ok());
        started = Start();
        openAfterStart = app->IsLogOpen();
        app->WriteLogLine(",abc");
        app->WriteLogText("size lines\r\n");
        exitCode = app->ExitInstance();
    }
    ASSERT_TRUE(started);
    // Logging stays switched on in the settings, yet the file is closed after the refused write,
    // and no box appears.
    EXPECT_TRUE(app->m_bWriteLog);
    EXPECT_FALSE(openAfterStart);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Log, NothingIsWrittenWithLoggingOff) {
    // Overwrites the settings written by SetUp, turning logging off.
    WriteBytes(exeDir.file("VivozeZiror.ini"), "[ProductInfo]\r\nWriteLog=0\r\n");
    ASSERT_TRUE(Start());
    app->WriteLogLine(",abc");
    app->WriteLogText("x\r\n");
    app->ExitInstance();
    EXPECT_TRUE(QDir(QString::fromStdString(exeDir.path())).entryList({"log*"}).isEmpty());
    EXPECT_TRUE(QDir(QString::fromStdString(workDir.path())).entryList({"log*"}).isEmpty());
}

// Month, day, hour, minute and second are padded to two digits, milliseconds are not, and the
// fourth LocalTime field never appears.
TEST(LogFormat, TimeStampIsFixedWidthExceptTheMilliseconds) {
    struct Case {
        plat::LocalTime t;
        const char* stamp;
    } cases[] = {
        {{2024, 5, 17, 6, 9, 41, 7, 250}, "05-17 09:41:07 250 "},
        {{2024, 12, 1, 1, 23, 5, 59, 5}, "12-01 23:05:59 5 "},
        {{2024, 1, 9, 3, 0, 0, 0, 0}, "01-09 00:00:00 0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogTimeStamp(c.t), c.stamp);
    EXPECT_EQ(LogFileDate({2024, 5, 7, 3, 0, 0, 0, 0}), "2024-05-07");
    // The first-choice path does not double a trailing slash, and the retry path adds the slash
    // itself.
    EXPECT_EQ(LogFirstChoicePath("/opt/qv/", "2024-05-17"), "/opt/qv/log2024-05-17.txt");
    EXPECT_EQ(LogRetryPath("/home/u", "2024-05-17", 10), "/home/u/log2024-05-17_10.txt");
}

} // namespace
