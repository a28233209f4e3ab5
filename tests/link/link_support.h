// What the radio link's tests share whatever main form they run the link on: waiting for its timers,
// the message boxes it shows, and a scratch working folder for its temporary files.
#pragma once

#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Processes events (the link's real timers) until `done` holds or `limit` has passed; false on the
// limit. Sleeps between events instead of spinning; a 10 ms beat bounds every wait.
inline bool PumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer beat;
    beat.start(10);
    while (!done()) {
        if (elapsed.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Records every message box (texts and captions in UTF-8) and answers OK; `onBox` runs while a box
// is up, to look at the link at that moment.
class MessageLog {
public:
    MessageLog() {
        m_previous = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
            texts.push_back(cp::AnsiToUtf8(call.text));
            captions.push_back(cp::AnsiToUtf8(call.caption));
            if (onBox)
                onBox();
            return plat::IDOK;
        });
    }
    ~MessageLog() { plat::SetMessageBoxResponder(m_previous); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<std::string> texts;
    std::vector<std::string> captions;
    std::function<void()> onBox;

private:
    plat::MessageBoxResponder m_previous;
};

// The current directory moved into a fresh temporary folder for the object's life (the link's
// temporary files are relative names).
class ScopedWorkDir {
public:
    ScopedWorkDir() {
        m_previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "qvlinkXXXXXX").string();
        m_path = mkdtemp(pattern.data());
        std::filesystem::current_path(m_path);
    }
    ~ScopedWorkDir() {
        std::filesystem::current_path(m_previous);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
