// Report-view list controls: the layer's list (row states reported the framework's way) and its
// wrapper CListCtrl.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QAccessible>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeWidget>
#include <QVarLengthArray>
#include <algorithm>
#include <functional>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace plat {
namespace detail {

namespace {

// Row states: each row's reported LVIS_SELECTED / LVIS_FOCUSED bits live in its item, and the rows
// whose bits are not zero are also kept in a short list of persistent indexes, so that comparing the
// reported states with Qt's selection looks at those rows and the selected ones only, never at every
// row: filling, refilling and emptying a list of a thousand rows takes no pass over its rows per row.
class ListWidget : public QTreeWidget, public RedrawControl {
public:
    ListWidget(QWidget* parent, DWORD style);
    // Compares the rows' reported states with the selection and focus row, and reports each
    // difference: losses first, then gains, each in row order.
    void Reconcile();
    UINT StoredState(int row) const;
    void SetStoredState(int row, UINT state);
    // The rows whose reported state has any of `bits`, in row order.
    std::vector<int> RowsWithState(UINT bits) const;
    // Removes row `row` the framework's way: no other row gets selected or focused for it.
    void RemoveRow(int row);
    void RemoveAllRows();
    void SetRedraw(bool redraw) override;
    ~ListWidget() override;

    // Rows appended while the list's redraw is off (CWnd::SetRedraw) wait here, outside Qt's model,
    // so a refill of many rows costs no per-row and per-cell signals; Flush gives them to Qt in one
    // insertion. Every operation on the list that needs Qt's rows flushes first. A waiting row has
    // no state (setting one flushes).
    bool batching = false;
    std::vector<QTreeWidgetItem*> pending;
    void Flush();
    int RowCount() const { return topLevelItemCount() + static_cast<int>(pending.size()); }
    // Row `row` whether given to Qt or waiting; null when there is no such row.
    QTreeWidgetItem* ItemAt(int row) const;
    // A cell's new text: the view repaints, and assistive technology hears of it, without the
    // per-cell model signal that costs more than the text itself in a refill.
    void SetCellText(QTreeWidgetItem* item, int row, int column, const QString& text);

    QPersistentModelIndex focusRow;
    int inCode = 0;
    DWORD exStyle = 0;
    struct Column {
        int format = LVCFMT_LEFT;
        bool fixed = false;
    };
    std::vector<Column> columns;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UserOp(const std::function<void()>& op);
    void NotifyMouse(int code, QMouseEvent* e);
    int m_userOp = 0;
    bool m_currentMoved = false;
    bool m_skipRelease = false;
    int m_reconcileDepth = 0;
    std::vector<QPersistentModelIndex> m_stated; // rows whose reported state is not zero
};

} // namespace

// ---- list view ----------------------------------------------------------------------------------

namespace {
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole;

// The cells of the list: their height and their painting.
//
// Every row is as high as a row of Chinese text needs. The rows share one height (the list asks the
// first row only), and a Latin first row alone would clip the Chinese glyphs of the rows below,
// which the fallback font draws taller.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem probe(option);
        initStyleOption(&probe, index);
        probe.text = QStringLiteral("中Ag");
        probe.features |= QStyleOptionViewItem::HasDisplay;
        const QWidget* w = option.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        size.setHeight(std::max(
            size.height(), style->sizeFromContents(QStyle::CT_ItemViewItem, &probe, QSize(), w).height()));
        return size;
    }
    // A cell holds one line of plain text, so it is drawn the way the style draws such a cell (the
    // selection panel, the text in the selection's or the text colour, elided on the right, inside
    // the style's text margins) without the style's general path, which lays the text out for
    // wrapping and looks for icons and check boxes in every cell: that path made painting a full
    // list cost twice what a plain table costs. The row's focus frame stays the view's.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        QPalette::ColorGroup group =
            (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        if (selected)
            p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QWidget* w = option.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = option.rect.adjusted(margin, 0, -margin, 0);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment horizontal =
            align.isValid() ? Qt::Alignment(align.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        const QPen pen = p->pen();
        p->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(r, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(text, option.textElideMode, r.width()));
        p->setPen(pen);
    }
};
} // namespace

