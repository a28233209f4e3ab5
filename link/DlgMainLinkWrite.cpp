// The configuration write: the pages checked and saved, the opening command, one block per answer
// of the radio, and the end of the transfer.
#include "link/DlgMainLink.h"

#include "link/DlgMainLinkSteps.h"
#include "link/LinkServices.h"
#include "platform/AnsiText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <cstdio>

using namespace linkstep;
using radiolink::TextUpToZero;

// ---- Configuration write ---------------------------------------------------------------------------

void CDlgMainLink::StartWriteADData() {
    // The pages' checks and the image writer tell the user what is wrong in a box of their own, in
    // which another command may start a chain: this one then ends where it stands.
    const unsigned chain = m_nChain;
    LinkSystemPage* system = SystemPageForLink();
    if (system && !system->CheckPasswordConsistency()) {
        if (chain == m_nChain)
            ShowPage(1);
        return;
    }
    if (!linksvc::ChannelNamesUnique(DigitalPageForLink(), AnalogPageForLink()))
        return;
    if (!OpenComPort())
        return;
    SetStatusText(Text("Write analog and digital code data ......!", "写入 模拟与数字写码数据 中 ......!"));
    if (!LinkWriteConfigFile(kWriteFile)) {
        if (chain == m_nChain)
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
    m_nEotResends = 0;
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
            text =
                radiolink::BuildTransferCommand(true, std::string(cp::Trim(GetDealerPassword()).size(), '*'));
        LogLine("," + cp::A("ADWrite data：") + text);
    }
    ClearReply();
    m_tLastSend = plat::MonotonicSeconds();
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        // The end of the transfer: the radio's answer to it is awaited a second at most.
        m_nEotSentMs = plat::MonotonicMilliseconds();
    }
    ArmTimer(kTimerWriteData, kTransferPeriodMs);
}

// The firmware upgrade ends here too: only the EOT's sender, the success and the refusal's message are
// its own.
void CDlgMainLink::HandleTransferEnd(int timerId) {
    const bool upgrade = timerId == kTimerUpgrade;
    const auto succeed = [&] { upgrade ? EndUpgradeWithSuccess() : EndWriteWithSuccess(); };
    if (m_bParked) {
        if (!StillParked())
            succeed();
        return;
    }
    std::array<std::uint8_t, 1024> chunk{};
    const std::size_t k = Poll(std::span<std::uint8_t>(chunk.data(), chunk.size() - 1));
    if (k == 0) {
        // A radio may take the end without a word: a second of silence is its consent.
        if (plat::MonotonicMilliseconds() - m_nEotSentMs >= kEotAnswerMs && !ParkWhileForeignModal())
            succeed();
        return;
    }
    const std::uint8_t first = chunk[0];
    if (first == kAck) {
        // The write's success hands the settings page's password over: not under a page's own modal
        // window.
        if (!ParkWhileForeignModal())
            succeed();
        return;
    }
    if (first == kNak && m_nEotResends < kMaxEotResends) {
        ++m_nEotResends;
        const std::uint8_t eot[1] = {kEot};
        if (upgrade)
            ComSendUpgradeAppData(eot);
        else
            ComSendADWriteData(eot);
        return;
    }
    // A refused end (CAN, another byte, or NAK to every EOT) is no success.
    if (upgrade) {
        FailTransfer("Receive error!");
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Receive error: 0x%X!", first);
    FailTransfer(text);
}

void CDlgMainLink::EndWriteWithSuccess() {
    StopTimer(kTimerWriteData);
    CloseComPort();
    OnConfigWrittenToRadio();
    // With CPS encryption on, the password just written becomes the dealer password.
    LinkSystemPage* system = SystemPageForLink();
    if (system && linksvc::CpsEncryptionOn())
        system->UpdateMainPassword();
    const std::string text = Text("writing data succeeds!", "写入模拟与数字写码数据成功!");
    const unsigned chain = m_nChain;
    ShowMessage(text);
    if (chain != m_nChain) // another chain started while the box was up: the texts are its own now
        return;
    SetLinkStatusLine(text);
    SetStatusText(text);
}

void CDlgMainLink::HandleADWriteData() {
    if (m_nWriteStep >= m_nWriteStepCount - 1) {
        HandleTransferEnd(kTimerWriteData);
        return;
    }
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
        const std::span<const std::uint8_t> c = OpeningC(got);
        if (c.empty()) {
            HandleOpeningText(kTimerWriteData, got, true);
            return;
        }
        got = c;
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
