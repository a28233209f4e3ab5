// Notifications with the framework's rules: what code raises, what only the user raises, and order.
#include "ui_fixture.h"

#include <QAccessible>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace uitest {
namespace {

constexpr UINT kSel = LVIS_SELECTED, kFoc = LVIS_FOCUSED;

using NotifyTest = PageFixture;

TEST_F(NotifyTest, EditSetFromCodeRaisesChangeEvenForTheSameText) {
    page.Edit(kName).SetWindowText("abc");
    page.Edit(kName).SetWindowText("abc");
    page.Edit(kName).SetWindowText("");
    page.Edit(kName).SetWindowText("");
    EXPECT_EQ(page.Commands(EN_CHANGE).size(), 4u);
    for (const Event& e : page.Commands(EN_CHANGE))
        EXPECT_EQ(e.id, kName);
}

TEST_F(NotifyTest, AChangeHandlerThatRewritesItsEditRunsAgainOnItsOwnText) {
    // The name-width limiter's way of working: each pass drops one byte and relies on the
    // notification of its own SetWindowText for the next pass.
    int passes = 0;
    page.onCommand = [&](int id, int code) {
        if (id != kName || code != EN_CHANGE)
            return;
        ++passes;
        std::string t = page.Edit(kName).GetWindowText();
        if (t.size() > 4) {
            t.pop_back();
            page.Edit(kName).SetWindowText(t);
        }
    };
    page.Edit(kName).SetWindowText("abcdefg");
    EXPECT_EQ(page.Edit(kName).GetWindowText(), "abcd");
    EXPECT_EQ(passes, 4);
}

TEST_F(NotifyTest, TextSetFromCodeHasItsCaretAtTheStartBeforeTheChangeIsReported) {
    // A change handler sees the caret where the framework put it, and what it does with the caret
    // (and the text) is what stays: nothing moves the caret after the handler has run.
    std::vector<std::pair<int, int>> seen;
    page.onCommand = [&](int id, int code) {
        if (id != kName || code != EN_CHANGE)
            return;
        int start = -1, end = -1;
        page.Edit(kName).GetSel(start, end);
        seen.emplace_back(start, end);
        const std::string t = page.Edit(kName).GetWindowText();
        if (t.size() > 5)
            page.Edit(kName).SetWindowText(t.substr(0, 5)); // runs the handler again
        else
            page.Edit(kName).SetSel(2, 2);
    };
    for (const char* text : {"abcdefg", "abcde"}) { // a new text, then the same text once more
        SCOPED_TRACE(text);
        seen.clear();
        page.Edit(kName).SetWindowText(text);
        EXPECT_EQ(page.Edit(kName).GetWindowText(), "abcde");
        for (const auto& [start, end] : seen) {
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, 0);
        }
        int start = -1, end = -1;
        page.Edit(kName).GetSel(start, end);
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, 2);
    }
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(NotifyTest, TypingRaisesChangePerCharacter) {
    page.Edit(kName).SetFocus();
    page.events.clear();
    QTest::keyClicks(W(kName), "ab");
    EXPECT_EQ(page.Commands(EN_CHANGE).size(), 2u);
}

TEST_F(NotifyTest, ComboAndCheckBoxSetFromCodeAreSilent) {
    CComboBox& mode = page.Combo(kMode);
    mode.AddString("one");
    mode.AddString("two");
    mode.SetCurSel(1);
    mode.SetCurSel(0);
    mode.ResetContent();
    page.Button(kEnable).SetCheck(BST_CHECKED);
    page.Button(kEnable).SetCheck(BST_UNCHECKED);
    EXPECT_TRUE(page.Commands(CBN_SELCHANGE).empty());
    EXPECT_TRUE(page.Commands(BN_CLICKED).empty());
}

TEST_F(NotifyTest, AFilledComboHasNoSelectionUntilOneIsMade) {
    CComboBox& mode = page.Combo(kMode);
    mode.ResetContent();
    mode.AddString("one");
    mode.InsertString(0, "zero");
    mode.AddString("two");
    EXPECT_EQ(mode.GetCurSel(), -1);
    mode.SetCurSel(1);
    mode.AddString("three"); // a selection made stays
    EXPECT_EQ(mode.GetCurSel(), 1);
    EXPECT_TRUE(page.Commands(CBN_SELCHANGE).empty());
}

