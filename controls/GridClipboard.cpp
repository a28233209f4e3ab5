// The grid's clipboard: the text form of a selection, pasting text into cells, and the edit commands
// with their enabling. The text is the framework's CF_TEXT form in ANSI: tabs between cells, CR LF
// between rows; on the clipboard it travels as plain text.
#include "controls/GridCtrl.h"

#include "controls/InPlaceEdit.h"
#include "platform/AnsiText.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

using namespace plat;
using namespace grid;

namespace {

// Splits `s` at every `sep` and always returns at least one piece. An empty string gives one empty
// piece, and a trailing separator gives a trailing empty piece: "a\tb\t" becomes {"a", "b", ""}.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

} // namespace

// With selection switched off, the range is the focus cell alone. When no cell has focus this is
// (-1, -1) to (-1, -1), which SelectionText then rejects.
CCellRange CGridCtrl::ClipboardRange() const {
    if (m_bEnableSelection)
        return GetSelectedCellRange();
    const CCellID focus = m_idCurrentCell;
    return {focus.row, focus.col, focus.row, focus.col};
}

// Returns false when the range falls outside the grid or is reversed. A null `text` only tests
// whether there is something to copy. Cells inside the bounding range that are not selected keep
// their place but give no text: selecting (1,1) holding A and (2,2) holding D gives "A\t\r\n\tD".
bool CGridCtrl::SelectionText(std::string* text) const {
    const CCellRange sel = ClipboardRange();
    if (sel.GetMinRow() < 0 || sel.GetMinCol() < 0 || sel.GetMaxRow() >= GetRowCount() ||
        sel.GetMaxCol() >= GetColumnCount() || sel.GetMinRow() > sel.GetMaxRow() ||
        sel.GetMinCol() > sel.GetMaxCol())
        return false;
    // Tabs and line ends stand between the cells that are shown: a column of width 0 or a row of
    // height 0 gives neither its text nor its separator, wherever it lies in the range, as a paste
    // skips them too.
    std::string out;
    // The first line end is written only before the second shown row, so a hidden first row adds
    // no leading CR LF.
    bool firstLine = true;
    for (int row = sel.GetMinRow(); row <= sel.GetMaxRow(); ++row) {
        if (GetRowHeight(row) == 0)
            continue;
        if (!firstLine)
            out += "\r\n";
        firstLine = false;
        bool firstField = true;
        for (int col = sel.GetMinCol(); col <= sel.GetMaxCol(); ++col) {
            if (GetColumnWidth(col) == 0)
                continue;
            if (!firstField)
                out += '\t';
            firstField = false;
            // Without selection the range is just the focus cell, so its text is taken whatever
            // its selected bit says.
            if (const CGridCellBase* cell = GetCell(row, col);
                cell && (!m_bEnableSelection || cell->IsSelected()))
                out += cell->GetText();
        }
    }
    if (text)
        *text = std::move(out);
    return true;
}

// The caller owns the returned data. It is null when SelectionText finds no usable range.
QMimeData* CGridCtrl::CopyTextFromGrid() const {
    std::string text;
    if (!SelectionText(&text))
        return nullptr;
    auto* data = new QMimeData;
    data->setText(AnsiToQString(text));
    return data;
}

