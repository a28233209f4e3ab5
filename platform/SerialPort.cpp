#include "platform/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/serial.h>
#endif

namespace plat {

namespace fs = std::filesystem;

namespace {

// USB-serial adapters hold back the tail of a short block for their latency timer (16 ms on common
// ones) before passing it on; the serial driver's low-latency flag makes them pass it on at once, which
// matters for a transfer of hundreds of short blocks, each one waiting for its answer. Only drivers
// with serial settings offer the flag (a pseudo-terminal or a plain device refuses the request), and
// then nothing changes. True when the flag was off and this call set it, so the close can put it back.
bool SetLowLatency([[maybe_unused]] int fd, [[maybe_unused]] bool on, bool* wasOff = nullptr) {
#if defined(TIOCGSERIAL) && defined(TIOCSSERIAL) && defined(ASYNC_LOW_LATENCY)
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    const bool isOn = (serial.flags & ASYNC_LOW_LATENCY) != 0;
    if (wasOff)
        *wasOff = !isOn;
    if (isOn == on)
        return true;
    if (on)
        serial.flags |= ASYNC_LOW_LATENCY;
    else
        serial.flags &= ~ASYNC_LOW_LATENCY;
    return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
#else
    if (wasOff)
        *wasOff = false;
    return false;
#endif
}

// Owning group's name of a path, or its number as text when the group has no name.
std::string GroupOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return {};
    std::vector<char> buffer(4096);
    struct group grp {};
    struct group* found = nullptr;
    while (::getgrgid_r(st.st_gid, &grp, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found && found->gr_name)
        return found->gr_name;
    return std::to_string(st.st_gid);
}

// The link of COM n in `dir`, as a device path; empty when there is none.
std::string LinkedDevice(const fs::path& dir, int comNumber) {
    if (dir.empty())
        return {};
    for (const char* prefix : {"com", "COM"}) {
        const fs::path link = dir / (prefix + std::to_string(comNumber));
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(link, ec);
        if (ec || !fs::exists(st))
            continue;
        if (!fs::is_symlink(st))
            return link.string(); // a device node (or anything else) placed there directly
        fs::path target = fs::read_symlink(link, ec);
        if (ec)
            continue;
        if (target.is_relative())
            target = dir / target;
        return target.string();
    }
    return {};
}

std::string DefaultDevice(int comNumber) {
    struct Range {
        int first, last;
        const char* prefix;
    };
    for (const Range r :
         {Range{1, 32, "/dev/ttyS"}, Range{33, 64, "/dev/ttyUSB"}, Range{65, 96, "/dev/ttyACM"}}) {
        if (comNumber >= r.first && comNumber <= r.last)
            return r.prefix + std::to_string(comNumber - r.first);
    }
    return {};
}

// Built-in UART ports exist as device nodes whether or not there is hardware behind them; the kernel
// reports the missing ones with the UART type 0.
bool IsUartWithoutHardware(const std::string& devicePath) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(devicePath, ec);
    if (ec)
        return false;
    const std::string name = canonical.filename().string();
    if (canonical.parent_path() != "/dev" || name.rfind("ttyS", 0) != 0)
        return false;
    std::ifstream type("/sys/class/tty/" + name + "/type");
    int value = -1;
    return type >> value && value == 0;
}

using Clock = std::chrono::steady_clock;

} // namespace

std::string ComDeviceName(int comNumber) {
    return "\\\\.\\COM" + std::to_string(comNumber);
}

fs::path PortsDirectory() {
    if (const char* dir = std::getenv("QV510_PORTS_DIR"); dir && *dir)
        return fs::path(dir);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / "qv510cps" / "ports";
    return {};
}

std::string ResolveComPort(int comNumber) {
    if (comNumber < 0)
        return {};
    const fs::path dir = PortsDirectory();
    if (std::string linked = LinkedDevice(dir, comNumber); !linked.empty())
        return linked;
    const char* only = std::getenv("QV510_PORTS_DIR");
    if (only && *only)
        return {};
    return DefaultDevice(comNumber);
}

bool ComPortPresent(int comNumber) {
    const std::string path = ResolveComPort(comNumber);
    if (path.empty())
        return false;
    // The device is only looked at, never opened: opening a serial port can toggle its control lines,
    // and some radios' cables reset on that.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    return !IsUartWithoutHardware(path);
}

SerialOpenResult ClassifySerialOpenError(const std::string& devicePath, int error) {
    SerialOpenResult result;
    result.devicePath = devicePath;
    result.sysError = error;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENXIO:
    case ENODEV:
    case EIO: // a UART node without hardware
        result.status = SerialOpenStatus::NoSuchDevice;
        break;
    case EACCES:
    case EPERM:
        result.status = SerialOpenStatus::PermissionDenied;
        result.group = GroupOf(devicePath);
        break;
    case EBUSY:
    case EWOULDBLOCK:
        result.status = SerialOpenStatus::Busy;
        break;
    case ENOTTY:
        result.status = SerialOpenStatus::NotATerminal;
        break;
    default:
        result.status = SerialOpenStatus::Failed;
        break;
    }
    return result;
}

SerialPort::~SerialPort() {
    Close();
}

