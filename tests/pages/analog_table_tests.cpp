// The analog channel page's table: columns, refill, add, delete, delete all, copy and paste, and the
// three settings of the whole radio, checked on the image's bytes.
#include "analog_fixture.h"

#include "image/Fixups.h"
#include "res/Menus.h"

#include <cstring>
#include <ostream>

using namespace analog_test;
using namespace plat;

namespace {

// ---- columns and refill -----------------------------------------------------------------------------

TEST_F(AnalogPageTest, ColumnsInBothLanguages) {
    // Expected Chinese headers, converted to the ANSI code page and back before comparing, so each
    // header must survive that round trip.
    const char* zh[] = {"序号",        "信道名称",      "接收频率(MHz)", "CTC/DCS解码", "发射频率(MHz)",
                        "CTC/DCS编码", "扫描列表",      "带宽",          "扰频",        "压扩",
                        "跳频",        "CTCSS尾音消除", "发射功率"};
    const char* en[] = {"No.",          "Channel Name", "RX Freq(MHz)", "CTC/DCS DEC",
                        "TX Freq(MHz)", "CTC/DCS ENC",  "Scan List",    "Channel Spacing",
                        "Scramble",     "Compander",    "Spec Code",    "CTCSS Tail Revert Option",
                        "TX Power"};
    // The zero widths belong to columns 8 to 10 (Scramble, Compander, Spec Code), so those columns
    // are never seen.
    const int widths[] = {50, 140, 100, 100, 100, 100, 70, 100, 0, 0, 0, 100, 70};
    // Languages "0" and "2" both expect the Chinese headers; only "1" gives English.
    for (const char* language : {"0", "1", "2"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        page->InitChannelPage();
        QTreeWidget* list = ListWidget();
        ASSERT_EQ(list->columnCount(), 13);
        for (int c = 0; c < 13; ++c) {
            const std::string expected = std::string(language) == "1" ? en[c] : cp::Utf8ToAnsi(zh[c]);
            EXPECT_EQ(list->headerItem()->text(c), QString::fromStdString(cp::AnsiToUtf8(expected))) << c;
            EXPECT_EQ(page->m_listChannels.GetColumnWidth(c), widths[c]) << c;
            // Only the zero-width columns refuse the drag of their divider.
            EXPECT_EQ(page->OnHdnBegintrackChannelList(c), widths[c] == 0 ? 1 : 0) << c;
        }
    }
}

// A scan list offered to analog channels, named, in slot 2.
void OfferScanList2(const char* name) {
    // Slot 2 is index 1 of the lists: a channel whose scanList byte is 2 shows this list's name,
    // as the row tests expect "Ops".
    ADScanList& s = theApp.ADData.scan.lists[1];
    StoreName(s.name, name);
    s.memberCount = 1;
    // Every member is first filled with 0x00FF in both type and index. Then only member 0 is set
    // to analog channel 0, which matches memberCount 1.
    for (ADScanMember& m : s.members) {
        m.type = 0x00FF;
        m.index = 0x00FF;
    }
    s.members[0].type = kChannelTypeAnalog;
    s.members[0].index = 0;
}

// Row 1 carries a value in every field. Row 2 carries values outside their lists, to pin down what
// the table prints for them.
TEST_F(AnalogPageTest, RowsShowEveryFieldInBothLanguages) {
    LoadChannels(3);
    OfferScanList2("Ops");
    ADAnalogChannel& r = Rec(1);
    // The padded name shows as "Relay", so the cell text is trimmed of spaces.
    StoreName(r.name, "  Relay  ");
    r.rxFrequency = 0x43312345;
    // A zero transmit frequency gives an empty cell in column 4.
    r.txFrequency = 0;
    r.rxTone = 0x8023;
    r.txTone = 0xC754;
    r.flags = 0xEE; // every option at its second item, tones saved
    r.tailRevert = 2;
    r.scanList = 2;
    // Row 2 expects empty cells for tail revert 7 and scan list 3, and "12.3" in column 3 for tone
    // 0x0123.
    Rec(2).tailRevert = 7;  // past the list
    Rec(2).scanList = 3;    // not offered
    Rec(2).rxTone = 0x0123; // not a tone of the list
    struct Case {
        const char* language;
        std::vector<const char*> row1; // columns 0..12, UTF-8
    } cases[] = {
        {"1",
         {"2", "Relay", "433.123450", "D023N", "", "D754I", "Ops", "12.5K", "No", "No", "OFF",
          "Revert 180 Radians", "High"}},
        {"0",
         {"2", "Relay", "433.123450", "D023N", "", "D754I", "Ops", "12.5K", "否", "否", "关闭",
          "亚音反转180度", "高"}},
    };
    // Only the language-dependent texts differ between the two cases; the frequency and tone
    // columns read the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        page->InitChannelPage();
        page->RefreshChannelList();
        ASSERT_EQ(Rows(), 3);
        for (int col = 0; col < 13; ++col)
            EXPECT_EQ(Cell(1, col), cp::Utf8ToAnsi(c.row1[col])) << "column " << col;
        EXPECT_EQ(Cell(2, 3), "12.3");
        EXPECT_EQ(Cell(2, 6), "");
        EXPECT_EQ(Cell(2, 11), "");
        // Row 0 keeps scanList 0, which shows as the "none" text of the current language.
        EXPECT_EQ(Cell(0, 6), std::string(c.language) == "1" ? "None" : A("无"));
    }
}

// A head count of 0xFFFF is clipped to 512 rows, the same limit the add tests reach. Drawing the
// table must leave every byte of the image as it was.
TEST_F(AnalogPageTest, RefreshClipsTheCountAndNeverWritesTheImage) {
    LoadChannels(512);
    theApp.ADData.analogHead.count = 0xFFFF;
    // A copy of the whole image, so Changed can list every byte offset that differs afterwards.
    const ADData before = theApp.ADData;
    ShowPage();
    EXPECT_EQ(Rows(), 512);
    EXPECT_EQ(Cell(511, 0), "512");
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());
}