TEST_F(NotifyTest, UserSelectionInComboAndClickOnCheckBoxNotify) {
    CComboBox& mode = page.Combo(kMode);
    mode.AddString("one");
    mode.AddString("two");
    mode.SetCurSel(0);
    W(kMode)->setFocus();
    page.events.clear();
    QTest::keyClick(W(kMode), Qt::Key_Down);
    EXPECT_EQ(mode.GetCurSel(), 1);
    ASSERT_EQ(page.Commands(CBN_SELCHANGE).size(), 1u);
    EXPECT_EQ(page.Commands(CBN_SELCHANGE)[0].id, kMode);

    Click(kEnable);
    EXPECT_EQ(page.Button(kEnable).GetCheck(), BST_CHECKED);
    ASSERT_EQ(page.Commands(BN_CLICKED).size(), 1u);
    EXPECT_EQ(page.Commands(BN_CLICKED)[0].id, kEnable);
}

TEST_F(NotifyTest, DropDownIsReportedBeforeTheListShows) {
    CComboBox& mode = page.Combo(kMode);
    mode.AddString("one");
    bool listVisibleAtNotification = true;
    page.onCommand = [&](int id, int code) {
        if (id == kMode && code == CBN_DROPDOWN)
            listVisibleAtNotification = Q<QComboBox>(kMode)->view()->isVisible();
    };
    Q<QComboBox>(kMode)->showPopup();
    ASSERT_EQ(page.Commands(CBN_DROPDOWN).size(), 1u);
    EXPECT_FALSE(listVisibleAtNotification);
    EXPECT_TRUE(mode.GetDroppedState());
    Q<QComboBox>(kMode)->hidePopup();
}

TEST_F(NotifyTest, ComboEdgeCases) {
    CComboBox& mode = page.Combo(kMode);
    EXPECT_EQ(mode.GetCurSel(), CB_ERR);
    EXPECT_EQ(mode.GetLBText(-1), ""); // asked for with a stored slot 0 minus one
    EXPECT_EQ(mode.GetLBText(0), "");
    mode.AddString(cp::A("数字"));
    mode.AddString("b");
    EXPECT_EQ(mode.InsertString(1, "mid"), 1);
    EXPECT_EQ(mode.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(mode.GetLBText(0), cp::A("数字"));
    EXPECT_EQ(mode.GetLBText(3), "");
    EXPECT_EQ(mode.SetItemData(2, 77), 0);
    EXPECT_EQ(mode.GetItemData(2), 77u);
    EXPECT_EQ(mode.GetItemData(5), DWORD_PTR(-1));
    EXPECT_EQ(mode.FindStringExact(-1, "B"), 2);
    EXPECT_EQ(mode.SetCurSel(1), 1);
    EXPECT_EQ(mode.SetCurSel(7), CB_ERR); // out of range clears the selection
    EXPECT_EQ(mode.GetCurSel(), CB_ERR);
    EXPECT_EQ(mode.DeleteString(0), 2);
    EXPECT_EQ(mode.DeleteString(5), CB_ERR);
}

TEST_F(NotifyTest, DisplayOverrideLastsUntilTheNextSelectionChange) {
    CComboBox& mode = page.Combo(kMode);
    mode.AddString("Off");
    mode.AddString("On");
    mode.SetCurSel(1);
    mode.SetDisplayOverride("Encrypted");
    EXPECT_EQ(mode.GetDisplayOverride(), "Encrypted");
    EXPECT_EQ(mode.GetCurSel(), 1); // the selection stays as set
    QPixmap shown = W(kMode)->grab();
    EXPECT_FALSE(shown.isNull());
    mode.SetCurSel(0);
    EXPECT_EQ(mode.GetDisplayOverride(), "");
}

// What a combo paints is what assistive technology reads: the override text while it is shown (an
// item selected under it or none), the selected item's text otherwise.
TEST_F(NotifyTest, AComboReportsTheTextItPaints) {
    CComboBox& mode = page.Combo(kMode);
    mode.AddString("OFF");
    mode.AddString("88.5");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(W(kMode));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ComboBox);
    const auto reads = [&](const char* utf8) {
        const QString text = QString::fromUtf8(utf8);
        EXPECT_EQ(a->text(QAccessible::Value), text);
        EXPECT_EQ(a->text(QAccessible::Name), text);
    };
    mode.SetCurSel(1);
    reads("88.5");
    mode.SetDisplayOverride(cp::A("加密"));
    reads("加密");
    EXPECT_EQ(mode.GetCurSel(), 1);
    mode.SetCurSel(-1);
    mode.SetDisplayOverride("12.3"); // a stored tone the list lacks, shown without a selection
    reads("12.3");
    mode.SetCurSel(0);
    reads("OFF");
    mode.SetDisplayOverride("Encrypted");
    mode.ClearDisplayOverride();
    reads("OFF");
    // Nothing painted: the name is the label's, as for every control.
    mode.SetCurSel(-1);
    EXPECT_EQ(a->text(QAccessible::Value), QString());
    EXPECT_EQ(a->text(QAccessible::Name), W(kMode)->accessibleName());
    // The drop-down list is still its child.
    EXPECT_EQ(a->childCount(), 1);
}

