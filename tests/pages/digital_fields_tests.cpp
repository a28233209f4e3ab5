// The digital channel page's panel: every field shown from and saved to its place in the record,
// the stored values the panel cannot show kept, frequencies typed as a user types them, the simplex
// rule, the call type, the scan/roam list with IP Site Connect, and unique names.
#include "digital_fixture.h"

#include <cstring>

using namespace digitaltest;
using namespace plat;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

std::size_t RecordOffset(int record) {
    return kOffsetDigitalChannels + sizeof(ADDigitalChannel) * static_cast<std::size_t>(record);
}

ImageFixture After() {
    ImageFixture after;
    after.data() = theApp.ADData;
    return after;
}

// ---- show and save --------------------------------------------------------------------------------

// One record with every field set is shown in its controls; every control changed by the user lands
// in its own field; the reserved bytes and every other byte stay.
TEST_F(DigitalPageTest, EveryFieldIsShownAndSavedAtItsPlace) {
    ImageFixture fx = BaseImage(2);
    fx.SetText("ADDigitalChannel.name", 1, "Alpha");
    fx.Set("ADDigitalChannel.txFrequency", 1, 0x40012340);
    fx.Set("ADDigitalChannel.rxFrequency", 1, 0x43350000);
    fx.Set("ADDigitalChannel.colourCode", 1, 9);
    fx.Set("ADDigitalChannel.txAdmit", 1, 2);
    fx.Set("ADDigitalChannel.timeSlot", 1, 2);
    fx.Set("ADDigitalChannel.callType", 1, 1);
    fx.Set("ADDigitalChannel.txContact", 1, 1);
    fx.Set("ADDigitalChannel.rxGroup", 1, 1);
    fx.Set("ADDigitalChannel.encryptKey", 1, 3);
    fx.Set("ADDigitalChannel.scanList", 1, 0);
    fx.Set("ADDigitalChannel.roamList", 1, 1);
    fx.Set("ADDigitalChannel.ipSiteConnect", 1, 1);
    fx.Set("ADDigitalChannel.dualCapacityDirectMode", 1, 0);
    fx.Set("ADDigitalChannel.txPower", 1, 1);
    const std::uint8_t kept[6] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    std::memcpy(fx.Bytes("ADDigitalChannel.kept36", 1).data(), kept, 6);
    Load(fx);
    Activate();
    ClickRow(1);

    EXPECT_EQ(page->m_edtName.GetWindowText(), "Alpha");
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.500000");
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "400.123400");
    EXPECT_EQ(SelectedText(page->m_cmbColorCode), "9");
    EXPECT_EQ(SelectedText(page->m_cmbTxAdmit), "Color Code Free");
    EXPECT_EQ(SelectedText(page->m_cmbSlot), "2");
    EXPECT_EQ(SelectedText(page->m_cmbCallType), "Private call");
    EXPECT_EQ(SelectedText(page->m_cmbPrivateContact), "Ann");
    EXPECT_TRUE(page->m_cmbPrivateContact.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbGroupContact.IsWindowEnabled());
    EXPECT_EQ(page->m_cmbGroupContact.GetCurSel(), -1);
    EXPECT_EQ(SelectedText(page->m_cmbRxGroup), "RX 2");
    EXPECT_EQ(SelectedText(page->m_cmbEncrypt), "Encrypted data 3");
    EXPECT_EQ(SelectedText(page->m_cmbScanRoamList), "Roam A");
    EXPECT_EQ(SelectedText(page->m_cmbTxPower), "High");
    EXPECT_EQ(page->m_chkIpSiteConnect.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(page->m_chkIpSiteConnect.IsWindowEnabled());
    EXPECT_EQ(page->m_chkDualCapacity.GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(page->m_chkDualCapacity.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbScanList.IsWindowVisible());
    EXPECT_TRUE(page->m_cmbScanRoamList.IsWindowVisible());
    const std::vector<std::string> row = {
        "2",   "Alpha", "433.500000",       "400.123400", "9",    "Color Code Free", "2",      "Private call",
        "Ann", "RX 2",  "Encrypted data 3", "Roam A",     "High", "Enable",          "Disable"};
    for (int col = 0; col < 15; ++col)
        EXPECT_EQ(Cell(1, col), row[static_cast<std::size_t>(col)]) << "column " << col;

    const ADData before = theApp.ADData;
    TypeInto(IDC_EDIT_NAME, "Beta");
    TypeInto(IDC_EDIT_RX_FREQ, "401.5");
    TypeInto(IDC_EDIT_TX_FREQ, "402.25");
    Choose(IDC_COMBO_COLOR_CODE, 15);
    Choose(IDC_COMBO_TX_ADMIT, 1);
    Choose(IDC_COMBO_SLOT, 0);
    Choose(IDC_COMBO_CALL_TYPE, 0);
    Choose(IDC_COMBO_GROUP_CONTACT, 2);
    Choose(IDC_COMBO_RX_GROUP, 0);
    Choose(IDC_COMBO_ENCRYPT, 5);
    Choose(IDC_COMBO_SCAN_ROAM, 1);
    Choose(IDC_COMBO_TX_POWER, 0);
    Click(IDC_CHECK_IP_SITE_CONNECT);
    ClickRow(0); // the selection change saves row 1

    ImageFixture after = After();
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 1), "Beta");
    EXPECT_EQ(after.Get("ADDigitalChannel.rxFrequency", 1), 0x40150000u);
    EXPECT_EQ(after.Get("ADDigitalChannel.txFrequency", 1), 0x40225000u);
    EXPECT_EQ(after.Get("ADDigitalChannel.colourCode", 1), 15u);
    EXPECT_EQ(after.Get("ADDigitalChannel.txAdmit", 1), 1u);
    EXPECT_EQ(after.Get("ADDigitalChannel.timeSlot", 1), 1u);
    EXPECT_EQ(after.Get("ADDigitalChannel.callType", 1), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.txContact", 1), 2u);
    EXPECT_EQ(after.Get("ADDigitalChannel.rxGroup", 1), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.encryptKey", 1), 5u);
    EXPECT_EQ(after.Get("ADDigitalChannel.scanList", 1), 1u);
    EXPECT_EQ(after.Get("ADDigitalChannel.roamList", 1), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.ipSiteConnect", 1), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.dualCapacityDirectMode", 1), 0u);
    EXPECT_EQ(after.Get("ADDigitalChannel.txPower", 1), 0u);
    EXPECT_EQ(std::memcmp(after.Bytes("ADDigitalChannel.kept36", 1).data(), kept, 6), 0);
    for (std::size_t off : DifferingOffsets(before, theApp.ADData))
        EXPECT_TRUE(off >= RecordOffset(1) && off < RecordOffset(1) + 54) << "offset " << off;
    EXPECT_EQ(Cell(1, 1), "Beta");
    EXPECT_EQ(Cell(1, 2), "401.500000");
    EXPECT_EQ(Cell(1, 11), "Digital scan");
}

