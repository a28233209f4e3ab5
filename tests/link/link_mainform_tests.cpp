// The radio link on the real main form: its timers, progress bar, status line, menus and pages, with
// the simulated radio behind COM7.
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "link/DlgPassword.h"
#include "link_harness.h"
#include "main_fixture.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "radio_bench.h"
#include "res/Menus.h"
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
    // The radio holds a configuration this program saved (a made-up pattern would not come back from
    // the pages' saves as it went in, and would count as edited).
    void GiveTheRadioASavedImage() {
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "radio.bin"});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        const std::vector<unsigned char> saved = ReadFile(m_dir + "radio.bin");
        Configure([&](simradio::Config& c) { c.image.assign(saved.begin(), saved.end()); });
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
    // The image read, with the all-call contact named as the Chinese interface names it, as a save
    // would write it.
    StoreName(radioImage.contacts[0].name, A("全呼"));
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
    m_view->m_pDlg01->SetDlgItemText(1052, "1357913"); // an edit: the close asks first
    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpEventsUntil([&] { return m_view->ReadStep() >= 100; }, 60s));
    m_boxAnswers.push_back(plat::IDNO);
    m_frame->close();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, unsigned(plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION));
    m_boxes.clear();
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
    m_view->m_pDlg01->SetDlgItemText(1052, "1357913"); // an edit: the close asks first
    int asked = 0;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto* password = dynamic_cast<CDlgPassword*>(&dlg);
        if (!password)
            return static_cast<int>(plat::IDCANCEL);
        ++asked;
        password->m_editPassword.SetWindowText("2468");
        password->OnBnClickedOk();
        m_boxAnswers.push_back(plat::IDNO); // the edit is thrown away
        m_frame->close();                   // the session ends before the dialog's loop has returned
        EXPECT_EQ(m_boxes.size(), 1u);
        m_boxes.clear();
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

// ---- edits not saved yet ---------------------------------------------------------------------------

constexpr unsigned kQuestion = plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION;

// A write the radio took whole is a save of what it sent; a write that failed saved nothing.
TEST_F(LinkMainForm, AWriteThatCompletesSavesTheEditsOneThatFailsDoesNot) {
    m_view->m_pDlg01->SetDlgItemText(1052, "1357913");
    Faults([](simradio::Faults& f) { f.recvCanAtBlock = 5; });
    m_view->OnWriteToRadio();
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Transfor has been canced!"});
    m_boxes.clear();
    m_boxAnswers.push_back(plat::IDCANCEL);
    m_frame->OnCommand(res::ID_APP_EXIT);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, kQuestion);
    ASSERT_TRUE(m_frame->isVisible());

    Faults([](simradio::Faults&) {});
    m_boxes.clear();
    m_view->OnWriteToRadio();
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"写入模拟与数字写码数据成功!"});
    m_boxes.clear();
    m_frame->OnCommand(res::ID_APP_EXIT);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_frame->isVisible());
}

// A read is a load of what the radio holds, from no file of the user's: nothing to ask right after it,
// and Yes to a later question is a Save As even when the configuration before it came from a file.
TEST_F(LinkMainForm, AReadIsALoadFromNoFile) {
    GiveTheRadioASavedImage();
    const std::string file = m_dir + "mine.bin";
    maintest::WriteFile(file, ReadFile(m_dir + "DefaultChinese.bin"));
    m_fileAnswers.push_back(plat::FileDialogResult{true, file});
    m_frame->OnCommand(res::ID_FILE_OPEN);
    ASSERT_EQ(m_view->ConfigFilePath(), file);

    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"读取模拟与数字写码数据成功!"});
    EXPECT_FALSE(m_view->IsModified());

    m_view->m_pDlg01->SetDlgItemText(1052, "1357913");
    m_boxes.clear();
    m_fileRequests.clear();
    m_boxAnswers.push_back(plat::IDYES);
    m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "read.bin"});
    m_frame->OnCommand(res::ID_APP_EXIT);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, kQuestion);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    EXPECT_FALSE(m_fileRequests[0].open);
    EXPECT_EQ(ReadFile(m_dir + "read.bin").size(), sizeof(ADData));
    EXPECT_EQ(ReadFile(file), ReadFile(m_dir + "DefaultChinese.bin")); // the file opened before is untouched
    EXPECT_FALSE(m_frame->isVisible());
}

// A radio programmed from the English interface, read in the Chinese one: what the pages rewrite on
// their own (the all-call contact named "全呼") is part of what was read, so looking at every page
// asks nothing on Exit.
TEST_F(LinkMainForm, WhatThePagesRewriteInAReadIsNoEdit) {
    const std::vector<unsigned char> english = ReadFile(m_dir + "DefaultEnglish.bin");
    Configure([&](simradio::Config& c) { c.image.assign(english.begin(), english.end()); });
    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpUntilIdle(60s));
    ASSERT_EQ(Boxes(), std::vector<std::string>{"读取模拟与数字写码数据成功!"});
    m_boxes.clear();
    for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 1})
        m_view->ShowPage(index);
    m_frame->OnCommand(res::ID_APP_EXIT);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_FALSE(m_frame->isVisible());
}

// Cancel to the close question during a read: the window stays and the read goes on to its end.
TEST_F(LinkMainForm, CancellingTheCloseDuringAReadLetsTheReadFinish) {
    GiveTheRadioASavedImage();
    m_view->m_pDlg01->SetDlgItemText(1052, "1357913");
    m_view->OnReadFromRadio();
    ASSERT_TRUE(PumpEventsUntil([&] { return m_view->ReadStep() >= 100; }, 60s));
    m_boxAnswers.push_back(plat::IDCANCEL);
    m_frame->close();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].flags, kQuestion);
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_TRUE(m_view->IsLinkBusy());
    m_boxes.clear();
    ASSERT_TRUE(PumpUntilIdle(60s));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"读取模拟与数字写码数据成功!"});
    EXPECT_EQ(radio.GetCounters().readsCompleted, 1);
    // The read replaced the edit: closing now asks nothing.
    m_boxes.clear();
    m_frame->close();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_frame->isVisible());
}

} // namespace
