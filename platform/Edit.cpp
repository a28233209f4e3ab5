// Edit boxes: the layer's single-line and multi-line edits (limits in ANSI bytes, the framework's
// notifications, key hooks for subclassing controls) and their wrapper CEdit.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QLineEdit>
#include <QValidator>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTextBlock>

namespace plat {
namespace detail {

namespace {

// The framework's password edits echo '*'.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

QStyle* PasswordStyleInstance() {
    static QPointer<PasswordStyle> style;
    if (!style) {
        style = new PasswordStyle;
        style->setParent(qApp);
    }
    return style;
}

// Length of the character at i in a QString (a surrogate pair is one character).
qsizetype CharLen(const QString& text, qsizetype i) {
    return (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
}

// What the single-line and the multi-line edit share: the limit and style rules for what the user
// enters, the key hooks of a subclassing wrapper, and the positions CEdit works with.
//
// Positions are the framework's: a GBK character is one position; in a multi-line edit a line break
// counts two ("\r\n"), as the framework's multi-line edit holds it.
class EditCore : public TextControl {
public:
    explicit EditCore(DWORD s) : editStyle(s) {}

    virtual QWidget* Self() = 0;
    virtual int Length() const = 0;
    virtual void GetSelection(int& start, int& end) const = 0;
    // Selects [start, end) with the caret at `end`; start == end places the caret.
    virtual void Select(int start, int end) = 0;
    virtual void Deselect() = 0; // the caret stays
    virtual bool HasSelection() const = 0;
    virtual void ReplaceSelectionFromCode(const QString& text) = 0;
    virtual void SetReadOnlyMode(bool readOnly) = 0;
    virtual void SetPasswordMode(bool on) = 0;
    virtual bool PasswordMode() const = 0;
    virtual void ScrollToCaret() = 0;
    virtual bool ReadOnlyMode() const = 0;
    // Undo and the clipboard as the user's keys reach them (CEdit::Undo and the others).
    virtual bool UndoAvailable() const = 0;
    virtual void UndoFromUser() = 0;
    virtual void CutFromUser() = 0;
    virtual void CopyFromUser() = 0;
    virtual void PasteFromUser() = 0;
    // ANSI bytes the text takes in this edit (a multi-line edit's line break is two).
    virtual int ByteCount(const QString& text) const { return AnsiByteCount(text); }

    int limit = 0;
    DWORD editStyle = 0; // the template style

    // The wrapper whose hooks apply: the one that stands for the control.
    CEdit* Hook() { return dynamic_cast<CEdit*>(CWnd::FromHandle(Self())); }

    enum class KeyFate { Pass, Eaten, Gone };
    // OnKeyDown, then (for keys with a character) OnChar, then the ES_NUMBER filter.
    KeyFate FilterKey(QKeyEvent* e) {
        QPointer<QWidget> alive(Self());
        const UINT vk = VirtualKeyOf(e);
        const UINT rep = 1; // Qt delivers every repeat as a key event of its own
        if (CEdit* hook = Hook(); hook && vk && !hook->OnKeyDown(vk, rep, 0))
            return alive ? KeyFate::Eaten : KeyFate::Gone;
        if (!alive)
            return KeyFate::Gone;
        if (const UINT ch = CharCodeOf(e)) {
            if (CEdit* hook = Hook(); hook && !hook->OnChar(ch, rep, 0))
                return alive ? KeyFate::Eaten : KeyFate::Gone;
            if (!alive)
                return KeyFate::Gone;
            if ((editStyle & ES_NUMBER) && ch >= 0x20 && !(ch >= '0' && ch <= '9'))
                return KeyFate::Eaten;
        }
        return KeyFate::Pass;
    }

    void KeyReleased(QKeyEvent* e) {
        if (e->isAutoRepeat())
            return;
        if (CEdit* hook = Hook())
            if (const UINT vk = VirtualKeyOf(e))
                hook->OnKeyUp(vk, 1, 0);
    }

    // Committed input-method text reaches the hooks character by character, like typed keys.
    QString FilterCommit(const QString& commit) {
        CEdit* hook = Hook();
        if (!hook && !(editStyle & ES_NUMBER))
            return commit;
        QString kept;
        for (qsizetype i = 0; i < commit.size();) {
            const QString ch = commit.mid(i, CharLen(commit, i));
            i += ch.size();
            UINT code = ch.at(0).unicode();
            if (code >= 0x80) {
                const std::string b = QStringToAnsi(ch);
                code = b.size() == 2
                           ? (static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1])
                           : static_cast<unsigned char>(b.empty() ? '?' : b[0]);
            }
            if (hook && !hook->OnChar(code, 1, 0))
                continue;
            if ((editStyle & ES_NUMBER) && !(code >= '0' && code <= '9'))
                continue;
            kept += ch;
        }
        return kept;
    }

    // The user enters `inserted` between `before` and `after` (what stays of the text `old`). Upper
    // case applies, then the code page: the text goes no further than its first character that GBK
    // cannot hold; then the limit: what passes it is cut to whole characters that fit, and a text
    // already over the limit (set from code) may still shrink; then the typing rule, likewise. False
    // when nothing of it may go in.
    bool FitUserInsertion(const QString& before, const QString& after, QString& inserted,
                          const QString& old) const {
        if (editStyle & ES_UPPERCASE)
            inserted = inserted.toUpper();
        if (inserted.isEmpty())
            return true;
        if (!AnsiHolds(inserted)) {
            inserted = AnsiHeldFront(inserted);
            if (inserted.isEmpty())
                return false;
        }
        const int oldBytes = ByteCount(old);
        const int keptBytes = ByteCount(before) + ByteCount(after);
        if (limit > 0) {
            const int newBytes = keptBytes + ByteCount(inserted);
            if (newBytes > limit && newBytes > oldBytes) {
                inserted = LongestFront(
                    inserted, [&](const QString& part) { return keptBytes + ByteCount(part) <= limit; });
                if (inserted.isEmpty())
                    return false;
            }
        }
        if (typingRule) {
            const auto accepts = [&](const QString& part) {
                return typingRule(QStringToAnsi(ForCode(before + part + after)));
            };
            // A text that breaks the rule already (set from code) may still be made shorter.
            const bool shortens =
                !typingRule(QStringToAnsi(ForCode(old))) && keptBytes + ByteCount(inserted) <= oldBytes;
            if (!accepts(inserted) && !shortens) {
                inserted = LongestFront(inserted, accepts);
                if (inserted.isEmpty())
                    return false;
            }
        }
        return true;
    }

    std::function<bool(const std::string&)> typingRule; // CEdit::SetTypingRule

    // The front of a text entered by the user, in whole characters, up to its first character that
    // GBK cannot hold. Every text of an edit reaches the program as GBK bytes, where such a character
    // would become '?': it is refused as typing past the limit is, whatever the edit holds. A paste
    // is cut here before the hook sees it in ANSI.
    static QString AnsiHeldFront(const QString& text) {
        qsizetype end = 0;
        while (end < text.size() && AnsiHolds(text.mid(end, CharLen(text, end))))
            end += CharLen(text, end);
        return text.left(end);
    }

protected:
    // The text as the code sees it (a multi-line edit's line breaks as "\r\n").
    virtual QString ForCode(const QString& text) const { return text; }

private:
    // The longest front of `text`, in whole characters, that `takes` accepts.
    template <class F> static QString LongestFront(const QString& text, F takes) {
        QString fit;
        for (qsizetype i = 0; i < text.size();) {
            const QString longer = fit + text.mid(i, CharLen(text, i));
            if (!takes(longer))
                break;
            fit = longer;
            i = fit.size();
        }
        return fit;
    }
};

// ---- single line ----------------------------------------------------------------------------------

class LineEditWidget;

// Sees every change the user makes to a single-line edit (typing, pasting, input methods) as one
// replacement, and applies the limit and upper case to it.
class EditValidator : public QValidator {
public:
    explicit EditValidator(LineEditWidget* edit);
    State validate(QString& input, int& pos) const override;

private:
    LineEditWidget* m_edit;
};

class LineEditWidget : public QLineEdit, public EditCore {
public:
    LineEditWidget(QWidget* parent, DWORD s) : QLineEdit(parent), EditCore(s) {
        setValidator(new EditValidator(this));
        setDragEnabled(false);
        setAcceptDrops(false);
        if (s & ES_PASSWORD)
            SetPasswordMode(true);
        setReadOnly(s & ES_READONLY);
        if (s & ES_RIGHT)
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (s & ES_CENTER)
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
            lastText = t;
            if (!settingText)
                SendCommandToParent(this, EN_CHANGE);
        });
    }