// A damaged or foreign image: a count above 512, option bytes and indexes past their lists, names
// that are no valid UTF-8. The page shows what it can, and showing then saving every row the user
// does not touch gives back the image byte for byte.
TEST_F(DigitalPageTest, ValuesThePanelCannotShowSurviveAShowAndSave) {
    ImageFixture fx = ImageFixture::Random(7);
    fx.Set("ADDigitalChannelHead.count", 0, 600);
    fx.Set("ADContactsHead.groupCount", 0, 3);
    fx.Set("ADContactsHead.privateCount", 0, 2000);
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 200);
    // Row 0: a channel whose every option is out of range, with an invalid UTF-8 name.
    const char bad[] = "\xff\xfe bad \xc3";
    fx.SetText("ADDigitalChannel.name", 0, bad);
    fx.Set("ADDigitalChannel.rxFrequency", 0, 0x00136000); // shows shifted, cannot be read back
    fx.Set("ADDigitalChannel.txFrequency", 0, 0x4A0B0C0D); // not BCD
    fx.Set("ADDigitalChannel.colourCode", 0, 16);
    fx.Set("ADDigitalChannel.txAdmit", 0, 3);
    fx.Set("ADDigitalChannel.timeSlot", 0, 0);
    fx.Set("ADDigitalChannel.callType", 0, 0);
    fx.Set("ADDigitalChannel.txContact", 0, 7); // past the three group contacts
    fx.Set("ADDigitalChannel.rxGroup", 0, 300);
    fx.Set("ADDigitalChannel.encryptKey", 0, 6);
    fx.Set("ADDigitalChannel.scanList", 0, 9);
    fx.Set("ADDigitalChannel.roamList", 0, 0);
    fx.Set("ADDigitalChannel.ipSiteConnect", 0, 7);
    fx.Set("ADDigitalChannel.dualCapacityDirectMode", 0, 0);
    fx.Set("ADDigitalChannel.txPower", 0, 200);
    // The simplex rule clears Dual Capacity Direct Mode of a channel whose frequencies differ when it
    // is shown: that is a change the page makes, so the rows shown here have it off.
    for (int row : {0, 1, 3, 200, 511})
        fx.Set("ADDigitalChannel.dualCapacityDirectMode", row, 0);
    Load(fx);
    EXPECT_EQ(Rows(), 512);

    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "136.0000");
    EXPECT_EQ(page->m_cmbColorCode.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbTxAdmit.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbSlot.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbGroupContact.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbRxGroup.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbEncrypt.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbScanRoamList.GetCurSel(), -1);
    EXPECT_EQ(page->m_cmbTxPower.GetCurSel(), -1);
    for (int col : {4, 5, 6, 8, 9, 10, 11, 12})
        EXPECT_EQ(Cell(0, col), "") << "column " << col;
    EXPECT_EQ(Cell(0, 13), "Enable");

    Activate();
    for (int row : {3, 511, 200, 0, 1})
        ClickRow(row);
    page->SavePage();
    ADData expected = fx.data();
    expected.digitalHead.tag = kDigitalChannelTag;
    for (std::size_t off : DifferingOffsets(expected, theApp.ADData))
        ADD_FAILURE() << "offset " << off << " changed";
}

