// CWnd: a window of the framework's kind wrapping a QWidget.
//
// A CWnd is a thin handle: it holds a guarded pointer to its widget and keeps no control state of its
// own (texts, item data and states live in the widget), so several wrappers may refer to one control
// and every call on a wrapper whose widget is gone (or was never attached) does nothing and returns
// the empty/zero/false value. Texts at this boundary are ANSI (GBK) bytes.
//
// Notifications of a control (WM_COMMAND codes through OnCommand, WM_NOTIFY codes through OnNotify,
// with the framework's codes from platform/WinDef.h) are delivered synchronously the framework's way:
// first reflected to the control's own wrapper (OnCommandReflect / OnNotifyReflect; true there ends
// it), then to the control's owner when it has one (SetOwner), else to its parent: the nearest window
// above it that the program has a wrapper for. For a control of a page that is the page's dialog;
// for the in-place editor of a grid it is the grid, which then notifies the page itself.
#pragma once

#include "platform/WinDef.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

class QKeyEvent;

namespace plat {

class CDialog;
class TimerHost;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- the widget ---------------------------------------------------------------------------
    QWidget* GetSafeHwnd() const { return m_widget.data(); }
    QWidget* widget() const { return m_widget.data(); }
    // Makes this wrapper stand for a widget (no ownership), as SubclassDlgItem does: FromHandle,
    // GetDlgItem and GetFocus return it and its handlers and hooks apply. A control class that is a
    // widget and a CWnd at once attaches itself: Attach(this). Returns false when it already has one.
    bool Attach(QWidget* w);
    QWidget* Detach();
    // The wrapper that stands for a widget: the wrapper that attached, subclassed or was bound to it
    // last (Attach, Create, DDX_Control, SubclassDlgItem) and still exists, else the layer's own; for a
    // widget that is no control, the wrapper of its nearest ancestor that has one. Null when none.
    static CWnd* FromHandle(QWidget* w);

    // Subclasses control `id` of `parent`: from now on this wrapper stands for the control, gets its
    // key hooks (CEdit::OnChar and the others) and is what GetDlgItem/GetFocus return. The binding
    // ends when this wrapper is destroyed. False when there is no such control. PreSubclassWindow
    // runs once the wrapper stands for the control.
    bool SubclassDlgItem(UINT id, CWnd* parent);
    // Called by SubclassDlgItem (and so by DDX_Control) after the binding: a custom control that
    // keeps its state in its wrapper connects itself to the widget here. Does nothing by default.
    virtual void PreSubclassWindow();

    // ---- identity and text --------------------------------------------------------------------
    int GetDlgCtrlID() const; // 0 when the widget carries no id
    void SetDlgCtrlID(int id);
    // The nearest window above this one that the program has a wrapper for: for a control of a page,
    // the page's dialog; for a page, the dialog it was created in; for a grid's in-place editor, the
    // grid. Null at the top.
    CWnd* GetParent() const;
    // The window that receives this control's notifications; without one (null), the parent does.
    void SetOwner(CWnd* owner);
    CWnd* GetOwner() const; // the owner set, else the parent
    // Reparents the widget under `parent`'s widget, keeping its position.
    CWnd* SetParent(CWnd* parent);

    // Window text in ANSI. An edit raises EN_CHANGE for every call, also when the text is unchanged;
    // edit limits never cut text set here. A static's new text also renames the control it labels.
    // For a dialog this is the window title; for a rich edit see CRichEditCtrl.
    void SetWindowText(const std::string& ansi);
    std::string GetWindowText() const;
    void GetWindowText(std::string& out) const { out = GetWindowText(); }
    int GetWindowTextLength() const; // bytes

    DWORD GetStyle() const; // template style, with WS_VISIBLE and WS_DISABLED as they stand now

