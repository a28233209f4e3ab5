// The radio link: the part of the main form that talks to the radio over the COM port.
//
// Everything runs on the UI thread as a chain of steps driven by window timers of the main form: a
// step sends one frame and arms the timer of the reply it waits for; each tick polls the port once;
// when the reply is complete the tick's handler kills its timer, judges the reply and either ends the
// chain or performs the next step. At most one link timer runs at a time, and a chain that ends, for
// whatever reason, leaves no timer running and the port closed (a port-dialog chain, and a write
// stopped by a page check before it opened the port, end with it closed too).
//
// `CDlgMain` derives from this class. What the link needs of the window (its timers, the status bar,
// the menu, the progress bar, the hidden status line, the message-box owner and the whole-image file
// operations) it reaches through the pure virtuals at the end, which `CDlgMain` implements. The pages
// it reaches only through the views of core/DlgMainBase.h (`SystemPageForLink` and the others): the
// link sits below the pages and never includes them.
//
// One source file per chain: DlgMainLinkQuery.cpp (the commands and the information queries),
// DlgMainLinkRead.cpp, DlgMainLinkWrite.cpp and DlgMainLinkUpgrade.cpp; DlgMainLink.cpp holds what they
// share (the port layer, the timer dispatch, the start and stop of a chain, the steps' helpers and the
// opening command's answers).
#pragma once

#include "core/DlgMainBase.h"
#include "link/FirmwareFile.h"
#include "platform/SerialPort.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QWidget;

class CDlgMainLink : public CDlgMainBase {
public:
    // Timer ids and periods on the main form's window.
    enum : int {
        kTimerReadData = 5,
        kTimerWriteData = 6,
        kTimerFreq = 20,
        kTimerHardwareVersion = 21,
        kTimerDeviceSn = 22,
        kTimerSoftwareVersion = 23,
        kTimerUpgrade = 24,
        kTimerFeatures = 25,
        kTimerLanguages = 26,
    };
    static constexpr unsigned kQueryPeriodMs = 50;
    // The block transfers poll every millisecond: a block takes 11.5 ms on the line at 115200 baud,
    // and every tick of delay before the answer is lost for each of the 820 blocks. A poll that
    // finds nothing costs one non-blocking read.
    static constexpr unsigned kTransferPeriodMs = 1;
    // A poll that finds nothing this many whole seconds after the last send ends the exchange.
    static constexpr long long kReplyTimeoutSeconds = 3;
    // However much the radio keeps sending, one step never lasts longer than this.
    static constexpr long long kStepDeadlineSeconds = 10;
    // Bad blocks of the configuration read answered with NAK before the read gives up.
    static constexpr int kMaxBlockRetries = 10;
    // A bad block is answered only once the line has been quiet this long (on the monotonic clock),
    // what arrives until then dropped: the rest of a block that came one byte off, say, so that the
    // block sent again is read from its start. Well above the gaps a USB-serial adapter leaves in a
    // block (its latency timer, 16 ms on common adapters).
    static constexpr long long kReadQuietMs = 100;
    // Silence this long where a block is due (after an ACK, or the 'C' that asks for the first block)
    // is answered as a bad block is: the radio may never have had that answer. Well inside the
    // step's time-out, which these answers do not put off.
    static constexpr long long kReadSilenceMs = 1000;
    // After the EOT that ends a write or an upgrade, how long the radio's answer is awaited, and how
    // many times a NAK to it has the EOT sent again.
    static constexpr long long kEotAnswerMs = 1000;
    static constexpr int kMaxEotResends = 10;

    // Menu commands of the radio link.
    enum : int {
        kCmdCommunicationPort = 32774,
        kCmdReadFromRadio = 32775,
        kCmdWriteToRadio = 32776,
        kCmdUpgradeApp = 32777,
    };
    // Status bar: the message pane and the pane showing the chosen port.
    static constexpr int kPaneMessage = 0;
    static constexpr int kPanePort = 1001;

    // Temporary files of the transfers, in the current directory.
    static constexpr const char* kSizingFile = "AdDataTmp.bin";
    static constexpr const char* kReadFile = "AdDataTmp_Read.bin";
    static constexpr const char* kWriteFile = "AdDataTmp_Write.bin";

