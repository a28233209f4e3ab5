// A stand-in for the main form around the radio link, for the link's tests: real timers (driven by
// processing events), recorded status texts, menu states, progress and pages shown, and the whole-
// image file operations done on the application's image.
#pragma once

#include "core/App.h"
#include "image/ImageFile.h"
#include "link/DlgMainLink.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

class LinkForm : public CDlgMainLink {
public:
    LinkForm() { SetDealerPassword(kDefaultDealerPassword); }

    // ---- CDlgMainBase ----
    void ShowHelpText(std::string, std::string, std::string, std::string, std::string) override {}
    int LimitEditWidth(plat::CEdit*) override { return 1; }
    void ShowPage(int index) override { pagesShown.push_back(index); }
    std::string GetDealerPassword() const override { return dealerPassword; }
    void SetDealerPassword(const std::string& password) override { dealerPassword = password; }

    // ---- the window ----
    void SetLinkTimer(int id, unsigned periodMs) override {
        auto& timer = timers[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer.get(), &QTimer::timeout, [this, id] { OnLinkTimer(id); });
        }
        timer->start(static_cast<int>(periodMs));
    }
    void KillLinkTimer(int id) override {
        if (auto it = timers.find(id); it != timers.end() && it->second)
            it->second->stop();
    }
    QWidget* LinkWindow() override { return &window; }
    void SetStatusPaneText(int paneId, const std::string& text) override {
        panes[paneId] = cp::AnsiToUtf8(text);
        if (paneId == kPaneMessage)
            statusTexts.push_back(panes[paneId]);
    }
    void EnableMenuCommand(int commandId, bool enable) override { menu[commandId] = enable; }
    void SetProgressRange(int lower, int upper) override { progressRange = {lower, upper}; }
    void SetProgressPos(int pos) override { progressPos = pos; }
    void SetLinkStatusLine(const std::string& text) override { statusLine = cp::AnsiToUtf8(text); }
    bool LinkWriteConfigFile(const std::string& path) override {
        ++writes;
        if (failWrites)
            return false;
        return SaveImageFile(path, theApp.ADData) == SaveImageResult::Ok;
    }
    bool LinkReadConfigFile(const std::string& path) override {
        ++loads;
        return LoadImageFile(path, theApp.ADData) == LoadImageResult::Ok;
    }

    // Any link timer armed and running now.
    bool AnyTimerRunning() const {
        for (const auto& [id, timer] : timers)
            if (timer && timer->isActive())
                return true;
        return false;
    }

    // Processes events until `done` holds or `limit` passes (real time); true when it held.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        return PumpEventsUntil(done, limit);
    }
    // Until the chain has ended: no timer, no modal dialog.
    bool PumpUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        return PumpUntil([this] { return !IsLinkBusy() && !AnyTimerRunning(); }, limit);
    }

    QWidget window;
    std::string dealerPassword;
    std::map<int, std::unique_ptr<QTimer>> timers;
    std::map<int, std::string> panes; // UTF-8
    std::vector<std::string> statusTexts;
    std::map<int, bool> menu;
    std::pair<int, int> progressRange{0, 0};
    int progressPos = 0;
    std::string statusLine;
    std::vector<int> pagesShown;
    int writes = 0;
    int loads = 0;
    bool failWrites = false;
};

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
