// The radio link on the real main form (link_standin_tests runs it on a stand-in without pages; what
// both share is in link_support.h): `LinkForm` is `CDlgMain` with every page, created in a window of
// its own and given its initial update (pages captioned and refreshed from the default image of the UI
// language), so whatever a link flow does to a page's data is there to see. It only records, on their
// way to the form, what the link gives the frame (status texts, menu states) and the pages shown and
// images loaded. Timers are the form's own, driven by processing events.
#pragma once

#include "app/DlgMain.h"
#include "core/App.h"
#include "image/ImageFile.h"
#include "link_support.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "res/dialogs/MainDialogs.h"

#include <QWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The program's folder for the object's life: the build's own, where the default images and the tree
// pictures lie, so the main form starts as it does beside the executable.
class ScopedProgramFolder {
public:
    ScopedProgramFolder() { plat::SetExeDirectoryForTest(QV_TEST_BIN_DIR "/"); }
    ~ScopedProgramFolder() { plat::SetExeDirectoryForTest(""); }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;
};

class LinkForm : public CDlgMain {
public:
    static constexpr int kLinkTimers[] = {kTimerReadData,        kTimerWriteData, kTimerFreq,
                                          kTimerHardwareVersion, kTimerDeviceSn,  kTimerSoftwareVersion,
                                          kTimerUpgrade,         kTimerFeatures,  kTimerLanguages};

    // The UI language is the application's at construction.
    LinkForm() {
        window.resize(1500, 1000);
        created = CreateView(&window);
        if (created)
            OnInitialUpdate();
        // Start-up greys the radio commands; what the tests look at is what the link does after.
        menu.clear();
        statusTexts.clear();
    }

    // ---- what is recorded ----
    void ShowPage(int index) override {
        pagesShown.push_back(index);
        CDlgMain::ShowPage(index);
    }
    void SetStatusPaneText(int paneId, const std::string& text) override {
        panes[paneId] = cp::AnsiToUtf8(text);
        if (paneId == kPaneMessage)
            statusTexts.push_back(panes[paneId]);
        CDlgMain::SetStatusPaneText(paneId, text);
    }
    void EnableMenuCommand(int commandId, bool enable) override {
        menu[commandId] = enable;
        CDlgMain::EnableMenuCommand(commandId, enable);
    }
    void SetProgressRange(int lower, int upper) override {
        progressRange = {lower, upper};
        CDlgMain::SetProgressRange(lower, upper);
    }
    bool LinkWriteConfigFile(const std::string& path) override {
        ++writes;
        return CDlgMain::LinkWriteConfigFile(path);
    }
    bool LinkReadConfigFile(const std::string& path) override {
        ++loads;
        return CDlgMain::LinkReadConfigFile(path);
    }

    // ---- what the form shows ----
    // The hidden status line (static 1020), UTF-8.
    std::string StatusLine() const {
        return cp::AnsiToUtf8(GetDlgItemText(res::dlg315::IDC_STATIC_LINK_STATUS));
    }
    int ProgressPos() const { return m_progress.GetPos(); }
    // Any link timer armed on the form's window now.
    bool AnyTimerRunning() const {
        for (int id : kLinkTimers)
            if (IsTimerRunning(static_cast<plat::UINT_PTR>(id)))
                return true;
        return false;
    }
    // The image as the pages hold it: what every transfer commits first (the header stamped, every
    // page saved). Committing again gives the same bytes while the save stamp is held still.
    std::vector<std::uint8_t> CommittedImage(const std::filesystem::path& file) {
        WriteConfigFileChecked(file.string());
        const auto* p = reinterpret_cast<const std::uint8_t*>(&theApp.ADData);
        return {p, p + sizeof(theApp.ADData)};
    }
    // The image the form holds replaced by `bytes` through a file, as File Open does: the pages show it.
    bool LoadImage(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
        {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            if (!f)
                return false;
            const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
            if (std::fclose(f) != 0 || !whole)
                return false;
        }
        return ReadConfigFileChecked(file.string());
    }

    // Processes events until `done` holds or `limit` passes (real time); true when it held.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        return PumpEventsUntil(done, limit);
    }
    // Until the chain has ended: no timer, no modal dialog of the link.
    bool PumpUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        return PumpUntil([this] { return !IsLinkBusy() && !AnyTimerRunning(); }, limit);
    }

    QWidget window;
    bool created = false;
    std::map<int, std::string> panes; // UTF-8
    std::vector<std::string> statusTexts;
    std::map<int, bool> menu;
    std::pair<int, int> progressRange{0, 0};
    std::vector<int> pagesShown;
    int writes = 0;
    int loads = 0;
};
