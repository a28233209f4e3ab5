// The radio link with the pages it feeds: the port dialog's chain filling the radio information page
// and adapting the system settings page, and the write's checks and hand-over on that page.
#include "link/DlgPassword.h"
#include "link/DlgSetComPort.h"
#include "link_harness.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "radio_bench.h"
#include "res/dialogs/Dlg318.h"
#include "res/dialogs/Dlg319.h"
#include "res/dialogs/SettingsDialogs.h"
#include "tests/radio/SimRadio.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// What the application holds before the form is made: the English UI, no port chosen yet.
struct EnglishAppWithoutPort {
    EnglishAppWithoutPort() {
        theApp.m_strLanguageType = "1";
        theApp.m_nComPort = -1;
        theApp.m_nFreqRangeType = 2;
    }
};

class LinkPages : public ::testing::Test, protected RadioBench {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.created);
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_EQ(form.m_nFreqBand, 2);
    }
    void TearDown() override { plat::SetModalResponder({}); }
    std::string Field(plat::CDialog& page, int id) { return cp::AnsiToUtf8(page.GetDlgItemText(id)); }

    ScopedProgramFolder program;
    EnglishAppWithoutPort app;
    MessageLog messages;
    LinkForm form;
    CDlgMachineInfo& info = *form.m_pDlgMachineInfo;
    CDlg01& settings = *form.m_pDlg01;
};

TEST_F(LinkPages, PortDialogListsThePortsThatAreThereAndRunsTheInformationChain) {
    // The same radio answers as COM10 and COM3; nothing else is attached.
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 10));
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 3));
    Configure([](simradio::Config& c) {
        c.band = "0";
        c.features = "GPS";
        c.languages = "zh-CN EN";
    });
    std::vector<std::string> listed;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto* ports = dynamic_cast<CDlgSetComPort*>(&dlg);
        if (!ports)
            return static_cast<int>(plat::IDCANCEL);
        for (int i = 0; i < ports->m_comboPort.GetCount(); ++i)
            listed.push_back(ports->m_comboPort.GetLBText(i));
        EXPECT_EQ(ports->m_comboPort.GetCurSel(), -1);
        // OK with nothing chosen asks for a choice and keeps the dialog open.
        ports->OnBnClickedOk();
        EXPECT_EQ(messages.texts, std::vector<std::string>{"Please select Communication port"});
        ports->m_comboPort.SetCurSel(1);
        ports->OnBnClickedOk();
        return static_cast<int>(plat::IDCANCEL);
    });
    ASSERT_GT(theApp.ADData.digitalHead.count.get(), 0);
    ASSERT_GT(theApp.ADData.analogHead.count.get(), 0);
    form.OnCommunicationPort();
    EXPECT_EQ(listed, (std::vector<std::string>{"COM3", "COM10"}));
    EXPECT_EQ(theApp.m_nComPort, 10);
    EXPECT_EQ(form.panes[CDlgMainLink::kPanePort], "COM10");
    ASSERT_TRUE(form.PumpUntilIdle(20s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Please select Communication port"}); // nothing more

    // The radio information page shows the answers; the Read button is enabled.
    EXPECT_EQ(Field(info, 1293), "136-174MHz");
    EXPECT_EQ(Field(info, 1312), "GPS");
    EXPECT_EQ(Field(info, 1313), "zh-CN EN");
    EXPECT_TRUE(info.GetDlgItem(1314)->IsWindowEnabled());
    // The system settings page took the radio's band and features.
    EXPECT_EQ(settings.GetFreqRangeSel(), 0);
    EXPECT_EQ(form.m_nFreqBand, 0);
    EXPECT_FALSE(settings.GetDlgItem(1103)->IsWindowEnabled()); // no Bluetooth
    EXPECT_TRUE(settings.GetDlgItem(1144)->IsWindowEnabled());  // GPS
    // Channels of the band left are gone from both channel tables (each emptied with its page).
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);
    EXPECT_EQ(form.m_bInfoOnly, 0);
    EXPECT_FALSE(form.IsComPortOpen());
    EXPECT_FALSE(form.AnyTimerRunning());
    const simradio::Counters c = radio.GetCounters();
    EXPECT_EQ(c.queries[1] + c.queries[5] + c.queries[6], 3);
    EXPECT_EQ(c.queries[2] + c.queries[3] + c.queries[4], 0);
}