    CDlgMainLink();
    ~CDlgMainLink() override;
    CDlgMainLink(const CDlgMainLink&) = delete;
    CDlgMainLink& operator=(const CDlgMainLink&) = delete;

    // ---- Port layer ----------------------------------------------------------------------------
    // Opens the port of `theApp.m_nComPort` (closing one held before); false after a message.
    bool OpenComPort();
    // Pauses 100 ms, closes the port, says so in the status bar and enables the radio commands.
    bool CloseComPort();
    // Sends one 15-byte query frame.
    bool SendQuery(std::span<const std::uint8_t> frame);
    // Drops whatever input the port still holds, then pauses 50 ms.
    void DrainComInput();
    // Text of the status bar's message pane (ANSI).
    void SetStatusText(const std::string& text);
    // Enables or greys Read From Radio, Write To Radio and Upgrade APP in the menu.
    void EnableProgramMenu(bool enable);

    // ---- Timer dispatch ------------------------------------------------------------------------
    // The main form's timer handler passes every id here first; true when it was a link timer.
    bool OnLinkTimer(int nIDEvent);
    // Id of the link timer running now, 0 when none.
    int RunningLinkTimer() const { return m_nLinkTimer; }
    // True while a chain runs (a timer armed, or the password dialog open).
    bool IsLinkBusy() const { return m_nLinkTimer != 0 || m_bLinkModal; }
    // A new chain may start: none runs, and the window has not been closed.
    bool CanStartChain() const { return !m_bStopped && !IsLinkBusy(); }
    // The main window is closing: the exchange in course stops at once (its timer killed, the port
    // released without pause or texts), what it would still do after a box or dialog now up is
    // dropped, and from now on the link shows no message and starts no chain.
    void StopLink();
    bool IsComPortOpen() const { return m_port.IsOpen(); }

    // ---- Commands ------------------------------------------------------------------------------
    void OnCommunicationPort();
    void OnReadFromRadio();
    void OnWriteToRadio();
    void OnUpgradeApp();

    // ---- Information queries -------------------------------------------------------------------
    // Opens the port, drains it, sends query 1 and arms its timer; false (after the link's own
    // message) when no port is chosen or it cannot be opened, and when another chain is running.
    bool QueryRadioInfo() override;
    bool QueryHardwareVersion();
    bool QueryDeviceSn();
    bool QuerySoftwareVersion();
    bool QueryFeatures();
    bool QueryLanguages();

    void HandleReadFreqData();
    void HandleHardwareVersionReadData();
    void HandleDeviceSnReadData();
    void HandleSoftwareVersionReadData();
    void HandleReadFeaturesData();
    void HandleReadLanguagesData();

    void ParseFreqData(const std::string& reply);
    void ParseHardwareVersionData(const std::string& reply);
    void ParseDeviceSnData(const std::string& reply);
    void ParseSoftwareVersionData(const std::string& reply);
    void ParseFeaturesData(const std::string& reply);
    void ParseLanguagesData(const std::string& reply);

    // ---- Configuration read --------------------------------------------------------------------
    void StartReadADData();
    void ReadADData(int step);
    void ComSendADReadData(std::span<const std::uint8_t> bytes);
    void HandleADReadData();
    void HandleADReadBlock();

    // ---- Configuration write -------------------------------------------------------------------
    void StartWriteADData();
    void WriteADData(int step);
    void ComSendADWriteData(std::span<const std::uint8_t> bytes);
    void HandleADWriteData();
    void CheckADWriteReply(std::span<const std::uint8_t> reply);
    // A tick after the EOT that ends a write (timer kTimerWriteData) or an upgrade (kTimerUpgrade):
    // ACK, or a second of silence, completes the transfer; NAK has the EOT sent again (up to
    // kMaxEotResends times); anything else, or one NAK too many, ends it with the transfer's
    // receive-error message.
    void HandleTransferEnd(int timerId);

    // ---- Firmware upgrade ----------------------------------------------------------------------
    void ChooseUpgradeFile();
    void StartUpgradeApp(const std::string& path);
    void WriteUpgradeData(int step);
    void ComSendUpgradeAppData(std::span<const std::uint8_t> bytes);
    void HandleUpgradeAppData();
    void CheckUpgradeReply(std::span<const std::uint8_t> reply);

