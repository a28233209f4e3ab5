// The main form with every page holding a full image (512 digital and 512 analog channels, 512 group
// and 512 private contacts, five zones of 100 channels, eight receive groups of 15, every scan and
// roam list full, 25 short messages in each box):
//
// - switching pages: the tree item of a page double-clicked (the page left saved, the page refreshed
//   and shown, then painted), against filling plain Qt lists (QTableWidget) with the texts that page's
//   lists show, painted the same way. Each page is entered from the call log page, which saves and
//   refreshes nothing, and left back to it; the ratio is (show + leave) / plain fill, so it covers a
//   switch between two full pages of that kind. Pages are picked by their tree index; a page whose
//   lists are still empty is skipped.
// - File Save and File Open of the whole image through the menu commands (their file dialogs
//   answered), timed as figures.
#include "WidgetBenchMain.h"
#include "link_harness.h"

#include "image/Codecs.h"
#include "platform/FileDialog.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A full image, built on the default one the form holds: every table at its largest, names unique.
void FillFullImage(ADData& d) {
    char text[40];
    d.digitalHead.count = kDigitalChannelMax;
    for (int i = 1; i < kDigitalChannelMax; ++i) {
        d.digitalChannels[i] = d.digitalChannels[i % 4];
        std::snprintf(text, sizeof text, "Digital %03d", i + 1);
        StoreName(d.digitalChannels[i].name, text);
    }
    for (ADDigitalChannel& c : d.digitalChannels)
        c.ipSiteConnect = 1; // a roam list lists only channels with IP Site Connect
    d.analogHead.count = kAnalogChannelMax;
    for (int i = 1; i < kAnalogChannelMax; ++i) {
        d.analogChannels[i] = d.analogChannels[i % 4];
        std::snprintf(text, sizeof text, "Analog %03d", i + 1);
        StoreName(d.analogChannels[i].name, text);
    }
    d.contactsHead.groupCount = kGroupContactMax;
    d.contactsHead.privateCount = kPrivateContactMax;
    for (int i = 1; i < kGroupContactMax; ++i) {
        std::snprintf(text, sizeof text, "Group %03d", i + 1);
        StoreName(d.contacts[kFirstGroupContact + i].name, text);
        std::snprintf(text, sizeof text, "%d", 100 + i);
        StoreIdText(d.contacts[kFirstGroupContact + i].id, text);
    }
    for (int i = 0; i < kPrivateContactMax; ++i) {
        std::snprintf(text, sizeof text, "Private %03d", i + 1);
        StoreName(d.contacts[kFirstPrivateContact + i].name, text);
        std::snprintf(text, sizeof text, "%d", 2000 + i);
        StoreIdText(d.contacts[kFirstPrivateContact + i].id, text);
    }
    d.rcvGroupHead.groupsInUse = kRcvGroupMax;
    for (int g = 0; g < kRcvGroupMax; ++g) {
        std::snprintf(text, sizeof text, "RX Group %d", g + 1);
        StoreName(d.rcvGroups[g].name, text);
        // As many members as the group page lets the user choose.
        constexpr int kMembers = 15;
        d.rcvGroups[g].memberCount = kMembers;
        for (int m = 0; m < kMembers; ++m)
            d.rcvGroups[g].members[m] = static_cast<std::uint16_t>(g * 10 + m);
    }
    d.zoneHead.zoneCount = kZonesUsed;
    d.zoneHead.currentZone = 0;
    for (int z = 0; z < kZonesUsed; ++z) {
        std::snprintf(text, sizeof text, "Zone %d", z + 1);
        StoreName(d.zones[z].name, text);
        d.zones[z].memberCount = kZoneMemberMax;
        for (int m = 0; m < kZoneMemberMax; ++m) {
            d.zones[z].members[m].type = m % 2 ? kChannelTypeAnalog : kChannelTypeDigital;
            d.zones[z].members[m].index = static_cast<std::uint16_t>(z * kZoneMemberMax + m);
        }
    }
    d.scan.listsWithMembers = kScanListMax;
    for (int l = 0; l < kScanListMax; ++l) {
        ADScanList& list = d.scan.lists[l];
        std::snprintf(text, sizeof text, "Scan %d", l + 1);
        StoreName(list.name, text);
        list.memberCount = kScanMemberMax;
        for (int m = 0; m < kScanMemberMax; ++m) {
            list.members[m].type = m % 2 ? kChannelTypeAnalog : kChannelTypeDigital;
            list.members[m].index = static_cast<std::uint16_t>(l * kScanMemberMax + m);
        }
    }
    // Inbox, outbox and drafts full of short messages, each text as long as the field holds.
    d.shortMsgHead.inboxCount = kShortMsgBoxMax;
    d.shortMsgHead.outboxCount = kShortMsgBoxMax;
    d.shortMsgHead.draftCount = kShortMsgBoxMax;
    for (int i = 0; i < kShortMsgRecords; ++i) {
        ADShortMsgContent& m = d.shortMsgs[i];
        m.type = 1;
        m.receiverType = 0;
        std::snprintf(text, sizeof text, "%d", 100 + i);
        StoreIdText(m.sender, text);
        StoreIdText(m.receiverId, text);
        std::memcpy(m.sendTime, "20261212120000", kShortMsgTimeBytes);
        std::snprintf(text, sizeof text, "Message %02d of the full image....", i + 1);
        for (int u = 0; u < kShortMsgTextUnits; ++u) {
            m.text[2 * u] = static_cast<std::uint8_t>(text[u]);
            m.text[2 * u + 1] = 0;
        }
    }
    d.roamList.head.listsWithMembers = kRoamListMax;
    for (int l = 0; l < kRoamListMax; ++l) {
        ADRoamListItem& list = d.roamList.items[l];
        std::snprintf(text, sizeof text, "Roam %d", l + 1);
        StoreName(list.name, text);
        list.memberCount = kRoamMemberMax;
        for (int m = 0; m < kRoamMemberMax; ++m)
            list.members[m].index = static_cast<std::uint16_t>(l * kRoamMemberMax + m);
    }
}