// A scan or roam list the scan/roam list cannot show (a scan list holding an analog channel, an empty
// one, numbers past the lists) shows no list and stays stored, through saves of the channel shown
// and a move to another row and back, until the user picks a list.
TEST_F(DigitalPageTest, AScanOrRoamListTheOfferLacksIsKeptUntilTheUserPicksOne) {
    const struct Case {
        std::uint8_t scan, roam;
    } cases[] = {{2, 0}, {3, 0}, {0xFF, 0}, {0, 5}, {0, 0xFF}, {3, 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.scan) << "/" << int(c.roam));
        ImageFixture fx = BaseImage(2);
        fx.Set("ADDigitalChannel.scanList", 0, c.scan);
        fx.Set("ADDigitalChannel.roamList", 0, c.roam);
        Load(fx);
        Activate();
        EXPECT_EQ(page->m_cmbScanRoamList.GetCurSel(), -1);
        page->SavePage();
        ClickRow(1);
        ClickRow(0);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, c.scan);
        EXPECT_EQ(Rec(0).roamList, c.roam);
        Choose(IDC_COMBO_SCAN_ROAM, 0);
        page->SavePage();
        EXPECT_EQ(Rec(0).scanList, 0);
        EXPECT_EQ(Rec(0).roamList, 0);
    }
}

