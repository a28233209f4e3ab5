// The grid as a whole: construction and destruction, its window, the default cells, cell lookup, the
// notifications to the owner and the system colours.
#include "controls/GridCtrl.h"
#include "controls/GridDropTarget.h"
#include "controls/TitleTip.h"

#include "controls/GridAccessible.h"
#include "controls/GridWidget.h"
#include "platform/Dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QScrollBar>

using namespace plat;
using namespace grid;

namespace grid {

// Maps the framework's system colour indices to roles of the active palette, which is read again
// on every call. An unknown index gives 0, and without an application object the default palette
// is used.
COLORREF SysColor(int index) {
    const QPalette pal = qApp ? QApplication::palette() : QPalette();
    QPalette::ColorRole role;
    switch (index) {
    case COLOR_WINDOW:
        role = QPalette::Base;
        break;
    case COLOR_WINDOWTEXT:
        role = QPalette::Text;
        break;
    case COLOR_HIGHLIGHT:
        role = QPalette::Highlight;
        break;
    case COLOR_HIGHLIGHTTEXT:
        role = QPalette::HighlightedText;
        break;
    case COLOR_3DFACE:
        role = QPalette::Button;
        break;
    case COLOR_3DSHADOW:
        role = QPalette::Dark;
        break;
    case COLOR_3DHIGHLIGHT:
        role = QPalette::Light;
        break;
    case COLOR_3DDKSHADOW:
        role = QPalette::Shadow;
        break;
    case COLOR_3DLIGHT:
        role = QPalette::Midlight;
        break;
    case COLOR_INFOBK:
        role = QPalette::ToolTipBase;
        break;
    default:
        return 0;
    }
    return FromQColor(pal.color(QPalette::Active, role));
}

// Alpha is dropped both ways; only red, green and blue travel between COLORREF and QColor.
QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace grid

// The system colours must be read before SetupDefaultCells, which copies them into the default
// cells. The grid background starts equal to m_crShadow, which is how OnSysColorChange recognises
// that it still follows the system.
CGridCtrl::CGridCtrl() {
    RegisterWindowClass();
    m_cellFactory = [] { return std::make_unique<CGridCell>(); };

    m_crWindowText = SysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = SysColor(COLOR_WINDOW);
    m_cr3DFace = SysColor(COLOR_3DFACE);
    m_crShadow = SysColor(COLOR_3DSHADOW);
    m_crGridLineColour = RGB(192, 192, 192);
    // Lines per wheel notch: the desktop's setting, 3 when it has none.
    const int lines = qApp ? QApplication::wheelScrollLines() : 0;
    // With wheelScrollLines 0 or no application object this falls back to 3 rows per notch.
    m_nRowsPerWheelNotch = lines > 0 ? static_cast<UINT>(lines) : 3;

    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;
    SetRowCount(0);
    SetColumnCount(0);
    SetFixedRowCount(0);
    SetFixedColumnCount(0);
    m_crTTipBackClr = CLR_DEFAULT;
    m_crTTipTextClr = CLR_DEFAULT;
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
    m_bModified = false;
}

// The widget's grid pointer is cleared before the widget is deleted, so the widget no longer
// refers to this grid while it is being torn down.
CGridCtrl::~CGridCtrl() {
    DeleteAllItems();
    if (grid::GridWidget* w = m_widget.data()) {
        w->setGrid(nullptr);
        Detach();
        delete w;
    }
}

// The static initialiser runs once per process, so the class name and the accessibility factory
// are registered only once however many grids are built.
bool CGridCtrl::RegisterWindowClass() {
    static const bool registered = [] {
        RegisterControlClass("MFCGridCtrl", [](QWidget* parent) { return new grid::GridWidget(parent); });
        QAccessible::installFactory(&grid::GridAccessibleFactory);
        return true;
    }();
    return registered;
}

bool CGridCtrl::Create(const CRect& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
    return Create(rect, pParentWnd ? pParentWnd->widget() : nullptr, nID, dwStyle);
}

// Fails when the grid already has a window. The widget is attached and initialised before it is
// shown, so its first paint sees the grid.
bool CGridCtrl::Create(const CRect& rect, QWidget* pParent, UINT nID, DWORD dwStyle) {
    if (widget())
        return false;
    auto* w = new grid::GridWidget(pParent);
    SetControlId(w, static_cast<int>(nID));
    w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    Attach(w); // the grid deletes its window itself (destructor), before its cells go
    AttachWidget(w);
    Initialise();
    w->setVisible(dwStyle & WS_VISIBLE);
    return true;
}

// A placeholder of another class is swapped for a GridWidget through the parent dialog. When there
// is no dialog or the swap fails, the new widget is deleted and the grid is left without
// initialising.
void CGridCtrl::PreSubclassWindow() {
    QWidget* w = widget();
    auto* gw = qobject_cast<grid::GridWidget*>(w);
    if (!gw && w) {
        // A placeholder of another class: the grid's own widget takes its place, id and geometry.
        auto* dlg = dynamic_cast<CDialog*>(GetParent());
        const int id = GetDlgCtrlID();
        gw = new grid::GridWidget(w->parentWidget());
        if (!dlg || !dlg->ReplaceDlgItem(id, gw)) {
            delete gw;
            return;
        }
        // If the swap already made the new widget this grid's window, attaching it again is
        // skipped.
        if (widget() != gw) {
            Detach();
            Attach(gw);
        }
    }
    if (gw) {
        // A dialog gives every control of its template its font when it creates it.
        OnSetFont(gw->font(), false);
        AttachWidget(gw);
        Initialise();
    }
}

// A null widget only clears the pointer. Otherwise the top-left cell and scroll bars are reset and
// accessibility hears of a full model reset.
void CGridCtrl::AttachWidget(grid::GridWidget* w) {
    m_widget = w;
    if (!w)
        return;
    w->setGrid(this);
    ResetTopLeft();
    ResetScrollBars();
    NotifyAccessibleModelChange();
}

// The title tip and drop target belong to the window that has gone, so they are dropped with it.
void CGridCtrl::WidgetDestroyed() {
    m_widget = nullptr;
    m_TitleTip.reset();
    // The drop target watched the widget's client area; a new window registers a new one.
    m_dropTarget.reset();
}

grid::GridWidget* CGridCtrl::GridWidget() const {
    return m_widget.data();
}

bool CGridCtrl::Initialise() {
    // The sunken client edge of the framework's grid.
    if (grid::GridWidget* w = m_widget.data())
        w->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return true;
}

// The normal default cell takes the window colours and the three fixed ones the 3D face
// background. These stored values are what OnSysColorChange later compares against.
void CGridCtrl::SetupDefaultCells() {
    m_cellDefault.SetGrid(this);
    m_cellDefault.SetBackClr(m_crWindowColour);
    m_cellDefault.SetTextClr(m_crWindowText);
    m_cellFixedColDef.SetGrid(this);
    m_cellFixedColDef.SetTextClr(m_crWindowText);
    m_cellFixedColDef.SetBackClr(m_cr3DFace);
    m_cellFixedRowDef.SetGrid(this);
    m_cellFixedRowDef.SetTextClr(m_crWindowText);
    m_cellFixedRowDef.SetBackClr(m_cr3DFace);
    m_cellFixedRowColDef.SetGrid(this);
    m_cellFixedRowColDef.SetTextClr(m_crWindowText);
    m_cellFixedRowColDef.SetBackClr(m_cr3DFace);
}

// A null owner clears both the owner and its remembered widget.
void CGridCtrl::SetOwner(CWnd* owner) {
    m_pOwner = owner;
    m_ownerWidget = owner ? owner->widget() : nullptr;
}

// Falls back to the parent window when no live owner is set.
CWnd* CGridCtrl::GetOwner() const {
    // An owner whose window has gone is no owner.
    if (CWnd* owner = OwnerSet())
        return owner;
    return GetParent();
}

// Out-of-range coordinates, negative ones included, give null instead of reaching the table.
CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const {
    if (nRow < 0 || nRow >= GetRowCount() || nCol < 0 || nCol >= GetColumnCount())
        return nullptr;
    return m_table.Cell(nRow, nCol);
}

CGridCellBase* CGridCtrl::GetDefaultCell(bool bFixedRow, bool bFixedCol) const {
    return const_cast<CGridCtrl*>(this)->GetDefaultCellObject(bFixedRow, bFixedCol);
}

// Both bits set give the fixed row-and-column default; neither gives the normal one.
CGridDefaultCell* CGridCtrl::GetDefaultCellObject(bool bFixedRow, bool bFixedCol) {
    if (bFixedRow && bFixedCol)
        return &m_cellFixedRowColDef;
    if (bFixedRow)
        return &m_cellFixedRowDef;
    if (bFixedCol)
        return &m_cellFixedColDef;
    return &m_cellDefault;
}

// Without a window nothing is sent and the result is 0. With an owner, the header is filled and
// the owner's OnNotify is called directly; otherwise the notification goes to the parent.
LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage) const {
    QWidget* w = m_widget.data();
    if (!w)
        return 0;
    GridNotify nmgv;
    nmgv.iRow = nRow;
    nmgv.iColumn = nCol;
    if (CWnd* owner = OwnerSet()) {
        const int id = ControlId(w);
        nmgv.hdr.hwndFrom = w;
        nmgv.hdr.idFrom = static_cast<UINT_PTR>(id);
        nmgv.hdr.code = nMessage;
        return owner->OnNotify(id, nMessage, &nmgv);
    }
    return SendNotifyToParent(w, nMessage, &nmgv);
}

