// The digital channel table: add, delete and delete all on a small and a full table with the image
// bytes of the head, the records and the channel-reference fix-ups; the right-click menu, Copy and
// Paste.
#include "digital_fixture.h"

#include "image/Fixups.h"

#include <QCoreApplication>
#include <cstring>

using namespace digitaltest;
using namespace plat;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

constexpr std::size_t kRecordBase = kOffsetDigitalChannels;
constexpr std::size_t kRecordSize = sizeof(ADDigitalChannel);

std::size_t RecordOffset(int record, std::size_t field = 0) {
    return kRecordBase + kRecordSize * static_cast<std::size_t>(record) + field;
}

// The image `before` with record `from`'s name and settings (bytes 0..53) copied onto record `to`.
void MoveRecord(ADData& image, int from, int to) {
    auto* p = reinterpret_cast<std::uint8_t*>(&image);
    std::memmove(p + RecordOffset(to), p + RecordOffset(from), 54);
}

// Digital channels in zones, scan and roam lists, to see the fix-ups follow a deletion.
void AddReferences(ImageFixture& fx) {
    fx.Set("ADZoneHead.zoneCount", 0, 1);
    fx.SetText("ADZone.name", 0, "Zone 1");
    const int zone[][2] = {{1, 2}, {0, 2}, {1, 4}, {1, 2}, {1, 0}};
    fx.Set("ADZone.memberCount", 0, 5);
    for (int i = 0; i < 5; ++i) {
        fx.Set("ADZone.memberType", 0, i, static_cast<std::uint32_t>(zone[i][0]));
        fx.Set("ADZone.memberIndex", 0, i, static_cast<std::uint32_t>(zone[i][1]));
    }
    fx.Set("ADScanList.memberCount", 0, 3);
    for (int i = 0; i < 3; ++i) {
        fx.Set("ADScanList.memberType", 0, i, 1);
        fx.Set("ADScanList.memberIndex", 0, i, static_cast<std::uint32_t>(i + 1));
    }
    fx.Set("ADRoamListItem.memberCount", 0, 2);
    fx.Set("ADRoamListItem.memberIndex", 0, 0, 2);
    fx.Set("ADRoamListItem.memberIndex", 0, 1, 4);
}

// ---- add --------------------------------------------------------------------------------------------

struct BandCase {
    int band;
    double low, high;
    std::uint32_t word;
    const char* text;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "band " << c.band;
}

class FirstAdd : public DigitalPageTest, public ::testing::WithParamInterface<BandCase> {};

