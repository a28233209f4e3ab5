// The member-list moves that both pickers share: rows keep their data through every move, numbers
// stay 1..n, and Up/Down move only the first selected row.
#include "pages/MemberListMoves.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace plat;

namespace {

// Control IDs of the two list views; TwoLists places them by these IDs and page.List looks each
// list up by them.
enum { kAvailable = 1220, kMembers = 1233 };

const DialogTemplate& TwoLists() {
    // Function-local static, so the returned reference stays valid and one template serves every
    // test.
    static const DialogTemplate t{
        900,
        400,
        200,
        nullptr,
        {
            {kAvailable, ControlKind::ListView, 5, 5, 180, 180,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, nullptr},
            {kMembers, ControlKind::ListView, 200, 5, 180, 180,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, nullptr},
        },
        WS_CHILD,
    };
    return t;
}

// One list row as the tests compare it; the defaulted == compares all five fields, selection
// included, and operator<< lets a failed expectation print the row.
struct Row {
    std::string number, type, name;
    DWORD_PTR data = 0;
    bool selected = false;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << "{" << r.number << ", " << r.type << ", " << r.name << ", " << r.data
                  << (r.selected ? ", selected}" : "}");
    }
};

class MemberListMovesTest : public ::testing::Test {
protected:
    // The host is shown and made active first, because the Down check later expects the keyboard
    // focus on the members list, which needs an active window. The columns exist before
    // MemberListMoves is built on the two lists.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(700, 400);
        ASSERT_TRUE(page.Create(TwoLists(), host.get()));
        page.ShowWindow(SW_SHOW);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        CListCtrl& a = page.List(kAvailable);
        a.InsertColumn(0, "Type", LVCFMT_LEFT, 80);
        a.InsertColumn(1, "Name", LVCFMT_LEFT, 160);
        CListCtrl& m = page.List(kMembers);
        // Only the members list has a number column, so its type and name sit one column to the
        // right of the available list's.
        m.InsertColumn(0, "No.", LVCFMT_LEFT, 40);
        m.InsertColumn(1, "Type", LVCFMT_LEFT, 80);
        m.InsertColumn(2, "Name", LVCFMT_LEFT, 120);
        moves = std::make_unique<MemberListMoves>(a, m);
    }
    // Torn down in reverse: moves holds the two lists owned by page, so it goes first, and page
    // goes before its parent widget.
    void TearDown() override {
        moves.reset();
        page.DestroyWindow();
        host.reset();
    }

    std::vector<Row> Members() {
        std::vector<Row> out;
        CListCtrl& m = page.List(kMembers);
        for (int r = 0; r < m.GetItemCount(); ++r)
            out.push_back({m.GetItemText(r, 0), m.GetItemText(r, 1), m.GetItemText(r, 2), m.GetItemData(r),
                           moves->IsMemberSelected(r)});
        return out;
    }
    std::vector<Row> Available() {
        std::vector<Row> out;
        CListCtrl& a = page.List(kAvailable);
        for (int r = 0; r < a.GetItemCount(); ++r)
            out.push_back({"", a.GetItemText(r, 0), a.GetItemText(r, 1), a.GetItemData(r),
                           moves->IsAvailableSelected(r)});
        return out;
    }
    // Adds the selection without clearing other rows, so two calls leave two rows selected.
    void SelectMember(int row) { page.List(kMembers).SetItemState(row, LVIS_SELECTED, LVIS_SELECTED); }

    CDialog page;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<MemberListMoves> moves;
};

TEST_F(MemberListMovesTest, RowsCarryTheirDataBothWaysAndTheMembersStayNumberedOneToN) {
    moves->AppendAvailable("analog", "A1", 10);
    moves->AppendAvailable("digital", "D1", 21);
    moves->AppendMember("digital", "D7", 27);

    // Index 1 of the available list is D1, so the members become D7, D1; then A1, left at index 0,
    // follows as the third.
    EXPECT_TRUE(moves->MoveToMembers(1));
    EXPECT_TRUE(moves->MoveToMembers(0));
    EXPECT_FALSE(moves->MoveToMembers(0)); // the list is empty now
    EXPECT_EQ(Members(),
              (std::vector<Row>{
                  {"1", "digital", "D7", 27}, {"2", "digital", "D1", 21}, {"3", "analog", "A1", 10}}));

    // Removing the second member: it goes to the end of the available list and the rest close up.
    moves->AppendAvailable("analog", "A5", 15);
    // Members D7, D1, A1: index 1 is D1, which goes after A5, while A1 is renumbered from 3 to 2.
    EXPECT_TRUE(moves->MoveToAvailable(1));
    EXPECT_EQ(Members(), (std::vector<Row>{{"1", "digital", "D7", 27}, {"2", "analog", "A1", 10}}));
    EXPECT_EQ(Available(), (std::vector<Row>{{"", "analog", "A5", 15}, {"", "digital", "D1", 21}}));

    // Members go over in their order, D7 then A1, after A5 and D1.
    moves->MoveAllToAvailable();
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(Available(), (std::vector<Row>{{"", "analog", "A5", 15},
                                             {"", "digital", "D1", 21},
                                             {"", "digital", "D7", 27},
                                             {"", "analog", "A1", 10}}));
    EXPECT_FALSE(moves->MoveToAvailable(0));
}

TEST_F(MemberListMovesTest, UpAndDownMoveOnlyTheFirstSelectedRowAndNothingPastTheEnds) {
    for (int i = 0; i < 4; ++i)
        moves->AppendMember("digital", "D" + std::to_string(i), static_cast<DWORD_PTR>(100 + i));
    const std::vector<Row> before = Members();

    // Nothing selected.
    EXPECT_FALSE(moves->Up());
    EXPECT_FALSE(moves->Down());
    EXPECT_EQ(Members(), before);

    // The ends.
    SelectMember(0);
    EXPECT_FALSE(moves->Up());
    // Row -1 clears the selection on every member row, so the next case starts with nothing
    // selected.
    page.List(kMembers).SetItemState(-1, 0, LVIS_SELECTED);
    SelectMember(3);
    EXPECT_FALSE(moves->Down());
    page.List(kMembers).SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(Members(), before);

    // Rows 2 and 4 (1 and 3 counted from 0) selected: Down moves row 2 only; the numbers stay.
    SelectMember(1);
    SelectMember(3);
    // Rows 1 and 3 are selected; only row 1 (D1) swaps with row 2 (D2). Its selection moves with
    // it, row 3 stays selected, and the number column keeps 1..4 by position.
    EXPECT_TRUE(moves->Down());
    EXPECT_EQ(Members(), (std::vector<Row>{{"1", "digital", "D0", 100},
                                           {"2", "digital", "D2", 102},
                                           {"3", "digital", "D1", 101, true},
                                           {"4", "digital", "D3", 103, true}}));
    // The focused item follows the moved row to index 2.
    EXPECT_EQ(page.List(kMembers).GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kMembers));

    // Up from there takes it back.
    page.List(kMembers).SetItemState(3, 0, LVIS_SELECTED);
    EXPECT_TRUE(moves->Up());
    EXPECT_EQ(Members()[1], (Row{"2", "digital", "D1", 101, true}));
    // D2, back at index 2, never held the selection.
    EXPECT_FALSE(Members()[2].selected);
}

} // namespace
