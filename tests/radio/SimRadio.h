// A simulated QV-510 radio on a pseudo-terminal, for tests.
//
// The radio runs on its own thread in the test process and holds the master side of a pseudo-terminal;
// the program under test opens the slave side as a COM port through a "comN" link in a temporary
// $QV510_PORTS_DIR (ScopedPortsDir below), exactly as it opens a real cable.
//
//     ScopedPortsDir ports;                  // temp dir, QV510_PORTS_DIR points at it
//     simradio::SimRadio radio;
//     radio.Configure(config);               // identity, password, stored image, line speed
//     radio.SetFaults(faults);               // optional misbehaviour
//     ASSERT_TRUE(radio.Start());
//     ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));   // COM7 is now the radio
//     ... drive the program ...
//     radio.WaitFor([](const Counters& c) { return c.writesCompleted == 1; }, 20s);
//     EXPECT_EQ(radio.ReceivedImage(), expected);
//
// What the radio understands (every line ends with LF; a CR before it is dropped):
//   "SN 4e0b19cf <n>"  n = 1..6: echoes the line, then CR LF, the answer, CR LF and the prompt "> ".
//                      1 band code ("0" 136-174 MHz, "2" 350-400 MHz, "4" 400-470 MHz),
//                      2 hardware version, 3 serial number, 4 software version, 5 features ("BT GPS
//                      REC"), 6 languages ("zh-CN EN TR RU ID" codes).
//   "cps d 1 <pw>"     configuration read: "Password Error\r\n> " when pw differs, else 'C'; on the
//                      program's 'C' it sends its image as XMODEM-CRC blocks (numbered from 1, padded
//                      with 0x1A), the next on each ACK, the same again on NAK; EOT after the last ACK.
//   "cps u 1 <pw>"     configuration write: the password rule, then 'C'; it checks each block
//                      received (SOH, number, complement, CRC), keeps the sound ones, answers ACK (a
//                      repeat of the previous block is acknowledged and not kept), NAK to a bad one,
//                      and ACK to EOT (or what Faults tells it to).
//   "reset 1"          restarts into the boot menu: a banner with "Press Any Key to continue"; any
//                      byte then shows the menu with "3. update APP"; the line "3" answers 'C' and
//                      the firmware follows as blocks, as in a write, ended by EOT.
//   ""                 the prompt "> ";  anything else: "Unknown command\r\n> ".
// A transfer the program abandons (a new command line arrives, or nothing for a while) returns the
// radio to its command shell.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace simradio {

inline constexpr std::size_t kImageSize = 104957;
inline constexpr const char* kQueryToken = "4e0b19cf";
inline constexpr const char* kDefaultPassword = "k7w3p9";

struct Config {
    std::string band = "4"; // answer to query 1
    std::string hardwareVersion = "V1.02";
    std::string serialNumber = "QV510A2306180042";
    std::string softwareVersion = "V2.01.015";
    std::string features = "BT GPS REC";
    std::string languages = "zh-CN EN";
    std::string password = kDefaultPassword;
    // What a configuration read sends; DefaultImage() unless set. Any size works.
    std::vector<std::uint8_t> image;
    // 0: bytes move at once. Otherwise both directions are paced at this rate, 10 bits per byte on
    // the wire (115200 moves the 104,957-byte image in about 9.1 s plus framing).
    int baud = 0;
};

// Misbehaviour. Block numbers are 1-based indexes of the transfer (block 256 is the 256th block,
// whatever its wrapped number byte); 0 or a negative value leaves the fault off.
struct Faults {
    // Answers.
    bool silent = false;         // reads everything, answers nothing
    std::set<int> silentQueries; // these queries get no answer
    std::set<int> noEchoQueries; // answered without echoing the command line
    std::set<int> babbleQueries; // answered with endless garbage and no prompt, until the next input
    std::string garbage;         // sent before every answer to a command line ("" none)
    int garbageGapMs = 0;        // pause between the garbage and the answer
    std::size_t pieceSize = 0;   // every output written in pieces of this many bytes (0: whole)
    int pieceGapMs = 0;          // pause between two pieces
    bool splitPrompt = false;    // a query's prompt written as ">" and, after pieceGapMs, " "
    std::string replyAfterEcho;  // replaces the answer text of every query when not empty

