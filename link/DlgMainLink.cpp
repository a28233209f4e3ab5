// The radio link's common ground: helpers of every step, the port layer, the timer dispatch and the
// opening command's answers shared by the read and the write. The chains themselves are in
// DlgMainLinkQuery.cpp (information queries and the commands that start them), DlgMainLinkRead.cpp,
// DlgMainLinkWrite.cpp and DlgMainLinkUpgrade.cpp.
#include "link/DlgMainLink.h"

#include "link/DlgMainLinkSteps.h"
#include "link/DlgPassword.h"
#include "link/LinkServices.h"
#include "platform/AnsiText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdio>

using namespace linkstep;
using radiolink::TextUpToZero;

CDlgMainLink::CDlgMainLink() = default;

CDlgMainLink::~CDlgMainLink() = default;

// ---- Helpers ------------------------------------------------------------------------------------

bool CDlgMainLink::IsEnglish() const {
    // Only the setting "1" selects English; every other value gives the Chinese texts.
    return linksvc::LanguageType() == "1";
}

std::string CDlgMainLink::Text(const char* english, const char* chineseUtf8) const {
    // The Chinese literal is written in UTF-8 and goes through cp::A, because the status bar and
    // the status line take ANSI text.
    return IsEnglish() ? std::string(english) : cp::A(chineseUtf8);
}

int CDlgMainLink::ShowMessage(const std::string& text, const char* caption, unsigned flags) {
    // Once StopLink has run, no box appears and the answer is IDCANCEL, so a caller that branches
    // on the answer takes its cancel path.
    if (m_bStopped)
        return plat::IDCANCEL;
    // Counting the box as the link's own keeps ForeignModalShowing from taking it for a page's
    // window while it is up.
    return RunOwnModal([&] { return plat::MessageBox(LinkWindow(), text, caption, flags); });
}

void CDlgMainLink::ArmTimer(int id, unsigned periodMs) {
    // Keeps at most one link timer: a different running id is killed first, while arming the
    // running id again only restarts it.
    if (m_nLinkTimer != 0 && m_nLinkTimer != id)
        KillLinkTimer(m_nLinkTimer);
    m_nLinkTimer = id;
    SetLinkTimer(id, periodMs);
}

void CDlgMainLink::StopTimer(int id) {
    // The id is killed in every case, but the record is cleared only when it was the chain's
    // timer, so stopping a stray id leaves the running chain alone.
    KillLinkTimer(id);
    if (m_nLinkTimer == id)
        m_nLinkTimer = 0;
}

void CDlgMainLink::SendFrame(std::span<const std::uint8_t> bytes) {
    // One byte of m_txBuf is kept for the closing zero, so at most 1023 bytes go out: a 1030-byte
    // frame is cut to its first 1023, and only those are written.
    const std::size_t n = std::min(bytes.size(), m_txBuf.size() - 1);
    std::copy_n(bytes.begin(), n, m_txBuf.begin());
    m_txBuf[n] = 0;
    m_nTxLen = static_cast<int>(n);
    m_port.Write(bytes.first(n));
    // Each send starts both a new reply time-out and a new step deadline.
    m_tLastSend = plat::MonotonicSeconds();
    m_tStepStart = m_tLastSend;
}

std::size_t CDlgMainLink::Poll(std::span<std::uint8_t> buffer) {
    if (buffer.empty())
        return 0;
    return m_port.Read(buffer);
}

bool CDlgMainLink::CheckTimeout(int id, bool nothingRead) {
    const long long now = plat::MonotonicSeconds();
    // With a send at second 100, an empty poll at 103 ends the exchange, a poll that read bytes
    // goes on, and any poll at 110 or later ends it. Passing false checks only the deadline.
    if ((nothingRead && now - m_tLastSend >= kReplyTimeoutSeconds) ||
        now - m_tStepStart >= kStepDeadlineSeconds) {
        EndWithTimeout(id);
        return true;
    }
    return false;
}

void CDlgMainLink::EndWithTimeout(int id) {
    StopTimer(id);
    const std::string text = Text("Com port reading timeout!", "通信端口读写超时!");
    SetLinkStatusLine(text);
    // BeforeClose: the time-out box is shown while the port is still open, and the port is closed
    // after it.
    FailTransfer(text, Tell::BeforeClose);
}

void CDlgMainLink::ClearReply() {
    m_rxBuf.fill(0);
    m_nRxLen = 0;
}

