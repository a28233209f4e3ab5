// Drag and drop on the grid: starting a drag of the selection's text, the drop target's answers while
// something is dragged over the cells, the drop highlight, and the drop itself.
#include "controls/GridCtrl.h"
#include "controls/GridDropTarget.h"

#include "controls/GridWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace plat;
using namespace grid;

namespace {

// Every grid shares this one runner, held in a function-local static. While it is empty,
// OnBeginDrag runs a QDrag on the grid widget instead.
CGridCtrl::DragRunner& Runner() {
    static CGridCtrl::DragRunner runner;
    return runner;
}

// Link and any other action count as no drop.
UINT EffectOf(Qt::DropAction a) {
    switch (a) {
    case Qt::CopyAction:
        return CGridCtrl::kDropCopy;
    case Qt::MoveAction:
        return CGridCtrl::kDropMove;
    default:
        return CGridCtrl::kDropNone;
    }
}

// Only an exact copy or move maps to an action, so a word holding both bits, or neither, gives
// IgnoreAction.
Qt::DropAction ActionOf(UINT effect) {
    return effect == CGridCtrl::kDropCopy   ? Qt::CopyAction
           : effect == CGridCtrl::kDropMove ? Qt::MoveAction
                                            : Qt::IgnoreAction;
}

bool g_registering = false; // one registration at a time, process-wide

} // namespace

// From now on the runner replaces the platform drag for every grid. It gets the drag data and
// returns a kDrop effect. It does not keep the data, which OnBeginDrag deletes afterwards.
void CGridCtrl::SetDragRunner(DragRunner runner) {
    Runner() = std::move(runner);
}

void CGridCtrl::OnBeginDrag() {
    if (!m_bAllowDragAndDrop && m_CurCol == -1)
        return;
    // A column drag carries empty data. A cell drag carries the selection's text, and a null
    // result ends the drag before the owner is told.
    QMimeData* data = m_CurCol >= 0 ? new QMimeData : CopyTextFromGrid();
    if (!data)
        return;
    const CCellRange sel = GetSelectedCellRange();
    // The owner hears of the drag at the selection's top-left cell.
    SendMessageToParent(sel.GetMinRow(), sel.GetMinCol(), kGridBeginDrag);
    m_MouseMode = MouseDragging;
    m_bLMouseButtonDown = false;
    UINT effect = kDropNone;
    if (Runner()) {
        effect = Runner()(*this, data);
        delete data;
    } else if (m_widget) {
        // The QDrag takes the data and is parented to the widget. exec blocks until the drop ends,
        // offering copy or move with move as the default.
        auto* drag = new QDrag(m_widget.data());
        drag->setMimeData(data);
        effect = EffectOf(drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction));
    } else {
        delete data;
    }
    // A move removes the dragged text only after exec or the runner has returned, so a drop on
    // this same grid has already pasted it.
    if (effect & kDropMove)
        CutSelectedText();
    // A drop into this grid has already reset the mode in OnDrop. This covers a drag that ended
    // elsewhere or was refused, and leaves alone any other mode set in the meantime.
    if (m_MouseMode == MouseDragging)
        m_MouseMode = MouseNothing;
}

UINT CGridCtrl::OnDragEnter(const QMimeData* data, bool ctrl, CPoint point) {
    // A column drag also looks up cells in the fixed rows.
    const CCellID cell = GetCellFromPt(point, m_CurCol >= 0);
    m_LastDragOverCell = cell;
    // A text drag needs drag and drop allowed, text in the data and an editable cell under the
    // point. A row-mode grid refuses it outright.
    if (m_CurCol < 0) {
        if (!m_bAllowDragAndDrop || !data || !data->hasText() || !IsValid(cell) || !IsCellEditable(cell))
            return kDropNone;
        // A grid without a row order cannot take a row.
        if (m_bDragRowMode)
            return kDropNone;
    } else if (!IsValid(cell) || cell.row >= GetFixedRowCount() || cell.col < GetFixedColumnCount()) {
        // A column drag away from the header's non-fixed cells is still taken, but no cell is
        // highlighted.
        return ctrl ? kDropCopy : kDropMove;
    }
    // m_LastDragOverCell was set above, so OnDragOver and OnDragLeave can later clear this
    // highlight.
    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | kCellDropHighlighted);
    RedrawCell(cell);
    return ctrl ? kDropCopy : kDropMove;
}

UINT CGridCtrl::OnDragOver(const QMimeData* data, bool ctrl, CPoint point) {
    const CCellID cell = GetCellFromPt(point, false);
    bool modeOk;
    if (m_CurCol >= 0)
        modeOk = cell.col >= GetFixedColumnCount() && cell.row >= 0 && cell.row < GetFixedRowCount();
    else if (m_bDragRowMode)
        modeOk = false; // rows cannot be dropped on a grid without a row order
    else
        modeOk = true;
    // Leaving the allowed area clears the highlight and forgets the cell, so a drop that follows
    // finds no target.
    if (!modeOk) {
        OnDragLeave();
        m_LastDragOverCell = CCellID(-1, -1);
        return kDropNone;
    }
    // Unlike OnDragEnter, this also requires the grid itself to be editable.
    if (m_CurCol < 0 && (!m_bAllowDragAndDrop || !m_bEditable || !data || !data->hasText() ||
                         !IsValid(cell) || !IsCellEditable(cell)))
        return kDropNone;
    // The highlight moves only when the cell changes: the old cell is cleared and redrawn before
    // the new one is marked.
    if (cell != m_LastDragOverCell) {
        if (IsValid(m_LastDragOverCell)) {
            SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                         GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) &
                             ~kCellDropHighlighted);
            RedrawCell(m_LastDragOverCell);
        }
        m_LastDragOverCell = cell;
        if (IsValid(cell)) {
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | kCellDropHighlighted);
            RedrawCell(cell);
        }
    }
    return ctrl ? kDropCopy : kDropMove;
}