    // Progress of the transfer in course (or last run), for the window and for tests.
    int ReadStep() const { return m_nReadStep; }
    int ReadStepCount() const { return m_nReadStepCount; }
    int WriteStep() const { return m_nWriteStep; }
    int WriteStepCount() const { return m_nWriteStepCount; }

protected:
    // ---- What the window gives the link ----------------------------------------------------------
    // Window timers by id on the main form (arming a running id restarts it).
    virtual void SetLinkTimer(int id, unsigned periodMs) = 0;
    virtual void KillLinkTimer(int id) = 0;
    // Owner of the link's message boxes and dialogs.
    virtual QWidget* LinkWindow() = 0;
    // Text of a status bar pane (kPaneMessage or kPanePort), ANSI.
    virtual void SetStatusPaneText(int paneId, const std::string& text) = 0;
    // Enables or greys one command of the "Program" menu shown now.
    virtual void EnableMenuCommand(int commandId, bool enable) = 0;
    // Progress bar 1009.
    virtual void SetProgressRange(int lower, int upper) = 0;
    virtual void SetProgressPos(int pos) = 0;
    // Hidden status line, static 1020 (ANSI).
    virtual void SetLinkStatusLine(const std::string& text) = 0;
    // Commits every page and writes the image to `path`; false after the writer's own message.
    virtual bool LinkWriteConfigFile(const std::string& path) = 0;
    // Loads the image from `path` and refreshes every page; false after the loader's own message,
    // with image and pages as they were.
    virtual bool LinkReadConfigFile(const std::string& path) = 0;
    // A write has completed: the radio holds the image the write's LinkWriteConfigFile committed.
    // Called once, before the success message. Nothing here.
    virtual void OnConfigWrittenToRadio() {}

private:
    struct QueryInfo;
    static const QueryInfo& Query(int n);

    bool IsEnglish() const;
    std::string Text(const char* english, const char* chineseUtf8) const;
    int ShowMessage(const std::string& text, const char* caption = nullptr, unsigned flags = 0);

    void ArmTimer(int id, unsigned periodMs);
    void StopTimer(int id);
    void SendFrame(std::span<const std::uint8_t> bytes);
    // One poll into `buffer`; the bytes actually read.
    std::size_t Poll(std::span<std::uint8_t> buffer);
    // Ends the exchange of timer `id` with the time-out message when nothing came for three seconds
    // (`nothingRead`) or the step outlived its deadline; true when it did.
    bool CheckTimeout(int id, bool nothingRead);
    void EndWithTimeout(int id);
    void ClearReply();
    void LogLine(const std::string& text);
    // A modal window the link did not open is up (a page's message box, a picker): a step that saves
    // or refreshes pages must not run under it.
    bool ForeignModalShowing() const;
    // True when the reply at hand has to wait for such a window: the reply is kept ("parked"), the
    // step's timer keeps ticking, and each tick looks again before anything else (StillParked).
    bool ParkWhileForeignModal();
    // On a tick with a parked reply: true when it still has to wait (nothing else to do on this
    // tick), false when the window has closed and the parked reply is to be handled now. Untouched
    // (false) without a parked reply.
    bool StillParked();
    // Runs the link's own modal window (message box, dialog) with it counted as the link's.
    template <typename Run> auto RunOwnModal(Run run) {
        ++m_nOwnModals;
        struct Done {
            int& n;
            ~Done() { --n; }
        } done{m_nOwnModals};
        return run();
    }

