// CInPlaceEdit: the edit box the grid opens over a cell while the user edits it (typing, F2, a click
// on the focus cell's text, a double click). It is a child of the grid's client area, takes the
// cell's text and the grid's font, and hands its text back to the grid when it loses the focus: the
// grid then validates it and tells its owner (CGridCtrl::OnEndInPlaceEdit).
//
// It deletes itself once it has ended. The cell that opened it holds it through a guarded pointer,
// so a cell never talks to an editor that has gone.
#pragma once

#include "platform/WinDef.h"

#include <QLineEdit>
#include <QPointer>
#include <string>

class CGridCtrl;

namespace grid {
class GridWidget;
}

class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
public:
    using UINT = plat::UINT;
    using CRect = plat::CRect;

    // Opens the editor over `rect` (grid client pixels, right and bottom exclusive) holding
    // `initialText` (ANSI) and takes the focus. `firstChar` is what started the edit: 1 a mouse
    // click, 13 Enter (caret to the end); 8 Backspace (the last character deleted); Tab, space and
    // the navigation keys 33 to 40 (everything selected, the key dropped); any other character (ASCII,
    // or GBK bytes with the lead byte high) replaces the text.
    CInPlaceEdit(CGridCtrl* grid, const CRect& rect, UINT nID, int nRow, int nCol,
                 const std::string& initialText, UINT firstChar);
    ~CInPlaceEdit() override;

    // Hands the text to the grid and closes. Runs once; an edit ended already does nothing.
    void EndEdit();
    // Ends with the text the edit started with, as Esc does (last key 0).
    void CancelEdit();

    // Pastes the clipboard's first line, cut to the column's limit.
    void PasteClipboard();

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    // The key that ended the edit (Tab, Enter, Esc or a navigation key), 0 when none.
    UINT LastKey() const { return m_nLastChar; }
    bool ExitOnArrows() const { return m_bExitOnArrows; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Back to the grid, which ends the edit through the focus change.
    void LeaveToGrid(UINT key);
    // Inserts typed or pasted text, cut to what the column's limit leaves room for.
    void InsertLimited(const QString& text);
    // Widens the window to the text and two blanks, never past the grid's right edge.
    void GrowToText();

    QPointer<grid::GridWidget> m_gridWidget;
    CGridCtrl* m_pGrid = nullptr;
    int m_nRow = -1;
    int m_nColumn = -1;
    QString m_sInitText;
    UINT m_nLastChar = 0;
    bool m_bExitOnArrows = true;
    bool m_bEnded = false;
    int m_nLimit = 0; // ANSI bytes; 0 none
};