// Only the highlight is cleared. m_LastDragOverCell is kept, because OnDrop calls this first and
// then drops on that cell.
void CGridCtrl::OnDragLeave() {
    if (IsValid(m_LastDragOverCell)) {
        SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                     GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~kCellDropHighlighted);
        RedrawCell(m_LastDragOverCell);
    }
}

// The target is the last cell dragged over, not the drop point, and the effect argument is not
// used. The result tells the drop target whether to accept.
bool CGridCtrl::OnDrop(const QMimeData* data, UINT, CPoint) {
    m_MouseMode = MouseNothing;
    OnDragLeave();
    if (m_CurCol >= 0) {
        // Columns keep their order: the grid offers no reordering.
        m_CurCol = -1;
        return false;
    }
    if (!m_bAllowDragAndDrop)
        return false;
    if (m_bDragRowMode)
        return false; // no row order to rearrange
    if (!m_bEditable || !IsValid(m_LastDragOverCell))
        return false;
    // A cell position with no cell object, or a read-only cell, refuses the drop.
    if (const CGridCellBase* cell = GetCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
        !cell || cell->IsReadOnly())
        return false;
    return PasteTextToGrid(m_LastDragOverCell.row, m_LastDragOverCell.col, data, false);
}

// ---- CGridDropTarget ---------------------------------------------------------------------------------

CGridDropTarget::CGridDropTarget() = default;

// Revoking here unhooks the filter and drop acceptance from the viewport before this object is
// gone.
CGridDropTarget::~CGridDropTarget() {
    Revoke();
}

bool CGridDropTarget::Register(CGridCtrl* grid) {
    // The process-wide flag refuses a Register that begins while another is still running.
    if (m_bRegistered || g_registering || !grid || !grid->GridWidget())
        return false;
    g_registering = true;
    m_pGridCtrl = grid;
    // The viewport, not the grid widget, receives the drag events, so it gets both the drop
    // acceptance and the filter.
    m_client = grid->GridWidget()->viewport();
    m_client->setAcceptDrops(true);
    m_client->installEventFilter(this);
    m_bRegistered = true;
    g_registering = false;
    return true;
}

// m_client is a QPointer, so once the viewport is destroyed the unhooking is skipped. The grid
// pointer is left set.
void CGridDropTarget::Revoke() {
    if (m_client) {
        m_client->removeEventFilter(this);
        m_client->setAcceptDrops(false);
    }
    m_bRegistered = false;
}

bool CGridDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
        type != QEvent::Drop)
        return false;
    // If the grid has no widget, or has since replaced the viewport this filter sits on, the event
    // goes on unhandled.
    if (watched != m_client || !m_pGridCtrl || !m_pGridCtrl->GridWidget() ||
        m_pGridCtrl->GridWidget()->viewport() != m_client)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto* e = static_cast<QDragMoveEvent*>(event);
        const QPoint p = e->position().toPoint();
        // Ctrl asks for a copy and anything else for a move, matching the effects the grid
        // returns.
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        const CGridCtrl::UINT effect =
            event->type() == QEvent::DragEnter
                ? m_pGridCtrl->OnDragEnter(e->mimeData(), ctrl, CGridCtrl::CPoint(p.x(), p.y()))
                : m_pGridCtrl->OnDragOver(e->mimeData(), ctrl, CGridCtrl::CPoint(p.x(), p.y()));
        if (effect == CGridCtrl::kDropNone) {
            e->setDropAction(Qt::IgnoreAction);
            // The enter is taken all the same, so the moves keep coming and a cell further on can
            // still take the drop; each refused move says "no drop here".
            if (event->type() == QEvent::DragEnter)
                e->accept();
            else
                e->ignore();
        } else {
            e->setDropAction(ActionOf(effect));
            e->accept();
        }
        // Handled drag events are consumed, so the viewport never sees them.
        return true;
    }
    case QEvent::DragLeave:
        m_pGridCtrl->OnDragLeave();
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const QPoint p = e->position().toPoint();
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        const CGridCtrl::UINT effect = ctrl ? CGridCtrl::kDropCopy : CGridCtrl::kDropMove;
        // Accepting with the action tells the source what happened. A QDrag started by OnBeginDrag
        // gets a move back this way and then removes its text.
        if (m_pGridCtrl->OnDrop(e->mimeData(), effect, CGridCtrl::CPoint(p.x(), p.y()))) {
            e->setDropAction(ActionOf(effect));
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}
