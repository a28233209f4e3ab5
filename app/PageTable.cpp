/*
 * Holds the main form's page table and its two whole-image step lists as constant arrays, and
 * hands them out as spans. Each row's make and bind come from templates, and its operations are
 * lambdas that downcast the generic CDialog to that row's page class. A row's or step's operation
 * therefore assumes the page passed to it is the one its tree index made. EntryAt finds a row by
 * tree index. RunPageSteps runs every step of one tree index in list order, so a page with two
 * steps gets both.
 */
#include "app/PageTable.h"

#include "app/DlgMain.h"
#include "core/App.h"
#include "image/ADData.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/Dlg03.h"
#include "pages/settings/Dlg07.h"
#include "pages/settings/Dlg08.h"
#include "pages/settings/Dlg09.h"
#include "pages/settings/Dlg12.h"
#include "pages/settings/Dlg13.h"
#include "pages/settings/DlgMachineInfo.h"

#include <new>

using plat::CDialog;

namespace page_table {

namespace {

// Lists whose row 0 the main form selects after refilling a page.
constexpr int kListGroupContacts = 1028; // contacts page
// These are the list ids for the digital and analog channel pages. Their row 0 is selected only
// when the image holds channels (RefillChannelPage).
constexpr int kListDigitalChannels = 1076;
constexpr int kListAnalogChannels = 1117;

// This is an unchecked downcast. The caller must pass the page that this row or step made, because
// a page of another class is not detected here.
template <class Page> Page& As(CDialog& page) {
    return static_cast<Page&>(page);
}

// The nothrow new returns null when allocation fails, so make yields an empty pointer instead of
// throwing.
template <class Page> std::unique_ptr<CDialog> Make() {
    return std::unique_ptr<CDialog>(new (std::nothrow) Page);
}

// Member points at one of the main form's PageRef fields, so a single template serves every row.
// Binding null forgets the page. Only a non-null page is given its pointer back to the main form.
template <class Page, PageRef<Page> CDlgMainBase::*Member> void Bind(CDlgMainBase& main, CDialog* page) {
    Page* typed = static_cast<Page*>(page);
    main.*Member = typed;
    if (typed)
        typed->m_pMainDlg = &main;
}

// Selects row 0 of list `listId` of a page, when the page has that list and the list a row.
void SelectFirstRow(CDialog& page, int listId) {
    // GetDlgItem may give an item that is missing or not a list control; dynamic_cast turns both
    // cases into null, so such a page is passed over.
    auto* list = dynamic_cast<plat::CListCtrl*>(page.GetDlgItem(listId));
    if (list && list->GetItemCount() > 0)
        list->SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
}

// The digital or the analog channel page shown afresh: its controls reset, its list refilled, and row 0
// shown and selected when the table holds channels.
template <class ChannelPage> void RefillChannelPage(CDialog& page, int channelCount, int listId) {
    // With a channel count of 0, the page is still reset and its list refilled, but no row is
    // shown or selected.
    ChannelPage& p = As<ChannelPage>(page);
    p.InitChannelPage();
    p.RefreshChannelList();
    if (channelCount > 0) {
        p.ShowChannel(0);
        SelectFirstRow(page, listId);
    }
}

// RefillDigital and RefillAnalog have the PageOp signature. That lets the refresh list name them
// directly, and the table's show operations reuse them. The count is the clipped channel count of
// the loaded image.
void RefillDigital(CDlgMain&, CDialog& page) {
    RefillChannelPage<CDlg04>(page, ClippedDigitalChannelCount(theApp.ADData), kListDigitalChannels);
}

void RefillAnalog(CDlgMain&, CDialog& page) {
    RefillChannelPage<CDlg05>(page, ClippedAnalogChannelCount(theApp.ADData), kListAnalogChannels);
}

// There is one row per page, in creation order. No row has tree index 13, and tree index 14 is
// Dlg13, so from that row on the class number and the tree index differ. A null leave, show or
// laidOut entry means the main form does nothing for that page at that point.
const PageEntry kTable[] = {
    {.treeIndex = 1,
     .name = "Dlg01",
     .make = Make<CDlg01>,
     .bind = Bind<CDlg01, &CDlgMainBase::m_pDlg01>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg01>(p).InitSystemPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg01>(p).SaveData(); },
     .show = nullptr,
     .laidOut = nullptr},
    {.treeIndex = 2,
     .name = "Dlg02",
     .make = Make<CDlg02>,
     .bind = Bind<CDlg02, &CDlgMainBase::m_pDlg02>,
     .caption =
         [](CDlgMain&, CDialog& p) {
             // Unlike the other captions, the contacts caption also refills its list and shows
             // group contact 0. SelectFirstRow does nothing while that list is empty.
             CDlg02& contacts = As<CDlg02>(p);
             contacts.InitContactPage();
             contacts.RefreshContacts();
             contacts.ShowGroupContact(0);
             SelectFirstRow(p, kListGroupContacts);
         },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg02>(p).SaveData(); },
     .show = nullptr,
     .laidOut = [](CDlgMain&, CDialog& p) { As<CDlg02>(p).ResizeControls(); }},
    {.treeIndex = 3,
     .name = "Dlg03",
     .make = Make<CDlg03>,
     .bind = Bind<CDlg03, &CDlgMainBase::m_pDlg03>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg03>(p).InitRxGroupPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg03>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg03>(p).RefreshRxGroups(); },
     .laidOut = nullptr},
    {.treeIndex = 4,
     .name = "Dlg04",
     .make = Make<CDlg04>,
     .bind = Bind<CDlg04, &CDlgMainBase::m_pDlg04>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg04>(p).InitChannelPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg04>(p).SavePage(); },
     .show =
         [](CDlgMain& main, CDialog& p) {
             // Besides refilling, showing the digital page sets a flag on the main form. The
             // analog row below does the same with its own flag.
             RefillDigital(main, p);
             main.m_bDigitalPageShown = true;
         },
     .laidOut = [](CDlgMain&, CDialog& p) { As<CDlg04>(p).ResizeControls(); }},
    {.treeIndex = 5,
     .name = "Dlg05",
     .make = Make<CDlg05>,
     .bind = Bind<CDlg05, &CDlgMainBase::m_pDlg05>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg05>(p).InitChannelPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg05>(p).SavePage(); },
     .show =
         [](CDlgMain& main, CDialog& p) {
             RefillAnalog(main, p);
             main.m_bAnalogPageShown = true;
         },
     .laidOut = [](CDlgMain&, CDialog& p) { As<CDlg05>(p).ResizeControls(); }},
    {.treeIndex = 6,
     .name = "Dlg06",
     .make = Make<CDlg06>,
     .bind = Bind<CDlg06, &CDlgMainBase::m_pDlg06>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg06>(p).InitZonePage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg06>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg06>(p).RefreshZones(); },
     .laidOut = nullptr},
    {.treeIndex = 7,
     .name = "Dlg07",
     .make = Make<CDlg07>,
     .bind = Bind<CDlg07, &CDlgMainBase::m_pDlg07>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg07>(p).InitMessagePage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg07>(p).SaveData(); },
     .show = nullptr,
     .laidOut = nullptr},
    {.treeIndex = 8,
     .name = "Dlg08",
     .make = Make<CDlg08>,
     .bind = Bind<CDlg08, &CDlgMainBase::m_pDlg08>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg08>(p).InitCallLogPage(); },
     .leave = nullptr, // the call logs are shown, never edited
     .show = nullptr,
     .laidOut = [](CDlgMain&, CDialog& p) { As<CDlg08>(p).ResizeControls(); }},
    {.treeIndex = 9,
     .name = "Dlg09",
     .make = Make<CDlg09>,
     .bind = Bind<CDlg09, &CDlgMainBase::m_pDlg09>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg09>(p).InitEncryptPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg09>(p).SaveData(); },
     .show = nullptr,
     .laidOut = nullptr},
    {.treeIndex = 10,
     .name = "Dlg10",
     .make = Make<CDlg10>,
     .bind = Bind<CDlg10, &CDlgMainBase::m_pDlg10>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg10>(p).InitScanPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg10>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg10>(p).RefreshData(-1); },
     .laidOut = nullptr},
    {.treeIndex = 11,
     .name = "Dlg11",
     .make = Make<CDlg11>,
     .bind = Bind<CDlg11, &CDlgMainBase::m_pDlg11>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg11>(p).InitRoamPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg11>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg11>(p).RefreshData(-1); },
     .laidOut = nullptr},
    {.treeIndex = 12,
     .name = "Dlg12",
     .make = Make<CDlg12>,
     .bind = Bind<CDlg12, &CDlgMainBase::m_pDlg12>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg12>(p).InitRemotePage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg12>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg12>(p).RefreshData(); },
     .laidOut = nullptr},
    {.treeIndex = 14,
     .name = "Dlg13",
     .make = Make<CDlg13>,
     .bind = Bind<CDlg13, &CDlgMainBase::m_pDlg13>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlg13>(p).InitButtonPage(); },
     .leave = [](CDlgMain&, CDialog& p) { As<CDlg13>(p).SaveData(); },
     .show = [](CDlgMain&, CDialog& p) { As<CDlg13>(p).RefreshData(); },
     .laidOut = nullptr},
    {.treeIndex = 15,
     .name = "DlgMachineInfo",
     .make = Make<CDlgMachineInfo>,
     .bind = Bind<CDlgMachineInfo, &CDlgMainBase::m_pDlgMachineInfo>,
     .caption = [](CDlgMain&, CDialog& p) { As<CDlgMachineInfo>(p).InitMachineInfoPage(); },
     .leave = nullptr, // filled by the radio link only
     .show = nullptr,
     .laidOut = nullptr},
};

