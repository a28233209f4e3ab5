// The simulated radio's own dialogue, driven through a real COM port by a tiny client written here:
// the tests of the link's step machine rely on the radio behaving exactly like this.
#include "link/Xmodem.h"
#include "platform/SerialPort.h"
#include "tests/radio/SimRadio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using simradio::Counters;
using Bytes = std::vector<std::uint8_t>;

// Copies the characters of s as raw bytes, one byte per char, so text commands can go through the
// byte-based Send.
Bytes B(std::string_view s) {
    return {s.begin(), s.end()};
}

// The reverse of B: bytes back into a string, so that replies can be compared against string
// literals.
std::string S(const Bytes& b) {
    return {b.begin(), b.end()};
}

// The test's side of the cable.
class Client {
public:
    // A failed open does not stop the test here; each test checks opened before it relies on the
    // port.
    explicit Client(int com) { opened = port.Open(com).ok(); }

    // ASSERT inside a void function returns only from Send, so on a failed write the test records
    // the fatal failure and carries on.
    void Send(const Bytes& bytes) { ASSERT_TRUE(port.Write(bytes)); }
    void Send(std::string_view text) { Send(B(text)); }
    void Send(std::uint8_t byte) { Send(Bytes{byte}); }

    // Gathers input until `done` holds for it or `timeout` passes without it.
    Bytes Collect(const std::function<bool(const Bytes&)>& done, std::chrono::milliseconds timeout) {
        Bytes got;
        const auto deadline = Clock::now() + timeout;
        // The predicate is checked before every read, so input that already satisfies it returns
        // at once; on timeout the partial input comes back, possibly empty.
        while (!done(got) && Clock::now() < deadline) {
            std::uint8_t buf[256];
            // While ReadN has set want, each read asks only for the bytes still missing, so no
            // byte past the wanted count is taken off the port. For example, want 132 with 100
            // gathered reads at most 32.
            const std::size_t n =
                port.Read(std::span(buf, std::min(sizeof buf, want ? want - got.size() : sizeof buf)));
            got.insert(got.end(), buf, buf + n);
            // An empty read sleeps 1 ms so the wait does not spin; the deadline still bounds the
            // loop.
            if (n == 0)
                std::this_thread::sleep_for(1ms);
        }
        return got;
    }
    // Exactly n bytes (fewer when they do not come in time); later bytes stay queued.
    Bytes ReadN(std::size_t n, std::chrono::milliseconds timeout = 2s) {
        // want caps Collect's reads and must go back to zero afterwards, or a later ReadReply or
        // Collect would still be capped by this count.
        want = n;
        Bytes got = Collect([n](const Bytes& b) { return b.size() >= n; }, timeout);
        want = 0;
        return got;
    }
    // Text up to and with the prompt "> ".
    std::string ReadReply(std::chrono::milliseconds timeout = 2s) {
        // Only the buffer's last two bytes are tested, so the reply ends when a read stops right
        // after the prompt; bytes read past it keep Collect going until the timeout.
        return S(
            Collect([](const Bytes& b) { return b.size() >= 2 && b[b.size() - 2] == '>' && b.back() == ' '; },
                    timeout));
    }
    std::string ReadUntil(std::string_view text, std::chrono::milliseconds timeout = 2s) {
        // Searches everything gathered so far on each pass and returns all of it, including bytes
        // read past the match.
        return S(Collect([text](const Bytes& b) { return S(b).find(text) != std::string::npos; }, timeout));
    }
    // Drops what arrives until the line has been quiet for `quiet`.
    void DrainUntilQuiet(std::chrono::milliseconds quiet = 200ms) {
        // Each Collect waits the whole quiet period because its predicate never holds; the loop
        // ends only after a period in which no byte arrived.
        while (!Collect([](const Bytes&) { return false; }, quiet).empty()) {
        }
    }

    // Public so a test can close, reopen and query the port directly, as the boot-menu test does.
    plat::SerialPort port;
    bool opened = false;

private:
    // Zero means reads are uncapped; ReadN sets it for a single call.
    std::size_t want = 0;
};

// How ReceiveBlocks stopped: EOT, CAN, no first byte within patience, or any other byte where a
// block's SOH should be.
enum class End { Eot, Can, Timeout, Other };

// A read's result: the data kept, the check result of every block arrival in order (rejected and
// repeated ones included), and how the read ended.
struct ReadOutcome {
    Bytes data;
    std::vector<XmodemBlockStatus> statuses; // one per block received
    End end = End::Other;
};

