// The application object: the one owner of the run.
//
// It holds the configuration image and every setting more than one part of the program reads (UI
// language, log switch and log file, title text, frequency range and band limits, chosen COM port,
// typed password, the values handed to the pickers). `InitInstance` reads "VivozeZiror.ini" beside the
// executable, opens the log when asked to, then hands over to the windowing layer, which creates the
// frame and the main form through `m_pfnCreateMainWindow`. `ExitInstance` writes the log's leaving line.
//
// Strings are ANSI (GBK), as the settings file and the pages hold them.
#pragma once

#include "core/StdioFileEx.h"
#include "image/ADData.h"
#include "image/ImageFile.h"
#include "platform/Clock.h"

#include <functional>
#include <string>

class QWidget;

// The settings file: the executable's folder + "VivozeZiror.ini"; set by `InitInstance`.
extern std::string g_strIniPath;

inline constexpr const char* kIniFileName = "VivozeZiror.ini";
inline constexpr const char* kIniSection = "ProductInfo";
// Nothing uses the server address; it is written so the file has the key other tools look for.
inline constexpr const char* kDefaultServerIP = "127.0.0.1";
inline constexpr const char* kTitleEnglish = "radio account writing tools";
inline constexpr const char* kTitleChinese = "对讲机写码工具"; // UTF-8 here; ANSI in the program

class CQV5208VivozeZirorApp {
public:
    CQV5208VivozeZirorApp();
    virtual ~CQV5208VivozeZirorApp();
    CQV5208VivozeZirorApp(const CQV5208VivozeZirorApp&) = delete;
    CQV5208VivozeZirorApp& operator=(const CQV5208VivozeZirorApp&) = delete;

    // False ends the program at once: no log file could be created (after its message), or the
    // windowing layer could not create the main window. The caller runs `ExitInstance` either way.
    virtual bool InitInstance();
    // Writes the leaving line and closes the log; returns the exit code.
    virtual int ExitInstance();

    // Reads section "ProductInfo" of `g_strIniPath` into the members, writing the defaults of empty
    // keys back. A file that cannot be written is not reported: the defaults are used as read.
    void LoadIniSettings();

    // Command 57664: the About box, shown by whoever set `m_pfnAppAbout`.
    void OnAppAbout();

    // Appends one line to the log: time stamp + `text` + "\r\n" (`text` is ANSI and begins with a
    // comma). Seeks to the end, writes, flushes. Does nothing unless the log is on and open.
    void WriteLogLine(const std::string& text);
    // Appends `text` as it is, with no time stamp (the image-record size lines), flushed.
    void WriteLogText(const std::string& text);
    // Whether lines written now reach the log file: on, opened, and no write has failed.
    bool IsLogOpen() const { return m_bWriteLog && m_logFile.IsOpen(); }

    std::string m_strLanguageType;    // "0" Chinese, "1" English; "2" and "3" accepted from the file
    std::string m_strDefaultLanguage; // used only when "LanguageType" is empty
    bool m_bWriteLog = false;
    std::string m_strLogPath; // the log path last tried
    CStdioFileEx m_logFile;
    std::string m_strTitleName;
    ::ADData ADData{};
    int m_nFreqRangeType = kBand400To470; // 0 136-174 MHz, 1 350-400 MHz, 2 400-470 MHz
    double m_dBandLow = kFreqBands[kBand400To470].lowMHz;
    double m_dBandHigh = kFreqBands[kBand400To470].highMHz;
    int m_nCurZone = 0;
    int m_nChSelMode = 0; // 255 zone; 200..203 roam list 1..4; 0..3 scan list 1..4
    int m_nCurRxGroup = 0;
    int m_nComPort = -1;
    std::string m_strPassword;

    // Set by the windowing layer. The main-window step creates the document template, the frame and the
    // main form, runs File New and shows the frame; false ends start-up. Unset, start-up ends without
    // a window (the core on its own, as in tests).
    std::function<bool(CQV5208VivozeZirorApp&)> m_pfnCreateMainWindow;
    std::function<void()> m_pfnAppAbout;
    QWidget* m_pMainWnd = nullptr;

private:
    bool OpenLogFile(const plat::Timestamp& start);
    // Seek to the end, write, and flush when asked. The first failure closes the file: a full disk or
    // a vanished file must not end the run, so logging simply stops for the rest of it.
    bool AppendToLog(const std::string& text, bool flush);
    std::string LogStamp() const;
};

extern CQV5208VivozeZirorApp theApp;