TEST_F(LinkPages, CancelWithoutAChoiceStartsNothing) {
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    form.OnCommunicationPort();
    EXPECT_EQ(theApp.m_nComPort, -1);
    EXPECT_EQ(form.panes[CDlgMainLink::kPanePort], "");
    EXPECT_FALSE(info.GetDlgItem(1314)->IsWindowEnabled());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(form.AnyTimerRunning());
}

TEST_F(LinkPages, CancelAfterAnEarlierChoiceAsksThatPortAgain) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 4));
    theApp.m_nComPort = 4;
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    form.OnCommunicationPort();
    EXPECT_EQ(theApp.m_nComPort, 4);
    EXPECT_EQ(form.panes[CDlgMainLink::kPanePort], "COM4");
    EXPECT_TRUE(info.GetDlgItem(1314)->IsWindowEnabled());
    ASSERT_TRUE(form.PumpUntilIdle(20s));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(radio.Lines(), (std::vector<std::string>{"SN 4e0b19cf 1", "SN 4e0b19cf 5", "SN 4e0b19cf 6"}));
    EXPECT_FALSE(form.IsComPortOpen());
    EXPECT_TRUE(form.menu[CDlgMainLink::kCmdReadFromRadio]);
}

TEST_F(LinkPages, PortShownEvenWhenThePortCannotBeOpened) {
    theApp.m_nComPort = 12; // chosen earlier, gone since
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    form.OnCommunicationPort();
    EXPECT_EQ(form.panes[CDlgMainLink::kPanePort], "COM12");
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Fail to open \\\\.\\COM12!"});
    // Nothing runs, so nothing may stay greyed.
    EXPECT_TRUE(form.menu[CDlgMainLink::kCmdReadFromRadio]);
    EXPECT_TRUE(form.menu[CDlgMainLink::kCmdUpgradeApp]);
    EXPECT_FALSE(form.AnyTimerRunning());
}

TEST_F(LinkPages, ReadFillsEveryFieldOfTheRadioInformationPage) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"reading data succeeds!"});
    const simradio::Config config;
    EXPECT_EQ(Field(info, 1293), "400-470MHz");
    EXPECT_EQ(Field(info, 1299), config.serialNumber);
    EXPECT_EQ(Field(info, 1305), config.hardwareVersion);
    EXPECT_EQ(Field(info, 1311), config.softwareVersion);
}

TEST_F(LinkPages, WriteRefusedForALanguageTheRadioLacks) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    settings.SetRadioLanguages("zh-CN EN", false); // English chosen
    Configure([](simradio::Config& c) { c.languages = "zh-CN"; });
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(20s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Languages not supported by the radio !"});
    EXPECT_EQ(radio.GetCounters().writeCommands, 0);
    EXPECT_FALSE(form.IsComPortOpen());
    EXPECT_FALSE(form.AnyTimerRunning());
}

TEST_F(LinkPages, AWriteIsStoppedByThePagesOwnChecksBeforeTheRadioIsWritten) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    struct Case {
        const char* name;
        std::function<void()> spoil, mend;
        const char* message;
        std::vector<int> pagesShown;
    };
    CDlg04& digital = *form.m_pDlg04;
    const Case cases[] = {
        {"the CPS passwords differ",
         [&] {
             settings.m_cmbCpsEncrypt.SetCurSel(1);
             settings.m_edtCpsPassword.SetWindowText("1234");
             settings.m_edtCpsPasswordAgain.SetWindowText("1243");
         },
         [&] { settings.m_edtCpsPasswordAgain.SetWindowText("1234"); },
         "The passwords entered twice are inconsistent !",
         {1}},
        {"the digital channel shown takes another's name",
         [&] {
             form.ShowPage(4);
             form.pagesShown.clear();
             digital.m_edtName.SetWindowText(digital.m_listChannels.GetItemText(1, 1));
         },
         [] {},
         "The channel name cannot be repeated!",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        form.pagesShown.clear();
        c.spoil();
        form.OnWriteToRadio();
        ASSERT_TRUE(form.PumpUntilIdle(20s));
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
        EXPECT_EQ(form.pagesShown, c.pagesShown);
        EXPECT_EQ(radio.GetCounters().writeCommands, 0);
        EXPECT_EQ(form.writes, 0);
        EXPECT_FALSE(form.IsComPortOpen());
        c.mend();
    }
}

