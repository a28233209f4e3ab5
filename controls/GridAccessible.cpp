/*
 * Exposes a grid widget to Qt accessibility as a table of cell objects. The factory gives a
 * GridAccessibleTable for each GridWidget, and that table makes the cell objects on demand through
 * gridCell. Cells are cached by grid coordinates and registered with QAccessible, and the cache is
 * dropped on a model change and on destruction. Child indexes cover every grid cell, fixed ones
 * included, while the table-interface methods count only non-fixed rows and columns and add the
 * fixed counts to reach grid coordinates.
 */
#include "controls/GridAccessible.h"

#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"
#include "platform/QtText.h"

#include <QWidget>
#include <QWindow>

namespace grid {

// Any object that is not a GridWidget gets nullptr, which leaves it to other installed factories
// or to Qt's default.
QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
    if (auto* w = qobject_cast<GridWidget*>(object))
        return new GridAccessibleTable(w);
    return nullptr;
}

// ---- the table --------------------------------------------------------------------------------------

GridAccessibleTable::GridAccessibleTable(GridWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}

GridAccessibleTable::~GridAccessibleTable() {
    forgetCells();
}

GridWidget* GridAccessibleTable::gridWidget() const {
    return qobject_cast<GridWidget*>(widget());
}

CGridCtrl* GridAccessibleTable::grid() const {
    GridWidget* w = gridWidget();
    return w ? w->grid() : nullptr;
}

