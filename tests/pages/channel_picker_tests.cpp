// The channel picker in its three modes: what it shows, the moves and their limits, and the exact
// bytes OK writes (Cancel writes none).
#include "channels_fixture.h"

using namespace channels_test;
using namespace plat;
using namespace res::dlg321;
using testimage::DifferingOffsets;
using testimage::ImageFixture;

namespace {

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        fx = ChannelImage();
    }
    void TearDown() override { theApp.ADData = ADData{}; }

    // Runs the picker on the image `fx` in `mode` (zone: mode 255 and `zone`) and returns its result.
    int Run(int mode, const std::function<void(CDlgSetZoneCh&)>& steps, int zone = 0) {
        theApp.ADData = fx.data();
        theApp.m_nChSelMode = mode;
        theApp.m_nCurZone = zone;
        PickerRun run(steps);
        CDlgSetZoneCh picker;
        const int result = picker.DoModal();
        EXPECT_EQ(run.runs, 1);
        return result;
    }
    // Every byte of the image that changed lies in one of the ranges [first, last).
    struct Range {
        std::size_t first, last;
    };
    static void ExpectChangesWithin(const ADData& before, std::initializer_list<Range> ranges) {
        for (std::size_t off : DifferingOffsets(before, theApp.ADData)) {
            bool inside = false;
            for (const Range& r : ranges)
                inside = inside || (off >= r.first && off < r.last);
            EXPECT_TRUE(inside) << "byte " << off << " changed";
        }
    }

    ImageFixture fx;
    MessageSink messages;
};

std::size_t ZoneMembersBegin(int zone) {
    return ImageFixture::Offset("ADZone.memberCount", zone);
}
std::size_t ZoneEnd(int zone) {
    return ImageFixture::Offset("ADZone.name", zone) + 335;
}

