#include "app/PageArea.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace {

// The room left between a revealed control and the edge of the view.
constexpr int kRevealMargin = 4;

// The scroll position that shows [first, first + length) in a view of `view` pixels now at `pos`:
// unchanged when it is in view, else moved the least, with a margin where there is room for one; a
// span longer than the view shows its start.
int RevealPosition(int pos, int view, int first, int length) {
    if (first >= pos && first + length <= pos + view)
        return pos;
    if (length >= view)
        return first;
    if (first < pos)
        return std::max(first - kRevealMargin, first + length - view);
    return std::min(first + length + kRevealMargin - view, first);
}

// The scroll bars as the framework draws them, in plain bevels. The desktop style's shaded bars cost
// more to paint than everything else a page switch paints beside the page (3 ms a switch where a page
// needs them); the plain style is Qt's own and always there, else the desktop's stays.
QStyle* PlainScrollBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

} // namespace

PageArea::PageArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName("PageArea");
    setFrameShape(QFrame::NoFrame);
    // The area itself is no stop of the Tab order: its pages' controls are.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QStyle* plain = PlainScrollBarStyle()) {
        horizontalScrollBar()->setStyle(plain);
        verticalScrollBar()->setStyle(plain);
    }
    auto* host = new QWidget;
    host->setObjectName("PageHost");
    setWidget(host);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

QSize PageArea::PageSize(const QSize& natural) const {
    // The view without scroll bars, and what each bar takes of it. A style whose bars lie over the
    // contents takes nothing.
    const QSize full = maximumViewportSize();
    QScrollBar* bar = verticalScrollBar();
    const bool overlay = bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar);
    const int vbar = overlay ? 0 : verticalScrollBar()->sizeHint().width();
    const int hbar = overlay ? 0 : horizontalScrollBar()->sizeHint().height();
    // A bar in one direction narrows the view in the other, which may then need its bar too.
    bool needH = natural.width() > full.width();
    bool needV = natural.height() > full.height();
    if (needH && !needV)
        needV = natural.height() > full.height() - hbar;
    if (needV && !needH)
        needH = natural.width() > full.width() - vbar;
    const QSize view(full.width() - (needV ? vbar : 0), full.height() - (needH ? hbar : 0));
    return view.expandedTo(natural);
}

void PageArea::Present(QWidget* page) {
    QWidget* host = Host();
    const QSize size = page ? page->size() : PageSize(QSize(0, 0));
    if (host->size() != size)
        host->resize(size);
    if (page != m_presented) {
        m_presented = page;
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
}

void PageArea::Reveal(QWidget* w) {
    QWidget* host = Host();
    if (!w || !host->isAncestorOf(w))
        return;
    const QRect r(w->mapTo(host, QPoint(0, 0)), w->size());
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(RevealPosition(h->value(), view.width(), r.x(), r.width()));
    v->setValue(RevealPosition(v->value(), view.height(), r.y(), r.height()));
}

bool PageArea::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void PageArea::OnFocusChanged(QWidget* now) {
    if (!now || !now->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    Reveal(now);
}
