// Typed control wrappers with the framework's methods.
//
// Texts are ANSI (GBK) bytes. Indexes out of range never assert: they do nothing and return the
// framework's error value (-1, CB_ERR, "" or false) as noted per method. Notifications follow the
// framework's rules and are listed with each class.
#pragma once

#include "platform/Wnd.h"

#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class CStatic : public CWnd {};

// Push button, check box, radio button or group box.
// BN_CLICKED is raised by a click of the user (mouse, space) only; SetCheck raises nothing.
// Buttons take the focus when clicked, so an edit's EN_KILLFOCUS runs before the click's BN_CLICKED.
class CButton : public CWnd {
public:
    void SetCheck(int state); // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE (three-state only)
    int GetCheck() const;     // BST_UNCHECKED for a push button
};

// Edit box, single-line, or multi-line with ES_MULTILINE: it wraps at its edge (scrolls sideways with
// ES_AUTOHSCROLL instead), shows scroll bars for WS_VSCROLL / WS_HSCROLL, breaks the line on Enter with
// ES_WANTRETURN (without it Enter belongs to the dialog and Ctrl+Enter breaks the line) and passes
// Tab on. Its text holds "\r\n" line breaks for the code: GetWindowText returns them, positions
// and the limit count each as two. A paste reaches a multi-line edit whole, a single-line edit only
// up to the first line break.
//
// Notifications: EN_CHANGE for every change of text: typed, pasted, and every SetWindowText even
// with the same text. EN_SETFOCUS / EN_KILLFOCUS when it gains or loses the keyboard focus,
// synchronously (kill-focus before the click that took the focus acts), except focus moves caused by
// the layer's EnableWindow/ShowWindow and popup focus moves (menus, combo lists). While an
// EN_KILLFOCUS handler runs, further kill-focus notifications are not delivered (a message box or a
// SetFocus inside the handler does not cascade).
//
// Styles: ES_NUMBER (typed characters other than digits are refused; pasted text is not checked),
// ES_UPPERCASE (typed and pasted letters become upper case), ES_PASSWORD ('*', single-line only),
// ES_READONLY, ES_LEFT/ES_CENTER/ES_RIGHT, and the multi-line styles above.
//
// Subclassing classes (numeric edit, hex edit) override the hooks below. Their order for a key:
// OnKeyDown, then (for keys that produce a character) OnChar, then the style filters, then the edit.
class CEdit : public CWnd {
public:
    // Creates an edit at run time as a child of `parent` (its client coordinates, pixels), with the
    // template styles (ES_MULTILINE and the others above, WS_VISIBLE, WS_DISABLED) and control id `id`:
    // it behaves as an edit of a template (limit, notifications, hooks of this wrapper) and belongs to
    // this wrapper, which destroys it. Its notifications go to `parent` (or the nearest window above it
    // with a wrapper: a grid's viewport passes them to the grid). False when this wrapper already has
    // a window or there is no parent.
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    bool Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);

    // Limit in ANSI bytes for what the user types or pastes; 0 = no limit. Typing that would pass
    // the limit is refused, pasted text is cut (whole characters) to fit; text set from code
    // (SetWindowText, ReplaceSel) is never cut, and a text already longer may still be shortened.
    // Whatever the limit, every edit takes from the user (typed, pasted, or committed by an input
    // method) only characters that GBK can hold, the form its text reaches the program in: a typed
    // character GBK lacks is refused, a paste or an input method's text is cut before the first one.
    // Text set from code is not checked (a stored '?' or U+FFFD stays as it is shown).
    void LimitText(int nBytes = 0);
    void SetLimitText(int nBytes) { LimitText(nBytes); }
    int GetLimitText() const;
    // A rule beside the byte limit for what the user types or pastes: `fits` gets the whole text
    // (ANSI) the edit would hold after the input and tells whether it may. A keystroke (or a
    // character of an input method) it refuses is dropped; pasted text is cut to the longest front,
    // in whole characters, that it accepts. Text set from code is never checked; input into a text
    // that breaks the rule already is taken when it does not make the text longer. An empty function
    // removes the rule.
    void SetTypingRule(std::function<bool(const std::string& ansi)> fits);

    // Positions are character positions (a GBK double-byte character is one position).
    // SetSel(0, -1) selects all; SetSel(-1, ...) removes the selection keeping the caret.
    void SetSel(int start, int end, bool noScroll = false);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const; // start in the low word, end in the high word
    void ReplaceSel(const std::string& ansi, bool canUndo = false); // raises EN_CHANGE
    void SetReadOnly(bool readOnly = true);
    void SetPasswordChar(char ch); // 0 shows the text; any other character echoes '*'
    char GetPasswordChar() const;
    void ScrollCaret(); // EM_SCROLLCARET: brings the caret into view

    // ---- undo and the clipboard (the framework's EM_CANUNDO, WM_UNDO, WM_CUT, WM_COPY, WM_PASTE) --
    // They act as the user's keys do: the change raises EN_CHANGE; a paste goes through OnPaste, the
    // limit and the typing rule (a single-line edit takes the clipboard's first line); a read-only
    // edit changes nothing, and a password edit gives nothing to the clipboard.
    bool CanUndo() const; // a change of the user's to take back (never in a read-only edit)
    bool Undo();          // false when there was nothing to take back
    void Cut();
    void Copy();
    void Paste();
    // Whether Cut, Copy and Paste would do anything now: a selection that is no password, in an edit
    // that is not read-only for Cut; text on the clipboard and an edit that is not read-only for Paste.
    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;

    // ---- hooks for subclassing classes (return false to eat the key or the paste) --------------
    // nChar: the character: ASCII code; Backspace 8; Ctrl+letter its control code (Ctrl+C 3,
    // Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26, Ctrl+A 1); a non-ASCII character its GBK bytes, lead byte in
    // the high byte. Keys without a character (Delete, arrows, Home, End, Shift+Insert,
    // Ctrl+Insert, Shift+Delete) never reach OnChar.
    virtual bool OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual bool OnKeyDown(UINT nVirtKey, UINT nRepCnt, UINT nFlags);
    // After the key is released (auto-repeat releases are not reported).
    virtual void OnKeyUp(UINT nVirtKey, UINT nRepCnt, UINT nFlags);
    // Text about to be pasted (keyboard, context menu), ANSI (a single-line edit's only its first
    // line; a multi-line edit's with "\r\n" line breaks); may be changed.
    virtual bool OnPaste(std::string& ansi);
};

