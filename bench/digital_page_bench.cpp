// The digital channel page with a full table of 512 channels, in the real main window: refilling the
// page (RefreshChannelList, then row 0 shown and selected) and switching to it from the system
// settings page. In the same run a plain QTreeWidget of the same size is filled with the same
// 512 x 15 texts; each page operation is printed as a ratio to that fill.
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

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <map>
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
        // The plain list: a QTreeWidget of the page list's size and columns beside it in the window.
        QWidget* list = b->page->m_listChannels.GetSafeHwnd();
        b->plain = std::make_unique<QTreeWidget>(list->parentWidget());
        b->plain->setGeometry(list->geometry());
        b->plain->setRootIsDecorated(false);
        b->plain->setUniformRowHeights(true);
        b->plain->setColumnCount(kColumns);
        b->plain->show();
        return b;
    }();
    return *bench;
}

void BM_PlainTreeWidgetFill(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        b.plain->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(kRows);
        for (const QStringList& row : b.texts)
            items.append(new QTreeWidgetItem(row));
        b.plain->addTopLevelItems(items);
        benchmark::DoNotOptimize(b.plain->topLevelItemCount());
    }
}

void BM_RefreshFullTable(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        b.page->RefreshChannelList();
        b.page->ShowChannel(0);
        b.page->m_listChannels.SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        benchmark::DoNotOptimize(b.page->m_listChannels.GetItemCount());
    }
    if (b.page->m_listChannels.GetItemCount() != kRows)
        state.SkipWithError("the list is not full");
}

void BM_SwitchToThePage(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        state.PauseTiming();
        b.view->ShowPage(1);
        state.ResumeTiming();
        b.view->ShowPage(4);
    }
    if (b.page->m_listChannels.GetItemCount() != kRows)
        state.SkipWithError("the list is not full");
}

BENCHMARK(BM_PlainTreeWidgetFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RefreshFullTable)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SwitchToThePage)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each benchmark's real time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                times[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto plain = reporter.times.find("BM_PlainTreeWidgetFill");
    if (plain != reporter.times.end() && plain->second > 0) {
        std::printf("plain QTreeWidget, 512 x 15 texts: %.2f ms\n", plain->second * 1e3);
        for (const char* name : {"BM_RefreshFullTable", "BM_SwitchToThePage"}) {
            const auto it = reporter.times.find(name);
            if (it != reporter.times.end())
                std::printf("%s: %.2f ms, ratio %.2f\n", name, it->second * 1e3, it->second / plain->second);
        }
    }
    DestroyMainWindow();
    benchmark::Shutdown();
    return 0;
}