// The viewport's size is used rather than the widget's, so the frame and scroll bars lie outside.
// With no widget the rectangle is empty, and a null pointer is ignored.
void CGridCtrl::GetClientRect(CRect* r) const {
    if (!r)
        return;
    const grid::GridWidget* w = m_widget.data();
    *r = w ? CRect(0, 0, w->viewport()->width(), w->viewport()->height()) : CRect();
}

// Scroll bars are reset only when drawing comes back on. SetRedraw(false) then SetRedraw(true,
// false) still resets them, because drawing was off.
void CGridCtrl::SetRedraw(bool bAllowDraw, bool bResetScrollBars) {
    const bool wasOff = !m_bAllowDraw;
    m_bAllowDraw = bAllowDraw;
    if (bAllowDraw && (wasOff || bResetScrollBars)) {
        ResetScrollBars();
        Invalidate();
    }
}

const QFont* CGridCtrl::OnGetFont() const {
    return m_cellDefault.GetFontObject();
}

// Each of the four default cells takes the font, and through CGridDefaultCell::SetFont it also
// resizes its margin, width and height.
void CGridCtrl::OnSetFont(const QFont& font, bool bRedraw) {
    m_cellDefault.SetFont(&font);
    m_cellFixedRowDef.SetFont(&font);
    m_cellFixedColDef.SetFont(&font);
    m_cellFixedRowColDef.SetFont(&font);
    if (bRedraw)
        Invalidate();
}

