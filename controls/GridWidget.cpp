#include "controls/GridWidget.h"

#include "controls/GridCtrl.h"
#include "controls/TitleTip.h"
#include "platform/QtText.h"
#include "platform/Wnd.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

using namespace plat;

namespace grid {

namespace {

// The typed character as the framework reports it: ASCII, or the GBK bytes of a wider character with
// the lead byte high. 0 when the key types nothing (Delete's DEL included).
UINT CharCode(QChar c) {
    if (c.unicode() == 0x7F || c.isNull())
        return 0;
    if (c.unicode() < 0x80)
        return c.unicode();
    const std::string ansi = QStringToAnsi(QString(c));
    UINT code = 0;
    for (unsigned char b : ansi)
        code = (code << 8) | b;
    return code;
}

} // namespace

GridWidget::GridWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    for (bool vertical : {false, true}) {
        QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
        bar->setSingleStep(1);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, vertical](int action) { onBarAction(vertical, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, vertical] { onBarReleased(vertical); });
        connect(bar, &QAbstractSlider::valueChanged, this, [this] {
            if (m_grid)
                m_grid->ResetTopLeft();
        });
    }
}

GridWidget::~GridWidget() {
    if (m_grid)
        m_grid->WidgetDestroyed();
}

void GridWidget::setGrid(CGridCtrl* grid) {
    m_grid = grid;
    viewport()->update();
}

int GridWidget::trackPosition(bool vertical) const {
    const int i = vertical ? 1 : 0;
    if (m_inBarAction[i])
        return m_trackPos[i];
    return (vertical ? verticalScrollBar() : horizontalScrollBar())->sliderPosition();
}

void GridWidget::onBarAction(bool vertical, int action) {
    if (!m_grid)
        return;
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    UINT code = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = SB_TOP;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = SB_BOTTOM;
        break;
    case QAbstractSlider::SliderMove:
        code = SB_THUMBTRACK;
        break;
    default:
        return;
    }
    // The slider has already taken Qt's step; the grid decides the new position itself (steps are
    // rows and columns, not pixels), so the slider goes back to where it was and the handler moves it.
    const int i = vertical ? 1 : 0;
    m_trackPos[i] = bar->sliderPosition();
    bar->setSliderPosition(bar->value());
    m_inBarAction[i] = true;
    if (vertical)
        m_grid->OnVScroll(code, static_cast<UINT>(std::max(m_trackPos[i], 0)), nullptr);
    else
        m_grid->OnHScroll(code, static_cast<UINT>(std::max(m_trackPos[i], 0)), nullptr);
    m_inBarAction[i] = false;
}

void GridWidget::onBarReleased(bool vertical) {
    if (!m_grid)
        return;
    if (vertical)
        m_grid->OnVScroll(SB_ENDSCROLL, 0, nullptr);
    else
        m_grid->OnHScroll(SB_ENDSCROLL, 0, nullptr);
}

void GridWidget::scrollContentsBy(int, int) {
    // The grid invalidates what a scroll changes itself.
}

void GridWidget::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    if (!m_grid) {
        painter.fillRect(e->rect(), palette().color(QPalette::Window));
        return;
    }
    m_grid->OnDraw(&painter, e->rect());
    // The sizing line, two pixels, inverted over what lies beneath.
    const int line = m_grid->GetSizingLine();
    if (line >= 0) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (m_grid->GetMouseMode() == CGridCtrl::MouseSizingCol)
            painter.fillRect(QRect(line, 0, 2, viewport()->height()), Qt::white);
        else
            painter.fillRect(QRect(0, line, viewport()->width(), 2), Qt::white);
    }
}

void GridWidget::resizeEvent(QResizeEvent*) {
    if (m_grid)
        m_grid->OnSize(viewport()->width(), viewport()->height());
}

void GridWidget::keyPressEvent(QKeyEvent* e) {
    // Alt combinations are the window's (menus and mnemonics), as system keys are on the framework.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (!m_grid || ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier))) {
        e->ignore();
        return;
    }
    bool handled = false;
    const UINT vk = VirtualKeyOf(e);
    if (vk) {
        m_grid->BeginKeyEvent(e->modifiers());
        m_grid->OnKeyDown(vk, static_cast<UINT>(std::max(e->count(), 1)), 0);
        handled = m_grid->EndKeyEvent();
    }
    // The character the key types follows its key, as the framework's character message does.
    // Tab types a tab with or without Shift, whatever text the platform gives Shift+Tab.
    const QString text = vk == VK_TAB ? QStringLiteral("\t") : e->text();
    if (m_grid && !text.isEmpty()) {
        if (const UINT ch = CharCode(text.at(0))) {
            m_grid->BeginKeyEvent(e->modifiers());
            m_grid->OnChar(ch, 1, 0);
            handled = m_grid->EndKeyEvent() || handled;
        }
    }
    e->setAccepted(handled);
}

void GridWidget::inputMethodEvent(QInputMethodEvent* e) {
    if (m_grid) {
        for (QChar c : e->commitString()) {
            if (!m_grid)
                break;
            if (const UINT ch = CharCode(c))
                m_grid->OnImeChar(ch, 1);
        }
    }
    e->accept();
}

