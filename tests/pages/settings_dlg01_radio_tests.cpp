// The system settings page's band choice and its adaptation to what the radio reports.
#include "settings_fixture.h"

#include "channel_images.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "res/dialogs/ChannelListDialogs.h"
#include "res/dialogs/Dlg318.h"
#include "res/dialogs/Dlg319.h"

#include <cstring>
#include <functional>

using namespace settings_test;
using namespace plat;

namespace {

class Dlg01RadioTest : public SettingsPageTest {
protected:
    void SetUp() override {
        SettingsPageTest::SetUp();
        InitAndRefresh();
    }
    void SetCounts(std::uint16_t digital, std::uint16_t analog) {
        theApp.ADData.digitalHead.count = digital;
        theApp.ADData.analogHead.count = analog;
    }
};

} // namespace

TEST_F(Dlg01RadioTest, UserChangesTheBand) {
    // The channel pages exist: the band change refills their lists.
    CDlg04 digital;
    CDlg05 analog;
    main.m_pDlg04 = &digital;
    main.m_pDlg05 = &analog;

    ASSERT_EQ(page->GetFreqRangeSel(), 2);
    ASSERT_EQ(main.m_nFreqBand, 2);
    SetCounts(10, 20);
    theApp.ADData.digitalChannels[0].name[0] = 'X';

    UserSelect(page->m_cmbFreqRange, 0);
    EXPECT_EQ(theApp.m_dBandLow, 136.0);
    EXPECT_EQ(theApp.m_dBandHigh, 174.0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);
    EXPECT_EQ(theApp.ADData.digitalChannels[0].name[0], 'X'); // only the counts go
    EXPECT_EQ(main.m_nFreqBand, 0);
    EXPECT_EQ(theApp.m_nFreqRangeType, 0);

    // The band already chosen empties nothing.
    SetCounts(10, 20);
    UserSelect(page->m_cmbFreqRange, 0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 10);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 20);

    UserSelect(page->m_cmbFreqRange, 1);
    EXPECT_EQ(theApp.m_dBandLow, 350.0);
    EXPECT_EQ(theApp.m_dBandHigh, 400.0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    main.m_pDlg04 = nullptr;
    main.m_pDlg05 = nullptr;
}

TEST_F(Dlg01RadioTest, BandFromTheRadio) {
    CDlg04 digital;
    CDlg05 analog;
    main.m_pDlg04 = &digital;
    main.m_pDlg05 = &analog;
    SetCounts(3, 4);
    for (int type : {-1, 3, 99}) {
        SCOPED_TRACE(type);
        page->SetFreqRange(type);
        EXPECT_EQ(page->GetFreqRangeSel(), 2);
        EXPECT_EQ(main.m_nFreqBand, 2);
        EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 3);
    }
    page->SetFreqRange(1);
    EXPECT_EQ(page->GetFreqRangeSel(), 1);
    EXPECT_EQ(main.m_nFreqBand, 1);
    EXPECT_EQ(theApp.m_nFreqRangeType, 1);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);

    // Both tables are emptied whichever pages exist: with the analog page missing too.
    main.m_pDlg05 = nullptr;
    SetCounts(3, 4);
    page->SetFreqRange(0);
    EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);
    EXPECT_EQ(main.m_nFreqBand, 0);
    main.m_pDlg04 = nullptr;
}