// The first channel of an empty table gets the band's default frequency and the default settings;
// only its name, its settings and the head's count are written (its reserved bytes and every other
// record keep their bytes).
TEST_P(FirstAdd, GivesTheBandDefaultAndWritesOnlyItsRecord) {
    const BandCase& c = GetParam();
    theApp.m_nFreqRangeType = c.band;
    theApp.m_dBandLow = c.low;
    theApp.m_dBandHigh = c.high;
    ImageFixture fx = ImageFixture::Pattern();
    fx.Set("ADDigitalChannelHead.count", 0, 0);
    fx.Set("ADContactsHead.groupCount", 0, 1);
    fx.Set("ADContactsHead.privateCount", 0, 0);
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 0);
    Load(fx);
    const ADData before = theApp.ADData;
    EXPECT_FALSE(page->m_edtName.IsWindowEnabled());

    Activate();
    Click(IDC_BUTTON_ADD);

    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 1), "Digital 001");
    EXPECT_EQ(Cell(0, 2), c.text);
    EXPECT_EQ(Cell(0, 3), c.text);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), c.text);
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), c.text);
    EXPECT_EQ(page->m_nCurRow, 0);
    EXPECT_TRUE(page->m_edtName.IsWindowEnabled());
    EXPECT_EQ(page->m_listChannels.GetItemState(0, LVIS_SELECTED | LVIS_FOCUSED),
              LVIS_SELECTED | LVIS_FOCUSED);

    ImageFixture after;
    after.data() = theApp.ADData;
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 0), "Digital 001");
    EXPECT_EQ(after.Get("ADDigitalChannel.rxFrequency", 0), c.word);
    EXPECT_EQ(after.Get("ADDigitalChannel.txFrequency", 0), c.word);
    const std::pair<const char*, std::uint32_t> defaults[] = {{"colourCode", 0},
                                                              {"txAdmit", 0},
                                                              {"timeSlot", 1},
                                                              {"callType", 0},
                                                              {"txContact", 0},
                                                              {"rxGroup", 0},
                                                              {"encryptKey", 0},
                                                              {"scanList", 0},
                                                              {"roamList", 0},
                                                              {"ipSiteConnect", 0},
                                                              {"dualCapacityDirectMode", 0},
                                                              {"txPower", 0}};
    for (const auto& [field, value] : defaults)
        EXPECT_EQ(after.Get(std::string("ADDigitalChannel.") + field, 0), value) << field;
    for (std::size_t off : DifferingOffsets(before, theApp.ADData)) {
        const bool count = off >= kOffsetDigitalChannelHead + 2 && off < kOffsetDigitalChannels;
        const bool record0 = off >= RecordOffset(0) && off < RecordOffset(0, 54);
        EXPECT_TRUE(count || record0) << "offset " << off;
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, FirstAdd,
                         ::testing::Values(BandCase{0, 136, 174, 0x13652500, "136.525000"},
                                           BandCase{1, 350, 400, 0x35052500, "350.525000"},
                                           BandCase{2, 400, 470, 0x40052500, "400.525000"}));

// A later channel takes the previous channel's settings and a name of its own; the previous channel
// is saved first, with what the panel holds.
TEST_F(DigitalPageTest, LaterAddsCopyThePreviousChannelUnderTheirOwnName) {
    Load(BaseImage(2));
    Activate();
    ClickRow(1);
    Choose(IDC_COMBO_COLOR_CODE, 7);
    Click(IDC_BUTTON_ADD);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Rec(1).colourCode, 7); // saved before it was copied
    EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&Rec(2)) + 32,
                          reinterpret_cast<const std::uint8_t*>(&Rec(1)) + 32, 22),
              0);
    EXPECT_EQ(ReadName(Rec(2).name), "Digital 003");
    EXPECT_EQ(Cell(2, 1), "Digital 003");
    EXPECT_EQ(Cell(2, 4), "7");
    EXPECT_EQ(page->m_nCurRow, 2);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Digital 003");
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, LVNI_SELECTED), 2);

    theApp.m_strLanguageType = "0";
    Click(IDC_BUTTON_ADD);
    EXPECT_EQ(ReadName(Rec(3).name), A("数字信道004"));
    ImageFixture after;
    after.data() = theApp.ADData;
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 3), "数字信道004"); // UTF-8 in the record
}

// The 512th add works and names the row 512; a further add does nothing.
TEST_F(DigitalPageTest, TheFullTableTakesNoMoreChannels) {
    Load(BaseImage(511));
    Activate();
    Click(IDC_BUTTON_ADD);
    EXPECT_EQ(Count(), 512);
    ASSERT_EQ(Rows(), 512);
    EXPECT_EQ(Cell(511, 0), "512");
    EXPECT_EQ(Cell(511, 1), "Digital 512");
    EXPECT_EQ(ReadName(Rec(511).name), "Digital 512");
    EXPECT_EQ(page->m_nCurRow, 511);

    const ADData before = theApp.ADData;
    Click(IDC_BUTTON_ADD);
    EXPECT_EQ(Rows(), 512);
    EXPECT_EQ(page->m_nCurRow, 511);
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());
}