void GridWidget::wheelEvent(QWheelEvent* e) {
    // The wheel scrolls rows only, never columns.
    const int delta = std::clamp(e->angleDelta().y(), -32768, 32767);
    if (m_grid && delta != 0) {
        const QPoint p = e->position().toPoint();
        m_grid->OnMouseWheel(0, static_cast<short>(delta), CPoint(p.x(), p.y()));
    }
    e->accept();
}

void GridWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!m_grid)
        return;
    const QPoint p = e->position().toPoint();
    m_grid->OnMouseMove(e->buttons() & Qt::LeftButton ? 1u : 0u, CPoint(p.x(), p.y()));
    if (m_grid)
        m_grid->OnSetCursor(CPoint(p.x(), p.y()));
}

namespace {

CGridCtrl::UINT MouseFlags(const QMouseEvent* e) {
    CGridCtrl::UINT f = 0;
    if (e->buttons() & Qt::LeftButton)
        f |= CGridCtrl::kMouseLeft;
    if (e->buttons() & Qt::RightButton)
        f |= CGridCtrl::kMouseRight;
    if (e->modifiers() & Qt::ShiftModifier)
        f |= CGridCtrl::kMouseShift;
    if (e->modifiers() & Qt::ControlModifier)
        f |= CGridCtrl::kMouseCtrl;
    return f;
}

} // namespace

// The button handlers work from the event's own position, never from where the pointer is now.
void GridWidget::mousePressEvent(QMouseEvent* e) {
    if (!m_grid)
        return;
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        m_grid->OnLButtonDown(MouseFlags(e), CPoint(p.x(), p.y()));
    e->accept();
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!m_grid)
        return;
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        m_grid->OnLButtonUp(MouseFlags(e), CPoint(p.x(), p.y()));
    else if (e->button() == Qt::RightButton)
        m_grid->OnRButtonUp(MouseFlags(e), CPoint(p.x(), p.y()));
    e->accept();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!m_grid)
        return;
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        m_grid->OnLButtonDblClk(MouseFlags(e), CPoint(p.x(), p.y()));
    e->accept();
}

void GridWidget::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // Losing the focus in the middle of sizing ends it cleanly; the in-place editor taking the focus
    // is no loss.
    if (m_grid && e->reason() != Qt::PopupFocusReason && m_grid->IsLButtonDown() &&
        (m_grid->GetMouseMode() == CGridCtrl::MouseSizingCol ||
         m_grid->GetMouseMode() == CGridCtrl::MouseSizingRow))
        m_grid->CancelMouseMode();
}

void GridWidget::leaveEvent(QEvent* e) {
    QAbstractScrollArea::leaveEvent(e);
    // Leaving the grid hides the tip, unless the mouse went onto the tip itself.
    if (m_grid && m_grid->GetTitleTip() && !m_grid->GetTitleTip()->underMouse())
        m_grid->HideTitleTip();
}

void GridWidget::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    if (m_grid)
        m_grid->NotifyAccessibleFocus();
}

void GridWidget::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (!m_grid)
        return;
    switch (e->type()) {
    case QEvent::FontChange:
        m_grid->OnSetFont(font());
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        m_grid->OnSysColorChange();
        break;
    default:
        break;
    }
}

QRegion GridWidget::gapsBesideBars() const {
    QRegion gaps = QRegion(rect()).subtracted(frameRect());
    if (gaps.isEmpty())
        return gaps;
    for (const QObject* child : children())
        if (const auto* w = qobject_cast<const QWidget*>(child); w && w->isVisible())
            gaps -= w->geometry();
    return gaps;
}

bool GridWidget::event(QEvent* e) {
    // A style that frames only the contents leaves a gap between the frame and the scroll bars. It
    // belongs to the grid: it takes the grid's background colour, as the area past the last cell
    // does, before the corner and the frame are drawn over their own parts.
    if (e->type() == QEvent::Paint && m_grid) {
        const QRegion gap = static_cast<QPaintEvent*>(e)->region().intersected(gapsBesideBars());
        if (!gap.isEmpty()) {
            QPainter painter(this);
            const QColor colour = ToQColor(m_grid->GetGridBkColor());
            for (const QRect& r : gap)
                painter.fillRect(r, colour);
        }
    }
    // Keys the grid acts on are its own while it has the focus, before any window shortcut.
    if (e->type() == QEvent::ShortcutOverride && m_grid) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        const int key = k->key();
        const bool ctrl = mods == Qt::ControlModifier;
        const bool shift = mods == Qt::ShiftModifier;
        if ((ctrl && (key == Qt::Key_A || key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_V ||
                      key == Qt::Key_Insert)) ||
            (shift && key == Qt::Key_Insert) ||
            (mods == Qt::NoModifier && (key == Qt::Key_Delete || key == Qt::Key_F2))) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool GridWidget::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab are the grid's keys while it handles Tab (the framework's "wants tab"); the
    // grid itself passes Tab on when Tab leaves the grid.
    if (m_grid && (m_grid->OnGetDlgCode() & DLGC_WANTTAB))
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

} // namespace grid
