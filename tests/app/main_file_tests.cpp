// File Open, File Save and File New through the document; Exit; start-up; the size lines in the log.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "core/StdioFileEx.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg09.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Version.h"
#include "res/Menus.h"
#include "res/dialogs/SettingsDialogs.h"
#include "tests/platform/pipe_watchdog.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>
#include <memory>

using namespace maintest;
using plat::FileDialogResult;

namespace {

// Fixture for the File menu tests. File dialogs and message boxes are answered from the queues
// that the base fixture's responders read, so each test queues its answers before it issues the
// command.
class FileTest : public MainWindowTest {
protected:
    // Queues one accepted file-dialog answer. A command that finds the queue empty gets the
    // default result and is cancelled.
    void Answer(const std::string& path) { m_fileAnswers.push_back(FileDialogResult{true, path}); }

    // The Chinese default image with analog record 0's RX frequency word replaced.
    std::vector<unsigned char> ImageWithAnalogRx(std::uint32_t word) {
        // Reads the default Chinese image from the test folder and checks that it is exactly one
        // ADData long. It then patches one field in a copy and returns the copy's raw bytes, so a
        // test can write them out as an input file.
        std::vector<unsigned char> bytes = ReadFile(m_dir + "DefaultChinese.bin");
        EXPECT_EQ(bytes.size(), sizeof(ADData));
        ADData image{};
        std::memcpy(&image, bytes.data(), sizeof(ADData));
        image.analogChannels[0].rxFrequency = word;
        return ImageBytes(image);
    }
};

// The test clears the magic field and the save year first, so it can see that Save sets them again
// before writing. The file must equal the in-memory image byte for byte, and saveYear must be
// nonzero afterwards.
TEST_F(FileTest, SaveWritesTheWholeStampedImageWithThePagesSaved) {
    StartMainWindow();
    theApp.ADData.description.magic = 0;
    theApp.ADData.sysUserSet.saveYear = 0;
    Answer(m_dir + "out.bin");
    m_frame->OnCommand(res::ID_FILE_SAVE);

    // Exactly one Save As dialog is requested, with the defaults for a Chinese session: the
    // extension bin, the name ADData.bin, the bin filter, the executable's folder as the starting
    // folder, and an overwrite prompt.
    ASSERT_EQ(m_fileRequests.size(), 1u);
    const plat::FileDialogRequest& r = m_fileRequests[0];
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.defaultExt, "bin");
    EXPECT_EQ(r.fileName, "ADData.bin");
    EXPECT_EQ(r.filter, A("bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||"));
    EXPECT_EQ(r.initialDir, m_dir);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(m_boxes.empty());

    const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
    // 104957 is sizeof(ADData), as the log's last size line reports, so the whole image is written
    // with nothing before or after it.
    ASSERT_EQ(file.size(), 104957u);
    EXPECT_EQ(file[0], 0x46);
    EXPECT_EQ(file[1], 0x27);
    EXPECT_EQ(file[2], 0x07);
    EXPECT_EQ(file[3], 0x07);
    EXPECT_EQ(file, ImageBytes(theApp.ADData));
    EXPECT_NE(theApp.ADData.sysUserSet.saveYear.get(), 0); // the system page was saved first
    EXPECT_EQ(theApp.ADData.digitalHead.tag.get(), 52);
    // The document's request flag is down again.
    EXPECT_EQ(m_frame->GetDocument()->m_bSaveRequested, 0);
}

// Two commands meet an empty answer queue and are cancelled, and two get paths made only of
// blanks. None of the four may show a box or change the image, yet the dialog must still have been
// asked four times.
TEST_F(FileTest, CancelOrBlankPathChangesNothing) {
    StartMainWindow();
    const std::vector<unsigned char> image = ImageBytes(theApp.ADData);
    m_frame->OnCommand(res::ID_FILE_SAVE); // cancelled
    m_frame->OnCommand(res::ID_FILE_OPEN); // cancelled
    Answer("   ");
    m_frame->OnCommand(res::ID_FILE_SAVE);
    Answer(" \t ");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    EXPECT_EQ(m_fileRequests.size(), 4u);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ImageBytes(theApp.ADData), image);
    // Request 1 is the Open dialog, which offers the pattern *.bin as its file name.
    EXPECT_EQ(m_fileRequests[1].fileName, "*.bin");
    EXPECT_TRUE(m_fileRequests[1].open);
}

