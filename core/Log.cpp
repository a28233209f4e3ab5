/*
 * Formats the log's pieces from a local time and a language code: a line's time stamp, the date in
 * a file name, the two kinds of path, and the failure message. Each function stands alone, and
 * callers pass LogFileDate's result as `date`.
 */
#include "core/Log.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <cstdio>

std::string LogTimeStamp(const plat::LocalTime& t) {
    char buf[64];
    // Milliseconds go through %d without padding, so 7 ms prints as "7 " and 250 ms as "250 ".
    std::snprintf(buf, sizeof buf, "%02d-%02d %02d:%02d:%02d %d ", t.month, t.day, t.hour, t.minute, t.second,
                  t.milliseconds);
    return buf;
}

std::string LogFileDate(const plat::LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

std::string LogFirstChoicePath(const std::string& exeDir, const std::string& date) {
    return exeDir + "log" + date + ".txt";
}

std::string LogRetryPath(const std::string& currentDir, const std::string& date, int n) {
    // Adds its own '/', unlike LogFirstChoicePath; n = 3 ends the name in "_3.txt".
    return currentDir + "/log" + date + "_" + std::to_string(n) + ".txt";
}

void ShowLogCreateFailure(const std::string& languageCode) {
    using namespace plat;
    // Only "0" and "3" get their own boxes; any other code, an empty one included, reaches the
    // last branch.
    if (languageCode == "0") {
        MessageBox(nullptr, cp::A("创建日志文件失败！"), nullptr, MB_OK);
    } else if (languageCode == "3") {
        MessageBox(nullptr, cp::A("創建日誌檔失敗！"), nullptr, MB_OK);
    } else {
        // The system box of the original: English buttons, exclamation, above every other window.
        const unsigned flags = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL | MB_TOPMOST;
        const char* text =
            languageCode == "2" ? "Günlük dosyas? olu?turulamad? !" : "Log file creation failed !";
        MessageBox(nullptr, cp::A(text), "RQT", flags);
    }
}