// ---- delete -------------------------------------------------------------------------------------
// On a full table: deleting the first row moves all 511 others up and leaves record 511 as it was;
// delete all then resets the 511 records of the rows left.
TEST_F(DigitalPageTest, DeleteAndDeleteAllOnAFullTable) {
    ImageFixture fx = BaseImage(512);
    fx.Set("ADZone.memberCount", 0, 2);
    fx.Set("ADZone.memberType", 0, 0, 1);
    fx.Set("ADZone.memberIndex", 0, 0, 511);
    fx.Set("ADZone.memberType", 0, 1, 1);
    fx.Set("ADZone.memberIndex", 0, 1, 0);
    Load(fx);
    Activate();
    const ADData before = theApp.ADData;
    Click(IDC_BUTTON_DELETE); // row 0 is the current row
    EXPECT_EQ(Count(), 511);
    EXPECT_EQ(Rows(), 511);
    EXPECT_EQ(Cell(0, 1), "Ch 2");
    EXPECT_EQ(Cell(510, 0), "511");
    EXPECT_EQ(Cell(510, 1), "Ch 512");
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Ch 2");
    for (int i = 0; i < 511; ++i)
        ASSERT_EQ(std::memcmp(&Rec(i), &before.digitalChannels[i + 1], 54), 0) << i;
    EXPECT_EQ(std::memcmp(&Rec(511), &before.digitalChannels[511], sizeof(ADDigitalChannel)), 0);
    ImageFixture after;
    after.data() = theApp.ADData;
    EXPECT_EQ(after.Get("ADZone.memberCount", 0), 1u);
    EXPECT_EQ(after.Get("ADZone.memberIndex", 0, 0), 510u);

    boxAnswers = {IDYES};
    Click(IDC_BUTTON_DELETE_ALL);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Rows(), 0);
    after.data() = theApp.ADData;
    EXPECT_EQ(after.Get("ADZone.memberCount", 0), 0u);
    for (int i = 0; i < 511; ++i) {
        ASSERT_EQ(after.GetText("ADDigitalChannel.name", i), "") << i;
        ASSERT_EQ(after.Get("ADDigitalChannel.rxFrequency", i), 0x13600000u) << i;
    }
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 511), "Ch 512"); // past the count: not a row
}

// Deleting a middle row moves the later rows and records up (their reserved bytes stay), leaves the
// old last record as it was, runs the fix-ups first, and shows the channel that took its place.
TEST_F(DigitalPageTest, DeletingAMiddleRowMovesTheLaterOnesUpAndFixesTheReferences) {
    ImageFixture fx = BaseImage(5);
    AddReferences(fx);
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 6; ++b)
            fx.Bytes("ADDigitalChannel.kept36", i)[static_cast<std::size_t>(b)] =
                static_cast<std::uint8_t>(0xA0 + i);
    Load(fx);
    Activate();
    ClickRow(2);
    ADData expected = theApp.ADData;
    DelCha(expected, kChannelTypeDigital, 2);
    MoveRecord(expected, 3, 2);
    MoveRecord(expected, 4, 3);
    expected.digitalHead.count = 4;

    Click(IDC_BUTTON_DELETE);

    EXPECT_TRUE(DifferingOffsets(expected, theApp.ADData).empty());
    ImageFixture after;
    after.data() = theApp.ADData;
    // Zone 0 held d2, a2, d4, d2, d0: both entries of d2 go, d4 becomes d3, the analog one stays.
    EXPECT_EQ(after.Get("ADZone.memberCount", 0), 3u);
    EXPECT_EQ(after.Get("ADZone.memberIndex", 0, 0), 2u);
    EXPECT_EQ(after.Get("ADZone.memberType", 0, 0), 0u);
    EXPECT_EQ(after.Get("ADZone.memberIndex", 0, 1), 3u);
    EXPECT_EQ(after.Get("ADRoamListItem.memberCount", 0), 1u);
    EXPECT_EQ(after.Get("ADRoamListItem.memberIndex", 0, 0), 3u);
    EXPECT_EQ(after.Bytes("ADDigitalChannel.kept36", 2)[0], 0xA2); // reserved bytes stay with the place
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 4), "Ch 5");  // the old last record is not cleared

    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Cell(2, 0), "3");
    EXPECT_EQ(Cell(2, 1), "Ch 4");
    EXPECT_EQ(Cell(3, 1), "Ch 5");
    EXPECT_EQ(page->m_nCurRow, 2);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Ch 4");
}