// ---- add ----------------------------------------------------------------------------------------

struct BandCase {
    // Band index, the frequency word the first add should store, and the text that word should
    // show.
    int band;
    std::uint32_t word;
    const char* text;
};

// Names each parameter case by its band in test output, instead of dumping raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "band " << c.band;
}

class FirstAddTest : public AnalogPageTest, public ::testing::WithParamInterface<BandCase> {};

// With an empty table, the first add takes its frequencies from the band.
TEST_P(FirstAddTest, TakesTheBandDefault) {
    const BandCase& c = GetParam();
    SetBand(c.band);
    // The kept2d byte of record 0 must survive the add, so add writes the record's fields one by
    // one rather than the whole record.
    theApp.ADData.analogChannels[0].kept2d = 0x5A;
    ShowPage();
    // With no rows, the frequency editor starts disabled.
    EXPECT_FALSE(page->m_edtRxFreq.IsWindowEnabled());
    const ADData before = theApp.ADData;

    page->OnBnClickedAddChannel();

    const ADAnalogChannel& r = Rec(0);
    EXPECT_EQ(theApp.ADData.analogHead.count, 1);
    EXPECT_EQ(ReadName(r.name), "Analog 001");
    EXPECT_EQ(r.rxFrequency, c.word);
    EXPECT_EQ(r.txFrequency, c.word);
    EXPECT_EQ(r.rxTone, kToneOff);
    EXPECT_EQ(r.txTone, kToneOff);
    EXPECT_EQ(r.flags, 3); // added, tones saved; first items everywhere
    EXPECT_EQ(r.tailRevert, 0);
    EXPECT_EQ(r.scanList, 0);
    EXPECT_EQ(r.kept2d, 0x5A);
    // Nothing outside the head and record 0 changed.
    for (std::size_t off : Changed(before, theApp.ADData))
        EXPECT_TRUE((off >= kOffsetAnalogChannelHead && off < kOffsetAnalogChannelHead + 4) ||
                    (off >= RecordOffset(0) && off < RecordOffset(1)))
            << off;

    // Add selects the new row and loads it into the editors, which become enabled.
    EXPECT_EQ(page->m_nCurRow, 0);
    EXPECT_TRUE(page->m_edtRxFreq.IsWindowEnabled());
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), c.text);
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), c.text);
    EXPECT_EQ(Cell(0, 2), c.text);
    EXPECT_EQ(Cell(0, 4), c.text);
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "OFF");
    EXPECT_EQ(SelectedText(page->m_cmbTxTone), "OFF");
    EXPECT_EQ(page->m_cmbRxTone.GetDisplayOverride(), ""); // shown as tones, not "Encrypted"
    EXPECT_EQ(SelectedText(page->m_cmbBandwidth), "25K");
    EXPECT_EQ(SelectedText(page->m_cmbTxPower), "Low");
    EXPECT_EQ(page->m_cmbScramble.GetCurSel(), 0);
    EXPECT_EQ(page->m_cmbCompander.GetCurSel(), 0);
    EXPECT_EQ(page->m_cmbSpecCode.GetCurSel(), 0);
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, LVNI_SELECTED), 0);
}

