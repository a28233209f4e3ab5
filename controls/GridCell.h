// The cells of the grid control: the abstract cell CGridCellBase, the standard cell CGridCell that
// the grid creates for every position, and CGridDefaultCell, of which each grid holds four (normal,
// fixed row, fixed column, fixed row and column) that give every cell left at "default" its look.
//
// A cell keeps its text (ANSI, GBK bytes, as at every control boundary of this program) and its look:
// colours as COLORREF with CLR_DEFAULT meaning "the default cell's", a DrawText format word and a
// margin with kUseDefault meaning the same, an optional font of its own. Getters of format, font and
// margin resolve the default; the colour getters return what is stored.
//
// Rectangles handed to a cell are the grid's cell rectangles: right and bottom are the last pixel of
// the cell (inclusive), where the grid's lines are drawn. Inside Draw, fills and frames follow the
// framework's drawing rule that a rectangle covers [left, right) x [top, bottom).
#pragma once

#include "controls/GridDefs.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QPainter;
class QWidget;
class CGridCtrl;
class CInPlaceEdit;

class CGridCellBase {
public:
    using UINT = plat::UINT;
    using DWORD = plat::DWORD;
    using LPARAM = plat::LPARAM;
    using COLORREF = plat::COLORREF;
    using CPoint = plat::CPoint;
    using CRect = plat::CRect;
    using CSize = plat::CSize;

    CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    virtual ~CGridCellBase();

    // ---- setters ----------------------------------------------------------------------------------
    virtual void SetText(const char* text) = 0; // null empties the text
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(LPARAM lParam) = 0;
    virtual void SetState(DWORD nState) { m_nState = nState; }
    virtual void SetFormat(DWORD nFormat) = 0;
    virtual void SetTextClr(COLORREF clr) = 0;
    virtual void SetBackClr(COLORREF clr) = 0;
    // Null returns the cell to its default cell's font; otherwise the cell keeps its own copy.
    virtual void SetFont(const QFont* font) = 0;
    virtual void SetMargin(UINT nMargin) = 0;
    virtual void SetGrid(CGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;

    // ---- getters ----------------------------------------------------------------------------------
    virtual const char* GetText() const = 0; // never null
    virtual const char* GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const { return m_nState; }
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual const QFont* GetFont() const = 0;       // null when neither the cell nor a default has one
    virtual const QFont* GetFontObject() const = 0; // the font the cell draws with
    virtual CGridCtrl* GetGrid() const = 0;
    virtual QWidget* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    // The grid's default cell for this cell's kind (by its fixed-row and fixed-column bits); null
    // without a grid.
    virtual CGridCellBase* GetDefaultCell() const;
    virtual bool IsDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;

    bool IsFocused() const { return GetState() & grid::kCellFocused; }
    bool IsFixed() const { return GetState() & grid::kCellFixed; }
    bool IsFixedCol() const { return GetState() & grid::kCellFixedCol; }
    bool IsFixedRow() const { return GetState() & grid::kCellFixedRow; }
    bool IsSelected() const { return GetState() & grid::kCellSelected; }
    bool IsReadOnly() const { return GetState() & grid::kCellReadOnly; }
    bool IsModified() const { return GetState() & grid::kCellModified; }
    bool IsDropHighlighted() const { return GetState() & grid::kCellDropHighlighted; }

    // Copies another cell through its getters, so the copy holds the resolved format, font and
    // margin. Copying a cell onto itself does nothing.
    virtual CGridCellBase& operator=(const CGridCellBase& cell);
    // State 0 (a standard cell also returns every field to its reset value).
    virtual void Reset();

    // ---- drawing and measuring --------------------------------------------------------------------
    // Draws the cell into `rect` (inclusive right and bottom). False without a grid, a painter, a
    // default cell or an area to draw in.
    virtual bool Draw(QPainter* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd = true);
    // Moves the left edge past the cell's image, if it has one. Always true.
    virtual bool GetTextRect(CRect* pRect);
    virtual bool GetTipTextRect(CRect* pRect) { return GetTextRect(pRect); }
    // The size of `text` in this cell's font and format, twice the margin added both ways; a null
    // text gives the default cell's width and height.
    virtual CSize GetTextExtent(const char* text);
    // The size the whole cell needs (text, image, one pixel more, one more again for a fixed cell).
    virtual CSize GetCellExtent();

    // ---- editing and mouse ------------------------------------------------------------------------
    // Opens an editor on the cell; the abstract cell cannot edit.
    virtual bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar);
    virtual bool ValidateEdit(const char* text);
    virtual void EndEdit() {}
    // Ends an open editor without taking its text.
    virtual void CancelEdit() {}
    virtual void OnEndEdit() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(CPoint) {}
    virtual void OnClickDown(CPoint) {}
    virtual void OnRClick(CPoint) {}
    virtual void OnDblClick(CPoint) {}
    // Sets the standard arrow cursor over the grid; true.
    virtual bool OnSetCursor();

protected:
    // The text as Qt draws it (converted once per text change).
    virtual const QString& DisplayText() const = 0;

private:
    DWORD m_nState = 0;
};