    bool fromCode = false;
    QString lastText; // the text as last reported by EN_CHANGE

    // ---- TextControl ----
    void SetTextFromCode(const QString& text) override {
        if (text != this->text()) {
            fromCode = true;
            settingText = true;
            setText(text);
            settingText = false;
            fromCode = false;
        }
        // The framework puts the caret at the start of a text set from code, then reports the
        // change, also for the same text (where Qt is silent): a change handler that moves the caret
        // or sets the text again has the last word.
        setCursorPosition(0);
        SendCommandToParent(this, EN_CHANGE);
    }
    QString TextForCode() const override { return text(); }

    // ---- EditCore ----
    QWidget* Self() override { return this; }
    int Length() const override { return static_cast<int>(text().size()); }
    void GetSelection(int& start, int& end) const override {
        if (hasSelectedText()) {
            start = selectionStart();
            end = selectionEnd();
        } else {
            start = end = cursorPosition();
        }
    }
    void Select(int start, int end) override {
        if (start == end) {
            deselect();
            setCursorPosition(start);
        } else {
            setSelection(start, end - start);
        }
    }
    void Deselect() override { deselect(); }
    bool HasSelection() const override { return hasSelectedText(); }
    void ReplaceSelectionFromCode(const QString& text) override {
        fromCode = true;
        insert(text);
        fromCode = false;
    }
    void SetReadOnlyMode(bool readOnly) override { setReadOnly(readOnly); }
    void SetPasswordMode(bool on) override {
        if (on) {
            setStyle(PasswordStyleInstance());
            setEchoMode(QLineEdit::Password);
        } else {
            setEchoMode(QLineEdit::Normal);
        }
    }
    bool PasswordMode() const override { return echoMode() == QLineEdit::Password; }
    // QLineEdit keeps its caret in view on every move; re-placing it scrolls when needed.
    void ScrollToCaret() override {
        if (!hasSelectedText())
            setCursorPosition(cursorPosition());
        update();
    }