// ---- list view ----------------------------------------------------------------------------------

class ListTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        CListCtrl& list = page.List(kList);
        list.InsertColumn(0, "No.", LVCFMT_LEFT, 40);
        list.InsertColumn(1, "Name", LVCFMT_LEFT, 80);
        for (int i = 0; i < 4; ++i) {
            list.InsertItem(i, std::to_string(i + 1));
            list.SetItemText(i, 1, "row" + std::to_string(i));
        }
        page.events.clear();
    }
    CListCtrl& list() { return page.List(kList); }
    QTreeWidget* view() { return Q<QTreeWidget>(kList); }
    void ClickRow(int row, Qt::MouseButton b = Qt::LeftButton) {
        const QRect r = view()->visualItemRect(view()->topLevelItem(row));
        QTest::mouseClick(view()->viewport(), b, {}, r.center());
    }
    std::vector<Event> Changes() { return page.Notifies(LVN_ITEMCHANGED); }
};

TEST_F(ListTest, UserClickReportsOldRowDeselectBeforeNewRowSelect) {
    ClickRow(0);
    ClickRow(2);
    const std::vector<Event> expected = {
        {"notify", kList, LVN_ITEMCHANGED, 0, 0, kSel | kFoc},
        {"notify", kList, LVN_ITEMCHANGED, 0, kSel | kFoc, 0},
        {"notify", kList, LVN_ITEMCHANGED, 2, 0, kSel | kFoc},
    };
    EXPECT_EQ(Changes(), expected);
    // While the old row's deselect is handled, no row is reported selected yet, so a handler that
    // looks for the first selected row does nothing then and shows the new row next.
    EXPECT_EQ(Changes()[1].selectedAtTime, -1);
    EXPECT_EQ(Changes()[2].selectedAtTime, 2);
}

TEST_F(ListTest, SelectionFromCodeIsReportedInTheSameOrder) {
    list().SetItemState(1, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    // The way a page moves to a new row: clear the old row's state, then select and focus the new.
    list().SetItemState(1, 0, kSel | kFoc);
    list().SetItemState(3, kSel | kFoc, kSel | kFoc);
    const std::vector<Event> expected = {
        {"notify", kList, LVN_ITEMCHANGED, 1, kSel | kFoc, 0},
        {"notify", kList, LVN_ITEMCHANGED, 3, 0, kSel | kFoc},
    };
    EXPECT_EQ(Changes(), expected);
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), 3);

    // In a single-selection list, selecting another row deselects the old one first.
    page.events.clear();
    list().SetItemState(0, kSel, kSel);
    const std::vector<Event> single = {
        {"notify", kList, LVN_ITEMCHANGED, 3, kSel | kFoc, kFoc},
        {"notify", kList, LVN_ITEMCHANGED, 0, 0, kSel},
    };
    EXPECT_EQ(Changes(), single);
}

TEST_F(ListTest, RowMinusOneMeansEveryRow) {
    list().SetItemState(2, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    EXPECT_TRUE(list().SetItemState(-1, 0, kSel | kFoc));
    ASSERT_EQ(Changes().size(), 1u);
    EXPECT_EQ(Changes()[0].item, 2);
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list().GetSelectedCount(), 0u);
    // On an empty list it is harmless.
    list().DeleteAllItems();
    EXPECT_TRUE(list().SetItemState(-1, 0, kSel));
    EXPECT_FALSE(list().SetItemState(5, kSel, kSel));
}

