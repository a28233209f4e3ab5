// Damaged images (random bytes: counts far past their tables, members naming nothing, bad type
// bytes, names that are no UTF-8): the three pages and the picker show what they can, a refresh
// writes nothing, and a refresh followed by a save (or a picker closed with Cancel) leaves every
// member byte as it was.
#include "channels_fixture.h"

#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"

using namespace channels_test;
using namespace plat;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

// Every byte of the image outside [first, last) ranges of fields a save may write.
struct Range {
    std::size_t first, last;
};

bool Inside(std::size_t off, const std::vector<Range>& ranges) {
    for (const Range& r : ranges)
        if (off >= r.first && off < r.last)
            return true;
    return false;
}

// What the three pages' saves may write: zone head, zone names and the byte after each zone's
// count; the scan head, names, stay times and talk-back bytes; the roam switches and beacon, names
// and thresholds.
std::vector<Range> SavedFields() {
    std::vector<Range> r;
    auto field = [&r](const char* name, int record) {
        const std::size_t off = ImageFixture::Offset(name, record);
        r.push_back({off, off + ImageFixture::Width(name)});
    };
    field("ADZoneHead.zoneCount", 0);
    field("ADZoneHead.currentZone", 0);
    for (int k = 0; k < 5; ++k) {
        field("ADZone.name", k);
        field("ADZone.zero22", k);
    }
    field("DBScan.listsWithMembers", 0);
    field("ADRoamListHead.roaming", 0);
    field("ADRoamListHead.beaconInterval", 0);
    field("ADRoamListHead.activeSiteRoam", 0);
    for (int k = 0; k < 4; ++k) {
        field("ADScanList.name", k);
        field("ADScanList.stayTime", k);
        field("ADScanList.talkBack", k);
        field("ADRoamListItem.name", k);
        field("ADRoamListItem.rssiThreshold", k);
    }
    return r;
}

TEST(DamagedImages, PagesShowWhatTheyCanAndKeepEveryMemberByte) {
    MessageSink messages;
    theApp.m_strLanguageType = "1";
    const std::vector<Range> saved = SavedFields();
    for (std::uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
        SCOPED_TRACE(seed);
        ImageFixture fx = ImageFixture::Random(seed);
        theApp.ADData = fx.data();

        PageHost ph;
        CDlg06 zones;
        CDlg10 scans;
        CDlg11 roams;
        ASSERT_TRUE(zones.Create(res::ZonePageTemplate(), ph.host.get()));
        ASSERT_TRUE(scans.Create(res::ScanListPageTemplate(), ph.host.get()));
        ASSERT_TRUE(roams.Create(res::RoamListPageTemplate(), ph.host.get()));
        theApp.ADData = fx.data(); // creation refreshed the roam page from this image already

        zones.RefreshZones();
        scans.RefreshData(-1);
        roams.RefreshData(-1);
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
        for (int k = 0; k < 5; ++k)
            EXPECT_LE(zones.m_list[k].GetItemCount(), kZoneMemberMax);
        for (int k = 0; k < 4; ++k) {
            EXPECT_LE(scans.m_list[k].GetItemCount(), kScanMemberMax);
            EXPECT_LE(roams.m_list[k].GetItemCount(), kRoamMemberMax);
        }

        zones.SaveData();
        scans.SaveData();
        roams.SaveData();
        for (std::size_t off : DifferingOffsets(fx.data(), theApp.ADData))
            EXPECT_TRUE(Inside(off, saved)) << "byte " << off << " changed";

        // The picker in every mode, closed with Cancel after moving everything both ways.
        const ADData before = theApp.ADData;
        for (int mode : {255, 0, 3, 200, 203}) {
            SCOPED_TRACE(mode);
            theApp.m_nChSelMode = mode;
            theApp.m_nCurZone = seed % 5;
            PickerRun run([](CDlgSetZoneCh& p) {
                ClickButton(p, res::dlg321::IDC_BTN_ADD_ALL);
                ClickButton(p, res::dlg321::IDC_BTN_REMOVE_ALL);
                ClickButton(p, res::dlg321::IDC_BTN_ADD_ALL);
                ClickButton(p, res::dlg321::IDC_BTN_CANCEL);
            });
            CDlgSetZoneCh picker;
            EXPECT_EQ(picker.DoModal(), IDCANCEL);
            EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());
        }
    }
    theApp.ADData = ADData{};
}

} // namespace
