// The radio link end to end against the simulated radio on a pseudo-terminal, through the real port
// layer and real timers: the information chain, the configuration read and write, the firmware
// upgrade, and every way they fail (message, port closed, no timer left, image as it was).
#include "link/DlgPassword.h"
#include "link/Xmodem.h"
#include "link_harness.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "radio_bench.h"
#include "tests/platform/pipe_watchdog.h"
#include "tests/radio/SimRadio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the heap in use (its allocator stands in for malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace std::chrono_literals;

namespace {

// Bytes of the heap in use now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::vector<std::uint8_t> ImageBytes() {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&theApp.ADData);
    return {p, p + sizeof(theApp.ADData)};
}

// What the application holds before the form is made: the English UI, the radio at COM7.
struct EnglishAppAtCom7 {
    EnglishAppAtCom7() {
        theApp.m_strLanguageType = "1";
        theApp.m_nComPort = 7;
        theApp.m_strPassword.clear();
        theApp.m_nFreqRangeType = 2;
    }
};

class LinkTransfer : public ::testing::Test, protected RadioBench {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.created);
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
        ASSERT_EQ(form.m_nFreqBand, 2); // the default image's band, as the radio's
    }
    void TearDown() override { plat::SetModalResponder({}); }

    // The chain has ended as every chain must: no timer, port closed, commands enabled again.
    void ExpectIdle() {
        EXPECT_FALSE(form.AnyTimerRunning());
        EXPECT_EQ(form.RunningLinkTimer(), 0);
        EXPECT_FALSE(form.IsComPortOpen());
        EXPECT_TRUE(form.menu[CDlgMainLink::kCmdReadFromRadio]);
        EXPECT_TRUE(form.menu[CDlgMainLink::kCmdUpgradeApp]);
    }
    // The image as the pages hold it: what every transfer commits first. The save stamp is held
    // still, so committing again changes nothing.
    std::vector<std::uint8_t> CommittedImage() {
        clock.SetLocalTimeFails(true);
        return form.CommittedImage(work.path() / "committed.bin");
    }
    simradio::Counters Counters() const { return radio.GetCounters(); }
    // A transfer started by `start` (a write or an upgrade, ticking on `timer`) against a radio that
    // answers its EOT with `naks` NAKs, then `reply` (-1: nothing). Nothing is told before the radio
    // has answered, or has had the second the link waits for it on the clock. Returns once `eots` EOTs
    // arrived and the link is idle again.
    void EndAgainstEotAnswer(const std::function<void()>& start, int timer, int naks, int reply, int eots) {
        messages.texts.clear();
        Faults([&](simradio::Faults& f) {
            f.recvEotNakTimes = naks;
            f.recvEotReply = reply;
        });
        radio.ResetCounters();
        start();
        ASSERT_TRUE(
            form.PumpUntil([&] { return Counters().eotsReceived >= eots || !form.IsLinkBusy(); }, 60s));
        form.PumpUntil([] { return false; }, 100ms);
        if (reply < 0) {
            EXPECT_TRUE(messages.texts.empty());
            EXPECT_EQ(form.RunningLinkTimer(), timer);
            clock.Advance(CDlgMainLink::kEotAnswerMs);
        }
        ASSERT_TRUE(form.PumpUntilIdle(10s));
    }
    // The image a read left is the radio's as a load of it leaves it (File Open of the same bytes):
    // what the pages rewrite on their own as they show it is part of the configuration loaded.
    void ExpectTheRadiosImageLoaded() {
        const std::vector<std::uint8_t> read = ImageBytes();
        ASSERT_TRUE(form.LoadImage(simradio::DefaultImage(), work.path() / "radio.bin"));
        EXPECT_EQ(read, ImageBytes());
    }

    ScopedProgramFolder program;
    EnglishAppAtCom7 app;
    MessageLog messages;
    LinkForm form;
};

using Messages = std::vector<std::string>;

TEST_F(LinkTransfer, ReadBringsTheRadiosImageWhole) {
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
    EXPECT_EQ(form.StatusLine(), "reading data succeeds!");
    ExpectTheRadiosImageLoaded();
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.progressRange, std::make_pair(0, 822));
    EXPECT_EQ(form.ProgressPos(), 822);
    EXPECT_EQ(form.ReadStep(), 821);
    const simradio::Counters c = Counters();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(c.queries[n], 1) << n;
    EXPECT_EQ(c.readsCompleted, 1);
    EXPECT_EQ(c.blocksSent, 820);
    // Band, features and languages first, then the versions and serial number, then the read.
    EXPECT_EQ(radio.Lines(),
              (std::vector<std::string>{"SN 4e0b19cf 1", "SN 4e0b19cf 5", "SN 4e0b19cf 6", "SN 4e0b19cf 2",
                                        "SN 4e0b19cf 3", "SN 4e0b19cf 4", "cps d 1 k7w3p9"}));
    // The received file holds whole blocks: 820 x 128 bytes.
    EXPECT_EQ(std::filesystem::file_size(work.path() / "AdDataTmp_Read.bin"), 820u * 128u);
    ExpectIdle();
}

TEST_F(LinkTransfer, WriteSendsTheImageAsThePagesSaveIt) {
    const std::vector<std::uint8_t> image = CommittedImage();
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"writing data succeeds!"});
    EXPECT_EQ(radio.ReceivedImage(), image);
    EXPECT_EQ(form.ProgressPos(), 822);
    // Success is told once the radio has taken the end of the transfer.
    const simradio::Counters c = Counters();
    EXPECT_EQ(c.writesCompleted, 1);
    EXPECT_EQ(c.blocksReceived, 820);
    // A write asks only for band, features and languages.
    EXPECT_EQ(radio.Lines(), (std::vector<std::string>{"SN 4e0b19cf 1", "SN 4e0b19cf 5", "SN 4e0b19cf 6",
                                                       "cps u 1 k7w3p9"}));
    ExpectIdle();
}