namespace {

void SetZone(ADZone& zone, std::initializer_list<std::pair<int, int>> members, int count) {
    int i = 0;
    for (auto [type, index] : members) {
        zone.members[i].type = static_cast<std::uint8_t>(type);
        zone.members[i++].index = static_cast<std::uint16_t>(index);
    }
    zone.memberCount = static_cast<std::uint16_t>(count);
}

template <typename List> void SetIndexes(List& list, std::initializer_list<int> indexes, int count) {
    int i = 0;
    for (int index : indexes)
        list.members[i++].index = static_cast<std::uint16_t>(index);
    list.memberCount = static_cast<std::uint8_t>(count);
}

// Four digital and three analog channels in 400-470 MHz, named by every list: the same channel twice,
// positions past the tables, members in slots past a list's count, counts past a list's slots, and a
// zone record past the five in use.
ADData ListsImage() {
    constexpr int A = kChannelTypeAnalog;
    constexpr int D = kChannelTypeDigital;
    ADData d{};
    testchannels::PutChannels(d, 4, 3);
    d.zoneHead.zoneCount = 5;
    for (int z = 0; z < kZoneRecords; ++z)
        std::snprintf(reinterpret_cast<char*>(d.zones[z].name), kChannelNameBytes, "Zone %d", z + 1);
    SetZone(d.zones[0], {{D, 0}, {A, 0}, {D, 3}, {D, 3}, {A, 2}, {D, 9}, {D, 1}, {A, 1}}, 6);
    SetZone(d.zones[1], {{A, 1}, {D, 2}}, 2);
    for (int i = 0; i < kZoneMemberMax; ++i) {
        d.zones[2].members[i].type = static_cast<std::uint8_t>(i % 2 ? A : D);
        d.zones[2].members[i].index = static_cast<std::uint16_t>(i % 5);
    }
    d.zones[2].memberCount = 150;
    SetZone(d.zones[3], {{D, 0}}, 0);
    SetZone(d.zones[4], {{D, 2}, {A, 0}, {kFreeSlotType, kFreeSlotIndex}}, 3);
    SetZone(d.zones[5], {{D, 0}, {A, 0}}, 2);
    for (ADScanList& list : d.scan.lists)
        for (ADScanMember& m : list.members)
            m.type = D;
    SetIndexes(d.scan.lists[0], {1, 2}, 2);
    SetIndexes(d.scan.lists[1], {0, 2, 2, 5}, 4);
    for (ADScanMember& m : d.scan.lists[1].members)
        m.type = A;
    SetIndexes(d.scan.lists[2], {0, 1, 2, 3, 4, 5, 0, 1, 2, 3}, 200);
    d.scan.listsWithMembers = 3;
    SetIndexes(d.roamList.items[0], {1, 3}, 2);
    SetIndexes(d.roamList.items[1], {0, 8}, 2);
    SetIndexes(d.roamList.items[2], {3, 2, 1, 0, 3, 2, 1, 0, 3, 2}, 255);
    d.roamList.head.listsWithMembers = 3;
    return d;
}

// The records that name channels: the zones (all 32), the scan lists and the roam lists.
struct ListRecords {
    ADZone zones[kZoneRecords];
    DBScan scan;
    ADRoamList roam;
    explicit ListRecords(const ADData& d) : scan(d.scan), roam(d.roamList) {
        std::memcpy(zones, d.zones, sizeof zones);
    }
    bool operator==(const ListRecords& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

} // namespace

// Another band empties both channel tables, and every zone, scan list and roam list ends as deleting
// every digital and then every analog channel leaves it, by the user's choice or the radio's band,
// whichever pages are built; the built pages that show the lists show them emptied.
TEST_F(Dlg01RadioTest, ABandChangeEmptiesTheListsAsDeletingEveryChannelDoes) {
    MessageSink yes;
    yes.answer = IDYES;
    auto create = [&](auto& p, const DialogTemplate& tpl) {
        ASSERT_TRUE(p.Create(tpl, host.get()));
        p.m_pMainDlg = &main;
    };
    CDlg04 digital;
    CDlg05 analog;
    CDlg06 zones;
    CDlg10 scan;
    CDlg11 roam;
    create(digital, res::DigitalChannelTemplate());
    create(analog, res::AnalogChannelTemplate());
    create(zones, res::ZonePageTemplate());
    create(scan, res::ScanListPageTemplate());
    create(roam, res::RoamListPageTemplate());

    // What deleting every channel on the channel pages leaves.
    theApp.ADData = ListsImage();
    digital.InitChannelPage();
    digital.RefreshChannelList();
    digital.OnBnClickedDeleteAll();
    analog.InitChannelPage();
    analog.RefreshChannelList();
    analog.OnBnClickedDeleteAll();
    ASSERT_EQ(yes.calls.size(), 2u);
    const ListRecords deleted(theApp.ADData);
    ASSERT_FALSE(deleted == ListRecords(ListsImage()));
    main.m_pDlg04 = nullptr;
    main.m_pDlg05 = nullptr;

    struct Path {
        const char* what;
        std::function<void()> chooseBand0;
    };
    const Path paths[] = {
        {"the user", [&] { UserSelect(page->m_cmbFreqRange, 0); }},
        {"the radio", [&] { page->SetFreqRange(0); }},
    };
    enum Built { kNone, kChannelPages, kAllPages };
    for (const Path& path : paths) {
        for (Built built : {kNone, kChannelPages, kAllPages}) {
            SCOPED_TRACE(std::string(path.what) + ", pages built: " + std::to_string(built));
            theApp.ADData = ListsImage();
            page->SelectFreqRange(2);
            main.m_nFreqBand = 2;
            main.m_pDlg04 = built >= kChannelPages ? &digital : nullptr;
            main.m_pDlg05 = built >= kChannelPages ? &analog : nullptr;
            main.m_pDlg06 = built == kAllPages ? &zones : nullptr;
            main.m_pDlg10 = built == kAllPages ? &scan : nullptr;
            main.m_pDlg11 = built == kAllPages ? &roam : nullptr;
            zones.RefreshZones();
            scan.RefreshData(-1);
            roam.RefreshData(-1);
            ASSERT_GT(zones.m_list[0].GetItemCount(), 0);
            ASSERT_GT(roam.m_list[0].GetItemCount(), 0);

            path.chooseBand0();
            EXPECT_EQ(main.m_nFreqBand, 0);
            EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 0);
            EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);
            EXPECT_TRUE(ListRecords(theApp.ADData) == deleted);
            EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(theApp.ADData.digitalChannels[3].name), "D3"),
                      0);
            if (built == kAllPages) {
                // A zone shows only members that name channels, a roam list only channels with IP Site
                // Connect: none is left. A scan list numbers every stored member, with empty cells.
                for (int k = 0; k < CDlg06::kZones; ++k)
                    EXPECT_EQ(zones.m_list[k].GetItemCount(), 0) << k;
                for (int k = 0; k < CDlg11::kLists; ++k)
                    EXPECT_EQ(roam.m_list[k].GetItemCount(), 0) << k;
                for (int k = 0; k < CDlg10::kLists; ++k) {
                    EXPECT_EQ(scan.m_list[k].GetItemCount(), ClippedMemberCount(theApp.ADData.scan.lists[k]));
                    for (int r = 0; r < scan.m_list[k].GetItemCount(); ++r)
                        EXPECT_EQ(scan.m_list[k].GetItemText(r, 2), "");
                }
            }
        }
    }
    main.m_pDlg04 = nullptr;
    main.m_pDlg05 = nullptr;
    main.m_pDlg06 = nullptr;
    main.m_pDlg10 = nullptr;
    main.m_pDlg11 = nullptr;
}

