/*
 * Shared helpers and the fixture for the main-window tests. SetUp builds a private folder that
 * holds the two default images and the tree pictures, and makes it both the executable folder and
 * the INI location. It also resets theApp's language, title, image and band, and installs
 * responders that record each message box and file dialog and answer them from the fixture's
 * queues. A test queues its answers, starts the window with one of the Start methods and then
 * drives commands; TearDown destroys the window and puts back the responders that SetUp replaced.
 * The free helpers read and write whole files, view an ADData as raw bytes, convert UTF-8 text to
 * the ANSI code page and check how the frame fits its screen.
 */
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "app/QtLanguage.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/Dlg03.h"
#include "pages/settings/Dlg07.h"
#include "pages/settings/Dlg08.h"
#include "pages/settings/Dlg09.h"
#include "pages/settings/Dlg12.h"
#include "pages/settings/Dlg13.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace maintest {

// Both folders come from build-time macros, and the trailing slash lets callers append a file name
// directly.
std::string BinDir() {
    return QV_TEST_BIN_DIR "/";
}
std::string OutputDir() {
    return QV_TEST_OUTPUT_DIR "/";
}

// Reads the whole file in 4096-byte chunks. A file that cannot be opened yields an empty vector,
// so a missing file compares unequal to any image.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    return bytes;
}

// A failing assertion here ends only this helper; the calling test carries on unless it checks for
// fatal failures itself.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
}

// Copies all sizeof(ADData) bytes of the struct as they lie in memory, padding included.
std::vector<unsigned char> ImageBytes(const ADData& image) {
    const auto* p = reinterpret_cast<const unsigned char*>(&image);
    return std::vector<unsigned char>(p, p + sizeof(ADData));
}

// Pairs each page index from 1 to 15 with its dialog and skips 13, so 14 pages are returned.
std::vector<std::pair<int, plat::CDialog*>> PagesByIndex(CDlgMain& m) {
    std::vector<std::pair<int, plat::CDialog*>> pages;
    for (int index = 1; index <= 15; ++index) {
        if (index != 13)
            pages.emplace_back(index, m.PageAt(index));
    }
    return pages;
}

// Tests write their expected texts in UTF-8, but the application's strings are in the ANSI code
// page, so the two are compared after this conversion.
std::string A(const char* utf8) {
    return cp::Utf8ToAnsi(utf8);
}