void CDlgMainLink::LogLine(const std::string& text) {
    linksvc::WriteLog(text);
}

bool CDlgMainLink::ForeignModalShowing() const {
    return m_nOwnModals == 0 && linksvc::ModalWindowShowing();
}

bool CDlgMainLink::ParkWhileForeignModal() {
    // The flag takes the result, so a check that finds no foreign window also clears an earlier
    // park.
    m_bParked = ForeignModalShowing();
    return m_bParked;
}

bool CDlgMainLink::StillParked() {
    if (!m_bParked)
        return false;
    if (ForeignModalShowing())
        return true;
    // The window has closed: the park ends, and this tick handles the kept reply.
    m_bParked = false;
    return false;
}

void CDlgMainLink::StopLink() {
    // A new chain number makes any code waiting behind a box or dialog see a different chain and
    // return. m_bStopped then blocks later messages and chains.
    ++m_nChain;
    m_bStopped = true;
    // Every link id is killed, not only the recorded one, so no stray tick can still poll.
    for (int id : {kTimerReadData, kTimerWriteData, kTimerFreq, kTimerHardwareVersion, kTimerDeviceSn,
                   kTimerSoftwareVersion, kTimerUpgrade, kTimerFeatures, kTimerLanguages})
        KillLinkTimer(id);
    m_nLinkTimer = 0;
    // The port is closed directly, not through CloseComPort, so there is no pause, status text or
    // menu change while the window closes.
    m_port.Close();
    m_firmware.Close();
}

void CDlgMainLink::BeginChain() {
    // A command started from a box's event loop bumps the number too, which is what the earlier
    // chain's comparison detects.
    ++m_nChain;
    if (m_nLinkTimer != 0)
        StopTimer(m_nLinkTimer);
    m_rxBuf.fill(0);
    m_nRxLen = 0;
    m_txBuf.fill(0);
    m_nTxLen = 0;
    m_strOpeningText.clear();
    m_bParked = false;
    m_tLastSend = m_tStepStart = plat::MonotonicSeconds();
    m_nReadStep = m_nReadStepCount = m_nReadExpected = m_nReadBlocks = m_nReadBadBlocks = 0;
    m_bReadDraining = false;
    m_nReadLineMs = 0;
    // Dropping held replies keeps a chain from loading the features or languages of the chain
    // before it.
    m_heldFeatures.reset();
    m_heldLanguages.reset();
    m_nWriteStep = m_nWriteStepCount = 0;
    m_nEotSentMs = 0;
    m_nEotResends = 0;
    m_sendData.clear();
    m_strUpgradePath.clear();
    m_firmware.Close();
}

void CDlgMainLink::FailTransfer(const std::string& message, Tell when) {
    if (m_nLinkTimer != 0)
        StopTimer(m_nLinkTimer);
    m_firmware.Close();
    if (when == Tell::BeforeClose && !message.empty()) {
        // The chain number is taken before the box, to find out afterwards whether another chain
        // has taken the port.
        const unsigned chain = m_nChain;
        ShowMessage(message);
        // While the box was up another command may have started its own chain on the port.
        if (chain != m_nChain)
            return;
    }
    // AfterClose, or a BeforeClose whose chain still holds the port, ends with the port closed and
    // the menu enabled again.
    CloseComPort();
    if (when == Tell::AfterClose && !message.empty())
        ShowMessage(message);
}

std::string CDlgMainLink::ProgressText(const char* english, const char* chineseUtf8, int step,
                                       int count) const {
    // For step 4 of 820, the English format gets (5, 820) and the Chinese one gets (820, 5). The
    // Chinese text is converted to ANSI only after formatting.
    return IsEnglish() ? Format(english, step + 1, count)
                       : cp::Utf8ToAnsi(Format(chineseUtf8, count, step + 1));
}

void CDlgMainLink::ShowProgress(const std::string& text, int pos) {
    SetLinkStatusLine(text);
    SetStatusText(text);
    SetProgressPos(pos);
}

