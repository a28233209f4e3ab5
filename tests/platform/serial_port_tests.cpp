#include "platform/SerialPort.h"
#include "tests/platform/pipe_watchdog.h"
#include "tests/radio/SimRadio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Sets (or unsets) an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Polls `done` every millisecond until it holds or `timeout` passes.
template <class F> bool Eventually(F done, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A bare pseudo-terminal whose master side the test reads and writes itself: unlike the simulated
// radio it never reads unless asked, so the port's own output queue can be made to fill.
class RawPty {
public:
    RawPty() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        char name[128] = {};
        if (::ptsname_r(m_master, name, sizeof name) != 0)
            return;
        m_slavePath = name;
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // Held open so the terminal outlives the port's closes, as with a real radio's cable.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        ::tcgetattr(m_slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ~RawPty() {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool ok() const { return m_slave >= 0; }
    const std::string& slavePath() const { return m_slavePath; }

    void Write(std::span<const std::uint8_t> bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + at, bytes.size() - at);
            if (n > 0)
                at += static_cast<std::size_t>(n);
            else
                std::this_thread::sleep_for(1ms);
        }
    }
    std::vector<std::uint8_t> ReadSome() {
        std::vector<std::uint8_t> got(65536);
        const ssize_t n = ::read(m_master, got.data(), got.size());
        got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return got;
    }

private:
    int m_master = -1, m_slave = -1;
    std::string m_slavePath;
};

TEST(SerialPortNames, DeviceNameAsTheUserSeesIt) {
    EXPECT_EQ(plat::ComDeviceName(3), R"(\\.\COM3)");
    EXPECT_EQ(plat::ComDeviceName(17), R"(\\.\COM17)");
    EXPECT_EQ(plat::ComDeviceName(0), R"(\\.\COM0)");
}

TEST(SerialPortNames, PortsDirectoryLinksOnlyWhenTheVariableIsSet) {
    ScopedPortsDir ports;
    fs::create_symlink("/dev/ttyUSB5", ports.path() / "com3");
    fs::create_symlink("pts/9", ports.path() / "com12"); // relative: taken from the port directory
    fs::create_symlink("/dev/ttyACM0", ports.path() / "COM40");

    EXPECT_EQ(plat::PortsDirectory(), ports.path());
    EXPECT_EQ(plat::ResolveComPort(3), "/dev/ttyUSB5");
    EXPECT_EQ(plat::ResolveComPort(12), (ports.path() / "pts/9").string());
    EXPECT_EQ(plat::ResolveComPort(40), "/dev/ttyACM0");
    // The built-in defaults do not count beside a test's port directory.
    EXPECT_EQ(plat::ResolveComPort(1), "");
    EXPECT_EQ(plat::ResolveComPort(33), "");
    EXPECT_EQ(plat::ResolveComPort(-1), "");
}

TEST(SerialPortNames, UserLinksBeforeBuiltInDefaults) {
    ScopedPortsDir scratch; // only for a temporary home
    ScopedEnv noTestDir("QV510_PORTS_DIR", nullptr);
    const fs::path home = scratch.path() / "home";
    ScopedEnv homeVar("HOME", home.c_str());
    const fs::path userDir = home / ".config/qv510cps/ports";
    fs::create_directories(userDir);
    fs::create_symlink("/dev/ttyUSB0", userDir / "com3");

    EXPECT_EQ(plat::PortsDirectory(), userDir);
    struct Case {
        int com;
        const char* device;
    };
    for (const Case c :
         {Case{3, "/dev/ttyUSB0"}, Case{1, "/dev/ttyS0"}, Case{2, "/dev/ttyS1"}, Case{32, "/dev/ttyS31"},
          Case{33, "/dev/ttyUSB0"}, Case{64, "/dev/ttyUSB31"}, Case{65, "/dev/ttyACM0"},
          Case{96, "/dev/ttyACM31"}, Case{97, ""}, Case{0, ""}, Case{-1, ""}, Case{1536, ""}}) {
        SCOPED_TRACE(c.com);
        EXPECT_EQ(plat::ResolveComPort(c.com), c.device);
    }
}

// The port, opened by COM number through a link, against the simulated radio.
class SerialPortOnRadio : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
    }

    // Reads until the text ends with the prompt "> " or the deadline passes.
    std::string ReadReply(plat::SerialPort& port, std::chrono::milliseconds timeout = 3s) {
        std::string reply;
        Eventually(
            [&] {
                std::uint8_t buf[256];
                const std::size_t n = port.Read(buf);
                reply.append(reinterpret_cast<const char*>(buf), n);
                return reply.size() >= 2 && reply.compare(reply.size() - 2, 2, "> ") == 0;
            },
            timeout);
        return reply;
    }

    ScopedPortsDir ports;
    simradio::SimRadio radio;
};