ListWidget::ListWidget(QWidget* parent, DWORD style) : QTreeWidget(parent) {
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setItemDelegate(new CellDelegate(this));
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (inCode == 0 && m_userOp == 0)
            Reconcile();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_userOp > 0)
            m_currentMoved = true;
    });
}

ListWidget::~ListWidget() {
    qDeleteAll(pending);
}

QTreeWidgetItem* ListWidget::ItemAt(int row) const {
    const int given = topLevelItemCount();
    if (row < 0 || row >= RowCount())
        return nullptr;
    return row < given ? topLevelItem(row) : pending[static_cast<std::size_t>(row - given)];
}

void ListWidget::Flush() {
    if (pending.empty())
        return;
    ++inCode;
    const QList<QTreeWidgetItem*> items(pending.begin(), pending.end());
    pending.clear();
    addTopLevelItems(items);
    --inCode;
}

UINT ListWidget::StoredState(int row) const {
    QTreeWidgetItem* it = ItemAt(row);
    return it ? it->data(0, kStateRole).toUInt() : 0;
}

void ListWidget::SetStoredState(int row, UINT state) {
    QTreeWidgetItem* it = topLevelItem(row);
    if (!it)
        return;
    it->setData(0, kStateRole, state);
    std::erase_if(m_stated, [row](const QPersistentModelIndex& i) { return !i.isValid() || i.row() == row; });
    if (state)
        m_stated.emplace_back(model()->index(row, 0));
}