TEST_F(ListTest, NoItemChangedForTextDataCurrentRowOrDeletion) {
    list().SetItemState(1, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    list().SetItemText(1, 1, "renamed");
    list().SetItemData(1, 5);
    EXPECT_EQ(list().GetItemData(1), 5u);
    // Qt gives a list a current row when it takes the focus; that is no state change.
    list().DeleteAllItems();
    for (int i = 0; i < 3; ++i)
        list().InsertItem(i, "r");
    page.events.clear();
    list().SetFocus();
    QTest::qWait(1);
    list().SetItemState(1, kSel, kSel);
    page.events.clear();
    EXPECT_TRUE(list().DeleteItem(1));
    EXPECT_TRUE(Changes().empty());
    // Qt would move the selection to the next row; the framework leaves none.
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_TRUE(view()->selectedItems().isEmpty());
    list().DeleteAllItems();
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(list().GetItemCount(), 0);
}

// WM_SETREDRAW: while a list's redraw is off it is not painted, and the rows a page appends meanwhile
// reach the view together when redraw is back on. The list answers for them all along, and the states
// and notifications are those of rows inserted one by one.
TEST_F(ListTest, RowsAppendedWhileRedrawIsOffReachTheViewWhenItIsBackOn) {
    list().SetItemState(1, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    list().SetRedraw(false);
    EXPECT_FALSE(view()->updatesEnabled());
    for (int i = 4; i < 10; ++i) {
        EXPECT_EQ(list().InsertItem(i, std::to_string(i + 1)), i);
        EXPECT_TRUE(list().SetItemText(i, 1, "row" + std::to_string(i)));
    }
    EXPECT_EQ(list().GetItemCount(), 10);
    EXPECT_EQ(list().GetItemText(7, 1), "row7");
    EXPECT_EQ(list().GetItemState(7, kSel | kFoc), 0u);
    EXPECT_TRUE(list().SetItemData(8, 88));
    EXPECT_EQ(list().GetItemData(8), 88u);
    EXPECT_EQ(view()->topLevelItemCount(), 4); // not given to the view yet

    list().SetRedraw(true);
    EXPECT_TRUE(view()->updatesEnabled());
    ASSERT_EQ(view()->topLevelItemCount(), 10);
    EXPECT_EQ(view()->topLevelItem(7)->text(1), "row7");
    EXPECT_EQ(list().GetItemData(8), 88u);
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_TRUE(view()->selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_TRUE(Changes().empty());

    // What needs the rows in the view (a state, an insertion before the end, a deletion, the mouse)
    // gives them to it first, redraw or not.
    list().SetRedraw(false);
    list().InsertItem(10, "11");
    list().SetItemState(10, kSel, kSel);
    EXPECT_EQ(view()->topLevelItemCount(), 11);
    EXPECT_TRUE(view()->selectionModel()->isRowSelected(10, QModelIndex()));
    list().InsertItem(11, "12");
    list().InsertItem(0, "first");
    EXPECT_EQ(view()->topLevelItemCount(), 13);
    EXPECT_EQ(list().GetItemText(12, 0), "12");
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), 11); // the selection moved down with its row
    list().InsertItem(13, "14");
    list().DeleteAllItems();
    EXPECT_EQ(list().GetItemCount(), 0);
    list().SetRedraw(true);
    EXPECT_EQ(view()->topLevelItemCount(), 0);
}

// Rows inserted around a selected row leave the selection on that row (the framework moves it with
// the row); filling a list from empty selects nothing and reports nothing.
TEST_F(ListTest, InsertedRowsKeepTheSelectionOnItsRow) {
    list().SetItemState(1, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    list().InsertItem(0, "new first");
    list().InsertItem(5, "new last");
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list().GetItemState(2, kSel | kFoc), kSel | kFoc);
    ASSERT_EQ(view()->selectedItems().size(), 1);
    EXPECT_EQ(view()->indexOfTopLevelItem(view()->selectedItems()[0]), 2);

    list().DeleteAllItems();
    for (int i = 0; i < 50; ++i)
        list().InsertItem(i, std::to_string(i + 1));
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(list().GetSelectedCount(), 0u);
    EXPECT_TRUE(view()->selectedItems().isEmpty());
    EXPECT_EQ(list().GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(ListTest, AHandlerThatSelectsFromCodeInsideTheNotificationIsSafe) {
    // A handler may change states while it is told about a change (the add steps do).
    page.onNotify = [&](int, int code, void* p) -> LRESULT {
        auto* nm = static_cast<NMLISTVIEW*>(p);
        if (code == LVN_ITEMCHANGED && nm->iItem == 0 && (nm->uNewState & kSel))
            list().SetItemState(3, kSel | kFoc, kSel | kFoc);
        return 0;
    };
    ClickRow(0);
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(list().GetItemState(0, kSel | kFoc), 0u);
}

TEST_F(ListTest, MouseNotificationsCarryTheRowUnderTheCursor) {
    ClickRow(1, Qt::RightButton);
    ASSERT_EQ(page.Notifies(NM_RCLICK).size(), 1u);
    EXPECT_EQ(page.Notifies(NM_RCLICK)[0].item, 1);
    QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, QPoint(5, view()->viewport()->height() - 3));
    ASSERT_EQ(page.Notifies(NM_RCLICK).size(), 2u);
    EXPECT_EQ(page.Notifies(NM_RCLICK)[1].item, -1);
    const QPoint p = view()->visualItemRect(view()->topLevelItem(2)).center();
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, p);
    ASSERT_EQ(page.Notifies(NM_DBLCLK).size(), 1u);
    EXPECT_EQ(page.Notifies(NM_DBLCLK)[0].item, 2);
    EXPECT_EQ(list().HitTest(
                  CPoint(view()->viewport()->mapTo(view(), p).x(), view()->viewport()->mapTo(view(), p).y())),
              2);
}

// The rows share one height, taken from the first row; a Latin first row must not leave the Chinese
// rows below it clipped (the fallback font draws them taller).
TEST_F(ListTest, RowsAreAsHighAsChineseTextNeedsWhateverTheFirstRowHolds) {
    list().SetItemText(2, 0, cp::A("王小明"));
    view()->doItemsLayout();
    const int latinFirst = view()->visualItemRect(view()->topLevelItem(2)).height();
    list().SetItemText(0, 0, cp::A("调度中心"));
    view()->doItemsLayout();
    const int chineseFirst = view()->visualItemRect(view()->topLevelItem(2)).height();
    EXPECT_GE(latinFirst, chineseFirst);
}

TEST_F(ListTest, ColumnsInsertDeleteAndWidths) {
    EXPECT_EQ(list().GetColumnCount(), 2);
    EXPECT_EQ(list().InsertColumn(1, "Mid", LVCFMT_RIGHT, 30), 1);
    EXPECT_EQ(list().GetItemText(0, 2), "row0"); // later columns moved right with their texts
    EXPECT_EQ(list().GetColumnWidth(1), 30);
    EXPECT_EQ(list().GetColumnWidth(2), 80);
    EXPECT_EQ(list().InsertColumn(3, "Hidden", LVCFMT_LEFT, 0), 3);
    EXPECT_EQ(list().GetColumnWidth(3), 0); // zero-width columns stay zero
    EXPECT_EQ(list().GetColumnHeading(1), "Mid");
    EXPECT_EQ(list().GetColumnHeading(4), ""); // no such column
    EXPECT_EQ(list().GetColumnHeading(-1), "");
    int deleted = 0;
    while (list().DeleteColumn(0))
        ++deleted;
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(list().GetItemText(0, 0), "");
    EXPECT_EQ(list().GetItemText(9, 0), "");
}

TEST_F(ListTest, RefusedDividerDragKeepsTheColumnWidth) {
    list().InsertColumn(2, "Fixed", LVCFMT_LEFT, 50);
    page.onNotify = [](int, int code, void* p) -> LRESULT {
        return code == HDN_BEGINTRACK && static_cast<NMHEADER*>(p)->iItem == 1 ? 1 : 0;
    };
    QHeaderView* h = view()->header();
    auto drag = [&](int section) {
        const int edge = h->sectionViewportPosition(section) + h->sectionSize(section) - 1;
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(edge, h->height() / 2));
        QTest::mouseMove(h->viewport(), QPoint(edge + 30, h->height() / 2));
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(edge + 30, h->height() / 2));
    };
    drag(1);
    EXPECT_EQ(list().GetColumnWidth(1), 80);
    ASSERT_FALSE(page.Notifies(HDN_BEGINTRACK).empty());
    EXPECT_EQ(page.Notifies(HDN_BEGINTRACK)[0].id, kList);
    drag(0);
    EXPECT_GT(list().GetColumnWidth(0), 40);
    list().SetColumnFixedWidth(2);
    page.events.clear();
    drag(2);
    EXPECT_EQ(list().GetColumnWidth(2), 50);
    EXPECT_TRUE(page.Notifies(HDN_BEGINTRACK).empty());
}

