// The digital channel page with a full table of 512 channels, in the real main window: a refresh
// (RefreshChannelList, then row 0 shown and selected) and a switch to the page from the system
// settings page (captions and option lists, the list, row 0). Each is timed with the painting it
// causes, against filling a plain QTreeWidget of the list's size and columns with the same 512 x 15
// texts in the same run, painted too, and printed as a ratio to it.
#include "WidgetBenchMain.h"
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "core/App.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg04.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/QtText.h"
#include "res/gen/DefaultImages.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 512;
constexpr int kColumns = 15;

struct Bench {
    QTemporaryDir dir;
    CDlgMain* view = nullptr;
    CDlg04* page = nullptr;
    std::unique_ptr<QTreeWidget> plain;
    std::vector<QStringList> texts; // the page's cells, row by row
};

void WriteImage(const std::string& path, const ADData& image) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&image, sizeof image, 1, f);
        std::fclose(f);
    }
}

// The default image with its digital table full: every channel named, on its own frequencies, with a
// contact, an Rx group, a key and a scan list.
void FillDigitalTable(ADData& d) {
    d.digitalHead.count = kRows;
    for (int i = 0; i < kRows; ++i) {
        ADDigitalChannel& ch = d.digitalChannels[i];
        StoreName(ch.name, "Channel " + std::to_string(i + 1));
        ch.rxFrequency = 0x40000000u + static_cast<std::uint32_t>(i % 100) * 0x10000u;
        ch.txFrequency = 0x41000000u + static_cast<std::uint32_t>(i % 100) * 0x10000u;
        ch.colourCode = static_cast<std::uint8_t>(i % 16);
        ch.txAdmit = static_cast<std::uint8_t>(i % 3);
        ch.timeSlot = static_cast<std::uint8_t>(1 + i % 2);
        ch.callType = 0;
        ch.txContact = 0;
        ch.rxGroup = 0;
        ch.encryptKey = static_cast<std::uint8_t>(i % 6);
        ch.ipSiteConnect = static_cast<std::uint8_t>(i % 2);
        ch.txPower = 1;
    }
}

Bench& TheBench() {
    static Bench* bench = [] {
        auto* b = new Bench;
        const std::string dir = b->dir.path().toStdString() + "/";
        auto image = std::make_unique<ADData>();
        for (DefaultImageLanguage language : {DefaultImageLanguage::Chinese, DefaultImageLanguage::English}) {
            BuildDefaultImage(*image, language);
            WriteImage(dir + DefaultImageFileName(language), *image);
        }
        plat::SetExeDirectoryForTest(dir);
        g_strIniPath = dir + kIniFileName;
        theApp.m_bWriteLog = false;
        theApp.m_strLanguageType = "1";
        plat::SetMessageBoxResponder([](const plat::MessageBoxCall&) { return plat::IDOK; });
        plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
        plat::SetFileDialogResponder([](const plat::FileDialogRequest&) { return plat::FileDialogResult{}; });
        if (!CreateMainWindow(theApp) || !GetMainFrame() || !GetMainFrame()->GetView())
            std::abort();
        b->view = GetMainFrame()->GetView();
        b->page = b->view->m_pDlg04;

        BuildDefaultImage(*image, DefaultImageLanguage::English);
        FillDigitalTable(*image);
        WriteImage(dir + "full.bin", *image);
        b->view->ReadConfigFile(dir + "full.bin");
        b->view->ShowPage(4);

        for (int r = 0; r < kRows; ++r) {
            QStringList row;
            for (int c = 0; c < kColumns; ++c)
                row << plat::AnsiToQString(b->page->m_listChannels.GetItemText(r, c));
            b->texts.push_back(row);
        }
        // The plain list: a QTreeWidget in a window of its own, of the page list's size and columns.
        const plat::CListCtrl& list = b->page->m_listChannels;
        b->plain = std::make_unique<QTreeWidget>();
        b->plain->setColumnCount(kColumns);
        b->plain->setRootIsDecorated(false);
        b->plain->setUniformRowHeights(true);
        b->plain->setAllColumnsShowFocus(true);
        b->plain->resize(list.GetSafeHwnd()->size());
        for (int c = 0; c < kColumns; ++c)
            b->plain->setColumnWidth(c, list.GetColumnWidth(c));
        b->plain->show();
        return b;
    }();
    return *bench;
}

// A plain QTreeWidget filled with the texts, item by item, as plain Qt code would, with its first row
// made current; painted like the page.
void FillPlain(Bench& b) {
    b.plain->clear();
    for (const QStringList& row : b.texts)
        b.plain->addTopLevelItem(new QTreeWidgetItem(row));
    b.plain->setCurrentItem(b.plain->topLevelItem(0));
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Runs `prepare` (not timed), then `page` and the plain fill in turn, each followed by the painting
// it causes, and reports the page's time with its ratio to the plain fill's.
template <typename Prepare, typename PageStep>
void Compare(benchmark::State& state, const char* what, Prepare prepare, PageStep page) {
    Bench& b = TheBench();
    double pageTime = 0, plainTime = 0;
    for (auto _ : state) {
        prepare(b);
        QCoreApplication::processEvents();
        auto begin = Clock::now();
        page(b);
        QCoreApplication::processEvents();
        const double t = Since(begin);
        begin = Clock::now();
        FillPlain(b);
        QCoreApplication::processEvents();
        plainTime += Since(begin);
        pageTime += t;
        state.SetIterationTime(t);
    }
    if (b.page->m_listChannels.GetItemCount() != kRows || b.plain->topLevelItemCount() != kRows)
        state.SkipWithError("the lists were not filled");
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainTime / n * 1e3;
    state.counters["ratio"] = pageTime / plainTime;
    std::printf("%s: %.2f ms, plain QTreeWidget %.2f ms, ratio %.2f\n", what, pageTime / n * 1e3,
                plainTime / n * 1e3, pageTime / plainTime);
}

void BM_RefreshFullTable(benchmark::State& state) {
    Compare(
        state, "refresh of 512 digital channels", [](Bench&) {},
        [](Bench& b) {
            b.page->RefreshChannelList();
            b.page->ShowChannel(0);
            b.page->m_listChannels.SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        });
}

void BM_SwitchToThePage(benchmark::State& state) {
    Compare(
        state, "switch to the digital page with 512 channels", [](Bench& b) { b.view->ShowPage(1); },
        [](Bench& b) { b.view->ShowPage(4); });
}

BENCHMARK(BM_RefreshFullTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SwitchToThePage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, [] { DestroyMainWindow(); });
}
