/*
 * Defines the single application object and the settings-file path it shares with the rest of the
 * program. `InitInstance` fixes the path, loads the "ProductInfo" settings and writes back
 * defaults for empty keys. Only after that does it open a dated log, because the log switch and
 * the language of the failure message come from the file. Then it hands over to the window
 * callback. Log writes seek to the end and write, and the first failure closes the file, which
 * silently turns logging off.
 */
#include "core/App.h"

#include "core/Log.h"
#include "platform/CRuntime.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

std::string g_strIniPath;

CQV5208VivozeZirorApp theApp;

namespace {

// The log is opened without truncation, created when missing, for writing, as UTF-16LE.
constexpr unsigned kLogOpenFlags = CStdioFileEx::modeUnicode | CStdioFileEx::modeNoTruncate |
                                   CStdioFileEx::modeCreate | CStdioFileEx::shareDenyWrite |
                                   CStdioFileEx::modeWrite;
// Pins the combined open flags to one value, so a change to any flag constant is caught at compile
// time.
static_assert(kLogOpenFlags == 0x103021);

std::string ReadIni(const char* key) {
    // An empty default makes a missing key read as empty, which LoadIniSettings treats as unset.
    return plat::GetPrivateProfileString(kIniSection, key, "", g_strIniPath);
}

void WriteIni(const char* key, const std::string& value) {
    plat::WritePrivateProfileString(kIniSection, key, value, g_strIniPath);
}

} // namespace

CQV5208VivozeZirorApp::CQV5208VivozeZirorApp() = default;

CQV5208VivozeZirorApp::~CQV5208VivozeZirorApp() = default;

bool CQV5208VivozeZirorApp::InitInstance() {
    // Common controls, OLE, rich edit and the framework's registry key need no setting up here.
    m_nComPort = -1;
    // Must come before LoadIniSettings: ReadIni and WriteIni both use this path.
    g_strIniPath = plat::GetExeDirectory() + kIniFileName;
    // Set before loading because LoadIniSettings falls back on it when "LanguageType" is empty.
    m_strDefaultLanguage = "0";
    LoadIniSettings();

    const plat::Timestamp start = plat::Now(); // names the log file
    if (m_bWriteLog && !OpenLogFile(start))
        return false;

    // With no callback set, start-up succeeds without a window.
    if (m_pfnCreateMainWindow && !m_pfnCreateMainWindow(*this))
        return false;
    return true;
}

int CQV5208VivozeZirorApp::ExitInstance() {
    if (m_bWriteLog && m_logFile.IsOpen()) {
        // The leaving line is not flushed; Close follows at once.
        AppendToLog(LogStamp() + cp::A(kLogLeaveText) + "\r\n", false);
        m_logFile.Close();
    }
    return 0;
}

void CQV5208VivozeZirorApp::LoadIniSettings() {
    // A missing file is created by writing the key; an existing file with an empty "ServerIP" gets
    // it filled in.
    if (!plat::PathFileExists(g_strIniPath))
        WriteIni("ServerIP", kDefaultServerIP);
    if (ReadIni("ServerIP").empty())
        WriteIni("ServerIP", kDefaultServerIP);

    std::string language = ReadIni("LanguageType");
    if (language.empty()) {
        language = m_strDefaultLanguage;
        WriteIni("LanguageType", language);
    }
    m_strLanguageType = language;

    // Any language value other than "1" takes the Chinese title, and the title is written back on
    // every start.
    m_strTitleName = m_strLanguageType == "1" ? std::string(kTitleEnglish) : cp::A(kTitleChinese);
    WriteIni("TitleName", m_strTitleName);

    std::string writeLog = ReadIni("WriteLog");
    if (writeLog.empty()) {
        writeLog = "0";
        WriteIni("WriteLog", writeLog);
    }
    // Only "1" turns the log on; any other value leaves it off.
    m_bWriteLog = writeLog == "1";

    std::string range = ReadIni("FreqRangeType");
    if (range.empty()) {
        range = "2";
        WriteIni("FreqRangeType", range);
    }
    m_nFreqRangeType = plat::AtoI(range);
}

void CQV5208VivozeZirorApp::OnAppAbout() {
    if (m_pfnAppAbout)
        m_pfnAppAbout();
}

void CQV5208VivozeZirorApp::WriteLogLine(const std::string& text) {
    if (IsLogOpen())
        AppendToLog(LogStamp() + text + "\r\n", true);
}

void CQV5208VivozeZirorApp::WriteLogText(const std::string& text) {
    if (IsLogOpen())
        AppendToLog(text, true);
}

bool CQV5208VivozeZirorApp::OpenLogFile(const plat::Timestamp& start) {
    const std::string currentDir = plat::GetCurrentDirectory();
    const std::string date = LogFileDate(plat::ToLocal(start).value_or(plat::LocalTime{}));

    // The executable's folder is tried first, then up to kLogRetries numbered paths in the current
    // directory.
    m_strLogPath = LogFirstChoicePath(plat::GetExeDirectory(), date);
    bool opened = m_logFile.Open(m_strLogPath, kLogOpenFlags);
    for (int n = 1; !opened && n <= kLogRetries; ++n) {
        m_strLogPath = LogRetryPath(currentDir, date, n);
        opened = m_logFile.Open(m_strLogPath, kLogOpenFlags);
    }
    if (!opened) {
        ShowLogCreateFailure(m_strLanguageType);
        return false;
    }

    // The separator is not flushed; WriteLogLine flushes it together with the entry line.
    AppendToLog(std::string(kLogSeparatorLength, '-') + "\r\n", false);
    WriteLogLine(cp::A(kLogEntryText));
    return true;
}

bool CQV5208VivozeZirorApp::AppendToLog(const std::string& text, bool flush) {
    if (!m_logFile.IsOpen())
        return false;
    // Short-circuiting flushes only when asked; any failing step closes the file, so IsLogOpen is
    // false from then on.
    if (m_logFile.SeekToEnd() && m_logFile.WriteString(text) && (!flush || m_logFile.Flush()))
        return true;
    m_logFile.Close();
    return false;
}

std::string CQV5208VivozeZirorApp::LogStamp() const {
    // A clock that cannot give a local time still leaves the line's shape intact.
    return LogTimeStamp(plat::ToLocal(plat::Now()).value_or(plat::LocalTime{}));
}