TEST_F(LinkPages, CompletedWriteWithCpsEncryptionHandsThePasswordOver) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    theApp.ADData.sysUserSet.programPasswordOn = 1;
    std::memcpy(theApp.ADData.sysUserSet.programPassword, "1234", 4);
    settings.RefreshData();
    ASSERT_EQ(form.GetDealerPassword(), "1234");
    // The radio still knows the default password; after the write the page's password counts.
    form.SetDealerPassword(kDefaultDealerPassword);
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"writing data succeeds!"});
    EXPECT_EQ(form.GetDealerPassword(), "1234");
}

// A file's CPS password (protection on) becomes the dealer password when the page shows it. One that
// holds a byte the password edits would not take is never sent: no line of it reaches the radio, the
// user is told where to mend it, and once mended on the page the next transfer sends the new one.
TEST_F(LinkPages, AStoredCpsPasswordThePasswordEditsWouldNotTakeIsNeverSent) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    const std::string english =
        "The Cps password may hold digits only: enter it again on the System setting page!";
    const std::string chinese = "读写频密码只能是数字，请在系统用户设置页面重新输入！";
    struct Case {
        const char* name;
        std::string stored;
        bool write;
        const char* language;
        std::string message;
    };
    const Case cases[] = {
        {"a line feed and a second command, write", "12\nhelp", true, "1", english},
        {"a line feed and a second command, read", "12\nhelp", false, "1", english},
        {"a carriage return", "12\rhelp", true, "1", english},
        {"a blank inside", "12 34", false, "1", english},
        {"letters", "ab12", true, "1", english},
        {"a byte past ASCII", "12\xB0", false, "0", chinese},
    };
    // Whatever goes out is answered "Password Error"; the dialog is then closed.
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_strLanguageType = c.language;
        std::memset(theApp.ADData.sysUserSet.programPassword, 0,
                    sizeof theApp.ADData.sysUserSet.programPassword);
        std::memcpy(theApp.ADData.sysUserSet.programPassword, c.stored.data(), c.stored.size());
        theApp.ADData.sysUserSet.programPasswordOn = 1;
        settings.RefreshData();
        const std::size_t linesBefore = radio.Lines().size();
        messages.texts.clear();
        if (c.write)
            form.OnWriteToRadio();
        else
            form.OnReadFromRadio();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
        const std::vector<std::string> lines = radio.Lines();
        for (std::size_t i = linesBefore; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind("SN ", 0), 0u) << lines[i]; // the queries only
        EXPECT_FALSE(form.IsComPortOpen());
        EXPECT_FALSE(form.AnyTimerRunning());
    }
    const simradio::Counters refused = radio.GetCounters();
    EXPECT_EQ(refused.readCommands + refused.writeCommands + refused.unknownLines, 0);

    // Mended on the page: the next write sends what the page now holds.
    theApp.m_strLanguageType = "1";
    settings.m_edtCpsPassword.SetWindowText("1234567");
    settings.m_edtCpsPasswordAgain.SetWindowText("1234567");
    Configure([](simradio::Config& config) { config.password = "1234567"; });
    messages.texts.clear();
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"writing data succeeds!"});
    EXPECT_EQ(radio.Lines().back(), "cps u 1 1234567");
    plat::SetModalResponder({});
}

// The password edits take digits alone, pasted as well as typed: what the link may send.
TEST_F(LinkPages, ThePasswordEditsTakeDigitsAlonePastedOrTyped) {
    struct Paste {
        const char* clipboard;
        const char* taken;
    };
    const Paste pastes[] = {
        {"1234", "1234"},   {"12\nhelp", "12"}, // a single-line edit takes the first line
        {"7x8", "7"},       {"help", ""},
        {" 345 ", " 345 "}, // blanks around are trimmed by whoever reads the edit
        {"3 4", "3 "},
    };
    auto check = [&](plat::CEdit& edit) {
        for (const Paste& p : pastes) {
            SCOPED_TRACE(p.clipboard);
            edit.SetWindowText("");
            QGuiApplication::clipboard()->setText(QString::fromUtf8(p.clipboard));
            edit.Paste();
            EXPECT_EQ(edit.GetWindowText(), p.taken);
        }
    };
    settings.m_cmbCpsEncrypt.SetCurSel(1);
    settings.OnCbnSelchangeCpsEncrypt();
    {
        SCOPED_TRACE("system page, CPS password");
        check(settings.m_edtCpsPassword);
    }
    {
        SCOPED_TRACE("system page, CPS password again");
        check(settings.m_edtCpsPasswordAgain);
    }
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        SCOPED_TRACE("password dialog");
        check(dynamic_cast<CDlgPassword&>(dlg).m_editPassword);
        return static_cast<int>(plat::IDCANCEL);
    });
    CDlgPassword dlg;
    dlg.DoModal();
    plat::SetModalResponder({});
}

