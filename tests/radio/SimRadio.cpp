/*
 * Simulates a radio at the far end of a pseudo-terminal so the program's serial code can be tested
 * against it. A background thread owns an Engine that reads bytes from the master side and spaces
 * them out at the configured baud rate. It feeds them to a state machine for a command shell, a
 * boot menu and XMODEM-CRC transfers in both directions, and queues replies that are written back
 * byte by byte at the same pace. Public methods lock the engine's mutex to set configuration and
 * faults or to read counters, captured lines and received data. WaitFor blocks on the condition
 * variable that the thread signals after every pass of its loop.
 */
#include "tests/radio/SimRadio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace simradio {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint8_t SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18;
// A transfer block is SOH, the block number, its complement, 128 data bytes and a two-byte CRC, so
// 1 + 1 + 1 + 128 + 2 = 133 bytes.
constexpr std::size_t kData = 128, kBlock = 133;

// How long each state waits for the program before giving up on it.
constexpr auto kTransferIdle = 10s;    // between two blocks or answers
// Inside a block the program sends without pauses, so a partly received block that stops for a
// second is treated as torn.
constexpr auto kPartialBlockIdle = 1s; // inside one block, whose bytes come back to back
constexpr auto kStalledIdle = 1s;      // a stalled transfer returns to the shell once the line is quiet
constexpr auto kBootKeyWait = 10s;
constexpr auto kBabbleEvery = 20ms;

const char* const kBootBanner = "\r\nQV-510 Bootloader V1.3\r\nPress Any Key to continue ...\r\n";
const char* const kBootMenu = "\r\n====== Boot Menu ======\r\n"
                              "1. update BOOT\r\n"
                              "2. update FONT\r\n"
                              "3. update APP\r\n"
                              "4. run APP\r\n"
                              "Please select: ";

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Makes the descriptor pass bytes through untouched, with no echo, line editing or character
// translation; VMIN and VTIME of 0 make reads return at once with whatever is there. A descriptor
// that is not a terminal is left as it is.
void SetRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return;
    ::cfmakeraw(&tio);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &tio);
}

} // namespace

// Builds a deterministic image of kImageSize bytes from the index, for example index 300 gives
// (11100 + 1 + 11) & 0xFF = 104. The first four bytes are then overwritten.
std::vector<std::uint8_t> DefaultImage() {
    std::vector<std::uint8_t> image(kImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>((i * 37 + i / 256 + 11) & 0xFF);
    // The header's magic value, so the image also looks like one.
    const std::uint8_t magic[4] = {0x46, 0x27, 0x07, 0x07};
    std::copy(std::begin(magic), std::end(magic), image.begin());
    return image;
}

// CRC-16 as XMODEM-CRC uses it: the polynomial is 0x1021, the start value is 0 and bits are taken
// most significant first. A 32-bit accumulator lets bit 16 show the bit shifted out of each step
// before the mask brings it back to 16 bits.
std::uint16_t Crc16(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint32_t>(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x10000)
                crc ^= 0x1021;
        }
        crc &= 0xFFFF;
    }
    return static_cast<std::uint16_t>(crc);
}

// All state is guarded by the mutex. The radio thread changes it inside Run, and the public
// SimRadio methods read or replace config, faults, counters and the received data.
struct SimRadio::Engine {
    enum class State {
        Shell,
        ReadAwaitC,     // 'C' sent, waiting for the program's 'C'
        ReadAwaitAck,   // block `block` sent
        ReadStalled,    // stopped sending on purpose
        Receive,        // receiving blocks (write or upgrade)
        ReceiveStalled, // stopped answering on purpose
        BootWaitKey,
        BootMenu,
        Babble,
    };

    // One queued piece of output. It waits gapBefore after the line becomes free, then its bytes
    // leave one per byte time; sent counts those already written to the master.
    struct Segment {
        std::vector<std::uint8_t> bytes;
        Clock::duration gapBefore{};
        std::size_t sent = 0;
        std::optional<Clock::time_point> start; // set when it reaches the front of the queue
    };

    // arrival is the simulated moment the byte's last bit reaches the radio, so a burst read at
    // once is still handled at line speed.
    struct InByte {
        std::uint8_t value;
        Clock::time_point arrival;
    };

    mutable std::mutex mutex;
    // Notified after every pass of the radio thread's loop, which lets WaitFor check the counters
    // again.
    mutable std::condition_variable changed;
    Config config;
    Faults faults;
    Counters counters;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> writeData, firmwareData;