// Each path is the folder plus a name that holds nothing but blanks, tabs and the extension. None
// of these names may create a file.
TEST_F(FileTest, ABlankFileNameSavesNothing) {
    StartMainWindow();
    const std::vector<unsigned char> image = ImageBytes(theApp.ADData);
    // What the Save As dialog hands back for a name of blanks: the folder, the blanks and the default
    // extension the dialog adds to a name without one.
    for (const std::string name : {"   .bin", "   ", " \t .BIN", ".bin"}) {
        SCOPED_TRACE(name);
        Answer(m_dir + name);
        m_frame->OnCommand(res::ID_FILE_SAVE);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_dir + name)));
    }
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ImageBytes(theApp.ADData), image); // not even the pages were saved
    // A name with a letter among the blanks is a name.
    Answer(m_dir + " a .bin");
    m_frame->OnCommand(res::ID_FILE_SAVE);
    EXPECT_EQ(ReadFile(m_dir + " a .bin").size(), sizeof(ADData));
}

// Each case sets a language code and then saves into a folder that does not exist, so creating the
// file fails. Code 3 gets the English text. The mask 0xF0 keeps only the icon bits of the box
// flags, and those must be the error icon.
TEST_F(FileTest, SaveFailuresNameTheProblemInTheLanguage) {
    struct Case {
        const char* lang;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {{"1", "Failed to create file!", "error"},
                          {"0", "创建文件 失败!", "错误"},
                          {"2", "Dosya olu?turulamad? !", "Hata"},
                          {"3", "Failed to create file!", "error"}};
    StartMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        theApp.m_strLanguageType = c.lang;
        m_boxes.clear();
        Answer(m_dir + "no-such-folder/out.bin");
        m_frame->OnCommand(res::ID_FILE_SAVE);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, A(c.text));
        EXPECT_EQ(m_boxes[0].caption, A(c.caption));
        EXPECT_EQ(m_boxes[0].flags & 0xF0u, unsigned(plat::MB_ICONERROR));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_dir + "no-such-folder/out.bin")));
}

// A 10-byte file of 0xAA is replaced, not appended to or merged: afterwards it holds exactly the
// image.
TEST_F(FileTest, SaveOverAnExistingFileReplacesIt) {
    StartMainWindow();
    WriteFile(m_dir + "old.bin", std::vector<unsigned char>(10, 0xAA));
    Answer(m_dir + "old.bin");
    m_frame->OnCommand(res::ID_FILE_SAVE);
    EXPECT_EQ(ReadFile(m_dir + "old.bin"), ImageBytes(theApp.ADData));
}

// A blank at either end of the chosen name is part of it: Save As "keep.bin " writes a file of that
// name and leaves "keep.bin" alone; Open of "t.bin " opens that file or none, never "t.bin".
TEST_F(FileTest, BlanksAroundTheChosenNameArePartOfIt) {
    StartMainWindow();
    const std::vector<unsigned char> other(10, 0xAA);
    WriteFile(m_dir + "keep.bin", other);
    // Each of the four names differs from keep.bin only by blanks, tabs or a second extension.
    // Every save must leave keep.bin's ten bytes as they were and write the image under the exact
    // name given.
    for (const char* name : {"keep.bin ", " keep.bin", "keep.bin\t", "keep.bin  .bin "}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        Answer(m_dir + name);
        m_frame->OnCommand(res::ID_FILE_SAVE);
        EXPECT_TRUE(ReadFile(m_dir + "keep.bin") == other);
        EXPECT_TRUE(ReadFile(m_dir + name) == ImageBytes(theApp.ADData));
        EXPECT_EQ(m_view->ConfigFilePath(), m_dir + name); // where Yes to the unsaved question saves
    }
    EXPECT_TRUE(m_boxes.empty());

    // "t.bin" and "t.bin " hold images with other device names.
    auto withDeviceName = [&](const char* name) {
        auto image = std::make_unique<ADData>(theApp.ADData);
        StoreName(image->sysUserSet.deviceName, name);
        return ImageBytes(*image);
    };
    // Only t.bin exists, so opening the name with a trailing blank must fail with the read-failure
    // box rather than fall back to the trimmed name, and the image must stay as it was.
    WriteFile(m_dir + "t.bin", withDeviceName("Plain"));
    const std::vector<unsigned char> before = ImageBytes(theApp.ADData);
    Answer(m_dir + "t.bin ");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, A("读取文件失败!"));
    EXPECT_TRUE(ImageBytes(theApp.ADData) == before);

    // Once the name with the blank exists, the same Open succeeds without a second box. The system
    // page then shows that file's device name, and the view's config path points at that exact
    // name.
    WriteFile(m_dir + "t.bin ", withDeviceName("Blank"));
    Answer(m_dir + "t.bin ");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_view->m_pDlg01->GetDlgItemText(res::dlg313::IDC_EDIT_DEVICE_NAME), "Blank");
    EXPECT_EQ(m_view->ConfigFilePath(), m_dir + "t.bin ");
}