// A list a page shows: its size on the page and its texts, as assistive technology reads them.
struct Table {
    QSize size;
    std::vector<std::vector<QString>> cells;
};
std::vector<Table> ListTexts(QWidget* page) {
    std::vector<Table> tables;
    if (!page)
        return tables;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
        if (!table || table->rowCount() == 0)
            continue;
        Table t{w->size(), std::vector<std::vector<QString>>(table->rowCount(),
                                                             std::vector<QString>(table->columnCount()))};
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QAccessibleInterface* cell = table->cellAt(r, c))
                    t.cells[r][c] = cell->text(QAccessible::Name);
        tables.push_back(std::move(t));
    }
    return tables;
}

constexpr int kNeutralPage = 8; // the call log page: saves and refreshes nothing

struct Bench {
    Bench() {
        theApp.m_strLanguageType.assign(1, '1');
        form = std::make_unique<LinkForm>();
        if (!form->created) {
            std::fprintf(stderr, "the main form was not created\n");
            std::exit(1);
        }
        FillFullImage(theApp.ADData);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&theApp.ADData);
        if (!form->LoadImage({p, p + sizeof theApp.ADData}, work.path() / "full.bin")) {
            std::fprintf(stderr, "the full image did not load\n");
            std::exit(1);
        }
        form->ShowWindow(plat::SW_SHOW); // as the frame shows its view
        form->window.show();
        QCoreApplication::processEvents();
    }
    void DoubleClick(int treeIndex) {
        form->m_treeCtrl.SelectItem(form->m_vecTreeItems.at(treeIndex));
        plat::NMHDR hdr;
        hdr.idFrom = res::dlg315::IDC_TREE_MAIN;
        hdr.code = plat::NM_DBLCLK;
        form->OnNotify(res::dlg315::IDC_TREE_MAIN, plat::NM_DBLCLK, &hdr);
        QCoreApplication::processEvents(); // painted
    }
    ScopedWorkDir work;
    ScopedProgramFolder program;
    MessageLog messages;
    std::unique_ptr<LinkForm> form;
};

// Made at first use, gone before the application object.
std::unique_ptr<Bench> g_bench;
Bench& TheBench() {
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
}

// Medians: the machine may be busy, and a median shrugs off the runs it interrupted.
double MedianMs(std::vector<double> seconds) {
    if (seconds.empty())
        return 0;
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2] * 1000;
}

struct PageFigures {
    double showMs = 0, leaveMs = 0, plainMs = 0;
    std::size_t cells = 0;
};
std::map<int, PageFigures> g_pages;

void BM_SwitchToPage(benchmark::State& state) {
    Bench& b = TheBench();
    const int index = static_cast<int>(state.range(0));
    b.DoubleClick(index);
    const std::vector<Table> texts =
        ListTexts(b.form->PageAt(index) ? b.form->PageAt(index)->widget() : nullptr);
    if (texts.empty()) {
        state.SkipWithError("the page shows no lists yet");
        return;
    }
    std::vector<double> show, leave;
    for (auto _ : state) {
        b.DoubleClick(kNeutralPage);
        auto begin = Clock::now();
        b.DoubleClick(index);
        const double s = std::chrono::duration<double>(Clock::now() - begin).count();
        begin = Clock::now();
        b.DoubleClick(kNeutralPage);
        const double l = std::chrono::duration<double>(Clock::now() - begin).count();
        b.DoubleClick(index);
        state.SetIterationTime(s);
        show.push_back(s);
        leave.push_back(l);
    }
    PageFigures& f = g_pages[index];
    f.showMs = MedianMs(show);
    f.leaveMs = MedianMs(leave);
    for (const Table& t : texts)
        f.cells += t.cells.size() * t.cells[0].size();
    state.counters["leave_ms"] = f.leaveMs;
    state.counters["cells"] = static_cast<double>(f.cells);
}

