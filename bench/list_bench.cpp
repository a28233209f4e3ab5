// The report-view list of the windowing layer filled with 1,024 rows of 20 columns the way a page
// refills a list (updates suspended, every row inserted, its cells set, updates back on, then the
// window painted), timed against filling a plain QTreeWidget of the same shape with the same texts
// in the same run, and printed as a ratio to it. A second run deletes the rows of a full list one by
// one from the top while a row in the middle is selected, the other path that used to pass over
// every row. Times are the process's CPU time (painting included), so a busy machine does not
// blur the ratio.
#include "WidgetBenchMain.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"

#include <QAbstractScrollArea>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <time.h>

namespace {

using namespace plat;

constexpr int kRows = 1024;
constexpr int kColumns = 20;
constexpr int kListId = 1076;

// CPU time of the whole process, in seconds.
double Now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const DialogTemplate& ListPage() {
    static const DialogTemplate tpl{
        318,
        800,
        420,
        "List",
        {{kListId, ControlKind::ListView, 0, 0, 800, 420,
          WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, nullptr}}};
    return tpl;
}

// Cell texts like a channel table's: names in Latin and Chinese, frequencies, options.
struct Texts {
    Texts() {
        for (int r = 0; r < kRows; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < kColumns; ++c) {
                std::string t;
                if (c == 0)
                    t = std::to_string(r + 1);
                else if (c == 1)
                    t = (r % 2 ? cp::A("数字信道") : std::string("Digital ")) + std::to_string(r + 1);
                else if (c < 4)
                    t = std::to_string(400 + r % 70) + ".12500";
                else
                    t = (c + r) % 3 ? "Off" : cp::A("开启");
                row.push_back(t);
            }
            ansi.push_back(row);
            std::vector<QString> q;
            for (const std::string& t : row)
                q.push_back(QString::fromStdString(cp::AnsiToUtf8(t)));
            qt.push_back(q);
        }
    }
    std::vector<std::vector<std::string>> ansi;
    std::vector<std::vector<QString>> qt;
};

// Handles what a change left to do: the delayed layout first, then the painting it asks for.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Each list in a window of its own, inside a form of the same size, with the same font, so each run
// pays for the painting of its own list and nothing else. A fill ends when the events it caused
// (the list's layout, its painting) have been handled.
struct Lists {
    Lists() : plainForm(&plainHost), plain(&plainForm) {
        page.Create(ListPage(), &host);
        page.ShowWindow(SW_SHOW);
        CListCtrl& list = List();
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        for (int c = 0; c < kColumns; ++c)
            list.InsertColumn(c, "Column " + std::to_string(c + 1), LVCFMT_LEFT, 60);
        const QWidget* shown = list.widget();
        plain.setFont(shown->font());
        plain.setColumnCount(kColumns);
        plain.setRootIsDecorated(false);
        plain.setUniformRowHeights(true);
        plain.setAllColumnsShowFocus(true);
        plain.setGeometry(shown->geometry());
        for (int c = 0; c < kColumns; ++c)
            plain.setColumnWidth(c, 60);
        host.resize(page.widget()->size());
        plainForm.resize(page.widget()->size());
        plainHost.resize(page.widget()->size());
        host.show();
        plainHost.show();
        QCoreApplication::processEvents();
    }
    CListCtrl& List() { return page.List(kListId); }

    void FillLayer(const Texts& texts) {
        CListCtrl& list = List();
        list.SetRedraw(false);
        list.DeleteAllItems();
        for (int r = 0; r < kRows; ++r) {
            const std::vector<std::string>& row = texts.ansi[static_cast<std::size_t>(r)];
            list.InsertItem(r, row[0]);
            for (int c = 1; c < kColumns; ++c)
                list.SetItemText(r, c, row[static_cast<std::size_t>(c)]);
        }
        list.SetRedraw(true);
        Settle();
    }
    void FillPlain(const Texts& texts) {
        plain.clear();
        for (const std::vector<QString>& row : texts.qt) {
            auto* item = new QTreeWidgetItem;
            for (int c = 0; c < kColumns; ++c)
                item->setText(c, row[static_cast<std::size_t>(c)]);
            plain.addTopLevelItem(item);
        }
        Settle();
    }

    QWidget host;
    CDialog page;
    QWidget plainHost;
    QWidget plainForm;
    QTreeWidget plain;
};

void Report(benchmark::State& state, const char* what, double layer, double plain) {
    const double n = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = layer / n * 1e3;
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["ratio"] = layer / plain;
    std::printf("%s: layer %.2f ms, plain QTreeWidget %.2f ms, ratio %.2f\n", what, layer / n * 1e3,
                plain / n * 1e3, layer / plain);
}

void BM_FillList(benchmark::State& state) {
    const Texts texts;
    Lists lists;
    double layer = 0, plain = 0;
    for (auto _ : state) {
        double begin = Now();
        lists.FillLayer(texts);
        const double t = Now() - begin;
        begin = Now();
        lists.FillPlain(texts);
        plain += Now() - begin;
        layer += t;
        state.SetIterationTime(t);
    }
    if (lists.List().GetItemCount() != kRows || lists.List().GetItemText(kRows - 1, kColumns - 1).empty())
        state.SkipWithError("the list was not filled");
    Report(state, "fill of 1024 x 20", layer, plain);
}
BENCHMARK(BM_FillList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A list with a selected, focused row refilled, then emptied from the top one row at a time (each
// deletion a removal from plain Qt too).
void BM_RefillSelectedThenDeleteRows(benchmark::State& state) {
    const Texts texts;
    Lists lists;
    double layer = 0, plain = 0;
    for (auto _ : state) {
        lists.FillLayer(texts);
        lists.FillPlain(texts);
        lists.List().SetItemState(kRows / 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        lists.plain.setCurrentItem(lists.plain.topLevelItem(kRows / 2));
        Settle();
        double begin = Now();
        for (int r = 0; r < kRows; ++r)
            lists.List().DeleteItem(0);
        Settle();
        const double t = Now() - begin;
        begin = Now();
        for (int r = 0; r < kRows; ++r)
            delete lists.plain.takeTopLevelItem(0);
        Settle();
        plain += Now() - begin;
        layer += t;
        state.SetIterationTime(t);
    }
    Report(state, "deleting 1024 rows one by one", layer, plain);
}
BENCHMARK(BM_RefillSelectedThenDeleteRows)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A full list painted again (as when its page is shown or scrolled), against the plain QTreeWidget.
void BM_PaintList(benchmark::State& state) {
    const Texts texts;
    Lists lists;
    lists.FillLayer(texts);
    lists.FillPlain(texts);
    auto* layerView = qobject_cast<QAbstractScrollArea*>(lists.List().widget());
    double layer = 0, plain = 0;
    for (auto _ : state) {
        double begin = Now();
        layerView->viewport()->repaint();
        const double t = Now() - begin;
        begin = Now();
        lists.plain.viewport()->repaint();
        plain += Now() - begin;
        layer += t;
        state.SetIterationTime(t);
    }
    Report(state, "painting a full list", layer, plain);
}
BENCHMARK(BM_PaintList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
