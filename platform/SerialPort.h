// Serial ports by COM number, on POSIX terminals.
//
// A COM number resolves to a device the way Wine's dosdevices do: a link named "comN" in the port
// directory names the device of COM N. The port directory is $QV510_PORTS_DIR when that is set, and
// then only its links count (tests attach a pseudo-terminal this way). Otherwise the links of
// ~/.config/qv510cps/ports come first, then the built-in defaults: COM1-COM32 are /dev/ttyS0-31,
// COM33-COM64 /dev/ttyUSB0-31, COM65-COM96 /dev/ttyACM0-31.
//
// The port is used raw at 115200 baud, 8 data bits, no parity, one stop bit, without software flow
// control, and never blocks: a write is started and returns at once, a read takes what is there.
// Nothing here knows what is at the other end of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <span>
#include <string>

namespace plat {

// "\\.\COM%d": the name the user is shown for COM n (two backslashes, a dot, a backslash).
std::string ComDeviceName(int comNumber);

// The port directory in force: $QV510_PORTS_DIR when set (even when empty of links), else
// ~/.config/qv510cps/ports ($HOME; empty path when there is no home).
std::filesystem::path PortsDirectory();

// Device path of COM n by the rules above; empty when the number resolves to nothing (negative
// numbers, numbers without a link when $QV510_PORTS_DIR is set, numbers past the defaults). The
// path need not exist. A relative link target is taken relative to the port directory.
std::string ResolveComPort(int comNumber);

// True when COM n resolves to a terminal device that is there: it opens, or it exists but is denied
// to this user (so the port list offers it and opening it says which group to join). A built-in
// 8250 port without hardware behind it does not count.
bool ComPortPresent(int comNumber);

enum class SerialOpenStatus {
    Ok,
    NoSuchDevice,     // the number resolves to nothing, or the device is absent or has no hardware
    PermissionDenied, // the device is there but this user may not open it; see `group`
    Busy,             // another program holds the port
    NotATerminal,     // what opened there is no terminal (a file, a pipe, /dev/null): nothing written
    Failed,           // any other system error; see `sysError`
};

struct SerialOpenResult {
    SerialOpenStatus status = SerialOpenStatus::Failed;
    std::string devicePath; // what was opened or tried (empty when the number resolved to nothing)
    std::string group;      // PermissionDenied: the group owning the device ("dialout"); may be empty
    int sysError = 0;       // errno of the failure, 0 on success
    // The driver runs the open port at low latency: a USB-serial adapter passes on each received byte
    // at once instead of after its latency timer. False where the driver has no such setting or
    // refuses it (a pseudo-terminal does), and the port is used as it is.
    bool lowLatency = false;

    bool ok() const { return status == SerialOpenStatus::Ok; }
};

// Why an open of `devicePath` failed with `error` (an errno value), with the owning group filled in
// for a permission failure.
SerialOpenResult ClassifySerialOpenError(const std::string& devicePath, int error);

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort(); // closes, letting a frame still leaving go out first (bounded)
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens COM n (closing a port still held first), puts it in raw 115200 8N1 mode, takes it for
    // this program alone and discards whatever the line held before. The open never waits, and what
    // it opened must be a terminal: anything else (a file, a named pipe, /dev/null) is closed again
    // untouched and reported as NotATerminal. Where the driver offers it, the
    // port is asked for low latency (a driver that refuses is ignored), and a flag this open set is
    // put back on close. On failure the port stays closed and the result says why.
    SerialOpenResult Open(int comNumber);
    // The same for a device path.
    SerialOpenResult OpenDevice(const std::string& devicePath);

    bool IsOpen() const { return m_fd >= 0; }
    const std::string& DevicePath() const { return m_devicePath; }

    // Starts sending the frame and returns. The port keeps its own copy of whatever the driver has not
    // taken yet and hands it over on later calls (any of them), so the caller's buffer may be reused
    // at once and a frame is never cut while it leaves. False when the port is closed or has failed.
    bool Write(std::span<const std::uint8_t> frame);
    // Bytes of written frames this port still holds (not yet handed to the driver).
    std::size_t PendingOutput();
    // Waits at most `timeoutMs` until every written byte has been handed to the driver and the
    // driver's own queue has emptied. True when it has.
    bool FlushOutput(int timeoutMs);

    // Bytes queued for input now (0 when closed).
    std::size_t BytesAvailable();
    // Reads what is queued, at most buffer.size() bytes, without waiting; returns the number of bytes
    // actually read. Bytes that did not fit stay queued for the next read: nothing is ever purged.
    std::size_t Read(std::span<std::uint8_t> buffer);
    // Discards stale input: everything queued now is read and dropped. Meant for the moment before a
    // new request, never after a read.
    void DiscardInput();

    // Closes the port. A frame still leaving is given up to `flushTimeoutMs` to go out first.
    void Close(int flushTimeoutMs = 2000);

    // errno of the last failed read or write (0 when none): a device that vanished shows here.
    int LastError() const { return m_lastError; }

private:
    void PumpOutput();

    int m_fd = -1;
    std::string m_devicePath;
    std::deque<std::uint8_t> m_pending;
    int m_lastError = 0;
    bool m_restoreLatency = false; // this open set the driver's low-latency flag
};

} // namespace plat
