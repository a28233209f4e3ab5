// The firmware upgrade: the radio restarted into its boot menu, the menu's update entry chosen, and
// the firmware file sent as blocks.
#include "link/DlgMainLink.h"

#include "link/DlgMainLinkSteps.h"
#include "link/LinkServices.h"
#include "platform/AnsiText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <limits>

using namespace linkstep;
using radiolink::TextUpToZero;

// ---- Firmware upgrade ------------------------------------------------------------------------------

void CDlgMainLink::OnUpgradeApp() {
    if (!CanStartChain())
        return;
    ChooseUpgradeFile();
}

void CDlgMainLink::ChooseUpgradeFile() {
    const std::string& language = linksvc::LanguageType();
    const bool chinese = language == "0" || language == "3";
    const std::string filter = chinese ? cp::A("主机bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||")
                                       : std::string("bin file(*.bin)|*.bin|all file(*.*)|*.*||");
    const std::optional<std::string> path =
        RunOwnModal([&] { return linksvc::ChooseOpenFile(LinkWindow(), filter); });
    // The path exactly as chosen: "fw.bin " is another file than "fw.bin". Only a name of blanks
    // alone is no name.
    if (!path || cp::Trim(*path).empty())
        return;
    StartUpgradeApp(*path);
}

void CDlgMainLink::StartUpgradeApp(const std::string& path) {
    if (!CanStartChain())
        return;
    BeginChain();
    if (!OpenComPort())
        return;
    const std::string status = Text("Upgrade the host machine app ......!", "升级主机APP 中 ......!");
    SetStatusText(status);
    SetLinkStatusLine(status);
    // The user's choice may be a named pipe or a device: only a regular file is read, without waiting.
    // It stays open for the upgrade and is read a block at a time as the blocks go out.
    if (!m_firmware.Open(path)) {
        FailTransfer("Upgrade software bin file not found!");
        return;
    }
    // Nothing to send, or more blocks than the steps can count: refused before the radio is touched.
    if (m_firmware.Size() == 0 ||
        m_firmware.BlockCount() > static_cast<std::uint64_t>(std::numeric_limits<int>::max() - 4)) {
        FailTransfer(Text("The host machine bin file reading fail!", "读取主机bin文件错误！"));
        return;
    }
    m_strUpgradePath = path;
    m_nWriteStepCount = static_cast<int>(m_firmware.BlockCount()) + 4;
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
        // Read now: a file that has shrunk or fails to read since the start ends the upgrade here.
        const std::optional<XmodemBlock> block = m_firmware.Block(static_cast<std::uint64_t>(step - 2));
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
    ClearReply();
    m_tLastSend = plat::MonotonicSeconds();
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        // The end of the transfer: the radio's answer to it is awaited as a write's is.
        m_firmware.Close();
        m_nEotSentMs = plat::MonotonicMilliseconds();
    }
    ArmTimer(kTimerUpgrade, kTransferPeriodMs);
}

void CDlgMainLink::EndUpgradeWithSuccess() {
    StopTimer(kTimerUpgrade);
    CloseComPort();
    const std::string text = Text("writing UpgradeAPP data succeeds!", "写入升级主机APP成功!");
    const unsigned chain = m_nChain;
    ShowMessage(text);
    if (chain == m_nChain) // else another chain started while the box was up
        SetLinkStatusLine(text);
}

void CDlgMainLink::HandleUpgradeAppData() {
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        HandleTransferEnd(kTimerUpgrade);
        return;
    }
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
            m_tLastSend = plat::MonotonicSeconds();
            if (!OpenComPort()) {
                m_firmware.Close();
                return;
            }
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