// The radio information page is captioned between the scan and the roam list pages.
constexpr int kCaptions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 12, 14};
// This compares counts only. A tree index listed twice, with another left out, would still pass.
static_assert(std::size(kCaptions) == std::size(kTable), "every page is captioned once");

// The save order differs from the table: system, digital, analog and zones come first, then
// contacts and the rest. Tree indexes 8 and 15 have no step, so RunPageSteps does nothing for them
// here.
const FileStep kSaveSteps[] = {
    {1, [](CDlgMain&, CDialog& p) { As<CDlg01>(p).SaveData(); }},
    // Only the digital row on view is stored; without one, no digital record is touched.
    {4,
     [](CDlgMain&, CDialog& p) {
         CDlg04& digital = As<CDlg04>(p);
         if (digital.m_nCurRow >= 0)
             digital.SaveData(digital.m_nCurRow, -1);
     }},
    {5, [](CDlgMain&, CDialog& p) { As<CDlg05>(p).SavePage(); }},
    {6, [](CDlgMain&, CDialog& p) { As<CDlg06>(p).SaveData(); }},
    {2, [](CDlgMain&, CDialog& p) { As<CDlg02>(p).SaveData(); }},
    {3, [](CDlgMain&, CDialog& p) { As<CDlg03>(p).SaveData(); }},
    {7, [](CDlgMain&, CDialog& p) { As<CDlg07>(p).SaveData(); }},
    {9, [](CDlgMain&, CDialog& p) { As<CDlg09>(p).SaveData(); }},
    {10, [](CDlgMain&, CDialog& p) { As<CDlg10>(p).SaveData(); }},
    {11, [](CDlgMain&, CDialog& p) { As<CDlg11>(p).SaveData(); }},
    {12, [](CDlgMain&, CDialog& p) { As<CDlg12>(p).SaveData(); }},
    {14, [](CDlgMain&, CDialog& p) { As<CDlg13>(p).SaveData(); }},
};

