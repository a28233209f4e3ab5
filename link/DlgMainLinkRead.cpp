// The configuration read: the opening command, the blocks received and checked, and the image loaded
// when the radio has sent them all.
#include "link/DlgMainLink.h"

#include "image/ADData.h"
#include "image/ImageFile.h"
#include "link/DlgMainLinkSteps.h"
#include "link/LinkServices.h"
#include "platform/AnsiText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "res/Strings.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace linkstep;
using radiolink::TextUpToZero;

// ---- Configuration read ----------------------------------------------------------------------------

void CDlgMainLink::StartReadADData() {
    if (!OpenComPort())
        return;
    SetStatusText(Text("Read analog and digital code data ......!", "读取 模拟与数字写码数据 中 ......!"));
    const unsigned chain = m_nChain;
    if (!LinkWriteConfigFile(kSizingFile)) {
        if (chain == m_nChain) // (the writer's message may have seen another chain start)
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
    } else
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
    m_nReadLineMs = plat::MonotonicMilliseconds();
    if (linksvc::LogEnabled()) {
        // The opening command carries the dealer password: the log shows it masked.
        std::string text = TextUpToZero(bytes);
        if (m_nReadStep == 0)
            text = radiolink::BuildTransferCommand(false,
                                                   std::string(cp::Trim(GetDealerPassword()).size(), '*'));
        char head[64];
        std::snprintf(head, sizeof head, "%d/%d,%d,", m_nReadStep, m_nReadStepCount,
                      static_cast<int>(bytes.size()));
        LogLine("," + cp::A("ComSendADReadData：") + head + text);
    }
    ClearReply();
    m_tLastSend = plat::MonotonicSeconds();
    ArmTimer(kTimerReadData, kTransferPeriodMs);
}

void CDlgMainLink::SendReadControl(std::uint8_t byte) {
    const std::uint8_t frame[1] = {byte};
    SendFrame(frame);
    m_nReadLineMs = plat::MonotonicMilliseconds();
    ClearReply();
    ArmTimer(kTimerReadData, kTransferPeriodMs);
}

void CDlgMainLink::HandleADReadData() {
    if (m_bParked) {
        if (!StillParked()) {
            StopTimer(kTimerReadData);
            HandleADReadBlock();
        }
        return;
    }
    // Never read past one block: what the radio sends after it waits in the port for the next poll.
    // (While the line is drained after a bad block, everything there is taken and dropped.)
    const std::size_t room = m_nReadStep == 0 || m_bReadDraining
                                 ? m_rxBuf.size() - 1
                                 : xmodem::kBlockSize - std::min<std::size_t>(m_nRxLen, xmodem::kBlockSize);
    std::array<std::uint8_t, 1024> chunk{};
    const std::size_t k = Poll(std::span<std::uint8_t>(chunk.data(), std::min(room, chunk.size())));
    std::span<const std::uint8_t> got(chunk.data(), k);
    if (k != 0 && linksvc::LogEnabled()) {
        char head[32];
        std::snprintf(head, sizeof head, "%d,", static_cast<int>(k));
        LogLine("," + cp::A("HandleADReadData：") + head + TextUpToZero(got) +
                "\r\n HEX:" + radiolink::HexDump(got));
    }
    if (k != 0)
        m_nReadLineMs = plat::MonotonicMilliseconds();
    if (m_bReadDraining) {
        WaitForQuietLine();
        return;
    }
    if (k == 0) {
        if (!CheckTimeout(kTimerReadData, true) && m_nReadStep != 0)
            AnswerQuietLine();
        return;
    }
    if (m_nReadStep == 0) {
        got = WithoutPromptTail(got);
        if (got.empty()) {
            CheckTimeout(kTimerReadData, false);
            return;
        }
        const std::span<const std::uint8_t> c = OpeningC(got);
        if (c.empty()) {
            HandleOpeningText(kTimerReadData, got, false);
            return;
        }
        got = c;
    }
    std::copy(got.begin(), got.end(), m_rxBuf.begin() + m_nRxLen);
    m_nRxLen += static_cast<int>(got.size());
    // EOT (the end) and CAN (the radio gives up) count only where a block would start; what starts
    // with any other byte but SOH is a bad block from that byte on; the rest is gathered to a
    // block's length and judged as a block.
    const bool complete =
        m_nReadStep == 0 || m_rxBuf[0] != kSoh || m_nRxLen >= static_cast<int>(xmodem::kBlockSize);
    if (!complete) {
        CheckTimeout(kTimerReadData, false);
        return;
    }
    // The end of the blocks loads the image and refreshes every page: not under a page's own modal
    // window.
    if (m_nReadStep != 0 && m_rxBuf[0] == kEot && ParkWhileForeignModal())
        return;
    StopTimer(kTimerReadData);
    HandleADReadBlock();
}