// One case per band. For example, band 1 stores word 0x35052500 in both frequencies, and it shows
// as 350.525000 in both editors and in columns 2 and 4.
INSTANTIATE_TEST_SUITE_P(Bands, FirstAddTest,
                         ::testing::Values(BandCase{0, 0x13652500, "136.525000"},
                                           BandCase{1, 0x35052500, "350.525000"},
                                           BandCase{2, 0x40052500, "400.525000"}));

// The count is reset to 0 on each pass, so the second add is always channel 002. Only language "0"
// names it in Chinese; "2" gets the English name.
TEST_F(AnalogPageTest, AddNamesTheChannelInTheUiLanguage) {
    for (const char* language : {"0", "1", "2"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        theApp.ADData.analogHead.count = 0;
        ShowPage();
        page->OnBnClickedAddChannel();
        page->OnBnClickedAddChannel();
        EXPECT_EQ(ReadName(Rec(1).name), std::string(language) == "0" ? A("模拟信道002") : "Analog 002");
        // The table cell shows the name exactly as it was stored.
        EXPECT_EQ(Cell(1, 1), ReadName(Rec(1).name));
    }
}

// With row 1 selected, add appends record 2 and copies row 1's fields into it, except the name.
TEST_F(AnalogPageTest, AddAfterARowCopiesItsSettingsButNotItsName) {
    LoadChannels(2);
    OfferScanList2("Ops");
    ADAnalogChannel& last = Rec(1);
    last.rxTone = 0xC754;
    last.flags = 0xEE;
    last.tailRevert = 2;
    last.scanList = 2;
    // Record 2 is the slot the add will fill; its kept byte 0x77 must stay.
    Rec(2).kept2d = 0x77;
    ShowPage();
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(page->m_nCurRow, 1);
    // A copy of the source row, so the fields the test does not set itself can still be compared.
    const ADAnalogChannel saved = Rec(1);

    page->OnBnClickedAddChannel();

    EXPECT_EQ(theApp.ADData.analogHead.count, 3);
    EXPECT_EQ(ReadName(Rec(2).name), "Analog 003");
    EXPECT_EQ(Rec(2).rxFrequency, saved.rxFrequency);
    EXPECT_EQ(Rec(2).txFrequency, saved.txFrequency);
    EXPECT_EQ(Rec(2).rxTone, 0xC754);
    EXPECT_EQ(Rec(2).txTone, saved.txTone);
    EXPECT_EQ(Rec(2).flags, 0xEE);
    EXPECT_EQ(Rec(2).tailRevert, 2);
    EXPECT_EQ(Rec(2).scanList, 2);
    EXPECT_EQ(Rec(2).kept2d, 0x77);
    EXPECT_EQ(page->m_nCurRow, 2);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Analog 003");
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "D754I");
    EXPECT_EQ(Cell(2, 6), "Ops");
}

// 511 channels plus one add reaches 512. A further add must add no row and change no byte.
TEST_F(AnalogPageTest, The512thAddWorksAndAFurtherOneDoesNothing) {
    LoadChannels(511);
    ShowPage();
    page->OnBnClickedAddChannel();
    EXPECT_EQ(theApp.ADData.analogHead.count, 512);
    EXPECT_EQ(Cell(511, 1), "Analog 512");
    EXPECT_EQ(Cell(511, 0), "512");
    const ADData before = theApp.ADData;
    page->OnBnClickedAddChannel();
    EXPECT_EQ(Rows(), 512);
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());
}

// ---- delete -------------------------------------------------------------------------------------

