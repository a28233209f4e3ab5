/*
 * Maps Qt widgets to framework-style CWnd wrappers and carries the framework's window behaviour
 * over Qt. A static table keyed by widget holds each widget's links (bound wrappers, layer
 * wrapper, dialog, owner, id, style, caption, label). Entries are made on demand and erased when
 * the widget is destroyed. A notification climbs from a widget through ControlWidgetOf to the
 * control that carries an id, is reflected to that control's own wrapper, then reaches
 * NotificationTarget: the owner if one is set, else the nearest bound ancestor inside the window.
 * Focus notifications are filtered by file-wide counters that SilentFocus, SetFocus and kill-focus
 * handlers raise and lower around their work, and each window's timers run through a TimerHost
 * built on first use.
 */
#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QBasicTimer>
#include <QComboBox>
#include <map>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimerEvent>
#include <QVariant>
#include <unordered_map>

namespace plat {

// ---- links ----------------------------------------------------------------------------------------

namespace detail {

namespace {
// A function-local static, so the table exists on first use before any widget needs links. It is
// keyed by widget address, and an entry lives until that widget's destroyed signal erases it.
std::unordered_map<const QWidget*, WidgetLinks>& AllLinks() {
    static std::unordered_map<const QWidget*, WidgetLinks> links;
    return links;
}
} // namespace

// Looks up without creating anything: a null widget or one never linked gives null, so read-only
// queries leave the table unchanged.
WidgetLinks* FindLinks(const QWidget* w) {
    if (!w)
        return nullptr;
    auto it = AllLinks().find(w);
    return it == AllLinks().end() ? nullptr : &it->second;
}

// Makes the entry on first use. The destroyed handler is connected only when the entry is made, so
// a widget gets one handler however often it is linked. The handler captures only the address,
// because the widget is already being destroyed when it runs.
WidgetLinks& LinksOf(QWidget* w) {
    auto [it, made] = AllLinks().try_emplace(w);
    if (made)
        QObject::connect(w, &QObject::destroyed, [w] { AllLinks().erase(w); });
    return it->second;
}

// Moves wnd to the back of the bound list, removing any earlier entry first, so each wrapper
// appears once and the latest binder wins in BoundWrapper. Binding A, then B, then A again gives
// [B, A].
void BindWrapper(QWidget* w, CWnd* wnd) {
    if (!w || !wnd)
        return;
    std::vector<CWnd*>& bound = LinksOf(w).bound;
    std::erase(bound, wnd);
    bound.push_back(wnd);
}

// Does nothing for a widget that was never linked.
void UnbindWrapper(QWidget* w, CWnd* wnd) {
    if (WidgetLinks* l = FindLinks(w))
        std::erase(l->bound, wnd);
}

// Only explicitly bound wrappers count here; unlike OwnWrapper, the layer's own wrapper is never
// returned.
CWnd* BoundWrapper(const QWidget* w) {
    const WidgetLinks* l = FindLinks(w);
    return (l && !l->bound.empty()) ? l->bound.back() : nullptr;
}

// The last bound wrapper wins; the layer's wrapper is the fallback only when nothing is bound.
CWnd* OwnWrapper(const QWidget* w) {
    const WidgetLinks* l = FindLinks(w);
    if (!l)
        return nullptr;
    return !l->bound.empty() ? l->bound.back() : l->layerWrapper;
}

CDialog* DialogOfRoot(const QWidget* w) {
    const WidgetLinks* l = FindLinks(w);
    return l ? l->dialog : nullptr;
}

DWORD StyleOf(const QWidget* w) {
    const WidgetLinks* l = FindLinks(w);
    return l ? l->style : 0;
}

// Walks up from w to the first widget carrying an id, so an inner widget of a composite control
// speaks as that control. The walk goes no higher than a dialog root or a top-level window. That
// widget is still checked for an id first. When no id is found on the way, w itself comes back.
QWidget* ControlWidgetOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        const WidgetLinks* l = FindLinks(p);
        if (l && l->id)
            return p;
        if ((l && l->dialog) || p->isWindow())
            break;
    }
    return w;
}