// A refresh leaves the image alone, and so does looking: a box the simplex rule disables (IP Site
// Connect on a simplex channel, Dual Capacity Direct Mode on one of two frequencies) shows its byte, in
// the list and in the panel, and its save keeps it. A frequency word of 0 reads "0.0" in the list and
// empty in the panel.
TEST_F(DigitalPageTest, RefreshNeverWritesTheImage) {
    ImageFixture fx = BaseImage(3);
    fx.Set("ADDigitalChannel.txFrequency", 1, 0x40020000);
    fx.Set("ADDigitalChannel.rxFrequency", 1, 0x40020000);
    fx.Set("ADDigitalChannel.ipSiteConnect", 1, 1);
    fx.Set("ADDigitalChannel.roamList", 1, 1);
    fx.Set("ADDigitalChannel.rxFrequency", 2, 0);
    theApp.ADData = fx.data();
    page->InitChannelPage();
    page->RefreshChannelList();
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    EXPECT_EQ(Cell(1, 13), "Enable");
    EXPECT_EQ(Cell(1, 11), "Roam A");
    EXPECT_EQ(Cell(2, 2), "0.0");

    // Shown as the main form shows the page (row 0 shown, then selected), a channel whose bytes the
    // panel's rules would change is not written either, nor by its save.
    fx.Set("ADDigitalChannel.dualCapacityDirectMode", 0, 1); // with RX and TX apart
    Load(fx);
    EXPECT_EQ(page->m_chkDualCapacity.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(page->m_chkDualCapacity.IsWindowEnabled());
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    page->SavePage();
    EXPECT_EQ(Rec(0).dualCapacityDirectMode, 1);

    page->ShowChannel(2);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "");
    page->ShowChannel(1);
    EXPECT_EQ(page->m_chkIpSiteConnect.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(page->m_chkIpSiteConnect.IsWindowEnabled());
    page->SaveData(1, -1);
    EXPECT_EQ(Rec(1).ipSiteConnect, 1);
}

// ---- frequencies --------------------------------------------------------------------------------

struct FreqCase {
    const char* typed;
    const char* shown;
    std::uint32_t word;
};

void PrintTo(const FreqCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class TypedRxFreq : public DigitalPageTest, public ::testing::WithParamInterface<FreqCase> {};

// Whatever the user types, leaving the field leaves a frequency of the band in it, in the list and,
// at the save, in the record.
TEST_P(TypedRxFreq, LeavingTheFieldNormalisesIt) {
    const FreqCase& c = GetParam();
    Load(BaseImage(2));
    Activate();
    TypeInto(IDC_EDIT_RX_FREQ, c.typed);
    EXPECT_EQ(page->m_nFreqFocus, 0);
    QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton); // the focus moves on
    EXPECT_EQ(page->m_nFreqFocus, -1);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), c.shown);
    EXPECT_EQ(Cell(0, 2), c.shown);
    ClickRow(1);
    EXPECT_EQ(Rec(0).rxFrequency, c.word);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedRxFreq,
                         ::testing::Values(FreqCase{"", "400.000000", 0x40000000},
                                           FreqCase{"999", "470.000000", 0x47000000},
                                           FreqCase{"400.123456", "400.123460", 0x40012346},
                                           FreqCase{"12", "400.000000", 0x40000000},
                                           FreqCase{"433.5abc", "433.500000", 0x43350000},
                                           FreqCase{"..4", "400.000000", 0x40000000},
                                           FreqCase{"-5", "400.000000", 0x40000000}));

// Leaving an empty TX field while RX holds a frequency copies the RX text, and nothing else: the list
// and the check boxes stay as they were.
TEST_F(DigitalPageTest, AnEmptyTxFieldTakesTheRxText) {
    Load(BaseImage(1));
    Activate();
    TypeInto(IDC_EDIT_RX_FREQ, "400.525000");
    TypeInto(IDC_EDIT_TX_FREQ, "");
    const std::string column = Cell(0, 3);
    const bool ipEnabled = page->m_chkIpSiteConnect.IsWindowEnabled();
    QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton);
    EXPECT_EQ(page->m_edtTxFreq.GetWindowText(), "400.525000");
    EXPECT_EQ(Cell(0, 3), column);
    EXPECT_EQ(page->m_chkIpSiteConnect.IsWindowEnabled(), ipEnabled);
    page->SavePage();
    EXPECT_EQ(Rec(0).txFrequency, 0x40052500u);
}