std::vector<int> ListWidget::RowsWithState(UINT bits) const {
    std::vector<int> rows;
    for (const QPersistentModelIndex& i : m_stated)
        if (i.isValid() && (StoredState(i.row()) & bits))
            rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListWidget::Reconcile() {
    if (m_reconcileDepth > 16)
        return;
    ++m_reconcileDepth;
    QPointer<ListWidget> alive(this);
    auto desired = [this](int row) {
        UINT s = 0;
        if (selectionModel()->isRowSelected(row, QModelIndex()))
            s |= LVIS_SELECTED;
        if (focusRow.isValid() && focusRow.row() == row)
            s |= LVIS_FOCUSED;
        return s;
    };
    auto report = [this](int row, UINT oldState, UINT newState) {
        SetStoredState(row, newState);
        NMLISTVIEW nm;
        nm.iItem = row;
        nm.uOldState = oldState;
        nm.uNewState = newState;
        nm.uChanged = LVIF_STATE;
        if (QTreeWidgetItem* it = topLevelItem(row))
            nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
        SendNotifyToParent(this, LVN_ITEMCHANGED, &nm);
    };
    // The rows that may differ: those reported with a state, those Qt has selected, the focus row.
    // Held as persistent indexes, so a handler that inserts or deletes rows does not mislead the rest.
    std::vector<QPersistentModelIndex> rows;
    {
        std::vector<int> numbers = RowsWithState(LVIS_SELECTED | LVIS_FOCUSED);
        for (const QModelIndex& i : selectionModel()->selectedRows())
            numbers.push_back(i.row());
        if (focusRow.isValid())
            numbers.push_back(focusRow.row());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (int row : numbers)
            rows.emplace_back(model()->index(row, 0));
    }
    // Rows that lose a state are reported before rows that gain one, so a handler that looks for the
    // first selected row never sees the old row once more after the new one.
    for (const QPersistentModelIndex& i : rows) {
        if (!alive)
            break;
        if (!i.isValid())
            continue;
        const UINT stored = StoredState(i.row());
        const UINT want = desired(i.row());
        if (stored & ~want)
            report(i.row(), stored, stored & want);
    }
    for (const QPersistentModelIndex& i : rows) {
        if (!alive)
            break;
        if (!i.isValid())
            continue;
        const UINT stored = StoredState(i.row());
        const UINT want = desired(i.row());
        if (want & ~stored)
            report(i.row(), stored, want);
    }
    if (alive)
        --m_reconcileDepth;
}

void ListWidget::RemoveRow(int row) {
    Flush();
    ++inCode;
    if (focusRow.isValid() && focusRow.row() == row)
        focusRow = QPersistentModelIndex();
    // Qt moves its current row off a row that goes, and in a single-selection list selects the row it
    // moves to; the framework moves nothing. Without a current row there Qt leaves the rest alone.
    if (currentIndex().isValid() && currentIndex().row() == row)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    delete takeTopLevelItem(row);
    std::erase_if(m_stated, [](const QPersistentModelIndex& i) { return !i.isValid(); });
    if (focusRow.isValid() && currentIndex() != QModelIndex(focusRow))
        selectionModel()->setCurrentIndex(focusRow, QItemSelectionModel::NoUpdate);
    --inCode;
}

void ListWidget::RemoveAllRows() {
    ++inCode;
    qDeleteAll(pending);
    pending.clear();
    focusRow = QPersistentModelIndex();
    m_stated.clear();
    clear();
    --inCode;
}

// While the owner refills the list nothing is painted and nothing is told to assistive technology
// cell by cell, and appended rows wait outside Qt's model; when it is done the rows go to Qt at once,
// the list is laid out and painted once, and its contents reported as new.
void ListWidget::SetRedraw(bool redraw) {
    batching = !redraw;
    if (!redraw) {
        setUpdatesEnabled(false);
        return;
    }
    Flush();
    executeDelayedItemsLayout(); // laid out before it is painted, so it is painted once
    setUpdatesEnabled(true);
    viewport()->update();
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

void ListWidget::SetCellText(QTreeWidgetItem* item, int row, int column, const QString& text) {
    if (!item->treeWidget()) { // a row still waiting: nobody to tell
        item->setText(column, text);
        return;
    }
    {
        const QSignalBlocker quiet(model());
        item->setText(column, text);
    }
    if (!updatesEnabled())
        return;
    viewport()->update();
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(row);
        event.setLastRow(row);
        event.setFirstColumn(column);
        event.setLastColumn(column);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

void ListWidget::UserOp(const std::function<void()>& op) {
    Flush();
    QPointer<ListWidget> alive(this);
    ++m_userOp;
    m_currentMoved = false;
    op();
    if (!alive)
        return;
    --m_userOp;
    if (m_currentMoved) {
        const QModelIndex cur = currentIndex();
        focusRow =
            cur.isValid() ? QPersistentModelIndex(model()->index(cur.row(), 0)) : QPersistentModelIndex();
    }
    Reconcile();
}

void ListWidget::NotifyMouse(int code, QMouseEvent* e) {
    NMITEMACTIVATE nm;
    const QModelIndex idx = indexAt(e->position().toPoint());
    nm.iItem = idx.isValid() ? idx.row() : -1;
    nm.iSubItem = idx.isValid() ? idx.column() : 0;
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    nm.ptAction = CPoint(p.x(), p.y());
    if (QTreeWidgetItem* it = topLevelItem(nm.iItem))
        nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
    CursorOverride cursor(e->globalPosition().toPoint());
    SendNotifyToParent(this, code, &nm);
}

void ListWidget::mousePressEvent(QMouseEvent* e) {
    UserOp([&] { QTreeWidget::mousePressEvent(e); });
}

void ListWidget::mouseMoveEvent(QMouseEvent* e) {
    UserOp([&] { QTreeWidget::mouseMoveEvent(e); });
}

void ListWidget::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<ListWidget> alive(this);
    UserOp([&] { QTreeWidget::mouseReleaseEvent(e); });
    if (!alive)
        return;
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    if (e->button() == Qt::LeftButton)
        NotifyMouse(NM_CLICK, e);
    else if (e->button() == Qt::RightButton)
        NotifyMouse(NM_RCLICK, e);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<ListWidget> alive(this);
    UserOp([&] { QTreeWidget::mouseDoubleClickEvent(e); });
    if (!alive)
        return;
    m_skipRelease = true;
    if (e->button() == Qt::LeftButton)
        NotifyMouse(NM_DBLCLK, e);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    UserOp([&] { QTreeWidget::keyPressEvent(e); });
}

void ListWidget::drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTreeWidget::drawRow(p, option, index);
    if (!(exStyle & LVS_EX_GRIDLINES))
        return;
    // The row's bottom line and the right edge of each column in view, drawn in one go.
    const QRect r = option.rect;
    const int viewWidth = viewport()->width();
    QVarLengthArray<QLine, 32> lines;
    lines.append(QLine(r.left(), r.bottom(), r.right(), r.bottom()));
    for (int c = 0; c < columnCount(); ++c) {
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        if (x >= 0 && x < viewWidth)
            lines.append(QLine(x, r.top(), x, r.bottom()));
    }
    p->save();
    p->setPen(palette().color(QPalette::Midlight));
    p->drawLines(lines.constData(), static_cast<int>(lines.size()));
    p->restore();
}

// A press on a column divider asks the owner first (HDN_BEGINTRACK); a non-zero answer refuses it.
bool ListWidget::eventFilter(QObject* o, QEvent* e) {
    if (o == header()->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        QHeaderView* h = header();
        const int x = me->position().toPoint().x();
        // The section whose divider is under the pointer, chosen as QHeaderView chooses it.
        int handle = -1;
        const int visual = h->visualIndexAt(x);
        if (visual >= 0) {
            const int logical = h->logicalIndex(visual);
            const int start = h->sectionViewportPosition(logical);
            const int grip = h->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, h);
            if (x < start + grip) {
                for (int v = visual - 1; v >= 0; --v)
                    if (!h->isSectionHidden(h->logicalIndex(v))) {
                        handle = h->logicalIndex(v);
                        break;
                    }
            } else if (x > start + h->sectionSize(logical) - grip) {
                handle = logical;
            }
        }
        if (handle >= 0 && h->sectionResizeMode(handle) == QHeaderView::Interactive) {
            NMHEADER nm;
            nm.iItem = handle;
            nm.iButton = 0;
            if (SendNotifyToParent(this, HDN_BEGINTRACK, &nm) != 0)
                return true;
        }
    }
    return QTreeWidget::eventFilter(o, e);
}

