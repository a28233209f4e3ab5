/*
 * Paints and measures grid cells on a QPainter while keeping the framework's rectangle rules: the
 * grid's rectangles include their right and bottom pixels, and the helpers fill half-open ones.
 * CGridCell holds a cell's own text, colours, format, font and margin; a kUseDefault or
 * CLR_DEFAULT value falls back to the default cell that the grid returns for the cell's fixed-row
 * and fixed-column state. CGridDefaultCell derives its margin, width and height from its font.
 * Edit creates a CInPlaceEdit over the cell, and OnEndEdit clears the editing state so the next
 * Edit builds a new editor.
 */
#include "controls/GridCell.h"

#include "controls/GridCtrl.h"
#include "controls/InPlaceEdit.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

using namespace grid;
using plat::CPoint;
using plat::CRect;
using plat::CSize;

namespace {

// The framework fills [left, right) x [top, bottom).
void FillGdi(QPainter* p, const CRect& r, plat::COLORREF clr) {
    // An empty or inverted rectangle paints nothing.
    if (r.right > r.left && r.bottom > r.top)
        p->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(clr));
}

// One-pixel horizontal and vertical runs, inclusive.
void HLine(QPainter* p, int x1, int x2, int y, const QColor& c) {
    if (x2 >= x1)
        p->fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
}
void VLine(QPainter* p, int x, int y1, int y2, const QColor& c) {
    if (y2 >= y1)
        p->fillRect(QRect(x, y1, 1, y2 - y1 + 1), c);
}

// A one-pixel frame just inside [left, right) x [top, bottom).
void FrameGdi(QPainter* p, const CRect& r, const QColor& c) {
    // The right and bottom edges sit at right-1 and bottom-1, so the frame stays inside the
    // half-open box.
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    HLine(p, r.left, r.right - 1, r.top, c);
    HLine(p, r.left, r.right - 1, r.bottom - 1, c);
    VLine(p, r.left, r.top, r.bottom - 1, c);
    VLine(p, r.right - 1, r.top, r.bottom - 1, c);
}

int MarginOf(plat::UINT m) {
    // kUseDefault gives no margin, and larger values are capped at 0x7FFF so the result fits an
    // int.
    return m == kUseDefault ? 0 : static_cast<int>(std::min<plat::UINT>(m, 0x7FFF));
}

// Right alignment wins over centring. Vertical alignment applies only to single-line text;
// multi-line text is always top-aligned and wraps only with DT_WORDBREAK.
int QtTextFlags(plat::DWORD format) {
    int flags = 0;
    if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    return flags;
}

// DrawText in [left, right) x [top, bottom), clipped to it; '&' is always shown as itself.
void DrawTextGdi(QPainter* p, const QString& text, const CRect& r, plat::DWORD format) {
    if (r.right <= r.left || r.bottom <= r.top || text.isEmpty())
        return;
    const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
    const int flags = QtTextFlags(format);
    // The ellipsis is honoured only for single-line text and is cut to the box width.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE)) {
        const QFontMetrics fm(p->font());
        p->drawText(box, flags, fm.elidedText(text, Qt::ElideRight, box.width()));
    } else {
        p->drawText(box, flags, text);
    }
}

QFont FallbackFont() {
    // Without an application object there is no application font, so a default QFont is used.
    return qApp ? QApplication::font() : QFont();
}

} // namespace

CGridCellBase::~CGridCellBase() = default;