TEST_F(PickerTest, ZoneShowsMembersUpToTheFirstItCannotShowAndOffersTheRestAnalogFirst) {
    SetChannelName(fx.data().analogChannels[3].name, ""); // offered by its number, and A4 after it
    ADZone& zone = fx.data().zones[0];
    SetChannelName(zone.name, "Zone A");
    // Analog 0 twice (only its first entry shows), a digital channel, then analog 6 past the table:
    // the list ends there and digital 2 behind it is not shown.
    SetZoneMembers(zone, {{0, 0}, {1, 3}, {0, 0}, {1, 1}, {0, 6}, {1, 2}});

    Table members, channels;
    std::string title;
    const int result = Run(255, [&](CDlgSetZoneCh& p) {
        members = Rows(p.m_listMember);
        channels = Rows(p.m_listChannel);
        title = p.GetWindowText();
        EXPECT_TRUE(Enabled(p, IDC_BTN_ADD));
        ClickButton(p, IDC_BTN_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "Setup zone channel_Zone A");
    EXPECT_EQ(members, (Table{{"1", "analog", "A0"}, {"2", "digital", "D3"}, {"3", "digital", "D1"}}));
    EXPECT_EQ(channels, (Table{{"analog", "A1"},
                               {"analog", "A2"},
                               {"analog", "4"},
                               {"analog", "A4"},
                               {"digital", "D0"},
                               {"digital", "D2"},
                               {"digital", "D4"},
                               {"digital", "D5"}}));

    // OK writes the members shown, in order, and marks every other slot free.
    const ADZone& written = theApp.ADData.zones[0];
    EXPECT_EQ(written.memberCount, 3);
    const Ref expected[] = {{0, 0}, {1, 3}, {1, 1}};
    for (int i = 0; i < kZoneMemberMax; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written.members[i].type, i < 3 ? expected[i].type : 0xFF);
        EXPECT_EQ(written.members[i].index, i < 3 ? expected[i].index : 0x00FF);
    }
    // Nothing else: not the name, not the byte after the count, no other record.
    ExpectChangesWithin(fx.data(), {{ZoneMembersBegin(0), ZoneEnd(0)}});
    EXPECT_EQ(written.zero22, fx.data().zones[0].zero22);
}

TEST_F(PickerTest, ScanListAddAllTakesTheAnalogChannelsAndRefusesTheDigitalOnesWithOneMessage) {
    SetAnalogChannels(fx.data(), {"A0", "A1", "A2"});
    SetDigitalChannels(fx.data(), {"D0", "D1"});
    SetScanMembers(fx.data().scan.lists[2], {});

    Table members, channels;
    const int result = Run(2, [&](CDlgSetZoneCh& p) {
        ClickButton(p, IDC_BTN_ADD_ALL);
        members = Rows(p.m_listMember);
        channels = Rows(p.m_listChannel);
        ClickButton(p, IDC_BTN_OK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(members, (Table{{"1", "analog", "A0"}, {"2", "analog", "A1"}, {"3", "analog", "A2"}}));
    EXPECT_EQ(channels, (Table{{"digital", "D0"}, {"digital", "D1"}}));
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "Only one type of channel (digital or analog) can be configured !");
    EXPECT_EQ(messages.calls[0].caption, kAppTitle);
    EXPECT_EQ(messages.calls[0].flags, MB_OK);

    // Type word and index of each member; free slots hold 0x00FF in both words.
    const ADScanList& list = theApp.ADData.scan.lists[2];
    EXPECT_EQ(list.memberCount, 3);
    for (int i = 0; i < kScanMemberMax; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.members[i].type, i < 3 ? 0x0000 : 0x00FF);
        EXPECT_EQ(list.members[i].index, i < 3 ? i : 0x00FF);
    }
    // The count of lists with members is the scan page's to write, like the list's other fields.
    ExpectChangesWithin(fx.data(), {{ImageFixture::Offset("ADScanList.memberCount", 2),
                                     ImageFixture::Offset("ADScanList.kept4c", 2)}});
    EXPECT_EQ(list.stayTime, fx.data().scan.lists[2].stayTime);
    EXPECT_EQ(list.talkBack, fx.data().scan.lists[2].talkBack);
}

TEST_F(PickerTest, ScanListAddKeepsTheRowsOfTheOtherTypeSelectedWhereTheyAre) {
    SetScanMembers(fx.data().scan.lists[1], {{1, 0}}); // digital
    Table members, channels;
    bool analogStillSelected = false;
    Run(1, [&](CDlgSetZoneCh& p) {
        // Rows: A0..A4 (0..4), D1..D5 (5..9). Select A1, D1 and D2.
        SelectRows(p.m_listChannel, {1, 5, 6});
        ClickButton(p, IDC_BTN_ADD);
        members = Rows(p.m_listMember);
        channels = Rows(p.m_listChannel);
        analogStillSelected = p.m_listChannel.GetItemState(1, LVIS_SELECTED) & LVIS_SELECTED;
    });
    EXPECT_EQ(members, (Table{{"1", "digital", "D0"}, {"2", "digital", "D1"}, {"3", "digital", "D2"}}));
    EXPECT_EQ(channels.size(), 8u);
    EXPECT_EQ(channels[1], (std::vector<std::string>{"analog", "A1"}));
    EXPECT_TRUE(analogStillSelected);
    EXPECT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(DifferingOffsets(fx.data(), theApp.ADData).size(), 0u); // Cancel (the run's answer)
}

TEST_F(PickerTest, ScanListOkRefusesTwoTypesAndWritesNothing) {
    // Removing the only member lets the first row moved decide the type again; a list whose stored
    // members are of two types (from a file) cannot be written back as it is.
    SetScanMembers(fx.data().scan.lists[0], {{0, 1}, {1, 2}});
    int result = Run(0, [&](CDlgSetZoneCh& p) {
        EXPECT_EQ(Rows(p.m_listMember).size(), 2u);
        ClickButton(p, IDC_BTN_OK);
        EXPECT_TRUE(p.widget()->isVisible()); // still open
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(DifferingOffsets(fx.data(), theApp.ADData).size(), 0u);

    // Removing the analog member makes the list writable.
    messages.calls.clear();
    result = Run(0, [&](CDlgSetZoneCh& p) {
        SelectRows(p.m_listMember, {0});
        ClickButton(p, IDC_BTN_REMOVE);
        ClickButton(p, IDC_BTN_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(theApp.ADData.scan.lists[0].memberCount, 1);
    EXPECT_EQ(theApp.ADData.scan.lists[0].members[0].type, 1);
    EXPECT_EQ(theApp.ADData.scan.lists[0].members[0].index, 2);
}

TEST_F(PickerTest, TheLimitDisablesAddOnTheAttemptAfterTheListFilled) {
    // Scan list with 9 digital members, three channel rows selected: one moves, Add and Add all go
    // grey, the two other rows stay selected in the channel list.
    std::vector<const char*> names = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "DA", "DB"};
    SetDigitalChannels(fx.data(), names);
    std::vector<Ref> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({1, i});
    SetScanMembers(fx.data().scan.lists[0], nine);
    Run(0, [&](CDlgSetZoneCh& p) {
        // Channel rows: A0..A4, D9, DA, DB.
        SelectRows(p.m_listChannel, {5, 6, 7});
        ClickButton(p, IDC_BTN_ADD);
        EXPECT_EQ(p.m_listMember.GetItemCount(), 10);
        EXPECT_FALSE(Enabled(p, IDC_BTN_ADD));
        EXPECT_FALSE(Enabled(p, IDC_BTN_ADD_ALL));
        EXPECT_EQ(Rows(p.m_listChannel).size(), 7u);
        EXPECT_EQ(p.m_listChannel.GetSelectedCount(), 2u);
        EXPECT_EQ(p.m_listChannel.GetNextItem(-1, LVNI_SELECTED), 5);
    });

    // A zone stored with 100 members opens with Add and Add all disabled; one Remove enables them.
    std::vector<Ref> hundred(100, Ref{1, 4});
    SetZoneMembers(fx.data().zones[1], hundred);
    Run(
        255,
        [&](CDlgSetZoneCh& p) {
            EXPECT_EQ(p.m_listMember.GetItemCount(), 100);
            EXPECT_FALSE(Enabled(p, IDC_BTN_ADD));
            EXPECT_FALSE(Enabled(p, IDC_BTN_ADD_ALL));
            SelectRows(p.m_listMember, {99});
            ClickButton(p, IDC_BTN_REMOVE);
            EXPECT_TRUE(Enabled(p, IDC_BTN_ADD));
            EXPECT_TRUE(Enabled(p, IDC_BTN_ADD_ALL));
        },
        1);
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(PickerTest, RoamListOffersAndKeepsOnlyChannelsWithIpSiteConnect) {
    ADRoamListItem& list = fx.data().roamList.items[1];
    // D3 lost IP Site Connect: not shown, and gone from the record after OK.
    SetRoamMembers(list, {2, 3, 4});
    fx.data().roamList.items[0].memberCount = 0;
    fx.data().roamList.items[2].memberCount = 5;
    fx.data().roamList.items[3].memberCount = 0;
    fx.data().roamList.head.listsWithMembers = 0;

    Table members, channels;
    std::string title;
    const int result = Run(201, [&](CDlgSetZoneCh& p) {
        title = p.GetWindowText();
        members = Rows(p.m_listMember);
        channels = Rows(p.m_listChannel);
        ClickButton(p, IDC_BTN_OK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(title, "Setup roam channel_roam list 2");
    EXPECT_EQ(members, (Table{{"1", "digital", "D2"}, {"2", "digital", "D4"}}));
    EXPECT_EQ(channels, (Table{{"digital", "D1"}}));

    const ADRoamListItem& written = theApp.ADData.roamList.items[1];
    EXPECT_EQ(written.memberCount, 2);
    for (int i = 0; i < kRoamMemberMax; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written.members[i].index, i == 0 ? 2 : i == 1 ? 4 : 0x00FF);
        // The word before each index keeps its bytes, slot by slot.
        EXPECT_EQ(written.members[i].kept, list.members[i].kept);
    }
    EXPECT_EQ(theApp.ADData.roamList.head.listsWithMembers, 2); // lists 2 and 3
    const std::size_t head = ImageFixture::Offset("ADRoamListHead.listsWithMembers");
    ExpectChangesWithin(fx.data(), {{head, head + 1},
                                    {ImageFixture::Offset("ADRoamListItem.memberCount", 1),
                                     ImageFixture::Offset("ADRoamListItem.kept00", 2)}});

    // An empty member list: count 0, every index free, and the head no longer counts this list.
    fx.data() = theApp.ADData;
    Run(201, [&](CDlgSetZoneCh& p) {
        ClickButton(p, IDC_BTN_REMOVE_ALL);
        EXPECT_FALSE(Enabled(p, IDC_BTN_REMOVE));
        ClickButton(p, IDC_BTN_OK);
    });
    EXPECT_EQ(theApp.ADData.roamList.items[1].memberCount, 0);
    for (int i = 0; i < kRoamMemberMax; ++i)
        EXPECT_EQ(theApp.ADData.roamList.items[1].members[i].index, 0x00FF);
    EXPECT_EQ(theApp.ADData.roamList.head.listsWithMembers, 1);
}

TEST_F(PickerTest, CancelAndTheCloseBoxLeaveTheImageByteIdentical) {
    SetZoneMembers(fx.data().zones[2], {{1, 0}, {0, 2}});
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        const int result = Run(
            255,
            [&](CDlgSetZoneCh& p) {
                ClickButton(p, IDC_BTN_ADD_ALL);
                SelectRows(p.m_listMember, {0, 3});
                ClickButton(p, IDC_BTN_REMOVE);
                ClickButton(p, IDC_BTN_DOWN);
                if (how == 0)
                    ClickButton(p, IDC_BTN_CANCEL);
                else
                    p.widget()->close();
            },
            2);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    }
}

TEST_F(PickerTest, TwoChannelsWithOneNameAreWrittenByTheirOwnPositions) {
    SetChannelName(fx.data().digitalChannels[1].name, "Same");
    SetChannelName(fx.data().digitalChannels[2].name, "Same");
    SetZoneMembers(fx.data().zones[0], {{1, 2}});
    Table channels;
    Run(255, [&](CDlgSetZoneCh& p) {
        channels = Rows(p.m_listChannel);
        // Add D1 (row 6: A0..A4, D0, then D1) behind the member D2, then move it up.
        SelectRows(p.m_listChannel, {6});
        ClickButton(p, IDC_BTN_ADD);
        SelectRows(p.m_listMember, {1});
        ClickButton(p, IDC_BTN_UP);
        EXPECT_EQ(Rows(p.m_listMember), (Table{{"1", "digital", "Same"}, {"2", "digital", "Same"}}));
        ClickButton(p, IDC_BTN_OK);
    });
    // The other channel of that name is still offered: it is not a member.
    EXPECT_EQ(channels[6], (std::vector<std::string>{"digital", "Same"}));
    const ADZone& zone = theApp.ADData.zones[0];
    ASSERT_EQ(zone.memberCount, 2);
    EXPECT_EQ(zone.members[0].index, 1);
    EXPECT_EQ(zone.members[1].index, 2);
}

TEST_F(PickerTest, UpAndDownReorderTheMembersThatOkWrites) {
    SetZoneMembers(fx.data().zones[4], {{0, 1}, {0, 2}, {1, 0}});
    Run(
        255,
        [&](CDlgSetZoneCh& p) {
            SelectRows(p.m_listMember, {0});
            ClickButton(p, IDC_BTN_UP); // already first: nothing
            ClickButton(p, IDC_BTN_DOWN);
            ClickButton(p, IDC_BTN_DOWN);
            ClickButton(p, IDC_BTN_DOWN); // already last: nothing
            EXPECT_EQ(Rows(p.m_listMember),
                      (Table{{"1", "analog", "A2"}, {"2", "digital", "D0"}, {"3", "analog", "A1"}}));
            ClickButton(p, IDC_BTN_OK);
        },
        4);
    const ADZone& zone = theApp.ADData.zones[4];
    EXPECT_EQ(zone.members[0].type, 0);
    EXPECT_EQ(zone.members[0].index, 2);
    EXPECT_EQ(zone.members[1].type, 1);
    EXPECT_EQ(zone.members[1].index, 0);
    EXPECT_EQ(zone.members[2].type, 0);
    EXPECT_EQ(zone.members[2].index, 1);
}

struct TextCase {
    const char* language;
    int mode;
    const char* title;     // UTF-8
    const char* addLabel;  // UTF-8
    const char* typeText;  // UTF-8, of the member row
    const char* heading0;  // of the channel list
    const char* okCaption; // UTF-8
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << "language " << c.language << ", mode " << c.mode;
}

class PickerTextTest : public PickerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PickerTextTest, TitleCaptionsTypeTextsAndHeadingsFollowTheLanguage) {
    const TextCase& c = GetParam();
    theApp.m_strLanguageType = c.language;
    SetChannelName(fx.data().zones[3].name, "Z4");
    SetZoneMembers(fx.data().zones[3], {{1, 1}});
    SetScanMembers(fx.data().scan.lists[1], {{1, 1}});
    SetRoamMembers(fx.data().roamList.items[0], {1});
    Run(
        c.mode,
        [&](CDlgSetZoneCh& p) {
            EXPECT_EQ(cp::AnsiToUtf8(p.GetWindowText()), c.title);
            EXPECT_EQ(cp::AnsiToUtf8(p.GetDlgItemText(IDC_BTN_ADD)), c.addLabel);
            EXPECT_EQ(cp::AnsiToUtf8(p.GetDlgItemText(IDC_BTN_OK)), c.okCaption);
            EXPECT_EQ(cp::AnsiToUtf8(p.m_listMember.GetItemText(0, 1)), c.typeText);
            EXPECT_EQ(Headings(p, IDC_LIST_CHANNELS).at(0), c.heading0);
        },
        3);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PickerTextTest,
    ::testing::Values(TextCase{"1", 255, "Setup zone channel_Z4", "Add", "digital", "Type", "OK"},
                      TextCase{"1", 1, "Setup scan channel_scan list 2", "Add", "digital", "Type", "OK"},
                      TextCase{"1", 200, "Setup roam channel_roam list 1", "Add", "digital", "Type", "OK"},
                      TextCase{"0", 255, "配置区域信道_Z4", "增加", "数字", "类型", "确定"},
                      TextCase{"0", 1, "配置扫描信道_扫描列表 2", "增加", "数字", "类型", "确定"},
                      TextCase{"0", 200, "配置漫游信道_漫游列表 1", "增加", "数字", "类型", "确定"},
                      // Any code other than "1" gives Chinese texts, but headings are Chinese only for "0".
                      TextCase{"2", 255, "配置区域信道_Z4", "增加", "数字", "Type", "确定"}));

TEST_F(PickerTest, DamagedRecordsAreShownAsFarAsTheyGoAndNeverReadPastATable) {
    // Counts far above their limits, members past the tables or of no type, an index of 0xFFFF.
    ADData& d = fx.data();
    d.analogHead.count = 9000; // read as 512: the pattern names past the five set here are not empty
    d.digitalHead.count = 600;
    SetZoneMembers(d.zones[0], {{1, 5}, {2, 1}, {1, 1}});
    d.zones[0].memberCount = 0xFFFF;
    SetScanMembers(d.scan.lists[3], {{0x0101, 2}, {1, 0xFFFF}});
    d.scan.lists[3].memberCount = 0xFF;
    SetRoamMembers(d.roamList.items[3], {1, 700});
    d.roamList.items[3].memberCount = 0xFF;

    struct Case {
        int mode, zone;
        std::size_t members;
    } cases[] = {{255, 0, 1}, {3, 0, 1}, {203, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Run(
            c.mode,
            [&](CDlgSetZoneCh& p) {
                EXPECT_EQ(Rows(p.m_listMember).size(), c.members);
                EXPECT_GT(p.m_listChannel.GetItemCount(), 0);
                ClickButton(p, IDC_BTN_REMOVE_ALL);
                ClickButton(p, IDC_BTN_ADD_ALL);
            },
            c.zone);
        EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
    }

    // A hand-over that names no record leaves only Cancel.
    for (int mode : {7, -1, 204}) {
        SCOPED_TRACE(mode);
        Run(mode, [&](CDlgSetZoneCh& p) {
            EXPECT_EQ(p.m_listMember.GetItemCount(), 0);
            EXPECT_FALSE(Enabled(p, IDC_BTN_OK));
            EXPECT_FALSE(Enabled(p, IDC_BTN_ADD_ALL));
            EXPECT_TRUE(Enabled(p, IDC_BTN_CANCEL));
        });
    }
    Run(
        255, [&](CDlgSetZoneCh& p) { EXPECT_FALSE(Enabled(p, IDC_BTN_OK)); }, 5);
    EXPECT_TRUE(DifferingOffsets(fx.data(), theApp.ADData).empty());
}

} // namespace