TEST_F(Dlg01RadioTest, CaptionPassSetsTheBandWithoutEmptying) {
    for (auto [stored, item, low, high] :
         {std::tuple{0, 0, 136.0, 174.0}, {1, 1, 350.0, 400.0}, {5, 2, 400.0, 470.0}}) {
        SCOPED_TRACE(stored);
        SetCounts(7, 8);
        theApp.m_nFreqRangeType = stored;
        page->InitSystemPage();
        EXPECT_EQ(page->GetFreqRangeSel(), item);
        EXPECT_EQ(main.m_nFreqBand, item);
        EXPECT_EQ(theApp.m_dBandLow, low);
        EXPECT_EQ(theApp.m_dBandHigh, high);
        EXPECT_EQ(theApp.ADData.digitalHead.count.get(), 7);
    }

    // Before the main form owns the page, its band is left alone.
    page->m_pMainDlg = nullptr;
    main.m_nFreqBand = 1;
    theApp.m_nFreqRangeType = 0;
    page->InitSystemPage();
    EXPECT_EQ(main.m_nFreqBand, 1);
}

TEST_F(Dlg01RadioTest, FeatureTokens) {
    struct Case {
        const char* features;
        bool bt, gps, rec;
    };
    const Case cases[] = {
        {"BT GPS", true, true, false},       {"", false, false, false},      {"REC,BT", true, false, true},
        {"bt gps rec", false, false, false}, {"GPSBTREC", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.features);
        // Everything on, in the controls and in the image.
        Sys().bluetooth = 1;
        Sys().record = 1;
        Sys().gpsBits = 0xFF;
        page->RefreshData();
        page->ApplyRadioFeatures("BT GPS REC");
        page->ApplyRadioFeatures(c.features);

        EXPECT_EQ(page->m_strRadioFeatures, c.features);
        EXPECT_EQ(page->m_cmbBluetooth.IsWindowEnabled(), c.bt);
        EXPECT_EQ(page->m_cmbBluetooth.GetCurSel(), c.bt ? 1 : 0);
        EXPECT_EQ(Sys().bluetooth, c.bt ? 1 : 0);
        EXPECT_EQ(page->m_cmbRecord.IsWindowEnabled(), c.rec);
        EXPECT_EQ(page->m_cmbRecord.GetCurSel(), c.rec ? 1 : 0);
        EXPECT_EQ(Sys().record, c.rec ? 1 : 0);
        EXPECT_EQ(page->m_chkGps.IsWindowEnabled(), c.gps);
        EXPECT_EQ(page->m_chkGps.GetCheck(), c.gps ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(page->m_chkReportVoice.GetCheck(), c.gps ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(page->m_chkReportData.GetCheck(), c.gps ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(page->m_cmbReportCycle.IsWindowEnabled(), c.gps);
        // Only bits 0 to 2 of the GPS byte belong to the feature.
        EXPECT_EQ(Sys().gpsBits, c.gps ? 0xFF : 0xF8);

        // The next save writes what the controls now show.
        page->SaveData();
        EXPECT_EQ(Sys().bluetooth, c.bt ? 1 : 0);
        EXPECT_EQ(Sys().record, c.rec ? 1 : 0);
    }

    // GPS coming back enables the check box only; the report controls stay as they were.
    page->ApplyRadioFeatures("");
    page->ApplyRadioFeatures("GPS");
    EXPECT_TRUE(page->m_chkGps.IsWindowEnabled());
    EXPECT_FALSE(page->m_chkReportVoice.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbReportCycle.IsWindowEnabled());
}

// A Bluetooth value the list cannot show gives way when the radio lacks Bluetooth.
TEST_F(Dlg01RadioTest, MissingFeatureOverridesAKeptValue) {
    Sys().bluetooth = 9;
    page->RefreshData();
    page->ApplyRadioFeatures("GPS REC");
    EXPECT_EQ(Sys().bluetooth, 0);
    page->SaveData();
    EXPECT_EQ(Sys().bluetooth, 0);
}

TEST_F(Dlg01RadioTest, RadioLanguageLists) {
    struct Case {
        const char* what;
        const char* ui;     // UI language code
        const char* before; // UTF-8 text selected before, null for no selection
        const char* list;   // the radio's reply
        bool warn;
        std::vector<const char*> items; // UTF-8
        const char* selected;           // UTF-8, null for no selection
        bool result;
        bool message;
    };
    const Case cases[] = {
        {"no list, Chinese UI", "0", nullptr, "", false, {"中文"}, "中文", true, false},
        {"no list, English UI", "1", nullptr, "  ", true, {"English"}, "English", true, false},
        {"no list, Turkish code", "2", nullptr, "", false, {"英语"}, "英语", true, false},
        {"three languages keep the choice",
         "1",
         "Russian",
         "RU zh-CN EN",
         false,
         {"Chinese", "English", "Russian"},
         "Russian",
         true,
         false},
        {"all five in the fixed order",
         "1",
         "Indonesian",
         "ID,RU,TR,EN,zh-CN",
         false,
         {"Chinese", "English", "Turkish", "Russian", "Indonesian"},
         "Indonesian",
         true,
         false},
        {"read: Chinese missing falls back to English",
         "0",
         "中文",
         "EN RU",
         false,
         {"英语", "俄语"},
         "英语",
         true,
         false},
        {"write: Chinese missing stops the write",
         "0",
         "中文",
         "EN RU",
         true,
         {"英语", "俄语"},
         nullptr,
         false,
         true},
        {"English UI: no selection counts as English (read)",
         "1",
         "Chinese",
         "EN RU",
         false,
         {"English", "Russian"},
         nullptr,
         true,
         false},
        {"English UI: no selection counts as English (write)",
         "1",
         "Chinese",
         "EN RU",
         true,
         {"English", "Russian"},
         nullptr,
         true,
         false},
        {"read: neither English nor Chinese", "0", "中文", "RU", false, {"俄语"}, nullptr, true, false},
        {"read: Chinese is the fallback without English",
         "1",
         "Turkish",
         "zh-CN RU",
         false,
         {"Chinese", "Russian"},
         "Chinese",
         true,
         false},
        {"codes are case-sensitive", "1", nullptr, "en ru", false, {}, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSink boxes;
        theApp.m_strLanguageType = c.ui;
        // Put the earlier choice in place from a list that offers everything.
        page->SetRadioLanguages("zh-CN EN TR RU ID", false);
        page->m_cmbRadioLanguage.SetCurSel(
            c.before ? page->m_cmbRadioLanguage.FindStringExact(-1, A(c.before)) : -1);
        ASSERT_EQ(page->m_cmbRadioLanguage.GetCurSel() >= 0, c.before != nullptr);

        EXPECT_EQ(page->SetRadioLanguages(c.list, c.warn), c.result);
        std::vector<std::string> expected;
        for (const char* item : c.items)
            expected.push_back(A(item));
        EXPECT_EQ(Items(page->m_cmbRadioLanguage), expected);
        if (c.selected)
            EXPECT_EQ(SelectedText(page->m_cmbRadioLanguage), A(c.selected));
        else
            EXPECT_EQ(page->m_cmbRadioLanguage.GetCurSel(), -1);
        EXPECT_EQ(page->m_strRadioLanguages, std::string(c.list) == "  " ? "" : c.list); // trimmed
        if (c.message) {
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text, c.ui == std::string("1")
                                               ? std::string("Languages not supported by the radio !")
                                               : A("主机不支持的语言"));
            EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
        } else {
            EXPECT_TRUE(boxes.calls.empty());
        }
    }
}

TEST_F(Dlg01RadioTest, UserChoosesARadioLanguage) {
    MessageSink boxes;
    theApp.m_strLanguageType = "1";
    page->SetRadioLanguages("EN RU", false);
    UserSelect(page->m_cmbRadioLanguage, 1);
    EXPECT_TRUE(boxes.calls.empty());

    // A choice the radio lacks (possible only with a stale list): warned, kept.
    page->m_strRadioLanguages = "EN";
    UserSelect(page->m_cmbRadioLanguage, 1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Languages not supported by the radio !");
    EXPECT_EQ(SelectedText(page->m_cmbRadioLanguage), "Russian");

    // Before any radio has answered there is nothing to check against.
    boxes.calls.clear();
    page->SetRadioLanguages("", false);
    UserSelect(page->m_cmbRadioLanguage, 0);
    EXPECT_TRUE(boxes.calls.empty());
}

// The caption pass refills the list in the new UI language; the refresh that follows it selects
// the stored language again.
TEST_F(Dlg01RadioTest, LanguageToggleRefillsFromTheRadiosList) {
    page->SetRadioLanguages("zh-CN EN RU", false);
    Sys().radioLanguage = 2;
    theApp.m_strLanguageType = "0";
    page->InitSystemPage();
    EXPECT_EQ(Items(page->m_cmbRadioLanguage), (std::vector<std::string>{A("中文"), A("英语"), A("俄语")}));
    page->RefreshData();
    EXPECT_EQ(SelectedText(page->m_cmbRadioLanguage), A("俄语"));
}

// An English image opened in the Chinese interface before any radio answered: the one-item list
// ("中文") cannot show the stored English, so the box shows no language, and the save writes English.
TEST_F(Dlg01RadioTest, StoredRadioLanguageTheListCannotShowShowsNoLanguage) {
    theApp.m_strLanguageType = "0";
    page->InitSystemPage();
    Sys().radioLanguage = 1;
    page->RefreshData();
    EXPECT_EQ(Items(page->m_cmbRadioLanguage), std::vector<std::string>{A("中文")});
    EXPECT_EQ(page->m_cmbRadioLanguage.GetCurSel(), -1);
    page->SaveData();
    EXPECT_EQ(Sys().radioLanguage, 1);
    // Captioned again (a language toggle's first step): still no language shown.
    page->InitSystemPage();
    EXPECT_EQ(page->m_cmbRadioLanguage.GetCurSel(), -1);
    // A radio that offers Chinese and English: the stored English is shown.
    page->SetRadioLanguages("zh-CN EN", false);
    EXPECT_EQ(SelectedText(page->m_cmbRadioLanguage), A("英语"));
    page->SaveData();
    EXPECT_EQ(Sys().radioLanguage, 1);
}

TEST_F(Dlg01RadioTest, StoredRadioLanguageTheListLacksIsKept) {
    Sys().radioLanguage = 3;
    page->RefreshData(); // one item only: index 3 cannot be shown
    page->SaveData();
    EXPECT_EQ(Sys().radioLanguage, 3);
    EXPECT_EQ(Sys().radioLanguage1, 3);
    EXPECT_EQ(Sys().radioLanguageFlag, 1);

    // Once the user picks a language, the pick is stored.
    UserSelect(page->m_cmbRadioLanguage, 0);
    page->SaveData();
    EXPECT_EQ(Sys().radioLanguage, 0);
    EXPECT_EQ(Sys().radioLanguageFlag, 0);
}

// A stored language the one-item list could not show is what the radio's list is checked against:
// shown once the list reaches it, refused before a write and replaced by the fallback in a read
// when the list still lacks it, so the language checked is always the language saved.
TEST_F(Dlg01RadioTest, StoredRadioLanguageMeetsTheRadiosList) {
    struct Case {
        const char* what;
        const char* list;
        bool warn;
        const char* selected; // null for no selection
        bool result;
        bool message;
        std::uint8_t saved;
    };
    const Case cases[] = {
        {"the list reaches it: shown", "zh-CN EN TR RU", true, "Russian", true, false, 3},
        {"a write with a shorter list stops", "zh-CN EN", true, nullptr, false, true, 3},
        {"a read with a shorter list falls back", "zh-CN EN", false, "English", true, false, 1},
        {"a read without English or Chinese", "TR RU", false, nullptr, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSink boxes;
        page->SetRadioLanguages("", false); // no radio yet: one item, "English"
        Sys().radioLanguage = 3;
        page->RefreshData();
        ASSERT_EQ(page->m_cmbRadioLanguage.GetCurSel(), -1); // not a language the save would not write

        EXPECT_EQ(page->SetRadioLanguages(c.list, c.warn), c.result);
        if (c.selected) {
            EXPECT_EQ(SelectedText(page->m_cmbRadioLanguage), c.selected);
        } else {
            EXPECT_EQ(page->m_cmbRadioLanguage.GetCurSel(), -1);
        }
        ASSERT_EQ(boxes.calls.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boxes.calls[0].text, "Languages not supported by the radio !");
        }
        page->SaveData();
        EXPECT_EQ(Sys().radioLanguage, c.saved);
    }
}