// Zone 0: analog 1, analog 2, digital 2, analog 3; scan list 1: analog 2, then analog 1.
void ReferenceChannels() {
    ADData& d = theApp.ADData;
    d.zoneHead.zoneCount = 1;
    ADZone& z = d.zones[0];
    StoreName(z.name, "Zone");
    z.memberCount = 4;
    // Pairs are (type, index). Type 0 is analog and 1 is digital, and indexes start at 1, as the
    // comment above lists them: {0,1} is analog 1.
    const std::pair<int, int> members[] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}};
    for (int i = 0; i < 4; ++i) {
        z.members[i].type = static_cast<std::uint8_t>(members[i].first);
        z.members[i].index = static_cast<std::uint16_t>(members[i].second);
    }
    // Scan list 1 is at index 0 and holds analog 2, then analog 1.
    ADScanList& s = d.scan.lists[0];
    s.memberCount = 2;
    s.members[0].type = 0;
    s.members[0].index = 2;
    s.members[1].type = 0;
    s.members[1].index = 1;
}

TEST_F(AnalogPageTest, DeletingAMiddleRowMovesTheLaterOnesUpAndFixesTheReferences) {
    LoadChannels(4);
    for (int i = 0; i < 4; ++i)
        Rec(i).kept2d = static_cast<std::uint8_t>(0x10 + i);
    ReferenceChannels();
    ShowPage();
    // Row 1 (CH2, referenced as analog index 2) is the one deleted.
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // Copies taken before the delete, to check that the later records moved up by one.
    const ADAnalogChannel old2 = Rec(2), old3 = Rec(3);

    page->OnBnClickedDeleteChannel();

    EXPECT_EQ(theApp.ADData.analogHead.count, 3);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(ReadName(Rec(1).name), "CH3");
    EXPECT_EQ(Rec(1).rxFrequency, old2.rxFrequency);
    EXPECT_EQ(ReadName(Rec(2).name), "CH4");
    EXPECT_EQ(Rec(2).rxFrequency, old3.rxFrequency);
    EXPECT_EQ(Rec(1).kept2d, 0x11); // the kept byte stays with its place
    EXPECT_EQ(Rec(2).kept2d, 0x12);
    EXPECT_EQ(std::memcmp(&Rec(3), &old3, sizeof old3), 0); // the old last record is not cleared
    EXPECT_EQ(Cell(1, 1), "CH3");
    EXPECT_EQ(Cell(2, 0), "3");
    // The selection stays on row 1, which now holds CH3.
    EXPECT_EQ(page->m_nCurRow, 1);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "CH3");

    // Analog 1 left zone 0 and scan list 1; the analog channels above it moved down; digital 2 stayed.
    const ADZone& z = theApp.ADData.zones[0];
    // Zone members {0,1},{0,2},{1,2},{0,3} become {0,1},{1,2},{0,2}: analog 2 is dropped, analog 3
    // becomes 2, and the digital member is untouched. In the scan list, {2,1} becomes {1}.
    ASSERT_EQ(z.memberCount, 3);
    EXPECT_EQ(z.members[0].type, 0);
    EXPECT_EQ(z.members[0].index, 1);
    EXPECT_EQ(z.members[1].type, 1);
    EXPECT_EQ(z.members[1].index, 2);
    EXPECT_EQ(z.members[2].type, 0);
    EXPECT_EQ(z.members[2].index, 2);
    const ADScanList& s = theApp.ADData.scan.lists[0];
    ASSERT_EQ(s.memberCount, 1);
    EXPECT_EQ(s.members[0].index, 1);
}

TEST_F(AnalogPageTest, DeletingTheLastRowShowsTheRowAbove) {
    LoadChannels(3);
    ShowPage();
    page->m_listChannels.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    page->OnBnClickedDeleteChannel();
    EXPECT_EQ(theApp.ADData.analogHead.count, 2);
    // Row 2 of 3 is gone, so the selection falls back to row 1 and CH2 is loaded.
    EXPECT_EQ(page->m_nCurRow, 1);
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "CH2");
}

TEST_F(AnalogPageTest, DeletingTheOnlyRowEmptiesThePage) {
    LoadChannels(1);
    ShowPage();
    page->OnBnClickedDeleteChannel();
    EXPECT_EQ(theApp.ADData.analogHead.count, 0);
    EXPECT_EQ(Rows(), 0);
    // m_nCurRow -1 marks no selection. The channel editors are emptied and disabled, while the
    // radio-wide squelch box stays enabled.
    EXPECT_EQ(page->m_nCurRow, -1);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "");
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "");
    EXPECT_FALSE(page->m_edtName.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbTxPower.IsWindowEnabled());
    EXPECT_TRUE(page->m_cmbSquelch.IsWindowEnabled());
    // Nothing left to delete: nothing happens.
    const ADData before = theApp.ADData;
    page->OnBnClickedDeleteChannel();
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());
}

