// The contacts page with both tables full: a refresh (512 group and 512 private rows) timed against
// filling two plain QTreeWidgets with the same texts in the same run, and an add to a table with one
// place left, where the search for a free made-up name and ID runs longest when every number below
// is taken.
#include "WidgetBenchMain.h"
#include "core/App.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg02.h"
#include "platform/CodePage.h"
#include "res/dialogs/ContactDialogs.h"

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

// Both tables full, names in Latin and Chinese; `taken`: the group names are the made-up names of
// the numbers from the row count on, so an add has to try every one of them.
void FillImage(int groups, bool taken) {
    theApp.ADData = ADData{};
    ADData& image = theApp.ADData;
    image.contactsHead.groupCount = static_cast<std::uint16_t>(groups);
    image.contactsHead.privateCount = kPrivateContactMax;
    for (int i = 0; i < kContactRecords && i < 1024; ++i) {
        const bool group = i < kPrivateContactMax;
        const int row = group ? i : i - kPrivateContactMax;
        std::string name;
        if (group && taken)
            name = "Group " + std::to_string(groups + row);
        else
            name = (row % 2 ? cp::A("联系人") : std::string("Contact ")) + std::to_string(row);
        StoreName(image.contacts[i].name, name);
        StoreIdText(image.contacts[i].id, std::to_string((group ? 100000 : 200000) + row));
    }
}

struct Page {
    Page() {
        host.resize(1300, 700);
        page.Create(res::ContactsTemplate(), &host);
        page.MoveWindow(0, 0, 1240, 640);
        page.ShowWindow(plat::SW_SHOW);
    }
    QWidget host;
    CDlg02 page;
};

// The texts the page shows, as plain Qt would hold them.
std::vector<std::vector<QString>> TableTexts(int first, int count) {
    std::vector<std::vector<QString>> rows;
    for (int i = 0; i < count; ++i) {
        const ADContact& c = theApp.ADData.contacts[first + i];
        rows.push_back({QString::number(i + 1), QString::fromStdString(cp::AnsiToUtf8(ReadName(c.name))),
                        QString::fromStdString(ReadIdText(c.id))});
    }
    return rows;
}

void FillPlain(QTreeWidget& tree, const std::vector<std::vector<QString>>& rows) {
    tree.clear();
    for (const auto& texts : rows) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < 3; ++c)
            item->setText(c, texts[static_cast<std::size_t>(c)]);
        tree.addTopLevelItem(item);
    }
}

// The layer's list filled with the same texts, row by row, as any page fills it: what the page's
// refresh costs beyond its own work.
void FillLayerList(plat::CListCtrl& list, const std::vector<std::vector<std::string>>& rows) {
    list.DeleteAllItems();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = list.InsertItem(static_cast<int>(r), rows[r][0]);
        list.SetItemText(row, 1, rows[r][1]);
        list.SetItemText(row, 2, rows[r][2]);
    }
}

std::vector<std::vector<std::string>> AnsiTexts(const plat::CListCtrl& list) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
        rows.push_back({list.GetItemText(r, 0), list.GetItemText(r, 1), list.GetItemText(r, 2)});
    return rows;
}

void BM_RefreshFullContacts(benchmark::State& state) {
    FillImage(kGroupContactMax, false);
    Page p;
    p.page.RefreshContacts();
    const auto groupAnsi = AnsiTexts(p.page.m_listGroup);
    const auto privateAnsi = AnsiTexts(p.page.m_listPrivate);
    Page layer;
    QTreeWidget plainGroup(&p.host), plainPrivate(&p.host);
    for (QTreeWidget* t : {&plainGroup, &plainPrivate}) {
        t->setColumnCount(3);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setGeometry(0, 0, 270, 450);
        t->show();
    }
    const auto groupTexts = TableTexts(kFirstGroupContact, kGroupContactMax);
    const auto privateTexts = TableTexts(kFirstPrivateContact, kPrivateContactMax);
    double pageTime = 0, plainTime = 0, layerTime = 0;
    for (auto _ : state) {
        auto begin = Clock::now();
        p.page.RefreshContacts();
        const double page = Seconds(begin);
        begin = Clock::now();
        FillLayerList(layer.page.m_listGroup, groupAnsi);
        FillLayerList(layer.page.m_listPrivate, privateAnsi);
        layerTime += Seconds(begin);
        begin = Clock::now();
        FillPlain(plainGroup, groupTexts);
        FillPlain(plainPrivate, privateTexts);
        const double plain = Seconds(begin);
        state.SetIterationTime(page);
        pageTime += page;
        plainTime += plain;
    }
    if (p.page.m_listGroup.GetItemCount() != kGroupContactMax ||
        plainPrivate.topLevelItemCount() != kPrivateContactMax)
        state.SkipWithError("the lists were not filled");
    state.counters["plain_ms"] = plainTime / static_cast<double>(state.iterations()) * 1e3;
    state.counters["layer_ms"] = layerTime / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = pageTime / plainTime;
    const double n = static_cast<double>(state.iterations());
    std::printf(
        "refresh of 512 + 512 contacts: %.2f ms; plain QTreeWidgets %.2f ms (ratio %.2f); the layer's "
        "lists alone %.2f ms (ratio %.2f)\n",
        pageTime / n * 1e3, plainTime / n * 1e3, pageTime / plainTime, layerTime / n * 1e3,
        layerTime / plainTime);
}
BENCHMARK(BM_RefreshFullContacts)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One add into 511 group rows; the page is refreshed again between adds (not timed).
void AddToAlmostFull(benchmark::State& state, bool taken) {
    FillImage(kGroupContactMax - 1, taken);
    const ADData start = theApp.ADData;
    Page p;
    double total = 0;
    for (auto _ : state) {
        theApp.ADData = start;
        p.page.RefreshContacts();
        const auto begin = Clock::now();
        p.page.OnBnClickedAddGroupContact();
        const double seconds = Seconds(begin);
        state.SetIterationTime(seconds);
        total += seconds;
        if (p.page.m_listGroup.GetItemCount() != kGroupContactMax) {
            state.SkipWithError("the add did nothing");
            return;
        }
    }
    std::printf("add to 511 group contacts%s: %.3f ms\n", taken ? ", every made-up name above taken" : "",
                total / static_cast<double>(state.iterations()) * 1e3);
}

void BM_AddToAlmostFullTable(benchmark::State& state) {
    AddToAlmostFull(state, false);
}
void BM_AddToAlmostFullTableEveryNameTaken(benchmark::State& state) {
    AddToAlmostFull(state, true);
}
BENCHMARK(BM_AddToAlmostFullTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AddToAlmostFullTableEveryNameTaken)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    theApp.m_strLanguageType = "1";
    return RunWidgetBenchmarks(argc, argv);
}