TEST_F(SerialPortOnRadio, OpensByNumberAsksAndCloses) {
    plat::SerialPort port;
    const auto result = port.Open(7);
    ASSERT_TRUE(result.ok()) << result.sysError;
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(result.devicePath, radio.SlavePath());
    EXPECT_TRUE(plat::ComPortPresent(7));

    ASSERT_TRUE(port.Write(Bytes("SN 4e0b19cf 1\r\n")));
    EXPECT_EQ(ReadReply(port), "SN 4e0b19cf 1\r\n4\r\n> ");

    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Write(Bytes("x")));
    std::uint8_t buf[8];
    EXPECT_EQ(port.Read(buf), 0u);

    // Reopening works: nothing of the first open (lock, exclusive flag) is left behind.
    ASSERT_TRUE(port.Open(7).ok());
    ASSERT_TRUE(port.Write(Bytes("SN 4e0b19cf 6\r\n")));
    EXPECT_EQ(ReadReply(port), "SN 4e0b19cf 6\r\nzh-CN EN\r\n> ");
    EXPECT_EQ(radio.GetCounters().queries[1], 1);
    EXPECT_EQ(radio.GetCounters().queries[6], 1);
}

TEST_F(SerialPortOnRadio, SecondOpenOfAHeldPortIsBusy) {
    plat::SerialPort first, second;
    ASSERT_TRUE(first.Open(7).ok());
    const auto busy = second.Open(7);
    EXPECT_EQ(busy.status, plat::SerialOpenStatus::Busy);
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_TRUE(second.Open(7).ok());
}

TEST_F(SerialPortOnRadio, ReadTakesWhatIsThereAndLeavesTheRest) {
    // A radio babbling without end: every read gets only what fits, nothing is lost between reads.
    simradio::Faults faults;
    faults.babbleQueries = {2};
    radio.SetFaults(faults);
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(7).ok());
    ASSERT_TRUE(port.Write(Bytes("SN 4e0b19cf 2\r\n")));
    ASSERT_TRUE(Eventually([&] { return port.BytesAvailable() >= 40; }, 3s));
    std::uint8_t small[7];
    const std::size_t before = port.BytesAvailable();
    EXPECT_EQ(port.Read(small), sizeof small);
    EXPECT_GE(port.BytesAvailable() + sizeof small, before);

    // The drain before a new request throws the stale bytes away.
    ASSERT_TRUE(port.Write(Bytes("\n"))); // stops the babble; the radio answers the empty line
    ASSERT_TRUE(Eventually([&] { return radio.GetCounters().bytesIn >= 16; }, 3s));
    std::this_thread::sleep_for(50ms); // let the radio's last garbage and prompt arrive
    port.DiscardInput();
    EXPECT_EQ(port.BytesAvailable(), 0u);
    ASSERT_TRUE(port.Write(Bytes("SN 4e0b19cf 4\r\n")));
    EXPECT_EQ(ReadReply(port), "SN 4e0b19cf 4\r\nV2.01.015\r\n> ");
}

TEST_F(SerialPortOnRadio, MissingDevicesAndNumbers) {
    fs::create_symlink(ports.path() / "gone", ports.path() / "com5");
    plat::SerialPort port;
    auto result = port.Open(5);
    EXPECT_EQ(result.status, plat::SerialOpenStatus::NoSuchDevice);
    EXPECT_EQ(result.devicePath, (ports.path() / "gone").string());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(plat::ComPortPresent(5));

    result = port.Open(6); // no link at all
    EXPECT_EQ(result.status, plat::SerialOpenStatus::NoSuchDevice);
    EXPECT_EQ(result.devicePath, "");
    EXPECT_FALSE(plat::ComPortPresent(6));

    // A plain file is not a port to list.
    std::ofstream(ports.path() / "file") << "x";
    fs::create_symlink(ports.path() / "file", ports.path() / "com8");
    EXPECT_FALSE(plat::ComPortPresent(8));

    // A failed open leaves a port that was open closed (opening always closes first).
    ASSERT_TRUE(port.Open(7).ok());
    EXPECT_FALSE(port.Open(5).ok());
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPortOpen, PermissionDeniedNamesTheOwningGroup) {
    ScopedPortsDir ports;
    const fs::path device = ports.path() / "ttyFAKE";
    std::ofstream(device) << "";
    fs::create_symlink(device, ports.path() / "com4");
    std::string expectedGroup;
    std::optional<plat::SerialOpenResult> result;

    if (::geteuid() == 0) {
        // Root opens everything; open as an ordinary user would, on a helper thread whose file-system
        // identity alone is changed.
        const group* dialout = ::getgrnam("dialout");
        if (!dialout)
            GTEST_SKIP() << "no dialout group on this machine";
        expectedGroup = "dialout";
        ASSERT_EQ(::chown(device.c_str(), 0, dialout->gr_gid), 0);
        ASSERT_EQ(::chmod(device.c_str(), 0660), 0);
        ASSERT_EQ(::chmod(ports.path().c_str(), 0755), 0);
        bool switched = false;
        std::thread([&] {
            ::setfsuid(65534);
            switched = ::setfsuid(static_cast<uid_t>(-1)) == 65534;
            if (switched) {
                plat::SerialPort port;
                result = port.Open(4);
            }
            ::setfsuid(0);
        }).join();
        if (!switched)
            GTEST_SKIP() << "cannot take another file-system identity here";
    } else {
        const group* own = ::getgrgid(::getegid());
        expectedGroup = own ? own->gr_name : std::to_string(::getegid());
        ASSERT_EQ(::chmod(device.c_str(), 0), 0);
        plat::SerialPort port;
        result = port.Open(4);
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, plat::SerialOpenStatus::PermissionDenied);
    EXPECT_EQ(result->group, expectedGroup);
    EXPECT_EQ(result->devicePath, device.string());
}