class CGridCell : public CGridCellBase {
public:
    CGridCell();
    ~CGridCell() override;
    using CGridCellBase::operator=;
    CGridCell& operator=(const CGridCell& cell) {
        CGridCellBase::operator=(cell);
        return *this;
    }

    void SetText(const char* text) override;
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    void SetFont(const QFont* font) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int, int) override {}

    const char* GetText() const override { return m_strText.c_str(); }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    const QFont* GetFont() const override;
    const QFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    QWidget* GetEditWnd() const override;
    UINT GetMargin() const override;
    bool IsDefaultFont() const override { return !m_plfFont; }
    bool IsEditing() const override { return m_bEditing; }

    void Reset() override;
    // Opens a CInPlaceEdit over `rect` holding the cell's text (not for a fixed or read-only cell).
    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    // Ends the open editor, handing its text to the grid; CancelEdit hands back the text it began with.
    void EndEdit() override;
    void CancelEdit() override;
    void OnEndEdit() override;

protected:
    const QString& DisplayText() const override;

    std::string m_strText;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    DWORD m_nFormat = grid::kUseDefault;
    COLORREF m_crFgClr = grid::CLR_DEFAULT;
    COLORREF m_crBkClr = grid::CLR_DEFAULT;
    std::unique_ptr<QFont> m_plfFont; // the cell's own font; null = the default cell's
    UINT m_nMargin = grid::kUseDefault;
    bool m_bEditing = false;
    CGridCtrl* m_pGrid = nullptr;
    QPointer<CInPlaceEdit> m_pEditWnd;

private:
    mutable QString m_display;
    mutable bool m_displayValid = false;
};

// A default cell: read-only, ignores state and data, always has a font of its own, and carries the
// width and height that new columns and rows take.
class CGridDefaultCell : public CGridCell {
public:
    // Text and back colour "default", width 30, height 10, format kDefaultCellFormat, then the
    // message-box font through SetFont (which sizes margin, width and height from it).
    CGridDefaultCell();
    ~CGridDefaultCell() override;
    using CGridCell::operator=;

    void SetData(LPARAM) override {}
    void SetState(DWORD) override {}
    DWORD GetState() const override { return CGridCell::GetState() | grid::kCellReadOnly; }
    // Null changes nothing. Otherwise the font becomes the cell's and the margin becomes the width of
    // a blank, the width that of " XXXXXXXXXXXX " and the height one and a half text lines.
    void SetFont(const QFont* font) override;
    const QFont* GetFont() const override { return m_plfFont.get(); }
    const QFont* GetFontObject() const override { return m_plfFont.get(); }

    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    int GetWidth() const { return m_Size.cx; }
    int GetHeight() const { return m_Size.cy; }
    void SetWidth(int nWidth) { m_Size.cx = nWidth; }
    void SetHeight(int nHeight) { m_Size.cy = nHeight; }

private:
    CSize m_Size{30, 10};
    DWORD m_dwStyle = 0;
};