TEST_F(LinkTransfer, ReadOfMoreBlocksThanTheImageKeepsTheImagesShare) {
    // The radio sends three blocks more than the image holds: they are acknowledged, not stored, and
    // the count shown grows with them.
    std::vector<std::uint8_t> longer = simradio::DefaultImage();
    longer.resize(longer.size() + 300, 0x5A);
    Configure([&](simradio::Config& c) { c.image = longer; });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
    ExpectTheRadiosImageLoaded();
    EXPECT_EQ(Counters().acksReceived, 823);
    EXPECT_EQ(form.ReadStep(), 824);
    EXPECT_EQ(form.ReadStepCount(), 825);
    EXPECT_EQ(std::filesystem::file_size(work.path() / "AdDataTmp_Read.bin"), 820u * 128u);
    ExpectIdle();
}

TEST_F(LinkTransfer, ShortReadShowsTheLoadersMessageInEachLanguage) {
    struct Case {
        const char* language;
        std::string text, caption;
    };
    const Case cases[] = {
        {"1", "Error reading file content", "Error"},
        {"0", "读取文件内容错误", "错误"},
        {"2", "Dosya i?eri?i okunurken hata olu?tu", "Hata"},
    };
    Faults([](simradio::Faults& f) { f.readEotAfterBlocks = 5; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        messages.texts.clear();
        messages.captions.clear();
        form.OnReadFromRadio();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        EXPECT_EQ(messages.texts, Messages{c.text});
        EXPECT_EQ(messages.captions, Messages{c.caption});
        EXPECT_EQ(form.loads, 0);
        ExpectIdle();
    }
}

TEST_F(LinkTransfer, ReadBlocksThatFailTheirCheckAreAskedForAgain) {
    const ClockRunsWithRealTime running(clock); // each NAK waits for a quiet line
    Faults([](simradio::Faults& f) {
        f.readBadCrcBlock = 3;
        f.readBadCrcTimes = 2;
        f.readDuplicateBlock = 5;
    });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
    ExpectTheRadiosImageLoaded();
    EXPECT_EQ(Counters().naksReceived, 2);
    ExpectIdle();
}

TEST_F(LinkTransfer, AStrayByteOnTheLineCostsOneResend) {
    // A zero byte behind block 5 puts every later byte one off. The bad block 6 is answered only once
    // the line has been quiet for a while, what came meanwhile dropped, so the block sent again is
    // read from its start and the read goes on.
    Faults([](simradio::Faults& f) { f.readStrayByteAfterBlock = 5; });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntil([&] { return Counters().blocksSent >= 6; }, 30s));
    // The quiet is measured on the link's clock, which stands still here: no answer yet.
    form.PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(Counters().naksReceived, 0);
    EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerReadData);
    clock.Advance(CDlgMainLink::kReadQuietMs - 1);
    form.PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(Counters().naksReceived, 0);
    clock.Advance(1);
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
    ExpectTheRadiosImageLoaded();
    EXPECT_EQ(Counters().naksReceived, 1);
    EXPECT_EQ(Counters().blocksResent, 1);
    ExpectIdle();
}

TEST_F(LinkTransfer, TransfersGetOverWhatTheLineLoses) {
    const ClockRunsWithRealTime running(clock); // the quiet the read waits for is on the link's clock
    struct Case {
        const char* name;
        bool write;
        std::function<void(simradio::Faults&)> faults;
        int naks;   // NAKs the radio received (read)
        int resent; // blocks the radio sent again (read)
    };
    const Case cases[] = {
        // First: a read leaves the radio's configuration, which the radio's own languages do not allow
        // writing back.
        {"text before the write's 'C'", true, [](simradio::Faults& f) { f.textBeforeC = "cps u\r\nok "; }, 0,
         0},
        // The block that stops short is a bad block once the line has been quiet.
        {"a byte of block 5 lost", false, [](simradio::Faults& f) { f.readShortBlock = 5; }, 1, 1},
        // Silence where a block is due: asked for again; the repeat of block 10 is acknowledged and
        // not stored twice.
        {"the ACK of block 10 lost", false, [](simradio::Faults& f) { f.readLostAckOfBlock = 10; }, 1, 1},
        {"the 'C' for block 1 lost", false, [](simradio::Faults& f) { f.readLostC = true; }, 0, 0},
        // A line of text and the 'C' in one burst: the 'C' starts the transfer.
        {"text before the read's 'C'", false, [](simradio::Faults& f) { f.textBeforeC = "Ready\r\n> "; }, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        Faults(c.faults);
        radio.ResetCounters();
        const std::vector<std::uint8_t> image = CommittedImage();
        if (c.write)
            form.OnWriteToRadio();
        else
            form.OnReadFromRadio();
        ASSERT_TRUE(form.PumpUntilIdle(60s));
        if (c.write) {
            EXPECT_EQ(messages.texts, Messages{"writing data succeeds!"});
            EXPECT_EQ(radio.ReceivedImage(), image);
        } else {
            EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
            ExpectTheRadiosImageLoaded();
            EXPECT_EQ(Counters().naksReceived, c.naks);
            EXPECT_EQ(Counters().blocksResent, c.resent);
        }
        ExpectIdle();
    }
}

TEST_F(LinkTransfer, SilenceWhereABlockIsDueIsAnsweredEverySecondWithinTheTimeOut) {
    // The radio stops after block 3: a second after the ACK the read asks for the block again, and
    // once more a second later; the NAKs do not put the time-out off, so a radio that has gone stays
    // given up three seconds after the ACK it did not answer.
    Faults([](simradio::Faults& f) { f.readStopAfterBlocks = 3; });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntil([&] { return Counters().acksReceived >= 3; }, 30s));
    const auto naksAfter = [&](long long ms) {
        clock.Advance(ms);
        form.PumpUntil([] { return false; }, 50ms);
        return Counters().naksReceived;
    };
    EXPECT_EQ(naksAfter(0), 0);
    EXPECT_EQ(naksAfter(CDlgMainLink::kReadSilenceMs - 1), 0);
    EXPECT_EQ(naksAfter(1), 1);
    EXPECT_EQ(naksAfter(CDlgMainLink::kReadSilenceMs), 2);
    EXPECT_TRUE(messages.texts.empty());
    clock.Advance(CDlgMainLink::kReadSilenceMs);
    ASSERT_TRUE(form.PumpUntilIdle(10s));
    EXPECT_EQ(messages.texts, Messages{"Com port reading timeout!"});
    EXPECT_EQ(Counters().naksReceived, 2);
    EXPECT_EQ(form.loads, 0);
    ExpectIdle();
}

