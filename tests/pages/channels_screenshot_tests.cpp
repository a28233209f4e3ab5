// The zone, scan list and roam list pages and the channel picker rendered in both languages, saved as
// PNG files in the build folder for a look.
#include "channels_fixture.h"

#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"

#include "../support/Screenshot.h"

using namespace channels_test;
using namespace plat;

namespace {

void Save(QWidget* w, const QString& name) {
    testsupport::SaveScreenshot(w, name, 600);
}

// A configuration a dealer might have: named channels, three zones, two scan lists, two roam lists.
testimage::ImageFixture Sample(bool english) {
    // Built on a default fixture rather than the pattern image that ChannelImage uses.
    testimage::ImageFixture fx;
    ADData& d = fx.data();
    if (english) {
        SetAnalogChannels(d, {"Site ops", "Gate", "Parking", "Security"});
        // IP Site Connect is on for digital channels 1, 2 and 4, the same channels the roam lists
        // below hold.
        SetDigitalChannels(d, {"Dispatch", "Repeater 1", "Repeater 2", "Maintenance", "Talkaround"},
                           {false, true, true, false, true});
    } else {
        SetAnalogChannels(d, {"现场作业", "大门", "停车场", "保安"});
        SetDigitalChannels(d, {"调度", "中继1", "中继2", "维修", "直通"}, {false, true, true, false, true});
    }
    d.zoneHead.zoneCount = 3;
    d.zoneHead.currentZone = 0;
    SetChannelName(d.zones[0].name, english ? "Plant" : "厂区");
    SetChannelName(d.zones[1].name, english ? "Warehouse" : "仓库");
    SetChannelName(d.zones[2].name, english ? "Office" : "办公楼");
    SetZoneMembers(d.zones[0], {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}});
    SetZoneMembers(d.zones[1], {{0, 2}, {0, 3}});
    SetZoneMembers(d.zones[2], {{1, 3}, {1, 4}});
    SetChannelName(d.scan.lists[0].name, english ? "All digital" : "全部数字");
    SetScanMembers(d.scan.lists[0], {{1, 0}, {1, 1}, {1, 2}});
    d.scan.lists[0].stayTime = 3;
    d.scan.lists[0].talkBack = 1;
    SetScanMembers(d.scan.lists[1], {{0, 0}, {0, 2}});
    d.scan.lists[1].stayTime = 5;
    d.roamList.head.roaming = 1;
    d.roamList.head.beaconInterval = 60;
    SetRoamMembers(d.roamList.items[0], {1, 2});
    SetRoamMembers(d.roamList.items[1], {4});
    // Every roam item gets the threshold, including the items with no members.
    for (ADRoamListItem& item : d.roamList.items)
        item.rssiThreshold = -100;
    return fx;
}

TEST(ChannelPagesScreenshots, PagesAndPickerInBothLanguages) {
    MessageSink messages;
    // "1" renders the English sample and captions and "0" the Chinese ones; lang only names the
    // files.
    for (const char* ui : {"1", "0"}) {
        SCOPED_TRACE(ui);
        const bool english = ui == std::string("1");
        const QString lang = english ? "en" : "zh";
        theApp.m_strLanguageType = ui;
        testimage::ImageFixture fx = Sample(english);
        theApp.ADData = fx.data();

        PageHost ph;
        // The host is narrower than the PageHost default, and the pages are then placed at 1240
        // wide inside it.
        ph.host->resize(1250, 720);
        CDlg06 zones;
        CDlg10 scans;
        CDlg11 roams;
        ASSERT_TRUE(zones.Create(res::ZonePageTemplate(), ph.host.get()));
        ASSERT_TRUE(scans.Create(res::ScanListPageTemplate(), ph.host.get()));
        ASSERT_TRUE(roams.Create(res::RoamListPageTemplate(), ph.host.get()));
        // All three pages share one rectangle, so each is shown alone while its picture is taken.
        for (CDialog* page : std::initializer_list<CDialog*>{&zones, &scans, &roams})
            page->MoveWindow(0, 0, 1240, 710);
        // Each page is initialised before it is refreshed.
        zones.InitZonePage();
        zones.RefreshZones();
        scans.InitScanPage();
        scans.RefreshData(-1);
        roams.InitRoamPage();
        roams.RefreshData(-1);
        ph.host->show();

        zones.ShowWindow(SW_SHOW);
        Save(zones.widget(), "zone_page_" + lang + ".png");
        zones.ShowWindow(SW_HIDE);
        scans.ShowWindow(SW_SHOW);
        Save(scans.widget(), "scan_list_page_" + lang + ".png");
        scans.ShowWindow(SW_HIDE);
        roams.ShowWindow(SW_SHOW);
        Save(roams.widget(), "roam_list_page_" + lang + ".png");

        theApp.m_nCurZone = 0;
        theApp.m_nChSelMode = 255;
        // The steps run inside the modal responder while the picker is shown and active. They
        // select member row 1 and capture the dialog, and the responder then returns its Cancel
        // fallback.
        PickerRun run([&](CDlgSetZoneCh& p) {
            SelectRows(p.m_listMember, {1});
            Save(p.widget(), "channel_picker_" + lang + ".png");
        });
        CDlgSetZoneCh picker;
        picker.DoModal();
        // One run per language proves the picker passed through the responder, so the picture was
        // taken.
        EXPECT_EQ(run.runs, 1);
    }
    // Resets the shared image so that later tests do not see this sample.
    theApp.ADData = ADData{};
}

} // namespace