// A page's message box is up, a real modal window the link did not open, while `whileUp` runs; the
// box is closed when it returns. (The box is answered by the test's responder; the window stands in
// for what the box puts on the screen.)
void WithAPagesBoxUp(MessageLog& messages, plat::CDialog& page, const std::function<void()>& whileUp) {
    messages.onBox = [&] {
        if (messages.texts.back() != "A page asks")
            return;
        QMessageBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        whileUp();
        box.close();
    };
    plat::MessageBox(page.GetSafeHwnd(), "A page asks");
    messages.onBox = nullptr;
}

TEST_F(LinkPages, TheBandReplyWaitsWhileAPagesMessageBoxIsUp) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    Configure([](simradio::Config& c) { c.band = "0"; });
    const int digital = theApp.ADData.digitalHead.count.get();
    ASSERT_GT(digital, 0);
    // The port dialog's chain: the band reply selects the radio's band and empties the channel tables.
    form.m_bInfoOnly = 1;
    form.m_bWriteMode = 0;
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.queries[1] == 1; }, 5s));
    std::this_thread::sleep_for(100ms); // the answer reaches the port; no tick has run
    WithAPagesBoxUp(messages, settings, [&] {
        for (int tick = 0; tick < 3; ++tick)
            form.FireTimer(CDlgMainLink::kTimerFreq);
        EXPECT_EQ(settings.GetFreqRangeSel(), 2);
        EXPECT_EQ(form.m_nFreqBand, 2);
        EXPECT_EQ(theApp.ADData.digitalHead.count.get(), digital);
        EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerFreq); // waiting
        EXPECT_EQ(radio.GetCounters().queries[5], 0);
    });
    // The next tick after the box has closed goes on.
    form.FireTimer(CDlgMainLink::kTimerFreq);
    EXPECT_EQ(settings.GetFreqRangeSel(), 0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    ASSERT_TRUE(form.PumpUntilIdle(20s));
    EXPECT_EQ(radio.GetCounters().queries[6], 1);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"A page asks"});
}

// The radio's band at the port dialog's chain empties the channel tables and with them every list
// that named their channels; the zone page on view and the scan list page built show them emptied.
TEST_F(LinkPages, TheRadiosBandEmptiesTheListsThatNamedTheChannels) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    Configure([](simradio::Config& c) { c.band = "0"; });
    // The default image's zone holds every channel; a scan list and a roam list name some too.
    ADData& image = theApp.ADData;
    ASSERT_GT(image.zones[0].memberCount.get(), 0);
    image.scan.lists[0].memberCount = 2;
    for (int i = 0; i < 2; ++i) {
        image.scan.lists[0].members[i].type = kChannelTypeDigital;
        image.scan.lists[0].members[i].index = static_cast<std::uint16_t>(i);
    }
    image.roamList.items[0].memberCount = 1;
    image.roamList.items[0].members[0].index = 2;
    CDlg10& scan = *form.m_pDlg10;
    form.ShowPage(6);
    CDlg06& zones = *form.m_pDlg06;
    ASSERT_GT(zones.m_list[0].GetItemCount(), 0);
    ASSERT_EQ(scan.m_list[0].GetItemCount(), 2);

    form.m_bInfoOnly = 1;
    form.m_bWriteMode = 0;
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(form.PumpUntilIdle(20s));
    EXPECT_EQ(form.m_nFreqBand, 0);
    EXPECT_EQ(image.digitalHead.count.get(), 0);
    EXPECT_EQ(image.analogHead.count.get(), 0);
    EXPECT_EQ(image.zones[0].memberCount.get(), 0);
    EXPECT_EQ(image.scan.lists[0].memberCount, 0);
    EXPECT_EQ(image.roamList.items[0].memberCount, 0);
    EXPECT_EQ(zones.m_list[0].GetItemCount(), 0);
    EXPECT_EQ(scan.m_list[0].GetItemCount(), 0);
}