// Each case writes the default image with a different RX word in analog record 0 and opens it.
// Open must copy the file in unchanged and derive the band from that word, setting the view, the
// application and the system page's range selection alike. A zero word lands in band 2, 400 to
// 470, just as 0x40052500 does.
TEST_F(FileTest, OpenDerivesTheBandAndRefreshesThePages) {
    struct Case {
        std::uint32_t word;
        int band;
        double low, high;
    };
    const Case cases[] = {{0x13652500, 0, 136, 174},
                          {0x35000000, 1, 350, 400},
                          {0x40052500, 2, 400, 470},
                          {0x00000000, 2, 400, 470}};
    StartMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::vector<unsigned char> bytes = ImageWithAnalogRx(c.word);
        WriteFile(m_dir + "in.bin", bytes);
        Answer(m_dir + "in.bin");
        m_frame->OnCommand(res::ID_FILE_OPEN);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(ImageBytes(theApp.ADData), bytes);
        EXPECT_EQ(m_view->m_nFreqBand, c.band);
        EXPECT_EQ(theApp.m_nFreqRangeType, c.band);
        EXPECT_EQ(theApp.m_dBandLow, c.low);
        EXPECT_EQ(theApp.m_dBandHigh, c.high);
        EXPECT_EQ(m_view->m_pDlg01->GetFreqRangeSel(), c.band);
    }
    // The Chinese session's Open uses the same bin filter as Save.
    EXPECT_EQ(m_fileRequests.back().filter, A("bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||"));
}

// The file is padded to 200000 bytes with 0x5A. Open loads only the first sizeof(ADData) bytes and
// shows no box, so the padding is ignored.
TEST_F(FileTest, OpenTakesTheFrontOfALongerFile) {
    StartMainWindow();
    std::vector<unsigned char> bytes = ImageWithAnalogRx(0x40052500);
    const std::vector<unsigned char> image = bytes;
    bytes.resize(200000, 0x5A);
    WriteFile(m_dir + "long.bin", bytes);
    Answer(m_dir + "long.bin");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ImageBytes(theApp.ADData), image);
}

// Each case opens a bad file under one language code. A 1000-byte file is shorter than the image
// and gives the content error with the error icon. A missing file gives the read-failure text
// under the application title with no icon. In every case the image and the system page's band
// selection must stay as they were.
TEST_F(FileTest, OpenFailuresLeaveImageAndPages) {
    StartMainWindow();
    // Something the pages show, to see that they are not refreshed; saved, so opening asks nothing.
    m_view->m_pDlg01->SetFreqRange(1);
    m_view->WriteConfigFile(m_dir + "band1.bin");
    const std::vector<unsigned char> image = ImageBytes(theApp.ADData);
    WriteFile(m_dir + "short.bin", std::vector<unsigned char>(1000, 0x11));

    struct Case {
        const char* lang;
        std::string path;
        const char* text;
        const char* caption; // null: the application title, no icon
    };
    const Case cases[] = {
        {"1", m_dir + "short.bin", "Error reading file content", "Error"},
        {"0", m_dir + "short.bin", "读取文件内容错误", "错误"},
        {"2", m_dir + "short.bin", "Dosya i?eri?i okunurken hata olu?tu", "Hata"},
        {"1", m_dir + "missing.bin", "Failed to read file!", nullptr},
        {"0", m_dir + "missing.bin", "读取文件失败!", nullptr},
        {"2", m_dir + "missing.bin", "Yap?land?rma dosyas? okunamad? !", nullptr},
        {"3", m_dir + "missing.bin", "Failed to read file!", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.text);
        theApp.m_strLanguageType = c.lang;
        m_boxes.clear();
        Answer(c.path);
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, A(c.text));
        if (c.caption) {
            EXPECT_EQ(m_boxes[0].caption, A(c.caption));
            EXPECT_EQ(m_boxes[0].flags & 0xF0u, unsigned(plat::MB_ICONERROR));
        } else {
            EXPECT_EQ(m_boxes[0].caption, plat::kAppTitle);
            EXPECT_EQ(m_boxes[0].flags & 0xF0u, 0u);
        }
        EXPECT_EQ(ImageBytes(theApp.ADData), image);
        EXPECT_EQ(m_view->m_pDlg01->GetFreqRangeSel(), 1);
    }
    // Language "3": the Chinese filter with the English messages.
    EXPECT_EQ(m_fileRequests.back().filter, A("bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||"));
    theApp.m_strLanguageType = "1";
    m_frame->OnCommand(res::ID_FILE_OPEN);
    EXPECT_EQ(m_fileRequests.back().filter, "bin file(*.bin)|*.bin|all file(*.*)|*.*||");
}

