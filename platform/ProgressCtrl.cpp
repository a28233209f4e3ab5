// Progress bars: the layer's bar and its wrapper CProgressCtrl.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QPainter>
#include <QProgressBar>
#include <qdrawutil.h>

namespace plat {
namespace detail {

namespace {

// Drawn as the framework's bar: a sunken frame, and the part done filled in the selection colour from
// the left. The style's shaded bar costs more the first time it is painted than the whole page it
// sits under.
class ProgressWidget : public QProgressBar {
public:
    explicit ProgressWidget(QWidget* parent);
    // The control's own values; the range may be reversed (lower above upper), and Apply hands Qt
    // only the ordered pair. step is read only by StepIt.
    int lower = 0, upper = 100, pos = 0, step = 10;
    void Apply();

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace

// ---- progress -----------------------------------------------------------------------------------

ProgressWidget::ProgressWidget(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    // Gives Qt the default range 0..100 and position 0 before the first paint.
    Apply();
}

void ProgressWidget::Apply() {
    setRange(std::min(lower, upper), std::max(lower, upper));
    setValue(pos);
}

// Example: a bar 104 pixels wide has an inner area 100 pixels wide; with range 0..200 and value
// 50, done = 100 * 50 / 200 = 25 pixels. The 64-bit arithmetic keeps the span and the product from
// overflowing int on wide ranges. An empty range, or a value at the minimum, leaves only the
// frame.
void ProgressWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), true, 1);
    const qint64 span = qint64(maximum()) - minimum();
    if (span <= 0 || value() <= minimum())
        return;
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    const auto done = static_cast<int>(inner.width() * (qint64(value()) - minimum()) / span);
    p.fillRect(QRect(inner.left(), inner.top(), done, inner.height()),
               palette().brush(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Highlight));
}

QWidget* CreateProgressWidget(QWidget* parent) {
    return new ProgressWidget(parent);
}

} // namespace detail

using namespace detail;

// ---- CProgressCtrl ------------------------------------------------------------------------------

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (auto* p = As<ProgressWidget>(this)) {
        p->lower = lower;
        p->upper = upper;
        // The position is clamped into the new range: position 80 with SetRange32(0, 50) becomes
        // 50.
        p->pos = std::clamp(p->pos, std::min(lower, upper), std::max(lower, upper));
        p->Apply();
    }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    // Both outputs are 0 when As gives null.
    lower = upper = 0;
    if (auto* p = As<ProgressWidget>(this)) {
        lower = p->lower;
        upper = p->upper;
    }
}

int CProgressCtrl::SetPos(int pos) {
    auto* p = As<ProgressWidget>(this);
    if (!p)
        return 0;
    const int old = p->pos;
    // Returns the old position; a request outside the range lands on the nearer end, so
    // SetPos(150) in 0..100 stores 100.
    p->pos = std::clamp(pos, std::min(p->lower, p->upper), std::max(p->lower, p->upper));
    p->Apply();
    return old;
}

int CProgressCtrl::GetPos() const {
    auto* p = As<ProgressWidget>(this);
    return p ? p->pos : 0;
}

int CProgressCtrl::OffsetPos(int delta) {
    auto* p = As<ProgressWidget>(this);
    // Goes through SetPos, so the sum is clamped, whereas StepIt wraps.
    return p ? SetPos(p->pos + delta) : 0;
}

int CProgressCtrl::SetStep(int step) {
    auto* p = As<ProgressWidget>(this);
    if (!p)
        return 0;
    const int old = p->step;
    // Nothing is redrawn, because only StepIt reads the step.
    p->step = step;
    return old;
}

int CProgressCtrl::StepIt() {
    auto* p = As<ProgressWidget>(this);
    if (!p)
        return 0;
    const int old = p->pos;
    const int lo = std::min(p->lower, p->upper), hi = std::max(p->lower, p->upper);
    // Past an end, the position wraps around from the other end. With 0..100, position 95 and step
    // 10 give 105, then 0 + 5 % 100 = 5; position 3 with step -10 gives -7, then 100 - 7 = 93. The
    // max(1, ...) avoids a zero divisor when lower equals upper; in that case every step lands on
    // that one value.
    int next = p->pos + p->step;
    if (next > hi)
        next = lo + (next - hi) % std::max(1, hi - lo);
    else if (next < lo)
        next = hi - (lo - next) % std::max(1, hi - lo);
    p->pos = next;
    p->Apply();
    return old;
}

} // namespace plat