// The simplex rule follows the two fields as the user leaves them.
TEST_F(DigitalPageTest, EqualFrequenciesAllowOnlyDualCapacityDirectMode) {
    Load(BaseImage(1));
    Activate();
    Click(IDC_CHECK_IP_SITE_CONNECT);
    ASSERT_EQ(page->m_chkIpSiteConnect.GetCheck(), BST_CHECKED);
    TypeInto(IDC_EDIT_TX_FREQ, "400.1");
    QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton);
    ASSERT_EQ(page->m_edtTxFreq.GetWindowText(), page->m_edtRxFreq.GetWindowText());
    EXPECT_EQ(page->m_chkIpSiteConnect.GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(page->m_chkIpSiteConnect.IsWindowEnabled());
    EXPECT_TRUE(page->m_chkDualCapacity.IsWindowEnabled());
    EXPECT_EQ(Cell(0, 13), "Enable"); // the list follows at the save, not here
    Click(IDC_CHECK_DUAL_CAPACITY);
    EXPECT_EQ(Cell(0, 14), "Enable");

    TypeInto(IDC_EDIT_RX_FREQ, "400.2");
    QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton);
    EXPECT_TRUE(page->m_chkIpSiteConnect.IsWindowEnabled());
    EXPECT_EQ(page->m_chkDualCapacity.GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(page->m_chkDualCapacity.IsWindowEnabled());
    page->SavePage();
    EXPECT_EQ(Rec(0).ipSiteConnect, 0);
    EXPECT_EQ(Rec(0).dualCapacityDirectMode, 0);
}

// A save reached without a focus change (a toolbar button, an accelerator, the radio link) stores a
// frequency of the band, never the text as typed.
TEST_F(DigitalPageTest, ASaveWithoutAFocusChangeNormalisesTheTypedFrequency) {
    Load(BaseImage(1));
    Activate();
    TypeInto(IDC_EDIT_RX_FREQ, "433.5");
    ASSERT_TRUE(Line(IDC_EDIT_RX_FREQ)->hasFocus());
    page->SavePage();
    EXPECT_EQ(Rec(0).rxFrequency, 0x43350000u);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.500000");

    TypeInto(IDC_EDIT_TX_FREQ, "abc");
    page->SaveData(page->m_nCurRow, -1);
    EXPECT_EQ(Rec(0).txFrequency, 0x40000000u);
    EXPECT_EQ(Cell(0, 3), "400.000000");

    // An untouched field keeps its stored word, even one outside the band.
    Rec(0).txFrequency = 0x13600000;
    page->ShowChannel(0);
    page->SavePage();
    EXPECT_EQ(Rec(0).txFrequency, 0x13600000u);
}

// ---- call type, scan and roam lists -----------------------------------------------------------------

TEST_F(DigitalPageTest, CallTypeChoosesTheContactList) {
    Load(BaseImage(1));
    Activate();
    Choose(IDC_COMBO_CALL_TYPE, 1);
    EXPECT_TRUE(page->m_cmbPrivateContact.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbGroupContact.IsWindowEnabled());
    EXPECT_EQ(SelectedText(page->m_cmbPrivateContact), "Bob");
    EXPECT_EQ(page->m_cmbGroupContact.GetCurSel(), -1);
    EXPECT_EQ(Cell(0, 7), "Private call");
    EXPECT_EQ(Cell(0, 8), "Bob");
    Choose(IDC_COMBO_PRIVATE_CONTACT, 1);
    EXPECT_EQ(Cell(0, 8), "Ann");
    page->SavePage();
    EXPECT_EQ(Rec(0).callType, 1);
    EXPECT_EQ(Rec(0).txContact, 1);

    Choose(IDC_COMBO_CALL_TYPE, 0);
    EXPECT_EQ(SelectedText(page->m_cmbGroupContact), "All call");
    EXPECT_EQ(Cell(0, 8), "All call");
    page->SavePage();
    EXPECT_EQ(Rec(0).callType, 0);
    EXPECT_EQ(Rec(0).txContact, 0);
}