// A radio of another band found at the port dialog while a channel page is on view, its first channel
// shown: the page shows the emptied table with no current channel, Add gives the first channel of the
// new band (never the deleted one back), and leaving the page and saving keeps it so.
TEST_F(LinkPages, TheChannelPageOnViewFollowsTheRadiosBand) {
    struct Page {
        const char* name;
        int treeIndex, addId, nameId;
        std::function<plat::CListCtrl&()> list;
        std::function<int()> curRow;
        std::function<const ADDigitalChannel*()> digital;
        std::function<const ADAnalogChannel*()> analog;
    };
    const Page pages[] = {
        {"digital", 4, res::dlg318::IDC_BUTTON_ADD, res::dlg318::IDC_EDIT_NAME,
         [&]() -> plat::CListCtrl& { return form.m_pDlg04->m_listChannels; },
         [&] { return form.m_pDlg04->m_nCurRow; }, [] { return &theApp.ADData.digitalChannels[0]; },
         [] { return nullptr; }},
        {"analog", 5, res::dlg319::IDC_BTN_ADD, res::dlg319::IDC_EDIT_NAME,
         [&]() -> plat::CListCtrl& { return form.m_pDlg05->m_listChannels; },
         [&] { return form.m_pDlg05->m_nCurRow; }, [] { return nullptr; },
         [] { return &theApp.ADData.analogChannels[0]; }},
    };
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    Configure([](simradio::Config& c) { c.band = "0"; });
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        if (auto* port = dynamic_cast<CDlgSetComPort*>(&dlg)) {
            port->m_comboPort.SetCurSel(0);
            port->OnBnClickedOk();
        }
        return static_cast<int>(plat::IDCANCEL);
    });
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(form.LoadImage(simradio::DefaultImage(), work.path() / "in.bin"));
        ASSERT_EQ(form.m_nFreqBand, 2);
        form.ShowPage(p.treeIndex);
        plat::CDialog& page = *form.PageAt(p.treeIndex);
        ASSERT_GT(p.list().GetItemCount(), 0);
        ASSERT_EQ(p.curRow(), 0);
        const std::string deleted = page.GetDlgItemText(p.nameId);

        form.OnCommunicationPort();
        ASSERT_TRUE(form.PumpUntilIdle(20s));
        ASSERT_EQ(form.m_nFreqBand, 0);
        EXPECT_EQ(p.list().GetItemCount(), 0);
        EXPECT_EQ(p.curRow(), -1);
        EXPECT_EQ(page.GetDlgItemText(p.nameId), "");
        EXPECT_FALSE(page.GetDlgItem(p.nameId)->IsWindowEnabled());

        QWidget* add = page.GetDlgItem(p.addId)->GetSafeHwnd();
        QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, add->rect().center());
        ASSERT_EQ(p.list().GetItemCount(), 1);
        EXPECT_NE(page.GetDlgItemText(p.nameId), deleted);
        EXPECT_EQ(p.list().GetItemText(0, 2), "136.525000");
        form.ShowPage(1);
        const std::filesystem::path saved = work.path() / "saved.bin";
        form.WriteConfigFile(saved.string());
        ASSERT_TRUE(form.ReadConfigFileChecked(saved.string()));
        const std::uint32_t rx = p.digital() ? p.digital()->rxFrequency.get() : p.analog()->rxFrequency.get();
        const std::uint32_t tx = p.digital() ? p.digital()->txFrequency.get() : p.analog()->txFrequency.get();
        EXPECT_EQ(rx, 0x13652500u);
        EXPECT_EQ(tx, 0x13652500u);
        form.ShowPage(p.treeIndex);
        EXPECT_EQ(p.list().GetItemCount(), 1);
        EXPECT_EQ(page.GetDlgItemText(p.nameId), p.list().GetItemText(0, 1));
        EXPECT_NE(page.GetDlgItemText(p.nameId), deleted);
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(LinkPages, TheLoadAtTheEndOfAReadWaitsWhileAPagesMessageBoxIsUp) {
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    theApp.m_nComPort = 7;
    form.OnReadFromRadio();
    // The last block is acknowledged; the radio's EOT comes next, and no tick has run since.
    ASSERT_TRUE(form.PumpUntil([&] { return form.ReadStep() >= 821; }, 60s));
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.eotsSent == 1; }, 5s));
    std::this_thread::sleep_for(100ms);
    WithAPagesBoxUp(messages, settings, [&] {
        for (int tick = 0; tick < 3; ++tick)
            form.FireTimer(CDlgMainLink::kTimerReadData);
        EXPECT_EQ(form.loads, 0);
        EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerReadData);
        EXPECT_EQ(messages.texts, std::vector<std::string>{"A page asks"});
    });
    form.FireTimer(CDlgMainLink::kTimerReadData);
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"A page asks", "reading data succeeds!"}));
    EXPECT_EQ(form.RunningLinkTimer(), 0);
}