// The four paths are not regular files: a named pipe, the pic folder made by SetUp, /dev/zero,
// which never ends, and /dev/null, which is empty. Each must give the read-failure box without
// changing the image, and the watchdog reports whether Open blocked on the pipe.
TEST_F(FileTest, OpenRefusesWhatIsNotARegularFile) {
    StartMainWindow();
    // Something the pages show, to see that they are not refreshed; saved, so opening asks nothing.
    m_view->m_pDlg01->SetFreqRange(1);
    m_view->WriteConfigFile(m_dir + "band1.bin");
    const std::vector<unsigned char> image = ImageBytes(theApp.ADData);
    const std::string pipe = m_dir + "pipe.bin";
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    testfiles::PipeWatchdog watchdog({pipe});
    for (const std::string& path :
         {pipe, m_dir + "pic", std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        m_boxes.clear();
        Answer(path);
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, A("读取文件失败!"));
        EXPECT_EQ(ImageBytes(theApp.ADData), image);
        EXPECT_EQ(m_view->m_pDlg01->GetFreqRangeSel(), 1);
    }
    EXPECT_FALSE(watchdog.Fired()) << "File Open waited on a named pipe";
}

// Saves under the longest allowed name, then File New changes the image, and Open must read the
// same name back byte for byte.
TEST_F(FileTest, ANameAtTheFileSystemsLimitSavesAndOpens) {
    StartMainWindow();
    // 85 Chinese characters: 255 bytes, the longest name a folder entry may have.
    std::string name;
    for (int i = 0; i < 85; ++i)
        name += "配";
    Answer(m_dir + name);
    m_frame->OnCommand(res::ID_FILE_SAVE);
    EXPECT_TRUE(m_boxes.empty());
    const std::vector<unsigned char> saved = ImageBytes(theApp.ADData);
    EXPECT_EQ(ReadFile(m_dir + name), saved);

    m_frame->OnCommand(res::ID_FILE_NEW);
    ASSERT_NE(ImageBytes(theApp.ADData), saved); // the save stamp differs at least
    Answer(m_dir + name);
    m_frame->OnCommand(res::ID_FILE_OPEN);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ImageBytes(theApp.ADData), saved);
}

// Page 9 on view, a flipped kept byte and a dealer password make a modified session, and the
// queued No answers the three-button question by discarding the changes. File New must then load
// DefaultChinese.bin exactly, rebuild the 16-item tree and title the document QV-510.
TEST_F(FileTest, FileNewReloadsTheDefaultImageAndKeepsThePageOnView) {
    StartMainWindow();
    m_view->ShowPage(9);
    theApp.ADData.pocSetting.kept[0] ^= 0xFF;
    m_view->SetDealerPassword("123456");
    m_boxAnswers.push_back(plat::IDNO); // the changed byte is not saved: throw it away
    m_frame->OnCommand(res::ID_FILE_NEW);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, unsigned(plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION));
    EXPECT_EQ(ImageBytes(theApp.ADData), ReadFile(m_dir + "DefaultChinese.bin"));
    EXPECT_EQ(m_view->m_nCurPage, 1);
    EXPECT_FALSE(m_view->m_pDlg09->widget()->isHidden());
    EXPECT_EQ(m_view->m_treeCtrl.GetCount(), 16u);
    EXPECT_EQ(m_frame->GetDocument()->GetTitle(), "QV-510");
}

// Deleting the default image before start-up must cost exactly one read-failure box and leave the
// image all zero, as SetUp reset it.
TEST_F(FileTest, MissingDefaultImageLeavesTheImageZero) {
    std::remove((m_dir + "DefaultChinese.bin").c_str());
    StartMainWindow();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, A("读取文件失败!"));
    EXPECT_EQ(ImageBytes(theApp.ADData), ImageBytes(ADData{}));
    // The window is there all the same.
    EXPECT_FALSE(m_frame->isHidden());
}

