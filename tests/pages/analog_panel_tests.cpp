// The analog channel page's panel: showing and saving a record field by field, the tone list and the
// tones it cannot show, frequencies typed and normalised, the scan-list offer, the name rules, the
// help texts and the option lists in each language.
#include "analog_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <cstring>
#include <ostream>

using namespace analog_test;
using namespace plat;

namespace {

// ---- the tone list ------------------------------------------------------------------------------

TEST_F(AnalogPageTest, ToneListHas259EntriesInOrder) {
    ShowPage();
    const std::vector<std::string> items = Items(page->m_cmbRxTone);
    ASSERT_EQ(items.size(), 259u);
    EXPECT_EQ(Items(page->m_cmbTxTone), items);
    EXPECT_EQ(items[0], "OFF");
    EXPECT_EQ(items[1], "67.0");
    EXPECT_EQ(items[13], "100.0");
    EXPECT_EQ(items[50], "254.1");
    EXPECT_EQ(items[51], "D023N");
    EXPECT_EQ(items[154], "D754N");
    EXPECT_EQ(items[155], "D023I");
    EXPECT_EQ(items[258], "D754I");
    // Every item stores a code that shows as the same item.
    for (const std::string& text : items)
        EXPECT_EQ(ToneCodeToText(TextToToneCode(text)), text);
}

// Every stored word, in the list or not, shows and saves back unchanged while the user picks no tone.
TEST_F(AnalogPageTest, EveryToneCodeWordSurvivesShowAndSave) {
    LoadChannels(1);
    ShowPage();
    const auto& positions = CDlg05::ToneTexts();
    for (std::uint32_t w = 0; w <= 0xFFFF; ++w) {
        Rec(0).rxTone = static_cast<std::uint16_t>(w);
        Rec(0).txTone = static_cast<std::uint16_t>(~w);
        page->ShowChannel(0);
        page->SaveData(0, -1);
        if (Rec(0).rxTone != w || Rec(0).txTone != static_cast<std::uint16_t>(~w)) {
            ADD_FAILURE() << std::hex << "word " << w << " saved as " << Rec(0).rxTone << " / "
                          << Rec(0).txTone;
            break;
        }
        // A word of the list selects its item; any other leaves no selection.
        const std::string text = ToneCodeToText(static_cast<std::uint16_t>(w));
        const bool listed = std::find(positions.begin(), positions.end(), text) != positions.end();
        if ((page->m_cmbRxTone.GetCurSel() >= 0) != listed) {
            ADD_FAILURE() << std::hex << "word " << w << " selection " << page->m_cmbRxTone.GetCurSel();
            break;
        }
    }
}

TEST_F(AnalogPageTest, ToneOutsideTheListIsShownKeptAndNeverTakesThePreviousTone) {
    LoadChannels(3);
    Rec(0).rxTone = 0x8023; // D023N
    Rec(1).rxTone = 0x0123; // "12.3": not a tone of the list
    Rec(1).txTone = 0x8005; // "D5N": neither
    Rec(2).rxTone = 0x0670; // 67.0
    ShowPage();
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "D023N");
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(page->m_cmbRxTone.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbRxTone.GetDisplayOverride(), "12.3");
    EXPECT_EQ(page->m_cmbTxTone.GetDisplayOverride(), "D5N");
    page->SaveData(1, -1);
    EXPECT_EQ(Rec(1).rxTone, 0x0123);
    EXPECT_EQ(Rec(1).txTone, 0x8005);
    // Another channel's tone is never stored in its place, nor is its kept word.
    page->m_listChannels.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Rec(1).rxTone, 0x0123);
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "67.0");
    page->SaveData(2, -1);
    EXPECT_EQ(Rec(2).rxTone, 0x0670);
    // Once the user picks a tone, it is stored.
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    UserSelect(page->m_cmbRxTone, 51);
    EXPECT_EQ(Cell(1, 3), "D023N");
    EXPECT_EQ(page->m_cmbRxTone.GetDisplayOverride(), "");
    page->SaveData(1, -1);
    EXPECT_EQ(Rec(1).rxTone, 0x8023);
    EXPECT_EQ(Rec(1).txTone, 0x8005);
}

// ---- one record, field by field -----------------------------------------------------------------