bool CDlgMainLink::StoreReadBlock(std::span<const std::uint8_t> data, int index) {
    // The file is made anew by the first block, so nothing of an earlier read is ever loaded.
    // Only a regular file, opened without waiting: a named pipe in its place would hold the link up.
    const int fd = plat::OpenRegularFile(kReadFile, index == 1 ? O_WRONLY | O_CREAT | O_TRUNC : O_RDWR);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, index == 1 ? "wb" : "r+b");
    if (!file) {
        if (fd >= 0)
            ::close(fd);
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

bool CDlgMainLink::LoadReadImage() {
    // The radio's feature and language replies take effect only with an image that loads: applied
    // right before the load, so the refresh that follows it shows the image read under them, as when
    // they are applied at once. A file that cannot be loaded leaves them unapplied, and the loader's
    // message says why.
    const auto scratch = std::make_unique<ADData>();
    if (LoadImageFile(kReadFile, *scratch) == LoadImageResult::Ok) {
        if (LinkSystemPage* system = SystemPageForLink()) {
            if (m_heldFeatures)
                system->ApplyRadioFeatures(*m_heldFeatures);
            if (m_heldLanguages)
                system->SetRadioLanguages(*m_heldLanguages, false);
        }
    }
    m_heldFeatures.reset();
    m_heldLanguages.reset();
    return LinkReadConfigFile(kReadFile);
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
        if (!LoadReadImage())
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
        AnswerBadBlockWhenQuiet();
        return;
    }
}

bool CDlgMainLink::CountBadBlock() {
    if (++m_nReadBadBlocks > kMaxBlockRetries) {
        FailTransfer(Text("fail to identity back command!", "返回命令无法识别!"));
        return false;
    }
    return true;
}

void CDlgMainLink::AnswerBadBlockWhenQuiet() {
    if (!CountBadBlock())
        return;
    // As XMODEM receivers do: whatever is still coming (the rest of a block that came one byte off, a
    // burst of noise) is dropped first, so the block the NAK asks for again is read from its start.
    // One stray byte then costs one resend, not the read. The ticks go on meanwhile; nothing waits.
    m_bReadDraining = true;
    ClearReply();
    ArmTimer(kTimerReadData, kTransferPeriodMs);
}

void CDlgMainLink::WaitForQuietLine() {
    if (plat::MonotonicMilliseconds() - m_nReadLineMs < kReadQuietMs) {
        CheckTimeout(kTimerReadData, false); // a line that never falls quiet meets the step's deadline
        return;
    }
    m_bReadDraining = false;
    SendReadControl(kNak);
}

void CDlgMainLink::AnswerQuietLine() {
    const long long quiet = plat::MonotonicMilliseconds() - m_nReadLineMs;
    if (m_nRxLen > 0) {
        // A block that stopped short (a byte of it lost on the line) is a bad block: the line has
        // been quiet as long as a bad block's NAK waits for, so it goes out on the next tick.
        if (quiet >= kReadQuietMs)
            AnswerBadBlockWhenQuiet();
        return;
    }
    if (quiet < kReadSilenceMs || !CountBadBlock())
        return;
    // Nothing where a block is due: our ACK (or 'C') may have been lost, and the radio waits for it
    // as we wait for the block. Asked for again as XMODEM receivers do; a block already taken then
    // comes as a repeat and is acknowledged only. The radio has still said nothing, so the step's
    // time-out runs on from the send it has not answered.
    const long long lastSend = m_tLastSend;
    const long long stepStart = m_tStepStart;
    SendReadControl(m_nReadStep == 1 ? kC : kNak);
    m_tLastSend = lastSend;
    m_tStepStart = stepStart;
}
