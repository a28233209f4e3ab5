// The call log page: the two logs from the image, their stop rules and formats, both languages.
#include "pages/settings/Dlg08.h"
#include "res/dialogs/LogKeyDialogs.h"
#include "settings_logkeys_fixture.h"

using namespace settings_test;
using namespace plat;

namespace settings_test {
// Supplies the call log dialog template to the PageTest fixture.
template <> const DialogTemplate& PageTest<CDlg08>::Template() {
    return res::CallLogTemplate();
}
} // namespace settings_test

namespace {

using CallLogTest = PageTest<CDlg08>;

// The static_casts keep only the low bits when a value exceeds the field width.
void SetCall(ADCallRecord& r, int type, std::uint32_t number, int year, int month, int day, int hour,
             int minute, int second) {
    r.callType = static_cast<std::uint8_t>(type);
    r.number = number;
    r.year = static_cast<std::uint16_t>(year);
    r.month = static_cast<std::uint8_t>(month);
    r.day = static_cast<std::uint8_t>(day);
    r.hour = static_cast<std::uint8_t>(hour);
    r.minute = static_cast<std::uint8_t>(minute);
    r.second = static_cast<std::uint8_t>(second);
}

// If the list's widget is not a QTreeWidget, qobject_cast yields null and the loop ends at once,
// giving an empty vector. Headers go through Utf16ToAnsi so they compare with A() strings.
std::vector<std::string> Headings(CListCtrl& list) {
    auto* tree = qobject_cast<QTreeWidget*>(list.GetSafeHwnd());
    std::vector<std::string> out;
    for (int c = 0; tree && c < tree->columnCount(); ++c)
        out.push_back(cp::Utf16ToAnsi(tree->headerItem()->text(c).toStdU16String()));
    return out;
}

// Group rows come from callRecords[0] onward and private rows from kFirstPrivateCall. Types 0, 1
// and 2 read Outgoing, Incoming Received and Incoming Missed. Month, day and time fields are
// padded with spaces to two places, while the year is printed as is, so year 1 shows "1".
TEST_F(CallLogTest, RowsShowTypeNumberAndTimeAsStored) {
    ADData& d = Image();
    d.callRecordHead.groupCount = 3;
    SetCall(d.callRecords[0], 0, 1001, 2024, 3, 5, 9, 5, 3);
    SetCall(d.callRecords[1], 1, 16777215, 2025, 12, 31, 23, 59, 59);
    SetCall(d.callRecords[2], 2, 0xFFFFFFFF, 1, 0, 99, 0, 0, 0); // dates are not checked
    d.callRecordHead.privateCount = 1;
    SetCall(d.callRecords[kFirstPrivateCall], 1, 42, 2024, 1, 1, 0, 0, 0);
    page->InitCallLogPage();
    page->RefreshCallLogs();

    using Row = std::vector<std::string>;
    EXPECT_EQ(Rows(page->m_listGroup, 4),
              (std::vector<Row>{{"1", "Outgoing", "1001", "2024- 3- 5  9: 5: 3"},
                                {"2", "Incoming Received", "16777215", "2025-12-31 23:59:59"},
                                // The number is unsigned: all 32 bits set is 4294967295, never -1.
                                {"3", "Incoming Missed", "4294967295", "1- 0-99  0: 0: 0"}}));
    EXPECT_EQ(Rows(page->m_listPrivate, 4),
              (std::vector<Row>{{"1", "Incoming Received", "42", "2024- 1- 1  0: 0: 0"}}));
    EXPECT_EQ(d.callRecordHead.groupCount, 3); // nothing written
}

// A log ends at the first of three limits: 20 rows, a record whose year is 0, or a call type above
// 2. A bad record is not shown, so year 0 at index 2 leaves 2 rows and type 3 at index 3 leaves 3.
TEST_F(CallLogTest, StopRules) {
    struct Case {
        const char* what;
        int count;
        int yearZeroAt; // -1 none
        int badTypeAt;  // -1 none
        int expectedRows;
    };
    const Case cases[] = {
        {"count above 20", 25, -1, -1, 20},
        {"count 255", 255, -1, -1, 20},
        {"year 0 in the third record", 5, 2, -1, 2},
        {"call type 3 in the fourth record", 5, -1, 3, 3},
        {"count 0", 0, -1, -1, 0},
        {"first record empty", 20, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ADData& d = Image();
        // Resets the whole image each case, so the previous case's bad record is gone.
        d = ADData{};
        for (int i = 0; i < kCallRecords; ++i)
            SetCall(d.callRecords[i], i % 3, 100 + i, 2024, 1, 1, 1, 1, 1);
        if (c.yearZeroAt >= 0)
            d.callRecords[kFirstPrivateCall + c.yearZeroAt].year = 0;
        if (c.badTypeAt >= 0)
            d.callRecords[kFirstPrivateCall + c.badTypeAt].callType = 3;
        d.callRecordHead.privateCount = static_cast<std::uint8_t>(c.count);
        // A zero group count shows no group rows, even though the records at the front are filled.
        d.callRecordHead.groupCount = 0;
        page->RefreshCallLogs();
        EXPECT_EQ(page->m_listPrivate.GetItemCount(), c.expectedRows);
        EXPECT_EQ(page->m_listGroup.GetItemCount(), 0);
    }
}

TEST_F(CallLogTest, AllBytesSetShowsNothingAndReadsNoFurther) {
    std::memset(&Image().callRecordHead, 0xFF, sizeof(ADCallRecordHead) + sizeof Image().callRecords);
    page->RefreshCallLogs(); // type 0xFF ends each log at once
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 0);
    EXPECT_EQ(page->m_listPrivate.GetItemCount(), 0);
}

// The first refresh fills one group row, to prove that InitCallLogPage empties the lists.
TEST_F(CallLogTest, CaptionsAndColumnsInBothLanguagesAndAToggleEmptiesTheLists) {
    Image().callRecordHead.groupCount = 1;
    SetCall(Image().callRecords[0], 0, 7, 2024, 1, 1, 1, 1, 1);
    page->RefreshCallLogs();
    ASSERT_EQ(page->m_listGroup.GetItemCount(), 1);

    theApp.m_strLanguageType = "0";
    page->InitCallLogPage();
    EXPECT_EQ(page->m_listGroup.GetItemCount(), 0);
    EXPECT_EQ(page->GetDlgItemText(res::dlg323::IDC_GROUP_GROUP_CALLS), A("组呼通话记录"));
    EXPECT_EQ(page->GetDlgItemText(res::dlg323::IDC_GROUP_PRIVATE_CALLS), A("个呼通话记录"));
    EXPECT_EQ(Headings(page->m_listPrivate),
              (std::vector<std::string>{A("序号"), A("通话类型"), A("联系人号码"), A("通话时间")}));
    // Since the init emptied the lists, a fresh RefreshCallLogs is needed before the type text can
    // be checked in Chinese.
    page->RefreshCallLogs();
    EXPECT_EQ(page->m_listGroup.GetItemText(0, 1), A("呼出"));

    theApp.m_strLanguageType = "1";
    page->InitCallLogPage();
    EXPECT_EQ(Headings(page->m_listGroup),
              (std::vector<std::string>{"No.", "Call type", "Contact number", "Talking time"}));
    EXPECT_EQ(page->GetDlgItemText(res::dlg323::IDC_GROUP_PRIVATE_CALLS), "Private call log");
}

TEST_F(CallLogTest, ResizePlacesTheLogsSideBySide) {
    // With a 900 × 500 page, the group box starts at the top and is 490 high. The list sits 5 in
    // from the left and is 460 high. The private list starts 25 past the group box's width.
    page->MoveWindow(0, 0, 900, 500);
    page->ResizeControls();
    CRect group, list, priv;
    page->m_staticGroup.GetWindowRect(&group);
    page->m_listPrivate.GetWindowRect(&priv);
    page->m_listGroup.GetWindowRect(&list);
    page->ScreenToClient(&group);
    page->ScreenToClient(&list);
    page->ScreenToClient(&priv);
    EXPECT_EQ(group.top, 0);
    EXPECT_EQ(group.Height(), 490);
    EXPECT_EQ(list.left, 5);
    EXPECT_EQ(list.Height(), 460);
    EXPECT_EQ(priv.left, group.Width() + 25);
}

TEST_F(CallLogTest, Screenshots) {
    ADData& d = Image();
    d.callRecordHead.groupCount = 3;
    d.callRecordHead.privateCount = 2;
    // Types 0..2 in the group log and 0..1 in the private log, so each type label appears in the
    // shots.
    for (int i = 0; i < 3; ++i)
        SetCall(d.callRecords[i], i, 1001 + i, 2024, 3, 5 + i, 9, 5, 3);
    for (int i = 0; i < 2; ++i)
        SetCall(d.callRecords[kFirstPrivateCall + i], i, 2001 + i, 2024, 4, 1, 12, 30, i);
    for (const char* ui : {"1", "0"}) {
        theApp.m_strLanguageType = ui;
        page->InitCallLogPage();
        page->RefreshCallLogs();
        SaveShot(page->GetSafeHwnd(), QStringLiteral("page_calllog_%1.png").arg(ui[0] == '1' ? "en" : "zh"));
    }
}

} // namespace
