// The radio link on the real main form: its timers, progress bar, status line, menus and pages, with
// the simulated radio behind COM7.
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "link/DlgPassword.h"
#include "link_harness.h"
#include "main_fixture.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "radio_bench.h"
#include "tests/radio/SimRadio.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>

#include <algorithm>
#include <cstring>

using namespace std::chrono_literals;
using maintest::A;
using maintest::ImageBytes;
using maintest::ReadFile;

namespace {

class LinkMainForm : public maintest::MainWindowTest, protected RadioBench {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
        StartMainWindow();
        theApp.m_nComPort = 7;
        m_boxes.clear();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        radio.Stop();
    }
    bool PumpUntilIdle(std::chrono::milliseconds limit) {
        return PumpEventsUntil([this] { return !m_view->IsLinkBusy() && m_view->RunningLinkTimer() == 0; },
                               limit);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const plat::MessageBoxCall& call : m_boxes)
            texts.push_back(cp::AnsiToUtf8(call.text));
        return texts;
    }
    bool MenuEnabled(unsigned id) const {
        QAction* action = CMainFrame::FindMenuCommand(m_frame->CurrentMenu(), 2, id);
        return action && action->isEnabled();
    }
};

TEST_F(LinkMainForm, ReadReplacesTheImageAndRefreshesThePages) {
    std::vector<unsigned char> image = ReadFile(m_dir + "DefaultEnglish.bin");
    ASSERT_EQ(image.size(), sizeof(ADData));
    ADData radioImage;
    std::memcpy(static_cast<void*>(&radioImage), image.data(), image.size());
    std::memset(radioImage.sysUserSet.radioId, 0, sizeof radioImage.sysUserSet.radioId);
    std::memcpy(radioImage.sysUserSet.radioId, "7654321", 7);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&radioImage);
    simradio::Config config;
    config.image.assign(bytes, bytes + sizeof radioImage);
    radio.Configure(config);

    m_view->OnReadFromRadio();
    EXPECT_FALSE(MenuEnabled(CDlgMainLink::kCmdReadFromRadio)); // greyed while the port is open
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"读取模拟与数字写码数据成功!"});
    EXPECT_EQ(ImageBytes(theApp.ADData), std::vector<unsigned char>(bytes, bytes + sizeof radioImage));
    // The pages show the image read: the system settings page's radio ID among them.
    EXPECT_EQ(m_view->m_pDlg01->GetDlgItemText(1052), "7654321");
    EXPECT_EQ(cp::AnsiToUtf8(m_view->GetDlgItemText(1020)), "读取模拟与数字写码数据成功!");
    EXPECT_EQ(m_view->m_progress.GetPos(), 822);
    EXPECT_EQ(cp::AnsiToUtf8(m_view->m_pDlgMachineInfo->GetDlgItemText(1311)),
              simradio::Config{}.softwareVersion);
    EXPECT_FALSE(m_view->IsComPortOpen());
    EXPECT_TRUE(MenuEnabled(CDlgMainLink::kCmdReadFromRadio));
    EXPECT_TRUE(MenuEnabled(CDlgMainLink::kCmdUpgradeApp));
}

TEST_F(LinkMainForm, WriteSendsWhatThePagesSaved) {
    // The page's radio ID is typed, not yet saved: the write commits the pages first.
    m_view->m_pDlg01->SetDlgItemText(1052, "1357913");
    m_view->OnWriteToRadio();
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"写入模拟与数字写码数据成功!"});
    const std::vector<std::uint8_t> received = radio.ReceivedImage();
    EXPECT_EQ(received, ImageBytes(theApp.ADData));
    EXPECT_EQ(received, ReadFile((work.path() / "AdDataTmp_Write.bin").string()));
    ASSERT_EQ(received.size(), sizeof(ADData));
    EXPECT_EQ(std::memcmp(received.data() + offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, radioId),
                          "1357913", 7),
              0);
    EXPECT_EQ(cp::AnsiToUtf8(m_frame->GetMessageText()), "写入模拟与数字写码数据成功!");
    EXPECT_FALSE(m_view->IsComPortOpen());
}

// Closing the main window stops an exchange first: no timer left, the port released, and no message
// box from the link once the window is gone.
TEST_F(LinkMainForm, ClosingTheWindowDuringAReadStopsIt) {
    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpEventsUntil([&] { return m_view->ReadStep() >= 100; }, 60s));
    m_frame->close();
    EXPECT_FALSE(m_view->IsComPortOpen());
    EXPECT_EQ(m_view->RunningLinkTimer(), 0);
    EXPECT_FALSE(m_view->IsLinkBusy());
    // Whatever the radio still sends, and however long it waits: nothing more happens.
    PumpEventsUntil([] { return false; }, 300ms);
    clock.Advance(10000);
    PumpEventsUntil([] { return false; }, 300ms);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_LT(m_view->ReadStep(), 821);
    EXPECT_EQ(radio.GetCounters().readsCompleted, 0);
    // The window's commands start nothing any more.
    m_view->OnReadFromRadio();
    EXPECT_EQ(m_view->RunningLinkTimer(), 0);
    EXPECT_FALSE(m_view->IsComPortOpen());
}

TEST_F(LinkMainForm, ClosingTheWindowWhileThePasswordIsAskedForStopsTheRead) {
    Configure([](simradio::Config& c) { c.password = "2468"; });
    int asked = 0;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto* password = dynamic_cast<CDlgPassword*>(&dlg);
        if (!password)
            return static_cast<int>(plat::IDCANCEL);
        ++asked;
        password->m_editPassword.SetWindowText("2468");
        password->OnBnClickedOk();
        m_frame->close(); // the session ends before the dialog's loop has returned
        return static_cast<int>(plat::IDOK);
    });
    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpEventsUntil([&] { return asked > 0; }, 30s));
    PumpEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(m_view->RunningLinkTimer(), 0); // not waiting for a reply to a command never sent
    clock.Advance(10000);
    PumpEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_FALSE(m_view->IsComPortOpen());
    EXPECT_EQ(m_view->RunningLinkTimer(), 0);
    // The password typed is not sent: the read ended with the window.
    const std::vector<std::string> lines = radio.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "cps d 1 2468"), 0);
}

} // namespace