    // master is the radio's own end of the pseudo-terminal and slave is the descriptor it holds
    // open on the program's end.
    int master = -1, slave = -1;
    // A self-pipe: Stop writes a byte to wake[1] so the thread's ppoll returns at once instead of
    // waiting out its timeout.
    int wake[2] = {-1, -1};
    std::string slavePath;
    std::thread thread;
    std::atomic<bool> running{false};
    // Symlinks made by AttachAsComPort, removed again in Stop.
    std::vector<std::filesystem::path> links;

    // Radio state, touched by the radio's thread only (under the mutex).
    State state = State::Shell;
    std::string line;
    bool lineOverflow = false;
    int block = 0; // read: block last sent; receive: next block expected
    int badCrcLeft = 0;
    // Each fault that should happen only once per transfer sets its flag when it fires. The read
    // command clears them, and StartReceive clears nakDone.
    bool duplicateDone = false, nakDone = false, strayDone = false, shortDone = false, answerLostDone = false;
    int eotNaks = 0; // EOTs of this transfer answered with NAK
    bool receivingFirmware = false;
    std::vector<std::uint8_t> rx;
    Clock::time_point lastInput = Clock::now();
    Clock::time_point nextBabble = Clock::now();
    std::deque<Segment> out;
    std::deque<InByte> in;
    Clock::time_point lineFreeAt = Clock::now(); // when the last byte queued for output has left
    // When the last byte read from the master is due to arrive. Successive bytes are placed one
    // byte time apart from here.
    Clock::time_point lastArrival = Clock::now();

    // Ten bits per byte (start, eight data bits, stop): 1e10 ns divided by the baud rate, so 9600
    // baud gives 1,041,666 ns, about 1.04 ms. A baud rate of 0 or less turns pacing off.
    Clock::duration PerByte() const {
        if (config.baud <= 0)
            return Clock::duration::zero();
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::nanoseconds(10'000'000'000LL / config.baud));
    }

    // An empty configured image is filled with DefaultImage on first use, and that copy is kept
    // for later transfers.
    const std::vector<std::uint8_t>& Image() {
        if (config.image.empty())
            config.image = DefaultImage();
        return config.image;
    }

    // ---- output -------------------------------------------------------------------------------

    // Queues bytes, in pieces when the fault asks for it.
    void Send(const std::vector<std::uint8_t>& bytes, Clock::duration gapBefore = {}) {
        // With pieceSize set, a 133-byte block and a piece size of 50 become segments of 50, 50
        // and 33 bytes. Only the first keeps the caller's gap; the others wait pieceGapMs each.
        if (bytes.empty())
            return;
        const std::size_t piece = faults.pieceSize ? faults.pieceSize : bytes.size();
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            Segment s;
            s.bytes.assign(bytes.begin() + static_cast<long>(at),
                           bytes.begin() + static_cast<long>(std::min(bytes.size(), at + piece)));
            s.gapBefore = at == 0 ? gapBefore : std::chrono::milliseconds(faults.pieceGapMs);
            out.push_back(std::move(s));
        }
    }
    void Send(std::uint8_t byte) { Send(std::vector<std::uint8_t>{byte}); }

    // An answer to a command line: the garbage fault goes first.
    void Answer(const std::vector<std::uint8_t>& bytes) {
        // The silent fault drops every command reply. Garbage goes out first, and the real reply
        // then waits garbageGapMs after the garbage has left.
        if (faults.silent)
            return;
        Clock::duration gap{};
        if (!faults.garbage.empty()) {
            Send(Bytes(faults.garbage));
            gap = std::chrono::milliseconds(faults.garbageGapMs);
        }
        Send(bytes, gap);
    }

    void ClearOutput() { out.clear(); }