// An owner set with SetOwner wins while a wrapper still stands for it. Otherwise a dialog's root
// gets nothing, and any other control goes to the first ancestor with a bound wrapper without
// leaving its window. The result is null when there is none.
CWnd* NotificationTarget(QWidget* control) {
    if (!control)
        return nullptr;
    if (const WidgetLinks* l = FindLinks(control); l && l->owner)
        if (CWnd* owner = CWnd::FromHandle(l->owner))
            return owner;
    if (DialogOfRoot(control)) // a dialog's root is no control
        return nullptr;
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (CWnd* parent = BoundWrapper(p))
            return parent;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// ---- focus --------------------------------------------------------------------------------------

namespace {
// These are counters rather than flags, so nested scopes and re-entrant handlers balance out. Each
// is raised and lowered around one piece of work.
int g_silenced = 0;      // the layer moves the focus itself
int g_inKillFocus = 0;   // a kill-focus handler runs
int g_focusByCode = 0;   // CWnd::SetFocus moves the focus
int g_leavesRefused = 0; // kill-focus handlers that moved the focus themselves
// Set by CursorOverride while an event is handled; GetCursorPos reports it instead of the
// pointer's position.
std::optional<QPoint> g_cursor;

// One check, one message. A message box takes the focus without running the leave (kill-focus)
// check of the control it takes it from, whoever raised the box: a box raised by a check would
// otherwise run that check again, and show its message a second time inside the first. The control
// stays excused when the code that raised the box then moves the focus on from it (to point the user
// at the field the message is about): the user has just been told. The next focus move the user
// makes (mouse, Tab, a shortcut) ends the excuse.
QPointer<QWidget> g_excused;

// Focus reasons that come from the user's own input; any of them ends the message-box excuse.
bool ByTheUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// A focus loss caused by window activation, while a message box is the active modal widget or the
// active window, counts as the box taking the focus.
bool MessageBoxTakesTheFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason &&
           (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ||
            qobject_cast<QMessageBox*>(QApplication::activeWindow()));
}
} // namespace

} // namespace detail

// Counted, so nested SilentFocus scopes keep the focus silent until the outermost one ends.
SilentFocus::SilentFocus() {
    ++detail::g_silenced;
}
SilentFocus::~SilentFocus() {
    --detail::g_silenced;
}

bool FocusIsSilent() {
    return detail::g_silenced > 0;
}

// Acts only when the focus is on w or on one of its descendants, and clears it under a SilentFocus
// so NotifyFocusChange reports nothing.
void ClearFocusSilently(QWidget* w) {
    if (!w)
        return;
    QWidget* f = w->window()->focusWidget();
    if (f && (f == w || w->isAncestorOf(f))) {
        SilentFocus silence;
        f->clearFocus();
    }
}

// Detects a refusal by counting. SetFocus bumps g_leavesRefused when it is called inside a
// kill-focus handler, so a count that changed across clearFocus means the handler moved the focus
// itself.
bool ClearFocusChecked(QWidget* w) {
    const int refused = detail::g_leavesRefused;
    w->clearFocus();
    return detail::g_leavesRefused == refused;
}

// The steps run in order. User input clears the excuse first, so even a gain ends it. A gain is
// then sent at once. A loss passes the message-box, excuse and re-entry filters, in that order,
// before the kill-focus code is sent.
void NotifyFocusChange(QWidget* control, bool gained, Qt::FocusReason reason, int setCode, int killCode,
                       bool notify) {
    // A menu or a combo list opening takes no focus in the framework.
    if (reason == Qt::PopupFocusReason || detail::g_silenced > 0)
        return;
    // Sends either a WM_NOTIFY, with a stack NMHDR that SendNotifyToParent fills in, or a plain
    // WM_COMMAND code.
    auto send = [&](int code) {
        if (notify) {
            NMHDR hdr;
            SendNotifyToParent(control, code, &hdr);
        } else {
            SendCommandToParent(control, code);
        }
    };
    if (detail::ByTheUser(reason))
        detail::g_excused = nullptr;
    if (gained) {
        send(setCode);
        return;
    }
    // The control that loses the focus to a message box is excused rather than checked, so the
    // check that raised the box does not run again.
    if (detail::MessageBoxTakesTheFocus(reason)) {
        detail::g_excused = control;
        return;
    }
    // Only a focus move made by CWnd::SetFocus uses up the excuse, and it does so once: the excuse
    // is cleared as it is applied.
    if (detail::g_excused == control && detail::g_focusByCode > 0) {
        detail::g_excused = nullptr;
        return;
    }
    // Re-entry guard: a kill-focus that arrives while another kill-focus handler runs is dropped.
    // The counter is raised around send, so a SetFocus or message box inside the handler is not
    // reported.
    if (detail::g_inKillFocus > 0)
        return;
    ++detail::g_inKillFocus;
    send(killCode);
    --detail::g_inKillFocus;
}

