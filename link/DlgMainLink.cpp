#include "link/DlgMainLink.h"

#include "link/DlgPassword.h"
#include "link/DlgSetComPort.h"
#include "link/LinkServices.h"
#include "link/QueryReply.h"
#include "link/Xmodem.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/AnsiText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/Strings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using radiolink::TextUpToZero;

namespace {

constexpr std::uint8_t kSoh = xmodem::SOH;
constexpr std::uint8_t kEot = xmodem::EOT;
constexpr std::uint8_t kAck = xmodem::ACK;
constexpr std::uint8_t kNak = xmodem::NAK;
constexpr std::uint8_t kCan = xmodem::CAN;
constexpr std::uint8_t kC = xmodem::CRC_REQUEST;

// Longest dealer password an opening command may carry: "cps d 1 " + password + LF in 512 bytes for a
// read; for a write "cps u 1 " + password + LF must stay a frame below 1024 bytes.
constexpr std::size_t kMaxReadPasswordLength = 503;
constexpr std::size_t kMaxWritePasswordLength = 1014;
// The upgrade only asks that there is a password; it never sends it.
constexpr std::size_t kUnsentPassword = std::string::npos;

std::string Format(const char* format, int a, int b) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

bool Contains(std::span<const std::uint8_t> chunk, const char* needle) {
    return radiolink::FindAnsi(TextUpToZero(chunk), needle) != std::string::npos;
}

// What the radio sent at the opening step without the line break and prompt that end its refusal of a
// password: they can follow the refusal after the command has gone out again, right before its 'C',
// and are no other answer (which would make us reopen the port and lose that 'C').
std::span<const std::uint8_t> WithoutPromptTail(std::span<const std::uint8_t> chunk) {
    std::size_t i = 0;
    while (i < chunk.size() && (chunk[i] == '\r' || chunk[i] == '\n' || chunk[i] == ' ' || chunk[i] == '>'))
        ++i;
    return chunk.subspan(i);
}

// True when the text ends with the start of `word` (a word that may be arriving in pieces).
bool EndsWithStartOf(const std::string& text, std::string_view word) {
    for (std::size_t n = std::min(text.size(), word.size() - 1); n > 0; --n)
        if (text.compare(text.size() - n, n, word.substr(0, n)) == 0)
            return true;
    return false;
}

} // namespace

// One row of the query table: what each of the six queries is called and where it goes.
struct CDlgMainLink::QueryInfo {
    int timerId;
    const char* logTag;                                // UTF-8, ends with the full-width colon
    const char* echoEnglish;                           // message when the reply does not echo the command
    const char* echoChinese;                           // UTF-8
    void (*showAnswer)(CDlgMachineInfo&, std::string); // into the radio information page's field
};