// With the default image replaced by a named pipe, start-up must not block on reading it. It
// reports the read failure and keeps the zero image, and the pipe is still a pipe afterwards
// rather than a file.
TEST_F(FileTest, ADefaultImageThatIsAPipeDoesNotHoldUpTheStart) {
    const std::string pipe = m_dir + "DefaultChinese.bin";
    std::remove(pipe.c_str());
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    testfiles::PipeWatchdog watchdog({pipe});
    StartMainWindow();
    EXPECT_FALSE(watchdog.Fired()) << "the start waited on the default image";
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, A("读取文件失败!"));
    EXPECT_EQ(ImageBytes(theApp.ADData), ImageBytes(ADData{}));
    EXPECT_FALSE(m_frame->isHidden());
    EXPECT_TRUE(testfiles::IsPipe(pipe));
}

// Switching to band 1 modifies the session, and answering No to the unsaved question lets Exit go
// on. The band is still written to the INI as FreqRangeType 1, and the frame ends up hidden.
TEST_F(FileTest, ExitWritesTheFrequencyRange) {
    StartMainWindow();
    m_view->m_pDlg01->SetFreqRange(1);
    m_boxAnswers.push_back(plat::IDNO); // the band change emptied the channel tables: not saved
    m_frame->OnCommand(res::ID_APP_EXIT);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, unsigned(plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION));
    EXPECT_EQ(Ini("FreqRangeType"), "1");
    EXPECT_FALSE(m_frame->isVisible());
}

// Drives the real start-up path instead of StartMainWindow: InstallMainWindow, then InitInstance.
// The main window must be theApp.m_pMainWnd and visible, carry the Chinese title with the version
// text, load the default image and write LanguageType 0 to the INI.
TEST_F(FileTest, StartUpShowsTheMainWindowWithItsTitle) {
    InstallMainWindow(theApp);
    ASSERT_TRUE(theApp.InitInstance());
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(theApp.m_pMainWnd, frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("QV-510 - 对讲机写码工具 (") +
                                        QString::fromStdString(plat::GetVersionText()) + ")");
    EXPECT_EQ(frame->GetView()->m_treeCtrl.GetCount(), 16u);
    EXPECT_EQ(ImageBytes(theApp.ADData), ReadFile(m_dir + "DefaultChinese.bin"));
    EXPECT_EQ(Ini("LanguageType"), "0");
    // The executable has no ".exe": no compatibility layer is set for it.
    for (const plat::RegEntry& e : plat::RegSnapshot())
        EXPECT_NE(e.key, plat::kAppCompatLayersKey);
    // These hooks live on the shared theApp, so they are cleared here to keep them out of later
    // tests.
    theApp.m_pfnCreateMainWindow = nullptr;
    theApp.m_pfnAppAbout = nullptr;
}

// Logging is on across start-up and one language switch, so the log collects both sets of size
// lines.
TEST_F(FileTest, SizeLinesGoBareIntoTheLog) {
    const std::string log = m_dir + "test-log.txt";
    ASSERT_TRUE(theApp.m_logFile.Open(log, CStdioFileEx::modeUnicode | CStdioFileEx::modeCreate |
                                               CStdioFileEx::modeNoTruncate | CStdioFileEx::modeWrite));
    theApp.m_bWriteLog = true;
    StartMainWindow();
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    theApp.m_bWriteLog = false;
    theApp.m_logFile.Close();

    // The file must start with FF FE, the UTF-16 little-endian byte order mark. The rest is
    // decoded as (size − 2) / 2 UTF-16 units and split at CRLF, with empty pieces skipped.
    const std::vector<unsigned char> bytes = ReadFile(log);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data() + 2),
                                            static_cast<qsizetype>((bytes.size() - 2) / 2));
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    // Start-up and the toggle each wrote the 22 lines.
    ASSERT_EQ(lines.size(), 44);
    // Each block has 22 lines, so entry 21 closes the first block and entry 43 the second, and
    // both carry the ADData total of 104957 bytes.
    EXPECT_EQ(lines[0], QString::fromUtf8("数据块地址描述 sizeof(ADDBDescription):44"));
    EXPECT_EQ(lines[4], QString::fromUtf8("数字信道 sizeof(ADDigitalChannel):60 * 512"));
    EXPECT_EQ(lines[10], QString::fromUtf8("联系人 sizeof(ADContact):26 * 1074"));
    EXPECT_EQ(lines[17], QString::fromUtf8("电话联系人通话记录 sizeof(ADPhoneCallRecord):28 * 20"));
    EXPECT_EQ(lines[21], QString::fromUtf8("专网写码数据 sizeof(ADData):104957"));
    EXPECT_EQ(lines[43], lines[21]);
}

} // namespace
