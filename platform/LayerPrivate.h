// Internals shared by the windowing layer's sources; not for use outside platform/.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <QBasicTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QValidator>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class QToolButton;
class QTimer;

namespace plat {

// Delivers OnTimer for the timers of one window.
class TimerHost : public QObject {
public:
    explicit TimerHost(CWnd* owner) : m_owner(owner) {}
    void Start(UINT_PTR id, int ms);
    bool Stop(UINT_PTR id);
    bool IsRunning(UINT_PTR id) const;
    int Interval(UINT_PTR id) const;

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    struct Entry {
        std::unique_ptr<QBasicTimer> timer;
        int ms = 0;
    };
    CWnd* m_owner;
    std::map<UINT_PTR, Entry> m_timers;
};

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

// Windows' key codes for a Qt key event.
UINT VirtualKeyOf(const QKeyEvent* e);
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

// The layer's edit box for a template style: single-line, or multi-line with ES_MULTILINE.
QWidget* CreateEditWidget(QWidget* parent, DWORD style);

class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    QString overrideText;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

class ListWidget : public QTreeWidget {
public:
    ListWidget(QWidget* parent, DWORD style);
    // Compares the rows' reported states with the selection and focus row, and reports each
    // difference: losses first, then gains.
    void Reconcile();
    // Puts Qt's selection back to the reported states (after a row removal moved it).
    void ApplyStatesToQt();
    UINT StoredState(int row) const;
    void SetStoredState(int row, UINT state);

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
};

class TreeWidget : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, DWORD style);
    QTreeWidgetItem* Valid(HTREEITEM h) const;
    void RefreshIcons();
    void Forget(QTreeWidgetItem* item);

    std::unordered_set<QTreeWidgetItem*> items;
    CImageList* imageList = nullptr;
    QTreeWidgetItem* reportedSelection = nullptr;
    int suppressSelChange = 0;
    UINT action = TVC_UNKNOWN;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void OnSelectionChanged();
    bool m_skipRelease = false;
    DWORD m_style = 0;
};

class RichEditWidget : public QTextEdit, public TextControl {
public:
    explicit RichEditWidget(QWidget* parent);
    void SetTextFromCode(const QString& text) override;
    QString TextForCode() const override;
};

class ProgressWidget : public QProgressBar {
public:
    explicit ProgressWidget(QWidget* parent);
    int lower = 0, upper = 100, pos = 0, step = 10;
    void Apply();
};

class SpinWidget : public QWidget {
public:
    SpinWidget(QWidget* parent, DWORD style);
    void SetBuddy(QWidget* buddy);
    void Step(int towardUpper);
    void EndScroll();

    int lower = 0, upper = 100, pos = 0;
    QPointer<QWidget> buddy;
    DWORD style = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QTimer* m_repeat;
    int m_repeatDir = 0;
};

} // namespace detail
} // namespace plat