TEST_F(LinkTransfer, ReadFailuresLeaveTheImageAsItWas) {
    const ClockRunsWithRealTime running(clock); // each NAK waits for a quiet line
    int pipeReader = -1;
    struct Case {
        const char* name;
        std::function<void(simradio::Faults&)> faults;
        std::function<void(const std::filesystem::path&)> prepare;
        std::string message;
    };
    const Case cases[] = {
        {"bad block eleven times",
         [](simradio::Faults& f) {
             f.readBadCrcBlock = 7;
             f.readBadCrcTimes = 11;
         },
         nullptr, "fail to identity back command!"},
        {"CAN instead of a block", [](simradio::Faults& f) { f.readCanAtBlock = 4; }, nullptr,
         "fail to identity back command!"},
        {"short read", [](simradio::Faults& f) { f.readEotAfterBlocks = 100; }, nullptr,
         "Error reading file content"},
        {"received file cannot be made", [](simradio::Faults&) {},
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "AdDataTmp_Read.bin");
         },
         "Failed to create AdDataTmp_Read.bin file!"},
        // The test holds the pipe's read end, so an open that waited for a reader returns at once.
        {"received file is a named pipe", [](simradio::Faults&) {},
         [&pipeReader](const std::filesystem::path& dir) {
             const std::string pipe = (dir / "AdDataTmp_Read.bin").string();
             ASSERT_TRUE(testfiles::MakePipe(pipe));
             pipeReader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         },
         "Failed to create AdDataTmp_Read.bin file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> before = CommittedImage();
        messages.texts.clear();
        form.loads = 0;
        Faults(c.faults);
        if (c.prepare)
            c.prepare(work.path());
        form.OnReadFromRadio();
        ASSERT_TRUE(form.PumpUntilIdle(60s));
        EXPECT_EQ(messages.texts, Messages{c.message});
        EXPECT_EQ(form.loads, 0);
        EXPECT_EQ(ImageBytes(), before);
        ExpectIdle();
        std::error_code ec;
        std::filesystem::remove_all(work.path() / "AdDataTmp_Read.bin", ec);
    }
    if (pipeReader >= 0)
        ::close(pipeReader);
    // A bad block is answered with NAK ten times before the read gives up.
    EXPECT_GE(Counters().naksReceived, 10);
}

TEST_F(LinkTransfer, WriteRefusals) {
    struct Case {
        const char* name;
        std::function<void(simradio::Faults&)> faults;
        std::string message;
    };
    const Case cases[] = {
        {"CAN", [](simradio::Faults& f) { f.recvCanAtBlock = 5; }, "Transfor has been canced!"},
        {"NAK", [](simradio::Faults& f) { f.recvNakAtBlock = 3; }, "Receive error: 0x15!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        Faults(c.faults);
        form.OnWriteToRadio();
        ASSERT_TRUE(form.PumpUntilIdle(60s));
        EXPECT_EQ(messages.texts, Messages{c.message});
        EXPECT_EQ(Counters().writesCompleted, 0);
        ExpectIdle();
    }
}

TEST_F(LinkTransfer, TheEndOfAWriteCountsOnlyWhenTheRadioTakesIt) {
    struct Case {
        const char* name;
        int naks;  // NAKs the radio answers to EOT first
        int reply; // then its answer: ACK, -1 nothing, or another byte
        Messages messages;
        int eots; // EOTs sent
    };
    const Case cases[] = {
        {"ACK", 0, xmodem::ACK, {"writing data succeeds!"}, 1},
        {"NAK three times, then ACK", 3, xmodem::ACK, {"writing data succeeds!"}, 4},
        {"NAK ten times, then ACK", 10, xmodem::ACK, {"writing data succeeds!"}, 11},
        {"NAK to every EOT", 11, xmodem::ACK, {"Receive error: 0x15!"}, 11},
        {"CAN", 0, xmodem::CAN, {"Receive error: 0x18!"}, 1},
        {"another byte", 2, 'C', {"Receive error: 0x43!"}, 3},
        {"nothing", 0, -1, {"writing data succeeds!"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The radio that says nothing: the write waits a second for it, then counts as done.
        ASSERT_NO_FATAL_FAILURE(EndAgainstEotAnswer([this] { form.OnWriteToRadio(); },
                                                    CDlgMainLink::kTimerWriteData, c.naks, c.reply, c.eots));
        EXPECT_EQ(messages.texts, c.messages);
        EXPECT_EQ(Counters().eotsReceived, c.eots);
        ExpectIdle();
    }
}

TEST_F(LinkTransfer, WriteStopsWhenItsTemporaryFileCannotBeWritten) {
    // A stale file of an earlier write must never be sent: the folder in its place makes the save fail.
    std::filesystem::create_directory(work.path() / "AdDataTmp_Write.bin");
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(Counters().writeCommands, 0);
    ExpectIdle();
}

TEST_F(LinkTransfer, WriteRefusedForAnotherBand) {
    Configure([](simradio::Config& c) { c.band = "0"; });
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"Inconsistent frequency range!"});
    EXPECT_EQ(form.pagesShown, std::vector<int>{1});
    EXPECT_EQ(Counters().writeCommands, 0);
    EXPECT_EQ(Counters().queries[5], 0);
    ExpectIdle();
}

TEST_F(LinkTransfer, PasswordErrorThenOkThenCloseBox) {
    Configure([](simradio::Config& c) { c.password = "246810"; });
    int asked = 0;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto* password = dynamic_cast<CDlgPassword*>(&dlg);
        if (!password)
            return static_cast<int>(plat::IDCANCEL);
        ++asked;
        password->m_editPassword.SetWindowText("  246810 ");
        password->OnBnClickedOk();
        return static_cast<int>(plat::IDCANCEL); // the dialog ended itself with OK
    });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messages.texts, Messages{"reading data succeeds!"});
    EXPECT_EQ(theApp.m_strPassword, "246810");
    // The system settings page, refreshed from the image read, has set the dealer password again: the
    // default one, as CPS encryption is off in that image.
    ASSERT_NE(theApp.ADData.sysUserSet.programPasswordOn, 1);
    EXPECT_EQ(form.GetDealerPassword(), kDefaultDealerPassword);
    const std::vector<std::string> lines = radio.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cps d 1 246810"), lines.end());
    ExpectIdle();

    // A wrong password again, and the close box: the read ends with the port closed.
    Configure([](simradio::Config& c) { c.password = "999"; });
    const std::vector<std::uint8_t> before = CommittedImage();
    messages.texts.clear();
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(ImageBytes(), before);
    ExpectIdle();
}