// A scan list offered to analog channels in slot `k` (1..4).
void OfferScanList(int k, const char* name) {
    ADScanList& s = theApp.ADData.scan.lists[k - 1];
    StoreName(s.name, name);
    s.memberCount = 1;
    for (ADScanMember& m : s.members) {
        m.type = 0x00FF;
        m.index = 0x00FF;
    }
    s.members[0].type = kChannelTypeAnalog;
    s.members[0].index = 0;
}

TEST_F(AnalogPageTest, ShowAndSaveARecordWhoseEveryByteIsSet) {
    LoadChannels(2);
    OfferScanList(1, "Fire");
    OfferScanList(3, "Police");
    ADAnalogChannel& r = Rec(1);
    StoreName(r.name, "Relay 7");
    r.rxFrequency = 0x43312345;
    r.txFrequency = 0x44054320;
    r.rxTone = 0x1000;
    r.txTone = 0xC754;
    r.flags = 0xEE;
    r.kept2d = 0xA5;
    r.tailRevert = 2;
    r.scanList = 3;
    ShowPage();
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);

    EXPECT_EQ(page->m_edtName.GetWindowText(), "Relay 7");
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.123450");
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "440.543200");
    EXPECT_EQ(SelectedText(page->m_cmbRxTone), "100.0");
    EXPECT_EQ(SelectedText(page->m_cmbTxTone), "D754I");
    EXPECT_EQ(SelectedText(page->m_cmbScanList), "Police");
    EXPECT_EQ(SelectedText(page->m_cmbBandwidth), "12.5K");
    EXPECT_EQ(SelectedText(page->m_cmbTxPower), "High");
    EXPECT_EQ(SelectedText(page->m_cmbTailRevert), "Revert 180 Radians");
    EXPECT_EQ(page->m_cmbScramble.GetCurSel(), 1);
    EXPECT_EQ(page->m_cmbCompander.GetCurSel(), 1);
    EXPECT_EQ(page->m_cmbSpecCode.GetCurSel(), 1);

    // Saved as shown: not one byte changes.
    ADData before = theApp.ADData;
    page->SaveData(1, -1);
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());

    // Each control lands in its own field.
    const std::size_t base = RecordOffset(1);
    auto onlyChanged = [&](std::initializer_list<std::pair<std::size_t, std::size_t>> ranges) {
        for (std::size_t off : Changed(before, theApp.ADData)) {
            bool inside = false;
            for (auto [from, to] : ranges)
                inside = inside || (off >= base + from && off < base + to);
            EXPECT_TRUE(inside) << "record byte " << static_cast<long>(off) - static_cast<long>(base);
        }
        before = theApp.ADData;
    };
    UserSelect(page->m_cmbRxTone, 0);
    page->SaveData(1, -1);
    EXPECT_EQ(r.rxTone, kToneOff);
    onlyChanged({{40, 42}});
    UserSelect(page->m_cmbTxTone, 1);
    page->SaveData(1, -1);
    EXPECT_EQ(r.txTone, 0x0670);
    onlyChanged({{42, 44}});
    UserSelect(page->m_cmbScanList, 1);
    page->SaveData(1, -1);
    EXPECT_EQ(r.scanList, 1);
    onlyChanged({{47, 48}});
    UserSelect(page->m_cmbTailRevert, 0);
    page->SaveData(1, -1);
    EXPECT_EQ(r.tailRevert, 0);
    onlyChanged({{46, 47}});
    UserSelect(page->m_cmbBandwidth, 0);
    page->SaveData(1, -1);
    EXPECT_EQ(r.flags, 0xEA);
    UserSelect(page->m_cmbTxPower, 0);
    page->SaveData(1, -1);
    EXPECT_EQ(r.flags, 0xE2);
    onlyChanged({{44, 45}});
    page->m_edtName.SetWindowText("Base");
    page->m_edtRxFreq.SetWindowText("401.000000");
    page->m_edtTxFreq.SetWindowText("402.500000");
    page->SaveData(1, -1);
    EXPECT_EQ(ReadName(r.name), "Base");
    EXPECT_EQ(r.rxFrequency, 0x40100000u);
    EXPECT_EQ(r.txFrequency, 0x40250000u);
    onlyChanged({{0, 32}, {32, 40}});
    EXPECT_EQ(r.kept2d, 0xA5);
    EXPECT_EQ(Cell(1, 1), "Base");
}