// A careful receiver: checks every block, NAKs bad ones, acknowledges repeats without keeping them.
ReadOutcome ReceiveBlocks(Client& client, std::chrono::milliseconds patience = 2s) {
    ReadOutcome out;
    // Block numbers start at 1, and expected advances only on an accepted block, so a resend of
    // the last accepted block checks as Duplicate.
    std::size_t expected = 1;
    // The receiver's 'C' starts the sender; callers have already read the radio's own 'C' before
    // calling.
    client.Send('C');
    for (;;) {
        // Waits up to patience for the first byte of each block; silence here ends the read as a
        // timeout.
        const Bytes first = client.ReadN(1, patience);
        if (first.empty()) {
            out.end = End::Timeout;
            return out;
        }
        // Any byte but SOH where a block should start ends the read; an EOT is recorded but not
        // answered here.
        if (first[0] != xmodem::SOH) {
            out.end = first[0] == xmodem::EOT ? End::Eot : first[0] == xmodem::CAN ? End::Can : End::Other;
            return out;
        }
        Bytes block = first;
        // Reads the remaining kBlockSize - 1 bytes after SOH. If fewer arrive within patience, the
        // shorter block is checked as it is, e.g. 131 of 132 bytes give TooShort and a NAK.
        const Bytes rest = client.ReadN(xmodem::kBlockSize - 1, patience);
        block.insert(block.end(), rest.begin(), rest.end());
        // The result depends on the expected number: the previous number checks as Duplicate, and
        // any other status than Ok or Duplicate is answered with NAK.
        const auto status = CheckXmodemBlock(block, expected);
        out.statuses.push_back(status);
        if (status == XmodemBlockStatus::Ok) {
            // Bytes 3 to 130 are the 128 data bytes, after SOH, the block number and its
            // complement; the two trailing check bytes are left out.
            out.data.insert(out.data.end(), block.begin() + 3, block.begin() + 131);
            ++expected;
            client.Send(xmodem::ACK);
        } else if (status == XmodemBlockStatus::Duplicate) {
            // A repeat is acknowledged so the sender moves on, but its data is not appended a
            // second time.
            client.Send(xmodem::ACK);
        } else {
            client.Send(xmodem::NAK);
        }
    }
}

struct WriteOutcome {
    std::vector<std::uint8_t> answers; // first byte of every answer, in order
    // True only when the single byte answering EOT is ACK.
    bool eotAcknowledged = false;
};

// Sends `content` as blocks after the radio's 'C'; a NAK gets the block again, anything else but ACK
// stops. `tamper` may change a block before it goes out (index, bytes).
WriteOutcome SendBlocks(Client& client, const Bytes& content,
                        const std::function<void(std::size_t, Bytes&)>& tamper = {},
                        std::chrono::milliseconds patience = 2s) {
    WriteOutcome out;
    // k runs from 1 to count and advances only on ACK, so a NAK sends the same block again; for
    // example, 1000 bytes give 8 blocks.
    const std::size_t count = xmodem::BlockCount(content.size());
    for (std::size_t k = 1; k <= count;) {
        const auto block = *BuildXmodemBlock(content, k);
        Bytes bytes(block.bytes.begin(), block.bytes.end());
        // tamper gets the 1-based block number and runs on every send, resends included, so it
        // must itself track whether it has already changed a block.
        if (tamper)
            tamper(k, bytes);
        client.Send(bytes);
        const Bytes answer = client.ReadN(1, patience);
        // No answer in time ends the transfer with no EOT sent and eotAcknowledged left false.
        if (answer.empty())
            return out;
        out.answers.push_back(answer[0]);
        // ACK moves on to the next block and NAK resends the same one; any other byte, CAN
        // included, ends the transfer with no EOT.
        if (answer[0] == xmodem::ACK)
            ++k;
        else if (answer[0] != xmodem::NAK)
            return out;
    }
    // Reached only after every block has been ACKed.
    client.Send(xmodem::EOT);
    const Bytes answer = client.ReadN(1, patience);
    out.eotAcknowledged = answer.size() == 1 && answer[0] == xmodem::ACK;
    return out;
}

Bytes Padded(Bytes content) {
    // Fills the last block with PAD to a whole block: 1000 bytes become 8 blocks of 128, 1024
    // bytes, the last 24 of them padding.
    content.resize(xmodem::BlockCount(content.size()) * xmodem::kDataSize, xmodem::PAD);
    return content;
}