void ExpectFrameFitsItsScreen(CMainFrame& frame) {
    ASSERT_NE(frame.windowHandle(), nullptr);
    const QRect available = frame.screen()->availableGeometry();
    const QMargins margins = frame.windowHandle()->frameMargins();
    // The expected client size is capped at 1500 by 1000. For example, on an available area 1280
    // wide with 8-pixel side margins, the width is min(1500, 1264) = 1264.
    const QSize expected(std::min(1500, available.width() - margins.left() - margins.right()),
                         std::min(1000, available.height() - margins.top() - margins.bottom()));
    EXPECT_EQ(frame.size(), expected);
    EXPECT_TRUE(available.contains(frame.frameGeometry())) << "frame off the available area";
    // Centred, give or take a pixel of rounding.
    const QPoint offCentre = frame.frameGeometry().center() - available.center();
    EXPECT_LE(std::abs(offCentre.x()), 1);
    EXPECT_LE(std::abs(offCentre.y()), 1);
    // What the user needs first is on screen.
    for (QWidget* w :
         {frame.menuWidget(), static_cast<QWidget*>(frame.ToolBar()), frame.GetView()->m_treeCtrl.widget()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(available.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
            << w->metaObject()->className();
    }
    // The minimum is the client size it opened with, and it holds.
    EXPECT_EQ(frame.m_nMinWidth, expected.width());
    EXPECT_GT(frame.m_nMinHeight, 0);
    EXPECT_LE(frame.m_nMinHeight, expected.height());
    EXPECT_EQ(frame.minimumSize(), QSize(frame.m_nMinWidth, frame.m_nMinHeight));
    // A request for 400 by 300 must be clamped up to the minimum.
    frame.resize(400, 300);
    EXPECT_EQ(frame.size(), QSize(frame.m_nMinWidth, frame.m_nMinHeight));
    // The main form fills the client.
    EXPECT_EQ(frame.centralWidget(), frame.GetView()->widget());
}

void MainWindowTest::SetUp() {
    ASSERT_TRUE(m_tmp.isValid());
    m_dir = m_tmp.path().toStdString() + "/";
    for (const char* name : {"DefaultChinese.bin", "DefaultEnglish.bin"})
        ASSERT_TRUE(
            QFile::copy(QString::fromStdString(BinDir() + name), QString::fromStdString(m_dir + name)))
            << name;
    QDir().mkpath(QString::fromStdString(m_dir + "pic/Tree"));
    const QDir pics(QString::fromStdString(BinDir() + "pic/Tree"));
    for (const QString& f : pics.entryList(QDir::Files))
        QFile::copy(pics.filePath(f), QString::fromStdString(m_dir + "pic/Tree/") + f);
    // The application looks for its default images beside the executable, so that folder is
    // redirected to the test folder.
    plat::SetExeDirectoryForTest(m_dir);

    g_strIniPath = m_dir + kIniFileName;
    theApp.m_strLanguageType = "0";
    theApp.m_strTitleName = A(kTitleChinese);
    theApp.m_bWriteLog = false;
    // Each test starts from an all-zero image and band 2, which spans 400 to 470.
    theApp.ADData = ADData{};
    theApp.m_nFreqRangeType = 2;
    theApp.m_dBandLow = 400.0;
    theApp.m_dBandHigh = 470.0;
    theApp.m_nComPort = -1;

    // When no answer is queued the responder returns IDOK, so an unexpected box is recorded and
    // acknowledged instead of blocking the test.
    m_oldBoxes = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
        m_boxes.push_back(call);
        if (m_boxAnswers.empty())
            return static_cast<int>(plat::IDOK);
        const int answer = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        return answer;
    });
    // When the queue is empty the responder returns a default result, which the commands take as a
    // cancelled dialog.
    m_oldFiles = plat::SetFileDialogResponder([this](const plat::FileDialogRequest& request) {
        m_fileRequests.push_back(request);
        if (m_fileAnswers.empty())
            return plat::FileDialogResult{};
        plat::FileDialogResult r = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        return r;
    });
    // The About box and any other modal dialog are answered at once.
    plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
}

void MainWindowTest::TearDown() {
    DestroyMainWindow();
    ApplyQtLanguage("1"); // Qt's own texts back in English for the next test
    m_frame = nullptr;
    m_view = nullptr;
    plat::SetModalResponder({});
    plat::SetFileDialogResponder(m_oldFiles);
    plat::SetMessageBoxResponder(m_oldBoxes);
    plat::SetExeDirectoryForTest("");
}

void MainWindowTest::StartMainWindow() {
    ASSERT_TRUE(CreateMainWindow(theApp));
    m_frame = GetMainFrame();
    ASSERT_NE(m_frame, nullptr);
    m_view = m_frame->GetView();
    ASSERT_NE(m_view, nullptr);
}

// Waits until the frame is the active window, which the focus and keyboard tests rely on.
void MainWindowTest::StartActiveMainWindow() {
    StartMainWindow();
    ASSERT_NE(m_frame, nullptr);
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
}

void MainWindowTest::StartActiveEnglishMainWindow() {
    theApp.m_strLanguageType = "1";
    theApp.m_strTitleName = kTitleEnglish;
    StartActiveMainWindow();
}

// Selects the tree item at the given index and presses Return; the page then shown must carry the
// same index.
void MainWindowTest::OpenPageFromTree(int treeIndex) {
    ASSERT_NE(m_view, nullptr);
    m_view->m_treeCtrl.SelectItem(m_view->m_vecTreeItems[static_cast<std::size_t>(treeIndex)]);
    QTest::keyClick(m_view->m_treeCtrl.widget(), Qt::Key_Return);
    ASSERT_EQ(m_view->m_nCurPage, treeIndex);
}

// The default value <missing> makes an absent key stand out in a comparison.
std::string MainWindowTest::Ini(const char* key) const {
    return plat::GetPrivateProfileString(kIniSection, key, "<missing>", g_strIniPath);
}

} // namespace maintest
