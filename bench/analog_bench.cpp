// The analog channel page with a full table of 512 channels: a refresh (the list refilled, row 0
// shown and selected, and the page painted) and a switch to the page from another page through the
// real main form (the page left is saved; captions and option lists, the list, row 0). Each is timed
// against filling a plain QTreeWidget of the same size and columns with the same 512 x 13 texts in
// the same run, painted too, and printed as a ratio to it.
#include "WidgetBenchMain.h"
#include "app/DlgMain.h"
#include "core/App.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg05.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/dialogs/Dlg319.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

constexpr std::uint16_t kTones[] = {0xFFFF, 0x0670, 0x1000, 0x2541, 0x8023, 0xC754, 0x0885, 0x8754};

// 512 channels with names in Latin and Chinese, every tone kind, both option values.
void FillImage(ADData& image) {
    image.analogHead.count = kAnalogChannelMax;
    StoreName(image.scan.lists[0].name, "Site A");
    image.scan.lists[0].memberCount = 1;
    for (int i = 0; i < kAnalogChannelMax; ++i) {
        ADAnalogChannel& r = image.analogChannels[i];
        StoreName(r.name, (i % 2 ? cp::A("模拟信道") : std::string("Analog ")) + std::to_string(i + 1));
        r.rxFrequency = 0x40000000u + static_cast<std::uint32_t>(i % 100) * 0x12500u;
        r.txFrequency = r.rxFrequency;
        r.rxTone = kTones[i % 8];
        r.txTone = kTones[(i + 3) % 8];
        r.flags = static_cast<std::uint8_t>(i % 2 ? 0xEE : 0x02);
        r.tailRevert = static_cast<std::uint8_t>(i % 3);
        r.scanList = static_cast<std::uint8_t>(i % 2);
    }
}

using Texts = std::vector<std::vector<QString>>;

// The texts a list holds, as plain Qt would hold them.
Texts ListTexts(const plat::CListCtrl& list) {
    Texts rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(QString::fromStdString(cp::AnsiToUtf8(list.GetItemText(r, c))));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A plain QTreeWidget in a window of its own, shaped like the page's list.
struct Plain {
    explicit Plain(const plat::CListCtrl& like) {
        const QWidget* list = like.GetSafeHwnd();
        tree.setColumnCount(like.GetColumnCount());
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        tree.setAllColumnsShowFocus(true);
        tree.resize(list->size());
        for (int c = 0; c < like.GetColumnCount(); ++c)
            tree.setColumnWidth(c, like.GetColumnWidth(c));
        tree.show();
    }
    void Fill(const Texts& rows) {
        tree.clear();
        for (const auto& texts : rows) {
            auto* item = new QTreeWidgetItem;
            for (int c = 0; c < static_cast<int>(texts.size()); ++c)
                item->setText(c, texts[static_cast<std::size_t>(c)]);
            tree.addTopLevelItem(item);
        }
        tree.setCurrentItem(tree.topLevelItem(0));
    }
    QTreeWidget tree;
};

void Report(benchmark::State& state, const char* what, double pageTime, double plainTime) {
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainTime / n * 1e3;
    state.counters["ratio"] = pageTime / plainTime;
    std::printf("%s: %.2f ms, plain QTreeWidget %.2f ms, ratio %.2f\n", what, pageTime / n * 1e3,
                plainTime / n * 1e3, pageTime / plainTime);
}

void BM_RefreshFullAnalogTable(benchmark::State& state) {
    theApp.m_strLanguageType = "1";
    theApp.ADData = ADData{};
    FillImage(theApp.ADData);
    QWidget host;
    host.resize(1300, 700);
    CDlg05 page;
    page.Create(res::AnalogChannelTemplate(), &host);
    page.MoveWindow(0, 0, 1240, 640);
    page.ShowWindow(plat::SW_SHOW);
    page.ResizeControls();
    host.show();
    page.InitChannelPage();
    page.RefreshChannelList();
    Plain plain(page.m_listChannels);
    const Texts texts = ListTexts(page.m_listChannels);

    double pageTime = 0, plainTime = 0;
    for (auto _ : state) {
        auto begin = Clock::now();
        page.RefreshChannelList();
        page.ShowChannel(0);
        page.m_listChannels.SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        QCoreApplication::processEvents();
        const double t = Seconds(begin);
        begin = Clock::now();
        plain.Fill(texts);
        QCoreApplication::processEvents();
        plainTime += Seconds(begin);
        state.SetIterationTime(t);
        pageTime += t;
    }
    if (page.m_listChannels.GetItemCount() != kAnalogChannelMax ||
        plain.tree.topLevelItemCount() != kAnalogChannelMax)
        state.SkipWithError("the lists were not filled");
    Report(state, "refresh of 512 analog channels", pageTime, plainTime);
}
BENCHMARK(BM_RefreshFullAnalogTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SwitchToAnalogPage(benchmark::State& state) {
    QTemporaryDir dir;
    g_strIniPath = dir.path().toStdString() + "/VivozeZiror.ini";
    theApp.m_strLanguageType = "1";
    const plat::MessageBoxResponder old =
        plat::SetMessageBoxResponder([](const plat::MessageBoxCall&) { return plat::IDOK; });
    {
        QWidget host;
        host.resize(1500, 950);
        CDlgMain main;
        main.CreateView(&host);
        main.widget()->resize(1500, 950);
        main.OnInitialUpdate(); // the default image of the language, every page refreshed
        FillImage(theApp.ADData);
        main.ShowWindow(plat::SW_SHOW);
        host.show();
        main.ShowPage(5);
        Plain plain(main.m_pDlg05->m_listChannels);
        const Texts texts = ListTexts(main.m_pDlg05->m_listChannels);

        double pageTime = 0, plainTime = 0;
        for (auto _ : state) {
            main.ShowPage(1);
            QCoreApplication::processEvents();
            auto begin = Clock::now();
            main.ShowPage(5);
            QCoreApplication::processEvents();
            const double t = Seconds(begin);
            begin = Clock::now();
            plain.Fill(texts);
            QCoreApplication::processEvents();
            plainTime += Seconds(begin);
            state.SetIterationTime(t);
            pageTime += t;
        }
        if (main.m_pDlg05->m_listChannels.GetItemCount() != kAnalogChannelMax ||
            !main.m_pDlg05->m_listChannels.IsWindowVisible())
            state.SkipWithError("the list was not filled and shown");
        Report(state, "switch to the analog page with 512 channels", pageTime, plainTime);
    }
    plat::SetMessageBoxResponder(old);
}
BENCHMARK(BM_SwitchToAnalogPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