const CDlgMainLink::QueryInfo& CDlgMainLink::Query(int n) {
    static const QueryInfo table[radiolink::kQueryCount] = {
        {kTimerFreq, "HandleReadFreqData：",
         "Read frequency band information data, return command unrecognized!",
         "读取 频段信息数据,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetFreqBand(std::move(text)); }},
        {kTimerHardwareVersion, "HandleHardwareVersionReadData：",
         "Read hardware version, return command unrecognized!", "读取 硬件版本信息,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetHardwareVersion(std::move(text)); }},
        {kTimerDeviceSn, "HandleDeviceSnReadData：",
         "Read device serial number, return command unrecognized!", "读取 设备序列号,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetSerialNumber(std::move(text)); }},
        {kTimerSoftwareVersion, "HandleSoftwareVersionReadData：",
         "Read software version, return command unrecognized!", "读取 软件版本信息,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetSoftwareVersion(std::move(text)); }},
        {kTimerFeatures, "HandleReadFeaturesData：", "Read features, return command unrecognized!",
         "读取 支持功能,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetFeatures(std::move(text)); }},
        {kTimerLanguages, "HandleReadLanguagesData：", "Read languages, return command unrecognized!",
         "读取 支持语言,返回命令无法识别!",
         [](CDlgMachineInfo& page, std::string text) { page.SetLanguages(std::move(text)); }},
    };
    return table[std::clamp(n, 1, radiolink::kQueryCount) - 1];
}

CDlgMainLink::CDlgMainLink() = default;

CDlgMainLink::~CDlgMainLink() = default;

// ---- Helpers ------------------------------------------------------------------------------------

bool CDlgMainLink::IsEnglish() const {
    return linksvc::LanguageType() == "1";
}

std::string CDlgMainLink::Text(const char* english, const char* chineseUtf8) const {
    return IsEnglish() ? std::string(english) : cp::A(chineseUtf8);
}

int CDlgMainLink::ShowMessage(const std::string& text, const char* caption, unsigned flags) {
    return plat::MessageBox(LinkWindow(), text, caption, flags);
}

void CDlgMainLink::ArmTimer(int id, unsigned periodMs) {
    if (m_nLinkTimer != 0 && m_nLinkTimer != id)
        KillLinkTimer(m_nLinkTimer);
    m_nLinkTimer = id;
    SetLinkTimer(id, periodMs);
}

void CDlgMainLink::StopTimer(int id) {
    KillLinkTimer(id);
    if (m_nLinkTimer == id)
        m_nLinkTimer = 0;
}

void CDlgMainLink::SendFrame(std::span<const std::uint8_t> bytes) {
    const std::size_t n = std::min(bytes.size(), m_txBuf.size() - 1);
    std::copy_n(bytes.begin(), n, m_txBuf.begin());
    m_txBuf[n] = 0;
    m_nTxLen = static_cast<int>(n);
    m_port.Write(bytes.first(n));
    m_tLastSend = plat::Time();
    m_tStepStart = m_tLastSend;
}

std::size_t CDlgMainLink::Poll(std::span<std::uint8_t> buffer) {
    if (buffer.empty())
        return 0;
    return m_port.Read(buffer);
}

bool CDlgMainLink::CheckTimeout(int id, bool nothingRead) {
    const long long now = plat::Time();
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
    FailTransfer(text, Tell::BeforeClose);
}

void CDlgMainLink::ClearReply() {
    m_rxBuf.fill(0);
    m_nRxLen = 0;
}

void CDlgMainLink::LogLine(const std::string& text) {
    linksvc::WriteLog(text);
}

void CDlgMainLink::FailTransfer(const std::string& message, Tell when) {
    if (m_nLinkTimer != 0)
        StopTimer(m_nLinkTimer);
    if (when == Tell::BeforeClose && !message.empty())
        ShowMessage(message);
    CloseComPort();
    if (when == Tell::AfterClose && !message.empty())
        ShowMessage(message);
}

std::string CDlgMainLink::ProgressText(const char* english, const char* chineseUtf8, int step,
                                       int count) const {
    return IsEnglish() ? Format(english, step + 1, count)
                       : cp::Utf8ToAnsi(Format(chineseUtf8, count, step + 1));
}

void CDlgMainLink::ShowProgress(const std::string& text, int pos) {
    SetLinkStatusLine(text);
    SetStatusText(text);
    SetProgressPos(pos);
}

std::string CDlgMainLink::TransferPassword(std::size_t maxLength) {
    const std::string password = cp::Trim(GetDealerPassword());
    if (password.empty()) {
        FailTransfer(Text("the dealer password cannot be empty!", "经销商密码不能为空！"), Tell::BeforeClose);
        return {};
    }
    if (password.size() > maxLength) {
        FailTransfer(Text("the dealer password is too long!", "经销商密码太长！"), Tell::BeforeClose);
        return {};
    }
    return password;
}

bool CDlgMainLink::LoadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) const {
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::uint8_t chunk[65536];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (n < sizeof chunk) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok;
}

// ---- Port layer -----------------------------------------------------------------------------------

bool CDlgMainLink::OpenComPort() {
    const int comPort = linksvc::ComPort();
    if (comPort < 0) {
        ShowMessage(Text("Please select communication port!", "请选择通信端口!"));
        return false;
    }
    if (m_bPortUsed)
        CloseComPort();
    m_bPortUsed = true;

    const plat::SerialOpenResult result = m_port.Open(comPort);
    if (!result.ok()) {
        const std::string name = plat::ComDeviceName(comPort);
        std::string text =
            IsEnglish() ? "Fail to open " + name + "!" : cp::A("打开 ") + name + cp::A(" 失败!");
        if (result.status == plat::SerialOpenStatus::PermissionDenied) {
            const std::string group = result.group.empty() ? std::string("dialout") : result.group;
            if (IsEnglish())
                text += "\nPermission denied on " + result.devicePath + ": join the group \"" + group +
                        "\" (sudo usermod -aG " + group + " $USER) and log in again.";
            else
                text += cp::A("\n没有权限打开 ") + result.devicePath + cp::A("：请把当前用户加入用户组 \"") +
                        group + cp::A("\"（sudo usermod -aG ") + group + cp::A(" $USER），然后重新登录。");
        }
        ShowMessage(text);
        return false;
    }
    SetStatusText(Text("succeed to open the port!", "端口打开成功!"));
    EnableProgramMenu(false);
    return true;
}

bool CDlgMainLink::CloseComPort() {
    plat::Sleep(100);
    m_port.Close();
    SetStatusText(Text("Port is off already!", "端口已关闭!"));
    EnableProgramMenu(true);
    return true;
}

bool CDlgMainLink::SendQuery(std::span<const std::uint8_t> frame) {
    SendFrame(frame.first(std::min<std::size_t>(frame.size(), radiolink::kQueryFrameSize)));
    return true;
}

void CDlgMainLink::DrainComInput() {
    m_port.DiscardInput();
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

// ---- Commands ------------------------------------------------------------------------------------

void CDlgMainLink::OnCommunicationPort() {
    if (IsLinkBusy())
        return;
    {
        CDlgSetComPort dlg(LinkWindow());
        dlg.DoModal();
    }
    std::string pane;
    const int comPort = linksvc::ComPort();
    if (comPort >= 0) {
        EnableProgramMenu(false);
        if (m_pDlgMachineInfo)
            linksvc::EnableMachineInfoRead(m_pDlgMachineInfo, true);
        char text[32];
        std::snprintf(text, sizeof text, "COM%d", comPort);
        pane = text;
        m_bInfoOnly = 1;
        m_bWriteMode = 0;
        SetStatusPaneText(kPanePort, pane);
        if (!QueryRadioInfo())
            EnableProgramMenu(true); // nothing runs: the commands must not stay greyed
    } else if (m_pDlgMachineInfo) {
        linksvc::EnableMachineInfoRead(m_pDlgMachineInfo, false);
    }
    SetStatusPaneText(kPanePort, pane);
}

void CDlgMainLink::OnReadFromRadio() {
    if (IsLinkBusy())
        return;
    if (m_pDlgMachineInfo) {
        m_pDlgMachineInfo->SetFreqBand("");
        m_pDlgMachineInfo->SetSerialNumber("");
        m_pDlgMachineInfo->SetHardwareVersion("");
        m_pDlgMachineInfo->SetSoftwareVersion("");
    }
    m_bInfoOnly = 0;
    m_bWriteMode = 0;
    QueryRadioInfo();
}

void CDlgMainLink::OnWriteToRadio() {
    if (IsLinkBusy())
        return;
    if (m_pDlgMachineInfo)
        m_pDlgMachineInfo->SetFreqBand("");
    m_bInfoOnly = 0;
    m_bWriteMode = 1;
    QueryRadioInfo();
}

void CDlgMainLink::OnUpgradeApp() {
    if (IsLinkBusy())
        return;
    ChooseUpgradeFile();
}

// ---- Information queries -------------------------------------------------------------------------

bool CDlgMainLink::QueryRadioInfo() {
    if (IsLinkBusy())
        return false;
    return SendQueryStep(1);
}

bool CDlgMainLink::QueryHardwareVersion() {
    return SendQueryStep(2);
}
bool CDlgMainLink::QueryDeviceSn() {
    return SendQueryStep(3);
}
bool CDlgMainLink::QuerySoftwareVersion() {
    return SendQueryStep(4);
}
bool CDlgMainLink::QueryFeatures() {
    return SendQueryStep(5);
}
bool CDlgMainLink::QueryLanguages() {
    return SendQueryStep(6);
}

bool CDlgMainLink::SendQueryStep(int n) {
    if (n <= 4 && !OpenComPort())
        return false;
    DrainComInput();
    const auto frame = radiolink::BuildQueryFrame(n);
    ClearReply();
    SendQuery(frame);
    ArmTimer(Query(n).timerId, kQueryPeriodMs);
    return true;
}

void CDlgMainLink::HandleReadFreqData() {
    HandleQueryTick(1);
}
void CDlgMainLink::HandleHardwareVersionReadData() {
    HandleQueryTick(2);
}
void CDlgMainLink::HandleDeviceSnReadData() {
    HandleQueryTick(3);
}
void CDlgMainLink::HandleSoftwareVersionReadData() {
    HandleQueryTick(4);
}
void CDlgMainLink::HandleReadFeaturesData() {
    HandleQueryTick(5);
}
void CDlgMainLink::HandleReadLanguagesData() {
    HandleQueryTick(6);
}

void CDlgMainLink::HandleQueryTick(int n) {
    const QueryInfo& query = Query(n);
    // One byte stays free for the terminating zero of the text handed to the parser.
    const std::size_t room = m_rxBuf.size() - 1 - static_cast<std::size_t>(m_nRxLen);
    if (room == 0) {
        EndWithTimeout(query.timerId); // a reply that overflows its buffer never completes
        return;
    }
    const std::size_t k = Poll(std::span<std::uint8_t>(m_rxBuf.data() + m_nRxLen, room));
    if (k == 0) {
        CheckTimeout(query.timerId, true);
        return;
    }
    const std::span<const std::uint8_t> chunk(m_rxBuf.data() + m_nRxLen, k);
    if (linksvc::LogEnabled()) {
        std::string text = TextUpToZero(chunk);
        text = radiolink::RemoveAnsi(text, "\r\n");
        LogLine("," + cp::A(query.logTag) + text);
    }
    m_nRxLen += static_cast<int>(k);
    // The prompt ends the reply wherever the line split it between polls.
    if (!radiolink::EndsWithPrompt(std::span<const std::uint8_t>(m_rxBuf.data(), m_nRxLen))) {
        CheckTimeout(query.timerId, false);
        return;
    }
    m_rxBuf[m_nRxLen - 2] = 0;
    m_rxBuf[m_nRxLen - 1] = 0;
    m_nRxLen -= 2;
    StopTimer(query.timerId);
    ParseQuery(n, TextUpToZero(std::span<const std::uint8_t>(m_rxBuf.data(), m_nRxLen)));
}

void CDlgMainLink::ParseFreqData(const std::string& reply) {
    ParseQuery(1, reply);
}
void CDlgMainLink::ParseHardwareVersionData(const std::string& reply) {
    ParseQuery(2, reply);
}
void CDlgMainLink::ParseDeviceSnData(const std::string& reply) {
    ParseQuery(3, reply);
}
void CDlgMainLink::ParseSoftwareVersionData(const std::string& reply) {
    ParseQuery(4, reply);
}
void CDlgMainLink::ParseFeaturesData(const std::string& reply) {
    ParseQuery(5, reply);
}
void CDlgMainLink::ParseLanguagesData(const std::string& reply) {
    ParseQuery(6, reply);
}

void CDlgMainLink::ParseQuery(int n, const std::string& reply) {
    const QueryInfo& query = Query(n);
    const bool keepsPort = n == 1 || n == 5;
    if (!keepsPort)
        CloseComPort();
    const std::optional<std::string> answer = radiolink::CleanQueryReply(reply, n);
    if (!answer) {
        if (keepsPort)
            CloseComPort();
        ShowMessage(Text(query.echoEnglish, query.echoChinese));
        return;
    }
    if (m_pDlgMachineInfo)
        query.showAnswer(*m_pDlgMachineInfo, *answer);
    switch (n) {
    case 1: {
        const int band = radiolink::BandTypeFromAnswer(*answer);
        if (band != m_nFreqBand) {
            if (m_bWriteMode == 1) {
                CloseComPort();
                ShowPage(1);
                ShowMessage(Text("Inconsistent frequency range!", "频率范围不一致!"));
                return;
            }
            if (m_pDlg01)
                m_pDlg01->SetFreqRange(band);
        }
        QueryFeatures();
        break;
    }
    case 2:
        QueryDeviceSn();
        break;
    case 3:
        QuerySoftwareVersion();
        break;
    case 4:
        StartReadADData();
        break;
    case 5:
        if (m_pDlg01)
            m_pDlg01->ApplyRadioFeatures(*answer);
        QueryLanguages();
        break;
    case 6:
        if (m_bWriteMode == 1) {
            if (m_pDlg01 && !m_pDlg01->SetRadioLanguages(*answer, true))
                return;
            StartWriteADData();
        } else {
            if (m_pDlg01)
                m_pDlg01->SetRadioLanguages(*answer, false);
            if (m_bInfoOnly == 1) {
                m_bInfoOnly = 0;
                return;
            }
            QueryHardwareVersion();
        }
        break;
    default:
        break;
    }
}

// ---- Step 0 of a read or write: the opening command ------------------------------------------------

void CDlgMainLink::HandleOpeningText(int timerId, std::span<const std::uint8_t> chunk, bool write) {
    // The radio's refusal can reach us in pieces: gather the text of this step (bounded) and wait
    // for more while it ends with the start of "Password Error".
    static constexpr std::string_view kPasswordError = "Password Error";
    static constexpr std::size_t kOpeningTextMax = 64;
    m_strOpeningText.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    if (m_strOpeningText.size() > kOpeningTextMax)
        m_strOpeningText.erase(0, m_strOpeningText.size() - kOpeningTextMax);
    const bool refused = m_strOpeningText.find(kPasswordError) != std::string::npos;
    if (!refused && EndsWithStartOf(m_strOpeningText, kPasswordError)) {
        CheckTimeout(timerId, false); // the step's deadline still holds
        return;
    }
    m_strOpeningText.clear();
    if (refused) {
        StopTimer(timerId);
        int result;
        m_bLinkModal = true;
        {
            CDlgPassword dlg(LinkWindow());
            result = dlg.DoModal();
        }
        m_bLinkModal = false;
        if (result == plat::IDOK) {
            SetDealerPassword(linksvc::TypedPassword());
            if (write)
                WriteADData(0);
            else
                ReadADData(0);
        } else {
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
    m_tLastSend = plat::Time();
    if (!OpenComPort()) {
        StopTimer(timerId);
        return;
    }
}

// ---- Configuration read ----------------------------------------------------------------------------

void CDlgMainLink::StartReadADData() {
    if (!OpenComPort())
        return;
    SetStatusText(Text("Read analog and digital code data ......!", "读取 模拟与数字写码数据 中 ......!"));
    if (!LinkWriteConfigFile(kSizingFile)) {
        FailTransfer("");
        return;
    }
    std::FILE* file = std::fopen(kSizingFile, "rb");
    long size = -1;
    if (file) {
        if (std::fseek(file, 0, SEEK_END) == 0)
            size = std::ftell(file);
        std::fclose(file);
    }
    if (size <= 0) {
        FailTransfer("AdDataTmp.bin not found!");
        return;
    }
    const int blocks = static_cast<int>(xmodem::BlockCount(static_cast<std::size_t>(size)));
    m_nReadStepCount = m_nReadExpected = blocks + 2;
    m_nReadBlocks = 0;
    m_nReadBadBlocks = 0;
    SetProgressRange(0, m_nReadStepCount);
    SetProgressPos(0);
    ReadADData(0);
}

void CDlgMainLink::ReadADData(int step) {
    const std::string password = TransferPassword(kMaxReadPasswordLength);
    if (password.empty())
        return;
    std::string bytes;
    if (step == 0) {
        bytes = radiolink::BuildTransferCommand(false, password);
        m_strOpeningText.clear();
    }
    else
        bytes.assign(1, static_cast<char>(step == 1 ? kC : kAck));
    m_nReadStep = step;
    if (step > m_nReadStepCount - 1)
        m_nReadStepCount = step + 1;
    ComSendADReadData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ShowProgress(ProgressText("reading data, %d/%d is in progress!",
                              "读取模拟与数字写码数据，共 %d 包，第 %d 包开始传送", step, m_nReadStepCount),
                 step + 1);
}

void CDlgMainLink::ComSendADReadData(std::span<const std::uint8_t> bytes) {
    SendFrame(bytes);
    if (linksvc::LogEnabled()) {
        // The opening command carries the dealer password: the log shows it masked.
        std::string text = TextUpToZero(bytes);
        if (m_nReadStep == 0)
            text = radiolink::BuildTransferCommand(
                false, std::string(cp::Trim(GetDealerPassword()).size(), '*'));
        char head[64];
        std::snprintf(head, sizeof head, "%d/%d,%d,", m_nReadStep, m_nReadStepCount,
                      static_cast<int>(bytes.size()));
        LogLine("," + cp::A("ComSendADReadData：") + head + text);
    }
    ClearReply();
    m_tLastSend = plat::Time();
    ArmTimer(kTimerReadData, kTransferPeriodMs);
}

void CDlgMainLink::SendReadControl(std::uint8_t byte) {
    const std::uint8_t frame[1] = {byte};
    SendFrame(frame);
    ClearReply();
    ArmTimer(kTimerReadData, kTransferPeriodMs);
}

void CDlgMainLink::HandleADReadData() {
    // Never read past one block: what the radio sends after it waits in the port for the next poll.
    const std::size_t room = m_nReadStep == 0
                                 ? m_rxBuf.size() - 1
                                 : xmodem::kBlockSize - std::min<std::size_t>(m_nRxLen, xmodem::kBlockSize);
    std::array<std::uint8_t, 1024> chunk{};
    const std::size_t k = Poll(std::span<std::uint8_t>(chunk.data(), std::min(room, chunk.size())));
    if (k == 0) {
        CheckTimeout(kTimerReadData, true);
        return;
    }
    std::span<const std::uint8_t> got(chunk.data(), k);
    if (linksvc::LogEnabled()) {
        char head[32];
        std::snprintf(head, sizeof head, "%d,", static_cast<int>(k));
        LogLine("," + cp::A("HandleADReadData：") + head + TextUpToZero(got) +
                "\r\n HEX:" + radiolink::HexDump(got));
    }
    if (m_nReadStep == 0) {
        got = WithoutPromptTail(got);
        if (got.empty()) {
            CheckTimeout(kTimerReadData, false);
            return;
        }
        if (got[0] != kC) {
            HandleOpeningText(kTimerReadData, got, false);
            return;
        }
    }
    std::copy(got.begin(), got.end(), m_rxBuf.begin() + m_nRxLen);
    m_nRxLen += static_cast<int>(got.size());
    // EOT (the end) and CAN (the radio gives up) count only where a block would start; anything else
    // is gathered to a block's length and judged as a block.
    const bool complete = m_nReadStep == 0 || m_rxBuf[0] == kEot || m_rxBuf[0] == kCan ||
                          m_nRxLen >= static_cast<int>(xmodem::kBlockSize);
    if (!complete) {
        CheckTimeout(kTimerReadData, false);
        return;
    }
    StopTimer(kTimerReadData);
    HandleADReadBlock();
}

bool CDlgMainLink::StoreReadBlock(std::span<const std::uint8_t> data, int index) {
    // The file is made anew by the first block, so nothing of an earlier read is ever loaded.
    std::FILE* file = std::fopen(kReadFile, index == 1 ? "wb" : "r+b");
    if (!file) {
        FailTransfer(
            index == 1
                ? Text("Failed to create AdDataTmp_Read.bin file!", "未能创建 AdDataTmp_Read.bin 文件!")
                : Text("Failed to open AdDataTmp_Read.bin file!", "未能打开 AdDataTmp_Read.bin 文件!"));
        return false;
    }
    bool ok = std::fseek(file, static_cast<long>(index - 1) * static_cast<long>(xmodem::kDataSize),
                         SEEK_SET) == 0 &&
              std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        FailTransfer(Text("Failed to open AdDataTmp_Read.bin file!", "未能打开 AdDataTmp_Read.bin 文件!"));
        return false;
    }
    return true;
}

void CDlgMainLink::HandleADReadBlock() {
    const std::span<const std::uint8_t> answer(m_rxBuf.data(), m_nRxLen);
    if (m_nReadStep == 0) { // the radio's 'C': ask for the first block
        ReadADData(1);
        return;
    }
    if (answer[0] == kEot) {
        CloseComPort();
        if (m_nReadBlocks < m_nReadExpected - 2) {
            // A transfer that ended early is a file too short to load: the loader's own message, and
            // image and pages stay as they were. (Its file may even be an earlier read's, when no
            // block came at all.)
            const res::FileMessage m =
                res::FileFailureMessage(res::FileFailure::ShortRead, linksvc::LanguageType());
            const std::string caption = m.caption ? cp::A(m.caption) : std::string();
            ShowMessage(cp::A(m.text), m.caption ? caption.c_str() : nullptr,
                        plat::MB_OK | (m.caption ? plat::MB_ICONERROR : 0u));
            return;
        }
        if (!LinkReadConfigFile(kReadFile))
            return;
        const std::string text = Text("reading data succeeds!", "读取模拟与数字写码数据成功!");
        SetLinkStatusLine(text);
        ShowMessage(text);
        return;
    }
    if (answer[0] == kCan) {
        FailTransfer(Text("fail to identity back command!", "返回命令无法识别!"));
        return;
    }
    const XmodemBlockStatus status = CheckXmodemBlock(answer, static_cast<std::size_t>(m_nReadBlocks) + 1);
    switch (status) {
    case XmodemBlockStatus::Ok: {
        ++m_nReadBlocks;
        m_nReadBadBlocks = 0;
        // Blocks past the expected count are acknowledged and not stored.
        if (m_nReadBlocks <= m_nReadExpected - 2) {
            if (!StoreReadBlock(answer.subspan(3, xmodem::kDataSize), m_nReadBlocks))
                return;
        }
        ReadADData(m_nReadStep + 1);
        return;
    }
    case XmodemBlockStatus::Duplicate:
        // The radio missed our ACK and sent the block again: acknowledge it once more.
        m_nReadBadBlocks = 0;
        SendReadControl(kAck);
        return;
    default:
        if (++m_nReadBadBlocks > kMaxBlockRetries) {
            FailTransfer(Text("fail to identity back command!", "返回命令无法识别!"));
            return;
        }
        SendReadControl(kNak);
        return;
    }
}

// ---- Configuration write ---------------------------------------------------------------------------

void CDlgMainLink::StartWriteADData() {
    if (m_pDlg01 && !m_pDlg01->CheckPasswordConsistency()) {
        ShowPage(1);
        return;
    }
    if (!linksvc::ChannelNamesUnique(m_pDlg04, m_pDlg05))
        return;
    if (!OpenComPort())
        return;
    SetStatusText(Text("Write analog and digital code data ......!", "写入 模拟与数字写码数据 中 ......!"));
    if (!LinkWriteConfigFile(kWriteFile)) {
        FailTransfer("");
        return;
    }
    if (!LoadWholeFile(kWriteFile, m_sendData)) {
        FailTransfer("AdDataTmp_Write.bin not found!");
        return;
    }
    if (m_sendData.empty()) {
        FailTransfer(Text("writing tool file reading fail!", "读取写码文件错误！"));
        return;
    }
    m_nWriteStepCount = static_cast<int>(xmodem::BlockCount(m_sendData.size())) + 2;
    SetProgressRange(0, m_nWriteStepCount);
    SetProgressPos(0);
    WriteADData(0);
}

void CDlgMainLink::WriteADData(int step) {
    if (step < 0 || step > m_nWriteStepCount - 1) {
        FailTransfer("WriteADData error!", Tell::BeforeClose);
        return;
    }
    const std::string password = TransferPassword(kMaxWritePasswordLength);
    if (password.empty())
        return;
    std::vector<std::uint8_t> bytes;
    if (step == 0) {
        const std::string command = radiolink::BuildTransferCommand(true, password);
        bytes.assign(command.begin(), command.end());
        m_strOpeningText.clear();
    } else if (step == m_nWriteStepCount - 1) {
        bytes.assign(1, kEot);
    } else {
        const std::optional<XmodemBlock> block = BuildXmodemBlock(m_sendData, static_cast<std::size_t>(step));
        if (!block) {
            FailTransfer(Text("writing tool file reading fail!", "读取写码文件错误！"));
            return;
        }
        bytes.assign(block->bytes.begin(), block->bytes.end());
    }
    ShowProgress(ProgressText("writing data, %d/%d is in progress!",
                              "写入模拟与数字写码数据，共 %d 包，第 %d 包开始传送", step, m_nWriteStepCount),
                 step + 1);
    m_nWriteStep = step;
    ComSendADWriteData(bytes);
}

void CDlgMainLink::ComSendADWriteData(std::span<const std::uint8_t> bytes) {
    SendFrame(bytes);
    if (linksvc::LogEnabled()) {
        std::string text = TextUpToZero(bytes);
        if (m_nWriteStep == 0)
            text = radiolink::BuildTransferCommand(
                true, std::string(cp::Trim(GetDealerPassword()).size(), '*'));
        LogLine("," + cp::A("ADWrite data：") + text);
    }
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        CloseComPort();
        const std::string text = Text("writing data succeeds!", "写入模拟与数字写码数据成功!");
        ShowMessage(text);
        SetLinkStatusLine(text);
        SetStatusText(text);
        // With CPS encryption on, the password just written becomes the dealer password.
        if (m_pDlg01 && linksvc::CpsEncryptionOn())
            m_pDlg01->UpdateMainPassword();
        return;
    }
    ClearReply();
    m_tLastSend = plat::Time();
    ArmTimer(kTimerWriteData, kTransferPeriodMs);
}

void CDlgMainLink::HandleADWriteData() {
    std::array<std::uint8_t, 1024> chunk{};
    const std::size_t k = Poll(std::span<std::uint8_t>(chunk.data(), chunk.size() - 1));
    if (k == 0) {
        CheckTimeout(kTimerWriteData, true);
        return;
    }
    std::span<const std::uint8_t> got(chunk.data(), k);
    if (m_nWriteStep == 0) {
        got = WithoutPromptTail(got);
        if (got.empty()) {
            CheckTimeout(kTimerWriteData, false);
            return;
        }
        if (got[0] != kC) {
            HandleOpeningText(kTimerWriteData, got, true);
            return;
        }
    }
    StopTimer(kTimerWriteData);
    CheckADWriteReply(got);
}

void CDlgMainLink::CheckADWriteReply(std::span<const std::uint8_t> reply) {
    const std::uint8_t first = reply.empty() ? 0 : reply[0];
    if (first == kC || first == kAck) {
        WriteADData(m_nWriteStep + 1);
        return;
    }
    if (first == kCan) {
        FailTransfer("Transfor has been canced!");
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Receive error: 0x%X!", first);
    FailTransfer(text);
}

// ---- Firmware upgrade ------------------------------------------------------------------------------

void CDlgMainLink::ChooseUpgradeFile() {
    const std::string& language = linksvc::LanguageType();
    const bool chinese = language == "0" || language == "3";
    const std::string filter = chinese ? cp::A("主机bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||")
                                       : std::string("bin file(*.bin)|*.bin|all file(*.*)|*.*||");
    const std::optional<std::string> path = linksvc::ChooseOpenFile(LinkWindow(), filter);
    if (!path)
        return;
    const std::string trimmed = cp::Trim(*path);
    if (!trimmed.empty())
        StartUpgradeApp(trimmed);
}

void CDlgMainLink::StartUpgradeApp(const std::string& path) {
    if (!OpenComPort())
        return;
    const std::string status = Text("Upgrade the host machine app ......!", "升级主机APP 中 ......!");
    SetStatusText(status);
    SetLinkStatusLine(status);
    if (!LoadWholeFile(path, m_sendData)) {
        FailTransfer("Upgrade software bin file not found!");
        return;
    }
    if (m_sendData.empty()) { // nothing to send: refused before the radio is touched
        FailTransfer(Text("The host machine bin file reading fail!", "读取主机bin文件错误！"));
        return;
    }
    m_strUpgradePath = path;
    m_nWriteStepCount = static_cast<int>(xmodem::BlockCount(m_sendData.size())) + 4;
    SetProgressRange(0, m_nWriteStepCount);
    SetProgressPos(0);
    WriteUpgradeData(0);
}

void CDlgMainLink::WriteUpgradeData(int step) {
    if (step < 0 || step > m_nWriteStepCount - 1) {
        FailTransfer("WriteUpgradeData error!", Tell::BeforeClose);
        return;
    }
    if (TransferPassword(kUnsentPassword).empty())
        return;
    std::vector<std::uint8_t> bytes;
    const char* english = "writing upgrade host machine APP data, %d/%d is in progress!";
    if (step == 0) {
        const char text[] = "reset 1\r\n";
        bytes.assign(text, text + 9);
    } else if (step == 1) {
        bytes.assign(1, '\r');
    } else if (step == 2) {
        const char text[] = "3\r\n";
        bytes.assign(text, text + 3);
    } else if (step == m_nWriteStepCount - 1) {
        bytes.assign(1, kEot);
    } else {
        const std::optional<XmodemBlock> block =
            BuildXmodemBlock(m_sendData, static_cast<std::size_t>(step - 2));
        if (!block) {
            FailTransfer(Text("The host machine bin file reading fail!", "读取主机bin文件错误！"));
            return;
        }
        bytes.assign(block->bytes.begin(), block->bytes.end());
        english = "writing upgrade the host machine APP, %d/%d is in progress!";
    }
    ShowProgress(
        ProgressText(english, "写入升级主机APP数据，共 %d 包，第 %d 包开始传送", step, m_nWriteStepCount),
        step + 1);
    m_nWriteStep = step;
    ComSendUpgradeAppData(bytes);
}

void CDlgMainLink::ComSendUpgradeAppData(std::span<const std::uint8_t> bytes) {
    SendFrame(bytes);
    if (linksvc::LogEnabled())
        LogLine("," + cp::A("ComSendUpgradeAppData data：") + TextUpToZero(bytes));
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        CloseComPort();
        const std::string text = Text("writing UpgradeAPP data succeeds!", "写入升级主机APP成功!");
        ShowMessage(text);
        SetLinkStatusLine(text);
        return;
    }
    ClearReply();
    m_tLastSend = plat::Time();
    ArmTimer(kTimerUpgrade, kTransferPeriodMs);
}

void CDlgMainLink::HandleUpgradeAppData() {
    if (m_nWriteStep <= 1) {
        // The boot menu's texts are gathered, so a prompt split between polls is still recognised; when
        // the buffer is full its older half makes room, as only the newest text can hold the prompt.
        if (m_nRxLen >= static_cast<int>(m_rxBuf.size()) - 1) {
            const int keep = static_cast<int>(m_rxBuf.size()) / 2;
            std::copy(m_rxBuf.begin() + (m_nRxLen - keep), m_rxBuf.begin() + m_nRxLen, m_rxBuf.begin());
            m_nRxLen = keep;
            std::fill(m_rxBuf.begin() + m_nRxLen, m_rxBuf.end(), 0);
        }
        const std::size_t room = m_rxBuf.size() - 1 - static_cast<std::size_t>(m_nRxLen);
        const std::size_t k = Poll(std::span<std::uint8_t>(m_rxBuf.data() + m_nRxLen, room));
        if (k == 0) {
            CheckTimeout(kTimerUpgrade, true);
            return;
        }
        // Zero bytes would end the text early: they are kept out of the gathered text.
        for (std::size_t i = 0; i < k; ++i)
            if (m_rxBuf[m_nRxLen + i] == 0)
                m_rxBuf[m_nRxLen + i] = ' ';
        m_nRxLen += static_cast<int>(k);
        const std::span<const std::uint8_t> text(m_rxBuf.data(), m_nRxLen);
        if (m_nWriteStep == 0 && Contains(text, "Press Any Key to continue")) {
            StopTimer(kTimerUpgrade);
            plat::Sleep(300);
            CloseComPort();
            plat::Sleep(300);
            m_tLastSend = plat::Time();
            if (!OpenComPort())
                return;
            plat::Sleep(300);
            CheckUpgradeReply(text);
        } else if (m_nWriteStep == 1 && Contains(text, "3. update APP")) {
            StopTimer(kTimerUpgrade);
            CheckUpgradeReply(text);
        } else {
            CheckTimeout(kTimerUpgrade, false);
        }
        return;
    }
    std::array<std::uint8_t, 1024> chunk{};
    const std::size_t k = Poll(std::span<std::uint8_t>(chunk.data(), chunk.size() - 1));
    if (k == 0) {
        CheckTimeout(kTimerUpgrade, true);
        return;
    }
    const std::span<const std::uint8_t> got(chunk.data(), k);
    // Waiting for the boot loader's 'C': anything else is dropped. The tail of the menu may still be
    // coming when the choice is sent, and the 'C' then ends the read that carries that tail.
    if (m_nWriteStep == 2 && got[0] != kC && got.back() != kC) {
        if (!CheckTimeout(kTimerUpgrade, false))
            plat::Sleep(100);
        return;
    }
    StopTimer(kTimerUpgrade);
    CheckUpgradeReply(got);
}

void CDlgMainLink::CheckUpgradeReply(std::span<const std::uint8_t> reply) {
    if (m_nWriteStep >= 3) {
        const std::uint8_t first = reply.empty() ? 0 : reply[0];
        const bool accepted = first == kC || first == kAck || (reply.size() >= 2 && reply[1] == kAck);
        // A zero byte is no acknowledgement, and certainly not the end of the upgrade.
        if (!accepted) {
            FailTransfer(first == kCan ? "Transfor has been canced!" : "Receive error!");
            return;
        }
    }
    WriteUpgradeData(m_nWriteStep + 1);
}
