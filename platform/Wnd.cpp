#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimerEvent>
#include <QVariant>

namespace plat {

// ---- properties ---------------------------------------------------------------------------------

namespace detail {

void SetPtrProperty(QObject* o, const char* name, const void* p) {
    if (o)
        o->setProperty(name, p ? QVariant::fromValue(reinterpret_cast<quintptr>(p)) : QVariant());
}

void* PtrProperty(const QObject* o, const char* name) {
    if (!o)
        return nullptr;
    const QVariant v = o->property(name);
    return v.isValid() ? reinterpret_cast<void*>(v.value<quintptr>()) : nullptr;
}

CDialog* DialogOfRoot(const QWidget* w) {
    return static_cast<CDialog*>(PtrProperty(w, "_qv_dialog"));
}

CDialog* OwningDialog(const QWidget* control) {
    for (const QWidget* p = control ? control->parentWidget() : nullptr; p; p = p->parentWidget())
        if (CDialog* d = DialogOfRoot(p))
            return d;
    return nullptr;
}

DWORD StyleOf(const QWidget* w) {
    return w ? w->property("_qv_style").toUInt() : 0;
}

// ---- focus --------------------------------------------------------------------------------------

namespace {
int g_silenced = 0;    // the layer moves the focus itself
int g_inKillFocus = 0; // a kill-focus handler runs
int g_focusByCode = 0; // CWnd::SetFocus moves the focus
std::optional<QPoint> g_cursor;

// One check, one message. A message box takes the focus without running the leave (kill-focus)
// check of the control it takes it from, whoever raised the box: a box raised by a check would
// otherwise run that check again, and show its message a second time inside the first. The control
// stays excused when the code that raised the box then moves the focus on from it (to point the user
// at the field the message is about): the user has just been told. The next focus move the user
// makes (mouse, Tab, a shortcut) ends the excuse.
QPointer<QWidget> g_excused;

bool ByTheUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool MessageBoxTakesTheFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason &&
           (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ||
            qobject_cast<QMessageBox*>(QApplication::activeWindow()));
}
} // namespace

FocusSilencer::FocusSilencer() {
    ++g_silenced;
}
FocusSilencer::~FocusSilencer() {
    --g_silenced;
}

void DispatchFocus(QWidget* control, bool gained, Qt::FocusReason reason, int setCode, int killCode) {
    // A menu or a combo list opening takes no focus in the framework.
    if (reason == Qt::PopupFocusReason || g_silenced > 0)
        return;
    if (ByTheUser(reason))
        g_excused = nullptr;
    if (gained) {
        SendCommandToParent(control, setCode);
        return;
    }
    if (MessageBoxTakesTheFocus(reason)) {
        g_excused = control;
        return;
    }
    if (g_excused == control && g_focusByCode > 0) {
        g_excused = nullptr;
        return;
    }
    if (g_inKillFocus > 0)
        return;
    ++g_inKillFocus;
    SendCommandToParent(control, killCode);
    --g_inKillFocus;
}

void ClearFocusInside(QWidget* w) {
    if (!w)
        return;
    QWidget* f = w->window()->focusWidget();
    if (f && (f == w || w->isAncestorOf(f))) {
        FocusSilencer silence;
        f->clearFocus();
    }
}

CursorOverride::CursorOverride(QPoint global) : previous(g_cursor) {
    g_cursor = global;
}
CursorOverride::~CursorOverride() {
    g_cursor = previous;
}

void DispatchScroll(QWidget* control, bool vertical, UINT code, UINT pos) {
    CDialog* d = OwningDialog(control);
    if (!d)
        return;
    CWnd* bar = CWnd::FromHandle(control);
    if (vertical)
        d->OnVScroll(code, pos, bar);
    else
        d->OnHScroll(code, pos, bar);
}

UINT VirtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<UINT>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + static_cast<UINT>(k - Qt::Key_0)
                      : static_cast<UINT>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Asterisk:
        return keypad ? UINT(VK_MULTIPLY) : 0u;
    case Qt::Key_Plus:
        return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus:
        return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Slash:
        return keypad ? UINT(VK_DIVIDE) : 0u;
    // Some layouts give the keypad's separator as a comma.
    case Qt::Key_Period:
        return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Comma:
        return keypad ? VK_DECIMAL : VK_OEM_COMMA;
    default:
        return 0;
    }
}