TEST_F(ListTest, MultiSelectionListKeepsSeveralRows) {
    CListCtrl& multi = page.List(kMulti);
    multi.InsertColumn(0, "A", LVCFMT_LEFT, 40);
    for (int i = 0; i < 3; ++i)
        multi.InsertItem(i, "m");
    multi.SetItemState(0, kSel, kSel);
    multi.SetItemState(2, kSel, kSel);
    EXPECT_EQ(multi.GetSelectedCount(), 2u);
    EXPECT_EQ(multi.GetNextItem(0, LVNI_SELECTED), 2);
}

// The framework moves a row's states with the row when rows come and go around it, and gives the
// states of a deleted row to no other row.
TEST_F(ListTest, RowStatesMoveWithTheirRowAndADeletedRowLeavesNone) {
    list().SetFocus();
    list().SetItemState(1, kSel | kFoc, kSel | kFoc);
    page.events.clear();
    list().InsertItem(0, "before");
    list().InsertItem(list().GetItemCount(), "after");
    EXPECT_TRUE(list().DeleteItem(0));
    EXPECT_TRUE(list().DeleteItem(3));
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 1);
    EXPECT_EQ(view()->currentIndex().row(), 1);
    EXPECT_TRUE(list().DeleteItem(1)); // the selected, focused row
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list().GetNextItem(-1, LVNI_FOCUSED), -1);
    EXPECT_TRUE(view()->selectedItems().isEmpty());
    for (int row = 0; row < list().GetItemCount(); ++row)
        EXPECT_EQ(list().GetItemState(row, kSel | kFoc), 0u) << row;
}