CGridCellBase* CGridCellBase::GetDefaultCell() const {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

// Copies through the setters, so cached display text is rebuilt. A cell that follows the default
// font is given null, so the copy keeps following the default instead of fixing a font.
CGridCellBase& CGridCellBase::operator=(const CGridCellBase& cell) {
    if (this == &cell)
        return *this;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetData(cell.GetData());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextClr(cell.GetTextClr());
    SetBackClr(cell.GetBackClr());
    SetFont(cell.IsDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
    return *this;
}

void CGridCellBase::Reset() {
    // The base holds only the state bits; CGridCell::Reset clears the rest.
    m_nState = 0;
}

bool CGridCellBase::Draw(QPainter* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd) {
    CGridCtrl* pGrid = GetGrid();
    // Returns false, drawing nothing, when there is no grid or painter, when the rectangle is
    // empty, or when the default cell is not a CGridDefaultCell. The painter is saved and restored
    // around all drawing.
    if (!pGrid || !pDC || rect.Width() <= 0 || rect.Height() <= 0)
        return false;
    pDC->save();
    auto* pDefaultCell = dynamic_cast<CGridDefaultCell*>(GetDefaultCell());
    if (!pDefaultCell) {
        pDC->restore();
        return false;
    }

    // Colours: the cell's own, else the default cell's; an own back colour is always painted.
    COLORREF textClr = GetTextClr() == CLR_DEFAULT ? pDefaultCell->GetTextClr() : GetTextClr();
    COLORREF backClr = pDefaultCell->GetBackClr();
    if (GetBackClr() != CLR_DEFAULT) {
        backClr = GetBackClr();
        bEraseBkgnd = true;
    }
    const bool gridLines = pGrid->GetGridLines() != CGridCtrl::GVL_NONE;

    // The fill grows by one pixel to take in the inclusive edge. It shrinks back when grid lines
    // are shown, so the focus frame lies inside them: rect 0..49 fills [0,50), and the frame's
    // right pixel is 48 with lines or 49 without.
    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            backClr = SysColor(COLOR_HIGHLIGHT);
            textClr = SysColor(COLOR_HIGHLIGHTTEXT);
            bEraseBkgnd = true;
        }
        rect.right++;
        rect.bottom++;
        if (bEraseBkgnd)
            FillGdi(pDC, rect, backClr);
        if (gridLines) {
            rect.right--;
            rect.bottom--;
        }
        if (pGrid->GetFrameFocusCell())
            FrameGdi(pDC, rect, ToQColor(textClr));
    } else if (IsSelected()) {
        // A selected cell without focus is always filled with the highlight colour, whatever
        // bEraseBkgnd says.
        FillGdi(pDC, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), SysColor(COLOR_HIGHLIGHT));
        textClr = SysColor(COLOR_HIGHLIGHTTEXT);
    } else if (bEraseBkgnd) {
        FillGdi(pDC, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), backClr);
    }

    // Header cells look raised, or sunken in the focus cell's row and column.
    if (IsFixed() && gridLines) {
        const CCellID focus = pGrid->GetFocusCell();
        // The header sinks in the focus cell's row and column only while the grid tracks the focus
        // cell and that cell is valid.
        if (pGrid->GetTrackFocusCell() && pGrid->IsValid(focus) && (focus.row == nRow || focus.col == nCol)) {
            rect.right++;
            rect.bottom++;
            const QColor dark = ToQColor(SysColor(COLOR_3DDKSHADOW));
            const QColor light = ToQColor(SysColor(COLOR_3DLIGHT));
            HLine(pDC, rect.left, rect.right - 1, rect.top, dark);
            VLine(pDC, rect.left, rect.top, rect.bottom - 1, dark);
            HLine(pDC, rect.left, rect.right - 1, rect.bottom - 1, light);
            VLine(pDC, rect.right - 1, rect.top, rect.bottom - 1, light);
        } else {
            // Top-right to top-left to bottom-left in the highlight colour, top-right down to
            // bottom-right and on to bottom-left in the dark shadow: each run stops one pixel short of
            // its end point, as the framework's lines do.
            const QColor hilite = ToQColor(SysColor(COLOR_3DHIGHLIGHT));
            const QColor shadow = ToQColor(SysColor(COLOR_3DDKSHADOW));
            // These runs use rect.right and rect.bottom as inclusive pixel positions. Afterwards
            // the rectangle shrinks by one pixel on each side so the text stays off the border.
            HLine(pDC, rect.left + 1, rect.right, rect.top, hilite);
            VLine(pDC, rect.left, rect.top, rect.bottom - 1, hilite);
            VLine(pDC, rect.right, rect.top, rect.bottom - 1, shadow);
            HLine(pDC, rect.left + 1, rect.right, rect.bottom, shadow);
        }
        rect.left++;
        rect.top++;
        rect.right--;
        rect.bottom--;
    }

    if (const QFont* font = GetFontObject())
        pDC->setFont(*font);

    // The margin is taken from each side, then the edges become exclusive. For example, 0..49 with
    // margin 3 becomes left 3 and right 47.
    const int margin = MarginOf(GetMargin());
    rect.left += margin;
    rect.top += margin;
    rect.right -= margin;
    rect.bottom -= margin;
    rect.right++;
    rect.bottom++;

    // The sort arrow in the header row of the sort column.
    if (pGrid->GetSortColumn() == nCol && nRow == 0) {
        const QFontMetrics fm(pDC->font());
        int size = fm.height() - 4;
        if (size >= rect.Height())
            size = rect.Height() - 4;
        if (size > 0 && rect.left + size < rect.right) {
            const int top = rect.bottom - size - 2;
            const int left = rect.right - size;
            const QColor shadowClr = ToQColor(SysColor(COLOR_3DSHADOW));
            const QColor hiliteClr = ToQColor(SysColor(COLOR_3DHIGHLIGHT));
            QPolygon light, dark;
            if (pGrid->GetSortAscending()) {
                light << QPoint(left + 1, top + size + 1) << QPoint(left + size / 2 + 1, top + 1)
                      << QPoint(left + size + 1, top + size + 1) << QPoint(left + 1, top + size + 1);
                dark << QPoint(left, top + size) << QPoint(left + size / 2, top)
                     << QPoint(left + size, top + size) << QPoint(left, top + size);
            } else {
                light << QPoint(left + 1, top + 1) << QPoint(left + size / 2 + 1, top + size + 1)
                      << QPoint(left + size + 1, top + 1) << QPoint(left + 1, top + 1);
                dark << QPoint(left, top) << QPoint(left + size / 2, top + size) << QPoint(left + size, top)
                     << QPoint(left, top);
            }
            pDC->setPen(QPen(hiliteClr, 0));
            pDC->drawPolyline(light);
            pDC->setPen(QPen(shadowClr, 0));
            pDC->drawPolyline(dark);
            rect.right -= size;
        }
    }

    GetTextRect(&rect);
    rect.right++;
    rect.bottom++;
    pDC->setPen(ToQColor(textClr));
    // DT_NOPREFIX is always added, so an '&' is shown as itself and never underlines the next
    // letter.
    DrawTextGdi(pDC, DisplayText(), rect, GetFormat() | DT_NOPREFIX);

    pDC->restore();
    return true;
}