TEST_F(LinkTransfer, PasswordErrorArrivingInPiecesStillAsksForThePassword) {
    // The refusal reaches the link over several polls: the pieces are gathered, not taken for some
    // other answer (which would reopen the port and lose the rest).
    Configure([](simradio::Config& c) { c.password = "13579"; });
    Faults([](simradio::Faults& f) {
        f.pieceSize = 3;
        f.pieceGapMs = 8;
    });
    int asked = 0;
    plat::SetModalResponder([&](plat::CDialog& dlg) {
        auto* password = dynamic_cast<CDlgPassword*>(&dlg);
        if (!password)
            return static_cast<int>(plat::IDCANCEL);
        ++asked;
        password->m_editPassword.SetWindowText("13579");
        password->OnBnClickedOk();
        return static_cast<int>(plat::IDCANCEL);
    });
    const std::vector<std::uint8_t> image = CommittedImage();
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messages.texts, Messages{"writing data succeeds!"});
    EXPECT_EQ(radio.ReceivedImage(), image);
    ExpectIdle();
}

TEST_F(LinkTransfer, WritePasswordErrorResendsOnlyTheCommandWithTheTypedPassword) {
    Configure([](simradio::Config& c) { c.password = "13579"; });
    const std::vector<std::uint8_t> image = CommittedImage();
    plat::SetModalResponder([](plat::CDialog& dlg) {
        auto* password = dynamic_cast<CDlgPassword*>(&dlg);
        if (!password)
            return static_cast<int>(plat::IDCANCEL);
        password->m_editPassword.SetWindowText("13579");
        password->OnBnClickedOk();
        return static_cast<int>(plat::IDOK);
    });
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle(60s));
    EXPECT_EQ(messages.texts, Messages{"writing data succeeds!"});
    EXPECT_EQ(radio.ReceivedImage(), image);
    EXPECT_EQ(form.GetDealerPassword(), "13579");
    // The queries are not asked again: only the command goes out once more.
    EXPECT_EQ(radio.Lines(), (std::vector<std::string>{"SN 4e0b19cf 1", "SN 4e0b19cf 5", "SN 4e0b19cf 6",
                                                       "cps u 1 k7w3p9", "cps u 1 13579"}));
    ExpectIdle();
}

TEST_F(LinkTransfer, LongestDealerPasswordEachOpeningCommandCarries) {
    struct Case {
        const char* name;
        bool write;
        std::size_t length;
        bool sent;
    };
    const Case cases[] = {
        {"read, longest", false, 503, true},
        {"read, one more", false, 504, false},
        {"write, longest", true, 1014, true},
        {"write, one more", true, 1015, false},
    };
    // The radio knows another password: a command that goes out is answered "Password Error", and
    // the close box of the password dialog ends the transfer.
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        const std::string password(c.length, '7');
        form.SetDealerPassword(password);
        if (c.write)
            form.OnWriteToRadio();
        else
            form.OnReadFromRadio();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        const std::vector<std::string> lines = radio.Lines();
        const std::string command = (c.write ? "cps u 1 " : "cps d 1 ") + password;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), command), c.sent ? 1 : 0);
        EXPECT_EQ(messages.texts, c.sent ? Messages{} : Messages{"the dealer password is too long!"});
        ExpectIdle();
    }
}

TEST_F(LinkTransfer, TimeOutAfterThreeWholeSecondsOfSilence) {
    Faults([](simradio::Faults& f) { f.silent = true; });
    theApp.m_strLanguageType = "0";
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.queries[1] == 1; }, 5s));
    form.PumpUntil([] { return false; }, 100ms);
    clock.Advance(2000);
    form.PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerFreq); // two seconds: still waiting
    EXPECT_TRUE(messages.texts.empty());
    clock.Advance(1000);
    // The user reads the time-out first; the port is closed after the box.
    bool openDuringBox = false;
    std::string statusLineDuringBox;
    messages.onBox = [&] {
        openDuringBox = form.IsComPortOpen();
        statusLineDuringBox = form.StatusLine();
    };
    ASSERT_TRUE(form.PumpUntilIdle(5s));
    EXPECT_EQ(messages.texts, Messages{"通信端口读写超时!"});
    EXPECT_TRUE(openDuringBox);
    EXPECT_EQ(statusLineDuringBox, "通信端口读写超时!");
    EXPECT_EQ(form.StatusLine(), "通信端口读写超时!");
    EXPECT_EQ(form.statusTexts.back(), "端口已关闭!");
    ExpectIdle();
}