QWidget* CreateListWidget(QWidget* parent, DWORD style) {
    return new ListWidget(parent, style);
}

} // namespace detail

using namespace detail;

// ---- CListCtrl ----------------------------------------------------------------------------------

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    auto* l = As<ListWidget>(this);
    if (!l)
        return 0;
    const DWORD old = l->exStyle;
    l->exStyle = exStyle;
    l->header()->setSectionsMovable(exStyle & LVS_EX_HEADERDRAGDROP);
    l->viewport()->update();
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    auto* l = As<ListWidget>(this);
    return l ? l->exStyle : 0;
}

namespace {
Qt::Alignment AlignOf(int format) {
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void ShiftColumns(ListWidget* l, int from, int to) {
    // Moves texts and alignments of column `from` to `to` for the header and every row.
    QTreeWidgetItem* h = l->headerItem();
    h->setText(to, h->text(from));
    h->setTextAlignment(to, Qt::Alignment(h->textAlignment(from)));
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = l->topLevelItem(r);
        it->setText(to, it->text(from));
        it->setData(to, Qt::TextAlignmentRole, it->data(from, Qt::TextAlignmentRole));
    }
}
} // namespace

int CListCtrl::InsertColumn(int col, const std::string& heading, int format, int width) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0)
        return -1;
    l->Flush();
    ++l->inCode;
    const int n = l->columnCount();
    col = std::min(col, n);
    std::vector<int> widths;
    for (int c = 0; c < n; ++c)
        widths.push_back(l->header()->sectionSize(c));
    l->setColumnCount(n + 1);
    for (int c = n; c > col; --c)
        ShiftColumns(l, c - 1, c);
    // The framework aligns column 0 to the left whatever its format says.
    const int fmt = col == 0 ? LVCFMT_LEFT : format;
    l->columns.insert(l->columns.begin() + col, ListWidget::Column{fmt, false});
    widths.insert(widths.begin() + col,
                  width >= 0 ? width : l->fontMetrics().horizontalAdvance(AnsiToQString(heading)) + 12);
    QTreeWidgetItem* h = l->headerItem();
    h->setText(col, AnsiToQString(heading));
    h->setTextAlignment(col, AlignOf(fmt));
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        l->topLevelItem(r)->setText(col, QString());
        l->topLevelItem(r)->setTextAlignment(col, AlignOf(fmt));
    }
    for (int c = 0; c <= n; ++c) {
        l->header()->setSectionResizeMode(
            c, l->columns[static_cast<size_t>(c)].fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        l->header()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
    --l->inCode;
    return col;
}

bool CListCtrl::DeleteColumn(int col) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return false;
    l->Flush();
    ++l->inCode;
    const int n = l->columnCount();
    std::vector<int> widths;
    for (int c = 0; c < n; ++c)
        widths.push_back(l->header()->sectionSize(c));
    for (int c = col; c + 1 < n; ++c)
        ShiftColumns(l, c + 1, c);
    l->setColumnCount(n - 1);
    widths.erase(widths.begin() + col);
    l->columns.erase(l->columns.begin() + col);
    for (int c = 0; c < n - 1; ++c) {
        l->header()->setSectionResizeMode(
            c, l->columns[static_cast<size_t>(c)].fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        l->header()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
    --l->inCode;
    return true;
}

int CListCtrl::GetColumnCount() const {
    auto* l = As<ListWidget>(this);
    return l ? l->columnCount() : 0;
}

bool CListCtrl::SetColumnWidth(int col, int width) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return false;
    l->header()->resizeSection(col, std::max(0, width));
    return true;
}

int CListCtrl::GetColumnWidth(int col) const {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return 0;
    return l->header()->sectionSize(col);
}

std::string CListCtrl::GetColumnHeading(int col) const {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return {};
    return QStringToAnsi(l->headerItem()->text(col));
}

void CListCtrl::SetColumnFixedWidth(int col, bool fixed) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return;
    l->columns[static_cast<size_t>(col)].fixed = fixed;
    l->header()->setSectionResizeMode(col, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
}

int CListCtrl::InsertItem(int row, const std::string& text) {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0)
        return -1;
    // A new row has no state and no item data (both read as 0); left-aligned columns need no setting.
    auto* it = new QTreeWidgetItem;
    for (int c = 1; c < l->columnCount(); ++c)
        if (const int format = l->columns[static_cast<size_t>(c)].format; format != LVCFMT_LEFT)
            it->setTextAlignment(c, AlignOf(format));
    it->setText(0, AnsiToQString(text));
    if (l->batching && row >= l->RowCount()) {
        l->pending.push_back(it);
        return l->RowCount() - 1;
    }
    l->Flush();
    ++l->inCode;
    row = std::min(row, l->topLevelItemCount());
    // Qt keeps its selection on the rows it was on, as the framework does.
    l->insertTopLevelItem(row, it);
    --l->inCode;
    return row;
}

