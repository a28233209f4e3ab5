// The grid's window and its owner: built from a template or by Create, where notifications go, and
// what assistive technology reads of it.
#include "grid_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>

using namespace gridtest;
using namespace grid;

TEST_F(GridTest, TheTemplatesControlIsTheGridsWidgetAndNotificationsReachThePage) {
    EXPECT_EQ(page.GetDlgItem(kGridId), &grid());
    EXPECT_EQ(grid().GetDlgCtrlID(), kGridId);
    EXPECT_EQ(widget()->objectName(), QStringLiteral("1330"));
    EXPECT_EQ(widget()->frameShape(), QFrame::StyledPanel);
    Fill(3, 3, 1, 1);
    EXPECT_EQ(grid().SendMessageToParent(2, 1, kGridClick), 0);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridClick, 2, 1)}));
    // The answer comes back synchronously.
    page.answer = [](const Note& n) -> LRESULT { return n.code == kGridBeginLabelEdit ? -7 : 3; };
    EXPECT_EQ(grid().SendMessageToParent(1, 1, kGridBeginLabelEdit), -7);
    EXPECT_EQ(grid().SendMessageToParent(-1, -1, kGridScrolled), 3);
}

TEST_F(GridTest, AnOwnerTakesTheNotificationsInsteadOfThePage) {
    Fill(3, 3, 1, 1);
    GridPage other;
    QWidget otherHost;
    ASSERT_TRUE(other.Create(GridPageTemplate(), &otherHost));
    other.answer = [](const Note&) -> LRESULT { return -1; };
    grid().SetOwner(&other);
    EXPECT_EQ(grid().GetOwner(), &other);
    EXPECT_EQ(grid().SendMessageToParent(2, 2, kGridEndLabelEdit), -1);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_EQ(other.notes, (std::vector<Note>{N(kGridEndLabelEdit, 2, 2)}));
    // An owner whose window has gone is no owner: the page hears again.
    other.DestroyWindow();
    EXPECT_EQ(grid().GetOwner(), &page);
    grid().SendMessageToParent(1, 1, kGridClick);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridClick, 1, 1)}));
    grid().SetOwner(nullptr);
}

TEST(GridWindow, WithoutAWindowNothingIsSentAndTheTableStillWorks) {
    GridPage owner;
    CGridCtrl g;
    g.SetOwner(&owner);
    g.SetColumnCount(3);
    g.SetRowCount(3);
    EXPECT_EQ(g.SendMessageToParent(1, 1, kGridClick), 0);
    g.SetFocusCell(1, 1);
    g.OnKeyDown(VK_DOWN, 1, 0);
    g.OnVScroll(SB_LINEDOWN, 0, nullptr);
    g.ValidateAndModifyCellContents(1, 1, "x");
    EXPECT_TRUE(owner.notes.empty());
    EXPECT_EQ(g.GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(g.GetItemText(1, 1), "x");
    CRect r;
    EXPECT_TRUE(g.GetCellRect(1, 1, &r));
    EXPECT_FALSE(g.IsCellVisible(1, 1));
}

TEST(GridWindow, CreateMakesAGridWidgetAndTheGridDeletesItFirst) {
    QWidget host;
    host.resize(300, 200);
    QPointer<QWidget> made;
    {
        CGridCtrl g;
        ASSERT_TRUE(g.Create(CRect(10, 10, 210, 110), &host, 77));
        EXPECT_FALSE(g.Create(CRect(0, 0, 10, 10), &host, 78));
        made = g.GetSafeHwnd();
        ASSERT_NE(qobject_cast<GridWidget*>(made.data()), nullptr);
        EXPECT_EQ(ControlId(made), 77);
        EXPECT_EQ(made->geometry(), QRect(10, 10, 200, 100));
        g.SetColumnCount(2);
        g.SetRowCount(3);
    }
    EXPECT_TRUE(made.isNull());
}

TEST(GridWindow, TheGridAndItsWidgetMayGoInEitherOrder) {
    QWidget host;
    host.resize(300, 200);
    auto* g = new CGridCtrl;
    ASSERT_TRUE(g->Create(CRect(0, 0, 200, 100), &host, 5));
    QPointer<QWidget> w = g->GetSafeHwnd();
    host.show();
    delete g;
    EXPECT_TRUE(w.isNull());
    // A grid whose widget went first keeps working as a table.
    CGridCtrl h;
    ASSERT_TRUE(h.Create(CRect(0, 0, 200, 100), &host, 6));
    delete h.GetSafeHwnd();
    EXPECT_EQ(h.GetSafeHwnd(), nullptr);
    h.SetColumnCount(2);
    h.SetRowCount(2);
    h.SetFocusCell(1, 1);
    EXPECT_EQ(h.SendMessageToParent(1, 1, kGridClick), 0);
}

// ---- assistive technology -------------------------------------------------------------------------------

TEST_F(GridTest, AssistiveTechnologyReadsTheGridAsATable) {
    Fill(4, 3, 1, 1);
    grid().SetItemText(0, 1, cp::A("序号").c_str());
    grid().SetItemText(0, 2, cp::A("消息内容").c_str());
    grid().SetItemText(2, 2, cp::A("你好").c_str());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Drafts")); // the template's label
    QAccessibleTableInterface* t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->columnDescription(0), QString::fromUtf8("序号"));
    EXPECT_EQ(t->columnDescription(1), QString::fromUtf8("消息内容"));
    EXPECT_EQ(t->rowDescription(1), QStringLiteral("2,0"));
    QAccessibleInterface* cell = t->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8("你好"));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), table);
    QAccessibleTableCellInterface* c = cell->tableCellInterface();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rowIndex(), 1);
    EXPECT_EQ(c->columnIndex(), 1);
    ASSERT_EQ(c->columnHeaderCells().size(), 1);
    EXPECT_EQ(c->columnHeaderCells()[0]->text(QAccessible::Name), QString::fromUtf8("消息内容"));
    EXPECT_EQ(c->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(t->cellAt(3, 0), nullptr);
    EXPECT_EQ(t->cellAt(-1, 0), nullptr);

    // Every cell is a child, headers included, row by row.
    EXPECT_EQ(table->childCount(), 12);
    EXPECT_EQ(table->child(8), cell);
    EXPECT_EQ(table->indexOfChild(cell), 8);
    EXPECT_EQ(table->child(12), nullptr);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("0,0"));

    // The focus cell is the focus child; the selection is the table's.
    widget()->setFocus();
    grid().SetFocusCell(3, 1);
    grid().SetSelectedRange(1, 1, 1, 2);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QStringLiteral("3,1"));
    EXPECT_TRUE(table->focusChild()->state().focused);
    EXPECT_EQ(t->selectedCellCount(), 2);
    EXPECT_EQ(t->selectedRows(), QList<int>{0});
    EXPECT_TRUE(t->isRowSelected(0));
    EXPECT_FALSE(t->isColumnSelected(0));
    EXPECT_TRUE(t->cellAt(0, 0)->state().selected);
    // A cell's place on the screen is its rectangle.
    CRect r;
    ASSERT_TRUE(grid().GetCellRect(2, 2, &r));
    EXPECT_EQ(cell->rect().topLeft(), viewport()->mapToGlobal(QPoint(r.left, r.top)));
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // Counts change: the table follows, and a cell object past the counts is no cell.
    grid().SetRowCount(2);
    EXPECT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->cellAt(1, 1), nullptr);
    EXPECT_EQ(table->childCount(), 6);
}