TEST_F(AnalogPageTest, DeleteAllAsksFirstAndResetsEveryRecord) {
    // Records each message box's text, caption and flags, and returns the preset answer.
    MessageSink boxes;
    LoadChannels(4);
    for (int i = 0; i < 4; ++i)
        Rec(i).kept2d = 0x33;
    ReferenceChannels();
    ShowPage();
    const ADData before = theApp.ADData;

    // Answer No: the image is unchanged and all 4 rows stay.
    boxes.answer = IDNO;
    page->OnBnClickedDeleteAll();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Are you sure you want to delete all analog channels ?");
    EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
    EXPECT_EQ(boxes.calls[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());
    EXPECT_EQ(Rows(), 4);

    // Answer Yes: the count drops to 0 and records 0 to 3 are reset to a zeroed name, 0x13600000
    // frequencies, tones off, and zero flags and options. kept2d stays 0x33.
    boxes.answer = IDYES;
    page->OnBnClickedDeleteAll();
    EXPECT_EQ(theApp.ADData.analogHead.count, 0);
    EXPECT_EQ(Rows(), 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ADAnalogChannel& r = Rec(i);
        EXPECT_TRUE(std::all_of(std::begin(r.name), std::end(r.name), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(r.rxFrequency, 0x13600000u);
        EXPECT_EQ(r.txFrequency, 0x13600000u);
        EXPECT_EQ(r.rxTone, kToneOff);
        EXPECT_EQ(r.txTone, kToneOff);
        EXPECT_EQ(r.flags, 0);
        EXPECT_EQ(r.tailRevert, 0);
        EXPECT_EQ(r.scanList, 0);
        EXPECT_EQ(r.kept2d, 0x33);
    }
    // Every analog reference went with its channel; the digital one stayed.
    const ADZone& z = theApp.ADData.zones[0];
    // Only the digital member (type 1, index 2) is left in zone 0, and scan list 1 is emptied.
    ASSERT_EQ(z.memberCount, 1);
    EXPECT_EQ(z.members[0].type, 1);
    EXPECT_EQ(z.members[0].index, 2);
    EXPECT_EQ(theApp.ADData.scan.lists[0].memberCount, 0);

    // The question in Chinese; an empty table asks nothing.
    SetLanguage("0");
    // The table is already empty, so no box appears and the call count stays at 2.
    page->OnBnClickedDeleteAll();
    EXPECT_EQ(boxes.calls.size(), 2u);
    // With one row, the Chinese question appears; answering No keeps the row.
    LoadChannels(1);
    ShowPage();
    boxes.answer = IDNO;
    page->OnBnClickedDeleteAll();
    ASSERT_EQ(boxes.calls.size(), 3u);
    EXPECT_EQ(boxes.calls[2].text, A("确定要删除全部模拟信道吗？"));
}

// ---- copy and paste -----------------------------------------------------------------------------

TEST_F(AnalogPageTest, CopyAndPasteThroughTheListsMenu) {
    Activate();
    LoadChannels(3);
    OfferScanList2("Ops");
    ADAnalogChannel& src = Rec(0);
    src.rxTone = 0x8023;
    src.flags = 0xEE;
    src.tailRevert = 2;
    src.scanList = 2;
    for (int i = 0; i < 3; ++i)
        Rec(i).kept2d = static_cast<std::uint8_t>(0x40 + i);
    ShowPage();

    // Before anything was copied, Paste is grey.
    MenuOnRow(0, 0);
    // Menu on row 0 with answer 0 picks no command. Since nothing was copied yet, Paste is
    // disabled and grayed.
    ASSERT_EQ(menus.size(), 1u);
    const PopupMenuItem* copy = menus[0].Find(res::ID_ANALOG_COPY_CHANNEL);
    const PopupMenuItem* paste = menus[0].Find(res::ID_ANALOG_PASTE_CHANNEL);
    ASSERT_TRUE(copy && paste);
    EXPECT_EQ(copy->text, "Copy");
    EXPECT_EQ(paste->text, "Paste");
    EXPECT_TRUE(copy->enabled);
    EXPECT_FALSE(paste->enabled);
    EXPECT_TRUE(paste->grayed);
    // The popup is tracked with the right-button flag.
    EXPECT_EQ(menus[0].flags & TPM_RIGHTBUTTON, static_cast<UINT>(TPM_RIGHTBUTTON));
    // m_nCopySrc -1 marks the empty copy buffer, and pasting then does nothing.
    page->OnPasteChannel(); // nothing copied: nothing happens
    EXPECT_EQ(page->m_nCopySrc, -1);

    // Copy from row 0 records it as the source.
    MenuOnRow(0, res::ID_ANALOG_COPY_CHANNEL);
    EXPECT_EQ(page->m_nCopySrc, 0);
    ClickRow(2);
    ASSERT_EQ(page->m_nCurRow, 2);
    // Paste onto row 2 takes row 0's fields but keeps the target's name CH3 and its kept byte
    // 0x42.
    MenuOnRow(2, res::ID_ANALOG_PASTE_CHANNEL);
    EXPECT_TRUE(menus.back().Find(res::ID_ANALOG_PASTE_CHANNEL)->enabled);

    const ADAnalogChannel& dst = Rec(2);
    EXPECT_EQ(ReadName(dst.name), "CH3");
    EXPECT_EQ(dst.rxFrequency, src.rxFrequency);
    EXPECT_EQ(dst.txFrequency, src.txFrequency);
    EXPECT_EQ(dst.rxTone, 0x8023);
    EXPECT_EQ(dst.txTone, src.txTone);
    EXPECT_EQ(dst.flags, 0xEE);
    EXPECT_EQ(dst.tailRevert, 2);
    EXPECT_EQ(dst.scanList, 2);
    EXPECT_EQ(dst.kept2d, 0x42);
    // The editors and the row cells are refreshed after pasting, so the new tone shows at once.
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "D023N");
    EXPECT_EQ(Cell(2, 3), "D023N");
    EXPECT_EQ(Cell(2, 6), "Ops");

    // The buffer outlives its source row.
    ClickRow(0);
    // Deleting row 0 removes the source row, yet pasting onto the new row 0 (formerly CH2) still
    // gives tone 0x8023 and keeps the name CH2.
    page->OnBnClickedDeleteChannel();
    ClickRow(0);
    MenuOnRow(0, res::ID_ANALOG_PASTE_CHANNEL);
    EXPECT_EQ(Rec(0).rxTone, 0x8023);
    EXPECT_EQ(ReadName(Rec(0).name), "CH2");
}

TEST_F(AnalogPageTest, MenuTextsInChineseAndNoMenuOffTheRows) {
    Activate();
    SetLanguage("0");
    LoadChannels(1);
    ShowPage();
    AnswerMenu(0);
    QTreeWidget* list = ListWidget();
    // A right click 5 pixels above the bottom of the viewport, below the only row, must open no
    // menu.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(20, list->viewport()->height() - 5));
    EXPECT_TRUE(menus.empty());
    MenuOnRow(0, 0);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].Find(res::ID_ANALOG_COPY_CHANNEL)->text, A("复制"));
    EXPECT_EQ(menus[0].Find(res::ID_ANALOG_PASTE_CHANNEL)->text, A("粘贴"));
}