    // Writes what is due; returns when the next byte will be due (or nothing queued).
    std::optional<Clock::time_point> PumpOutput(Clock::time_point now) {
        // A segment's start is fixed when it first reaches the front: the later of now and the
        // moment the line frees up, plus its gap. At 9600 baud, 3.5 ms after the start, due is 3
        // bytes. A write that fails with anything but EINTR, usually because the nonblocking
        // master is full, is retried 2 ms later. When a segment ends, lineFreeAt moves to its last
        // byte's time even if this call is late, so later output keeps the line's pace.
        const auto perByte = PerByte();
        while (!out.empty()) {
            Segment& s = out.front();
            if (!s.start)
                s.start = std::max(now, lineFreeAt) + s.gapBefore;
            if (now < *s.start)
                return *s.start;
            std::size_t due = s.bytes.size();
            if (perByte > Clock::duration::zero()) {
                // A byte is delivered once its last bit has arrived.
                const auto elapsed = now - *s.start;
                due = std::min<std::size_t>(s.bytes.size(), static_cast<std::size_t>(elapsed / perByte));
            }
            if (due > s.sent) {
                // Only the bytes whose time has come are written; the rest wait for a later call.
                const ssize_t n = ::write(master, s.bytes.data() + s.sent, due - s.sent);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return now + 2ms; // the other side's queue is full: try again shortly
                }
                s.sent += static_cast<std::size_t>(n);
                counters.bytesOut += static_cast<std::size_t>(n);
            }
            if (s.sent < s.bytes.size()) {
                if (due > s.sent)
                    return now + 2ms;
                // Every due byte has been written, so look again when the next byte of this
                // segment falls due.
                return *s.start + perByte * static_cast<long>(s.sent + 1);
            }
            lineFreeAt = *s.start + perByte * static_cast<long>(s.bytes.size());
            out.pop_front();
        }
        return std::nullopt;
    }

    // ---- input --------------------------------------------------------------------------------

    void ReadInput(Clock::time_point now) {
        // Drains the nonblocking master until read returns nothing. Each byte arrives one byte
        // time after the previous one, or after now if the line had gone quiet, so ten bytes read
        // together at 9600 baud are handled over about 10.4 ms.
        const auto perByte = PerByte();
        std::uint8_t buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                return;
            }
            for (ssize_t i = 0; i < n; ++i) {
                lastArrival = std::max(now, lastArrival) + perByte;
                in.push_back({buffer[i], perByte > Clock::duration::zero() ? lastArrival : now});
            }
        }
    }

    // Hands the bytes that have arrived to the radio; returns when the next one arrives.
    std::optional<Clock::time_point> ProcessInput(Clock::time_point now) {
        // Bytes whose arrival time has come go to OnByte in order. Each one also updates
        // lastInput, which CheckIdle measures quiet time from.
        while (!in.empty()) {
            if (in.front().arrival > now)
                return in.front().arrival;
            const std::uint8_t b = in.front().value;
            in.pop_front();
            ++counters.bytesIn;
            lastInput = now;
            OnByte(b);
        }
        return std::nullopt;
    }

    // ---- the radio ----------------------------------------------------------------------------

    void ToShell() {
        // Drops any partial command line and partial block. Queued output is kept, so a final
        // answer or EOT still goes out.
        state = State::Shell;
        line.clear();
        lineOverflow = false;
        rx.clear();
    }

    // After counting the aborted transfer and returning to the shell, the unexpected byte is
    // handled again as shell input, so a command typed in the middle of a transfer is not lost.
    void Abort(std::uint8_t b) {
        ++counters.transfersAborted;
        ToShell();
        OnByte(b);
    }

    void OnByte(std::uint8_t b) {
        switch (state) {
        case State::Shell:
        case State::BootMenu:
            OnLineByte(b);
            break;
        case State::ReadAwaitC:
            // With the lost-C fault, the program's first 'C' is ignored once, as if it never
            // arrived, and the program has to send it again.
            if (b == 'C' && faults.readLostC && !answerLostDone)
                answerLostDone = true; // never reached the radio
            else if (b == 'C')
                SendReadBlock(1);
            else if (b == CAN)
                CancelledByProgram();
            else
                Abort(b);
            break;
        case State::ReadAwaitAck:
            OnReadReply(b);
            break;
        case State::ReadStalled:
            // A stalled read keeps quiet. It only counts NAKs and ignores ACK and 'C', and any
            // other byte ends the stall as an abort.
            if (b == NAK)
                ++counters.naksReceived; // heard, and left unanswered
            else if (b != ACK && b != 'C')
                Abort(b);
            break;
        case State::Receive:
            OnReceiveByte(b);
            break;
        case State::ReceiveStalled:
            break; // the rest of a block or anything else: ignored until the line is quiet
        case State::BootWaitKey:
            // Any byte at all counts as the key press and brings up the menu.
            ++counters.bootKeys;
            Answer(Bytes(kBootMenu));
            state = State::BootMenu;
            line.clear();
            break;
        case State::Babble:
            // Input stops the babble. Garbage still queued is dropped and the byte starts a new
            // command line.
            ClearOutput();
            ToShell();
            OnByte(b);
            break;
        }
    }

    void OnLineByte(std::uint8_t b) {
        // A line ends at '\n' and a trailing '\r' is removed. A line that overflowed is answered
        // as unknown without going to the command or menu handlers, so it is never recorded in
        // lines.
        if (b == '\n') {
            std::string text = lineOverflow ? std::string() : line;
            const bool overflow = lineOverflow;
            line.clear();
            lineOverflow = false;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (overflow) {
                ++counters.unknownLines;
                Answer(Bytes("Unknown command\r\n> "));
            } else if (state == State::BootMenu) {
                OnMenuLine(text);
            } else {
                OnCommandLine(text);
            }
            return;
        }
        // Stray control bytes (an ACK after a transfer, say) are not part of any command.
        if (b < 0x20 && b != '\r' && b != '\t')
            return;
        // Lines are capped at 1024 characters; once that is reached, the line is marked so that
        // its '\n' gets "Unknown command".
        if (line.size() >= 1024)
            lineOverflow = true;
        else
            line.push_back(static_cast<char>(b));
    }

    void OnCommandLine(const std::string& text) {
        // Each command line is recorded in lines, including lines that turn out to be unknown.
        lines.push_back(text);
        auto startsWith = [&](const char* prefix) { return text.rfind(prefix, 0) == 0; };
        if (startsWith("SN ")) {
            const std::string expected = std::string("SN ") + kQueryToken + " ";
            // Only "SN ", the query token, a space and a single digit from 1 to 6 makes a query,
            // and the digit picks the answer: "3" gives the serial number. Any other line starting
            // with "SN " is counted under index 0 and answered as unknown.
            if (text.size() == expected.size() + 1 && startsWith(expected.c_str()) && text.back() >= '1' &&
                text.back() <= '6') {
                Query(text, text.back() - '0');
            } else {
                ++counters.queries[0];
                Answer(Bytes("Unknown command\r\n> "));
            }
        } else if (startsWith("cps d 1 ")) {
            ++counters.readCommands;
            // The password is whatever follows the 8-character prefix. On success the radio sends
            // its 'C' and waits for the program's 'C', and the per-transfer fault flags and the
            // bad-CRC budget start over.
            if (CheckPassword(text.substr(8))) {
                Answer(TransferC());
                state = State::ReadAwaitC;
                block = 0;
                badCrcLeft = faults.readBadCrcTimes;
                duplicateDone = false;
                strayDone = false;
                shortDone = false;
                answerLostDone = false;
            }
        } else if (startsWith("cps u 1 ")) {
            ++counters.writeCommands;
            if (CheckPassword(text.substr(8)))
                StartReceive(false);
        } else if (text == "reset 1") {
            ++counters.resets;
            Answer(Bytes(kBootBanner));
            // Under the silent fault the banner is dropped and the radio stays in the shell.
            if (!faults.silent)
                state = State::BootWaitKey;
        } else if (text.empty()) {
            Answer(Bytes("> "));
        } else {
            ++counters.unknownLines;
            Answer(Bytes("Unknown command\r\n> "));
        }
    }

    // The 'C' that answers a read or write command, with the text the fault puts before it.
    std::vector<std::uint8_t> TransferC() const { return Bytes(faults.textBeforeC + 'C'); }

    // A wrong password is counted and answered, and the state is left unchanged.
    bool CheckPassword(const std::string& password) {
        if (password == config.password)
            return true;
        ++counters.passwordErrors;
        Answer(Bytes("Password Error\r\n> "));
        return false;
    }

    // A query under the silent or silentQueries faults is counted but gets no answer. A query
    // listed in babbleQueries switches the radio to babbling from now on, in place of an answer.
    void Query(const std::string& command, int n) {
        ++counters.queries[static_cast<std::size_t>(n)];
        if (faults.silent || faults.silentQueries.count(n))
            return;
        if (faults.babbleQueries.count(n)) {
            state = State::Babble;
            nextBabble = Clock::now();
            return;
        }
        const std::string answers[] = {{},
                                       config.band,
                                       config.hardwareVersion,
                                       config.serialNumber,
                                       config.softwareVersion,
                                       config.features,
                                       config.languages};
        std::string reply;
        // The reply echoes the command unless that query's echo is suppressed. replyAfterEcho,
        // when set, takes the place of the configured answer.
        if (!faults.noEchoQueries.count(n))
            reply = command + "\r\n";
        reply += faults.replyAfterEcho.empty() ? answers[n] : faults.replyAfterEcho;
        // With splitPrompt the final space of the prompt is sent on its own, at least 30 ms after
        // the rest.
        if (faults.splitPrompt) {
            Answer(Bytes(reply + "\r\n>"));
            Send(Bytes(" "), std::chrono::milliseconds(std::max(faults.pieceGapMs, 30)));
        } else {
            Answer(Bytes(reply + "\r\n> "));
        }
    }

    // Empty menu lines are recorded but neither counted nor answered. Only "3" starts an upgrade;
    // any other choice is refused and the menu is shown again.
    void OnMenuLine(const std::string& text) {
        lines.push_back(text);
        if (text.empty())
            return;
        ++counters.menuChoices;
        if (text == "3") {
            StartReceive(true);
        } else {
            Answer(Bytes("\r\nInvalid choice\r\n"));
            Answer(Bytes(kBootMenu));
        }
    }

    // -- read: the radio sends its image

    int ReadBlockCount() { return static_cast<int>((Image().size() + kData - 1) / kData); }

    // The block number is kept to 8 bits: block 300 is sent as 44 with complement 211. A last
    // block shorter than 128 bytes is padded with 0x1A. The faults can replace the block with CAN,
    // corrupt its CRC for the first readBadCrcTimes sends, drop one data byte once, or follow it
    // once with a stray zero byte.
    void SendReadBlock(int k) {
        block = k;
        if (faults.readCanAtBlock == k) {
            Send(CAN);
            ++counters.cansSent;
            ++counters.transfersAborted;
            ToShell();
            return;
        }
        const auto& image = Image();
        std::vector<std::uint8_t> b(kBlock);
        b[0] = SOH;
        b[1] = static_cast<std::uint8_t>(k & 0xFF);
        b[2] = static_cast<std::uint8_t>(0xFF - b[1]);
        const std::size_t offset = static_cast<std::size_t>(k - 1) * kData;
        const std::size_t n = offset < image.size() ? std::min(kData, image.size() - offset) : 0;
        std::fill(b.begin() + 3, b.begin() + 3 + kData, 0x1A);
        std::copy_n(image.begin() + static_cast<long>(offset), n, b.begin() + 3);
        std::uint16_t crc = Crc16(b.data() + 3, kData);
        // XOR with a fixed pattern gives a CRC that differs from the real one, so the program must
        // NAK the block. Resending it on that NAK uses up the budget.
        if (faults.readBadCrcBlock == k && badCrcLeft > 0) {
            --badCrcLeft;
            crc = static_cast<std::uint16_t>(crc ^ 0x5A5A);
        }
        b[131] = static_cast<std::uint8_t>(crc >> 8);
        b[132] = static_cast<std::uint8_t>(crc & 0xFF);
        if (faults.readShortBlock == k && !shortDone) {
            shortDone = true;
            b.erase(b.begin() + 66); // a data byte: the block still starts and ends as a block does
        }
        Send(b);
        if (faults.readStrayByteAfterBlock == k && !strayDone) {
            strayDone = true;
            Send(std::uint8_t{0});
        }
        ++counters.blocksSent;
        state = State::ReadAwaitAck;
    }

    void OnReadReply(std::uint8_t b) {
        // The lost-ACK fault shares answerLostDone with the lost-C fault, so at most one of the
        // two takes effect in a transfer.
        if (b == ACK && faults.readLostAckOfBlock == block && !answerLostDone) {
            answerLostDone = true; // never reached the radio
            return;
        }
        if (b == ACK) {
            ++counters.acksReceived;
            // The duplicate fault sends the acknowledged block once more, to check that the
            // program acknowledges and discards a repeat.
            if (faults.readDuplicateBlock == block && !duplicateDone) {
                duplicateDone = true;
                SendReadBlock(block);
                return;
            }
            if (faults.readStopAfterBlocks == block) {
                state = State::ReadStalled;
                return;
            }
            // readEotAfterBlocks ends the transfer early with EOT, but only reaching the real last
            // block counts as a completed read.
            const bool last = block >= ReadBlockCount();
            if (last || faults.readEotAfterBlocks == block) {
                Send(EOT);
                ++counters.eotsSent;
                if (last)
                    ++counters.readsCompleted;
                ToShell();
                return;
            }
            SendReadBlock(block + 1);
        } else if (b == NAK || (b == 'C' && block == 1)) {
            if (b == NAK)
                ++counters.naksReceived;
            ++counters.blocksResent;
            SendReadBlock(block);
        } else if (b == CAN) {
            CancelledByProgram();
        } else if (b != 'C') {
            Abort(b);
        }
    }

    // The program sent CAN: count it and the abort, and return to the shell without replying.
    void CancelledByProgram() {
        ++counters.cansReceived;
        ++counters.transfersAborted;
        ToShell();
    }

    // -- write and upgrade: the radio receives

    void StartReceive(bool firmware) {
        // Write and upgrade keep separate buffers, and only the one about to be filled is cleared.
        // An upgrade is answered with a bare 'C', without the text the textBeforeC fault would
        // add.
        receivingFirmware = firmware;
        (firmware ? firmwareData : writeData).clear();
        block = 1;
        nakDone = false;
        eotNaks = 0;
        rx.clear();
        Answer(firmware ? std::vector<std::uint8_t>{'C'} : TransferC());
        state = State::Receive;
    }

    void OnReceiveByte(std::uint8_t b) {
        // Between blocks, SOH starts a block, EOT ends the transfer and CAN cancels it. Any other
        // byte aborts and is then handled as shell input.
        if (rx.empty()) {
            if (b == SOH) {
                rx.push_back(b);
            } else if (b == EOT) {
                ++counters.eotsReceived;
                // The first recvEotNakTimes EOTs of a transfer get a NAK, so the program has to
                // send EOT again.
                if (eotNaks < faults.recvEotNakTimes) {
                    ++eotNaks;
                    Nak();
                    return;
                }
                // If recvEotReply is ACK, the radio acknowledges the EOT; if it is negative, the
                // radio sends nothing. In both cases the transfer counts as completed. Any other
                // value is sent as the reply and the transfer counts as aborted.
                if (faults.recvEotReply == ACK || faults.recvEotReply < 0) {
                    if (faults.recvEotReply == ACK)
                        Send(ACK);
                    ++(receivingFirmware ? counters.upgradesCompleted : counters.writesCompleted);
                } else {
                    Send(static_cast<std::uint8_t>(faults.recvEotReply));
                    ++counters.transfersAborted;
                }
                ToShell();
            } else if (b == CAN) {
                CancelledByProgram();
            } else if ((b == '\r' || b == '\n') && block == 1) {
                // the end of the menu choice's line
            } else {
                Abort(b);
            }
            return;
        }
        rx.push_back(b);
        if (rx.size() < kBlock)
            return;
        // A block is sound when its number and complement add up to 0xFF modulo 256 and the CRC
        // over the 128 data bytes matches the big-endian CRC at the end.
        const bool sound = static_cast<std::uint8_t>(rx[1] + rx[2]) == 0xFF &&
                           Crc16(rx.data() + 3, kData) == (rx[131] << 8 | rx[132]);
        const auto number = rx[1];
        if (!sound) {
            ++counters.badBlocksReceived;
            Nak();
        } else if (number == static_cast<std::uint8_t>(block & 0xFF)) {
            if (faults.recvNakAtBlock == block && !nakDone) {
                nakDone = true;
                Nak();
            } else if (faults.recvCanAtBlock == block || faults.recvZeroAtBlock == block) {
                if (faults.recvCanAtBlock == block) {
                    Send(CAN);
                    ++counters.cansSent;
                } else {
                    Send(std::uint8_t{0});
                }
                ++counters.transfersAborted;
                ToShell();
                return;
            } else {
                auto& data = receivingFirmware ? firmwareData : writeData;
                // All 128 bytes are kept, padding included, which is why ReceivedImage trims the
                // result.
                data.insert(data.end(), rx.begin() + 3, rx.begin() + 3 + kData);
                ++counters.blocksReceived;
                // The stall fault keeps the block's data but holds back its ACK, leaving the
                // program waiting.
                if (faults.recvStopAfterBlocks == block)
                    state = State::ReceiveStalled;
                else
                    Send(ACK);
                ++block;
            }
        } else if (block > 1 && number == static_cast<std::uint8_t>((block - 1) & 0xFF)) {
            ++counters.duplicatesReceived;
            Send(ACK);
        } else {
            ++counters.badBlocksReceived;
            Nak();
        }
        rx.clear();
    }

    void Nak() {
        Send(NAK);
        ++counters.naksSent;
    }

    // Gives up on a program that went quiet; returns when to look again.
    std::optional<Clock::time_point> CheckIdle(Clock::time_point now) {
        // Shell and boot menu never time out. In Babble this is the point where garbage is queued
        // every 20 ms, and only when the previous garbage has already left.
        Clock::duration limit{};
        switch (state) {
        case State::Shell:
        case State::BootMenu:
            return std::nullopt;
        case State::Babble:
            if (now >= nextBabble) {
                if (out.empty())
                    Send(Bytes("#$%&*+x7q\x7f"
                               "garbage~"));
                nextBabble = now + kBabbleEvery;
            }
            return nextBabble;
        case State::Receive:
            limit = rx.empty() ? Clock::duration(kTransferIdle) : Clock::duration(kPartialBlockIdle);
            break;
        case State::ReadStalled:
        case State::ReceiveStalled:
            limit = kStalledIdle;
            break;
        case State::BootWaitKey:
            limit = kBootKeyWait;
            break;
        case State::ReadAwaitC:
        case State::ReadAwaitAck:
            limit = kTransferIdle;
            break;
        }
        // Output still leaving counts as activity: the program cannot answer what it has not got.
        const auto since = std::max(lastInput, lineFreeAt);
        // While output is queued the timer does not run; look again in 50 ms.
        if (!out.empty())
            return now + 50ms;
        if (now - since >= limit) {
            // In Receive, a torn block only clears the partial bytes; the next block then gets the
            // full between-blocks wait.
            if (state == State::Receive && !rx.empty()) {
                rx.clear(); // a torn block: wait for the next one afresh
                return now + kTransferIdle;
            }
            ++counters.transfersAborted;
            ToShell();
            return std::nullopt;
        }
        return since + limit;
    }

    // ---- the thread ---------------------------------------------------------------------------

    void Run() {
        // Each pass reads and handles input, checks timeouts and writes due output while holding
        // the lock. Output is pumped last, with a fresh time, so replies queued in the same pass
        // can go out at once. The thread then sleeps until the earliest time any step asked for,
        // at most 100 ms. Input on the master or a byte on the wake pipe ends the sleep early.
        while (running.load()) {
            std::optional<Clock::time_point> next;
            auto earliest = [&](std::optional<Clock::time_point> t) {
                if (t && (!next || *t < *next))
                    next = t;
            };
            {
                std::lock_guard lock(mutex);
                const auto now = Clock::now();
                ReadInput(now);
                earliest(ProcessInput(now));
                earliest(CheckIdle(now));
                earliest(PumpOutput(Clock::now()));
            }
            changed.notify_all();

            // Wait to the microsecond: a paced line is only as exact as the radio's own clock, and
            // whole milliseconds of slack on every block add up over an 820-block transfer.
            long long waitUs = 100'000;
            if (next) {
                // Rounded up so the thread never wakes just before a byte is due; a time already
                // past gives a wait of 0.
                const auto wait = std::chrono::ceil<std::chrono::microseconds>(*next - Clock::now()).count();
                waitUs = std::clamp<long long>(wait, 0, 100'000);
            }
            const timespec timeout{static_cast<time_t>(waitUs / 1'000'000),
                                   static_cast<long>(waitUs % 1'000'000) * 1000};
            pollfd fds[2] = {{master, POLLIN, 0}, {wake[0], POLLIN, 0}};
            ::ppoll(fds, 2, &timeout, nullptr);
            // Drained so that the pipe does not stay readable and turn every later ppoll into an
            // immediate return.
            if (fds[1].revents & POLLIN) {
                char drain[16];
                while (::read(wake[0], drain, sizeof drain) > 0) {
                }
            }
        }
    }
};