TEST_F(LinkTransfer, EmptyDealerPasswordStopsEveryTransferBeforeItsCommand) {
    const std::filesystem::path firmware = work.path() / "fw.bin";
    std::ofstream(firmware, std::ios::binary) << std::string(300, 'x');
    plat::SetFileDialogResponder([&](const plat::FileDialogRequest&) {
        return plat::FileDialogResult{true, firmware.string()};
    });
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"read", [&] { form.OnReadFromRadio(); }},
        {"write", [&] { form.OnWriteToRadio(); }},
        {"upgrade", [&] { form.OnUpgradeApp(); }},
    };
    theApp.m_strLanguageType = "0";
    form.SetDealerPassword("   ");
    bool openDuringBox = false;
    messages.onBox = [&] { openDuringBox = form.IsComPortOpen(); };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        messages.texts.clear();
        openDuringBox = false;
        command();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        EXPECT_EQ(messages.texts, Messages{"经销商密码不能为空！"});
        EXPECT_TRUE(openDuringBox); // told first, then the port closes
        ExpectIdle();
    }
    plat::SetFileDialogResponder({});
    const simradio::Counters c = Counters();
    EXPECT_EQ(c.readCommands + c.writeCommands + c.resets, 0);
}

TEST_F(LinkTransfer, TheSystemTimeSetBackDoesNotKeepASilentRadioWaiting) {
    Faults([](simradio::Faults& f) { f.silent = true; });
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.queries[1] == 1; }, 5s));
    clock.ShiftCalendar(-3600 * 1000);
    form.PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerFreq);
    clock.Advance(3000);
    ASSERT_TRUE(form.PumpUntilIdle(5s));
    EXPECT_EQ(messages.texts, Messages{"Com port reading timeout!"});
    ExpectIdle();
}

TEST_F(LinkTransfer, TheSystemTimeSetForwardDoesNotEndAnExchange) {
    // The radio takes its time over each answer; while the link waits for the first one the system
    // time jumps a day ahead. The chain goes on to its end.
    Faults([](simradio::Faults& f) {
        f.garbage = " ";
        f.garbageGapMs = 300;
    });
    form.m_bInfoOnly = 1;
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.queries[1] == 1; }, 5s));
    clock.ShiftCalendar(24 * 3600 * 1000);
    ASSERT_TRUE(form.PumpUntilIdle(10s));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Counters().queries[6], 1);
    EXPECT_EQ(form.m_bInfoOnly, 0); // cleared by the chain at its end
    ExpectIdle();
}

TEST_F(LinkTransfer, ARadioThatNeverEndsItsReplyIsStoppedByTheStepDeadline) {
    Faults([](simradio::Faults& f) { f.babbleQueries = {1}; });
    ASSERT_TRUE(form.QueryRadioInfo());
    form.PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerFreq);
    clock.Advance(10000);
    ASSERT_TRUE(form.PumpUntilIdle(5s));
    EXPECT_EQ(messages.texts, Messages{"Com port reading timeout!"});
    ExpectIdle();
}

TEST_F(LinkTransfer, QueryReplyFaults) {
    // A prompt split between two polls still completes the reply.
    Faults([](simradio::Faults& f) {
        f.splitPrompt = true;
        f.pieceGapMs = 60;
    });
    form.m_bInfoOnly = 1;
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(form.PumpUntilIdle(10s));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Counters().queries[6], 1);
    EXPECT_EQ(form.m_bInfoOnly, 0);
    ExpectIdle();

    // A reply without the echo of its command ends the chain with that query's message.
    Faults([](simradio::Faults& f) { f.noEchoQueries = {5}; });
    form.m_bInfoOnly = 1;
    ASSERT_TRUE(form.QueryRadioInfo());
    ASSERT_TRUE(form.PumpUntilIdle(10s));
    EXPECT_EQ(messages.texts, Messages{"Read features, return command unrecognized!"});
    ExpectIdle();
}

TEST_F(LinkTransfer, PortOpensClosesAndReopensWithItsTexts) {
    // A number with no device behind it: the device name in the message, the commands untouched.
    theApp.m_nComPort = 9;
    EXPECT_FALSE(form.OpenComPort());
    theApp.m_strLanguageType = "0";
    EXPECT_FALSE(form.OpenComPort());
    EXPECT_EQ(messages.texts, (Messages{"Fail to open \\\\.\\COM9!", "打开 \\\\.\\COM9 失败!"}));
    EXPECT_FALSE(form.IsComPortOpen());

    // The first open of a run closes nothing; a later one closes first, with its pause.
    LinkForm fresh;
    theApp.m_nComPort = 7;
    theApp.m_strLanguageType = "1";
    const std::int64_t slept = clock.SleptMilliseconds();
    ASSERT_TRUE(fresh.OpenComPort());
    EXPECT_EQ(clock.SleptMilliseconds(), slept);
    EXPECT_EQ(fresh.statusTexts, Messages{"succeed to open the port!"});
    EXPECT_FALSE(fresh.menu[CDlgMainLink::kCmdReadFromRadio]);
    EXPECT_FALSE(fresh.menu[CDlgMainLink::kCmdWriteToRadio]);
    EXPECT_FALSE(fresh.menu[CDlgMainLink::kCmdUpgradeApp]);
    ASSERT_TRUE(fresh.OpenComPort());
    EXPECT_GE(clock.SleptMilliseconds() - slept, 100);
    EXPECT_EQ(fresh.statusTexts,
              (Messages{"succeed to open the port!", "Port is off already!", "succeed to open the port!"}));
    EXPECT_FALSE(fresh.menu[CDlgMainLink::kCmdWriteToRadio]);
    EXPECT_TRUE(fresh.IsComPortOpen());
    EXPECT_TRUE(fresh.CloseComPort());
    EXPECT_FALSE(fresh.IsComPortOpen());
    EXPECT_TRUE(fresh.menu[CDlgMainLink::kCmdWriteToRadio]);
    EXPECT_EQ(fresh.statusTexts.back(), "Port is off already!");

    // Timer ids outside the link's are not its own; a link id with no chain polls nothing.
    for (int id : {2, 7, 19, 27})
        EXPECT_FALSE(fresh.OnLinkTimer(id)) << id;
    EXPECT_TRUE(fresh.OnLinkTimer(CDlgMainLink::kTimerReadData));
    EXPECT_EQ(fresh.RunningLinkTimer(), 0);
    EXPECT_EQ(messages.texts.size(), 2u);
}

