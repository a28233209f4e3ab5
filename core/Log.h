// The pieces of the run's log file that do not need the application object: the formats of its names
// and lines, and the message shown when no log file can be created.
//
// Writing goes through the application object (`CQV5208VivozeZirorApp::WriteLogLine` and
// `WriteLogText`), which owns the open file.
#pragma once

#include "platform/Clock.h"

#include <string>

// The time stamp in front of every line but a run's first: "%m-%d %H:%M:%S", a blank, the
// milliseconds in decimal without padding and a blank: "05-17 09:41:07 250 ". The time format is
// fixed, not the locale's.
std::string LogTimeStamp(const plat::LocalTime& t);

// The date in the log file's name: "%Y-%m-%d".
std::string LogFileDate(const plat::LocalTime& t);

// "log" + date + ".txt" in `exeDir` (which ends in '/'), the first choice.
std::string LogFirstChoicePath(const std::string& exeDir, const std::string& date);
// `currentDir` + "/log" + date + "_" + n + ".txt", the retries n = 1 to 10.
std::string LogRetryPath(const std::string& currentDir, const std::string& date, int n);

inline constexpr int kLogRetries = 10;
inline constexpr int kLogSeparatorLength = 106;

// The texts (UTF-8 here, written as ANSI) of the entry and leaving lines.
inline constexpr const char* kLogEntryText = ",进入系统!!!";
inline constexpr const char* kLogLeaveText = ",退出系统!!!";

// The message that no log file could be created, in the language of `languageCode`: Chinese for "0",
// Turkish for "2", traditional Chinese for "3", English otherwise.
void ShowLogCreateFailure(const std::string& languageCode);