SerialOpenResult SerialPort::Open(int comNumber) {
    Close();
    const std::string path = ResolveComPort(comNumber);
    if (path.empty()) {
        SerialOpenResult result;
        result.status = SerialOpenStatus::NoSuchDevice;
        result.sysError = ENOENT;
        return result;
    }
    return OpenDevice(path);
}

SerialOpenResult SerialPort::OpenDevice(const std::string& devicePath) {
    Close();
    // Without waiting: a named pipe at the path must not hold the program up.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ClassifySerialOpenError(devicePath, errno);
    // A port is a terminal. What opened is judged, not the path looked at before: a file, a pipe or
    // another device standing there, or put there since the port was listed, is refused before a
    // command is written into it.
    if (!::isatty(fd)) {
        ::close(fd);
        return ClassifySerialOpenError(devicePath, ENOTTY);
    }

    // The port is ours alone while it is open: another program that opens it, or a second instance of
    // this one, is refused rather than sharing the line.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return ClassifySerialOpenError(devicePath, error == EWOULDBLOCK ? EBUSY : error);
    }
    ::ioctl(fd, TIOCEXCL);

    // A device that refuses the settings is used as it opened; only the line itself tells.
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        // Raw: no echo, no line editing, no CR/LF translation and no XON/XOFF, which would eat the
        // 0x11 and 0x13 bytes of binary blocks. Hardware flow control stays as the driver has it.
        ::cfmakeraw(&tio);
        tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
        tio.c_cflag |= CS8 | CREAD | CLOCAL;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, B115200);
        ::cfsetospeed(&tio, B115200);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    // What the line held before this open belongs to nobody.
    ::tcflush(fd, TCIOFLUSH);

    bool wasOff = false;
    const bool lowLatency = SetLowLatency(fd, true, &wasOff);

    m_fd = fd;
    m_devicePath = devicePath;
    m_lastError = 0;
    m_pending.clear();
    m_restoreLatency = lowLatency && wasOff;
    SerialOpenResult result;
    result.status = SerialOpenStatus::Ok;
    result.devicePath = devicePath;
    result.lowLatency = lowLatency;
    return result;
}

void SerialPort::PumpOutput() {
    while (m_fd >= 0 && !m_pending.empty()) {
        // A deque is contiguous in runs; hand over one run at a time.
        std::uint8_t chunk[512];
        const std::size_t n = std::min(m_pending.size(), sizeof chunk);
        std::copy_n(m_pending.begin(), n, chunk);
        const ssize_t written = ::write(m_fd, chunk, n);
        if (written > 0) {
            m_pending.erase(m_pending.begin(), m_pending.begin() + written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // The device has gone: what it could not take is lost, and the caller's time-out decides.
            m_lastError = errno;
            m_pending.clear();
        }
        return;
    }
}

bool SerialPort::Write(std::span<const std::uint8_t> frame) {
    if (m_fd < 0)
        return false;
    m_pending.insert(m_pending.end(), frame.begin(), frame.end());
    PumpOutput();
    return m_lastError == 0;
}

std::size_t SerialPort::PendingOutput() {
    PumpOutput();
    return m_pending.size();
}

bool SerialPort::FlushOutput(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (m_fd >= 0) {
        PumpOutput();
        int queued = 0;
        if (m_pending.empty() && (::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued == 0))
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        if (!m_pending.empty()) {
            pollfd pfd{m_fd, POLLOUT, 0};
            ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 20)));
        } else {
            // The driver's queue gives no wake-up when it empties: look again shortly.
            ::usleep(static_cast<useconds_t>(std::min<long long>(left, 2) * 1000));
        }
    }
    return m_pending.empty();
}

std::size_t SerialPort::BytesAvailable() {
    if (m_fd < 0)
        return 0;
    PumpOutput();
    int n = 0;
    if (::ioctl(m_fd, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return static_cast<std::size_t>(n);
}

std::size_t SerialPort::Read(std::span<std::uint8_t> buffer) {
    if (m_fd < 0)
        return 0;
    PumpOutput();
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(m_fd, buffer.data() + got, buffer.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            m_lastError = errno;
        break;
    }
    return got;
}

void SerialPort::DiscardInput() {
    if (m_fd < 0)
        return;
    std::uint8_t scratch[1024];
    // Bounded: a line that never stops talking must not hold the caller here.
    for (int i = 0; i < 64 && Read(scratch) == sizeof scratch; ++i) {
    }
    ::tcflush(m_fd, TCIFLUSH);
}

void SerialPort::Close(int flushTimeoutMs) {
    if (m_fd < 0)
        return;
    if (!FlushOutput(flushTimeoutMs))
        ::tcflush(m_fd, TCOFLUSH); // else the kernel itself may hold the close for half a minute
    // The exclusive flag belongs to the terminal, not to this descriptor: leave the port free for the
    // next open, which may come from another descriptor while the terminal lives on.
    ::ioctl(m_fd, TIOCNXCL);
    // The adapter is left as it was found: other programs may want its latency timer.
    if (m_restoreLatency)
        SetLowLatency(m_fd, false);
    m_restoreLatency = false;
    ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
    m_devicePath.clear();
}

} // namespace plat