namespace detail {

// Saves the previous override, so nested overrides unwind in order when the destructor puts it
// back.
CursorOverride::CursorOverride(QPoint global) : previous(g_cursor) {
    g_cursor = global;
}
CursorOverride::~CursorOverride() {
    g_cursor = previous;
}

// Scroll codes go to the same target a command would reach, with the control's wrapper (null when
// none) as the scroll-bar argument. Without a target nothing happens.
void DispatchScroll(QWidget* control, bool vertical, UINT code, UINT pos) {
    QWidget* ctrl = ControlWidgetOf(control);
    CWnd* target = NotificationTarget(ctrl);
    if (!target)
        return;
    CWnd* bar = CWnd::FromHandle(ctrl);
    if (vertical)
        target->OnVScroll(code, pos, bar);
    else
        target->OnHScroll(code, pos, bar);
}

// Gives the framework's character code for a key press. Backspace, Enter and Escape give 8, 13 and
// 27; Ctrl plus a letter gives 1 to 26 (Ctrl+C gives 3). Other Ctrl or Alt chords and keys without
// text give 0. Characters below 0x80 give their own code, and the rest give their ANSI bytes.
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
    // A surrogate pair is converted as one character. A two-byte result is packed with the lead
    // byte high, so bytes 0xB0 0xA1 give 0xB0A1.
    const std::string bytes = QStringToAnsi(t.left(c.isHighSurrogate() ? 2 : 1));
    if (bytes.size() == 2)
        return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

// Removes mnemonic ampersands: a single & is dropped and && becomes one &, so "Save && &Exit"
// becomes "Save & Exit". A trailing & is dropped.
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

// ---- keys ---------------------------------------------------------------------------------------

UINT VirtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<UINT>('A' + (k - Qt::Key_A));
    // Keypad digits map onto VK_NUMPAD0 upwards by offset, so keypad 7 gives VK_NUMPAD0 + 7;
    // top-row digits give their character codes.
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
        // Asterisk and slash give 0 unless they come from the keypad.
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

// ---- timers -------------------------------------------------------------------------------------

// Delivers OnTimer for the timers of one window.
class TimerHost : public QObject {
public:
    // Holds its owner without owning it. CWnd resets its TimerHost first in its destructor, so no
    // timer event is delivered to a wrapper being torn down.
    explicit TimerHost(CWnd* owner) : m_owner(owner) {}
    void Start(UINT_PTR id, int ms);
    bool Stop(UINT_PTR id);
    bool IsRunning(UINT_PTR id) const;
    int Interval(UINT_PTR id) const;

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    // One QBasicTimer per id, kept with the interval it was last armed with so Interval can report
    // it.
    struct Entry {
        std::unique_ptr<QBasicTimer> timer;
        int ms = 0;
    };
    CWnd* m_owner;
    std::map<UINT_PTR, Entry> m_timers;
};

// operator[] makes the entry on first use. An existing timer object is reused, so re-arming an id
// restarts it instead of adding a second one.
void TimerHost::Start(UINT_PTR id, int ms) {
    Entry& e = m_timers[id];
    if (!e.timer)
        e.timer = std::make_unique<QBasicTimer>();
    e.ms = ms;
    e.timer->start(ms, Qt::CoarseTimer, this); // restarts a running timer
}

// Stopping also erases the entry, so IsRunning and Interval then report the timer as not running.
// An unknown id gives false.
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

// Finds the entry by a linear search on Qt's timer id; an event that matches no entry does
// nothing.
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

// Timers go first, so none is delivered while the wrapper is torn down. Then this wrapper's links
// are removed, and the widget is deleted only when this wrapper owns it; OnDestroy is not called.
CWnd::~CWnd() {
    m_timers.reset();
    if (QWidget* w = m_widget.data()) {
        Unlink(w);
        if (m_ownsWidget)
            delete w;
    }
}

// Clears every link that points at this wrapper (bound entry, layer wrapper, dialog), so
// FromHandle and notifications no longer reach it. The widget's other links stay.
void CWnd::Unlink(QWidget* w) {
    if (WidgetLinks* l = FindLinks(w)) {
        std::erase(l->bound, this);
        if (l->layerWrapper == this)
            l->layerWrapper = nullptr;
        if (l->dialog == this)
            l->dialog = nullptr;
    }
}

// Takes no ownership. It fails when a widget is already attached or when w is null.
bool CWnd::Attach(QWidget* w) {
    if (m_widget || !w)
        return false;
    m_widget = w;
    BindWrapper(w, this);
    return true;
}

// Hands the widget back without deleting it and drops ownership, so the destructor will not delete
// it. The result is null when nothing was attached.
QWidget* CWnd::Detach() {
    QWidget* w = m_widget.data();
    if (w)
        Unlink(w);
    m_widget = nullptr;
    m_ownsWidget = false;
    return w;
}

// Walks up from w to the first widget that has a wrapper. The first top-level window above w is
// still checked, but the walk goes no higher unless that window is a dialog root, so a child never
// reaches a wrapper of another window.
CWnd* CWnd::FromHandle(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (CWnd* c = OwnWrapper(p))
            return c;
        if (p->isWindow() && p != w && !DialogOfRoot(p))
            break;
    }
    return nullptr;
}