bool CListCtrl::SetItemText(int row, int subItem, const std::string& text) {
    auto* l = As<ListWidget>(this);
    if (!l || subItem < 0 || subItem >= std::max(1, l->columnCount()))
        return false;
    QTreeWidgetItem* it = l->ItemAt(row);
    if (!it)
        return false;
    l->SetCellText(it, row, subItem, AnsiToQString(text));
    return true;
}

std::string CListCtrl::GetItemText(int row, int subItem) const {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0 || subItem < 0 || subItem >= std::max(1, l->columnCount()))
        return {};
    QTreeWidgetItem* it = l->ItemAt(row);
    return it ? QStringToAnsi(it->text(subItem)) : std::string();
}

bool CListCtrl::DeleteItem(int row) {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0 || row >= l->RowCount())
        return false;
    l->RemoveRow(row);
    return true;
}

bool CListCtrl::DeleteAllItems() {
    auto* l = As<ListWidget>(this);
    if (!l)
        return false;
    l->RemoveAllRows();
    return true;
}

int CListCtrl::GetItemCount() const {
    auto* l = As<ListWidget>(this);
    return l ? l->RowCount() : 0;
}

bool CListCtrl::SetItemData(int row, DWORD_PTR data) {
    auto* l = As<ListWidget>(this);
    QTreeWidgetItem* it = l ? l->ItemAt(row) : nullptr;
    if (!it)
        return false;
    ++l->inCode;
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    --l->inCode;
    return true;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    auto* l = As<ListWidget>(this);
    QTreeWidgetItem* it = l ? l->ItemAt(row) : nullptr;
    return it ? static_cast<DWORD_PTR>(it->data(0, kDataRole).toULongLong()) : 0;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    auto* l = As<ListWidget>(this);
    if (!l)
        return false;
    l->Flush();
    const int n = l->topLevelItemCount();
    if (row >= n || row < -1)
        return false;
    mask &= (LVIS_SELECTED | LVIS_FOCUSED);
    const int first = row < 0 ? 0 : row, last = row < 0 ? n - 1 : row;
    ++l->inCode;
    QItemSelectionModel* sm = l->selectionModel();
    const int lastCol = std::max(0, l->columnCount() - 1);
    if ((mask & LVIS_SELECTED) && n > 0) {
        const QItemSelection range(l->model()->index(first, 0), l->model()->index(last, lastCol));
        if (state & LVIS_SELECTED) {
            const bool single = l->selectionMode() == QAbstractItemView::SingleSelection;
            const QItemSelection one(l->model()->index(last, 0), l->model()->index(last, lastCol));
            sm->select(single ? one : range,
                       (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                           QItemSelectionModel::Rows);
        } else {
            sm->select(range, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
    if (mask & LVIS_FOCUSED) {
        if (state & LVIS_FOCUSED) {
            if (n > 0) {
                l->focusRow = QPersistentModelIndex(l->model()->index(last, 0));
                sm->setCurrentIndex(l->focusRow, QItemSelectionModel::NoUpdate);
            }
        } else if (l->focusRow.isValid() && (row < 0 || l->focusRow.row() == row)) {
            l->focusRow = QPersistentModelIndex();
        }
    }
    --l->inCode;
    l->Reconcile();
    return true;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
    auto* l = As<ListWidget>(this);
    return l ? (l->StoredState(row) & mask) : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return -1;
    const UINT want = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    const int first = std::max(0, start + 1);
    if (want == 0)
        return first < l->RowCount() ? first : -1;
    for (int r : l->RowsWithState(want))
        if (r >= first && (l->StoredState(r) & want) == want)
            return r;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    auto* l = As<ListWidget>(this);
    return l ? static_cast<UINT>(l->RowsWithState(LVIS_SELECTED).size()) : 0;
}

bool CListCtrl::EnsureVisible(int row, bool) {
    auto* l = As<ListWidget>(this);
    if (l)
        l->Flush();
    QTreeWidgetItem* it = l ? l->topLevelItem(row) : nullptr;
    if (!it)
        return false;
    l->scrollToItem(it, QAbstractItemView::EnsureVisible);
    return true;
}

int CListCtrl::HitTest(CPoint clientPoint) const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return -1;
    l->Flush();
    const QPoint vp = l->viewport()->mapFrom(l, QPoint(clientPoint.x, clientPoint.y));
    const QModelIndex idx = l->indexAt(vp);
    return idx.isValid() ? idx.row() : -1;
}

int CListCtrl::GetTopIndex() const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return 0;
    l->Flush();
    const QModelIndex idx = l->indexAt(QPoint(1, 1));
    return idx.isValid() ? idx.row() : 0;
}

} // namespace plat
