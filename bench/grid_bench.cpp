// The grid control's painting as a ratio to Qt's own QTableWidget painting the same texts in the same
// run, and the cost of filling a grid (texts, rows) at several sizes to show it grows linearly.
//
// Painting: a 512 x 20 grid (one fixed row and column, so a 511 x 19 table with its headers) in an
// 800 x 600 window scrolled to the middle, rendered whole; then a page scroll and a render, which
// repaints the whole view. The QTableWidget has the same texts, sizes and window. Each benchmark
// reports the grid's time per iteration and "ratio" = grid time / table time over the whole run.
#include "WidgetBenchMain.h"
#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 512, kCols = 20, kWidth = 800, kHeight = 600, kColWidth = 80;

std::string Text(int row, int col, int variant = 0) {
    if (row == 0)
        return "Column " + std::to_string(col);
    if (col == 0)
        return std::to_string(row);
    return (variant ? "Changed " : "Message ") + std::to_string(row) + "-" + std::to_string(col);
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct GridSide {
    QWidget host;
    CGridCtrl grid;
    QImage target;
    GridSide() : target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        host.resize(kWidth, kHeight);
        grid.Create(plat::CRect(0, 0, kWidth, kHeight), &host, 1);
        grid.SetColumnCount(kCols);
        grid.SetRowCount(kRows);
        grid.SetFixedColumnCount(1);
        grid.SetFixedRowCount(1);
        for (int c = 0; c < kCols; ++c)
            grid.SetColumnWidth(c, kColWidth);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                grid.SetItemText(r, c, Text(r, c).c_str());
        host.show();
        grid.ResetScrollBars();
        grid.SetScrollPos32(CGridCtrl::SB_VERT, grid.GridWidget()->verticalScrollBar()->maximum() / 2);
    }
    int RowHeight() const { return grid.GetRowHeight(1); }
    void Render() { grid.GridWidget()->render(&target); }
    void Page(bool down) { grid.OnVScroll(down ? plat::SB_PAGEDOWN : plat::SB_PAGEUP, 0, nullptr); }
};

struct TableSide {
    QWidget host;
    QTableWidget table;
    QImage target;
    explicit TableSide(int rowHeight)
        : table(kRows - 1, kCols - 1, &host), target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        host.resize(kWidth, kHeight);
        table.setGeometry(0, 0, kWidth, kHeight);
        table.horizontalHeader()->setDefaultSectionSize(kColWidth);
        table.verticalHeader()->setDefaultSectionSize(rowHeight);
        table.verticalHeader()->setFixedWidth(kColWidth);
        QStringList columns, rows;
        for (int c = 1; c < kCols; ++c)
            columns << QString::fromStdString(Text(0, c));
        for (int r = 1; r < kRows; ++r)
            rows << QString::fromStdString(Text(r, 0));
        table.setHorizontalHeaderLabels(columns);
        table.setVerticalHeaderLabels(rows);
        for (int r = 1; r < kRows; ++r)
            for (int c = 1; c < kCols; ++c)
                table.setItem(r - 1, c - 1, new QTableWidgetItem(QString::fromStdString(Text(r, c))));
        host.show();
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum() / 2);
    }
    void Render() { table.render(&target); }
    void Page(bool down) {
        table.verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                      : QAbstractSlider::SliderPageStepSub);
    }
};

// Runs `grid` and `table` once per iteration, times each, and reports the grid's time with the ratio.
template <class GridStep, class TableStep>
void Compare(benchmark::State& state, GridStep gridStep, TableStep tableStep) {
    double gridTotal = 0, tableTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        gridStep();
        const double g = Seconds(t0);
        t0 = Clock::now();
        tableStep();
        const double t = Seconds(t0);
        gridTotal += g;
        tableTotal += t;
        state.SetIterationTime(g);
    }
    state.counters["grid_us"] = benchmark::Counter(gridTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["table_us"] =
        benchmark::Counter(tableTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = tableTotal > 0 ? gridTotal / tableTotal : 0;
}

void BM_PaintScrolledToMiddle(benchmark::State& state) {
    GridSide grid;
    TableSide table(grid.RowHeight());
    Compare(
        state, [&] { grid.Render(); }, [&] { table.Render(); });
}
BENCHMARK(BM_PaintScrolledToMiddle)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RepaintAfterPageScroll(benchmark::State& state) {
    GridSide grid;
    TableSide table(grid.RowHeight());
    bool down = true;
    Compare(
        state,
        [&] {
            grid.Page(down);
            grid.Render();
        },
        [&] {
            table.Page(down);
            table.Render();
            down = !down;
        });
}
BENCHMARK(BM_RepaintAfterPageScroll)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Setting every text of an N x 20 grid (texts alternate between two sets so each one changes).
void BM_SetAllTexts(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QWidget host;
    host.resize(kWidth, kHeight);
    CGridCtrl grid;
    grid.Create(plat::CRect(0, 0, kWidth, kHeight), &host, 1);
    grid.SetColumnCount(kCols);
    grid.SetRowCount(rows);
    host.show();
    std::vector<std::string> texts[2];
    for (int v = 0; v < 2; ++v)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kCols; ++c)
                texts[v].push_back(Text(r, c, v));
    int variant = 0;
    for (auto _ : state) {
        size_t i = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kCols; ++c)
                grid.SetItemText(r, c, texts[variant][i++].c_str());
        variant ^= 1;
    }
    state.SetComplexityN(rows);
    state.SetItemsProcessed(state.iterations() * rows * kCols);
}
BENCHMARK(BM_SetAllTexts)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// Growing a shown 20-column grid from no rows to N rows.
void BM_SetRowCountFromZero(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QWidget host;
    host.resize(kWidth, kHeight);
    CGridCtrl grid;
    grid.Create(plat::CRect(0, 0, kWidth, kHeight), &host, 1);
    grid.SetColumnCount(kCols);
    host.show();
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRowCount(0);
        state.ResumeTiming();
        grid.SetRowCount(rows);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SetRowCountFromZero)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