    bool ReadOnlyMode() const override { return isReadOnly(); }
    bool UndoAvailable() const override { return !isReadOnly() && isUndoAvailable(); }
    void UndoFromUser() override {
        if (UndoAvailable())
            undo();
    }
    // QLineEdit neither copies nor cuts the text of a password edit.
    void CutFromUser() override {
        if (!isReadOnly())
            cut();
    }
    void CopyFromUser() override { copy(); }
    void PasteFromUser() override { DoPaste(); }

    void DoPaste() {
        if (isReadOnly())
            return;
        QString clip = QGuiApplication::clipboard()->text();
        const qsizetype eol = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (eol >= 0)
            clip.truncate(eol);
        std::string ansi = QStringToAnsi(AnsiHeldFront(clip));
        QPointer<LineEditWidget> alive(this);
        if (CEdit* hook = Hook(); hook && !hook->OnPaste(ansi))
            return;
        if (!alive || ansi.empty())
            return;
        insert(AnsiToQString(ansi)); // the user's input: limit and upper case apply
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (FilterKey(e)) {
        case KeyFate::Gone:
            return;
        case KeyFate::Eaten:
            e->accept();
            return;
        case KeyFate::Pass:
            break;
        }
        if (e->matches(QKeySequence::Paste)) {
            DoPaste();
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QPointer<LineEditWidget> alive(this);
        QLineEdit::keyReleaseEvent(e);
        if (alive)
            KeyReleased(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        QPointer<LineEditWidget> alive(this);
        const QString kept = FilterCommit(e->commitString());
        if (!alive)
            return;
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered); // the validator applies limit and upper case
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        DispatchFocus(this, true, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override {
        // The menu bar worked with the keyboard holds the focus only while its menus are open, and
        // the framework's edit keeps its selection meanwhile: Edit > Copy acts on it. Qt drops it as
        // the focus leaves and once more from the event queue, so it is put back after both.
        const bool toMenuBar = e->reason() == Qt::MenuBarFocusReason && hasSelectedText();
        const int start = selectionStart();
        const int length = static_cast<int>(selectedText().size());
        const bool caretAtStart = cursorPosition() == start;
        const QString held = text();
        QLineEdit::focusOutEvent(e);
        if (toMenuBar) {
            // Not when the text changed meanwhile (a kill-focus handler may set it).
            auto restore = [this, start, length, caretAtStart, held] {
                if (hasSelectedText() || text() != held)
                    return;
                if (caretAtStart)
                    setSelection(start + length, -length);
                else
                    setSelection(start, length);
            };
            restore();
            QMetaObject::invokeMethod(this, restore, Qt::QueuedConnection);
        }
        DispatchFocus(this, false, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        // Pasting from the menu goes through the same path as Ctrl+V.
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->disconnect();
            connect(paste, &QAction::triggered, this, [this] { DoPaste(); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
    // The framework's edits have no middle-button paste.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) {
            e->accept();
            return;
        }
        QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) {
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }

private:
    bool settingText = false; // SetTextFromCode reports the change itself, once the caret is placed
};

EditValidator::EditValidator(LineEditWidget* edit) : QValidator(edit), m_edit(edit) {}

QValidator::State EditValidator::validate(QString& input, int& pos) const {
    if (m_edit->fromCode)
        return Acceptable;
    const QString& old = m_edit->lastText;
    if (input == old)
        return Acceptable;
    // The user's change as one replacement: a common head, a common tail, and what came between.
    qsizetype head = 0;
    const qsizetype shorter = std::min(old.size(), input.size());
    while (head < shorter && old[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const QString typed = input.mid(head, input.size() - head - tail);
    QString inserted = typed;
    if (!m_edit->FitUserInsertion(old.left(head), old.right(tail), inserted, old))
        return Invalid; // the keystroke is refused, the text stays as it was
    if (inserted != typed) {
        input = old.left(head) + inserted + old.right(tail);
        pos = static_cast<int>(head + inserted.size());
    }
    return Acceptable;
}

// ---- multi-line -----------------------------------------------------------------------------------

// ES_MULTILINE: wraps at the edge (scrolls sideways instead with ES_AUTOHSCROLL), shows scroll bars
// for WS_VSCROLL / WS_HSCROLL. Enter breaks the line with ES_WANTRETURN; without it Enter goes to the
// dialog and Ctrl+Enter breaks the line. Tab moves the focus. The text holds "\r\n" line breaks for
// the code (SetWindowText, GetWindowText, positions, limit).
class MultiEditWidget : public QPlainTextEdit, public EditCore {
public:
    MultiEditWidget(QWidget* parent, DWORD s) : QPlainTextEdit(parent), EditCore(s) {
        setTabChangesFocus(true);
        setAcceptDrops(false);
        setReadOnly(s & ES_READONLY);
        document()->setDocumentMargin(1);
        if (s & ES_AUTOHSCROLL) {
            setLineWrapMode(QPlainTextEdit::NoWrap);
        } else {
            setLineWrapMode(QPlainTextEdit::WidgetWidth);
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
        setVerticalScrollBarPolicy((s & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy((s & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        QTextOption opt = document()->defaultTextOption();
        opt.setAlignment((s & ES_RIGHT)    ? Qt::AlignRight
                         : (s & ES_CENTER) ? Qt::AlignHCenter
                                           : Qt::AlignLeft);
        document()->setDefaultTextOption(opt);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (!settingText)
                SendCommandToParent(this, EN_CHANGE);
        });
    }

    // ---- TextControl ----
    void SetTextFromCode(const QString& text) override {
        const QString t = FromCrLf(text);
        if (t != toPlainText()) {
            settingText = true;
            setPlainText(t);
            settingText = false;
        }
        QTextCursor c = textCursor();
        c.setPosition(0);
        setTextCursor(c);
        SendCommandToParent(this, EN_CHANGE);
    }
    QString TextForCode() const override { return ForCode(toPlainText()); }

    // ---- EditCore ----
    QWidget* Self() override { return this; }
    int Length() const override { return ToFramework(static_cast<int>(toPlainText().size())); }
    void GetSelection(int& start, int& end) const override {
        const QTextCursor c = textCursor();
        start = ToFramework(c.selectionStart());
        end = ToFramework(c.selectionEnd());
    }
    void Select(int start, int end) override {
        QTextCursor c = textCursor();
        c.setPosition(ToQt(start));
        c.setPosition(ToQt(end), QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    void Deselect() override {
        QTextCursor c = textCursor();
        c.clearSelection();
        setTextCursor(c);
    }
    bool HasSelection() const override { return textCursor().hasSelection(); }
    void ReplaceSelectionFromCode(const QString& text) override {
        QTextCursor c = textCursor();
        c.insertText(FromCrLf(text));
        setTextCursor(c);
    }
    void SetReadOnlyMode(bool readOnly) override { setReadOnly(readOnly); }
    void SetPasswordMode(bool) override {} // the framework's multi-line edits have no password mode
    bool PasswordMode() const override { return false; }
    void ScrollToCaret() override { ensureCursorVisible(); }
    bool ReadOnlyMode() const override { return isReadOnly(); }
    bool UndoAvailable() const override { return !isReadOnly() && document()->isUndoAvailable(); }
    void UndoFromUser() override {
        if (UndoAvailable())
            undo();
    }
    void CutFromUser() override { cut(); } // QPlainTextEdit cuts nothing when read-only
    void CopyFromUser() override { copy(); }
    // Through insertFromMimeData, as the keys' paste: the hook, the limit and the typing rule apply.
    void PasteFromUser() override {
        if (!isReadOnly())
            paste();
    }
    int ByteCount(const QString& text) const override {
        return AnsiByteCount(text) + static_cast<int>(text.count(u'\n'));
    }
    QString ForCode(const QString& text) const override {
        QString t = text;
        t.replace(u'\n', QStringLiteral("\r\n"));
        return t;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (FilterKey(e)) {
        case KeyFate::Gone:
            return;
        case KeyFate::Eaten:
            e->accept();
            return;
        case KeyFate::Pass:
            break;
        }
        if (e->matches(QKeySequence::Paste)) {
            if (!isReadOnly())
                paste(); // through insertFromMimeData, as the context menu's Paste
            e->accept();
            return;
        }
        const int key = e->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!(editStyle & ES_WANTRETURN) && !(e->modifiers() & Qt::ControlModifier)) {
                e->ignore(); // the dialog's
                return;
            }
            if (!isReadOnly())
                InsertFromUser(QStringLiteral("\n"));
            e->accept();
            return;
        }
        const QString text = e->text();
        const bool printable = !text.isEmpty() && text.at(0).unicode() >= 0x20 &&
                               text.at(0).unicode() != 0x7F &&
                               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable && !isReadOnly()) {
            InsertFromUser(text);
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QPointer<MultiEditWidget> alive(this);
        QPlainTextEdit::keyReleaseEvent(e);
        if (alive)
            KeyReleased(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (e->commitString().isEmpty()) {
            QPlainTextEdit::inputMethodEvent(e);
            return;
        }
        QPointer<MultiEditWidget> alive(this);
        QString kept = FilterCommit(e->commitString());
        if (!alive)
            return;
        const QTextCursor c = textCursor();
        const QString all = toPlainText();
        if (!FitUserInsertion(all.left(c.selectionStart()), all.mid(c.selectionEnd()), kept, all))
            kept.clear();
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&filtered);
    }
    // Paste (keys and context menu): the hook sees the whole text in ANSI with "\r\n" line breaks.
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText() || isReadOnly())
            return;
        QString clip = source->text();
        clip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        clip.replace(u'\n', QStringLiteral("\r\n"));
        std::string ansi = QStringToAnsi(AnsiHeldFront(clip));
        QPointer<MultiEditWidget> alive(this);
        if (CEdit* hook = Hook(); hook && !hook->OnPaste(ansi))
            return;
        if (!alive || ansi.empty())
            return;
        InsertFromUser(FromCrLf(AnsiToQString(ansi)));
    }
    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        DispatchFocus(this, true, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        DispatchFocus(this, false, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) {
            e->accept();
            return;
        }
        QPlainTextEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) {
            e->accept();
            return;
        }
        QPlainTextEdit::mouseReleaseEvent(e);
    }

private:
    static QString FromCrLf(const QString& text) {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        return t;
    }
    // Qt position (a line break is one) to the framework's (a line break is two), and back.
    int ToFramework(int qtPos) const {
        const QString t = toPlainText();
        qtPos = std::clamp(qtPos, 0, static_cast<int>(t.size()));
        return qtPos + static_cast<int>(QStringView(t).left(qtPos).count(u'\n'));
    }
    int ToQt(int pos) const {
        const QString t = toPlainText();
        int q = 0, f = 0;
        while (q < t.size() && f + (t[q] == u'\n' ? 2 : 1) <= pos) {
            f += t[q] == u'\n' ? 2 : 1;
            ++q;
        }
        return q;
    }
    // The user's input at the selection: limit and upper case apply; a refused input changes nothing.
    void InsertFromUser(QString text) {
        QTextCursor c = textCursor();
        const QString all = toPlainText();
        if (!FitUserInsertion(all.left(c.selectionStart()), all.mid(c.selectionEnd()), text, all))
            return;
        c.insertText(text);
        setTextCursor(c);
        ensureCursorVisible();
    }

    bool settingText = false;
};

} // namespace

QWidget* CreateEditWidget(QWidget* parent, DWORD style) {
    if (style & ES_MULTILINE)
        return new MultiEditWidget(parent, style);
    return new LineEditWidget(parent, style);
}

} // namespace detail

using namespace detail;

// ---- CEdit --------------------------------------------------------------------------------------

namespace {
EditCore* Core(const CWnd* wnd) {
    return wnd ? dynamic_cast<EditCore*>(wnd->widget()) : nullptr;
}
} // namespace

bool CEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return Create(style, rect, parent ? parent->widget() : nullptr, id);
}

bool CEdit::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id) {
    if (widget() || !parent)
        return false;
    QWidget* w = CreateEditWidget(parent, style);
    w->setFocusPolicy(Qt::StrongFocus);
    LinksOf(w).style = style;
    SetControlId(w, static_cast<int>(id));
    w->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    w->setEnabled(!(style & WS_DISABLED));
    Attach(w);
    SetOwnsWidget(true);
    w->setVisible(style & WS_VISIBLE);
    return true;
}

void CEdit::LimitText(int nBytes) {
    if (EditCore* e = Core(this))
        e->limit = std::max(0, nBytes);
}

void CEdit::SetTypingRule(std::function<bool(const std::string& ansi)> fits) {
    if (EditCore* e = Core(this))
        e->typingRule = std::move(fits);
}

int CEdit::GetLimitText() const {
    EditCore* e = Core(this);
    return e ? e->limit : 0;
}

// Edits always keep their caret in view, so noScroll has no effect.
void CEdit::SetSel(int start, int end, bool /*noScroll*/) {
    EditCore* e = Core(this);
    if (!e)
        return;
    if (start < 0) {
        e->Deselect();
        return;
    }
    const int len = e->Length();
    if (end < 0 || end > len)
        end = len;
    start = std::min(start, len);
    // The caret stands at the end given second, as in the framework.
    e->Select(start, end);
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (EditCore* e = Core(this))
        e->GetSelection(start, end);
}

DWORD CEdit::GetSel() const {
    int s = 0, e = 0;
    GetSel(s, e);
    return (static_cast<DWORD>(s) & 0xFFFF) | (static_cast<DWORD>(e) << 16);
}

void CEdit::ReplaceSel(const std::string& ansi, bool) {
    EditCore* e = Core(this);
    if (!e)
        return;
    const QString text = AnsiToQString(ansi);
    if (text.isEmpty() && !e->HasSelection()) {
        SendCommandToParent(e->Self(), EN_CHANGE);
        return;
    }
    e->ReplaceSelectionFromCode(text);
}

void CEdit::SetReadOnly(bool readOnly) {
    if (EditCore* e = Core(this))
        e->SetReadOnlyMode(readOnly);
}

void CEdit::SetPasswordChar(char ch) {
    if (EditCore* e = Core(this))
        e->SetPasswordMode(ch != 0);
}

char CEdit::GetPasswordChar() const {
    EditCore* e = Core(this);
    return (e && e->PasswordMode()) ? '*' : 0;
}

void CEdit::ScrollCaret() {
    if (EditCore* e = Core(this))
        e->ScrollToCaret();
}

bool CEdit::CanUndo() const {
    EditCore* e = Core(this);
    return e && e->UndoAvailable();
}

bool CEdit::Undo() {
    EditCore* e = Core(this);
    if (!e || !e->UndoAvailable())
        return false;
    e->UndoFromUser();
    return true;
}

void CEdit::Cut() {
    if (EditCore* e = Core(this); e && CanCut())
        e->CutFromUser();
}

void CEdit::Copy() {
    if (EditCore* e = Core(this); e && CanCopy())
        e->CopyFromUser();
}

void CEdit::Paste() {
    if (EditCore* e = Core(this); e && !e->ReadOnlyMode())
        e->PasteFromUser();
}

bool CEdit::CanCut() const {
    EditCore* e = Core(this);
    return CanCopy() && !e->ReadOnlyMode();
}

bool CEdit::CanCopy() const {
    EditCore* e = Core(this);
    return e && e->HasSelection() && !e->PasswordMode();
}

bool CEdit::CanPaste() const {
    EditCore* e = Core(this);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return e && !e->ReadOnlyMode() && data && data->hasText();
}

bool CEdit::OnChar(UINT, UINT, UINT) {
    return true;
}
bool CEdit::OnKeyDown(UINT, UINT, UINT) {
    return true;
}
void CEdit::OnKeyUp(UINT, UINT, UINT) {}
bool CEdit::OnPaste(std::string&) {
    return true;
}

} // namespace plat
