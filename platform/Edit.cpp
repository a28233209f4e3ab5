// Edit boxes: the layer's line edit (limits in ANSI bytes, the framework's notifications, key hooks
// for subclassing controls) and its wrapper CEdit.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProxyStyle>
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

// The typing rule of an edit (CEdit::SetTypingRule), kept by a child object of its widget.
class TypingRule : public QObject {
public:
    TypingRule(QObject* edit, std::function<bool(const std::string&)> f) : QObject(edit), fits(std::move(f)) {
        setObjectName(QStringLiteral("_qv_typing_rule"));
    }
    std::function<bool(const std::string&)> fits;
};

const TypingRule* RuleOf(const QObject* edit) {
    return edit->findChild<const TypingRule*>(QStringLiteral("_qv_typing_rule"), Qt::FindDirectChildrenOnly);
}

// Cuts `text` to whole characters that fit in `room` ANSI bytes.
QString CutToBytes(const QString& text, int room) {
    QString out;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int bytes = AnsiByteCount(ch);
        if (used + bytes > room)
            break;
        out += ch;
        used += bytes;
        i += len;
    }
    return out;
}

} // namespace

// ---- edit -----------------------------------------------------------------------------------------

EditValidator::EditValidator(EditWidget* edit) : QValidator(edit), m_edit(edit) {}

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
    const QString kept = old.left(head) + old.right(tail);
    QString inserted = input.mid(head, input.size() - head - tail);
    bool changed = false;
    if ((m_edit->style & ES_UPPERCASE) && inserted != inserted.toUpper()) {
        inserted = inserted.toUpper();
        changed = true;
    }
    if (m_edit->limit > 0 && !inserted.isEmpty()) {
        const int oldBytes = AnsiByteCount(old);
        const int newBytes = AnsiByteCount(kept) + AnsiByteCount(inserted);
        // A text already over the limit (set from code) may still be shortened.
        if (newBytes > m_edit->limit && newBytes > oldBytes) {
            const QString fit = CutToBytes(inserted, m_edit->limit - AnsiByteCount(kept));
            if (fit.isEmpty())
                return Invalid; // the keystroke is refused, the text stays as it was
            inserted = fit;
            changed = true;
        }
    }
    if (const TypingRule* rule = RuleOf(m_edit); rule && rule->fits && !inserted.isEmpty()) {
        const auto accepts = [&](const QString& part) {
            return rule->fits(QStringToAnsi(old.left(head) + part + old.right(tail)));
        };
        // A text that breaks the rule already (set from code) may still be made shorter.
        const bool shortens = !rule->fits(QStringToAnsi(old)) &&
                              AnsiByteCount(kept) + AnsiByteCount(inserted) <= AnsiByteCount(old);
        if (!accepts(inserted) && !shortens) {
            // The longest front of the input, in whole characters, that the rule takes.
            QString fit;
            for (qsizetype i = 0; i < inserted.size();) {
                const qsizetype len = (inserted[i].isHighSurrogate() && i + 1 < inserted.size()) ? 2 : 1;
                const QString longer = fit + inserted.mid(i, len);
                if (!accepts(longer))
                    break;
                fit = longer;
                i += len;
            }
            if (fit.isEmpty())
                return Invalid;
            inserted = fit;
            changed = true;
        }
    }
    if (changed) {
        input = old.left(head) + inserted + old.right(tail);
        pos = static_cast<int>(head + inserted.size());
    }
    return Acceptable;
}