// Deleting the last row selects and shows the row above it; deleting the only row empties the page.
TEST_F(DigitalPageTest, DeletingTheLastRowShowsTheOneAboveAndTheOnlyRowEmptiesThePage) {
    Load(BaseImage(2));
    Activate();
    ClickRow(1);
    Click(IDC_BUTTON_DELETE);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(page->m_nCurRow, 0);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Ch 1");
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(ReadName(Rec(1).name), "Ch 2"); // past the count, as it was

    Click(IDC_BUTTON_DELETE);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(page->m_nCurRow, -1);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "");
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "");
    EXPECT_FALSE(page->m_edtName.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbGroupContact.IsWindowEnabled());
    EXPECT_FALSE(page->m_chkDualCapacity.IsWindowEnabled());

    // Nothing to delete: nothing happens.
    const ADData before = theApp.ADData;
    Click(IDC_BUTTON_DELETE);
    Click(IDC_BUTTON_DELETE_ALL);
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());
    EXPECT_TRUE(boxes.empty());
}

// Delete all asks first; on Yes every record is reset (IP Site Connect, Dual Capacity Direct Mode and
// the reserved bytes keep theirs) and every reference goes; on No nothing changes.
TEST_F(DigitalPageTest, DeleteAllAsksThenResetsEveryRecord) {
    ImageFixture fx = BaseImage(5);
    AddReferences(fx);
    for (int i = 0; i < 5; ++i) {
        fx.Set("ADDigitalChannel.ipSiteConnect", i, 1);
        fx.Set("ADDigitalChannel.dualCapacityDirectMode", i, 1);
        std::fill_n(fx.Bytes("ADDigitalChannel.kept36", i).data(), 6, std::uint8_t{0x5A});
        fx.Set("ADDigitalChannel.encryptKey", i, 2);
    }
    Load(fx);
    Activate();
    const ADData before = theApp.ADData;

    boxAnswers = {IDNO};
    Click(IDC_BUTTON_DELETE_ALL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Are you sure you want to delete all digital channels ?");
    EXPECT_EQ(boxes[0].caption, kAppTitle);
    EXPECT_EQ(boxes[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(Rows(), 5);
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());

    theApp.m_strLanguageType = "0";
    boxAnswers = {IDYES};
    Click(IDC_BUTTON_DELETE_ALL);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, A("确定要删除全部数字信道吗？"));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(page->m_nCurRow, -1);
    ImageFixture after;
    after.data() = theApp.ADData;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.GetText("ADDigitalChannel.name", i), "");
        EXPECT_EQ(after.Get("ADDigitalChannel.rxFrequency", i), 0x13600000u);
        EXPECT_EQ(after.Get("ADDigitalChannel.txFrequency", i), 0x13600000u);
        EXPECT_EQ(after.Get("ADDigitalChannel.timeSlot", i), 1u);
        EXPECT_EQ(after.Get("ADDigitalChannel.colourCode", i), 0u);
        EXPECT_EQ(after.Get("ADDigitalChannel.txContact", i), 0u);
        EXPECT_EQ(after.Get("ADDigitalChannel.encryptKey", i), 0u);
        EXPECT_EQ(after.Get("ADDigitalChannel.ipSiteConnect", i), 1u);
        EXPECT_EQ(after.Get("ADDigitalChannel.dualCapacityDirectMode", i), 1u);
        EXPECT_EQ(after.Bytes("ADDigitalChannel.kept36", i)[5], 0x5A);
    }
    // Only the analog member of the zone is left; the scan and roam lists are empty.
    EXPECT_EQ(after.Get("ADZone.memberCount", 0), 1u);
    EXPECT_EQ(after.Get("ADZone.memberType", 0, 0), 0u);
    EXPECT_EQ(after.Get("ADScanList.memberCount", 0), 0u);
    EXPECT_EQ(after.Get("ADRoamListItem.memberCount", 0), 0u);
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 5), ""); // past the table: untouched (zero)
}