// ---- settings of the whole radio ------------------------------------------------------------------

struct RadioCase {
    // The label used in test output.
    const char* name;
    // Number of channels loaded; 0 makes the table empty.
    int channels;
    // Bytes loaded into the radio settings before the page is shown.
    std::uint8_t squelch, vox, tail, bits;
    int shownSquelch, shownVox; // -1: no selection
    // Bytes expected after SavePage.
    std::uint8_t savedSquelch, savedVox, savedBits;
};

// Prints the case's label in test output.
void PrintTo(const RadioCase& c, std::ostream* os) {
    *os << c.name;
}

class RadioSettingsTest : public AnalogPageTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioSettingsTest, ShownAndSaved) {
    const RadioCase& c = GetParam();
    LoadChannels(c.channels);
    ADSysUserSet& sys = theApp.ADData.sysUserSet;
    sys.squelchLevel = c.squelch;
    sys.voxDelay = c.vox;
    sys.tailAudio = c.tail;
    sys.analogBits = c.bits;
    ShowPage();
    EXPECT_EQ(page->m_cmbSquelch.GetCurSel(), c.shownSquelch);
    EXPECT_EQ(page->m_cmbVoxDelay.GetCurSel(), c.shownVox);
    // Tail audio always shows item 0 and is disabled, and the VOX box is hidden; SavePage still
    // writes both.
    EXPECT_EQ(page->m_cmbTailAudio.GetCurSel(), 0);
    EXPECT_FALSE(page->m_cmbTailAudio.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbVoxDelay.IsWindowVisible());