UINT CharCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers();
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    if (k == Qt::Key_Escape)
        return 27;
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return static_cast<UINT>(k - Qt::Key_A + 1);
        return 0;
    }
    if (m & Qt::AltModifier)
        return 0;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const QChar c = t.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return 0; // Delete and other keys without a character
    if (c.unicode() < 0x80)
        return c.unicode();
    const std::string bytes = QStringToAnsi(t.left(c.isHighSurrogate() ? 2 : 1));
    if (bytes.size() == 2)
        return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

QString StripMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace detail

using namespace detail;

// ---- timers -------------------------------------------------------------------------------------

void TimerHost::Start(UINT_PTR id, int ms) {
    Entry& e = m_timers[id];
    if (!e.timer)
        e.timer = std::make_unique<QBasicTimer>();
    e.ms = ms;
    e.timer->start(ms, Qt::CoarseTimer, this); // restarts a running timer
}

bool TimerHost::Stop(UINT_PTR id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    it->second.timer->stop();
    m_timers.erase(it);
    return true;
}

bool TimerHost::IsRunning(UINT_PTR id) const {
    return m_timers.count(id) != 0;
}

int TimerHost::Interval(UINT_PTR id) const {
    auto it = m_timers.find(id);
    return it == m_timers.end() ? -1 : it->second.ms;
}

void TimerHost::timerEvent(QTimerEvent* e) {
    for (const auto& [id, entry] : m_timers) {
        if (entry.timer->timerId() == e->timerId()) {
            const UINT_PTR fired = id; // the handler may kill or re-arm timers
            m_owner->OnTimer(fired);
            return;
        }
    }
}

// ---- CWnd ---------------------------------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd() {
    m_timers.reset();
    if (QWidget* w = m_widget.data()) {
        if (PtrProperty(w, "_qv_wnd") == this)
            SetPtrProperty(w, "_qv_wnd", nullptr);
        if (PtrProperty(w, "_qv_wnd_default") == this)
            SetPtrProperty(w, "_qv_wnd_default", nullptr);
        if (m_ownsWidget) {
            SetPtrProperty(w, "_qv_dialog", nullptr);
            delete w;
        }
    }
}

bool CWnd::Attach(QWidget* w) {
    if (m_widget)
        return false;
    m_widget = w;
    return true;
}

QWidget* CWnd::Detach() {
    QWidget* w = m_widget.data();
    if (w && PtrProperty(w, "_qv_wnd") == this)
        SetPtrProperty(w, "_qv_wnd", nullptr);
    m_widget = nullptr;
    m_ownsWidget = false;
    return w;
}

CWnd* CWnd::FromHandle(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* c = static_cast<CWnd*>(PtrProperty(p, "_qv_wnd")))
            return c;
        if (auto* c = static_cast<CWnd*>(PtrProperty(p, "_qv_wnd_default")))
            return c;
        if (p->isWindow() && p != w && !DialogOfRoot(p))
            break;
    }
    return nullptr;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    auto* dlg = dynamic_cast<CDialog*>(parent);
    if (!dlg)
        return false;
    CWnd* item = dlg->GetDlgItem(static_cast<int>(id));
    QWidget* w = item ? item->widget() : nullptr;
    if (!w)
        return false;
    if (m_widget && m_widget != w)
        Detach();
    m_widget = w;
    SetPtrProperty(w, "_qv_wnd", this);
    PreSubclassWindow();
    return true;
}

void CWnd::PreSubclassWindow() {}

int CWnd::GetDlgCtrlID() const {
    return ControlId(m_widget.data());
}

CWnd* CWnd::GetParent() const {
    QWidget* w = m_widget.data();
    if (!w)
        return nullptr;
    return OwningDialog(w);
}

CWnd* CWnd::SetParent(CWnd* parent) {
    QWidget* w = m_widget.data();
    if (!w)
        return nullptr;
    CWnd* old = GetParent();
    QWidget* pw = parent ? parent->widget() : nullptr;
    if (pw && w->parentWidget() != pw) {
        const QPoint pos = w->pos();
        const bool hidden = w->isHidden();
        w->setParent(pw);
        w->move(pos);
        w->setVisible(!hidden);
    }
    return old;
}