SimRadio::SimRadio() : m_engine(std::make_unique<Engine>()) {}

SimRadio::~SimRadio() {
    Stop();
}

void SimRadio::Configure(const Config& config) {
    std::lock_guard lock(m_engine->mutex);
    m_engine->config = config;
}

void SimRadio::SetFaults(const Faults& faults) {
    std::lock_guard lock(m_engine->mutex);
    m_engine->faults = faults;
}

// Calling Start on a running radio does nothing and returns true. On any failure, error gets the
// step's name and strerror(errno), and Stop closes whatever was already open.
bool SimRadio::Start(std::string* error) {
    Engine& e = *m_engine;
    if (e.running.load())
        return true;
    auto fail = [&](const char* what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        Stop();
        return false;
    };
    e.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (e.master < 0)
        return fail("posix_openpt");
    if (::grantpt(e.master) != 0 || ::unlockpt(e.master) != 0)
        return fail("grantpt/unlockpt");
    char name[128] = {};
    if (::ptsname_r(e.master, name, sizeof name) != 0)
        return fail("ptsname_r");
    // The master is made nonblocking, so the reads and writes of the radio thread return at once
    // instead of waiting.
    e.slavePath = name;
    ::fcntl(e.master, F_SETFL, ::fcntl(e.master, F_GETFL) | O_NONBLOCK);
    // The radio keeps a slave descriptor of its own for its whole run: the terminal then lives on
    // (and keeps its raw mode) while the program closes and reopens the port, and the master never
    // sees a hang-up. Raw from the start, or the terminal would echo and translate what the radio sends
    // before the program has opened the port.
    e.slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (e.slave < 0)
        return fail("open slave");
    SetRaw(e.slave);
    SetRaw(e.master);
    if (::pipe2(e.wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail("pipe2");
    {
        // Counters, recorded lines, queues and pacing clocks start fresh, before the thread
        // exists. Config and faults are kept from earlier calls.
        std::lock_guard lock(e.mutex);
        e.counters = {};
        e.lines.clear();
        e.ToShell();
        e.out.clear();
        e.in.clear();
        e.lineFreeAt = e.lastArrival = e.lastInput = Clock::now();
    }
    e.running = true;
    e.thread = std::thread([&e] { e.Run(); });
    return true;
}

void SimRadio::Stop() {
    Engine& e = *m_engine;
    // exchange makes only the call that actually stops the radio write the wake byte. A radio that
    // never started has no thread to join, and its descriptors are already -1.
    if (e.running.exchange(false)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(e.wake[1], &byte, 1);
    }
    if (e.thread.joinable())
        e.thread.join();
    // Descriptors are reset to -1 after closing, so a second Stop, or the destructor after Stop,
    // does not close them again.
    for (int* fd : {&e.master, &e.slave, &e.wake[0], &e.wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    for (const auto& link : e.links) {
        std::error_code ec;
        std::filesystem::remove(link, ec);
    }
    e.links.clear();
    e.slavePath.clear();
}

bool SimRadio::IsRunning() const {
    return m_engine->running.load();
}

std::string SimRadio::SlavePath() const {
    return m_engine->slavePath;
}

// Needs a started radio, since slavePath is empty otherwise. Creates portsDir/comN, for example
// com3 for comNumber 3, as a symlink to the slave terminal, replacing any existing entry of that
// name, and records it so that Stop removes it.
bool SimRadio::AttachAsComPort(const std::filesystem::path& portsDir, int comNumber) {
    if (m_engine->slavePath.empty())
        return false;
    const auto link = portsDir / ("com" + std::to_string(comNumber));
    std::error_code ec;
    std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(m_engine->slavePath, link, ec);
    if (ec)
        return false;
    m_engine->links.push_back(link);
    return true;
}

Counters SimRadio::GetCounters() const {
    std::lock_guard lock(m_engine->mutex);
    return m_engine->counters;
}

void SimRadio::ResetCounters() {
    std::lock_guard lock(m_engine->mutex);
    m_engine->counters = {};
}

// The predicate runs under the mutex, at once and on every notify from the radio thread, which
// comes at least every 100 ms or so while running. Returns false if it still fails when the
// timeout ends.
bool SimRadio::WaitFor(const std::function<bool(const Counters&)>& done,
                       std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_engine->mutex);
    return m_engine->changed.wait_for(lock, timeout, [&] { return done(m_engine->counters); });
}

std::vector<std::string> SimRadio::Lines() const {
    std::lock_guard lock(m_engine->mutex);
    return m_engine->lines;
}

std::vector<std::uint8_t> SimRadio::ReceivedImage() const {
    std::lock_guard lock(m_engine->mutex);
    // The last received block is padded to 128 bytes, so the data is cut back to the image size;
    // shorter data is returned as it is.
    auto data = m_engine->writeData;
    if (data.size() > kImageSize)
        data.resize(kImageSize);
    return data;
}

std::vector<std::uint8_t> SimRadio::ReceivedFirmware() const {
    std::lock_guard lock(m_engine->mutex);
    // Returned exactly as received, with the last block's padding.
    return m_engine->firmwareData;
}

} // namespace simradio

// Creates a unique temporary directory and points the ports-directory environment variable at it
// for the object's lifetime. The destructor restores the previous value, or unsets the variable,
// and deletes the directory. If mkdtemp fails, m_path stays empty and the variable is set to an
// empty string.
ScopedPortsDir::ScopedPortsDir() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    std::string pattern = (base / "qv510-ports-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
    if (const char* previous = std::getenv("QV510_PORTS_DIR")) {
        m_hadPrevious = true;
        m_previous = previous;
    }
    ::setenv("QV510_PORTS_DIR", m_path.c_str(), 1);
}

ScopedPortsDir::~ScopedPortsDir() {
    if (m_hadPrevious)
        ::setenv("QV510_PORTS_DIR", m_previous.c_str(), 1);
    else
        ::unsetenv("QV510_PORTS_DIR");
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}