// The cell the first key puts the focus on (the grid had the focus and no focus cell) is what
// assistive technology reads as the table's focus: the cell painted with the focus frame, with its text,
// at its place. With the focus elsewhere the cell keeps its frame: still the table's current cell
// (active), no longer focused.
TEST_F(GridTest, TheFocusCellAKeyGivesIsWhatAssistiveTechnologyReads) {
    Fill(4, 3, 1, 1);
    grid().EnableSelection(false);
    grid().SetItemText(1, 1, cp::A("你好").c_str());
    widget()->setFocus();
    ASSERT_TRUE(widget()->hasFocus());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->focusChild(), nullptr);
    Key(Qt::Key_Down);

    QAccessibleInterface* cell = table->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, table->tableInterface()->cellAt(0, 0));
    EXPECT_TRUE(grid().GetItemState(1, 1) & kCellFocused); // painted with the focus frame
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8("你好"));
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().active);
    CRect r;
    ASSERT_TRUE(grid().GetCellRect(1, 1, &r));
    EXPECT_EQ(cell->rect(),
              QRect(viewport()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width() + 1, r.Height() + 1)));
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 0)->state().active);

    page.GetDlgItem(kAfterId)->SetFocus();
    ASSERT_FALSE(widget()->hasFocus());
    EXPECT_EQ(table->focusChild(), cell);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_TRUE(cell->state().active);
}

// The window's font (the dialog's, or one set on the grid) is the default cells' font.
TEST_F(GridTest, TheWindowsFontBecomesTheDefaultCellsFont) {
    Fill(3, 3, 1, 1);
    QFont own("Monospace", 19);
    grid().GetCell(2, 2)->SetFont(&own);
    const QFont font("Serif", 23);
    widget()->setFont(font);
    ASSERT_NE(grid().OnGetFont(), nullptr);
    EXPECT_EQ(grid().OnGetFont()->family(), font.family());
    EXPECT_EQ(grid().OnGetFont()->pointSize(), 23);
    for (bool fixedRow : {false, true})
        for (bool fixedCol : {false, true})
            EXPECT_EQ(grid().GetDefaultCell(fixedRow, fixedCol)->GetFont()->pointSize(), 23);
    EXPECT_EQ(grid().GetCell(1, 1)->GetFontObject()->pointSize(), 23);
    EXPECT_EQ(grid().GetCell(2, 2)->GetFontObject()->pointSize(), 19);
    // New rows are as high as the new font wants.
    auto* def = dynamic_cast<CGridDefaultCell*>(grid().GetDefaultCell(false, false));
    grid().SetRowCount(4);
    EXPECT_EQ(grid().GetRowHeight(3), def->GetHeight());
    EXPECT_EQ(def->GetHeight(), QFontMetrics(*grid().OnGetFont()).height() * 3 / 2);
}

TEST(GridWindow, AGridFromATemplateTakesItsDialogsFont) {
    QWidget host;
    QFont small = host.font();
    small.setPixelSize(9);
    host.setFont(small);
    GridPage page;
    ASSERT_TRUE(page.Create(GridPageTemplate(), &host));
    ASSERT_NE(page.m_Grid.OnGetFont(), nullptr);
    EXPECT_EQ(page.m_Grid.OnGetFont()->pixelSize(), 9);
    EXPECT_EQ(page.m_Grid.GetDefaultCell(true, true)->GetFont()->pixelSize(), 9);
}