TEST_F(ListTest, AThousandRowsKeepTheirStatesThroughInsertsAndDeletes) {
    CListCtrl& multi = page.List(kMulti);
    multi.InsertColumn(0, "A", LVCFMT_LEFT, 40);
    for (int i = 0; i < 1024; ++i)
        multi.InsertItem(i, std::to_string(i));
    for (int row : {5, 700, 1000})
        multi.SetItemState(row, kSel, kSel);
    multi.SetItemState(700, kFoc, kFoc);
    EXPECT_EQ(multi.GetSelectedCount(), 3u);
    multi.DeleteItem(0);
    multi.InsertItem(600, "new");
    std::vector<int> selected;
    for (int r = multi.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = multi.GetNextItem(r, LVNI_SELECTED))
        selected.push_back(r);
    EXPECT_EQ(selected, (std::vector<int>{4, 700, 1000}));
    EXPECT_EQ(multi.GetNextItem(-1, LVNI_FOCUSED), 700);
    EXPECT_EQ(multi.GetItemText(700, 0), "700");
    EXPECT_EQ(multi.GetNextItem(1022, LVNI_ALL), 1023);
    EXPECT_EQ(multi.GetNextItem(1023, LVNI_ALL), -1);
}

// WM_SETREDRAW stops the painting of a list while a page refills it, not its notifications; what it
// holds afterwards is what assistive technology reads.
TEST_F(ListTest, SetRedrawSuspendsPaintingButNotNotifications) {
    list().SetRedraw(false);
    EXPECT_FALSE(view()->viewport()->updatesEnabled());
    list().DeleteAllItems();
    for (int i = 0; i < 3; ++i) {
        list().InsertItem(i, std::to_string(i));
        list().SetItemText(i, 1, "refilled " + std::to_string(i));
    }
    list().SetItemState(1, kSel, kSel);
    EXPECT_EQ(Changes().size(), 1u); // reported as ever
    list().SetRedraw(true);
    EXPECT_TRUE(view()->viewport()->updatesEnabled());
    list().SetItemText(2, 1, "changed");

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    ASSERT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("refilled 1"));
    EXPECT_EQ(table->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("changed"));
}

} // namespace
} // namespace uitest