// ---- copy and paste -------------------------------------------------------------------------------

// Paste is greyed until Copy has been used once; Paste replaces the settings of the current channel
// (not its name or reserved bytes), also after the copied row was deleted.
TEST_F(DigitalPageTest, CopyAndPasteBetweenRows) {
    ImageFixture fx = BaseImage(4);
    fx.Set("ADDigitalChannel.colourCode", 0, 12);
    fx.Set("ADDigitalChannel.encryptKey", 0, 4);
    fx.Bytes("ADDigitalChannel.kept36", 3)[0] = 0x04;
    Load(fx);
    Activate();

    menuAnswers = {res::ID_DIGITAL_PASTE_CHANNEL}; // greyed: a dismissal
    ClickRow(2, Qt::RightButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(menus.size(), 1u);
    const PopupMenuItem* copy = menus[0].Find(res::ID_DIGITAL_COPY_CHANNEL);
    const PopupMenuItem* paste = menus[0].Find(res::ID_DIGITAL_PASTE_CHANNEL);
    ASSERT_TRUE(copy && paste);
    EXPECT_EQ(copy->text, "Copy");
    EXPECT_EQ(paste->text, "Paste");
    EXPECT_TRUE(copy->enabled);
    EXPECT_FALSE(paste->enabled);
    EXPECT_TRUE(paste->grayed);
    EXPECT_EQ(menus[0].owner, page.get());
    EXPECT_EQ(page->m_nCopySrc, -1);
    const ADData unchanged = theApp.ADData;
    page->OnPasteChannel(); // nothing copied: nothing happens
    EXPECT_TRUE(DifferingOffsets(unchanged, theApp.ADData).empty());

    ClickRow(0);
    Choose(IDC_COMBO_TX_POWER, 1); // not yet saved: Copy saves it first
    menuAnswers = {res::ID_DIGITAL_COPY_CHANNEL};
    ClickRow(0, Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->m_nCopySrc, 0);
    EXPECT_EQ(Rec(0).txPower, 1);

    theApp.m_strLanguageType = "0";
    menuAnswers = {res::ID_DIGITAL_PASTE_CHANNEL};
    ClickRow(3, Qt::RightButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[2].Find(res::ID_DIGITAL_COPY_CHANNEL)->text, A("复制"));
    EXPECT_EQ(menus[2].Find(res::ID_DIGITAL_PASTE_CHANNEL)->text, A("粘贴"));
    EXPECT_TRUE(menus[2].Find(res::ID_DIGITAL_PASTE_CHANNEL)->enabled);
    EXPECT_EQ(page->m_nCurRow, 3);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&Rec(3)) + 32,
                          reinterpret_cast<const std::uint8_t*>(&Rec(0)) + 32, 22),
              0);
    EXPECT_EQ(ReadName(Rec(3).name), "Ch 4");
    EXPECT_EQ(Rec(3).kept36[0], 0x04);
    EXPECT_EQ(Cell(3, 4), "12");
    EXPECT_EQ(SelectedText(page->m_cmbColorCode), "12");

    // The source row goes; the buffer stays.
    ClickRow(0);
    Click(IDC_BUTTON_DELETE);
    ClickRow(1);
    ASSERT_EQ(page->m_nCurRow, 1);
    page->OnPasteChannel();
    EXPECT_EQ(Rec(1).colourCode, 12);
    EXPECT_EQ(Rec(1).encryptKey, 4);

    // A right click beside the rows shows no menu.
    auto* list = As<QTreeWidget>(page->m_listChannels);
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(20, list->viewport()->height() - 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(menus.size(), 3u);
}

} // namespace