TEST_F(AnalogPageTest, EncryptedToneFlagShowsEncryptedUntilSaved) {
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        LoadChannels(1);
        Rec(0).rxTone = 0x0885;
        Rec(0).txTone = 0x8023;
        Rec(0).flags = 0x00;
        ShowPage();
        const std::string encrypted = std::string(language) == "0" ? A("加密") : "Encrypted";
        EXPECT_EQ(page->m_cmbRxTone.GetDisplayOverride(), encrypted);
        EXPECT_EQ(page->m_cmbTxTone.GetDisplayOverride(), encrypted);
        EXPECT_EQ(SelectedText(page->m_cmbRxTone), "88.5"); // the selection stands behind it
        EXPECT_EQ(Cell(0, 3), "88.5");                      // the list shows the tone
        // Assistive technology reads what the boxes paint, not the tone behind it.
        const QString painted = QString::fromUtf8(std::string(language) == "0" ? "加密" : "Encrypted");
        for (CComboBox* combo : {&page->m_cmbRxTone, &page->m_cmbTxTone}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo->GetSafeHwnd());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->text(QAccessible::Value), painted);
            EXPECT_EQ(a->text(QAccessible::Name), painted);
        }
        page->SaveData(0, -1);
        EXPECT_EQ(Rec(0).flags, kAnalogFlagSaved); // bit 1 set, bits 0 and 4 clear
        EXPECT_EQ(Rec(0).rxTone, 0x0885);
        EXPECT_EQ(Rec(0).txTone, 0x8023);
        // Shown again, the boxes paint and report the tones.
        page->ShowChannel(0);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(page->m_cmbRxTone.GetSafeHwnd())->text(QAccessible::Value),
            QStringLiteral("88.5"));
    }
}

TEST_F(AnalogPageTest, FlagByteIsRebuiltAtEverySave) {
    LoadChannels(1);
    Rec(0).flags = 0xFF; // bits 0 and 4 set
    ShowPage();
    page->SaveData(0, -1);
    EXPECT_EQ(Rec(0).flags, 0xEE);
}

// ---- frequencies ----------------------------------------------------------------------------------

struct LeaveCase {
    int band;
    const char* typed;
    const char* shown;
    std::uint32_t stored;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" in band " << c.band;
}

class LeaveRxTest : public AnalogPageTest, public ::testing::WithParamInterface<LeaveCase> {};

// Typed into the RX field, then the focus moves on: the field, its column and the record follow.
TEST_P(LeaveRxTest, NormalisesOnLeavingAndStores) {
    const LeaveCase& c = GetParam();
    SetBand(c.band);
    LoadChannels(2);
    ShowPage();
    Activate();
    TypeInto(page->m_edtRxFreq, c.typed);
    EXPECT_EQ(page->m_nFreqFocus, 0);
    page->m_edtTxFreq.SetFocus();
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), c.shown);
    EXPECT_EQ(Cell(0, 2), c.shown);
    ClickRow(1);
    EXPECT_EQ(Rec(0).rxFrequency, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveRxTest,
                         ::testing::Values(LeaveCase{0, "", "136.000000", 0x13600000},
                                           LeaveCase{2, "999", "470.000000", 0x47000000},
                                           LeaveCase{2, "400.123456", "400.123460", 0x40012346},
                                           LeaveCase{1, "12", "350.000000", 0x35000000},
                                           LeaveCase{2, "433.5", "433.500000", 0x43350000}));

TEST_F(AnalogPageTest, EmptyTxTakesTheRxTextOnLeaving) {
    LoadChannels(2);
    ShowPage();
    Activate();
    page->m_edtRxFreq.SetWindowText("400.525000");
    TypeInto(page->m_edtTxFreq, "");
    ASSERT_EQ(page->m_edtTxFreq.GetWindowText(), "");
    const std::string column = Cell(0, 4);
    page->m_edtName.SetFocus();
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "400.525000");
    EXPECT_EQ(Cell(0, 4), column);    // the column is not touched
    EXPECT_EQ(page->m_nFreqFocus, 1); // and the focus mark stays
    // Both empty: the low limit.
    page->m_edtRxFreq.SetWindowText("");
    TypeInto(page->m_edtTxFreq, "");
    page->m_edtName.SetFocus();
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "400.000000");
    EXPECT_EQ(Cell(0, 4), "400.000000");
    EXPECT_EQ(page->m_nFreqFocus, -1);
}