// What the system settings page shows of the band, the radio's features and languages, and the image
// as the pages hold it.
struct SettingsState {
    int bandSel, formBand, appBand;
    bool bluetoothEnabled, recordEnabled, gpsEnabled;
    int bluetoothSel, recordSel;
    std::vector<std::string> languages;
    int languageSel;
    std::vector<std::uint8_t> image;
    bool operator==(const SettingsState&) const = default;
};

void PrintTo(const SettingsState& s, std::ostream* os) {
    *os << "band " << s.bandSel << "/" << s.formBand << "/" << s.appBand << ", BT " << s.bluetoothEnabled
        << ":" << s.bluetoothSel << ", REC " << s.recordEnabled << ":" << s.recordSel << ", GPS "
        << s.gpsEnabled << ", languages " << s.languages.size() << " sel " << s.languageSel << ", image of "
        << s.image.size();
}

class LinkReadReplies : public LinkPages {
protected:
    void SetUp() override {
        LinkPages::SetUp();
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
        theApp.m_nComPort = 7;
        // A radio of another band, without Bluetooth or recording, speaking Chinese only.
        Configure([](simradio::Config& c) {
            c.band = "0";
            c.features = "GPS";
            c.languages = "zh-CN";
        });
        // The configuration being edited uses Bluetooth and recording.
        theApp.ADData.sysUserSet.bluetooth = 1;
        theApp.ADData.sysUserSet.record = 1;
        settings.RefreshData();
        clock.SetLocalTimeFails(true); // the save stamp stands still
    }
    SettingsState State() {
        SettingsState s{settings.GetFreqRangeSel(),
                        form.m_nFreqBand,
                        theApp.m_nFreqRangeType,
                        settings.m_cmbBluetooth.IsWindowEnabled(),
                        settings.m_cmbRecord.IsWindowEnabled(),
                        settings.m_chkGps.IsWindowEnabled(),
                        settings.m_cmbBluetooth.GetCurSel(),
                        settings.m_cmbRecord.GetCurSel(),
                        {},
                        settings.m_cmbRadioLanguage.GetCurSel(),
                        form.CommittedImage(work.path() / "committed.bin")};
        for (int i = 0; i < settings.m_cmbRadioLanguage.GetCount(); ++i)
            s.languages.push_back(settings.m_cmbRadioLanguage.GetLBText(i));
        return s;
    }
};

TEST_F(LinkReadReplies, AReadThatFailsLeavesBandFeaturesLanguagesAndChannelsAsTheyWere) {
    enum class Start { ReadCommand, ReadButton };
    struct Case {
        const char* name;
        Start start;
        std::function<void(simradio::Faults&)> faults;
        const char* password; // the radio's, when not the default
        bool pullCable;       // the radio is gone halfway through the blocks
        std::vector<std::string> messages;
    };
    const auto none = [](simradio::Faults&) {};
    const Case cases[] = {
        {"the radio stops sending",
         Start::ReadCommand,
         [](simradio::Faults& f) { f.readStopAfterBlocks = 50; },
         nullptr,
         false,
         {"Com port reading timeout!"}},
        {"the radio cancels",
         Start::ReadCommand,
         [](simradio::Faults& f) { f.readCanAtBlock = 4; },
         nullptr,
         false,
         {"fail to identity back command!"}},
        {"the radio ends early",
         Start::ReadButton,
         [](simradio::Faults& f) { f.readEotAfterBlocks = 100; },
         nullptr,
         false,
         {"Error reading file content"}},
        {"the password dialog is closed", Start::ReadButton, none, "999", false, {}},
        // Last: the radio does not come back.
        {"the cable is pulled", Start::ReadCommand, none, nullptr, true, {"Com port reading timeout!"}},
    };
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    const SettingsState before = State();
    ASSERT_EQ(before.bandSel, 2);
    ASSERT_TRUE(before.bluetoothEnabled);
    ASSERT_EQ(before.bluetoothSel, 1);
    const int digital = theApp.ADData.digitalHead.count.get();
    const int analog = theApp.ADData.analogHead.count.get();
    ASSERT_GT(digital, 0);
    ASSERT_GT(analog, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        Faults(c.faults);
        Configure([&](simradio::Config& config) {
            config.band = "0";
            config.features = "GPS";
            config.languages = "zh-CN";
            if (c.password)
                config.password = c.password;
        });
        if (c.start == Start::ReadButton)
            info.OnBnClickedRead();
        else
            form.OnReadFromRadio();
        form.PumpUntil([&] { return !form.IsLinkBusy() || radio.GetCounters().blocksSent >= 50; });
        if (c.pullCable)
            radio.Stop();
        // A radio that falls silent is given up after three seconds.
        form.PumpUntil([] { return false; }, 50ms);
        clock.Advance(3000);
        ASSERT_TRUE(form.PumpUntilIdle(60s));
        EXPECT_EQ(messages.texts, c.messages);
        EXPECT_EQ(form.loads, 0);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(theApp.ADData.digitalHead.count.get(), digital);
        EXPECT_EQ(theApp.ADData.analogHead.count.get(), analog);
        EXPECT_FALSE(form.IsComPortOpen());
    }
}

