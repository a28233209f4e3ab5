// The cells: reset values, what resolves through the default cell, the default cells' own rules, the
// copy, and measuring.
#include "grid_fixture.h"

#include <QFontMetrics>

using namespace gridtest;
using namespace grid;

// Checks CGridCell and CGridDefaultCell against a bare CGridCtrl. A cell without a grid resolves
// format, margin and font to nothing. After SetGrid those values come from the grid's default
// cell, chosen by the cell's fixed-row and fixed-column state bits. Default cells stay read-only,
// drop state and data writes, and size themselves from their font. Copying a cell stores the
// resolved format and margin in the copy, Reset clears every field including the grid, and text
// extents add the default cell's margin on each side.
TEST(GridCell, ANewCellIsEmptyAndTakesItsLookFromItsDefaultCell) {
    CGridCell alone;
    EXPECT_STREQ(alone.GetText(), "");
    EXPECT_EQ(alone.GetData(), 0);
    EXPECT_EQ(alone.GetImage(), -1);
    EXPECT_EQ(alone.GetState(), 0u);
    EXPECT_EQ(alone.GetTextClr(), CLR_DEFAULT);
    EXPECT_EQ(alone.GetBackClr(), CLR_DEFAULT);
    // Without a grid nothing resolves.
    EXPECT_EQ(alone.GetFormat(), 0xFFFFFFFFu);
    EXPECT_EQ(alone.GetMargin(), 0xFFFFFFFFu);
    EXPECT_EQ(alone.GetFont(), nullptr);
    EXPECT_EQ(alone.GetDefaultCell(), nullptr);
    EXPECT_FALSE(alone.IsEditing());
    EXPECT_TRUE(alone.IsDefaultFont());

    CGridCtrl g;
    alone.SetGrid(&g);
    CGridCellBase* def = g.GetDefaultCell(false, false);
    EXPECT_EQ(alone.GetDefaultCell(), def);
    // The format now comes from the default cell. 0x8824 is that cell's starting format, checked
    // again on a bare CGridDefaultCell below.
    EXPECT_EQ(alone.GetFormat(), 0x8824u);
    EXPECT_EQ(alone.GetMargin(), def->GetMargin());
    EXPECT_EQ(alone.GetFont(), def->GetFont());
    EXPECT_EQ(alone.GetFontObject(), def->GetFontObject());
    // The fixed bits choose the default cell.
    const struct {
        DWORD state;
        bool fixedRow, fixedCol;
    } kinds[] = {{kCellFixed | kCellFixedRow, true, false},
                 {kCellFixed | kCellFixedCol, false, true},
                 {kCellFixed | kCellFixedRow | kCellFixedCol, true, true},
                 {kCellSelected, false, false}};
    // Each state picks the default cell for its fixed-row and fixed-column bits. A selected cell
    // that is not fixed still gets the plain one.
    for (const auto& k : kinds) {
        alone.SetState(k.state);
        EXPECT_EQ(alone.GetDefaultCell(), g.GetDefaultCell(k.fixedRow, k.fixedCol)) << k.state;
    }
}

TEST(GridCell, ANullTextEmptiesAndANullFontReturnsToTheDefault) {
    CGridCtrl g;
    CGridCell cell;
    cell.SetGrid(&g);
    cell.SetText("abc");
    // Null text becomes an empty string, never a null pointer.
    cell.SetText(nullptr);
    ASSERT_NE(cell.GetText(), nullptr);
    EXPECT_STREQ(cell.GetText(), "");

    QFont own("Monospace", 21);
    cell.SetFont(&own);
    EXPECT_FALSE(cell.IsDefaultFont());
    EXPECT_EQ(*cell.GetFont(), own);
    // Dropping the cell's own font makes it resolve through the grid's default cell again.
    cell.SetFont(nullptr);
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(cell.GetFont(), g.GetDefaultCell(false, false)->GetFont());

    // A default cell keeps its font when given none.
    CGridCellBase* def = g.GetDefaultCell(false, false);
    const QFont before = *def->GetFont();
    // A default cell has nothing to fall back to, so a null font leaves its current one in place.
    def->SetFont(nullptr);
    ASSERT_NE(def->GetFont(), nullptr);
    EXPECT_EQ(*def->GetFont(), before);
}