// Only a CDialog parent works, and the control is looked up with ItemOrWarn. A different earlier
// widget is detached first (dropping ownership). This wrapper is then bound last so it wins over
// earlier wrappers, and PreSubclassWindow runs after the binding.
bool CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    auto* dlg = dynamic_cast<CDialog*>(parent);
    if (!dlg)
        return false;
    CWnd* item = dlg->ItemOrWarn(static_cast<int>(id));
    QWidget* w = item ? item->widget() : nullptr;
    if (!w)
        return false;
    if (m_widget && m_widget != w)
        Detach();
    m_widget = w;
    BindWrapper(w, this);
    PreSubclassWindow();
    return true;
}

void CWnd::PreSubclassWindow() {}

int CWnd::GetDlgCtrlID() const {
    return ControlId(m_widget.data());
}

void CWnd::SetDlgCtrlID(int id) {
    SetControlId(m_widget.data(), id);
}

// Starts above the control widget rather than above w, so an inner widget of a composite control
// gets the composite's parent. The walk stops at the first window.
CWnd* CWnd::GetParent() const {
    QWidget* w = m_widget.data();
    if (!w)
        return nullptr;
    for (QWidget* p = ControlWidgetOf(w)->parentWidget(); p; p = p->parentWidget()) {
        if (CWnd* parent = OwnWrapper(p))
            return parent;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// Stores the owner's widget, and null clears it; the owner's wrapper is looked up again through
// FromHandle each time it is used.
void CWnd::SetOwner(CWnd* owner) {
    if (QWidget* w = m_widget.data())
        LinksOf(w).owner = owner ? owner->widget() : nullptr;
}

// Falls back to GetParent when no owner is set or when no wrapper stands for the owner's widget
// any more.
CWnd* CWnd::GetOwner() const {
    QWidget* w = m_widget.data();
    if (const WidgetLinks* l = FindLinks(w); l && l->owner)
        if (CWnd* owner = FromHandle(l->owner))
            return owner;
    return GetParent();
}

// Returns the parent from before the call. A null parent, or the current one, leaves the widget
// where it is. Qt's setParent hides the widget, so its position and hidden state are saved and
// restored around it.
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

// Dispatches on the widget's kind, trying TextControl before the Qt classes. A label keeps the raw
// text as its caption, so GetWindowText returns the ampersands, and it shows the text stripped
// unless SS_NOPREFIX is in its style.
void CWnd::SetWindowText(const std::string& ansi) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    const QString text = AnsiToQString(ansi);
    if (auto* t = dynamic_cast<TextControl*>(w)) {
        t->SetTextFromCode(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        LinksOf(l).caption = text;
        const QString shown = (StyleOf(l) & SS_NOPREFIX) ? text : StripMnemonic(text);
        l->setText(shown);
        l->setAccessibleName(shown);
        // The controls this static labels take its new text as their accessible name.
        if (QWidget* parent = l->parentWidget())
            for (QObject* o : parent->children())
                if (auto* sib = qobject_cast<QWidget*>(o);
                    sib && FindLinks(sib) && FindLinks(sib)->label == l)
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

// Reads back in the same order of kinds as SetWindowText. A label gives its stored caption when
// one is set, so mnemonics survive a round trip. A combo box gives an empty string when nothing is
// selected.
std::string CWnd::GetWindowText() const {
    QWidget* w = m_widget.data();
    if (!w)
        return {};
    if (auto* t = dynamic_cast<const TextControl*>(w))
        return QStringToAnsi(t->TextForCode());
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return QStringToAnsi(e->text());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const WidgetLinks* links = FindLinks(l);
        return QStringToAnsi(links && links->caption ? *links->caption : l->text());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return QStringToAnsi(g->title());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QStringToAnsi(b->text());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex() < 0 ? std::string() : QStringToAnsi(c->currentText());
    return QStringToAnsi(w->windowTitle());
}

// Counts ANSI bytes, so a double-byte character counts as two.
int CWnd::GetWindowTextLength() const {
    return static_cast<int>(GetWindowText().size());
}

// The stored style with its visible and disabled bits replaced by the widget's current state.
// WA_ForceDisabled is set only on a widget disabled itself, not on one disabled through its
// parent.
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

// The result reads the widget's own disabled flag, ignoring disabled ancestors. When disabling,
// the focus inside w is cleared before setEnabled, under the silencer.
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

// Any command other than SW_HIDE shows the widget. The result is the widget's own hidden flag
// before the change, ignoring ancestors.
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

// The first top-level window on the way decides through isVisible; a chain with no window at its
// top counts as visible.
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

// Captures the old focus before moving it. Inside a kill-focus handler the call counts as a
// refusal before any move, and ClearFocusChecked reads that count. g_focusByCode is raised around
// setFocus, so NotifyFocusChange can tell this move from the user's.
CWnd* CWnd::SetFocus() {
    CWnd* before = GetFocus();
    // A leave check that refuses sets the focus itself: back to its control, or to the field its
    // message is about.
    if (g_inKillFocus > 0)
        ++g_leavesRefused;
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

// Negative sizes are clamped to zero; the position is relative to the parent widget.
void CWnd::MoveWindow(int x, int y, int cx, int cy, bool repaint) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    w->setGeometry(x, y, std::max(0, cx), std::max(0, cy));
    if (repaint)
        w->update();
}

// An unattached wrapper gives an empty rect.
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

// Only the top-left corner is mapped, and the rect is shifted by the same offset, so its size is
// kept.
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

// Same as the ScreenToClient rect overload, in the other direction.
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

void CWnd::SetRedraw(bool redraw) {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    if (auto* r = dynamic_cast<RedrawControl*>(w)) {
        r->SetRedraw(redraw);
        return;
    }
    w->setUpdatesEnabled(redraw);
    if (redraw)
        w->update();
}

// The erase flag is ignored, and the repaint is scheduled rather than done now.
void CWnd::Invalidate(bool) {
    if (QWidget* w = m_widget.data())
        w->update();
}

// Schedules a repaint; nothing is painted before this returns.
void CWnd::UpdateWindow() {
    Invalidate();
}

// Id 0 is refused and returns 0. The host is built with the first timer.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT ms) {
    if (id == 0)
        return 0;
    if (!m_timers)
        m_timers = std::make_unique<TimerHost>(this);
    m_timers->Start(id, static_cast<int>(ms));
    return id;
}

// False when no timer was ever armed on this window or when id is not running.
bool CWnd::KillTimer(UINT_PTR id) {
    return m_timers && m_timers->Stop(id);
}
bool CWnd::IsTimerRunning(UINT_PTR id) const {
    return m_timers && m_timers->IsRunning(id);
}
int CWnd::TimerInterval(UINT_PTR id) const {
    return m_timers ? m_timers->Interval(id) : -1;
}
// Calls OnTimer directly, without going through the host.
void CWnd::FireTimer(UINT_PTR id) {
    OnTimer(id);
}

// Unlike the destructor, this calls OnDestroy and then deletes the widget whether or not this
// wrapper owns it. Links, pointer and ownership are cleared before the delete.
void CWnd::DestroyWindow() {
    QWidget* w = m_widget.data();
    if (!w)
        return;
    OnDestroy();
    w = m_widget.data(); // OnDestroy may have destroyed it already
    if (!w)
        return;
    Unlink(w);
    m_widget = nullptr;
    m_ownsWidget = false;
    delete w;
}

// The default handlers do nothing. The reflect hooks return false, so a notification goes on to
// the owner or parent.
void CWnd::OnCommand(int, int) {}
LRESULT CWnd::OnNotify(int, int, void*) {
    return 0;
}
bool CWnd::OnCommandReflect(int) {
    return false;
}
bool CWnd::OnNotifyReflect(int, void*, LRESULT*) {
    return false;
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
    // An active CursorOverride wins over the pointer's position.
    const QPoint q = g_cursor ? *g_cursor : QCursor::pos();
    *p = CPoint(q.x(), q.y());
}

// The NMHDR names the widget that sent it but carries the id of the control widget found above it.
// A dialog's root is not reflected to. The QPointer detects a reflect handler that deleted the
// control, and in that case nothing goes on to the parent.
LRESULT SendNotifyToParent(QWidget* control, int code, void* payload) {
    QWidget* ctrl = ControlWidgetOf(control);
    if (!ctrl)
        return 0;
    const int id = ControlId(ctrl);
    if (payload) {
        auto* hdr = static_cast<NMHDR*>(payload);
        hdr->hwndFrom = control;
        hdr->idFrom = static_cast<UINT_PTR>(id);
        hdr->code = code;
    }
    QPointer<QWidget> alive(ctrl);
    // Reflected to the control's own wrapper first.
    if (CWnd* self = OwnWrapper(ctrl); self && !DialogOfRoot(ctrl)) {
        LRESULT result = 0;
        if (self->OnNotifyReflect(code, payload, &result))
            return result;
        if (!alive)
            return 0;
    }
    CWnd* target = NotificationTarget(ctrl);
    return target ? target->OnNotify(id, code, payload) : 0;
}

// Takes the same route as SendNotifyToParent without a payload: reflected first unless the control
// is a dialog root, stopped when handled or when the control is gone, then OnCommand with the
// control's id.
void SendCommandToParent(QWidget* control, int code) {
    QWidget* ctrl = ControlWidgetOf(control);
    if (!ctrl)
        return;
    QPointer<QWidget> alive(ctrl);
    if (CWnd* self = OwnWrapper(ctrl); self && !DialogOfRoot(ctrl)) {
        if (self->OnCommandReflect(code) || !alive)
            return;
    }
    if (CWnd* target = NotificationTarget(ctrl))
        target->OnCommand(ControlId(ctrl), code);
}

// The control is the context object of the queued call, and the QPointer is checked again when the
// call runs, so a control deleted meanwhile sends nothing.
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

// Gives 0 for a widget without links and for a linked widget without an id; an id set to 0 also
// reads 0.
int ControlId(const QWidget* w) {
    const WidgetLinks* l = FindLinks(w);
    return (l && l->id) ? *l->id : 0;
}

// Stores the id in the links and mirrors it into the object name and accessible description: id
// 1001 gives the object name "1001" and the description "id 1001".
void SetControlId(QWidget* w, int id) {
    if (!w)
        return;
    LinksOf(w).id = id;
    w->setObjectName(QString::number(id));
    w->setAccessibleDescription(QStringLiteral("id %1").arg(id));
}

} // namespace plat