TEST(SerialPortOpen, ErrorsSortedByCause) {
    struct Case {
        int error;
        plat::SerialOpenStatus status;
    };
    for (const Case c :
         {Case{ENOENT, plat::SerialOpenStatus::NoSuchDevice},
          Case{ENXIO, plat::SerialOpenStatus::NoSuchDevice},
          Case{ENODEV, plat::SerialOpenStatus::NoSuchDevice}, Case{EIO, plat::SerialOpenStatus::NoSuchDevice},
          Case{EACCES, plat::SerialOpenStatus::PermissionDenied},
          Case{EPERM, plat::SerialOpenStatus::PermissionDenied}, Case{EBUSY, plat::SerialOpenStatus::Busy},
          Case{ENOTTY, plat::SerialOpenStatus::NotATerminal}, Case{EMFILE, plat::SerialOpenStatus::Failed}}) {
        SCOPED_TRACE(c.error);
        const auto result = plat::ClassifySerialOpenError("/dev/null", c.error);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.sysError, c.error);
    }
}

// Only a terminal is a port: whatever else stands at the port's path (or has come to stand there since
// it was listed) is refused on the descriptor the open gave, before a byte is written into it, and
// the open itself never waits, not even on a named pipe.
TEST(SerialPortOpen, OnlyATerminalIsOpened) {
    ScopedPortsDir ports;
    const fs::path file = ports.path() / "file";
    std::ofstream(file) << "kept";
    const fs::path pipe = ports.path() / "pipe";
    ASSERT_TRUE(testfiles::MakePipe(pipe.string()));
    // The test holds the pipe's read end: what an open port wrote into the pipe would be there to see.
    const int pipeReader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(pipeReader, 0);
    testfiles::PipeWatchdog watchdog({pipe.string()});
    struct Case {
        fs::path target;
        plat::SerialOpenStatus status;
    };
    const Case cases[] = {
        {file, plat::SerialOpenStatus::NotATerminal},
        {pipe, plat::SerialOpenStatus::NotATerminal},
        {"/dev/null", plat::SerialOpenStatus::NotATerminal}, // a character device, but no terminal
        {ports.path(), plat::SerialOpenStatus::Failed},      // a folder does not even open for writing
    };
    int com = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        fs::create_symlink(c.target, ports.path() / ("com" + std::to_string(++com)));
        plat::SerialPort port;
        const plat::SerialOpenResult result = port.Open(com);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.devicePath, c.target.string());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_FALSE(port.Write(Bytes("SN 4e0b19cf 1\r\n")));
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    char got[16];
    EXPECT_LE(::read(pipeReader, got, sizeof got), 0);
    ::close(pipeReader);
    EXPECT_FALSE(watchdog.Fired()) << "an open waited on the named pipe";
}

// Lower-level behaviour on a terminal whose other end the test drives byte by byte.
class SerialPortOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        fs::create_symlink(pty.slavePath(), ports.path() / "com9");
    }
    ScopedPortsDir ports;
    RawPty pty;
};

