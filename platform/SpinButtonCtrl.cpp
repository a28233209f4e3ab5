// Up-down controls: the layer's spin buttons with their buddy edit, and the wrapper CSpinButtonCtrl.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QPointer>

#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace plat {
namespace detail {

namespace {

// Two arrow buttons that step pos within lower..upper and report each step to the parent, first as
// UDN_DELTAPOS and then as a scroll message. Depending on style, the widget writes the position
// into its buddy and takes the buddy's arrow keys.
class SpinWidget : public QWidget {
public:
    SpinWidget(QWidget* parent, DWORD style);
    void SetBuddy(QWidget* buddy);
    void Step(int towardUpper);
    void EndScroll();

    // lower may exceed upper; such an inverted range makes the up button count down (see Step).
    int lower = 0, upper = 100, pos = 0;
    // A QPointer, so a destroyed buddy reads as null instead of dangling.
    QPointer<QWidget> buddy;
    DWORD style = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QTimer* m_repeat;
    // +1 for up/right and -1 for down/left; the repeat timer keeps stepping this way.
    int m_repeatDir = 0;
};

} // namespace

// ---- spin ---------------------------------------------------------------------------------------

SpinWidget::SpinWidget(QWidget* parent, DWORD s) : QWidget(parent), style(s) {
    // The spin never takes focus, so clicking it leaves focus in the buddy.
    setFocusPolicy(Qt::NoFocus);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    const bool horz = s & UDS_HORZ;
    m_up->setArrowType(horz ? Qt::RightArrow : Qt::UpArrow);
    m_down->setArrowType(horz ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        b->setAccessibleName(b == m_up ? QStringLiteral("up") : QStringLiteral("down"));
    }
    m_repeat = new QTimer(this);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout comes 400 ms after the press; from then on it repeats every 100 ms.
        m_repeat->setInterval(100);
        Step(m_repeatDir);
    });
}

void SpinWidget::resizeEvent(QResizeEvent*) {
    if (style & UDS_HORZ) {
        // Down takes the left half and up takes the rest, so a width of 15 gives down 7 pixels and
        // up 8.
        m_down->setGeometry(0, 0, width() / 2, height());
        m_up->setGeometry(width() / 2, 0, width() - width() / 2, height());
    } else {
        m_up->setGeometry(0, 0, width(), height() / 2);
        m_down->setGeometry(0, height() / 2, width(), height() - height() / 2);
    }
}

void SpinWidget::SetBuddy(QWidget* b) {
    // The filter leaves the old buddy before the switch; the new buddy gets one only under
    // UDS_ARROWKEYS.
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = b;
    if (b && (style & UDS_ARROWKEYS))
        b->installEventFilter(this);
}

void SpinWidget::Step(int towardUpper) {
    // The parent's handler may destroy this widget; alive then reads null.
    QPointer<SpinWidget> alive(this);
    // With range 0..100, up gives +1; with range 100..0, up gives -1.
    const int delta = (upper >= lower) == (towardUpper > 0) ? 1 : -1;
    NMUPDOWN nm;
    nm.iPos = pos;
    nm.iDelta = delta;
    // A nonzero answer from the parent cancels the step.
    if (SendNotifyToParent(this, UDN_DELTAPOS, &nm) != 0 || !alive)
        return;
    // The step starts from the position as the handler left it.
    const int lo = std::min(lower, upper), hi = std::max(lower, upper);
    int p = pos + delta;
    // Past an end, UDS_WRAP jumps to the other end and otherwise the value stays put: in 0..10 at
    // 10, up gives 0 or 10.
    if (p > hi)
        p = (style & UDS_WRAP) ? lo : hi;
    if (p < lo)
        p = (style & UDS_WRAP) ? hi : lo;
    pos = p;
    if ((style & UDS_SETBUDDYINT) && buddy)
        if (CWnd* b = CWnd::FromHandle(buddy))
            b->SetWindowText(std::to_string(p));
    // Checked again before dispatching, so a widget destroyed meanwhile is not touched.
    if (alive)
        DispatchScroll(this, !(style & UDS_HORZ), SB_THUMBPOSITION, static_cast<UINT>(p));
}

void SpinWidget::EndScroll() {
    DispatchScroll(this, !(style & UDS_HORZ), SB_ENDSCROLL, static_cast<UINT>(pos));
}

bool SpinWidget::eventFilter(QObject* o, QEvent* e) {
    if (o == m_up || o == m_down) {
        auto* b = static_cast<QToolButton*>(o);
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            // A press of another button, or any press while disabled, is swallowed without a step.
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !isEnabled())
                return true;
            b->setDown(true);
            m_repeatDir = (b == m_up) ? 1 : -1;
            // One step happens at once, then the timer repeats while the button stays held.
            Step(m_repeatDir);
            m_repeat->start(400);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // Only the left release stops the repeat and sends SB_ENDSCROLL; other releases are
            // swallowed.
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return true;
            b->setDown(false);
            m_repeat->stop();
            EndScroll();
            return true;
        }
        // Other button events, such as painting, reach the button as usual.
        return false;
    }
    if (o == buddy && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool up = k->key() == Qt::Key_Up, down = k->key() == Qt::Key_Down;
        if (!up && !down)
            return false;
        // Every press steps, auto-repeats included; only the final, non-repeated release ends the
        // scroll. The key is swallowed, so the buddy never sees Up or Down.
        if (e->type() == QEvent::KeyPress)
            Step(up ? 1 : -1);
        else if (!k->isAutoRepeat())
            EndScroll();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QWidget* CreateSpinWidget(QWidget* parent, DWORD style) {
    return new SpinWidget(parent, style);
}

void SetSpinBuddy(QWidget* spin, QWidget* buddy) {
    // A widget that is not a spin is ignored.
    if (auto* s = dynamic_cast<SpinWidget*>(spin))
        s->SetBuddy(buddy);
}

} // namespace detail

using namespace detail;

// ---- CSpinButtonCtrl ----------------------------------------------------------------------------

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (auto* s = As<SpinWidget>(this)) {
        s->lower = lower;
        s->upper = upper;
        // pos is kept inside the new range: pos 50 with SetRange32(0, 10) or (10, 0) becomes 10.
        s->pos = std::clamp(s->pos, std::min(lower, upper), std::max(lower, upper));
    }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = upper = 0;
    if (auto* s = As<SpinWidget>(this)) {
        lower = s->lower;
        upper = s->upper;
    }
}

int CSpinButtonCtrl::SetPos(int pos) {
    auto* s = As<SpinWidget>(this);
    if (!s)
        return 0;
    const int old = s->pos;
    // Returns the previous position; with range 0..10, SetPos(20) stores 10.
    s->pos = std::clamp(pos, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    auto* s = As<SpinWidget>(this);
    return s ? s->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto* s = As<SpinWidget>(this);
    if (!s)
        return nullptr;
    // Read before the switch so the previous buddy can be returned.
    CWnd* old = CWnd::FromHandle(s->buddy);
    s->SetBuddy(buddy ? buddy->widget() : nullptr);
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    auto* s = As<SpinWidget>(this);
    // A buddy already destroyed reads null through the QPointer, giving nullptr.
    return s && s->buddy ? CWnd::FromHandle(s->buddy) : nullptr;
}

} // namespace plat