TEST_F(LinkTransfer, NoPortChosen) {
    theApp.m_nComPort = -1;
    form.OnReadFromRadio();
    EXPECT_EQ(messages.texts, Messages{"Please select communication port!"});
    EXPECT_EQ(Counters().bytesIn, 0u);
    EXPECT_FALSE(form.IsComPortOpen());
    EXPECT_FALSE(form.AnyTimerRunning());
}

TEST_F(LinkTransfer, APortThatIsNoTerminalIsRefusedBeforeAByteIsWritten) {
    // COM5 names a regular file: every command that opens the port says it cannot, and writes nothing.
    const std::filesystem::path file = work.path() / "notaport";
    std::ofstream(file) << "kept";
    std::filesystem::create_symlink(file, ports.path() / "com5");
    theApp.m_nComPort = 5;
    const std::filesystem::path firmware = work.path() / "fw.bin";
    std::ofstream(firmware, std::ios::binary) << std::string(300, 'x');
    plat::SetFileDialogResponder([&](const plat::FileDialogRequest&) {
        return plat::FileDialogResult{true, firmware.string()};
    });
    struct Case {
        const char* name;
        const char* language;
        std::function<void()> command;
        std::string message;
    };
    const std::string english = "Fail to open \\\\.\\COM5!\n" + file.string() + " is not a serial port.";
    const std::string chinese = "打开 \\\\.\\COM5 失败!\n" + file.string() + " 不是串口设备。";
    const Case cases[] = {
        {"read", "1", [&] { form.OnReadFromRadio(); }, english},
        {"write", "1", [&] { form.OnWriteToRadio(); }, english},
        {"upgrade", "1", [&] { form.OnUpgradeApp(); }, english},
        {"read, Chinese", "0", [&] { form.OnReadFromRadio(); }, chinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_strLanguageType = c.language;
        messages.texts.clear();
        c.command();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        EXPECT_EQ(messages.texts, Messages{c.message});
        EXPECT_FALSE(form.IsComPortOpen());
        EXPECT_FALSE(form.AnyTimerRunning());
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    }
    plat::SetFileDialogResponder({});
}

class LinkUpgrade : public LinkTransfer {
protected:
    std::string WriteFirmware(std::size_t size) {
        const std::filesystem::path path = work.path() / "firmware.bin";
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < size; ++i)
            out.put(static_cast<char>(i * 13 + 5));
        return path.string();
    }
    void Choose(const std::string& path) {
        plat::SetFileDialogResponder([path](const plat::FileDialogRequest& request) {
            EXPECT_TRUE(request.open);
            EXPECT_EQ(request.defaultExt, "bin");
            return plat::FileDialogResult{true, path};
        });
    }
    void TearDown() override {
        plat::SetFileDialogResponder({});
        LinkTransfer::TearDown();
    }
};

TEST_F(LinkUpgrade, AThousandByteFirmwareGoesAsEightBlocks) {
    const std::string path = WriteFirmware(1000);
    Choose(path);
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"writing UpgradeAPP data succeeds!"});
    EXPECT_EQ(form.WriteStepCount(), 12);
    EXPECT_EQ(form.WriteStep(), 11);
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < 1000; ++i)
        expected.push_back(static_cast<std::uint8_t>(i * 13 + 5));
    expected.resize(1024, 0x1A);
    EXPECT_EQ(radio.ReceivedFirmware(), expected);
    EXPECT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.upgradesCompleted == 1; }, 5s));
    const simradio::Counters c = Counters();
    EXPECT_EQ(c.resets, 1);
    EXPECT_EQ(c.menuChoices, 1);
    EXPECT_EQ(c.blocksReceived, 8);
    EXPECT_EQ(c.upgradesCompleted, 1);
    ExpectIdle();
}

TEST_F(LinkUpgrade, TheFirmwareIsThePathAsChosenBlanksIncluded) {
    // "fw.bin " and "fw.bin" are two files; the one chosen is the one sent.
    const std::filesystem::path chosen = work.path() / "fw.bin ";
    std::ofstream(chosen, std::ios::binary) << std::string(200, 'A');
    std::ofstream(work.path() / "fw.bin", std::ios::binary) << std::string(200, 'B');
    Choose(chosen.string());
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"writing UpgradeAPP data succeeds!"});
    std::vector<std::uint8_t> expected(200, 'A');
    expected.resize(256, 0x1A);
    EXPECT_EQ(radio.ReceivedFirmware(), expected);
    ExpectIdle();

    // A name of blanks only is no name: nothing starts. (The radio has taken the EOT that ended the
    // upgrade: the link waited for its answer.)
    ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.upgradesCompleted == 1; }, 5s));
    radio.ResetCounters();
    messages.texts.clear();
    Choose("   ");
    form.OnUpgradeApp();
    EXPECT_FALSE(form.IsLinkBusy());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Counters().bytesIn, 0u);
}