std::string CDlgMainLink::TransferPassword(std::size_t maxLength) {
    // kUnsentPassword skips only the CanBeSent checks. The empty and length checks still apply.
    const bool sent = maxLength != kUnsentPassword;
    std::string password = cp::Trim(GetDealerPassword());
    if (sent && !password.empty() && !CanBeSent(password)) {
        // The field follows the system page when that page is refreshed: a password the user has
        // mended on the page since is taken from it now, rather than refusing again what it replaced.
        if (LinkSystemPage* system = SystemPageForLink()) {
            system->UpdateMainPassword();
            password = cp::Trim(GetDealerPassword());
        }
    }
    // The checks run in this order: empty, unsendable, then too long. Each failure ends the
    // transfer with its box and returns an empty string, which callers take to mean the transfer
    // is already over.
    if (password.empty()) {
        FailTransfer(Text("the dealer password cannot be empty!", "经销商密码不能为空！"), Tell::BeforeClose);
        return {};
    }
    if (sent && !CanBeSent(password)) {
        FailTransfer(Text("The Cps password may hold digits only: enter it again on the System setting page!",
                          "读写频密码只能是数字，请在系统用户设置页面重新输入！"),
                     Tell::BeforeClose);
        return {};
    }
    if (password.size() > maxLength) {
        FailTransfer(Text("the dealer password is too long!", "经销商密码太长！"), Tell::BeforeClose);
        return {};
    }
    return password;
}

bool CDlgMainLink::LoadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) const {
    // Only a regular file, opened without waiting: a named pipe in its place would hold the link up.
    return plat::ReadRegularFile(path, bytes) == plat::ReadFileResult::Ok;
}

// ---- Port layer -----------------------------------------------------------------------------------

bool CDlgMainLink::OpenComPort() {
    const int comPort = linksvc::ComPort();
    // A negative port number means no port has been chosen.
    if (comPort < 0) {
        ShowMessage(Text("Please select communication port!", "请选择通信端口!"));
        return false;
    }
    // After the first open of this run, every later open goes through CloseComPort first.
    if (m_bPortUsed)
        CloseComPort();
    m_bPortUsed = true;

    const plat::SerialOpenResult result = m_port.Open(comPort);
    if (!result.ok()) {
        const std::string name = plat::ComDeviceName(comPort);
        std::string text =
            IsEnglish() ? "Fail to open " + name + "!" : cp::A("打开 ") + name + cp::A(" 失败!");
        if (result.status == plat::SerialOpenStatus::PermissionDenied) {
            // When the open result names no group, the message suggests "dialout".
            const std::string group = result.group.empty() ? std::string("dialout") : result.group;
            if (IsEnglish())
                text += "\nPermission denied on " + result.devicePath + ": join the group \"" + group +
                        "\" (sudo usermod -aG " + group + " $USER) and log in again.";
            else
                text += cp::A("\n没有权限打开 ") + result.devicePath + cp::A("：请把当前用户加入用户组 \"") +
                        group + cp::A("\"（sudo usermod -aG ") + group + cp::A(" $USER），然后重新登录。");
        } else if (result.status == plat::SerialOpenStatus::NotATerminal) {
            text += IsEnglish() ? "\n" + result.devicePath + " is not a serial port."
                                : "\n" + result.devicePath + cp::A(" 不是串口设备。");
        }
        ShowMessage(text);
        return false;
    }
    SetStatusText(Text("succeed to open the port!", "端口打开成功!"));
    // The radio commands stay greyed while the port is open; CloseComPort enables them again.
    EnableProgramMenu(false);
    return true;
}

bool CDlgMainLink::CloseComPort() {
    // The port is closed 100 ms after the call, and the result is always true.
    plat::Sleep(100);
    m_port.Close();
    SetStatusText(Text("Port is off already!", "端口已关闭!"));
    EnableProgramMenu(true);
    return true;
}

bool CDlgMainLink::SendQuery(std::span<const std::uint8_t> frame) {
    // A frame longer than kQueryFrameSize is cut to that size; a shorter one is sent whole.
    SendFrame(frame.first(std::min<std::size_t>(frame.size(), radiolink::kQueryFrameSize)));
    return true;
}

void CDlgMainLink::DrainComInput() {
    m_port.DiscardInput();
    // The pause after the discard lets bytes still in flight arrive and be ignored before the next
    // send.
    plat::Sleep(50);
}

void CDlgMainLink::SetStatusText(const std::string& text) {
    SetStatusPaneText(kPaneMessage, text);
}

void CDlgMainLink::EnableProgramMenu(bool enable) {
    EnableMenuCommand(kCmdReadFromRadio, enable);
    EnableMenuCommand(kCmdWriteToRadio, enable);
    EnableMenuCommand(kCmdUpgradeApp, enable);
}

// ---- Timer dispatch ------------------------------------------------------------------------------

