// Internals shared by the windowing layer's sources; not for use outside platform/.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QValidator>
#include <optional>
#include <vector>

namespace plat {

namespace detail {

// ---- what the layer knows of a widget -----------------------------------------------------------
// Kept beside the widget (not in its object properties) for the widget's lifetime, typed: a wrapper
// is held as the CWnd it is, so a class with several bases keeps its links.
struct WidgetLinks {
    std::vector<CWnd*> bound;       // the program's wrappers that stand for the widget, the latest last
    CWnd* layerWrapper = nullptr;   // the layer's own wrapper of a template control
    CDialog* dialog = nullptr;      // the dialog whose root widget this is
    QPointer<QWidget> label;        // the static that labels the control
    QPointer<QWidget> owner;        // receives the control's notifications in place of its parent
    std::optional<int> id;          // control id
    DWORD style = 0;                // template (or creation) style
    std::optional<QString> caption; // a static's caption as set, with its '&'
    bool wantsAllKeys = false;      // gets Enter and Esc past the dialog's filter
    bool wantsReturn = false;       // gets Enter (not Esc) past the dialog's filter: a tree
};
WidgetLinks* FindLinks(const QWidget* w); // null when the layer knows nothing of w
WidgetLinks& LinksOf(QWidget* w);         // made on first use

void BindWrapper(QWidget* w, CWnd* wnd);   // wnd stands for w from now on
void UnbindWrapper(QWidget* w, CWnd* wnd); // the wrapper bound before it stands again
CWnd* BoundWrapper(const QWidget* w);      // the latest bound wrapper, or null
CWnd* OwnWrapper(const QWidget* w);        // the bound wrapper, else the layer's own, or null
CDialog* DialogOfRoot(const QWidget* w);   // the dialog whose root widget w is
DWORD StyleOf(const QWidget* w);
// The wrapper that receives notifications of `control` (a widget carrying an id): its owner when it
// has one, else its nearest ancestor with a wrapper of the program's (a dialog, a grid); null when
// none.
CWnd* NotificationTarget(QWidget* control);
// The control a widget belongs to: itself when it carries an id, else the nearest enclosing widget
// that does (a grid hosted inside its template placeholder speaks with the placeholder's id).
QWidget* ControlWidgetOf(QWidget* w);

// Focus notifications: see NotifyFocusChange (platform/Wnd.h).
using FocusSilencer = SilentFocus;
inline void DispatchFocus(QWidget* control, bool gained, Qt::FocusReason reason, int setCode, int killCode) {
    NotifyFocusChange(control, gained, reason, setCode, killCode);
}
inline void ClearFocusInside(QWidget* w) {
    ClearFocusSilently(w);
}

// The position GetCursorPos reports while a mouse or help event is handled.
struct CursorOverride {
    explicit CursorOverride(QPoint global);
    ~CursorOverride();
    std::optional<QPoint> previous;
};

void DispatchScroll(QWidget* control, bool vertical, UINT code, UINT pos);

// The character code of a Qt key event as the framework's character message gives it (see
// VirtualKeyOf in platform/Wnd.h for the key's own code).
UINT CharCodeOf(const QKeyEvent* e);

// The layer's widget behind a wrapper, when it is of type W.
template <class W> W* As(const CWnd* wnd) {
    return wnd ? dynamic_cast<W*>(wnd->widget()) : nullptr;
}

// Statics: the framework's '&' prefix handling for display.
QString StripMnemonic(const QString& text);

// ---- widgets ----------------------------------------------------------------------------------

// A control whose window text goes through the layer (edits, the rich edit): texts carry the
// framework's "\r\n" line breaks.
class TextControl {
public:
    virtual ~TextControl() = default;
    // Text set from code: never cut by a limit; an edit reports EN_CHANGE also for the same text.
    virtual void SetTextFromCode(const QString& text) = 0;
    virtual QString TextForCode() const = 0;
};

// A control with its own work to suspend while its owner refills it (CWnd::SetRedraw).
class RedrawControl {
public:
    virtual ~RedrawControl() = default;
    virtual void SetRedraw(bool redraw) = 0;
};

// The layer's widgets, each private to the file of its control; the dialog builder and CEdit::Create
// make them through these.
// An edit box for a template style: single-line, or multi-line with ES_MULTILINE.
QWidget* CreateEditWidget(QWidget* parent, DWORD style);
QWidget* CreateComboWidget(QWidget* parent);
QWidget* CreateListWidget(QWidget* parent, DWORD style);
QWidget* CreateTreeWidget(QWidget* parent, DWORD style);
QWidget* CreateRichEditWidget(QWidget* parent, DWORD style);
QWidget* CreateProgressWidget(QWidget* parent);
QWidget* CreateSpinWidget(QWidget* parent, DWORD style);
// UDS_AUTOBUDDY: the control built just before the spin becomes its buddy.
void SetSpinBuddy(QWidget* spin, QWidget* buddy);

} // namespace detail
} // namespace plat