// Drop-down list.
//
// CBN_SELCHANGE only for a selection made by the user (mouse, keys, wheel); SetCurSel raises nothing.
// CBN_DROPDOWN before the list opens. CBN_SETFOCUS / CBN_KILLFOCUS follow the edit's rules.
class CComboBox : public CWnd {
public:
    void ResetContent();
    int AddString(const std::string& ansi);               // index of the new item
    int InsertString(int index, const std::string& ansi); // -1 appends; CB_ERR beyond the end
    int DeleteString(int index);                          // items left, or CB_ERR
    int GetCount() const;
    // Selects item `index`; -1 or an index out of range clears the selection and returns CB_ERR.
    int SetCurSel(int index);
    int GetCurSel() const; // CB_ERR (-1) when nothing is selected
    // The text of item `index`; "" for any index out of range (never asserts).
    std::string GetLBText(int index) const;
    void GetLBText(int index, std::string& out) const { out = GetLBText(index); }
    int GetLBTextLen(int index) const;                                  // bytes; CB_ERR out of range
    int SetItemData(int index, DWORD_PTR data);                         // CB_ERR out of range
    DWORD_PTR GetItemData(int index) const;                             // (DWORD_PTR)CB_ERR out of range
    int FindStringExact(int startAfter, const std::string& ansi) const; // CB_ERR when absent
    bool GetDroppedState() const;
    void ShowDropDown(bool show = true);

    // A text shown in the closed box in place of the selected item's, until the next selection
    // change (by the user or from code) or until cleared. The selection itself is not changed.
    // Assistive technology reads the box as it paints it: the override while it is shown.
    void SetDisplayOverride(const std::string& ansi);
    void ClearDisplayOverride();
    std::string GetDisplayOverride() const;
};

// Report-view list.
//
// LVN_ITEMCHANGED (NMLISTVIEW) for every change of a row's LVIS_SELECTED / LVIS_FOCUSED state, by
// the user or from code (SetItemState), the rows losing a state first, then the rows gaining one,
// in row order; none for text changes, item data, Qt's current-row moves (focus-in) or
// DeleteItem/DeleteAllItems. NM_CLICK, NM_DBLCLK, NM_RCLICK (NMITEMACTIVATE, iItem = row under the
// cursor or -1) after the mouse button is released; a click acts after the focus moved to the list.
// HDN_BEGINTRACK (NMHEADER, with the list's id) when the user starts dragging a column divider; a
// non-zero result refuses the drag.
class CListCtrl : public CWnd {
public:
    DWORD SetExtendedStyle(DWORD exStyle); // LVS_EX_*; returns the previous
    DWORD GetExtendedStyle() const;