// A save reached with the focus still in a field (a toolbar button, the radio link) normalises first.
TEST_F(AnalogPageTest, SaveWithoutAFocusChangeNormalisesTypedText) {
    LoadChannels(1);
    ShowPage();
    Activate();
    TypeInto(page->m_edtRxFreq, "433.5");
    page->m_edtTxFreq.SetWindowText("9999");
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.5");
    page->SavePage();
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.500000");
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "470.000000");
    EXPECT_EQ(Rec(0).rxFrequency, 0x43350000u);
    EXPECT_EQ(Rec(0).txFrequency, 0x47000000u);
    EXPECT_EQ(Cell(0, 2), "433.500000");
    EXPECT_EQ(Cell(0, 4), "470.000000");
}

// A paste into a frequency field is not filtered by the edit, but it never reaches the record as it
// stands: it is normalised when the field is left, or when a save comes first.
TEST_F(AnalogPageTest, PastedTextIsNormalisedBeforeItIsStored) {
    LoadChannels(2);
    ShowPage();
    Activate();
    for (const char* clip : {"abc", "4.3.3", "-433"}) {
        SCOPED_TRACE(clip);
        page->m_edtRxFreq.SetFocus();
        page->m_edtRxFreq.SetSel(0, -1);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(clip));
        QTest::keyClick(As<QLineEdit>(page->m_edtRxFreq), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), clip);
        page->SavePage();
        EXPECT_EQ(Rec(0).rxFrequency, 0x40000000u);
        EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "400.000000");
    }
}

// Words that do not read back from their text (0, 0xFF, non-BCD) are shown without harm and kept
// unless the user edits the field.
TEST_F(AnalogPageTest, OddFrequencyWordsAreKeptUnlessEdited) {
    const std::uint32_t words[] = {0, 0xFFFFFFFF, 0x4A0B0C0D, 0x000000FF, 0x05000000, 0x99999999};
    LoadChannels(1);
    ShowPage();
    for (std::uint32_t w : words) {
        SCOPED_TRACE(w);
        Rec(0).rxFrequency = w;
        Rec(0).txFrequency = w ^ 0x1;
        page->ShowChannel(0);
        EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), w == 0 ? "" : FreqWordToText(w));
        page->SavePage();
        EXPECT_EQ(Rec(0).rxFrequency, w);
        EXPECT_EQ(Rec(0).txFrequency, w ^ 0x1);
    }
    // Edited, the text is normalised and stored.
    page->m_edtRxFreq.SetWindowText("");
    page->SavePage();
    EXPECT_EQ(Rec(0).rxFrequency, 0x40000000u);
}

// ---- the scan-list offer --------------------------------------------------------------------------

TEST_F(AnalogPageTest, OnlyNonEmptyAnalogScanListsAreOffered) {
    OfferScanList(1, "  Analog scan ");
    OfferScanList(2, "Mixed");
    theApp.ADData.scan.lists[1].members[9].type = kChannelTypeDigital; // past the count still counts
    OfferScanList(3, "Empty");
    theApp.ADData.scan.lists[2].memberCount = 0;
    OfferScanList(4, "");
    LoadChannels(2);
    Rec(0).scanList = 2; // a list that is no longer offered
    Rec(1).scanList = 4;
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        ShowPage();
        EXPECT_EQ(Items(page->m_cmbScanList),
                  (std::vector<std::string>{std::string(language) == "1" ? "None" : A("无"), "Analog scan",
                                            "Scan list 4"}));
        EXPECT_EQ(page->m_cmbScanList.GetItemData(2), 4u);
        EXPECT_EQ(Cell(0, 6), "");
        EXPECT_EQ(Cell(1, 6), "Scan list 4");
        EXPECT_EQ(page->m_cmbScanList.GetCurSel(), -1);
    }
}