// Only colours still equal to the previous system colours follow the change; a back colour set to
// RGB(255, 255, 0) stays. The comparison needs the old stored values, so they are updated last.
void CGridCtrl::OnSysColorChange() {
    const COLORREF windowText = SysColor(COLOR_WINDOWTEXT);
    const COLORREF window = SysColor(COLOR_WINDOW);
    for (CGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef}) {
        if (cell->GetTextClr() == m_crWindowText)
            cell->SetTextClr(windowText);
        if (cell->GetBackClr() == m_crWindowColour)
            cell->SetBackClr(window);
    }
    if (m_crGridBkColour == m_crShadow)
        m_crGridBkColour = SysColor(COLOR_3DSHADOW);
    m_crWindowText = windowText;
    m_crWindowColour = window;
    m_cr3DFace = SysColor(COLOR_3DFACE);
    m_crShadow = SysColor(COLOR_3DSHADOW);
    Invalidate();
}

// Nothing is sent unless an accessibility client is active. The change is reported as a full model
// reset.
void CGridCtrl::NotifyAccessibleModelChange() {
    grid::GridWidget* w = m_widget.data();
    if (!w || !QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent event(w, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// A focus event goes out only while the widget has keyboard focus and the focus cell lies inside
// the grid. It is raised for the table's focused child.
void CGridCtrl::NotifyAccessibleFocus() {
    grid::GridWidget* w = m_widget.data();
    if (!w || !QAccessible::isActive() || !w->hasFocus() || !IsValid(m_idCurrentCell))
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w);
    if (!table)
        return;
    if (QAccessibleInterface* cell = table->focusChild()) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
