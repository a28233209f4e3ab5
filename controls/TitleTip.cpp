/*
 * Shows a borderless tool-tip window over a parent widget's cell when the cell's text, padded with
 * a blank on each side, is wider than the cell. `Create` must attach the parent before `Show` does
 * anything. `Show` stores the text, font, colours and the hover area in screen coordinates, and
 * `paintEvent` draws from them. Mouse moves outside the hover area, presses and keys hide the tip
 * and post the event onward, so the grid beneath still receives it.
 */
#include "controls/TitleTip.h"

#include "controls/GridDefs.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

using namespace plat;

// The ToolTip window flag, showing without activation and NoFocus keep the tip from taking the
// focus. Mouse tracking lets moves with no button held reach mouseMoveEvent, which is what hides
// the tip.
CTitleTip::CTitleTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_dwDblClickMsecs = QApplication::styleHints()->mouseDoubleClickInterval();
}

CTitleTip::~CTitleTip() = default;

bool CTitleTip::Create(QWidget* parent) {
    if (m_bCreated)
        return false;
    m_pParentWnd = parent;
    m_bCreated = true;
    return true;
}

void CTitleTip::Show(const CRect& titleRect, const std::string& text, const CRect* hoverRect,
                     const QFont* font, COLORREF textColour, COLORREF backColour) {
    if (!m_bCreated || !m_pParentWnd)
        return;
    if (titleRect.IsRectEmpty() || isVisible())
        return;
    const CRect hover = hoverRect ? *hoverRect : titleRect;
    const QPoint hoverTopLeft = m_pParentWnd->mapToGlobal(QPoint(hover.left, hover.top));
    // One pixel larger at right and bottom.
    m_rectHover = QRect(hoverTopLeft, QSize(hover.Width() + 2, hover.Height() + 2));

    m_text = QLatin1Char(' ') + AnsiToQString(text) + QLatin1Char(' ');
    m_font = font ? *font : QApplication::font();
    const int width = QFontMetrics(m_font).horizontalAdvance(m_text);
    // Example: left 10, right 110 and a padded width of 100 gives 110 <= 110, so no tip shows; a
    // width of 101 shows one. The text, font and hover area are already replaced by this point
    // even when it returns.
    if (titleRect.left + width <= titleRect.right)
        return; // the text fits in its cell
    m_textColour = textColour;
    m_backColour = backColour;
    setAccessibleName(AnsiToQString(text));
    const QPoint at = m_pParentWnd->mapToGlobal(QPoint(titleRect.left, titleRect.top));
    setGeometry(at.x(), at.y(), width, titleRect.Height() + 1);
    show();
    raise();
}

void CTitleTip::Hide() {
    // The grab is released only when this tip holds it.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    hide();
}

void CTitleTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // CLR_DEFAULT picks the palette's tool-tip colours instead of a stored colour.
    const QColor back = m_backColour != grid::CLR_DEFAULT ? grid::ToQColor(m_backColour)
                                                          : palette().color(QPalette::ToolTipBase);
    p.fillRect(rect(), back);
    p.setPen(m_textColour != grid::CLR_DEFAULT ? grid::ToQColor(m_textColour)
                                               : palette().color(QPalette::ToolTipText));
    p.setFont(m_font);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

void CTitleTip::Forward(QEvent::Type type, const QMouseEvent* e) {
    const QPointF global = e->globalPosition();
    // The tip itself is usually under the cursor, so the parent takes its place as the target. The
    // event is posted rather than sent, so it arrives after the tip has hidden.
    QWidget* target = QApplication::widgetAt(global.toPoint());
    if (!target || target == this)
        target = m_pParentWnd;
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(global);
    QApplication::postEvent(target,
                            new QMouseEvent(type, local, global, e->button(), e->buttons(), e->modifiers()));
}

void CTitleTip::mouseMoveEvent(QMouseEvent* e) {
    // Moves inside the hover area leave the tip in place; the first move outside hides it and
    // passes the move on.
    if (!m_rectHover.contains(e->globalPosition().toPoint())) {
        Hide();
        Forward(QEvent::MouseMove, e);
    }
}

void CTitleTip::mousePressEvent(QMouseEvent* e) {
    Hide();
    QEvent::Type type = QEvent::MouseButtonPress;
    if (e->button() == Qt::LeftButton) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Example: with a 400 ms interval, left presses at 1000 and 1300 ms forward the second as
        // a double click. The time of every left press is kept, even one that became a double
        // click.
        if (m_lastLButtonDown >= 0 && now - m_lastLButtonDown <= m_dwDblClickMsecs)
            type = QEvent::MouseButtonDblClick;
        m_lastLButtonDown = now;
    }
    Forward(type, e);
}

void CTitleTip::keyPressEvent(QKeyEvent* e) {
    Hide();
    // The key goes to the parent's parent widget when there is one, otherwise to the parent.
    if (m_pParentWnd)
        QApplication::postEvent(m_pParentWnd->parentWidget() ? m_pParentWnd->parentWidget()
                                                             : m_pParentWnd.data(),
                                new QKeyEvent(e->type(), e->key(), e->modifiers(), e->text()));
}