// A scan-list number the offer lacks shows no list and is saved back as stored until the user picks
// a list, also for the channel shown in the panel.
TEST_F(AnalogPageTest, AScanListTheOfferLacksIsKeptUntilTheUserPicksOne) {
    OfferScanList(1, "Analog scan");
    OfferScanList(2, "Mixed");
    theApp.ADData.scan.lists[1].members[0].type = kChannelTypeDigital;
    OfferScanList(3, "Empty");
    theApp.ADData.scan.lists[2].memberCount = 0;
    for (const std::uint8_t stored : {2, 3, 5, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(stored));
        LoadChannels(2);
        Rec(0).scanList = stored;
        Rec(1).scanList = stored;
        ShowPage();
        EXPECT_EQ(page->m_cmbScanList.GetCurSel(), -1);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, stored);
        // Row 1 shown (row 0 saved), then row 0 again (row 1 saved): both keep their numbers.
        page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        page->m_listChannels.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, stored);
        EXPECT_EQ(Rec(1).scanList, stored);
        // The user's pick is stored: "None", then the offered list.
        UserSelect(page->m_cmbScanList, 0);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, 0);
        UserSelect(page->m_cmbScanList, 1);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, 1);
        EXPECT_EQ(Cell(0, 6), "Analog scan");
    }
}

// ---- names --------------------------------------------------------------------------------------

TEST_F(AnalogPageTest, DuplicateNameIsRefusedAndTheOldNameComesBack) {
    MessageSink boxes;
    LoadChannels(3);
    StoreName(theApp.ADData.digitalChannels[0].name, "Digital one");
    theApp.ADData.digitalHead.count = 1;
    ShowPage();
    Activate();
    page->m_listChannels.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const ADData before = theApp.ADData;

    TypeInto(page->m_edtName, "CH1");
    page->m_edtRxFreq.SetFocus();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "The channel name cannot be repeated!");
    EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
    EXPECT_EQ(page->m_edtName.GetWindowText(), "CH2");
    EXPECT_EQ(CWnd::GetFocus(), &page->m_edtName);
    EXPECT_TRUE(Changed(before, theApp.ADData).empty());

    // A digital channel's name is no clash; the name is stored when the field is left.
    TypeInto(page->m_edtName, " Digital one ");
    page->m_edtRxFreq.SetFocus();
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(ReadName(Rec(1).name), "Digital one");
    EXPECT_EQ(Cell(1, 1), "Digital one");

    // In Chinese; the radio write's check returns false.
    SetLanguage("0");
    page->m_edtName.SetWindowText("CH3");
    EXPECT_FALSE(page->CheckChannelNameUnique());
    EXPECT_EQ(boxes.calls.back().text, A("信道名称不能重复!"));
}

TEST_F(AnalogPageTest, NameFieldStopsWhereTheRecordIsFull) {
    LoadChannels(1);
    ShowPage();
    Activate();
    // Ten Chinese characters: 20 ANSI bytes (the edit's limit), 30 bytes of UTF-8.
    TypeInto(page->m_edtName, "一二三四五六七八九十百");
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("一二三四五六七八九十"));
    page->SaveData(0, -1);
    const std::string utf8 = "一二三四五六七八九十";
    EXPECT_EQ(std::memcmp(Rec(0).name, utf8.data(), 30), 0);
    EXPECT_EQ(Rec(0).name[30], 0);
    EXPECT_EQ(Rec(0).name[31], 0);
    // The euro sign is one ANSI byte but three of UTF-8: typing stops at the field, not at the limit.
    TypeInto(page->m_edtName, "€€€€€€€€€€€€€€");
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("€€€€€€€€€€"));
    page->SaveData(0, -1);
    EXPECT_EQ(ReadName(Rec(0).name), A("€€€€€€€€€€"));
    // So does one commit of an input method that brings many characters at once.
    page->m_edtName.SetSel(0, -1);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("€€€€€€€€€€€€"));
    QApplication::sendEvent(page->m_edtName.GetSafeHwnd(), &commit);
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("€€€€€€€€€€"));
    // A name the image holds that is already too long for the field may still be shortened.
    page->m_edtName.SetWindowText(A("€€€€€€€€€€€€"));
    page->m_edtName.SetSel(12, 12);
    QTest::keyClick(page->m_edtName.GetSafeHwnd(), Qt::Key_Backspace);
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("€€€€€€€€€€€"));
}

TEST_F(AnalogPageTest, AStoredNameTheEditCannotShowIsKeptUnlessEdited) {
    LoadChannels(1);
    const std::uint8_t odd[] = {'A', 0xF0, 0x9F, 0x93, 0xBB,
                                'B', 0,    'x',  'y'}; // outside GBK, bytes past the end
    std::memset(Rec(0).name, 0, 32);
    std::memcpy(Rec(0).name, odd, sizeof odd);
    ShowPage();
    page->SavePage();
    EXPECT_EQ(std::memcmp(Rec(0).name, odd, sizeof odd), 0);
}