TEST_F(LinkReadReplies, AReadThatLoadsTakesTheRadiosFeaturesAndLanguagesOnTheImageItRead) {
    // The radio's image uses Bluetooth and recording; the radio itself has neither. Its image is of
    // 400-470 MHz though its band answer says 136-174 MHz: the image read decides.
    std::vector<std::uint8_t> image = form.CommittedImage(work.path() / "radio.bin");
    ADData& radioImage = *reinterpret_cast<ADData*>(image.data());
    std::memcpy(radioImage.sysUserSet.radioId, "2468", 4);
    Configure([&](simradio::Config& c) {
        c.band = "0";
        c.features = "GPS";
        c.languages = "zh-CN EN";
        c.image = image;
    });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"reading data succeeds!"});
    EXPECT_EQ(Field(settings, 1052), "2468");
    const SettingsState after = State();
    EXPECT_EQ(after.bandSel, 2);
    EXPECT_EQ(after.formBand, 2);
    EXPECT_FALSE(after.bluetoothEnabled);
    EXPECT_FALSE(after.recordEnabled);
    EXPECT_EQ(after.languages, (std::vector<std::string>{"Chinese", "English"}));
    // The image is the one read, but for the features the radio lacks.
    EXPECT_EQ(theApp.ADData.sysUserSet.bluetooth, 0);
    EXPECT_EQ(theApp.ADData.sysUserSet.record, 0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), radioImage.digitalHead.count.get());
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), radioImage.analogHead.count.get());
}

} // namespace

namespace {

TEST(LinkPasswordDialog, OnlyANonBlankPasswordOfDigitsConfirms) {
    theApp.m_strLanguageType = "1";
    theApp.m_strPassword = "old";
    std::vector<std::string> boxes;
    const auto previous = plat::SetMessageBoxResponder([&](const plat::MessageBoxCall& call) {
        boxes.push_back(cp::AnsiToUtf8(call.text));
        return plat::IDOK;
    });
    std::string title;
    bool endedByBlank = true;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto& password = dynamic_cast<CDlgPassword&>(dlg);
        title = password.GetWindowText();
        auto* edit = qobject_cast<QLineEdit*>(password.m_editPassword.GetSafeHwnd());
        EXPECT_NE(edit, nullptr);
        if (edit) {
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        }
        // Blanks only: refused with the same Chinese text in every language; the dialog stays.
        password.m_editPassword.SetWindowText("   ");
        password.OnBnClickedOk();
        endedByBlank = password.GetModalResult() == plat::IDOK;
        // Letters cannot be typed.
        password.m_editPassword.SetWindowText("");
        if (edit)
            QTest::keyClicks(edit, "4a2b");
        password.OnBnClickedOk();
        return static_cast<int>(plat::IDCANCEL);
    });
    CDlgPassword dlg;
    EXPECT_EQ(dlg.DoModal(), plat::IDOK);
    plat::SetModalResponder({});
    plat::SetMessageBoxResponder(previous);
    EXPECT_EQ(title, "Password");
    EXPECT_FALSE(endedByBlank);
    EXPECT_EQ(boxes, std::vector<std::string>{"不能为空！"});
    EXPECT_EQ(theApp.m_strPassword, "42");
}

} // namespace