TEST(GridCell, ADefaultCellIsReadOnlyIgnoresStateAndDataAndSizesFromItsFont) {
    CGridDefaultCell def;
    EXPECT_TRUE(def.GetState() & kCellReadOnly);
    // Both writes are dropped: the state stays exactly kCellReadOnly and the data stays 0.
    def.SetState(kCellSelected);
    def.SetData(42);
    EXPECT_EQ(def.GetState(), UINT(kCellReadOnly));
    EXPECT_EQ(def.GetData(), 0);
    EXPECT_EQ(def.GetFormat(), 0x8824u);
    EXPECT_EQ(def.GetStyle(), 0u);
    EXPECT_EQ(def.GetTextClr(), CLR_DEFAULT);
    EXPECT_EQ(def.GetBackClr(), CLR_DEFAULT);

    const QFont font("Sans Serif", 17);
    def.SetFont(&font);
    const QFontMetrics fm(font);
    // The margin is one space's advance. The width is a space, twelve X's and a space. The height
    // is one and a half lines with integer division, so a 21-pixel line gives 31.
    EXPECT_EQ(def.GetMargin(), static_cast<UINT>(fm.horizontalAdvance(' ')));
    EXPECT_EQ(def.GetWidth(), fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")));
    EXPECT_EQ(def.GetHeight(), fm.height() * 3 / 2);
    // The message-box font is where a default cell starts.
    CGridDefaultCell fresh;
    EXPECT_EQ(*fresh.GetFont(), QApplication::font("QMessageBox"));
}

TEST(GridCell, ACopyHoldsTheResolvedLookAndAResetForgetsEverything) {
    CGridCtrl g;
    CGridCell source;
    source.SetGrid(&g);
    source.SetText("text");
    source.SetData(9);
    source.SetState(kCellSelected | kCellModified);
    source.SetTextClr(RGB(1, 2, 3));
    CGridCell copy;
    // Assignment carries the grid pointer along with the other fields.
    copy = source;
    EXPECT_EQ(copy.GetGrid(), &g);
    EXPECT_STREQ(copy.GetText(), "text");
    EXPECT_EQ(copy.GetData(), 9);
    EXPECT_EQ(copy.GetState(), UINT(kCellSelected | kCellModified));
    EXPECT_EQ(copy.GetTextClr(), RGB(1, 2, 3));
    EXPECT_EQ(copy.GetBackClr(), CLR_DEFAULT);
    // Format and margin are the default cell's, now held by the copy itself.
    const UINT margin = source.GetMargin();
    // Changing the default cell after the copy shows what the copy stored. The source follows the
    // change, while the copy keeps 0x8824 and the earlier margin.
    g.GetDefaultCell(false, false)->SetFormat(DT_RIGHT);
    g.GetDefaultCell(false, false)->SetMargin(11);
    EXPECT_EQ(copy.GetFormat(), 0x8824u);
    EXPECT_EQ(copy.GetMargin(), margin);
    EXPECT_EQ(source.GetMargin(), 11u);
    EXPECT_EQ(source.GetFormat(), UINT(DT_RIGHT));
    EXPECT_TRUE(copy.IsDefaultFont());

    // Self-assignment must leave the text intact.
    copy = copy; // a copy onto itself changes nothing
    EXPECT_STREQ(copy.GetText(), "text");

    QFont own("Monospace", 9);
    copy.SetFont(&own);
    // Reset drops the grid too, so afterwards the cell resolves through nothing.
    copy.Reset();
    EXPECT_STREQ(copy.GetText(), "");
    EXPECT_EQ(copy.GetState(), 0u);
    EXPECT_EQ(copy.GetData(), 0);
    EXPECT_EQ(copy.GetTextClr(), CLR_DEFAULT);
    EXPECT_TRUE(copy.IsDefaultFont());
    EXPECT_EQ(copy.GetGrid(), nullptr);
}

TEST(GridCell, TheTextExtentIsTheTextPlusTwoMarginsAndNullGivesTheDefaultSize) {
    CGridCtrl g;
    CGridCell cell;
    cell.SetGrid(&g);
    auto* def = dynamic_cast<CGridDefaultCell*>(g.GetDefaultCell(false, false));
    const QFontMetrics fm(*def->GetFont());
    const int m = static_cast<int>(def->GetMargin());
    // A null string measures as the default cell's width and height, not as empty text.
    EXPECT_EQ(cell.GetTextExtent(nullptr), CSize(def->GetWidth(), def->GetHeight()));
    // Both width and height gain two margins, so a 5-pixel margin adds 10 to each.
    EXPECT_EQ(cell.GetTextExtent("Hello"), CSize(fm.horizontalAdvance("Hello") + 2 * m, fm.height() + 2 * m));
    const QString chinese = QString::fromUtf8("消息内容");
    // ANSI-encoded text is measured as its decoded characters, the same as the QString advance.
    EXPECT_EQ(cell.GetTextExtent(cp::A("消息内容").c_str()).cx, fm.horizontalAdvance(chinese) + 2 * m);
    cell.SetText("Hello");
    // A cell's extent is the extent of its own text plus one pixel each way.
    EXPECT_EQ(cell.GetCellExtent(),
              CSize(fm.horizontalAdvance("Hello") + 2 * m + 1, fm.height() + 2 * m + 1));
    // Word-wrapped text measures its widest line and as many lines as it has.
    cell.SetFormat(DT_WORDBREAK);
    const CSize twoLines = cell.GetTextExtent("ab\nlonger line");
    // The width is within one pixel of the longer line, and the height covers at least two lines.
    EXPECT_NEAR(twoLines.cx, fm.horizontalAdvance("longer line") + 2 * m, 1);
    EXPECT_GE(twoLines.cy, 2 * fm.height() + 2 * m);
}