    // ---- state ----------------------------------------------------------------------------------
    // EnableWindow and ShowWindow never raise focus notifications: when the change takes the focus
    // from a control, the focus is cleared silently (no kill-focus now and none later), rather than
    // moved on to the next control as Qt would.
    bool EnableWindow(bool enable = true); // returns true when the window was disabled before
    bool IsWindowEnabled() const;
    // SW_HIDE hides; SW_SHOW, SW_SHOWNORMAL, SW_SHOWNA, SW_SHOWNOACTIVATE show. Returns true when the
    // window was visible (its own flag) before.
    bool ShowWindow(int nCmdShow);
    // Visible on screen: its own flag and every ancestor's (as the framework's IsWindowVisible).
    bool IsWindowVisible() const;

    // Focus moves made here raise EN_KILLFOCUS/EN_SETFOCUS like the user's, with one exception: a
    // message box takes the focus without the kill-focus of the control it takes it from, and that
    // control gets none either when code moves the focus on from it before the user moves it (one
    // check, one message). Returns the wrapper that had the focus before.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // ---- geometry (pixels) ----------------------------------------------------------------------
    // Position relative to the parent widget's client area.
    void MoveWindow(int x, int y, int cx, int cy, bool repaint = true);
    void MoveWindow(const CRect& r, bool repaint = true) {
        MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
    }
    void GetClientRect(CRect* r) const; // (0, 0, width, height)
    void GetWindowRect(CRect* r) const; // screen coordinates
    void ScreenToClient(CPoint* p) const;
    void ScreenToClient(CRect* r) const;
    void ClientToScreen(CPoint* p) const;
    void ClientToScreen(CRect* r) const;
    void BringWindowToTop(); // above its siblings

    // WM_SETREDRAW: with false the window is not painted until SetRedraw(true), which repaints it.
    // A list fills faster meanwhile: rows appended while its redraw is off reach Qt in one insertion
    // when redraw comes back (or before any other operation on the list needs them there). Pages call
    // it around a refill of a list; notifications are not suspended.
    void SetRedraw(bool redraw = true);
    void Invalidate(bool erase = true); // update()
    void UpdateWindow();                // update()
    void RedrawWindow() { Invalidate(); }

    // ---- timers -----------------------------------------------------------------------------------
    // Arms timer `id` on this window; OnTimer(id) runs every `ms` milliseconds, inside modal loops as
    // well. Arming an id that runs restarts it (never a second one). Returns id (0 when id is 0).
    UINT_PTR SetTimer(UINT_PTR id, UINT ms);
    bool KillTimer(UINT_PTR id); // false when it was not running
    bool IsTimerRunning(UINT_PTR id) const;
    int TimerInterval(UINT_PTR id) const; // ms, -1 when not running
    // Test hook: delivers OnTimer(id) now, as if timer id had fired (whether it runs or not).
    void FireTimer(UINT_PTR id);

    // Destroys the window: OnDestroy first (children still exist), then the widget. The destructor
    // of an owning wrapper deletes the widget without calling OnDestroy (no virtual calls there).
    void DestroyWindow();

    // ---- handlers (the message map) ---------------------------------------------------------------
    // WM_COMMAND from a child control or a menu: BN_CLICKED, EN_CHANGE, EN_SETFOCUS, EN_KILLFOCUS,
    // CBN_SELCHANGE, CBN_DROPDOWN, ... CDialog's version maps IDOK/IDCANCEL clicks to OnOK/OnCancel.
    virtual void OnCommand(int id, int code);
    // WM_NOTIFY from a child control; payload points at a structure that starts with NMHDR.
    virtual LRESULT OnNotify(int id, int code, void* payload);
    // This control's own notifications, reflected to it before its owner or parent sees them. Return
    // true when handled: the owner or parent then gets nothing (for WM_NOTIFY, *result is the answer).
    virtual bool OnCommandReflect(int code);
    virtual bool OnNotifyReflect(int code, void* payload, LRESULT* result);
    virtual void OnTimer(UINT_PTR id);
    // The widget was resized (client size in pixels).
    virtual void OnSize(int cx, int cy);
    // A spin control moved: code SB_THUMBPOSITION with the new position, SB_ENDSCROLL when released.
    virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnDestroy();

protected:
    // The layer's own wrappers own their widget only when they created a top-level or page widget.
    void SetOwnsWidget(bool owns) { m_ownsWidget = owns; }

private:
    friend class CDialog;
    void Unlink(QWidget* w); // removes this wrapper's links to w
    QPointer<QWidget> m_widget;
    bool m_ownsWidget = false;
    std::unique_ptr<TimerHost> m_timers;
};