TEST_F(LinkUpgrade, TheFirmwareIsReadBlockByBlockAsItIsSent) {
    // A large firmware (sparse, so it takes no room on disk) is never read whole: what the upgrade
    // holds in memory does not grow with the file, whose size still gives the progress its range.
    const std::filesystem::path path = work.path() / "large.bin";
    constexpr std::size_t kSize = std::size_t{64} << 20;
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, kSize);
    Choose(path.string());
    Faults([](simradio::Faults& f) { f.recvCanAtBlock = 3; }); // an early end keeps the test short
    std::size_t heapAtTheEnd = 0;
    messages.onBox = [&] { heapAtTheEnd = HeapInUse(); };
    const std::size_t heapBefore = HeapInUse();
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"Transfor has been canced!"});
    EXPECT_EQ(form.progressRange, std::make_pair(0, static_cast<int>(kSize / 128 + 4)));
    EXPECT_EQ(radio.ReceivedFirmware(), std::vector<std::uint8_t>(256, 0));
    EXPECT_LT(heapAtTheEnd, heapBefore + (std::size_t{4} << 20));
    ExpectIdle();
}

TEST_F(LinkUpgrade, AFirmwareThatShrinksWhileItIsSentEndsTheUpgrade) {
    // The file is cut to 1,000 bytes while its blocks go out (the line paced, so they take their
    // time): the block it no longer holds whole ends the upgrade with the reading message.
    const std::string path = WriteFirmware(16384);
    Configure([](simradio::Config& c) { c.baud = 115200; });
    Choose(path);
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntil([&] { return Counters().blocksReceived >= 2 || !form.IsLinkBusy(); }, 30s));
    std::filesystem::resize_file(path, 1000);
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"The host machine bin file reading fail!"});
    EXPECT_EQ(Counters().upgradesCompleted, 0);
    EXPECT_LT(Counters().blocksReceived, 8);
    ExpectIdle();
}

TEST_F(LinkUpgrade, AnEmptyFirmwareIsRefusedBeforeAnythingIsSent) {
    Choose(WriteFirmware(0));
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntilIdle(10s));
    EXPECT_EQ(messages.texts, Messages{"The host machine bin file reading fail!"});
    EXPECT_EQ(Counters().bytesIn, 0u);
    ExpectIdle();
}