// ---- help texts, focus marks and the panel's state ------------------------------------------------

TEST_F(AnalogPageTest, FrequencyFieldsShowTheirHelp) {
    LoadChannels(1);
    ShowPage();
    Activate();
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        main.help.clear();
        page->m_edtRxFreq.SetFocus();
        EXPECT_EQ(page->m_nFreqFocus, 0);
        page->m_edtTxFreq.SetFocus();
        EXPECT_EQ(page->m_nFreqFocus, 1);
        page->m_edtName.SetFocus();
        ASSERT_EQ(main.help.size(), 2u);
        const bool en = std::string(language) == "1";
        EXPECT_EQ(main.help[0].title, en ? "RX frequency" : A("接收频率"));
        EXPECT_EQ(main.help[0].line1, en ? "Please input the RX frequency" : A("请输入接收频率"));
        EXPECT_EQ(main.help[1].title, en ? "TX frequency" : A("发射频率"));
        EXPECT_EQ(main.help[1].line1, en ? "Please input the TX frequency" : A("请输入发射频率"));
    }
    // Without a main form the focus marks still follow.
    page->m_pMainDlg = nullptr;
    page->m_edtRxFreq.SetFocus();
    EXPECT_EQ(page->m_nFreqFocus, 0);
}

TEST_F(AnalogPageTest, EmptyingThePanelRunsNoLeaveHandling) {
    LoadChannels(1);
    ShowPage();
    Activate();
    TypeInto(page->m_edtRxFreq, "4");
    page->InitChannelPage();
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "");
    EXPECT_EQ(page->m_nFreqFocus, 0);
}

TEST_F(AnalogPageTest, LabelsAndOptionListsInEachLanguage) {
    struct Case {
        const char* language;
        const char* label;     // rx tone label
        const char* scramble0; // first scramble item
        const char* specCode0;
        const char* tailRevert1;
        const char* power1;
    } cases[] = {
        {"0", "CTC/DCS解码", "是", "打开", "亚音反转120度", "高"},
        {"1", "CTC/DCS DEC", "Yes", "ON", "Revert 120 Radians", "High"},
        {"2", "CTC/DCS解码", "Yes", "ON", "亚音反转120度", "高"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        page->InitChannelPage();
        EXPECT_EQ(page->GetDlgItemText(IDC_STATIC_RX_TONE), cp::Utf8ToAnsi(c.label));
        EXPECT_EQ(page->m_cmbScramble.GetLBText(0), cp::Utf8ToAnsi(c.scramble0));
        EXPECT_EQ(page->m_cmbCompander.GetLBText(0), cp::Utf8ToAnsi(c.scramble0));
        EXPECT_EQ(page->m_cmbSpecCode.GetLBText(0), cp::Utf8ToAnsi(c.specCode0));
        EXPECT_EQ(page->m_cmbTailRevert.GetLBText(1), cp::Utf8ToAnsi(c.tailRevert1));
        EXPECT_EQ(page->m_cmbTxPower.GetLBText(1), cp::Utf8ToAnsi(c.power1));
        EXPECT_EQ(Items(page->m_cmbBandwidth), (std::vector<std::string>{"25K", "12.5K"}));
        EXPECT_EQ(Items(page->m_cmbVoxDelay),
                  (std::vector<std::string>{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}));
        EXPECT_EQ(Items(page->m_cmbTailAudio), (std::vector<std::string>{"55.0Hz", "259.3Hz", "45.5Hz"}));
        EXPECT_EQ(page->m_cmbSquelch.GetCount(), 10);
    }
    EXPECT_FALSE(page->m_cmbScramble.IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_STATIC_SPEC_CODE)->IsWindowVisible());
}

TEST_F(AnalogPageTest, OutOfListTailRevertIsKeptUnlessChanged) {
    LoadChannels(1);
    Rec(0).tailRevert = 9;
    ShowPage();
    EXPECT_EQ(page->m_cmbTailRevert.GetCurSel(), -1);
    page->SaveData(0, -1);
    EXPECT_EQ(Rec(0).tailRevert, 9);
    UserSelect(page->m_cmbTailRevert, 1);
    EXPECT_EQ(Cell(0, 11), "Revert 120 Radians");
    page->SaveData(0, -1);
    EXPECT_EQ(Rec(0).tailRevert, 1);
}

} // namespace