    const ADData before = theApp.ADData;
    page->SavePage();
    EXPECT_EQ(sys.squelchLevel, c.savedSquelch);
    EXPECT_EQ(sys.voxDelay, c.savedVox);
    EXPECT_EQ(sys.tailAudio, 0);
    EXPECT_EQ(sys.analogBits, c.savedBits);
    // SavePage also sets the analog head's tag to 53.
    EXPECT_EQ(theApp.ADData.analogHead.tag, 53);
    // Nothing else of the settings record changed.
    for (std::size_t off : Changed(before, theApp.ADData)) {
        // Offsets are taken relative to a 337-byte settings record. Within it, only bytes 110,
        // 111, 116 and 117 may differ.
        if (off < kOffsetSysUserSet || off >= kOffsetSysUserSet + 337)
            continue;
        const std::size_t b = off - kOffsetSysUserSet;
        EXPECT_TRUE(b == 110 || b == 111 || b == 116 || b == 117) << b;
    }
}

// For example, EmptyTableSquelchFive has 0 channels: squelch byte 8 shows and saves as 5, VOX 5
// stays 5, tail 2 saves as 0, and bits 0xFF save as 0xBD.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioSettingsTest,
    ::testing::Values(RadioCase{"InRange", 2, 3, 2, 0, 0x00, 3, 2, 3, 2, 0x00},
                      // While the table is empty, squelch shows and saves 5 whatever the byte holds.
                      RadioCase{"EmptyTableSquelchFive", 0, 8, 5, 2, 0xFF, 5, 5, 5, 5, 0xBD},
                      RadioCase{"EmptyTableSquelchPastTheList", 0, 200, 1, 1, 0x42, 5, 1, 5, 1, 0x00},
                      // A byte past its list leaves no selection and is kept.
                      RadioCase{"SquelchPastTheList", 1, 10, 0, 0, 0xBD, -1, 0, 10, 0, 0xBD},
                      RadioCase{"VoxPastTheList", 1, 9, 6, 1, 0x02, 9, -1, 9, 6, 0x00},
                      RadioCase{"TailAudioAlwaysZero", 1, 0, 0, 0xFF, 0x40, 0, 0, 0, 0, 0x00}));

TEST_F(AnalogPageTest, BandChangeEmptiesTheListAndShowsSquelchFive) {
    LoadChannels(3);
    theApp.ADData.sysUserSet.squelchLevel = 2;
    ShowPage();
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // What the system settings page does on a change of band.
    theApp.ADData.analogHead.count = 0;
    page->RefreshChannelList();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(SelectedText(page->m_cmbSquelch), "5");
    EXPECT_FALSE(page->m_edtName.IsWindowEnabled());
    // The list empties and squelch shows 5. m_nCurRow stays 1 and the disabled name box keeps CH2.
    EXPECT_EQ(page->m_nCurRow, 1);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "CH2");
}

TEST_F(AnalogPageTest, RadioSettingsSurviveARefillOfTheOptionLists) {
    LoadChannels(1);
    ShowPage();
    // The user picks squelch 7, and the refill done by InitChannelPage must keep that choice.
    UserSelect(page->m_cmbSquelch, 7);
    page->InitChannelPage(); // delete and delete all end here
    EXPECT_EQ(page->m_cmbSquelch.GetCurSel(), 7);
    EXPECT_EQ(page->m_cmbTailAudio.GetCurSel(), 0);
    page->SavePage();
    EXPECT_EQ(theApp.ADData.sysUserSet.squelchLevel, 7);
}

TEST_F(AnalogPageTest, ResizeKeepsTheListRightOfThePanel) {
    // A 1000x600 page places the list at 280,60 with size 700x520, leaving 20 pixels to the right
    // and below.
    page->MoveWindow(0, 0, 1000, 600);
    page->ResizeControls();
    CRect r;
    page->m_listChannels.GetWindowRect(&r);
    page->ScreenToClient(&r);
    EXPECT_EQ(r.left, 280);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.Width(), 700);
    EXPECT_EQ(r.Height(), 520);
}

} // namespace