TEST_F(LinkUpgrade, AFirmwareThatIsNoRegularFileIsRefusedBeforeAnythingIsSent) {
    const std::string pipe = (work.path() / "pipe.bin").string();
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    testfiles::PipeWatchdog watchdog({pipe});
    for (const std::string& path : {pipe, work.path().string(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        messages.texts.clear();
        Choose(path);
        form.OnUpgradeApp();
        ASSERT_TRUE(form.PumpUntilIdle(10s));
        EXPECT_EQ(messages.texts, Messages{"Upgrade software bin file not found!"});
        EXPECT_EQ(Counters().bytesIn, 0u);
        ExpectIdle();
    }
    EXPECT_FALSE(watchdog.Fired()) << "the upgrade waited on a named pipe";
}

TEST_F(LinkUpgrade, RefusalAfterABlockEndsTheUpgrade) {
    Choose(WriteFirmware(1000));
    struct Case {
        const char* name;
        std::function<void(simradio::Faults&)> faults;
        std::string message;
    };
    const Case cases[] = {
        {"CAN", [](simradio::Faults& f) { f.recvCanAtBlock = 2; }, "Transfor has been canced!"},
        {"NAK", [](simradio::Faults& f) { f.recvNakAtBlock = 3; }, "Receive error!"},
        // A zero byte is no acknowledgement and no success either.
        {"zero", [](simradio::Faults& f) { f.recvZeroAtBlock = 4; }, "Receive error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        Faults(c.faults);
        form.OnUpgradeApp();
        ASSERT_TRUE(form.PumpUntilIdle(30s));
        EXPECT_EQ(messages.texts, Messages{c.message});
        EXPECT_EQ(Counters().upgradesCompleted, 0);
        ExpectIdle();
    }
}

TEST_F(LinkUpgrade, TheEndOfAnUpgradeCountsOnlyWhenTheRadioTakesIt) {
    // The answer to the EOT is judged as a write's: ACK or a quiet second is success, NAK has the EOT
    // sent again (ten times at most), anything else is refused.
    Choose(WriteFirmware(300));
    struct Case {
        const char* name;
        int naks;  // NAKs the radio answers to EOT first
        int reply; // then its answer: ACK, -1 nothing, or another byte
        const char* message;
        int eots; // EOTs sent
    };
    const char* const success = "writing UpgradeAPP data succeeds!";
    const Case cases[] = {
        {"NAK twice, then ACK", 2, xmodem::ACK, success, 3},
        {"NAK to every EOT", 11, xmodem::ACK, "Receive error!", 11},
        {"CAN", 0, xmodem::CAN, "Receive error!", 1},
        {"nothing", 0, -1, success, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(EndAgainstEotAnswer([this] { form.OnUpgradeApp(); },
                                                    CDlgMainLink::kTimerUpgrade, c.naks, c.reply, c.eots));
        EXPECT_EQ(messages.texts, Messages{c.message});
        EXPECT_EQ(Counters().eotsReceived, c.eots);
        EXPECT_EQ(Counters().upgradesCompleted, c.message == success ? 1 : 0);
        ExpectIdle();
    }
}

TEST_F(LinkUpgrade, BootMenuTextsArrivingInPiecesAreStillRecognised) {
    // The prompt and the menu line come over several reads, and the boot loader's 'C' comes right
    // behind the tail of its menu.
    Choose(WriteFirmware(300));
    Faults([](simradio::Faults& f) {
        f.pieceSize = 5;
        f.pieceGapMs = 3;
    });
    form.OnUpgradeApp();
    ASSERT_TRUE(form.PumpUntilIdle(30s));
    EXPECT_EQ(messages.texts, Messages{"writing UpgradeAPP data succeeds!"});
    EXPECT_TRUE(radio.WaitFor([](const simradio::Counters& c) { return c.upgradesCompleted == 1; }, 5s));
    ExpectIdle();
}

TEST_F(LinkUpgrade, ABootLoaderThatNeverPromptsTimesOut) {
    Choose(WriteFirmware(300));
    Faults([](simradio::Faults& f) { f.silent = true; });
    form.OnUpgradeApp();
    form.PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(form.RunningLinkTimer(), CDlgMainLink::kTimerUpgrade);
    clock.Advance(3000);
    ASSERT_TRUE(form.PumpUntilIdle(5s));
    EXPECT_EQ(messages.texts, Messages{"Com port reading timeout!"});
    EXPECT_EQ(form.StatusLine(), "Com port reading timeout!");
    EXPECT_EQ(form.WriteStep(), 0);
    ExpectIdle();
}

} // namespace

namespace {

// Runs `command` with the log on and returns what it logged (the file is UTF-16 behind a BOM).
std::string LoggedText(LinkForm& form, const std::filesystem::path& logPath,
                       const std::function<void()>& command) {
    if (!theApp.m_logFile.Open(logPath.string(), 0x103021)) {
        ADD_FAILURE() << "log cannot be opened";
        return {};
    }
    theApp.m_bWriteLog = true;
    command();
    const bool idle = form.PumpUntilIdle(60s);
    theApp.m_bWriteLog = false;
    theApp.m_logFile.Close();
    EXPECT_TRUE(idle);

    std::ifstream in(logPath, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GE(raw.size(), 2u);
    std::u16string wide;
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
        wide += static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                      static_cast<unsigned char>(raw[i + 1]) << 8);
    return cp::Utf16ToUtf8(wide);
}

// Every exchange goes to the log under its tag; the dealer password never does.
TEST_F(LinkTransfer, LogRecordsTheExchangeWithThePasswordMasked) {
    form.SetDealerPassword("k7w3p9");
    const std::string text = LoggedText(form, work.path() / "link.log", [&] { form.OnWriteToRadio(); });
    ASSERT_EQ(messages.texts, Messages{"writing data succeeds!"});
    EXPECT_NE(text.find(",HandleReadFreqData：SN 4e0b19cf 1"), std::string::npos);
    EXPECT_NE(text.find(",HandleReadLanguagesData："), std::string::npos);
    EXPECT_NE(text.find(",ADWrite data：cps u 1 ******"), std::string::npos);
    EXPECT_EQ(text.find("k7w3p9"), std::string::npos);
}

TEST_F(LinkTransfer, ReadLogShowsStepsAndAnswersWithThePasswordMasked) {
    Configure([](simradio::Config& c) { c.image.assign(300, 0x41); });
    const std::string text = LoggedText(form, work.path() / "read.log", [&] { form.OnReadFromRadio(); });
    // Step, count, length and the bytes sent; the opening command with the password masked.
    EXPECT_NE(text.find(",ComSendADReadData：0/822,15,cps d 1 ******\n"), std::string::npos);
    EXPECT_NE(text.find(",ComSendADReadData：1/822,1,C"), std::string::npos);
    EXPECT_NE(text.find(",HandleADReadData：1,C\r\n HEX: 43"), std::string::npos);
    EXPECT_NE(text.find(",HandleSoftwareVersionReadData："), std::string::npos);
    EXPECT_EQ(text.find("k7w3p9"), std::string::npos);
}

} // namespace

namespace {

TEST_F(LinkTransfer, AReadStartedWhileTheBoxThatEndsAnotherChainIsUpRunsWhole) {
    // The user starts a read from the toolbar while the box that ends the chain before is still up
    // (its own event loop runs the read), and closes that box halfway through the read. What the
    // chain before still does after its box must not touch the read: the read runs whole, from the
    // start.
    struct Case {
        const char* name;
        std::function<void()> command;
        std::function<void(simradio::Faults&)> faults;
        std::string box;
    };
    const auto none = [](simradio::Faults&) {};
    const Case cases[] = {
        {"the write's success", [&] { form.OnWriteToRadio(); }, none, "writing data succeeds!"},
        {"a time-out", [&] { form.OnWriteToRadio(); }, [](simradio::Faults& f) { f.silentQueries = {5}; },
         "Com port reading timeout!"},
        {"an empty dealer password",
         [&] {
             form.SetDealerPassword(" ");
             form.OnWriteToRadio();
         },
         none, "the dealer password cannot be empty!"},
        {"a refused write", [&] { form.OnWriteToRadio(); }, [](simradio::Faults& f) { f.recvCanAtBlock = 3; },
         "Transfor has been canced!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            form.ReadConfigFileChecked(form.DefaultImagePath())); // the read before is not for writing
        Faults(c.faults);
        messages.texts.clear();
        bool readStarted = false;
        bool readHalfway = false;
        messages.onBox = [&] {
            if (messages.texts.back() != c.box || readStarted)
                return;
            readStarted = true;
            Faults(none);
            form.SetDealerPassword(kDefaultDealerPassword);
            form.OnReadFromRadio();
            // Nothing of the chain before is left: steps and counts start afresh.
            EXPECT_EQ((std::array<int, 4>{form.ReadStep(), form.ReadStepCount(), form.WriteStep(),
                                          form.WriteStepCount()}),
                      (std::array<int, 4>{0, 0, 0, 0}));
            readHalfway = form.PumpUntil([&] { return form.ReadStep() >= 400; }, 60s);
        };
        c.command();
        if (c.box == "Com port reading timeout!") {
            // The radio falls silent after query 1; the link gives up after three seconds.
            ASSERT_TRUE(radio.WaitFor([](const simradio::Counters& n) { return n.queries[5] > 0; }, 5s));
            form.PumpUntil([] { return false; }, 100ms);
            clock.Advance(3000);
        }
        ASSERT_TRUE(form.PumpUntilIdle(60s));
        messages.onBox = nullptr;
        EXPECT_TRUE(readHalfway);
        EXPECT_EQ(messages.texts, (Messages{c.box, "reading data succeeds!"}));
        ExpectTheRadiosImageLoaded();
        EXPECT_EQ(form.ReadStep(), 821);
        ExpectIdle();
    }
}

} // namespace