void BM_PlainQtFill(benchmark::State& state) {
    Bench& b = TheBench();
    const int index = static_cast<int>(state.range(0));
    b.DoubleClick(index);
    const std::vector<Table> texts =
        ListTexts(b.form->PageAt(index) ? b.form->PageAt(index)->widget() : nullptr);
    if (texts.empty()) {
        state.SkipWithError("the page shows no lists yet");
        return;
    }
    // The form out of the way: nothing of it is painted or ticks while the plain lists are timed.
    b.DoubleClick(kNeutralPage);
    b.form->window.hide();
    QWidget window;
    window.resize(1500, 1000);
    // Each plain list as large as the page's, so both show as many rows and columns.
    std::vector<QTableWidget*> lists;
    int y = 0;
    for (const Table& t : texts) {
        lists.push_back(new QTableWidget(&window));
        lists.back()->setGeometry(0, y, t.size.width(), t.size.height());
        y += t.size.height();
    }
    window.show();
    QCoreApplication::processEvents();
    auto fill = [&] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& t = texts[i].cells;
            QTableWidget* list = lists[i];
            list->setColumnCount(static_cast<int>(t[0].size()));
            list->setRowCount(static_cast<int>(t.size()));
            for (int r = 0; r < static_cast<int>(t.size()); ++r)
                for (int c = 0; c < static_cast<int>(t[r].size()); ++c)
                    list->setItem(r, c, new QTableWidgetItem(t[r][c]));
        }
        QCoreApplication::processEvents(); // painted
    };
    auto empty = [&] {
        for (QTableWidget* list : lists)
            list->setRowCount(0);
        QCoreApplication::processEvents();
    };
    fill(); // once untimed, as the page was shown once before its timing
    std::vector<double> times;
    for (auto _ : state) {
        empty();
        const auto begin = Clock::now();
        fill();
        const double s = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(s);
        times.push_back(s);
    }
    g_pages[index].plainMs = MedianMs(times);
    window.hide();
    b.form->window.show();
    QCoreApplication::processEvents();
}

// Tree indexes: digital channels, contacts, analog channels, receive groups, zones, scan lists,
// roam lists, short messages.
void Pages(benchmark::internal::Benchmark* b) {
    for (int index : {4, 2, 5, 3, 6, 10, 11, 7})
        b->Arg(index);
}
BENCHMARK(BM_SwitchToPage)->Apply(Pages)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQtFill)->Apply(Pages)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

double g_saveMs = 0, g_openMs = 0;

void BM_FileSave(benchmark::State& state) {
    Bench& b = TheBench();
    const std::string path = (b.work.path() / "saved.bin").string();
    const auto previous = plat::SetFileDialogResponder([&](const plat::FileDialogRequest&) {
        return plat::FileDialogResult{true, path};
    });
    std::vector<double> times;
    for (auto _ : state) {
        b.messages.texts.clear();
        const auto begin = Clock::now();
        b.form->SaveConfigFileDialog();
        const double s = std::chrono::duration<double>(Clock::now() - begin).count();
        if (!b.messages.texts.empty() || !std::filesystem::exists(path)) {
            state.SkipWithError("the save did not complete silently");
            break;
        }
        state.SetIterationTime(s);
        times.push_back(s);
    }
    plat::SetFileDialogResponder(previous);
    g_saveMs = MedianMs(times);
}

void BM_FileOpen(benchmark::State& state) {
    Bench& b = TheBench();
    const std::string path = (b.work.path() / "full.bin").string();
    const auto previous = plat::SetFileDialogResponder([&](const plat::FileDialogRequest&) {
        return plat::FileDialogResult{true, path};
    });
    std::vector<double> times;
    for (auto _ : state) {
        b.messages.texts.clear();
        const auto begin = Clock::now();
        b.form->OpenConfigFileDialog();
        const double s = std::chrono::duration<double>(Clock::now() - begin).count();
        if (!b.messages.texts.empty()) {
            state.SkipWithError("the open showed a message");
            break;
        }
        state.SetIterationTime(s);
        times.push_back(s);
    }
    plat::SetFileDialogResponder(previous);
    g_openMs = MedianMs(times);
}
BENCHMARK(BM_FileSave)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileOpen)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, [] {
        g_bench.reset();

        for (const auto& [index, f] : g_pages) {
            if (f.plainMs <= 0 || f.showMs <= 0)
                continue;
            std::printf("page %d (%zu cells), medians: show %.2f ms + leave %.2f ms, plain Qt fill %.2f ms, "
                        "ratio %.2f "
                        "(target 2)\n",
                        index, f.cells, f.showMs, f.leaveMs, f.plainMs, (f.showMs + f.leaveMs) / f.plainMs);
        }
        if (g_saveMs > 0 || g_openMs > 0)
            std::printf(
                "File Save %.2f ms, File Open %.2f ms (medians) with every page full (target 50 ms each)\n",
                g_saveMs, g_openMs);
    });
}