bool CGridCellBase::GetTextRect(CRect*) {
    // The grid holds no image list, so no image ever stands before the text.
    return true;
}

CSize CGridCellBase::GetTextExtent(const char* text) {
    auto* def = dynamic_cast<CGridDefaultCell*>(GetDefaultCell());
    // A null text, or having no application to measure with, gives the default cell's stored width
    // and height.
    if (!text)
        return def ? CSize(def->GetWidth(), def->GetHeight()) : CSize();
    if (!qApp)
        return def ? CSize(def->GetWidth(), def->GetHeight()) : CSize();
    const QFont* own = GetFontObject();
    const QFontMetrics fm(own ? *own : FallbackFont());
    const QString str = plat::AnsiToQString(text);
    const DWORD format = GetFormat();
    QSize size;
    // For wrapped multi-line text, the widest line plus one pixel sets the wrap width, and the
    // height is measured inside a tall 0x3FFF box. Other text is one line of advance width by line
    // height.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        int widest = 0;
        for (const QString& line : str.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        size = fm.boundingRect(QRect(0, 0, widest + 1, 0x3FFF), QtTextFlags(format), str).size();
    } else {
        size = QSize(fm.horizontalAdvance(str), fm.height());
    }
    const int margin = MarginOf(GetMargin());
    // The margin is added on both sides: text 30×14 with margin 3 gives 36×20.
    return {size.width() + 2 * margin, size.height() + 2 * margin};
}

CSize CGridCellBase::GetCellExtent() {
    const CSize text = GetTextExtent(GetText());
    // One pixel is added for the grid line, and one more for a header cell's 3D border: 36×20
    // gives 37×21, or 38×22 when fixed.
    CSize size(text.cx + 1, text.cy + 1);
    if (IsFixed()) {
        size.cx++;
        size.cy++;
    }
    return size;
}

bool CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT) {
    return false;
}

bool CGridCellBase::ValidateEdit(const char*) {
    return true;
}

bool CGridCellBase::OnSetCursor() {
    if (CGridCtrl* grid = GetGrid())
        grid->SetGridCursor(Qt::ArrowCursor);
    return true;
}

// ---- CGridCell ----------------------------------------------------------------------------------------

CGridCell::CGridCell() = default;
CGridCell::~CGridCell() = default;