bool CDlgMainLink::OnLinkTimer(int nIDEvent) {
    // The first switch only filters ids: an id that is not a link timer returns false so the main
    // form handles it.
    switch (nIDEvent) {
    case kTimerReadData:
    case kTimerWriteData:
    case kTimerFreq:
    case kTimerHardwareVersion:
    case kTimerDeviceSn:
    case kTimerSoftwareVersion:
    case kTimerUpgrade:
    case kTimerFeatures:
    case kTimerLanguages:
        break;
    default:
        return false;
    }
    // A tick of a timer that is no longer the chain's (a late tick, or one fired by hand) polls
    // nothing: two exchanges never read the port at once.
    if (nIDEvent != m_nLinkTimer) {
        KillLinkTimer(nIDEvent);
        return true;
    }
    // Only the chain's own timer reaches its handler, which polls the port once for this tick.
    switch (nIDEvent) {
    case kTimerReadData:
        HandleADReadData();
        break;
    case kTimerWriteData:
        HandleADWriteData();
        break;
    case kTimerFreq:
        HandleReadFreqData();
        break;
    case kTimerHardwareVersion:
        HandleHardwareVersionReadData();
        break;
    case kTimerDeviceSn:
        HandleDeviceSnReadData();
        break;
    case kTimerSoftwareVersion:
        HandleSoftwareVersionReadData();
        break;
    case kTimerUpgrade:
        HandleUpgradeAppData();
        break;
    case kTimerFeatures:
        HandleReadFeaturesData();
        break;
    case kTimerLanguages:
        HandleReadLanguagesData();
        break;
    default:
        break;
    }
    return true;
}

// ---- Step 0 of a read or write: the opening command ------------------------------------------------

void CDlgMainLink::HandleOpeningText(int timerId, std::span<const std::uint8_t> chunk, bool write) {
    // The radio's refusal can reach us in pieces: gather the text of this step (bounded) and wait
    // for more while it ends with the start of "Password Error".
    static constexpr std::string_view kPasswordError = "Password Error";
    static constexpr std::size_t kOpeningTextMax = 64;
    // Example: with 60 bytes held and a 10-byte chunk, the first 6 bytes are erased so the last 64
    // remain.
    m_strOpeningText.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    if (m_strOpeningText.size() > kOpeningTextMax)
        m_strOpeningText.erase(0, m_strOpeningText.size() - kOpeningTextMax);
    const bool refused = m_strOpeningText.find(kPasswordError) != std::string::npos;
    // Text ending in "Pass" waits for the rest; "Password Error" anywhere in the last 64 bytes
    // counts as a refusal.
    if (!refused && EndsWithStartOf(m_strOpeningText, kPasswordError)) {
        CheckTimeout(timerId, false); // the step's deadline still holds
        return;
    }
    // Cleared before either branch, so a retry or a reopened port gathers fresh text.
    m_strOpeningText.clear();
    if (refused) {
        // The timer is stopped before the dialog. m_bLinkModal keeps IsLinkBusy true, so no other
        // chain can start while the dialog is up.
        StopTimer(timerId);
        int result;
        m_bLinkModal = true;
        const unsigned chain = m_nChain;
        {
            // The inner scope destroys the dialog before the chain goes on.
            CDlgPassword dlg(LinkWindow());
            result = RunOwnModal([&] { return dlg.DoModal(); });
        }
        m_bLinkModal = false;
        if (chain != m_nChain) // the window was closed meanwhile
            return;
        if (result == plat::IDOK) {
            // The typed password becomes the dealer password, and step 0 of the same transfer runs
            // again from the start.
            SetDealerPassword(linksvc::TypedPassword());
            if (write)
                WriteADData(0);
            else
                ReadADData(0);
        } else {
            // On cancel the chain ends with its timer already stopped and the port closed.
            CloseComPort();
        }
        return;
    }
    // Anything else before the radio's 'C': start over on a fresh port and wait on, within the step's
    // deadline so a radio that keeps talking cannot hold the link.
    if (CheckTimeout(timerId, false))
        return;
    CloseComPort();
    plat::Sleep(100);
    // The reply time-out counts from the reopen, but m_tStepStart is left as it was, so the step's
    // deadline still holds.
    m_tLastSend = plat::MonotonicSeconds();
    if (!OpenComPort()) {
        // If the reopen fails, OpenComPort has already shown its message and only the timer is
        // left to stop. After a successful reopen the timer keeps ticking.
        StopTimer(timerId);
        return;
    }
}