// The cursor position in screen coordinates: the position of the mouse or help event being handled,
// when there is one, else the pointer's position.
void GetCursorPos(CPoint* p);

// For custom controls (the grid, its editor) and anything else that is not built by the layer: send
// a notification from `control` the framework's way (reflected, then to its owner or parent: see the
// top of this file), with the control's id (a widget that carries no id, such as a grid hosted inside
// its template placeholder, speaks with the id of the nearest enclosing control). Synchronous;
// returns the handler's result (0 when nobody receives it).
LRESULT SendNotifyToParent(QWidget* control, int code, void* payload);
void SendCommandToParent(QWidget* control, int code);
// Queued WM_COMMAND: delivered from the event loop after the current event.
void PostCommandToParent(QWidget* control, int code);

// ---- focus rules, for the layer's controls and for controls built outside it --------------------
// While a SilentFocus lives, focus moves raise no focus notifications. The layer's EnableWindow and
// ShowWindow move the focus under one, so disabling or hiding the focused control raises no
// kill-focus (and none later); a control that hides or deletes a child holding the focus does the
// same with ClearFocusSilently.
class SilentFocus {
public:
    SilentFocus();
    ~SilentFocus();
    SilentFocus(const SilentFocus&) = delete;
    SilentFocus& operator=(const SilentFocus&) = delete;
};
bool FocusIsSilent();
// Clears the keyboard focus without notifications when it is on w or inside it.
void ClearFocusSilently(QWidget* w);
// Takes the keyboard focus from `w`, which has it, as a window taking it would: its kill-focus handler
// runs (message box and all). False when the handler refused to let it go, which it does by setting
// the focus itself (CWnd::SetFocus), back to its control or to the field its message is about. Told
// from what the handler did, not from where the focus is afterwards: on a desktop the window gets the
// focus back only once the handler's message box has closed, after this returns.
bool ClearFocusChecked(QWidget* w);
// Reports a focus change of `control` (from its focusInEvent / focusOutEvent) as the layer's own
// controls do: as WM_COMMAND `setCode` / `killCode` (EN_SETFOCUS / EN_KILLFOCUS, CBN_...), or as
// WM_NOTIFY with an NMHDR when `notify` is true (NM_SETFOCUS / NM_KILLFOCUS). Nothing for Qt's popup
// focus moves (a menu or a list opening takes no focus in the framework) or inside a SilentFocus; a
// kill-focus is not reported while another kill-focus handler runs, so a message box or a SetFocus
// inside one does not cascade. Synchronous: a kill-focus is handled before the click that moved the
// focus acts.
void NotifyFocusChange(QWidget* control, bool gained, Qt::FocusReason reason, int setCode, int killCode,
                       bool notify = false);

// ---- keys, for controls built outside the layer ------------------------------------------------
// The framework's virtual key (VK_...) of a Qt key event, as the layer's controls receive it in
// OnKeyDown; 0 for a key the framework has no code for. Letters give their capitals' codes and the
// digit keys their digits'; the keypad's digits and operators have codes of their own (VK_NUMPAD0 to
// VK_NUMPAD9, VK_ADD, VK_SUBTRACT, ...), and Shift, Ctrl and Alt alone are VK_SHIFT, VK_CONTROL, VK_MENU.
UINT VirtualKeyOf(const QKeyEvent* e);

// The id a control carries (0 when none) and setting it on a widget that the layer did not build
// (object name, accessible description "id N").
int ControlId(const QWidget* w);
void SetControlId(QWidget* w, int id);

} // namespace plat