    // Configuration read (the radio sends).
    int readCanAtBlock = 0;          // sends CAN instead of this block and gives up
    int readBadCrcBlock = 0;         // sends this block with a wrong CRC ...
    int readBadCrcTimes = 1;         // ... this many times before sending it right
    int readDuplicateBlock = 0;      // sends this block a second time after its ACK
    int readStrayByteAfterBlock = 0; // sends one zero byte right behind this block (its first sending),
                                     // as noise on the line would: every later block arrives one off
    int readStopAfterBlocks = 0;     // after this many acknowledged blocks, sends nothing more
    int readEotAfterBlocks = 0;      // after this many acknowledged blocks, sends EOT (short image)
    int readShortBlock = 0;          // one byte of this block (its first sending) lost on the line: the
                                     // block arrives a byte short, and the radio waits for an answer
    int readLostAckOfBlock = 0;      // the program's first ACK of this block lost on the line: the radio
                                     // waits on for an answer, as if none had come
    bool readLostC = false;          // the program's first 'C' for block 1 lost on the line likewise
    std::string textBeforeC;         // the 'C' that answers a read or write command comes behind this
                                     // text, in the same burst (a line of the radio's own, say)

    // Configuration write and firmware upgrade (the radio receives).
    int recvNakAtBlock = 0;      // answers NAK the first time this block arrives
    int recvCanAtBlock = 0;      // answers CAN to this block and gives up
    int recvZeroAtBlock = 0;     // answers a zero byte to this block and gives up
    int recvStopAfterBlocks = 0; // keeps this many blocks, then answers nothing more
    int recvEotNakTimes = 0;     // answers NAK to this many EOTs before it takes one
    int recvEotReply = 0x06;     // answer to the EOT it takes: ACK (the transfer completes),
                                 // -1 nothing (completes too), another byte (it gives up)
};

// What the radio saw and did. All counts start at 0 with Start() and with ResetCounters().
struct Counters {
    std::array<int, 7> queries{}; // [n]: query n received (answered or not); [0]: malformed "SN" lines
    int readCommands = 0, writeCommands = 0, passwordErrors = 0;
    int resets = 0, bootKeys = 0, menuChoices = 0, unknownLines = 0;
    // Read.
    int blocksSent = 0;   // every block written, repeats included
    int blocksResent = 0; // repeats asked for by NAK (or a second 'C' before the first ACK)
    int acksReceived = 0, naksReceived = 0, cansReceived = 0;
    // Write and upgrade.
    int blocksReceived = 0;     // sound blocks kept
    int duplicatesReceived = 0; // sound repeats of the previous block
    int badBlocksReceived = 0;  // blocks failing a check (answered NAK)
    int naksSent = 0, cansSent = 0;
    int eotsSent = 0, eotsReceived = 0;
    int readsCompleted = 0, writesCompleted = 0, upgradesCompleted = 0, transfersAborted = 0;
    std::size_t bytesIn = 0, bytesOut = 0;
};

// The 104,957-byte image a read sends by default: every byte value appears, control bytes included
// (SOH, EOT, ACK, NAK, CAN, XON, XOFF, CR, LF, 0x1A), so translation or flow control on the line shows.
std::vector<std::uint8_t> DefaultImage();

// Its own XMODEM CRC, written apart from the program's so that a mistake is not shared.
std::uint16_t Crc16(const std::uint8_t* data, std::size_t size);

class SimRadio {
public:
    SimRadio();
    ~SimRadio(); // stops
    SimRadio(const SimRadio&) = delete;
    SimRadio& operator=(const SimRadio&) = delete;

    // Both may be called at any time; a transfer under way picks the new values up as it goes.
    void Configure(const Config& config);
    void SetFaults(const Faults& faults);

    // Opens the pseudo-terminal (both ends raw) and starts the radio's thread. False, with a reason in
    // `error`, when the terminal cannot be had.
    bool Start(std::string* error = nullptr);
    // Stops the thread (joined), closes the terminal and removes the links it made. Idempotent.
    void Stop();
    bool IsRunning() const;

    // The slave device path (/dev/pts/N) while running.
    std::string SlavePath() const;
    // Makes `portsDir`/comN a link to the slave device; removed again by Stop().
    bool AttachAsComPort(const std::filesystem::path& portsDir, int comNumber);

    Counters GetCounters() const;
    void ResetCounters();
    // Waits until `done` holds for the counters, at most `timeout`. True when it held.
    bool WaitFor(const std::function<bool(const Counters&)>& done, std::chrono::milliseconds timeout) const;

    // Command lines received, in order, without their CR LF (boot menu choices included).
    std::vector<std::string> Lines() const;
    // Data of the last configuration write: the blocks' data in order, cut to 104,957 bytes when more
    // came (the padding of the last block). While a write runs, what has come so far.
    std::vector<std::uint8_t> ReceivedImage() const;
    // Data of the last firmware upgrade, padding of the last block included.
    std::vector<std::uint8_t> ReceivedFirmware() const;

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace simradio

// A temporary port directory that $QV510_PORTS_DIR points at for the object's life; the previous value
// of the variable is restored and the directory removed at the end.
class ScopedPortsDir {
public:
    ScopedPortsDir();
    ~ScopedPortsDir();
    ScopedPortsDir(const ScopedPortsDir&) = delete;
    ScopedPortsDir& operator=(const ScopedPortsDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_hadPrevious = false;
    std::string m_previous;
};
