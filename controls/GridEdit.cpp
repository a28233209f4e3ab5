// The grid's side of editing a cell: starting an edit, ending it, taking the edited text, and the
// edit commands of the keyboard table.
#include "controls/GridCtrl.h"

#include "controls/GridWidget.h"
#include "platform/AnsiText.h"

using namespace plat;
using namespace grid;

void CGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT nChar) {
    HideTitleTip();
    if (!IsCellEditable(nRow, nCol))
        return;
    EnsureVisible(nRow, nCol);
    CRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return;
    if (SendMessageToParent(nRow, nCol, kGridBeginLabelEdit) < 0)
        return;
    if (CGridCellBase* cell = GetCell(nRow, nCol))
        cell->Edit(nRow, nCol, rect, point, kInPlaceEditId, nChar);
}

void CGridCtrl::EndEditing() {
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->EndEdit();
}

void CGridCtrl::CancelEditing() {
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->CancelEdit();
}

void CGridCtrl::SetColumnTextLimit(int nCol, int nBytes) {
    if (nCol < 0)
        return;
    if (nBytes > 0)
        m_columnTextLimits[nCol] = nBytes;
    else
        m_columnTextLimits.erase(nCol);
}

int CGridCtrl::GetColumnTextLimit(int nCol) const {
    const auto it = m_columnTextLimits.find(nCol);
    return it == m_columnTextLimits.end() ? 0 : it->second;
}

std::string CGridCtrl::FitColumnText(int nCol, const std::string& text) const {
    const int limit = GetColumnTextLimit(nCol);
    if (limit <= 0)
        return text;
    return cp::CutAnsi(text, static_cast<std::size_t>(limit));
}

bool CGridCtrl::ValidateEdit(int nRow, int nCol, const char* str) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    return !cell || cell->ValidateEdit(str);
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, const std::string& str) {
    // The cell may have gone while it was edited (counts shrunk by the owner).
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return;
    const std::string old = cell->GetText();
    if (old != str) {
        SetItemText(nRow, nCol, str.c_str());
        if (ValidateEdit(nRow, nCol, str.c_str()) &&
            SendMessageToParent(nRow, nCol, kGridEndLabelEdit) >= 0) {
            SetModified(nRow, nCol);
            RedrawCell(nRow, nCol);
        } else {
            SetItemText(nRow, nCol, old.c_str());
        }
    }
    if (CGridCellBase* still = GetCell(nRow, nCol))
        still->OnEndEdit();
}

void CGridCtrl::OnEndInPlaceEdit(int nRow, int nCol, const std::string& text, UINT lastKey) {
    // An edit whose cell has gone (counts shrunk meanwhile) ends without a trace.
    if (!m_widget || !GetCell(nRow, nCol))
        return;
    OnEndEditCell(nRow, nCol, text);
    // Tab and the navigation keys that ended the edit move the focus and edit the next cell.
    if (lastKey == VK_TAB || (lastKey >= VK_PRIOR && lastKey <= VK_DOWN)) {
        OnKeyDown(lastKey, 0, 0);
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), lastKey);
    }
}
