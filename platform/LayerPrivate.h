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

// ---- widget properties ------------------------------------------------------------------------
// "_qv_wnd": the wrapper that subclassed/was bound to the widget last; "_qv_wnd_default": the
// layer's own wrapper; "_qv_dialog": the CDialog whose root widget this is; "_qv_id": control id;
// "_qv_style": template style; "_qv_label": the label widget of a control; "_qv_text": raw caption.
void SetPtrProperty(QObject* o, const char* name, const void* p);
void* PtrProperty(const QObject* o, const char* name);

CDialog* DialogOfRoot(const QWidget* w);       // the dialog whose root widget w is
CDialog* OwningDialog(const QWidget* control); // nearest dialog strictly above
DWORD StyleOf(const QWidget* w);

// Focus notifications: dropped while the layer itself moves the focus, for popup focus changes,
// and (kill-focus only) while a kill-focus handler runs.
struct FocusSilencer {
    FocusSilencer();
    ~FocusSilencer();
};
void DispatchFocus(QWidget* control, bool gained, Qt::FocusReason reason, int setCode, int killCode);
// Clears the focus without notifications when it is inside w (before w is disabled or hidden).
void ClearFocusInside(QWidget* w);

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

class EditWidget;

class EditValidator : public QValidator {
public:
    explicit EditValidator(EditWidget* edit);
    State validate(QString& input, int& pos) const override;

private:
    EditWidget* m_edit;
};

class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* parent, DWORD style);
    void SetTextFromCode(const QString& text);
    void ReplaceSelFromCode(const QString& text);
    void DoPaste();

    int limit = 0;
    bool fromCode = false;
    bool settingText = false; // SetTextFromCode reports the change itself, once the caret is placed
    QString lastText;         // the text as last reported by EN_CHANGE
    DWORD style = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    CEdit* Hook();
};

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
    // The same after a row was inserted or removed at `row`, but only when Qt's selection or current
    // row near it differs from the reported states: Qt moves its selection to a neighbour of a
    // removed current row and never elsewhere, so a fill of many rows costs no pass over all rows.
    void ApplyStatesNear(int row);
    UINT StoredState(int row) const;
    void SetStoredState(int row, UINT state);

    // Rows appended while the list's redraw is off (CWnd::SetRedraw) wait here, outside Qt's model,
    // so a refill of many rows costs no per-row and per-cell signals; Flush gives them to Qt in one
    // insertion. Every operation on the list that needs Qt's rows flushes first.
    bool batching = false;
    std::vector<QTreeWidgetItem*> pending;
    void Flush();
    int RowCount() const { return topLevelItemCount() + static_cast<int>(pending.size()); }
    // Row `row` whether given to Qt or waiting; null when there is no such row.
    QTreeWidgetItem* ItemAt(int row) const;
    ~ListWidget() override;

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

class RichEditWidget : public QTextEdit {
public:
    explicit RichEditWidget(QWidget* parent);
    void SetTextFromCode(const QString& text);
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