void CGridCell::SetText(const char* text) {
    // A null text is stored as empty. Clearing the flag makes DisplayText convert the text again.
    m_strText = text ? text : "";
    m_displayValid = false;
}

const QString& CGridCell::DisplayText() const {
    // The ANSI-to-Unicode conversion runs once per text change, and its result is kept in mutable
    // members.
    if (!m_displayValid) {
        m_display = plat::AnsiToQString(m_strText);
        m_displayValid = true;
    }
    return m_display;
}

void CGridCell::SetFont(const QFont* font) {
    // Null drops the own font so the cell follows the default again. Otherwise the font is copied
    // into the existing object, or into a new one.
    if (!font)
        m_plfFont.reset();
    else if (m_plfFont)
        *m_plfFont = *font;
    else
        m_plfFont = std::make_unique<QFont>(*font);
}

DWORD CGridCell::GetFormat() const {
    if (m_nFormat != kUseDefault)
        return m_nFormat;
    const CGridCellBase* def = GetDefaultCell();
    // When there is no grid or default cell, kUseDefault is returned, and painting then treats it
    // as a format value.
    return def ? def->GetFormat() : kUseDefault;
}

const QFont* CGridCell::GetFont() const {
    if (m_plfFont)
        return m_plfFont.get();
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

const QFont* CGridCell::GetFontObject() const {
    if (m_plfFont)
        return m_plfFont.get();
    const CGridCellBase* def = GetDefaultCell();
    // Like GetFont, this prefers the cell's own font and otherwise asks the default cell.
    return def ? def->GetFontObject() : nullptr;
}

plat::UINT CGridCell::GetMargin() const {
    if (m_nMargin != kUseDefault)
        return m_nMargin;
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetMargin() : kUseDefault;
}

// Returns the cell to following every default and detaches it from the grid and the editor
// pointer, without calling the editor.
void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_strText.clear();
    m_displayValid = false;
    m_lParam = 0;
    m_nImage = -1;
    m_nFormat = kUseDefault;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_plfFont.reset();
    m_nMargin = kUseDefault;
    m_bEditing = false;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
}

QWidget* CGridCell::GetEditWnd() const {
    return m_pEditWnd;
}

bool CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar) {
    // A second Edit while already editing only moves the keyboard focus back to the existing
    // editor.
    if (m_bEditing && m_pEditWnd) {
        m_pEditWnd->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Header cells, read-only cells and a grid without a widget are never edited.
    if (!m_pGrid || !m_pGrid->GridWidget() || IsFixed() || IsReadOnly())
        return false;
    m_bEditing = true;
    // The grid's rectangle is inclusive; the editor's is not.
    const CRect area(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    m_pEditWnd = new CInPlaceEdit(m_pGrid, area, nID, nRow, nCol, m_strText, nChar);
    return true;
}

void CGridCell::EndEdit() {
    if (m_pEditWnd)
        m_pEditWnd->EndEdit();
}

void CGridCell::CancelEdit() {
    if (m_pEditWnd)
        m_pEditWnd->CancelEdit();
}

void CGridCell::OnEndEdit() {
    // Both fields are cleared so that EndEdit and CancelEdit do nothing and the next Edit creates
    // a new editor.
    m_bEditing = false;
    m_pEditWnd = nullptr;
}

// ---- CGridDefaultCell -----------------------------------------------------------------------------------

CGridDefaultCell::CGridDefaultCell() {
    m_nFormat = kDefaultCellFormat;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    // Starts from the font Qt uses for message boxes, and measures it through SetFont.
    const QFont font = qApp ? QApplication::font("QMessageBox") : QFont();
    SetFont(&font);
}

CGridDefaultCell::~CGridDefaultCell() = default;

void CGridDefaultCell::SetFont(const QFont* font) {
    // A null font is ignored, so the default cell always keeps a font and the sizes measured from
    // it.
    if (!font)
        return;
    CGridCell::SetFont(font);
    if (!qApp) {
        // No screen to measure on.
        SetMargin(3);
        SetWidth(40);
        SetHeight(16);
        return;
    }
    const QFontMetrics fm(*font);
    // The margin is one space wide and the width is that of a space, twelve X characters and a
    // space. The height is one and a half lines, so a 14-pixel line gives 21.
    SetMargin(static_cast<UINT>(fm.horizontalAdvance(QLatin1Char(' '))));
    SetWidth(fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")));
    SetHeight(fm.height() * 3 / 2);
}