    int InsertColumn(int col, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    bool DeleteColumn(int col); // false when there is no such column
    int GetColumnCount() const;
    bool SetColumnWidth(int col, int width);     // pixels
    int GetColumnWidth(int col) const;           // 0 for no such column
    std::string GetColumnHeading(int col) const; // ANSI; "" for no such column
    // A fixed column cannot be resized by the user (no HDN_BEGINTRACK is asked for it).
    void SetColumnFixedWidth(int col, bool fixed = true);

    int InsertItem(int row, const std::string& text); // index of the new row; appends beyond the end
    bool SetItemText(int row, int subItem, const std::string& text);
    std::string GetItemText(int row, int subItem) const; // "" out of range
    bool DeleteItem(int row);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const; // 0 out of range

    // Sets the bits of `mask` to those of `state` (LVIS_SELECTED | LVIS_FOCUSED); row -1 = every row.
    // Selecting a row of a single-selection list deselects the others. One row at most is focused.
    bool SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    // The next row after `start` (-1: from the first) with all the flags (LVNI_SELECTED,
    // LVNI_FOCUSED; LVNI_ALL the next row); -1 when none.
    int GetNextItem(int start, UINT flags) const;
    UINT GetSelectedCount() const;
    bool EnsureVisible(int row, bool partialOk = false);
    int HitTest(CPoint clientPoint) const; // row or -1
    int GetTopIndex() const;
};

// Tree view.
//
// TVN_SELCHANGED (NMTREEVIEW) when the selection changes, by the user or from code (not while
// DeleteAllItems runs). NM_CLICK and NM_DBLCLK for clicks anywhere in the tree (the handler reads the
// selection). NM_RETURN when the user presses Enter (Return or the keypad's Enter) in the tree, also
// inside a dialog whose filter swallows Enter elsewhere. TVN_GETINFOTIP (NMTVGETINFOTIP) when the tree
// shows a tip for the item under the cursor (TVS_INFOTIP).
class CImageList;
class CTreeCtrl : public CWnd {
public:
    CImageList* SetImageList(CImageList* list, int which = TVSIL_NORMAL); // keeps a pointer
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    bool Expand(HTREEITEM item, UINT code);
    HTREEITEM GetSelectedItem() const;
    bool SelectItem(HTREEITEM item); // null clears the selection
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    bool SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    UINT GetCount() const; // every item at every level
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // The item at a point in tree client coordinates, null when none; flags get TVHT_*.
    HTREEITEM HitTest(CPoint clientPoint, UINT* flags = nullptr) const;
    // Images of an item (index into the image list); false when there is no such item.
    bool GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
};

// Rich edit (the help bar). Text positions count a line break ("\r\n" given to SetWindowText) as one
// character and a GBK double-byte character as one, as the framework's rich edit does.
class CRichEditCtrl : public CWnd {
public:
    // SetSel(-1, -1) removes the selection; SetSel(0, -1) selects all. Positions past the end clamp.
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    // Applies the masked parts of cf (bold, italic, underline, strike-out, colour; a non-zero size
    // and a face name) to the selection.
    bool SetSelectionCharFormat(const CHARFORMAT& cf);
    // The format at position `pos` (the character after it), for tests and callers that read back.
    CHARFORMAT GetCharFormatAt(long pos) const;
    long GetTextLength() const; // characters
    void SetReadOnly(bool readOnly = true);
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos); // previous position
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step); // previous step (10 by default)
    // Advances by the step; past the upper end the position starts again from the lower end.
    int StepIt(); // previous position
};

// Up-down control. With UDS_SETBUDDYINT the position is written into the buddy as an integer after
// each step. A step by the user (arrow buttons, Up/Down keys in the buddy with UDS_ARROWKEYS): first
// UDN_DELTAPOS with the current position and +1 / -1 (a non-zero result cancels; the handler may
// SetPos), then the move from the position as it stands then (wrapping with UDS_WRAP, else stopping
// at the ends), the buddy text, and OnVScroll(SB_THUMBPOSITION, pos); OnVScroll(SB_ENDSCROLL) when
// the button or key is released. The up arrow moves toward the upper end of the range.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos);         // clamped to the range; returns the previous position
    int GetPos() const;          // the position the control holds (the buddy text is not parsed)
    CWnd* SetBuddy(CWnd* buddy); // returns the previous buddy's wrapper
    CWnd* GetBuddy() const;
};

// Image list: a list of pictures added in order. A picture that cannot be loaded adds nothing, so
// the pictures after it move one place down (the tree's pictures follow the list, not the files).
class CImageList {
public:
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    // Adds a picture; pixels of the mask colour become transparent. Returns its index.
    int Add(const QPixmap& picture, COLORREF mask);
    // Loads a bitmap file (native UTF-8 path) and adds it; -1 and nothing added when it cannot be read
    // or is no regular file (a named pipe there is not waited on).
    int AddBitmapFile(const std::string& path, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    QPixmap GetImage(int index) const; // null pixmap out of range
    void DeleteImageList() { m_images.clear(); }
    CSize GetImageSize() const { return {m_cx, m_cy}; }

private:
    int m_cx = 16, m_cy = 16;
    std::vector<QPixmap> m_images;
};

} // namespace plat