Bytes Pattern(std::size_t size, unsigned seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>((i * seed + (i >> 7)) & 0xFF);
    return b;
}

class SimRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failed start stops the test here and prints the reason the radio gave.
        ASSERT_TRUE(radio.Start(&error)) << error;
        // Attaches the radio as port number 3 in the fixture's ports directory, the number every
        // Client in this file opens.
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 3));
    }

    // A default Faults means none; both are set before a Client connects, so the radio's first
    // reply already follows them.
    void Use(const simradio::Config& config, const simradio::Faults& faults = {}) {
        radio.Configure(config);
        radio.SetFaults(faults);
    }

    // A read of a small image (8 blocks) keeps the fault cases quick.
    static simradio::Config SmallImage() {
        simradio::Config config;
        // 1000 bytes: 7 full blocks and 104 bytes, 8 blocks in all.
        config.image = Pattern(1000, 29);
        return config;
    }

    ScopedPortsDir ports;
    simradio::SimRadio radio;
};

TEST_F(SimRadioTest, AnswersTheSixQueriesWithEchoAndPrompt) {
    simradio::Config config;
    config.band = "2"; // a radio of another band than the default
    config.hardwareVersion = "255";
    config.serialNumber = "QV510B0000000007XYZ";
    config.softwareVersion = "V3.00.001";
    config.features = "GPS";
    config.languages = "EN TR RU"; // no Chinese
    Use(config);
    Client client(3);
    ASSERT_TRUE(client.opened);
    // Indexed by query number; index 0 is never asked.
    const char* answers[] = {"", "2", "255", "QV510B0000000007XYZ", "V3.00.001", "GPS", "EN TR RU"};
    // Asked out of order, to show that each answer is chosen by its number and not by the order of
    // asking.
    for (int n : {1, 5, 6, 2, 3, 4}) {
        SCOPED_TRACE(n);
        const std::string command = "SN 4e0b19cf " + std::to_string(n);
        client.Send(command + "\r\n");
        // Each reply echoes the command line, then gives the answer and the prompt; the counter
        // for that number reaches exactly 1.
        EXPECT_EQ(client.ReadReply(), command + "\r\n" + answers[n] + "\r\n> ");
        EXPECT_EQ(radio.GetCounters().queries[static_cast<std::size_t>(n)], 1);
    }
    // A wrong token or number is not a query.
    for (const char* line : {"SN 4e0b19cX 1", "SN 4e0b19cf 7", "SN 4e0b19cf 12"}) {
        SCOPED_TRACE(line);
        client.Send(std::string(line) + "\r\n");
        EXPECT_EQ(client.ReadReply(), "Unknown command\r\n> ");
    }
    EXPECT_EQ(radio.GetCounters().queries[0], 3);
    // An empty line gets only the prompt.
    client.Send("\r\n");
    EXPECT_EQ(client.ReadReply(), "> ");
}

TEST_F(SimRadioTest, ReadSendsTheWholeImageInCheckedBlocks) {
    Client client(3);
    ASSERT_TRUE(client.opened);
    client.Send("cps d 1 k7w3p9\n");
    // The radio answers the read command with its 'C' before ReceiveBlocks sends its own.
    ASSERT_EQ(S(client.ReadN(1)), "C");
    const ReadOutcome read = ReceiveBlocks(client);
    EXPECT_EQ(read.end, End::Eot);
    // 820 blocks, each accepted on its first arrival.
    ASSERT_EQ(read.statuses.size(), 820u);
    EXPECT_TRUE(std::all_of(read.statuses.begin(), read.statuses.end(),
                            [](auto s) { return s == XmodemBlockStatus::Ok; }));
    EXPECT_EQ(read.data, Padded(simradio::DefaultImage())); // 104,960 bytes, three of padding
    const Counters c = radio.GetCounters();
    EXPECT_EQ(c.readCommands, 1);
    EXPECT_EQ(c.blocksSent, 820);
    EXPECT_EQ(c.acksReceived, 820);
    EXPECT_EQ(c.eotsSent, 1);
    EXPECT_EQ(c.readsCompleted, 1);
    // The radio records the command line without its line end.
    EXPECT_EQ(radio.Lines(), std::vector<std::string>{"cps d 1 k7w3p9"});
    // Back in its shell afterwards.
    client.Send("SN 4e0b19cf 1\r\n");
    // Query 1 answers with the band, 4 by default, which shows the radio has left the transfer.
    EXPECT_EQ(client.ReadReply(), "SN 4e0b19cf 1\r\n4\r\n> ");
}

