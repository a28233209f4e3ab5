// The radio information queries: the commands that start a chain (port dialog, Read From Radio, Write
// To Radio), the six queries' senders, receivers and parsers, and where each chain goes next.
#include "link/DlgMainLink.h"

#include "link/DlgMainLinkSteps.h"
#include "link/DlgSetComPort.h"
#include "link/LinkServices.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstdio>

using namespace linkstep;
using radiolink::TextUpToZero;

// One row of the query table: what each of the six queries is called and where it goes.
struct CDlgMainLink::QueryInfo {
    int timerId;
    const char* logTag;                                    // UTF-8, ends with the full-width colon
    const char* echoEnglish;                               // message when the reply does not echo the command
    const char* echoChinese;                               // UTF-8
    void (*showAnswer)(LinkMachineInfoPage&, std::string); // into the radio information page's field
};

const CDlgMainLink::QueryInfo& CDlgMainLink::Query(int n) {
    static const QueryInfo table[radiolink::kQueryCount] = {
        {kTimerFreq, "HandleReadFreqData：",
         "Read frequency band information data, return command unrecognized!",
         "读取 频段信息数据,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetFreqBand(std::move(text)); }},
        {kTimerHardwareVersion, "HandleHardwareVersionReadData：",
         "Read hardware version, return command unrecognized!", "读取 硬件版本信息,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetHardwareVersion(std::move(text)); }},
        {kTimerDeviceSn, "HandleDeviceSnReadData：",
         "Read device serial number, return command unrecognized!", "读取 设备序列号,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetSerialNumber(std::move(text)); }},
        {kTimerSoftwareVersion, "HandleSoftwareVersionReadData：",
         "Read software version, return command unrecognized!", "读取 软件版本信息,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetSoftwareVersion(std::move(text)); }},
        {kTimerFeatures, "HandleReadFeaturesData：", "Read features, return command unrecognized!",
         "读取 支持功能,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetFeatures(std::move(text)); }},
        {kTimerLanguages, "HandleReadLanguagesData：", "Read languages, return command unrecognized!",
         "读取 支持语言,返回命令无法识别!",
         [](LinkMachineInfoPage& page, std::string text) { page.SetLanguages(std::move(text)); }},
    };
    return table[std::clamp(n, 1, radiolink::kQueryCount) - 1];
}

// ---- Commands ------------------------------------------------------------------------------------

void CDlgMainLink::OnCommunicationPort() {
    if (!CanStartChain())
        return;
    {
        // The dialog lives only in this block, so it is destroyed before the chosen port is read
        // and a chain starts.
        CDlgSetComPort dlg(LinkWindow());
        RunOwnModal([&] { return dlg.DoModal(); });
    }
    std::string pane;
    // A negative port means none is set: the pane text stays empty, so the status pane is cleared
    // and the read button is disabled.
    const int comPort = linksvc::ComPort();
    if (comPort >= 0) {
        EnableProgramMenu(false);
        if (LinkMachineInfoPage* info = MachineInfoPageForLink())
            info->EnableReadButton(true);
        char text[32];
        std::snprintf(text, sizeof text, "COM%d", comPort);
        pane = text;
        // Info-only stops the chain after the languages reply. ChainReadsConfiguration is false
        // here, so the band, features and languages go straight to the system page.
        m_bInfoOnly = 1;
        m_bWriteMode = 0;
        SetStatusPaneText(kPanePort, pane);
        // The menu was greyed before the chain; when no query is sent, nothing would give it back.
        if (!QueryRadioInfo())
            EnableProgramMenu(true); // nothing runs: the commands must not stay greyed
    } else if (LinkMachineInfoPage* info = MachineInfoPageForLink()) {
        info->EnableReadButton(false);
    }
    SetStatusPaneText(kPanePort, pane);
}

void CDlgMainLink::OnReadFromRadio() {
    if (!CanStartChain())
        return;
    if (LinkMachineInfoPage* info = MachineInfoPageForLink()) {
        info->SetFreqBand("");
        info->SetSerialNumber("");
        info->SetHardwareVersion("");
        info->SetSoftwareVersion("");
    }
    // With both flags zero the chain is a configuration read. It runs 1, 5, 6, 2, 3, 4 and then
    // StartReadADData, holding the features and languages until the image loads.
    m_bInfoOnly = 0;
    m_bWriteMode = 0;
    QueryRadioInfo();
}

void CDlgMainLink::OnWriteToRadio() {
    if (!CanStartChain())
        return;
    if (LinkMachineInfoPage* info = MachineInfoPageForLink())
        info->SetFreqBand("");
    m_bInfoOnly = 0;
    // Write mode runs 1, 5, 6 and then StartWriteADData. A band that differs from m_nFreqBand
    // stops it at query 1.
    m_bWriteMode = 1;
    QueryRadioInfo();
}

// ---- Information queries -------------------------------------------------------------------------

bool CDlgMainLink::QueryRadioInfo() {
    if (!CanStartChain())
        return false;
    // Only the chain's first query goes through CanStartChain and BeginChain; the later queries
    // are sent from ParseQuery.
    BeginChain();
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
    // Only queries 1 to 4 open the port. Query 5 follows 1 and query 6 follows 5, and ParseQuery
    // keeps the port open after both.
    if (n <= 4 && !OpenComPort())
        return false;
    // Stale input is drained and the reply buffer emptied before the frame goes out, so the reply
    // gathered starts with this query's answer.
    DrainComInput();
    const auto frame = radiolink::BuildQueryFrame(n);
    ClearReply();
    SendQuery(frame);
    // Each tick of this timer lands in the matching Handle...Data method, which calls
    // HandleQueryTick with the same n.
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
    // A parked reply is already complete and trimmed; it is only finished once StillParked reports
    // false.
    if (m_bParked) {
        if (!StillParked())
            FinishQuery(n);
        return;
    }
    // One byte stays free for the terminating zero of the text handed to the parser.
    const std::size_t room = m_rxBuf.size() - 1 - static_cast<std::size_t>(m_nRxLen);
    if (room == 0) {
        EndWithTimeout(query.timerId); // a reply that overflows its buffer never completes
        return;
    }
    // New bytes are appended after those already gathered, so a reply arriving over several ticks
    // builds up in m_rxBuf.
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
    // The last two gathered bytes are zeroed and dropped from the length, so the text given to the
    // parser stops before them.
    m_rxBuf[m_nRxLen - 2] = 0;
    m_rxBuf[m_nRxLen - 1] = 0;
    m_nRxLen -= 2;
    // The band, feature and language replies go to the system settings page, and query 4 goes on to
    // save every page: under a page's own modal window they wait.
    if (n != 2 && n != 3 && ParkWhileForeignModal())
        return;
    FinishQuery(n);
}

void CDlgMainLink::FinishQuery(int n) {
    // The timer is stopped before parsing, so no further tick of this query runs while the parser
    // shows messages or sends the next query.
    StopTimer(Query(n).timerId);
    // TextUpToZero ends the text at the first zero byte, at the latest at the two bytes zeroed
    // above.
    ParseQuery(n, TextUpToZero(std::span<const std::uint8_t>(m_rxBuf.data(), m_nRxLen)));
}

// Each Parse...Data method only forwards its query number to ParseQuery.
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

bool CDlgMainLink::ChainReadsConfiguration() const {
    // True only for a chain started by Read From Radio, where both flags are zero.
    return m_bWriteMode == 0 && m_bInfoOnly == 0;
}

void CDlgMainLink::ParseQuery(int n, const std::string& reply) {
    const QueryInfo& query = Query(n);
    // Queries 1 and 5 are followed by 5 and 6, which do not open the port, so the port stays open
    // after them; every other query closes it before its reply is checked.
    const bool keepsPort = n == 1 || n == 5;
    if (!keepsPort)
        CloseComPort();
    // An empty optional means CleanQueryReply rejected the reply, and the chain ends with the
    // query's own message.
    const std::optional<std::string> answer = radiolink::CleanQueryReply(reply, n);
    // The port is closed on every rejected reply, so a failed chain never leaves it open.
    if (!answer) {
        if (keepsPort)
            CloseComPort();
        ShowMessage(Text(query.echoEnglish, query.echoChinese));
        return;
    }
    // Without a machine information page the answer is not shown, but the chain still goes on.
    if (LinkMachineInfoPage* info = MachineInfoPageForLink())
        query.showAnswer(*info, *answer);
    switch (n) {
    case 1: {
        const int band = radiolink::BandTypeFromAnswer(*answer);
        if (band != m_nFreqBand) {
            // In a write, a band that differs from m_nFreqBand closes the port, shows page 1 and
            // ends the chain before anything is written.
            if (m_bWriteMode == 1) {
                CloseComPort();
                ShowPage(1);
                ShowMessage(Text("Inconsistent frequency range!", "频率范围不一致!"));
                return;
            }
            // Before a configuration read the band is left alone: the image read brings its own band,
            // and a read that fails changes nothing.
            LinkSystemPage* system = SystemPageForLink();
            if (system && !ChainReadsConfiguration())
                system->SetFreqRange(band);
        }
        // The features query follows whether or not the band changed.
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
        // Query 4 is the last one only in a configuration read; info-only and write chains end at
        // query 6.
        StartReadADData();
        break;
    case 5:
        if (ChainReadsConfiguration())
            m_heldFeatures = *answer;
        else if (LinkSystemPage* system = SystemPageForLink())
            system->ApplyRadioFeatures(*answer);
        QueryLanguages();
        break;
    case 6:
        if (m_bWriteMode == 1) {
            LinkSystemPage* system = SystemPageForLink();
            // A refused language list (SetRadioLanguages returning false) ends the chain before
            // the write. Without a system page the write goes ahead.
            if (system && !system->SetRadioLanguages(*answer, true))
                return;
            StartWriteADData();
        } else {
            if (ChainReadsConfiguration())
                m_heldLanguages = *answer;
            else if (LinkSystemPage* system = SystemPageForLink())
                system->SetRadioLanguages(*answer, false);
            if (m_bInfoOnly == 1) {
                // The flag is cleared here, so a later chain does not stop early unless its own
                // command sets the flag again.
                m_bInfoOnly = 0;
                return;
            }
            // Queries 2 and 3 only fill the information page, then lead to query 4.
            QueryHardwareVersion();
        }
        break;
    default:
        break;
    }
}