TEST_F(SerialPortOnPty, EveryByteValuePassesUntouchedBothWays) {
    // Raw mode: no echo, no CR/LF translation, no XON/XOFF eaten, no 8th bit stripped.
    std::vector<std::uint8_t> all(256);
    std::iota(all.begin(), all.end(), 0);
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(9).ok());

    pty.Write(all);
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(Eventually(
        [&] {
            std::uint8_t buf[64];
            got.insert(got.end(), buf, buf + port.Read(buf));
            return got.size() >= all.size();
        },
        3s));
    EXPECT_EQ(got, all);

    ASSERT_TRUE(port.Write(all));
    got.clear();
    ASSERT_TRUE(Eventually(
        [&] {
            const auto some = pty.ReadSome();
            got.insert(got.end(), some.begin(), some.end());
            return got.size() >= all.size();
        },
        3s));
    EXPECT_EQ(got, all);
    // No echo came back to the port.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(port.BytesAvailable(), 0u);
}

TEST_F(SerialPortOnPty, TerminalRefusingLowLatencyStillWorksAndReopens) {
    // A pseudo-terminal has no serial settings: the low-latency request is refused, the port opens
    // all the same and carries bytes both ways, and the close and the next open are not disturbed.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        plat::SerialPort port;
        const plat::SerialOpenResult result = port.Open(9);
        ASSERT_TRUE(result.ok());
        EXPECT_FALSE(result.lowLatency);
        EXPECT_EQ(result.sysError, 0);

        pty.Write(Bytes("ping"));
        ASSERT_TRUE(Eventually([&] { return port.BytesAvailable() == 4; }, 3s));
        std::uint8_t buf[8];
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), port.Read(buf)), "ping");
        ASSERT_TRUE(port.Write(Bytes("pong")));
        std::string back;
        ASSERT_TRUE(Eventually(
            [&] {
                const auto some = pty.ReadSome();
                back.append(some.begin(), some.end());
                return back.size() >= 4;
            },
            3s));
        EXPECT_EQ(back, "pong");
        port.Close();
        EXPECT_FALSE(port.IsOpen());
    }
}

TEST_F(SerialPortOnPty, OpenDropsWhatTheLineHeldBefore) {
    pty.Write(Bytes("stale reply> "));
    std::this_thread::sleep_for(10ms);
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(9).ok());
    EXPECT_EQ(port.BytesAvailable(), 0u);
}

TEST_F(SerialPortOnPty, BoundedReadsLoseNothing) {
    std::vector<std::uint8_t> sent(3000);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<std::uint8_t>(i * 13);
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(9).ok());
    pty.Write(sent);
    ASSERT_TRUE(Eventually([&] { return port.BytesAvailable() == sent.size(); }, 3s));

    std::vector<std::uint8_t> got;
    std::uint8_t buf[1024];
    const std::size_t first = port.Read(buf);
    EXPECT_EQ(first, sizeof buf);
    got.insert(got.end(), buf, buf + first);
    EXPECT_EQ(port.BytesAvailable(), sent.size() - first);
    while (const std::size_t n = port.Read(buf))
        got.insert(got.end(), buf, buf + n);
    EXPECT_EQ(got, sent);

    pty.Write(Bytes("old"));
    ASSERT_TRUE(Eventually([&] { return port.BytesAvailable() == 3; }, 3s));
    port.DiscardInput();
    EXPECT_EQ(port.BytesAvailable(), 0u);
}

TEST_F(SerialPortOnPty, WriteKeepsItsOwnCopyUntilTheFrameHasLeft) {
    // Far more than the terminal takes at once, and no reader yet: the port must hold the rest.
    std::vector<std::uint8_t> frame(512 * 1024);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(i ^ (i >> 9));
    const std::vector<std::uint8_t> original = frame;
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(9).ok());
    ASSERT_TRUE(port.Write(frame));
    std::fill(frame.begin(), frame.end(), 0xEE); // the caller reuses its buffer at once
    ASSERT_GT(port.PendingOutput(), 0u);

    // Reading and polling the port while the frame leaves must not cut it.
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(Eventually(
        [&] {
            const auto some = pty.ReadSome();
            got.insert(got.end(), some.begin(), some.end());
            std::uint8_t buf[16];
            port.Read(buf);
            port.BytesAvailable();
            return got.size() >= original.size();
        },
        10s));
    EXPECT_EQ(got, original);
    EXPECT_EQ(port.PendingOutput(), 0u);
    EXPECT_TRUE(port.FlushOutput(100));
}

TEST_F(SerialPortOnPty, CloseWaitsForAFrameOnlyWithinItsBound) {
    std::vector<std::uint8_t> frame(512 * 1024, 0x55);
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(9).ok());
    ASSERT_TRUE(port.Write(frame));
    ASSERT_GT(port.PendingOutput(), 0u);
    EXPECT_FALSE(port.FlushOutput(30));
    const auto start = Clock::now();
    port.Close(100); // nobody reads the other end: the close gives up after its bound
    const auto took = Clock::now() - start;
    EXPECT_FALSE(port.IsOpen());
    EXPECT_GE(took, 90ms);
    EXPECT_LT(took, 2s);
}

} // namespace