// Contacts and Rx groups are offered by name, each standing for its index in its table: a record
// without a name is not offered and the others keep their own index.
TEST_F(DigitalPageTest, ContactsAreStoredByTheirIndexInTheTable) {
    ImageFixture fx = BaseImage(1);
    fx.Set("ADContactsHead.groupCount", 0, 4);
    fx.SetText("ADContact.name", 2, "");
    fx.SetText("ADContact.name", 3, "Team C");
    Load(fx);
    EXPECT_EQ(Items(page->m_cmbGroupContact), (std::vector<std::string>{"All call", "Team A", "Team C"}));
    EXPECT_EQ(Items(page->m_cmbPrivateContact), (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(Items(page->m_cmbRxGroup), (std::vector<std::string>{"RX 1", "RX 2"}));
    Activate();
    Choose(IDC_COMBO_GROUP_CONTACT, 2);
    page->SavePage();
    EXPECT_EQ(Rec(0).txContact, 3);
    page->RefreshChannelList();
    EXPECT_EQ(Cell(0, 8), "Team C");
}

// Shown again, the page's lists offer what the tables hold now and show no choice until a channel
// is shown, whether their items changed or not.
TEST_F(DigitalPageTest, ShownAgainTheListsOfferTheTablesAsTheyAreNow) {
    ImageFixture fx = BaseImage(1);
    Load(fx);
    EXPECT_EQ(SelectedText(page->m_cmbGroupContact), "Team A");
    EXPECT_EQ(SelectedText(page->m_cmbColorCode), "1");

    fx.Set("ADDigitalChannelHead.count", 0, 0); // no channel to show
    Load(fx);
    EXPECT_EQ(Items(page->m_cmbGroupContact), (std::vector<std::string>{"All call", "Team A", "Team B"}));
    for (const plat::CComboBox* combo :
         {&page->m_cmbGroupContact, &page->m_cmbColorCode, &page->m_cmbRxGroup})
        EXPECT_EQ(combo->GetCurSel(), -1);

    fx.SetText("ADContact.name", 1, "Team Z");
    fx.Set("ADDigitalChannelHead.count", 0, 1);
    Load(fx);
    EXPECT_EQ(Items(page->m_cmbGroupContact), (std::vector<std::string>{"All call", "Team Z", "Team B"}));
    EXPECT_EQ(SelectedText(page->m_cmbGroupContact), "Team Z");
}

// The combined list offers the scan lists of digital channels only, then every roam list; a roam list
// needs IP Site Connect, and unchecking it takes the channel out of the roam lists at once.
TEST_F(DigitalPageTest, ScanAndRoamListsWithIpSiteConnect) {
    ImageFixture fx = BaseImage(3);
    fx.Set("ADRoamListItem.memberCount", 0, 2);
    fx.Set("ADRoamListItem.memberIndex", 0, 0, 2);
    fx.Set("ADRoamListItem.memberIndex", 0, 1, 1);
    fx.Set("ADRoamListItem.memberCount", 2, 1);
    fx.Set("ADRoamListItem.memberIndex", 2, 0, 2);
    Load(fx);
    EXPECT_EQ(Items(page->m_cmbScanRoamList),
              (std::vector<std::string>{"None", "Digital scan", "Roam A", "Roam list 2", "Roam list 3",
                                        "Roam list 4"}));
    Activate();
    ClickRow(2);

    Choose(IDC_COMBO_SCAN_ROAM, 2); // without IP Site Connect
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selecting IP Site Connection is required to associate with the roaming list!");
    EXPECT_EQ(boxes[0].caption, kAppTitle);
    EXPECT_EQ(SelectedText(page->m_cmbScanRoamList), "None");
    EXPECT_EQ(Cell(2, 11), "None");

    Click(IDC_CHECK_IP_SITE_CONNECT);
    EXPECT_EQ(Cell(2, 13), "Enable");
    Choose(IDC_COMBO_SCAN_ROAM, 4);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Cell(2, 11), "Roam list 3");
    page->SavePage();
    EXPECT_EQ(Rec(2).scanList, 0);
    EXPECT_EQ(Rec(2).roamList, 3);
    EXPECT_EQ(Rec(2).ipSiteConnect, 1);

    Click(IDC_CHECK_IP_SITE_CONNECT); // off: the channel leaves every roam list now
    EXPECT_EQ(SelectedText(page->m_cmbScanRoamList), "None");
    EXPECT_EQ(Cell(2, 11), "None");
    EXPECT_EQ(Cell(2, 13), "Disable");
    ImageFixture after = After();
    EXPECT_EQ(after.Get("ADRoamListItem.memberCount", 0), 1u);
    EXPECT_EQ(after.Get("ADRoamListItem.memberIndex", 0, 0), 1u);
    EXPECT_EQ(after.Get("ADRoamListItem.memberCount", 2), 0u);
    page->SavePage();
    EXPECT_EQ(Rec(2).roamList, 0);
    EXPECT_EQ(Rec(2).ipSiteConnect, 0);

    // Unchecking with a scan list chosen leaves the roam lists alone.
    Click(IDC_CHECK_IP_SITE_CONNECT);
    Choose(IDC_COMBO_SCAN_ROAM, 1);
    const ADData before = theApp.ADData;
    Click(IDC_CHECK_IP_SITE_CONNECT);
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());
    EXPECT_EQ(SelectedText(page->m_cmbScanRoamList), "Digital scan");
}