// Tree index 1 has two steps in this list. RunPageSteps for index 1 runs RefreshData first and the
// feature step after it, so the features are applied on top of the refreshed values.
const FileStep kRefreshSteps[] = {
    {1, [](CDlgMain&, CDialog& p) { As<CDlg01>(p).RefreshData(); }},
    {2, [](CDlgMain&, CDialog& p) { As<CDlg02>(p).RefreshContacts(); }},
    // The features of the last radio that answered hold for the configuration just loaded too.
    {1,
     [](CDlgMain&, CDialog& p) {
         CDlg01& system = As<CDlg01>(p);
         // With an empty feature string nothing is applied, and the page stays as RefreshData left
         // it.
         if (!system.m_strRadioFeatures.empty())
             system.ApplyRadioFeatures(system.m_strRadioFeatures);
     }},
    {3, [](CDlgMain&, CDialog& p) { As<CDlg03>(p).RefreshRxGroups(); }},
    {6, [](CDlgMain&, CDialog& p) { As<CDlg06>(p).RefreshZones(); }},
    {4, RefillDigital},
    {5, RefillAnalog},
    {7,
     [](CDlgMain&, CDialog& p) {
         // The message page runs its Init operation again before refilling its messages, as the
         // channel pages do through RefillChannelPage.
         CDlg07& messages = As<CDlg07>(p);
         messages.InitMessagePage();
         messages.RefreshMessages();
     }},
    {8, [](CDlgMain&, CDialog& p) { As<CDlg08>(p).RefreshCallLogs(); }},
    {9, [](CDlgMain&, CDialog& p) { As<CDlg09>(p).RefreshData(); }},
    {10, [](CDlgMain&, CDialog& p) { As<CDlg10>(p).RefreshData(-1); }},
    {11, [](CDlgMain&, CDialog& p) { As<CDlg11>(p).RefreshData(-1); }},
    {12, [](CDlgMain&, CDialog& p) { As<CDlg12>(p).RefreshData(); }},
    {14, [](CDlgMain&, CDialog& p) { As<CDlg13>(p).RefreshData(); }},
};

} // namespace

std::span<const PageEntry> PageTable() {
    return kTable;
}

// This is a linear scan of the 14 rows, and the first row with the index is returned. An index no
// row has, such as 0 or 13, yields null.
const PageEntry* EntryAt(int treeIndex) {
    for (const PageEntry& e : kTable) {
        if (e.treeIndex == treeIndex)
            return &e;
    }
    return nullptr;
}

// The list holds tree indexes, not row positions, so 15 comes right after 10 even though its row
// is last in the table.
std::span<const int> CaptionOrder() {
    return kCaptions;
}

std::span<const FileStep> FileSaveSteps() {
    return kSaveSteps;
}

std::span<const FileStep> FileRefreshSteps() {
    return kRefreshSteps;
}

// The whole list is scanned, so a page's steps run in list order even when they are not adjacent.
// An index with no step does nothing.
void RunPageSteps(std::span<const FileStep> steps, int treeIndex, CDlgMain& main, CDialog& page) {
    for (const FileStep& step : steps) {
        if (step.treeIndex == treeIndex)
            step.op(main, page);
    }
}

} // namespace page_table
