// The grid as assistive technology sees it: a table (QAccessibleTableInterface) whose rows and
// columns are the grid's non-fixed ones, whose column headers are the fixed rows' texts and row
// headers the fixed columns' texts, and whose focus child is the focus cell (active, and focused
// while the grid has the keyboard focus). Every cell of the grid,
// fixed ones included, is a child (row by row); a non-fixed cell is a table cell.
//
// Cell objects hold only their coordinates and read the grid on every question, so they never point
// at a cell that has gone; a cell past the counts answers as invalid.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>

class CGridCtrl;

namespace grid {

class GridWidget;

// Installed with QAccessible::installFactory by CGridCtrl::RegisterWindowClass.
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

class GridAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessibleTable(GridWidget* w);
    ~GridAccessibleTable() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The grid is read, not driven, through this interface.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    CGridCtrl* grid() const;
    GridWidget* gridWidget() const;
    // The child for a cell in the grid's own coordinates (fixed rows and columns included).
    QAccessibleInterface* gridCell(int row, int col) const;

private:
    void forgetCells() const;
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

class GridAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridAccessibleCell(GridWidget* w, int row, int col);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int gridRow() const { return m_row; }
    int gridCol() const { return m_col; }

private:
    CGridCtrl* grid() const;
    QPointer<GridWidget> m_widget;
    int m_row;
    int m_col;
};

} // namespace grid