TEST_F(SimRadioTest, WriteKeepsTheBlocksReceived) {
    const Bytes image = Pattern(simradio::kImageSize, 101);
    Client client(3);
    ASSERT_TRUE(client.opened);
    client.Send("cps u 1 k7w3p9\n");
    ASSERT_EQ(S(client.ReadN(1)), "C");
    const WriteOutcome write = SendBlocks(client, image);
    // Each of the 820 blocks is ACKed once, with no NAK in between.
    EXPECT_EQ(write.answers, std::vector<std::uint8_t>(820, xmodem::ACK));
    EXPECT_TRUE(write.eotAcknowledged);
    EXPECT_EQ(radio.ReceivedImage(), image);
    const Counters c = radio.GetCounters();
    EXPECT_EQ(c.writeCommands, 1);
    EXPECT_EQ(c.blocksReceived, 820);
    EXPECT_EQ(c.eotsReceived, 1);
    EXPECT_EQ(c.writesCompleted, 1);
}

TEST_F(SimRadioTest, PasswordMustMatch) {
    simradio::Config config;
    config.password = "s3cret";
    Use(config);
    Client client(3);
    ASSERT_TRUE(client.opened);
    for (const char* command : {"cps d 1 ", "cps u 1 "}) {
        SCOPED_TRACE(command);
        // A correct prefix, a trailing space and an empty password are each refused; only the
        // exact text opens a transfer.
        for (const char* wrong : {"k7w3p9", "s3cre", "s3cret ", ""}) {
            client.Send(std::string(command) + wrong + "\n");
            EXPECT_EQ(client.ReadReply(), "Password Error\r\n> ");
        }
        client.Send(std::string(command) + "s3cret\n");
        EXPECT_EQ(S(client.ReadN(1)), "C");
        client.Send(xmodem::CAN); // leave the transfer
        // Waits until the radio has counted the CAN, so the next command does not arrive while it
        // is still in the transfer; the reset makes the next wait need a fresh CAN.
        ASSERT_TRUE(radio.WaitFor([](const Counters& c) { return c.cansReceived > 0; }, 2s));
        radio.ResetCounters();
    }
}

TEST_F(SimRadioTest, UpgradeThroughTheBootMenu) {
    const Bytes firmware = Pattern(1000, 7);
    Client client(3);
    ASSERT_TRUE(client.opened);
    client.Send("reset 1\r\n");
    // ReadUntil returns whatever it gathered, so a timeout without the text fails this find.
    EXPECT_NE(client.ReadUntil("Press Any Key to continue").find("Press Any Key to continue"),
              std::string::npos);
    // The program reconnects here; the radio waits for its key.
    client.port.Close();
    // Reopens the same port number; the radio is still waiting for its key after the close.
    ASSERT_TRUE(client.port.Open(3).ok());
    // The key that continues the boot, counted in bootKeys.
    client.Send("\r");
    EXPECT_NE(client.ReadUntil("3. update APP").find("3. update APP"), std::string::npos);
    // Drops the rest of the menu so that the next byte read is the radio's 'C'.
    client.port.DiscardInput();
    client.Send("3\r\n");
    ASSERT_EQ(S(client.ReadN(1)), "C");
    const WriteOutcome upgrade = SendBlocks(client, firmware);
    // 1000 bytes of firmware go out as 8 blocks.
    EXPECT_EQ(upgrade.answers, std::vector<std::uint8_t>(8, xmodem::ACK));
    EXPECT_TRUE(upgrade.eotAcknowledged);
    EXPECT_EQ(radio.ReceivedFirmware(), Padded(firmware)); // 104 data bytes and 24 of padding last
    const Counters c = radio.GetCounters();
    EXPECT_EQ(c.resets, 1);
    EXPECT_EQ(c.bootKeys, 1);
    EXPECT_EQ(c.menuChoices, 1);
    EXPECT_EQ(c.upgradesCompleted, 1);
    // The upgrade leaves the image untouched.
    EXPECT_TRUE(radio.ReceivedImage().empty());
}