void CWnd::SetWindowText(const std::string& ansi) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    const QString text = AnsiToQString(ansi);
    if (auto* e = dynamic_cast<EditWidget*>(w)) {
        e->SetTextFromCode(text);
    } else if (auto* r = dynamic_cast<RichEditWidget*>(w)) {
        r->SetTextFromCode(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setProperty("_qv_text", text);
        const QString shown = (StyleOf(l) & SS_NOPREFIX) ? text : StripMnemonic(text);
        l->setText(shown);
        l->setAccessibleName(shown);
        // The controls this static labels take its new text as their accessible name.
        if (QWidget* parent = l->parentWidget())
            for (QObject* o : parent->children())
                if (auto* sib = qobject_cast<QWidget*>(o); sib && PtrProperty(sib, "_qv_label") == l)
                    sib->setAccessibleName(shown);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
        g->setAccessibleName(StripMnemonic(text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        b->setAccessibleName(StripMnemonic(text));
    } else if (qobject_cast<QComboBox*>(w)) {
        // A drop-down list has no text of its own.
    } else {
        w->setWindowTitle(text);
        if (DialogOfRoot(w))
            w->setAccessibleName(text);
    }
}

std::string CWnd::GetWindowText() const {
    QWidget* w = m_widget.data();
    if (!w)
        return {};
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return QStringToAnsi(e->text());
    if (auto* r = dynamic_cast<RichEditWidget*>(w)) {
        QString t = r->toPlainText();
        t.replace(u'\n', QStringLiteral("\r\n"));
        return QStringToAnsi(t);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QVariant raw = l->property("_qv_text");
        return QStringToAnsi(raw.isValid() ? raw.toString() : l->text());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return QStringToAnsi(g->title());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QStringToAnsi(b->text());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex() < 0 ? std::string() : QStringToAnsi(c->currentText());
    return QStringToAnsi(w->windowTitle());
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(GetWindowText().size());
}

DWORD CWnd::GetStyle() const {
    QWidget* w = m_widget.data();
    if (!w)
        return 0;
    DWORD s = StyleOf(w) & ~(WS_VISIBLE | WS_DISABLED);
    if (!w->isHidden())
        s |= WS_VISIBLE;
    if (w->testAttribute(Qt::WA_ForceDisabled))
        s |= WS_DISABLED;
    return s;
}

bool CWnd::EnableWindow(bool enable) {
    QWidget* w = m_widget.data();
    if (!w)
        return false;
    const bool wasDisabled = w->testAttribute(Qt::WA_ForceDisabled);
    FocusSilencer silence;
    if (!enable)
        ClearFocusInside(w);
    w->setEnabled(enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const {
    QWidget* w = m_widget.data();
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

bool CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = m_widget.data();
    if (!w)
        return false;
    const bool wasVisible = !w->isHidden();
    FocusSilencer silence;
    if (nCmdShow == SW_HIDE) {
        ClearFocusInside(w);
        w->hide();
    } else {
        w->show();
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const {
    QWidget* w = m_widget.data();
    if (!w || w->isHidden())
        return false;
    // Every ancestor's own flag, as the framework checks WS_VISIBLE up the chain; a top-level
    // window counts when it is shown.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->isHidden())
            return false;
        if (p->isWindow())
            return p->isVisible();
    }
    return true;
}

CWnd* CWnd::SetFocus() {
    CWnd* before = GetFocus();
    if (QWidget* w = m_widget.data()) {
        // A layer control that wraps an inner focus widget gives it the focus through its proxy.
        ++g_focusByCode;
        w->setFocus(Qt::OtherFocusReason);
        --g_focusByCode;
    }
    return before;
}

CWnd* CWnd::GetFocus() {
    return FromHandle(QApplication::focusWidget());
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, bool repaint) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    w->setGeometry(x, y, std::max(0, cx), std::max(0, cy));
    if (repaint)
        w->update();
}

void CWnd::GetClientRect(CRect* r) const {
    if (!r)
        return;
    QWidget* w = m_widget.data();
    *r = w ? CRect(0, 0, w->width(), w->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* r) const {
    if (!r)
        return;
    QWidget* w = m_widget.data();
    if (!w) {
        *r = CRect();
        return;
    }
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    *r = CRect(tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height());
}

void CWnd::ScreenToClient(CPoint* p) const {
    QWidget* w = m_widget.data();
    if (!w || !p)
        return;
    const QPoint q = w->mapFromGlobal(QPoint(p->x, p->y));
    *p = CPoint(q.x(), q.y());
}

void CWnd::ScreenToClient(CRect* r) const {
    if (!r)
        return;
    CPoint tl(r->left, r->top);
    ScreenToClient(&tl);
    r->OffsetRect(tl.x - r->left, tl.y - r->top);
}

void CWnd::ClientToScreen(CPoint* p) const {
    QWidget* w = m_widget.data();
    if (!w || !p)
        return;
    const QPoint q = w->mapToGlobal(QPoint(p->x, p->y));
    *p = CPoint(q.x(), q.y());
}

void CWnd::ClientToScreen(CRect* r) const {
    if (!r)
        return;
    CPoint tl(r->left, r->top);
    ClientToScreen(&tl);
    r->OffsetRect(tl.x - r->left, tl.y - r->top);
}

void CWnd::BringWindowToTop() {
    if (QWidget* w = m_widget.data())
        w->raise();
}

void CWnd::Invalidate(bool) {
    if (QWidget* w = m_widget.data())
        w->update();
}

void CWnd::UpdateWindow() {
    Invalidate();
}

void CWnd::SetRedraw(bool redraw) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    if (auto* list = dynamic_cast<detail::ListWidget*>(w)) {
        list->batching = !redraw;
        if (redraw)
            list->Flush();
    }
    w->setUpdatesEnabled(redraw);
    if (redraw)
        w->update();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT ms) {
    if (id == 0)
        return 0;
    if (!m_timers)
        m_timers = std::make_unique<TimerHost>(this);
    m_timers->Start(id, static_cast<int>(ms));
    return id;
}

bool CWnd::KillTimer(UINT_PTR id) {
    return m_timers && m_timers->Stop(id);
}
bool CWnd::IsTimerRunning(UINT_PTR id) const {
    return m_timers && m_timers->IsRunning(id);
}
int CWnd::TimerInterval(UINT_PTR id) const {
    return m_timers ? m_timers->Interval(id) : -1;
}
void CWnd::FireTimer(UINT_PTR id) {
    OnTimer(id);
}

void CWnd::DestroyWindow() {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    OnDestroy();
    w = m_widget.data(); // OnDestroy may have destroyed it already
    if (!w)
        return;
    SetPtrProperty(w, "_qv_dialog", nullptr);
    if (PtrProperty(w, "_qv_wnd") == this)
        SetPtrProperty(w, "_qv_wnd", nullptr);
    m_widget = nullptr;
    m_ownsWidget = false;
    delete w;
}

void CWnd::OnCommand(int, int) {}
LRESULT CWnd::OnNotify(int, int, void*) {
    return 0;
}
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnSize(int, int) {}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {}
void CWnd::OnDestroy() {}

// ---- free functions -----------------------------------------------------------------------------

void GetCursorPos(CPoint* p) {
    if (!p)
        return;
    const QPoint q = g_cursor ? *g_cursor : QCursor::pos();
    *p = CPoint(q.x(), q.y());
}

namespace {
// The control a widget belongs to: itself when it carries an id, else the nearest enclosing widget
// that does (a grid hosted inside its template placeholder speaks with the placeholder's id).
QWidget* ControlWidgetOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->property("_qv_id").isValid())
            return p;
        if (DialogOfRoot(p) || p->isWindow())
            break;
    }
    return w;
}
} // namespace

LRESULT SendNotifyToParent(QWidget* control, int code, void* payload) {
    QWidget* owner = ControlWidgetOf(control);
    CDialog* d = OwningDialog(owner);
    if (!d)
        return 0;
    const int id = ControlId(owner);
    if (payload) {
        auto* hdr = static_cast<NMHDR*>(payload);
        hdr->hwndFrom = control;
        hdr->idFrom = static_cast<UINT_PTR>(id);
        hdr->code = code;
    }
    return d->OnNotify(id, code, payload);
}

void SendCommandToParent(QWidget* control, int code) {
    QWidget* owner = ControlWidgetOf(control);
    if (CDialog* d = OwningDialog(owner))
        d->OnCommand(ControlId(owner), code);
}

void PostCommandToParent(QWidget* control, int code) {
    if (!control)
        return;
    QMetaObject::invokeMethod(
        control,
        [c = QPointer<QWidget>(control), code] {
            if (c)
                SendCommandToParent(c, code);
        },
        Qt::QueuedConnection);
}

int ControlId(const QWidget* w) {
    return w ? w->property("_qv_id").toInt() : 0;
}

void SetControlId(QWidget* w, int id) {
    if (!w)
        return;
    w->setProperty("_qv_id", id);
    w->setObjectName(QString::number(id));
    w->setAccessibleDescription(QStringLiteral("id %1").arg(id));
}

} // namespace plat