// Only the target cell is checked for read-only here. Lines are split at LF, and pieces at tab. A
// hidden row or column is stepped over without using up a line or piece: pasting "1\t2\n3" at
// (1,1) with column 2 of width 0 puts 1 in (1,1), 2 in (1,3) and 3 in (2,1).
bool CGridCtrl::PasteTextToGrid(int nRow, int nCol, const QMimeData* data, bool bSelectPasted) {
    if (!IsValid(nRow, nCol) || !m_bEditable || !data || !data->hasText())
        return false;
    if (const CGridCellBase* target = GetCell(nRow, nCol); !target || target->IsReadOnly())
        return false;

    const std::string text = QStringToAnsi(data->text());
    int maxRow = nRow, maxCol = nCol;
    int row = nRow;
    for (const std::string& line : Split(text, '\n')) {
        // Skipping hidden rows lets the line land on the next shown row.
        while (row < GetRowCount() && GetRowHeight(row) == 0)
            ++row;
        if (row >= GetRowCount())
            break; // the rest falls below the grid
        int col = nCol;
        for (const std::string& piece : Split(line, '\t')) {
            while (col < GetColumnCount() && GetColumnWidth(col) == 0)
                ++col;
            // Pieces past the last column are dropped, while the line's earlier pieces stay
            // written.
            if (col >= GetColumnCount())
                break;
            // A NUL ends the piece, as it ends a cell's text.
            const std::string value = FitColumnText(col, cp::Trim(piece.c_str()));
            ValidateAndModifyCellContents(row, col, value.c_str());
            // A pasted cell leaves the selection in both places it is kept, its state bit and the
            // selected-cell map, so the two stay in step.
            if (IsValid(row, col)) {
                SetItemState(row, col, GetItemState(row, col) & ~kCellSelected);
                m_SelectedCellMap.erase(CCellID(row, col));
            }
            // The furthest row and column written, hidden ones stepped over included, give the
            // corner of the range selected afterwards.
            maxRow = std::max(maxRow, row);
            maxCol = std::max(maxCol, col);
            ++col;
        }
        ++row;
    }

    // Either the pasted block becomes the selection, or the selection is cleared and the whole
    // grid repainted.
    if (bSelectPasted) {
        SetSelectedRange(nRow, nCol, maxRow, maxCol, true);
    } else {
        ResetSelectedRange();
        Invalidate();
    }
    return true;
}

// The clipboard takes ownership of the data. Nothing happens when there is no usable range.
void CGridCtrl::OnEditCopy() {
    if (QMimeData* data = CopyTextFromGrid())
        QApplication::clipboard()->setMimeData(data);
}

// The clipboard gets the text before the cells are emptied. Without selection only the focus cell
// is cleared, through the same validation as an edit.
void CGridCtrl::OnEditCut() {
    if (!OnUpdateEditCut())
        return;
    OnEditCopy();
    if (m_bEnableSelection)
        CutSelectedText();
    else
        ValidateAndModifyCellContents(m_idCurrentCell.row, m_idCurrentCell.col, "");
}

// The paste goes to the top-left of the selection, else the focus cell, else the first non-fixed
// cell.
void CGridCtrl::OnEditPaste() {
    if (!m_bEditable)
        return;
    CCellID cell;
    const CCellRange sel = GetSelectedCellRange();
    if (IsValid(sel))
        cell = CCellID(sel.GetMinRow(), sel.GetMinCol());
    else
        cell = m_idCurrentCell;
    if (!IsValid(cell))
        cell = GetTopleftNonFixedCell();
    if (!IsValid(cell))
        return;
    // If that cell has an open in-place editor, the editor takes the clipboard text instead of the
    // grid.
    if (CGridCellBase* c = GetCell(cell.row, cell.col); c && c->IsEditing()) {
        if (auto* editor = qobject_cast<CInPlaceEdit*>(c->GetEditWnd())) {
            editor->PasteClipboard();
            return;
        }
    }
    PasteTextToGrid(cell.row, cell.col, QApplication::clipboard()->mimeData(), true);
}

bool CGridCtrl::OnUpdateEditCopy() const {
    return m_bEnableSelection ? GetSelectedCount() > 0 : IsValid(m_idCurrentCell);
}

bool CGridCtrl::OnUpdateEditCut() const {
    return m_bEnableSelection ? m_bEditable && GetSelectedCount() > 0 : IsCellEditable(m_idCurrentCell);
}

// This looks only at the focus cell, while OnEditPaste may paste at the selection's top-left.
bool CGridCtrl::OnUpdateEditPaste() const {
    const CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return IsValid(m_idCurrentCell) && m_bEditable && cell && !cell->IsReadOnly() && data && data->hasText();
}