    // A radio command starts its chain here: from a reset state (steps, counters, buffers, held
    // replies, the data to send), whatever the chain before left, and under a new chain number.
    void BeginChain();
    bool SendQueryStep(int n);
    // The query's complete reply (in m_rxBuf): its timer killed, then its parser.
    void FinishQuery(int n);
    // True when the chain running goes on to a configuration read (Read From Radio, or the radio
    // information page's Read button): its band, feature and language replies then wait for the image
    // read, so a read that fails leaves the pages and the image as they were.
    bool ChainReadsConfiguration() const;
    // Loads the received file as the image (the held replies applied first); false when it cannot be
    // loaded (after the loader's message), nothing changed.
    bool LoadReadImage();
    void EndWriteWithSuccess();
    void EndUpgradeWithSuccess();
    void HandleQueryTick(int n);
    void ParseQuery(int n, const std::string& reply);
    // Step 0 of a read or a write answered with text instead of 'C'. True when the chain goes on.
    void HandleOpeningText(int timerId, std::span<const std::uint8_t> chunk, bool write);
    // The transfer's progress text: the English form counts (step + 1, count), the Chinese one
    // (count, step + 1).
    std::string ProgressText(const char* english, const char* chineseUtf8, int step, int count) const;
    void ShowProgress(const std::string& text, int pos);
    // The trimmed dealer password a transfer step needs; empty after the transfer has been ended with
    // the reason: no password, one a command may not carry (a byte the password edits would not
    // take; the upgrade, which sends none, passes kUnsentPassword and skips this), or one longer than
    // `maxLength`, what its opening command can carry.
    std::string TransferPassword(std::size_t maxLength);
    bool StoreReadBlock(std::span<const std::uint8_t> data, int index);
    void SendReadControl(std::uint8_t byte);
    // One more bad block (or silence) in a row; past kMaxBlockRetries the read is ended, false.
    bool CountBadBlock();
    // A bad block of the read: its NAK waits until the line has been quiet for kReadQuietMs.
    void AnswerBadBlockWhenQuiet();
    // A tick while the read waits for the quiet line.
    void WaitForQuietLine();
    // A tick of a block step that found nothing: a block that stopped short, or silence where a block
    // is due, is answered once the line has been quiet long enough.
    void AnswerQuietLine();
    // Ends the exchange in course: its timer killed and the port closed. The message (if any) is
    // shown after the close, or before it where the user is told first and the port then closed.
    enum class Tell { AfterClose, BeforeClose };
    void FailTransfer(const std::string& message, Tell when = Tell::AfterClose);
    bool LoadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) const;

    plat::SerialPort m_port;
    bool m_bPortUsed = false; // any open made in this run
    // Time-outs and deadlines count whole seconds of the monotonic clock, so a change of the system
    // time neither ends an exchange early nor lets it wait for ever.
    long long m_tLastSend = 0;  // the last send
    long long m_tStepStart = 0; // the start of the step now running (its deadline)
    std::array<std::uint8_t, 1024> m_rxBuf{};
    int m_nRxLen = 0;
    // Text the radio sent in place of its 'C' since the opening command (last 64 bytes).
    std::string m_strOpeningText;
    std::array<std::uint8_t, 1024> m_txBuf{};
    int m_nTxLen = 0;
    int m_nLinkTimer = 0;
    bool m_bLinkModal = false;
    // Number of the chain now running, or that ran last. Code of a chain that goes on after a message
    // box compares it with the number it had before the box: a command started from the box's own
    // event loop has begun another chain, and the port and the texts are that chain's now.
    unsigned m_nChain = 0;
    bool m_bStopped = false; // the window has been closed
    int m_nOwnModals = 0;    // modal windows of the link up now
    bool m_bParked = false;  // the step's complete reply waits for a foreign modal window to close

    int m_nReadStep = 0;
    int m_nReadStepCount = 0;
    int m_nReadExpected = 0;
    int m_nReadBlocks = 0;        // sound blocks received in this read
    int m_nReadBadBlocks = 0;     // bad blocks in a row, each answered with NAK
    bool m_bReadDraining = false; // a bad block came: input is dropped until the line is quiet
    long long m_nReadLineMs = 0;  // monotonic time of the last byte on the line, sent or received

    // The feature and language replies of a chain that reads the configuration, until its image loads.
    std::optional<std::string> m_heldFeatures;
    std::optional<std::string> m_heldLanguages;

    int m_nWriteStep = 0;
    int m_nWriteStepCount = 0;
    long long m_nEotSentMs = 0;           // monotonic time of the last EOT of a write or upgrade
    int m_nEotResends = 0;                // EOTs sent again after a NAK
    std::vector<std::uint8_t> m_sendData; // the file being written to the radio
    std::string m_strUpgradePath;
    FirmwareFile m_firmware; // the upgrade's file, open while the upgrade runs
};