// Deleting through QAccessible by id also removes the registration. The method is const because
// the map is mutable, so the destructor and modelChange can share it.
void GridAccessibleTable::forgetCells() const {
    for (const auto& [cell, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

// A cached id that no longer resolves is replaced by a new registered object. For example, asking
// twice for (2,3) returns the same object until forgetCells runs. Coordinates the grid rejects
// give nullptr and are never cached.
QAccessibleInterface* GridAccessibleTable::gridCell(int row, int col) const {
    const CGridCtrl* g = grid();
    if (!g || !g->IsValid(row, col))
        return nullptr;
    const auto key = std::make_pair(row, col);
    if (auto it = m_cells.find(key); it != m_cells.end())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it->second))
            return cell;
    auto* cell = new GridAccessibleCell(gridWidget(), row, col);
    m_cells[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

// Counts fixed cells too: a 5×4 grid with one fixed row and one fixed column has 20 children,
// while rowCount gives 4 and columnCount gives 3.
int GridAccessibleTable::childCount() const {
    const CGridCtrl* g = grid();
    return g ? g->GetRowCount() * g->GetColumnCount() : 0;
}

QAccessibleInterface* GridAccessibleTable::child(int index) const {
    const CGridCtrl* g = grid();
    if (!g || index < 0 || index >= childCount())
        return nullptr;
    // Row-major: in a grid with 4 columns, index 9 is row 2, column 1. indexOfChild computes the
    // inverse.
    return gridCell(index / g->GetColumnCount(), index % g->GetColumnCount());
}

int GridAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const GridAccessibleCell*>(child);
    const CGridCtrl* g = grid();
    if (!cell || !g || !g->IsValid(cell->gridRow(), cell->gridCol()))
        return -1;
    return cell->gridRow() * g->GetColumnCount() + cell->gridCol();
}

QAccessibleInterface* GridAccessibleTable::childAt(int x, int y) const {
    const CGridCtrl* g = grid();
    GridWidget* w = gridWidget();
    if (!g || !w)
        return nullptr;
    // x and y are global screen coordinates, so they are mapped into the viewport before the hit
    // test. A point outside any cell fails IsValid in gridCell and yields nullptr.
    const QPoint p = w->viewport()->mapFromGlobal(QPoint(x, y));
    const CCellID cell = g->GetCellFromPt(plat::CPoint(p.x(), p.y()));
    return gridCell(cell.row, cell.col);
}

QAccessibleInterface* GridAccessibleTable::focusChild() const {
    const CGridCtrl* g = grid();
    if (!g)
        return nullptr;
    // When there is no valid focus cell, gridCell returns nullptr.
    const CCellID focus = g->GetFocusCell();
    return gridCell(focus.row, focus.col);
}

// Only the table interface is added here; every other type goes to the base widget interface.
void* GridAccessibleTable::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int GridAccessibleTable::rowCount() const {
    const CGridCtrl* g = grid();
    return g ? g->GetRowCount() - g->GetFixedRowCount() : 0;
}

int GridAccessibleTable::columnCount() const {
    const CGridCtrl* g = grid();
    return g ? g->GetColumnCount() - g->GetFixedColumnCount() : 0;
}

QAccessibleInterface* GridAccessibleTable::cellAt(int row, int column) const {
    const CGridCtrl* g = grid();
    if (!g || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Table coordinates are shifted past the headers: with one fixed row and one fixed column,
    // table cell (0,0) is grid cell (1,1).
    return gridCell(row + g->GetFixedRowCount(), column + g->GetFixedColumnCount());
}

int GridAccessibleTable::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> GridAccessibleTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const CGridCtrl* g = grid();
    if (!g)
        return cells;
    // Each listed cell is checked again with IsCellSelected, and header cells are skipped.
    // selectedCellCount builds this whole list just to count it.
    for (const CCellID& id : g->GetSelectedCells())
        if (g->IsCellSelected(id) && !g->IsCellFixed(id.row, id.col))
            if (QAccessibleInterface* cell = gridCell(id.row, id.col))
                cells.append(cell);
    return cells;
}

QString GridAccessibleTable::columnDescription(int column) const {
    const CGridCtrl* g = grid();
    if (!g || column < 0 || column >= columnCount())
        return {};
    QStringList parts;
    // Joins the trimmed, non-blank texts of every fixed row above the column. For example, header
    // texts "Freq" and " MHz " give "Freq MHz", and all-blank headers give an empty string.
    for (int row = 0; row < g->GetFixedRowCount(); ++row) {
        const QString text = plat::AnsiToQString(g->GetItemText(row, column + g->GetFixedColumnCount()));
        if (!text.trimmed().isEmpty())
            parts << text.trimmed();
    }
    return parts.join(QLatin1Char(' '));
}

QString GridAccessibleTable::rowDescription(int row) const {
    const CGridCtrl* g = grid();
    if (!g || row < 0 || row >= rowCount())
        return {};
    QStringList parts;
    for (int col = 0; col < g->GetFixedColumnCount(); ++col) {
        const QString text = plat::AnsiToQString(g->GetItemText(row + g->GetFixedRowCount(), col));
        if (!text.trimmed().isEmpty())
            parts << text.trimmed();
    }
    return parts.join(QLatin1Char(' '));
}

bool GridAccessibleTable::isRowSelected(int row) const {
    const CGridCtrl* g = grid();
    // A row counts as selected only when every non-fixed cell in it is selected. With no data
    // columns, no row is selected.
    if (!g || row < 0 || row >= rowCount() || columnCount() == 0)
        return false;
    for (int col = 0; col < columnCount(); ++col)
        if (!g->IsCellSelected(row + g->GetFixedRowCount(), col + g->GetFixedColumnCount()))
            return false;
    return true;
}

bool GridAccessibleTable::isColumnSelected(int column) const {
    const CGridCtrl* g = grid();
    if (!g || column < 0 || column >= columnCount() || rowCount() == 0)
        return false;
    // The same rule applies to columns: every non-fixed cell down the column must be selected.
    for (int row = 0; row < rowCount(); ++row)
        if (!g->IsCellSelected(row + g->GetFixedRowCount(), column + g->GetFixedColumnCount()))
            return false;
    return true;
}

// Asks isRowSelected for each row, so the cost grows with rows × columns. selectedRowCount pays
// this cost too.
QList<int> GridAccessibleTable::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            rows.append(row);
    return rows;
}

QList<int> GridAccessibleTable::selectedColumns() const {
    QList<int> cols;
    for (int col = 0; col < columnCount(); ++col)
        if (isColumnSelected(col))
            cols.append(col);
    return cols;
}

// The event's details are ignored, and every cached cell is deleted. Later queries build fresh
// objects, so clients must not keep cell pointers across a model change.
void GridAccessibleTable::modelChange(QAccessibleTableModelChangeEvent*) {
    forgetCells();
}

// ---- a cell -----------------------------------------------------------------------------------------

GridAccessibleCell::GridAccessibleCell(GridWidget* w, int row, int col)
    : m_widget(w), m_row(row), m_col(col) {}

// The QPointer becomes null once the widget is destroyed. After that, every query below answers
// empty, null, -1 or invalid.
CGridCtrl* GridAccessibleCell::grid() const {
    return m_widget ? m_widget->grid() : nullptr;
}

bool GridAccessibleCell::isValid() const {
    const CGridCtrl* g = grid();
    return g && g->IsValid(m_row, m_col);
}

// Reports the top-level window that holds the grid widget.
QWindow* GridAccessibleCell::window() const {
    return m_widget ? m_widget->window()->windowHandle() : nullptr;
}

// Goes through Qt's lookup, which uses the factory for a GridWidget. The header lookups below
// depend on this to cast the result to GridAccessibleTable.
QAccessibleInterface* GridAccessibleCell::parent() const {
    return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
}

QString GridAccessibleCell::text(QAccessible::Text t) const {
    const CGridCtrl* g = grid();
    if (!g || !g->IsValid(m_row, m_col))
        return {};
    switch (t) {
    case QAccessible::Name:
    case QAccessible::Value:
        // Name and Value both give the item text, converted from the ANSI code page; every other
        // text kind is empty.
        return plat::AnsiToQString(g->GetItemText(m_row, m_col));
    default:
        return {};
    }
}

QRect GridAccessibleCell::rect() const {
    const CGridCtrl* g = grid();
    plat::CRect r;
    if (!g || !m_widget || !g->IsCellVisible(m_row, m_col) || !g->GetCellRect(m_row, m_col, &r))
        return {};
    const QPoint topLeft = m_widget->viewport()->mapToGlobal(QPoint(r.left, r.top));
    // The grid's rectangle includes its right and bottom pixels, so one is added to each size. For
    // example, left 10 and right 59 give a width of 50, placed in global coordinates.
    return QRect(topLeft, QSize(r.right - r.left + 1, r.bottom - r.top + 1));
}

QAccessible::Role GridAccessibleCell::role() const {
    const CGridCtrl* g = grid();
    // The fixed-row test comes first, so a corner cell that is fixed in both directions reports
    // ColumnHeader.
    if (g && m_row < g->GetFixedRowCount())
        return QAccessible::ColumnHeader;
    if (g && m_col < g->GetFixedColumnCount())
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State GridAccessibleCell::state() const {
    QAccessible::State s;
    const CGridCtrl* g = grid();
    if (!g || !g->IsValid(m_row, m_col)) {
        s.invalid = true;
        return s;
    }
    if (!g->IsCellVisible(m_row, m_col)) {
        s.invisible = true;
        s.offscreen = true;
    }
    // Header cells stop here, so they carry only the visibility flags and are never focusable,
    // selectable or editable.
    if (g->IsCellFixed(m_row, m_col))
        return s;
    s.focusable = true;
    s.selectable = g->IsSelectable();
    s.selected = g->IsCellSelected(m_row, m_col);
    // The focus cell is painted with the focus frame whether or not the grid has the keyboard focus:
    // it is the table's current cell (active), and focused while the grid has the focus.
    s.active = g->GetFocusCell() == CCellID(m_row, m_col);
    s.focused = s.active && m_widget && m_widget->hasFocus();
    s.readOnly = !g->IsCellEditable(m_row, m_col);
    s.editable = !s.readOnly;
    return s;
}

void* GridAccessibleCell::interface_cast(QAccessible::InterfaceType t) {
    const CGridCtrl* g = grid();
    // Header cells get no table-cell interface. This override does not call a base class, so any
    // other interface type gives nullptr.
    if (t == QAccessible::TableCellInterface && g && !g->IsCellFixed(m_row, m_col))
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool GridAccessibleCell::isSelected() const {
    const CGridCtrl* g = grid();
    return g && g->IsCellSelected(m_row, m_col);
}

QList<QAccessibleInterface*> GridAccessibleCell::columnHeaderCells() const {
    QList<QAccessibleInterface*> cells;
    const CGridCtrl* g = grid();
    // When the parent is not this table type, no header cells are returned.
    auto* table = dynamic_cast<GridAccessibleTable*>(parent());
    if (!g || !table)
        return cells;
    for (int row = 0; row < g->GetFixedRowCount(); ++row)
        if (QAccessibleInterface* cell = table->gridCell(row, m_col))
            cells.append(cell);
    return cells;
}

QList<QAccessibleInterface*> GridAccessibleCell::rowHeaderCells() const {
    QList<QAccessibleInterface*> cells;
    const CGridCtrl* g = grid();
    auto* table = dynamic_cast<GridAccessibleTable*>(parent());
    if (!g || !table)
        return cells;
    for (int col = 0; col < g->GetFixedColumnCount(); ++col)
        if (QAccessibleInterface* cell = table->gridCell(m_row, col))
            cells.append(cell);
    return cells;
}

int GridAccessibleCell::columnIndex() const {
    const CGridCtrl* g = grid();
    // Gives the table column, with the fixed columns taken away. A header-column cell would come
    // out negative, for example -1 for grid column 0 when there is one fixed column.
    return g ? m_col - g->GetFixedColumnCount() : -1;
}

int GridAccessibleCell::rowIndex() const {
    const CGridCtrl* g = grid();
    return g ? m_row - g->GetFixedRowCount() : -1;
}

} // namespace grid