// ---- names ----------------------------------------------------------------------------------------

// Another digital channel's name is refused when the field is left (the old name comes back and the
// focus stays); an analog channel's name is no conflict.
TEST_F(DigitalPageTest, ADuplicateNameIsRefused) {
    ImageFixture fx = BaseImage(3);
    fx.Set("ADAnalogChannelHead.count", 0, 1);
    fx.SetText("ADAnalogChannel.name", 0, "Shared");
    Load(fx);
    Activate();
    ClickRow(2);
    TypeInto(IDC_EDIT_NAME, "Ch 1");
    const ADData before = theApp.ADData;
    QTest::mouseClick(Line(IDC_EDIT_RX_FREQ), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The channel name cannot be repeated!");
    EXPECT_EQ(page->m_edtName.GetWindowText(), "Ch 3");
    EXPECT_TRUE(Line(IDC_EDIT_NAME)->hasFocus());
    EXPECT_TRUE(DifferingOffsets(before, theApp.ADData).empty());

    TypeInto(IDC_EDIT_NAME, "Shared");
    QTest::mouseClick(Line(IDC_EDIT_RX_FREQ), Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ReadName(Rec(2).name), "Shared"); // the check stores a new name at once
    EXPECT_EQ(Cell(2, 1), "Shared");

    // The radio write asks the same question: the current row against the others.
    page->m_edtName.SetWindowText("Ch 2");
    theApp.m_strLanguageType = "0";
    EXPECT_FALSE(page->CheckChannelNameUnique());
    EXPECT_EQ(boxes.back().text, A("信道名称不能重复!"));
    page->m_edtName.SetWindowText(" Ch 9 ");
    EXPECT_TRUE(page->CheckChannelNameUnique());
    EXPECT_EQ(ReadName(Rec(2).name), "Ch 9");
}

// Ten Chinese characters fill the edit's 20 ANSI bytes and are stored as 30 bytes of UTF-8 and zeros.
TEST_F(DigitalPageTest, ANameOfTenChineseCharacters) {
    Load(BaseImage(1));
    Activate();
    TypeInto(IDC_EDIT_NAME, "一二三四五六七八九十百");
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("一二三四五六七八九十"));
    page->SavePage();
    ImageFixture after = After();
    EXPECT_EQ(after.GetText("ADDigitalChannel.name", 0), "一二三四五六七八九十");
    const auto field = after.Bytes("ADDigitalChannel.name", 0);
    EXPECT_EQ(field[29], 0x81);
    EXPECT_EQ(field[30], 0);
    EXPECT_EQ(field[31], 0);

    // The euro sign is one ANSI byte but three in UTF-8: typing stops where the name would no longer
    // fit the record's 32 bytes, below the edit's 20-byte limit, so nothing typed is cut at the save.
    TypeInto(IDC_EDIT_NAME, "€€€€€€€€€€€€ab");
    EXPECT_EQ(page->m_edtName.GetWindowText(), A("€€€€€€€€€€ab"));
    page->SavePage();
    EXPECT_EQ(ReadName(Rec(0).name), A("€€€€€€€€€€ab"));
}

} // namespace
