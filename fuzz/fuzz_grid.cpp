// The grid control's public operations in any order with any arguments: counts (negative, past the
// table, shrinking under the focus and the selection), texts, states, sizes, focus, selection, keys,
// scrolling, the wheel, sorting, sizing, painting. Its owner answers notifications from the input
// too, sometimes refusing, sometimes changing the grid while it is being told of a change. The mouse
// buttons, the in-place editor, paste of any bytes, the clipboard commands and drops come in between.
//
// After every operation the grid's invariants are checked: the focus cell is none or a non-fixed cell
// of the grid, every selected cell exists and carries the selected bit, the fixed counts stay within
// the counts, and the cell under any point is a cell of the grid.
#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"
#include "controls/InPlaceEdit.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace plat;

// Created once in LLVMFuzzerInitialize and kept for the life of the process; each run's grid is
// created under g_host.
QApplication* g_app = nullptr;
QWidget* g_host = nullptr;

// Hands out the fuzzer's bytes from front to back. Past the end Byte gives 0, so every draw still
// works once the input runs out, and loops stop on More().
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // A row or column index around the table's size: negative, inside, at or past the count.
    int Index(int count) { return static_cast<int>(Byte() % (count + 6)) - 3; }
    // A value in [0, limit); `limit` must be positive. For example, Small(70) - 3 gives row counts
    // from -3 to 66.
    int Small(int limit) { return static_cast<int>(Byte() % limit); }
    bool Flag() { return Byte() & 1; }
    // 0 to 11 bytes of any value; callers that pass c_str() hand the grid only the part before the
    // first zero byte.
    std::string Text() {
        const int length = Small(12);
        std::string s;
        for (int i = 0; i < length; ++i)
            s.push_back(static_cast<char>(Byte()));
        return s;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Aborts instead of returning, so the fuzzer records the input as a crash.
void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckInvariants(const CGridCtrl& g) {
    Check(g.GetFixedRowCount() >= 0 && g.GetFixedRowCount() <= g.GetRowCount());
    Check(g.GetFixedColumnCount() >= 0 && g.GetFixedColumnCount() <= g.GetColumnCount());
    const CCellID focus = g.GetFocusCell();
    // The focus is either (-1, -1) or a valid cell outside the fixed rows and columns.
    Check(focus == CCellID(-1, -1) ||
          (g.IsValid(focus) && focus.row >= g.GetFixedRowCount() && focus.col >= g.GetFixedColumnCount()));
    for (const CCellID& id : g.GetSelectedCells())
        Check(g.IsValid(id) && (g.GetItemState(id.row, id.col) & grid::kCellSelected));
    const CCellRange selected = g.GetSelectedCellRange();
    // The range is checked only while something is selected, since with nothing selected it need
    // not be a valid range.
    Check(g.GetSelectedCount() == 0 || g.IsValid(selected));
    // Probe points run from -5 in steps of 37 down and 41 across, for example (-5, -5), (36, -5)
    // and so on, up to (488, 397). This covers the area above and left of the grid and past its
    // largest size; row or column -1 means no cell.
    for (int y = -5; y < 400; y += 37)
        for (int x = -5; x < 500; x += 41) {
            const CCellID cell = g.GetCellFromPt(CPoint(x, y));
            Check(cell.row >= -1 && cell.row < g.GetRowCount() && cell.col >= -1 &&
                  cell.col < g.GetColumnCount());
        }
}

// An owner that answers from the input and may change the grid while it is told of something.
class Owner : public CWnd {
public:
    // The owner attaches its own QWidget so it can act as a window for the grid, and detaches it
    // when destroyed.
    Owner(CGridCtrl& grid, Input& in) : m_grid(grid), m_in(in) { Attach(&m_widget); }
    ~Owner() override { Detach(); }
    LRESULT OnNotify(int, int, void*) override {
        // m_depth lets the owner's own changes raise nested notifications at most three deep. Once
        // the input is used up, the owner answers 0 without consuming anything.
        if (m_depth > 2 || !m_in.More())
            return 0;
        ++m_depth;
        const std::uint8_t b = m_in.Byte();
        LRESULT answer = 0;
        // b % 8: 0 refuses with -1, 1 to 4 change the grid in the middle of a notification, and 5
        // to 7 accept without changing anything.
        switch (b % 8) {
        case 0:
            answer = -1;
            break;
        case 1:
            // The owner keeps counts small (0 to 7 rows, 0 to 5 columns), so they often shrink
            // under the focus and the selection.
            m_grid.SetRowCount(m_in.Small(8));
            break;
        case 2:
            m_grid.SetColumnCount(m_in.Small(6));
            break;
        case 3:
            m_grid.SetFocusCell(m_in.Index(m_grid.GetRowCount()), m_in.Index(m_grid.GetColumnCount()));
            break;
        case 4:
            m_grid.SetItemText(m_in.Index(m_grid.GetRowCount()), m_in.Index(m_grid.GetColumnCount()),
                               "owner");
            break;
        default:
            break;
        }
        --m_depth;
        return answer;
    }

private:
    CGridCtrl& m_grid;
    Input& m_in;
    QWidget m_widget;
    int m_depth = 0;
};

const plat::UINT kKeys[] = {VK_UP,   VK_DOWN, VK_LEFT,   VK_RIGHT,  VK_TAB,    VK_PRIOR, VK_NEXT,
                            VK_HOME, VK_END,  VK_DELETE, VK_F1 + 1, 'A',       'C',      'V',
                            'X',     VK_ADD,  VK_INSERT, VK_RETURN, VK_ESCAPE, VK_SPACE};

// Each input builds one grid of 300 to 499 by 150 to 349 pixels. The grid has the owner only when
// the first flag is set, and runs at most 400 steps.
void Run(Input& in) {
    CGridCtrl g;
    g.Create(CRect(0, 0, 300 + in.Small(200), 150 + in.Small(200)), g_host, 1330);
    Owner owner(g, in);
    if (in.Flag())
        g.SetOwner(&owner);
    // Same size as the probe area, large enough for any grid Run creates.
    QImage canvas(500, 400, QImage::Format_ARGB32_Premultiplied);
    for (int steps = 0; in.More() && steps < 400; ++steps) {
        // The counts are read once per step. An owner notification inside the step can change
        // them, which leaves later indexes in that step out of range.
        const int rows = g.GetRowCount(), cols = g.GetColumnCount();
        // Cases 0 to 36 are listed; draws 37 to 39 reach the default, which resizes the widget and
        // toggles redraw.
        switch (in.Small(40)) {
        case 0:
            // Counts from -3 to 66 rows and -3 to 20 columns, and fixed counts from -2 to 5 and -2
            // to 3, so negative and oversized fixed counts reach the grid.
            g.SetRowCount(in.Small(70) - 3);
            break;
        case 1:
            g.SetColumnCount(in.Small(24) - 3);
            break;
        case 2:
            g.SetFixedRowCount(in.Small(8) - 2);
            break;
        case 3:
            g.SetFixedColumnCount(in.Small(6) - 2);
            break;
        case 4:
            g.SetItemText(in.Index(rows), in.Index(cols), in.Text().c_str());
            break;
        case 5:
            // Any state bits are set, the selected one included.
            g.SetItemState(in.Index(rows), in.Index(cols), in.Byte());
            break;
        case 6:
            g.SetFocusCell(in.Index(rows), in.Index(cols));
            break;
        case 7:
            g.SetSelectedRange(in.Index(rows), in.Index(cols), in.Index(rows), in.Index(cols), in.Flag(),
                               in.Flag());
            break;
        case 8:
            // Heights from -5 to 54 and widths from -5 to 114.
            g.SetRowHeight(in.Index(rows), in.Small(60) - 5);
            break;
        case 9:
            g.SetColumnWidth(in.Index(cols), in.Small(120) - 5);
            break;
        case 10: {
            const std::uint8_t mods = in.Byte();
            // Bit 0 adds Shift and bit 1 adds Ctrl; BeginKeyEvent and EndKeyEvent bracket the key
            // so the grid reads those modifiers during it.
            Qt::KeyboardModifiers m;
            if (mods & 1)
                m |= Qt::ShiftModifier;
            if (mods & 2)
                m |= Qt::ControlModifier;
            g.BeginKeyEvent(m);
            g.OnKeyDown(kKeys[in.Small(sizeof kKeys / sizeof kKeys[0])], 1, 0);
            g.EndKeyEvent();
            break;
        }
        case 11:
            g.OnChar(in.Byte(), 1, 0);
            break;
        case 12:
            if (in.Flag())
                g.OnVScroll(static_cast<plat::UINT>(in.Small(9)), 0, nullptr);
            else
                g.OnHScroll(static_cast<plat::UINT>(in.Small(9)), 0, nullptr);
            break;
        case 13:
            // The delta is built from two input bytes and cast to signed 16 bits, so negative and
            // very large steps both occur.
            g.OnMouseWheel(0, static_cast<short>(in.Byte() << 8 | in.Byte()), CPoint());
            break;
        case 14:
            g.EnsureVisible(in.Index(rows), in.Index(cols));
            break;
        case 15:
            // Sorting uses either the number comparison or no compare function at all.
            g.SetCompareFunction(in.Flag() ? &CGridCtrl::CompareItemNumber : nullptr);
            g.SortItems(in.Index(cols), in.Flag());
            break;
        case 16:
            switch (in.Small(3)) {
            case 0:
                g.AutoSize(in.Small(4));
                break;
            case 1:
                g.AutoSizeColumn(in.Index(cols), in.Small(4), in.Flag());
                break;
            default:
                g.AutoSizeRow(in.Index(rows));
                break;
            }
            break;
        case 17:
            g.ValidateAndModifyCellContents(in.Index(rows), in.Index(cols), in.Text().c_str());
            break;
        case 18:
            g.EnableSelection(in.Flag());
            break;
        case 19: {
            const CCellID cell(in.Index(rows), in.Index(cols));
            switch (in.Small(4)) {
            case 0:
                g.SelectRows(cell);
                break;
            case 1:
                g.SelectColumns(cell);
                break;
            case 2:
                g.SelectCells(cell);
                break;
            default:
                g.SelectAllCells();
                break;
            }
            break;
        }
        case 20:
            // The grid is cleared on only one draw in eight, so it usually keeps its contents.
            if (in.Small(8) == 0)
                g.DeleteAllItems();
            break;
        case 21:
            g.SetModified(in.Index(rows), in.Index(cols));
            break;
        case 22:
            if (grid::GridWidget* w = g.GridWidget())
                w->render(&canvas);
            break;
        case 23: {
            CRect r;
            const int row = in.Index(rows), col = in.Index(cols);
            // A cell rect may come back only for a valid cell.
            if (g.GetCellRect(row, col, &r))
                Check(g.IsValid(row, col));
            g.IsCellVisible(row, col);
            g.RedrawCell(row, col);
            g.InvalidateCellRect(row, col);
            break;
        }
        case 24: {
            // Points run from -10 to 498 in steps of 2, around and past the grid.
            const CPoint p(in.Small(255) * 2 - 10, in.Small(255) * 2 - 10);
            g.OnMouseMove(0, p);
            g.OnSetCursor(p);
            g.MouseOverColumnResizeArea(p);
            g.MouseOverRowResizeArea(p);
            break;
        }
        case 25:
            g.SetListMode(in.Flag());
            g.SetSingleRowSelection(in.Flag());
            g.SetSingleColSelection(in.Flag());
            g.SetSelectFixedColumns(in.Flag());
            g.SetGridLines(in.Small(4));
            g.SetTrackFocusCell(in.Flag());
            break;
        case 26:
            g.SetEditable(in.Flag());
            g.SetHandleTabKey(in.Flag());
            break;
        case 27:
            g.OnEndInPlaceEdit(in.Index(rows), in.Index(cols), in.Text(),
                               kKeys[in.Small(sizeof kKeys / sizeof kKeys[0])]);
            break;
        case 28:
            g.CutSelectedText();
            break;
        case 29: {
            // A mouse sequence at points in and around the cells, with Shift and Ctrl from the input.
            const CPoint p(in.Small(255) * 2 - 10, in.Small(255) * 2 - 10);
            // Only the Shift and Ctrl bits are kept from the byte; the left-button bit is added
            // for down, move and double-click.
            const plat::UINT flags = in.Byte() & (CGridCtrl::kMouseShift | CGridCtrl::kMouseCtrl);
            switch (in.Small(5)) {
            case 0:
                g.OnLButtonDown(flags | CGridCtrl::kMouseLeft, p);
                break;
            case 1:
                g.OnMouseMove(CGridCtrl::kMouseLeft, p);
                break;
            case 2:
                g.OnLButtonUp(flags, p);
                break;
            case 3:
                g.OnLButtonDblClk(flags | CGridCtrl::kMouseLeft, p);
                break;
            default:
                g.OnRButtonUp(flags, p);
                break;
            }
            break;
        }
        case 30:
            // The key is one byte, or with the flag a second byte placed in the high half.
            g.OnEditCell(in.Index(rows), in.Index(cols), CPoint(-1, -1),
                         in.Byte() | (in.Flag() ? in.Byte() << 8 : 0));
            break;
        case 31: {
            // Typing into an open editor, then ending or cancelling it.
            CGridCellBase* cell = g.GetCell(g.GetFocusCell().row, g.GetFocusCell().col);
            if (auto* e = cell ? qobject_cast<CInPlaceEdit*>(cell->GetEditWnd()) : nullptr)
                e->insert(QString::fromLatin1(in.Text().c_str()));
            if (in.Flag())
                g.EndEditing();
            else
                g.CancelEditing();
            break;
        }
        case 32: {
            // Paste of any bytes: no tabs, many lines, lone CRs, NULs, invalid UTF-8.
            QMimeData data;
            std::string bytes;
            const int n = in.Small(64);
            for (int i = 0; i < n; ++i) {
                const std::uint8_t b = in.Byte();
                // Multiples of 5 become tabs, then multiples of 7 line feeds, then multiples of 11
                // carriage returns. For example, 35 gives a tab, 49 a line feed, 33 a carriage
                // return, and 67 stays 'C'.
                bytes.push_back(b % 5 == 0    ? '\t'
                                : b % 7 == 0  ? '\n'
                                : b % 11 == 0 ? '\r'
                                              : static_cast<char>(b));
            }
            data.setData(QStringLiteral("text/plain"),
                         QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
            g.PasteTextToGrid(in.Index(rows), in.Index(cols), &data, in.Flag());
            break;
        }
        case 33:
            switch (in.Small(4)) {
            case 0:
                g.OnEditCopy();
                break;
            case 1:
                g.OnEditCut();
                break;
            case 2:
                g.OnEditPaste();
                break;
            default:
                g.OnEditSelectAll();
                break;
            }
            break;
        case 34: {
            // A drag over the grid and its drop, of text or of something else.
            QMimeData data;
            // Either text or a non-text type, so the grid also gets data it cannot use as text.
            if (in.Flag())
                data.setText(QString::fromLatin1(in.Text().c_str()));
            else
                data.setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
            const CPoint p(in.Small(255) * 2 - 10, in.Small(255) * 2 - 10);
            const bool ctrl = in.Flag();
            switch (in.Small(4)) {
            case 0:
                g.OnDragEnter(&data, ctrl, p);
                break;
            case 1:
                g.OnDragOver(&data, ctrl, p);
                break;
            case 2:
                g.OnDragLeave();
                break;
            default:
                // The Ctrl flag picks a copy drop; without it the drop is a move.
                g.OnDrop(&data, ctrl ? CGridCtrl::kDropCopy : CGridCtrl::kDropMove, p);
                break;
            }
            break;
        }
        case 35:
            g.EnableDragAndDrop(in.Flag());
            g.SetDragRowMode(in.Flag());
            // Text limits from -2 to 27 for any column index.
            g.SetColumnTextLimit(in.Index(cols), in.Small(30) - 2);
            break;
        case 36:
            // The drag goes through the runner set in LLVMFuzzerInitialize, which answers a move
            // at once.
            g.OnBeginDrag();
            break;
        default:
            if (grid::GridWidget* w = g.GridWidget())
                w->resize(50 + in.Small(250) * 2, 20 + in.Small(200) * 2);
            g.SetRedraw(in.Small(4) != 0);
            break;
        }
        // Checked after every step, including steps where the owner changed the grid during a
        // notification.
        CheckInvariants(g);
    }
    g.SetOwner(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The offscreen platform needs no display and must be chosen before the QApplication is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int qtArgc = 1;
    // Uses the fuzzer's program name when it has one, or a fixed name otherwise.
    static char* qtArgv[] = {(*argc > 0 && *argv) ? (*argv)[0] : const_cast<char*>("fuzz_grid"), nullptr};
    g_app = new QApplication(qtArgc, qtArgv);
    g_host = new QWidget;
    // The host is 800 by 600, larger than any grid Run creates.
    g_host->resize(800, 600);
    g_host->show();
    // Drags end at once, as if dropped elsewhere by a move.
    CGridCtrl::SetDragRunner(
        [](CGridCtrl&, QMimeData*) { return static_cast<plat::UINT>(CGridCtrl::kDropMove); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input gets a new grid and owner, so no state carries over from one input to the next
    // apart from the host and the drag runner.
    Input in(data, size);
    Run(in);
    return 0;
}