TEST_F(SimRadioTest, ReadFaults) {
    using St = XmodemBlockStatus;
    const St ok = St::Ok;
    struct Case {
        const char* what;
        simradio::Faults faults;
        End end;
        std::vector<St> statuses;
        std::size_t blocksKept;
    };
    // Builds a Faults with only the fields the lambda sets; every other field keeps its default.
    auto faults = [](auto set) {
        simradio::Faults f;
        set(f);
        return f;
    };
    // Each case reads the 8 blocks of SmallImage. statuses has one entry per block arrival, and
    // blocksKept counts the whole blocks kept; bad CRC twice at block 3, for example, gives 8 Ok
    // and 2 BadCrc, 10 statuses.
    const std::vector<Case> cases = {
        {"bad CRC twice",
         faults([](auto& f) { f.readBadCrcBlock = 3, f.readBadCrcTimes = 2; }),
         End::Eot,
         {ok, ok, St::BadCrc, St::BadCrc, ok, ok, ok, ok, ok, ok},
         8},
        {"duplicate block",
         faults([](auto& f) { f.readDuplicateBlock = 5; }),
         End::Eot,
         {ok, ok, ok, ok, ok, St::Duplicate, ok, ok, ok},
         8},
        // The zero byte stands where the next block would start.
        {"stray byte after a block",
         faults([](auto& f) { f.readStrayByteAfterBlock = 5; }),
         End::Other,
         {ok, ok, ok, ok, ok},
         5},
        // The block comes a byte short; asked for again, it comes whole.
        {"a byte of a block lost",
         faults([](auto& f) { f.readShortBlock = 4; }),
         End::Eot,
         {ok, ok, ok, St::TooShort, ok, ok, ok, ok, ok},
         8},
        // The radio waits for an answer that never reached it; this client asks nothing again.
        {"an ACK lost", faults([](auto& f) { f.readLostAckOfBlock = 3; }), End::Timeout, {ok, ok, ok}, 3},
        {"the first 'C' lost", faults([](auto& f) { f.readLostC = true; }), End::Timeout, {}, 0},
        {"CAN instead of a block", faults([](auto& f) { f.readCanAtBlock = 4; }), End::Can, {ok, ok, ok}, 3},
        {"stops sending", faults([](auto& f) { f.readStopAfterBlocks = 2; }), End::Timeout, {ok, ok}, 2},
        {"EOT too early", faults([](auto& f) { f.readEotAfterBlocks = 3; }), End::Eot, {ok, ok, ok}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reconfigures the same running radio and resets its counters, so counts start
        // from zero.
        Use(SmallImage(), c.faults);
        radio.ResetCounters();
        Client client(3);
        ASSERT_TRUE(client.opened);
        client.Send("cps d 1 k7w3p9\n");
        ASSERT_EQ(S(client.ReadN(1)), "C");
        // The 400 ms patience keeps the timeout cases short, and it is also what ends the wait for
        // the short block's missing byte.
        const ReadOutcome read = ReceiveBlocks(client, 400ms);
        EXPECT_EQ(read.end, c.end);
        EXPECT_EQ(read.statuses, c.statuses);
        const Bytes expected = Padded(SmallImage().image);
        EXPECT_EQ(read.data,
                  Bytes(expected.begin(), expected.begin() + static_cast<long>(c.blocksKept * 128)));
        // Whatever happened, the radio is soon back in its shell (what it was still sending, the rest
        // of a block behind a stray byte, say, read off the line first).
        client.DrainUntilQuiet();
        // The port is closed before a new Client opens the same number.
        client.port.Close();
        // A fresh connection; the 3 s wait leaves the radio time to give up a stalled transfer
        // first.
        Client again(3);
        again.Send("SN 4e0b19cf 1\r\n");
        EXPECT_EQ(again.ReadReply(3s), "SN 4e0b19cf 1\r\n4\r\n> ");
    }
    // What the radio counts of a read with repeats.
    Use(SmallImage(), faults([](auto& f) { f.readBadCrcBlock = 1, f.readBadCrcTimes = 2; }));
    radio.ResetCounters();
    Client client(3);
    client.Send("cps d 1 k7w3p9\n");
    ASSERT_EQ(S(client.ReadN(1)), "C");
    EXPECT_EQ(ReceiveBlocks(client).end, End::Eot);
    const Counters c = radio.GetCounters();
    // Block 1 bad twice gives 2 NAKs and 2 resends, and blocksSent counts the resends too: 8 + 2 =
    // 10.
    EXPECT_EQ(c.naksReceived, 2);
    EXPECT_EQ(c.blocksResent, 2);
    EXPECT_EQ(c.blocksSent, 10);
    EXPECT_EQ(c.readsCompleted, 1);
}

TEST_F(SimRadioTest, ReceiveFaults) {
    const Bytes image = Pattern(1000, 3);
    struct Case {
        const char* what;
        simradio::Faults faults;
        std::function<void(std::size_t, Bytes&)> tamper;
        std::vector<std::uint8_t> answers;
        bool complete;
    };
    // Short names for the answer lists below.
    const std::uint8_t A = xmodem::ACK, N = xmodem::NAK;
    simradio::Faults nak, can, stop;
    nak.recvNakAtBlock = 2;
    can.recvCanAtBlock = 3;
    stop.recvStopAfterBlocks = 2;
    // Shared with badCrcOnce by reference and reset for each case, so the tamper fires once per
    // case.
    int tampered = 0;
    // Flips a bit of byte 131, among the block's trailing check bytes, on the first send of block
    // 4 only; its resend goes out intact.
    auto badCrcOnce = [&tampered](std::size_t k, Bytes& b) {
        if (k == 4 && tampered++ == 0)
            b[131] ^= 0x01;
    };
    // With a NAK at block 2, block 2 is resent and blocks 2 to 8 are ACKed, 9 answers in all; with
    // CAN at block 3, the transfer ends after two ACKs.
    const std::vector<Case> cases = {
        {"NAK once", nak, {}, {A, N, A, A, A, A, A, A, A}, true},
        {"CAN", can, {}, {A, A, xmodem::CAN}, false},
        {"stops answering", stop, {}, {A}, false},
        {"bad CRC from the program", {}, badCrcOnce, {A, A, A, N, A, A, A, A, A}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tampered = 0;
        // Default Config for every case; the 1000-byte image goes out as 8 blocks.
        Use({}, c.faults);
        radio.ResetCounters();
        Client client(3);
        ASSERT_TRUE(client.opened);
        client.Send("cps u 1 k7w3p9\n");
        ASSERT_EQ(S(client.ReadN(1)), "C");
        // The 400 ms patience ends the silent case quickly.
        const WriteOutcome write = SendBlocks(client, image, c.tamper, 400ms);
        EXPECT_EQ(write.answers, c.answers);
        EXPECT_EQ(write.eotAcknowledged, c.complete);
        if (c.complete) {
            EXPECT_EQ(radio.ReceivedImage(), Padded(image));
        }
        EXPECT_EQ(radio.GetCounters().writesCompleted, c.complete ? 1 : 0);
        // A stalled radio returns to its shell once the line has been quiet a while.
        if (!c.complete) {
            // The radio must leave an unfinished transfer on its own before the next case's
            // command reaches it.
            ASSERT_TRUE(radio.WaitFor([](const Counters& n) { return n.transfersAborted > 0; }, 3s));
        }
    }
    // Counters are reset at the start of each case, so this counts only the last case's one
    // tampered block.
    EXPECT_EQ(radio.GetCounters().badBlocksReceived, 1);

    // A repeated block is acknowledged and not kept twice.
    Use({}, {});
    radio.ResetCounters();
    Client client(3);
    client.Send("cps u 1 k7w3p9\n");
    ASSERT_EQ(S(client.ReadN(1)), "C");
    // Block 2 is sent twice, and both copies are ACKed.
    for (std::size_t k : {1, 2, 2, 3, 4, 5, 6, 7, 8}) {
        const auto block = *BuildXmodemBlock(image, k);
        client.Send(Bytes(block.bytes.begin(), block.bytes.end()));
        ASSERT_EQ(client.ReadN(1), Bytes{xmodem::ACK}) << k;
    }
    client.Send(xmodem::EOT);
    EXPECT_EQ(client.ReadN(1), Bytes{xmodem::ACK});
    // Equals the padded image, so the repeat was not stored twice.
    EXPECT_EQ(radio.ReceivedImage(), Padded(image));
    EXPECT_EQ(radio.GetCounters().duplicatesReceived, 1);
}

TEST_F(SimRadioTest, TheEndOfAWriteIsAnsweredAsTold) {
    struct Case {
        const char* what;
        int naks;
        int reply;
        std::vector<std::uint8_t> answers; // to each EOT sent, until one is not NAK
        bool complete;
    };
    const std::uint8_t N = xmodem::NAK;
    // naks is the number of NAKs before the final reply, and reply -1 means nothing is sent after
    // them; that write still counts as complete.
    const Case cases[] = {
        {"ACK", 0, xmodem::ACK, {xmodem::ACK}, true},
        {"NAK twice, then ACK", 2, xmodem::ACK, {N, N, xmodem::ACK}, true},
        {"nothing", 0, -1, {}, true},
        {"CAN", 1, xmodem::CAN, {N, xmodem::CAN}, false},
    };
    // 300 bytes go out as 3 blocks.
    const Bytes image = Pattern(300, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simradio::Faults faults;
        faults.recvEotNakTimes = c.naks;
        faults.recvEotReply = c.reply;
        Use({}, faults);
        radio.ResetCounters();
        Client client(3);
        ASSERT_TRUE(client.opened);
        client.Send("cps u 1 k7w3p9\n");
        ASSERT_EQ(S(client.ReadN(1)), "C");
        for (std::size_t k = 1; k <= 3; ++k) {
            const auto block = *BuildXmodemBlock(image, k);
            client.Send(Bytes(block.bytes.begin(), block.bytes.end()));
            ASSERT_EQ(client.ReadN(1), Bytes{xmodem::ACK}) << k;
        }
        std::vector<std::uint8_t> answers;
        // Sends EOT again after each NAK and stops at the first other answer or after 300 ms of
        // silence.
        for (;;) {
            client.Send(xmodem::EOT);
            const Bytes answer = client.ReadN(1, 300ms);
            if (answer.empty())
                break;
            answers.push_back(answer[0]);
            if (answer[0] != N)
                break;
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(radio.GetCounters().writesCompleted, c.complete ? 1 : 0);
        // Every EOT sent is counted: the NAKed ones plus the last, so 3 for NAK twice then ACK,
        // and 1 when nothing answers.
        EXPECT_EQ(radio.GetCounters().eotsReceived, c.naks + 1);
    }
}

TEST_F(SimRadioTest, ReplyFaults) {
    const std::string reply1 = "SN 4e0b19cf 1\r\n4\r\n> ";
    {
        SCOPED_TRACE("silence");
        simradio::Faults f;
        // Only query 1 is silenced, and it is still counted.
        f.silentQueries = {1};
        Use({}, f);
        Client client(3);
        client.Send("SN 4e0b19cf 1\r\n");
        // ReadReply returns empty after 300 ms with nothing.
        EXPECT_EQ(client.ReadReply(300ms), "");
        EXPECT_EQ(radio.GetCounters().queries[1], 1);
        client.Send("SN 4e0b19cf 5\r\n"); // the others are answered
        EXPECT_EQ(client.ReadReply(), "SN 4e0b19cf 5\r\nBT GPS REC\r\n> ");
    }
    {
        SCOPED_TRACE("garbage first");
        simradio::Faults f;
        f.garbage = "\xff\x13junk";
        f.garbageGapMs = 50;
        Use({}, f);
        Client client(3);
        const auto start = Clock::now();
        client.Send("SN 4e0b19cf 1\r\n");
        // The garbage comes first, and the normal reply follows after at least the 50 ms gap.
        EXPECT_EQ(S(client.ReadN(f.garbage.size())), f.garbage);
        EXPECT_EQ(client.ReadReply(), reply1);
        EXPECT_GE(Clock::now() - start, 50ms);
    }
    {
        SCOPED_TRACE("in pieces");
        simradio::Faults f;
        f.pieceSize = 4;
        f.pieceGapMs = 60; // long enough that no scheduling delay hides a gap
        Use({}, f);
        Client client(3);
        const auto start = Clock::now();
        client.Send("SN 4e0b19cf 1\r\n");
        EXPECT_EQ(S(client.ReadN(4)), reply1.substr(0, 4));
        // Read right after the first piece: an empty queue shows the gap is real.
        EXPECT_EQ(client.port.BytesAvailable(), 0u); // the rest is still on its way
        EXPECT_EQ(client.ReadReply(), reply1.substr(4));
        EXPECT_GE(Clock::now() - start, 60ms * 4); // 20 bytes: 5 pieces, 4 gaps
    }
    {
        SCOPED_TRACE("prompt split");
        simradio::Faults f;
        f.splitPrompt = true;
        f.pieceGapMs = 200;
        Use({}, f);
        Client client(3);
        client.Send("SN 4e0b19cf 1\r\n");
        // All but the trailing space arrives first; nothing more is queued until the space comes
        // after the 200 ms gap.
        EXPECT_EQ(S(client.ReadN(reply1.size() - 1)), reply1.substr(0, reply1.size() - 1));
        EXPECT_EQ(client.port.BytesAvailable(), 0u);
        EXPECT_EQ(S(client.ReadN(1)), " ");
    }
    {
        SCOPED_TRACE("no echo, other text");
        simradio::Faults f;
        f.noEchoQueries = {1};
        f.replyAfterEcho = "ERR";
        Use({}, f);
        Client client(3);
        client.Send("SN 4e0b19cf 1\r\n");
        // Without the echo, the reply is only the replacement text and the prompt.
        EXPECT_EQ(client.ReadReply(), "ERR\r\n> ");
    }
    {
        SCOPED_TRACE("endless babble");
        simradio::Faults f;
        f.babbleQueries = {3};
        Use({}, f);
        Client client(3);
        client.Send("SN 4e0b19cf 3\r\n");
        // Collect is called directly because the babble never ends with a prompt.
        const Bytes babble = client.Collect([](const Bytes& b) { return b.size() > 100; }, 2s);
        EXPECT_GT(babble.size(), 100u);
        // No prompt appears anywhere in the babble.
        EXPECT_EQ(S(babble).find("> "), std::string::npos);
        client.Send("\n"); // any input ends it
        EXPECT_NE(client.ReadUntil("> ").find("> "), std::string::npos);
    }
    {
        SCOPED_TRACE("silent radio");
        simradio::Faults f;
        f.silent = true;
        Use({}, f);
        Client client(3);
        client.Send("cps d 1 k7w3p9\n");
        client.Send("reset 1\r\n");
        // Neither command gets any output, yet the radio counts both.
        EXPECT_TRUE(client.Collect([](const Bytes& b) { return !b.empty(); }, 300ms).empty());
        EXPECT_EQ(radio.GetCounters().readCommands, 1);
        EXPECT_EQ(radio.GetCounters().resets, 1);
    }
    {
        SCOPED_TRACE("text before the 'C' of a transfer");
        simradio::Faults f;
        f.textBeforeC = "Ready\r\n";
        Use({}, f);
        Client client(3);
        for (const char* command : {"cps d 1 k7w3p9\n", "cps u 1 k7w3p9\n"}) {
            client.Send(command);
            // The 7-byte text and then the 'C': 8 bytes in all.
            EXPECT_EQ(S(client.ReadN(8)), "Ready\r\nC");
            // CAN leaves each transfer, so the next command finds the shell.
            client.Send(xmodem::CAN);
        }
    }
}

TEST_F(SimRadioTest, StopsAndStartsAgainCleanly) {
    const std::string slave = radio.SlavePath();
    // Attaching created a symlink named com3 in the ports directory.
    EXPECT_TRUE(std::filesystem::is_symlink(ports.path() / "com3"));
    radio.Stop();
    EXPECT_FALSE(radio.IsRunning());
    // symlink_status looks at the link itself, so a dangling link would still count as existing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ports.path() / "com3")));
    radio.Stop(); // twice is harmless
    ASSERT_TRUE(radio.Start());
    // After a restart the radio must be attached again, because Stop removed the link.
    ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 3));
    Client client(3);
    client.Send("SN 4e0b19cf 1\r\n");
    EXPECT_EQ(client.ReadReply(), "SN 4e0b19cf 1\r\n4\r\n> ");
}

TEST_F(SimRadioTest, PacedLineTakesTheTimeOfTheWire) {
    simradio::Config config;
    // Setting the baud rate makes the radio pace its traffic at that rate.
    config.baud = 115200;
    Use(config);
    Client client(3);
    ASSERT_TRUE(client.opened);
    const auto start = Clock::now();
    client.Send("cps d 1 k7w3p9\n");
    ASSERT_EQ(S(client.ReadN(1)), "C");
    const ReadOutcome read = ReceiveBlocks(client);
    const auto took = Clock::now() - start;
    EXPECT_EQ(read.end, End::Eot);
    EXPECT_EQ(read.data, Padded(simradio::DefaultImage()));
    // 820 blocks of 133 bytes plus 'C' and EOT out, 822 bytes and the command in, 10 bits a byte.
    const double wireSeconds = (820.0 * 133 + 2 + 822 + 15) * 10 / 115200;
    EXPECT_GE(std::chrono::duration<double>(took).count(), wireSeconds);
    // Loose: only a gross pacing mistake, not a busy machine, should cross it.
    EXPECT_LT(std::chrono::duration<double>(took).count(), wireSeconds * 3);
}

} // namespace