EditWidget::EditWidget(QWidget* parent, DWORD s) : QLineEdit(parent), style(s) {
    setValidator(new EditValidator(this));
    setDragEnabled(false);
    setAcceptDrops(false);
    if (s & ES_PASSWORD) {
        setStyle(PasswordStyleInstance());
        setEchoMode(QLineEdit::Password);
    }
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

void EditWidget::SetTextFromCode(const QString& text) {
    if (text != this->text()) {
        fromCode = true;
        settingText = true;
        setText(text);
        settingText = false;
        fromCode = false;
    }
    // The framework puts the caret at the start of a text set from code, then reports the change,
    // also for the same text (where Qt is silent): a change handler that moves the caret or sets
    // the text again has the last word.
    setCursorPosition(0);
    SendCommandToParent(this, EN_CHANGE);
}

void EditWidget::ReplaceSelFromCode(const QString& text) {
    fromCode = true;
    insert(text);
    fromCode = false;
}

void EditWidget::DoPaste() {
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text();
    const qsizetype eol = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (eol >= 0)
        clip.truncate(eol);
    std::string ansi = QStringToAnsi(clip);
    QPointer<EditWidget> alive(this);
    if (CEdit* hook = Hook(); hook && !hook->OnPaste(ansi))
        return;
    if (!alive || ansi.empty())
        return;
    insert(AnsiToQString(ansi)); // the user's input: limit and upper case apply
}

CEdit* EditWidget::Hook() {
    return dynamic_cast<CEdit*>(CWnd::FromHandle(this));
}

void EditWidget::keyPressEvent(QKeyEvent* e) {
    QPointer<EditWidget> alive(this);
    const UINT vk = VirtualKeyOf(e);
    const UINT rep = 1; // Qt delivers every repeat as a key event of its own
    if (CEdit* hook = Hook(); hook && vk && !hook->OnKeyDown(vk, rep, 0)) {
        e->accept();
        return;
    }
    if (!alive)
        return;
    if (const UINT ch = CharCodeOf(e)) {
        if (CEdit* hook = Hook(); hook && !hook->OnChar(ch, rep, 0)) {
            e->accept();
            return;
        }
        if (!alive)
            return;
        if ((style & ES_NUMBER) && ch >= 0x20 && !(ch >= '0' && ch <= '9')) {
            e->accept();
            return;
        }
    }
    if (e->matches(QKeySequence::Paste)) {
        DoPaste();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void EditWidget::keyReleaseEvent(QKeyEvent* e) {
    QPointer<EditWidget> alive(this);
    QLineEdit::keyReleaseEvent(e);
    if (!alive || e->isAutoRepeat())
        return;
    if (CEdit* hook = Hook())
        if (const UINT vk = VirtualKeyOf(e))
            hook->OnKeyUp(vk, 1, 0);
}

void EditWidget::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    CEdit* hook = Hook();
    if (commit.isEmpty() || (!hook && !(style & ES_NUMBER))) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Committed text reaches the edit character by character, like typed keys.
    QString kept;
    for (qsizetype i = 0; i < commit.size();) {
        const qsizetype len = (commit[i].isHighSurrogate() && i + 1 < commit.size()) ? 2 : 1;
        const QString ch = commit.mid(i, len);
        i += len;
        UINT code = ch.at(0).unicode();
        if (code >= 0x80) {
            const std::string b = QStringToAnsi(ch);
            code = b.size() == 2 ? (static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1])
                                 : static_cast<unsigned char>(b.empty() ? '?' : b[0]);
        }
        if (hook && !hook->OnChar(code, 1, 0))
            continue;
        if ((style & ES_NUMBER) && !(code >= '0' && code <= '9'))
            continue;
        kept += ch;
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EditWidget::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    DispatchFocus(this, true, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
}

void EditWidget::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    DispatchFocus(this, false, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* e) {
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
void EditWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void EditWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

} // namespace detail

using namespace detail;

// ---- CEdit --------------------------------------------------------------------------------------

void CEdit::LimitText(int nBytes) {
    if (auto* e = As<EditWidget>(this))
        e->limit = std::max(0, nBytes);
}

void CEdit::SetTypingRule(std::function<bool(const std::string& ansi)> fits) {
    auto* e = As<EditWidget>(this);
    if (!e)
        return;
    delete RuleOf(e);
    if (fits)
        new TypingRule(e, std::move(fits));
}

int CEdit::GetLimitText() const {
    auto* e = As<EditWidget>(this);
    return e ? e->limit : 0;
}

// QLineEdit always keeps its caret in view, so noScroll has no effect.
void CEdit::SetSel(int start, int end, bool /*noScroll*/) {
    auto* e = As<QLineEdit>(this);
    if (!e)
        return;
    const int len = static_cast<int>(e->text().size());
    if (start < 0) {
        e->deselect();
        return;
    }
    if (end < 0 || end > len)
        end = len;
    start = std::min(start, len);
    if (start == end) {
        e->deselect();
        e->setCursorPosition(start);
    } else {
        // The caret stands at the end given second, as in the framework.
        e->setSelection(start, end - start);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    auto* e = As<QLineEdit>(this);
    if (!e)
        return;
    if (e->hasSelectedText()) {
        start = e->selectionStart();
        end = e->selectionEnd();
    } else {
        start = end = e->cursorPosition();
    }
}

DWORD CEdit::GetSel() const {
    int s = 0, e = 0;
    GetSel(s, e);
    return (static_cast<DWORD>(s) & 0xFFFF) | (static_cast<DWORD>(e) << 16);
}

void CEdit::ReplaceSel(const std::string& ansi, bool) {
    if (auto* e = As<EditWidget>(this)) {
        const QString text = AnsiToQString(ansi);
        if (text.isEmpty() && !e->hasSelectedText()) {
            SendCommandToParent(e, EN_CHANGE);
            return;
        }
        e->ReplaceSelFromCode(text);
    }
}

void CEdit::SetReadOnly(bool readOnly) {
    if (auto* e = As<QLineEdit>(this))
        e->setReadOnly(readOnly);
}

void CEdit::SetPasswordChar(char ch) {
    auto* e = As<QLineEdit>(this);
    if (!e)
        return;
    if (ch) {
        e->setStyle(PasswordStyleInstance());
        e->setEchoMode(QLineEdit::Password);
    } else {
        e->setEchoMode(QLineEdit::Normal);
    }
}

char CEdit::GetPasswordChar() const {
    auto* e = As<QLineEdit>(this);
    return (e && e->echoMode() == QLineEdit::Password) ? '*' : 0;
}

void CEdit::ScrollCaret() {
    // QLineEdit keeps its caret in view on every move; re-placing it scrolls when needed.
    if (auto* e = As<QLineEdit>(this)) {
        if (!e->hasSelectedText())
            e->setCursorPosition(e->cursorPosition());
        e->update();
    }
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
