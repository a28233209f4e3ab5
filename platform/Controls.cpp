/*
 * Qt widgets for edits, combo boxes, list views, tree views, rich edits, progress bars and spin
 * buttons, together with the methods of the framework's control classes that drive them. Each
 * wrapper method finds its widget through As, which returns null for a missing window or a widget
 * of another type, and then translates the call into Qt terms, with texts crossing as ANSI bytes
 * through AnsiToQString and QStringToAnsi. User actions travel up to the parent as command or
 * notify codes through SendCommandToParent and SendNotifyToParent. Changes made from code are
 * fenced by counters and flags (inCode, suppressSelChange, fromCode, settingText), so Qt's own
 * signals for them are not reported as user actions.
 */
#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cstring>

namespace plat {
namespace detail {

namespace {

// The framework's password edits echo '*'.
class PasswordStyle : public QProxyStyle {
public:
    // Both hints are answered for any widget that uses this style. A mask delay of 0 hides each
    // typed character at once instead of showing it briefly, and '*' is returned as the echo
    // character.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// A single style object serves every password edit. It is parented to the application so it is
// deleted with it, and the QPointer turns null if it is ever destroyed, so the next call builds a
// new one instead of handing out a dangling pointer.
QStyle* PasswordStyleInstance() {
    static QPointer<PasswordStyle> style;
    if (!style) {
        style = new PasswordStyle;
        style->setParent(qApp);
    }
    return style;
}

// Cuts `text` to whole characters that fit in `room` ANSI bytes.
QString CutToBytes(const QString& text, int room) {
    // Walks the text one character at a time, keeping a surrogate pair together (a high surrogate
    // with nothing after it counts alone). It stops at the first character that does not fit, so a
    // smaller one further on is not taken. Example: with room 3 and a text of 'a', a two-byte
    // character, then 'b', the first two use 3 bytes and 'b' would make 4, so the result is the
    // first two.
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

// Every user change to the edit passes here before Qt accepts it. The change is reduced to one
// replacement against lastText, upper case is applied to the new part only, and the byte limit is
// enforced by cutting the new part rather than rejecting the whole edit.
QValidator::State EditValidator::validate(QString& input, int& pos) const {
    // Text set through SetTextFromCode or ReplaceSelFromCode skips the limit and the upper-case
    // rule.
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
    // The tail may not reach into the head, which matters when text repeats. Example: old "aaa",
    // input "aaaa": head is 3, the tail bound is 0, so the inserted part is one "a". Example: old
    // "abcd", input "abXcd": head 2, tail 2, kept "abcd", inserted "X".
    while (tail < shorter - head && old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const QString kept = old.left(head) + old.right(tail);
    QString inserted = input.mid(head, input.size() - head - tail);
    bool changed = false;
    // Only the inserted part is raised, so existing lower-case text set from code stays as it is.
    if ((m_edit->style & ES_UPPERCASE) && inserted != inserted.toUpper()) {
        inserted = inserted.toUpper();
        changed = true;
    }
    // A limit of 0 means no limit. A change that inserts nothing (a pure deletion) is never
    // checked.
    if (m_edit->limit > 0 && !inserted.isEmpty()) {
        const int oldBytes = AnsiByteCount(old);
        const int newBytes = AnsiByteCount(kept) + AnsiByteCount(inserted);
        // A text already over the limit (set from code) may still be shortened.
        if (newBytes > m_edit->limit && newBytes > oldBytes) {
            // The room left is the limit minus what survives of the old text; when that is zero or
            // negative nothing fits. Example: limit 5, old "abcde", "c" selected and "XY" typed:
            // kept "abde" is 4 bytes, 4 plus 2 is over 5, so the room is 1, the cut gives "X" and
            // the text becomes "abXde".
            const QString fit = CutToBytes(inserted, m_edit->limit - AnsiByteCount(kept));
            if (fit.isEmpty())
                return Invalid; // the keystroke is refused, the text stays as it was
            inserted = fit;
            changed = true;
        }
    }
    if (changed) {
        // The result is rebuilt from the old text around the adjusted insertion, and the caret is
        // placed right after what was inserted.
        input = old.left(head) + inserted + old.right(tail);
        pos = static_cast<int>(head + inserted.size());
    }
    return Acceptable;
}

// The validator sees every user edit, and the style flags are applied once here. Drags into and
// out of the edit are turned off.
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
    // lastText follows every change, from the user or from code, because the validator diffs the
    // next edit against it. EN_CHANGE is held back while SetTextFromCode runs, since that method
    // sends its own.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        lastText = t;
        if (!settingText)
            SendCommandToParent(this, EN_CHANGE);
    });
}

void EditWidget::SetTextFromCode(const QString& text) {
    // setText is skipped for an unchanged text. Both flags are set around it: fromCode lets the
    // text past the validator's limit and case rules, and settingText stops the textChanged
    // handler from sending a second EN_CHANGE.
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
    // Exactly one EN_CHANGE per call, whether the text changed or not.
    SendCommandToParent(this, EN_CHANGE);
}

// insert replaces the selection, or puts the text at the caret. Only fromCode is set, so the limit
// and upper case do not apply, but the textChanged handler still sends EN_CHANGE if the text
// changed.
void EditWidget::ReplaceSelFromCode(const QString& text) {
    fromCode = true;
    insert(text);
    fromCode = false;
}

// Read-only edits ignore pastes. Only the clipboard's first line is used: "ab\r\ncd" becomes "ab".
// The hook sees the ANSI form, may rewrite it, and refuses the paste by returning false; because
// the hook may destroy the control, alive is checked before inserting. The insert goes through the
// validator, since fromCode is not set.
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

// Null when the window object behind the widget is not a CEdit; callers then act as if every hook
// had allowed the input.
CEdit* EditWidget::Hook() {
    return dynamic_cast<CEdit*>(CWnd::FromHandle(this));
}

// The order is key-down hook, then character hook, then the digit filter, then paste, then Qt's
// handling. A hook returning false swallows the key. Each hook may destroy the control, which is
// why alive is checked after each one.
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
        // Characters below 0x20 (backspace, control keys) pass the digit filter, so editing still
        // works in a number-only edit.
        if ((style & ES_NUMBER) && ch >= 0x20 && !(ch >= '0' && ch <= '9')) {
            e->accept();
            return;
        }
    }
    // Ctrl+V is taken before QLineEdit sees it, so keyboard pastes get the same first-line cut and
    // hook as the menu.
    if (e->matches(QKeySequence::Paste)) {
        DoPaste();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// Qt handles the release first. Auto-repeat releases are skipped, so OnKeyUp runs once, when the
// key is actually let go.
void EditWidget::keyReleaseEvent(QKeyEvent* e) {
    QPointer<EditWidget> alive(this);
    QLineEdit::keyReleaseEvent(e);
    if (!alive || e->isAutoRepeat())
        return;
    if (CEdit* hook = Hook())
        if (const UINT vk = VirtualKeyOf(e))
            hook->OnKeyUp(vk, 1, 0);
}

// Qt's path is used unchanged when nothing is committed, or when there is neither a hook nor a
// digit-only style to apply. Otherwise each committed character is offered to the hook and the
// digit filter, and only the survivors are committed.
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
        // Characters below 0x80 use their own code. Others are converted to ANSI: a two-byte form
        // is packed with the lead byte high, so bytes 0xB0 and 0xA1 give 0xB0A1. A single byte is
        // used as it is, and an empty conversion gives '?'. A surrogate pair is converted as a
        // whole.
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
    // The preedit text and its attributes are kept, so an ongoing composition still shows, along
    // with the original replacement range. Only the committed text is narrowed.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EditWidget::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Qt's handling runs first. DispatchFocus then gets the focus direction, Qt's reason and both
    // codes.
    DispatchFocus(this, true, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
}

void EditWidget::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    DispatchFocus(this, false, e->reason(), EN_SETFOCUS, EN_KILLFOCUS);
}

// The standard menu is kept, but its paste action, found by its object name, loses Qt's connection
// and calls DoPaste instead. If no action has that name, Qt's paste remains. popup does not block,
// and WA_DeleteOnClose frees the menu once it closes.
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

// The release is swallowed too, because QLineEdit pastes the selection clipboard on a
// middle-button release on platforms that have one.
void EditWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// ---- combo box ----------------------------------------------------------------------------------

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, [this](int) { SendCommandToParent(this, CBN_SELCHANGE); });
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!overrideText.isNull()) {
            overrideText = QString();
            update();
        }
    });
}

// CBN_DROPDOWN is sent before the list opens, so a handler can fill or change the items first. The
// handler may destroy the box, so the list is opened only if it still exists.
void ComboWidget::showPopup() {
    QPointer<ComboWidget> alive(this);
    SendCommandToParent(this, CBN_DROPDOWN);
    if (alive)
        QComboBox::showPopup();
}

void ComboWidget::hidePopup() {
    QPointer<ComboWidget> alive(this);
    // Qt also calls this when the box is hidden with its list closed: no close-up then.
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (alive && wasOpen)
        SendCommandToParent(this, CBN_CLOSEUP);
}

// A null override leaves painting to Qt. Otherwise the frame and arrow are drawn from the normal
// options, then the label is drawn with the override text and no icon. An empty but non-null
// override paints a blank box.
void ComboWidget::paintEvent(QPaintEvent* e) {
    if (overrideText.isNull()) {
        QComboBox::paintEvent(e);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = overrideText;
    opt.currentIcon = QIcon();
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void ComboWidget::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    DispatchFocus(this, true, e->reason(), CBN_SETFOCUS, CBN_KILLFOCUS);
}

void ComboWidget::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    DispatchFocus(this, false, e->reason(), CBN_SETFOCUS, CBN_KILLFOCUS);
}

// The wheel acts on the focused list only, as in the framework.
void ComboWidget::wheelEvent(QWheelEvent* e) {
    // Ignoring the event passes it on to the parent, so a scroll area around an unfocused box
    // scrolls instead of the selection changing.
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

// ---- list view ----------------------------------------------------------------------------------

namespace {
// Both roles live on column 0 of each row. kStateRole holds the LVIS bits last reported to the
// parent; kDataRole holds the item data. The tree view uses the same kDataRole.
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole;
} // namespace

// A flat list is built from QTreeWidget: no root decoration, no expanding, whole rows selected.
// The header's viewport is filtered for presses on dividers. selectionChanged reconciles at once
// only when neither code (inCode) nor a user action (m_userOp) is under way. currentChanged during
// a user action only records that the focus row moved.
ListWidget::ListWidget(QWidget* parent, DWORD style) : QTreeWidget(parent) {
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (inCode == 0 && m_userOp == 0)
            Reconcile();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_userOp > 0)
            m_currentMoved = true;
    });
}

// A row outside the list gives 0.
UINT ListWidget::StoredState(int row) const {
    QTreeWidgetItem* it = topLevelItem(row);
    return it ? it->data(0, kStateRole).toUInt() : 0;
}

void ListWidget::SetStoredState(int row, UINT state) {
    if (QTreeWidgetItem* it = topLevelItem(row))
        it->setData(0, kStateRole, state);
}

// Compares each row's stored state with what Qt shows (selection plus focusRow) and sends
// LVN_ITEMCHANGED for each difference. The new state is stored before sending, so a handler
// calling GetItemState already sees it. Reentry from handlers is allowed, and beyond 16 nested
// levels the call returns at once.
void ListWidget::Reconcile() {
    if (m_reconcileDepth > 16)
        return;
    ++m_reconcileDepth;
    QPointer<ListWidget> alive(this);
    auto desired = [this](int row) {
        UINT s = 0;
        if (selectionModel()->isRowSelected(row, QModelIndex()))
            s |= LVIS_SELECTED;
        if (focusRow.isValid() && focusRow.row() == row)
            s |= LVIS_FOCUSED;
        return s;
    };
    auto report = [this](int row, UINT oldState, UINT newState) {
        SetStoredState(row, newState);
        NMLISTVIEW nm;
        nm.iItem = row;
        nm.uOldState = oldState;
        nm.uNewState = newState;
        nm.uChanged = LVIF_STATE;
        if (QTreeWidgetItem* it = topLevelItem(row))
            nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
        SendNotifyToParent(this, LVN_ITEMCHANGED, &nm);
    };
    // Rows that lose a state are reported before rows that gain one, so a handler that looks for the
    // first selected row never sees the old row once more after the new one.
    for (int row = 0; alive && row < topLevelItemCount(); ++row) {
        const UINT stored = StoredState(row);
        const UINT want = desired(row);
        // A row that loses one bit and gains another is reported twice. Example: stored FOCUSED,
        // wanted SELECTED: the first pass reports FOCUSED to 0, the second pass 0 to SELECTED.
        if (stored & ~want)
            report(row, stored, stored & want);
    }
    for (int row = 0; alive && row < topLevelItemCount(); ++row) {
        const UINT stored = StoredState(row);
        const UINT want = desired(row);
        if (want & ~stored)
            report(row, stored, want);
    }
    // If a handler destroyed the list, the counter is left alone, since the object is gone.
    if (alive)
        --m_reconcileDepth;
}

// Pushes the stored states back into Qt: stored selected rows across all columns replace Qt's
// selection, and the focus row becomes current without touching the selection. inCode keeps the
// resulting signals from reconciling, so nothing is reported.
void ListWidget::ApplyStatesToQt() {
    ++inCode;
    QItemSelection sel;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (StoredState(row) & LVIS_SELECTED)
            sel.select(model()->index(row, 0), model()->index(row, std::max(0, columnCount() - 1)));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (focusRow.isValid())
        selectionModel()->setCurrentIndex(focusRow, QItemSelectionModel::NoUpdate);
    --inCode;
}

// Runs one of Qt's input handlers as a single step. While m_userOp is raised, selection signals do
// not reconcile, so one Reconcile at the end reports the net change. focusRow moves only if Qt's
// current index moved during the step. A nested call simply raises the counter further.
void ListWidget::UserOp(const std::function<void()>& op) {
    QPointer<ListWidget> alive(this);
    ++m_userOp;
    m_currentMoved = false;
    op();
    if (!alive)
        return;
    --m_userOp;
    if (m_currentMoved) {
        const QModelIndex cur = currentIndex();
        focusRow =
            cur.isValid() ? QPersistentModelIndex(model()->index(cur.row(), 0)) : QPersistentModelIndex();
    }
    Reconcile();
}

// iItem is -1 and lParam is left out when the point is past the last row. ptAction is in the
// widget's own coordinates (header included), mapped from the viewport. A CursorOverride holding
// the event's global position lasts while the parent handles the notification.
void ListWidget::NotifyMouse(int code, QMouseEvent* e) {
    NMITEMACTIVATE nm;
    const QModelIndex idx = indexAt(e->position().toPoint());
    nm.iItem = idx.isValid() ? idx.row() : -1;
    nm.iSubItem = idx.isValid() ? idx.column() : 0;
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    nm.ptAction = CPoint(p.x(), p.y());
    if (QTreeWidgetItem* it = topLevelItem(nm.iItem))
        nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
    CursorOverride cursor(e->globalPosition().toPoint());
    SendNotifyToParent(this, code, &nm);
}

void ListWidget::mousePressEvent(QMouseEvent* e) {
    UserOp([&] { QTreeWidget::mousePressEvent(e); });
}

void ListWidget::mouseMoveEvent(QMouseEvent* e) {
    UserOp([&] { QTreeWidget::mouseMoveEvent(e); });
}

// Qt handles the release first, then NM_CLICK or NM_RCLICK goes out. After a double click the next
// release is skipped, so a double click yields NM_CLICK, NM_DBLCLK, and nothing more.
void ListWidget::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<ListWidget> alive(this);
    UserOp([&] { QTreeWidget::mouseReleaseEvent(e); });
    if (!alive)
        return;
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    if (e->button() == Qt::LeftButton)
        NotifyMouse(NM_CLICK, e);
    else if (e->button() == Qt::RightButton)
        NotifyMouse(NM_RCLICK, e);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<ListWidget> alive(this);
    UserOp([&] { QTreeWidget::mouseDoubleClickEvent(e); });
    if (!alive)
        return;
    m_skipRelease = true;
    if (e->button() == Qt::LeftButton)
        NotifyMouse(NM_DBLCLK, e);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    UserOp([&] { QTreeWidget::keyPressEvent(e); });
}

// With grid lines on, each row gets a line along its bottom and one at the right edge of every
// column, drawn over Qt's row.
void ListWidget::drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTreeWidget::drawRow(p, option, index);
    if (!(exStyle & LVS_EX_GRIDLINES))
        return;
    p->save();
    p->setPen(palette().color(QPalette::Midlight));
    const QRect r = option.rect;
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    for (int c = 0; c < columnCount(); ++c) {
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        p->drawLine(x, r.top(), x, r.bottom());
    }
    p->restore();
}

// A press on a column divider asks the owner first (HDN_BEGINTRACK); a non-zero answer refuses it.
bool ListWidget::eventFilter(QObject* o, QEvent* e) {
    if (o == header()->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        QHeaderView* h = header();
        const int x = me->position().toPoint().x();
        // The section whose divider is under the pointer, chosen as QHeaderView chooses it.
        int handle = -1;
        // Example: grip margin 4, a section starting at 100 that is 80 wide. x=102 picks the
        // divider of the nearest visible section to the left, x=177 picks this section, and x=150
        // picks no divider.
        const int visual = h->visualIndexAt(x);
        if (visual >= 0) {
            const int logical = h->logicalIndex(visual);
            const int start = h->sectionViewportPosition(logical);
            const int grip = h->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, h);
            if (x < start + grip) {
                for (int v = visual - 1; v >= 0; --v)
                    if (!h->isSectionHidden(h->logicalIndex(v))) {
                        handle = h->logicalIndex(v);
                        break;
                    }
            } else if (x > start + h->sectionSize(logical) - grip) {
                handle = logical;
            }
        }
        // Only interactively sized sections ask the owner. A non-zero answer consumes the press,
        // so QHeaderView never starts the resize.
        if (handle >= 0 && h->sectionResizeMode(handle) == QHeaderView::Interactive) {
            NMHEADER nm;
            nm.iItem = handle;
            nm.iButton = 0;
            if (SendNotifyToParent(this, HDN_BEGINTRACK, &nm) != 0)
                return true;
        }
    }
    return QTreeWidget::eventFilter(o, e);
}

// ---- tree view ----------------------------------------------------------------------------------

namespace {
// Image indices are stored per item, so icons can be rebuilt when the image list changes.
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelImageRole = Qt::UserRole + 3;
} // namespace

// Root lines or buttons in the style both turn on Qt's root decoration. There is single selection
// only, and double clicks expand or collapse unless the handler stops it.
TreeWidget::TreeWidget(QWidget* parent, DWORD style) : QTreeWidget(parent), m_style(style) {
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

// Handles are item pointers. A pointer that is not in the set of live items gives null and is
// never dereferenced.
QTreeWidgetItem* TreeWidget::Valid(HTREEITEM h) const {
    auto* it = reinterpret_cast<QTreeWidgetItem*>(h);
    return (it && items.count(it)) ? it : nullptr;
}

// Children are dropped from the set before the item is deleted, since deleting an item also
// deletes its children. The reported selection is cleared so a later notification never names a
// freed item as the old one.
void TreeWidget::Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    items.erase(item);
    if (reportedSelection == item)
        reportedSelection = nullptr;
}

// Rebuilds every item's icon from its stored indices. With no list, or an index the list does not
// have, the icon has no pixmap for that state.
void TreeWidget::RefreshIcons() {
    for (QTreeWidgetItem* it : items) {
        const int image = it->data(0, kImageRole).toInt();
        const int sel = it->data(0, kSelImageRole).toInt();
        QIcon icon;
        if (imageList) {
            const QPixmap normal = imageList->GetImage(image);
            if (!normal.isNull())
                icon.addPixmap(normal, QIcon::Normal);
            const QPixmap selected = imageList->GetImage(sel);
            if (!selected.isNull())
                icon.addPixmap(selected, QIcon::Selected);
            setIconSize(QSize(imageList->GetImageSize().cx, imageList->GetImageSize().cy));
        }
        it->setIcon(0, icon);
    }
}

// Compares Qt's selection with the last one reported. reportedSelection is updated even while
// notifications are suppressed, so a selection change caused by inserting or deleting is absorbed
// silently and the next user change reports from the right old item. action tells the handler
// whether mouse, keyboard or something else caused it.
void TreeWidget::OnSelectionChanged() {
    const QList<QTreeWidgetItem*> sel = selectedItems();
    QTreeWidgetItem* now = sel.isEmpty() ? nullptr : sel.first();
    if (now == reportedSelection)
        return;
    QTreeWidgetItem* before = reportedSelection;
    reportedSelection = now;
    if (suppressSelChange > 0)
        return;
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
    nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
    if (before)
        nm.itemOld.lParam = static_cast<LPARAM>(before->data(0, kDataRole).toULongLong());
    if (now)
        nm.itemNew.lParam = static_cast<LPARAM>(now->data(0, kDataRole).toULongLong());
    SendNotifyToParent(this, TVN_SELCHANGED, &nm);
}

void TreeWidget::mousePressEvent(QMouseEvent* e) {
    // Any selection change that Qt makes while handling the press is reported as caused by the
    // mouse. The value is reset afterwards so later changes from code report as unknown.
    action = TVC_BYMOUSE;
    QTreeWidget::mousePressEvent(e);
    action = TVC_UNKNOWN;
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TreeWidget> alive(this);
    QTreeWidget::mouseReleaseEvent(e);
    if (!alive)
        return;
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    // Buttons other than left and right send nothing. The header carries no item; a handler finds
    // it by hit testing.
    const int code = e->button() == Qt::LeftButton    ? NM_CLICK
                     : e->button() == Qt::RightButton ? NM_RCLICK
                                                      : 0;
    if (code) {
        CursorOverride cursor(e->globalPosition().toPoint());
        NMHDR hdr;
        SendNotifyToParent(this, code, &hdr);
    }
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<TreeWidget> alive(this);
    // Set before anything else, so the release that follows a double click, including a non-left
    // one, sends no click.
    m_skipRelease = true;
    if (e->button() != Qt::LeftButton) {
        QTreeWidget::mouseDoubleClickEvent(e);
        return;
    }
    // The handler reads the selected item: a double click on empty space acts on the selection.
    LRESULT r = 0;
    {
        CursorOverride cursor(e->globalPosition().toPoint());
        NMHDR hdr;
        r = SendNotifyToParent(this, NM_DBLCLK, &hdr);
    }
    // A non-zero answer stops Qt's own double-click handling, so the item does not expand or
    // collapse.
    if (alive && r == 0)
        QTreeWidget::mouseDoubleClickEvent(e);
}

void TreeWidget::keyPressEvent(QKeyEvent* e) {
    action = TVC_BYKEYBOARD;
    QTreeWidget::keyPressEvent(e);
    action = TVC_UNKNOWN;
}

bool TreeWidget::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        // Without the info-tip style all tooltip events are consumed, so none is ever shown.
        if (!(m_style & TVS_INFOTIP))
            return true;
        auto* help = static_cast<QHelpEvent*>(e);
        NMTVGETINFOTIP nm;
        QTreeWidgetItem* it = itemAt(help->pos());
        // The handler is asked even over empty space, with a null item, and shows nothing by
        // leaving the text empty.
        nm.hItem = reinterpret_cast<HTREEITEM>(it);
        if (it)
            nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
        {
            CursorOverride cursor(help->globalPos());
            SendNotifyToParent(this, TVN_GETINFOTIP, &nm);
        }
        if (nm.text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), AnsiToQString(nm.text), viewport());
        return true;
    }
    return QTreeWidget::viewportEvent(e);
}

// ---- rich edit ----------------------------------------------------------------------------------

RichEditWidget::RichEditWidget(QWidget* parent) : QTextEdit(parent) {
    // Pasted or dropped rich text arrives as plain text; lines wrap at the widget's width.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichEditWidget::SetTextFromCode(const QString& text) {
    QString t = text;
    // CRLF pairs must become LF before lone CRs do, otherwise "a\r\nb" would turn into "a\n\nb"
    // with an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // The new text takes the control's default format, not the format left at the caret.
    document()->setPlainText(t);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    QTextCursor c(document());
    // The caret goes to the start, and the current format is reset so typed text also uses the
    // default format.
    setTextCursor(c);
    setCurrentCharFormat(QTextCharFormat());
}

// ---- progress -----------------------------------------------------------------------------------

ProgressWidget::ProgressWidget(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    // The bar starts from the field values lower, upper and pos.
    Apply();
}

void ProgressWidget::Apply() {
    // The range is put in order, so a reversed range such as 100 to 0 shows the same as 0 to 100.
    setRange(std::min(lower, upper), std::max(lower, upper));
    setValue(pos);
}

// ---- spin ---------------------------------------------------------------------------------------

SpinWidget::SpinWidget(QWidget* parent, DWORD s) : QWidget(parent), style(s) {
    // The control itself and both buttons take no focus, so the buddy keeps the focus while the
    // arrows are clicked.
    setFocusPolicy(Qt::NoFocus);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    const bool horz = s & UDS_HORZ;
    m_up->setArrowType(horz ? Qt::RightArrow : Qt::UpArrow);
    m_down->setArrowType(horz ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        b->setAccessibleName(b == m_up ? QStringLiteral("up") : QStringLiteral("down"));
    }
    m_repeat = new QTimer(this);
    // The first repeat comes 400 ms after the press (start in eventFilter); each timeout then sets
    // 100 ms, so holding a button steps faster after the first pause. The next start(400) sets the
    // slow first interval again.
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(100);
        Step(m_repeatDir);
    });
}

void SpinWidget::resizeEvent(QResizeEvent*) {
    // Each dimension is halved, and an odd pixel goes to the second button. Horizontal spins put
    // down on the left and up on the right.
    if (style & UDS_HORZ) {
        m_down->setGeometry(0, 0, width() / 2, height());
        m_up->setGeometry(width() / 2, 0, width() - width() / 2, height());
    } else {
        m_up->setGeometry(0, 0, width(), height() / 2);
        m_down->setGeometry(0, height() / 2, width(), height() - height() / 2);
    }
}

// The filter is removed from the old buddy first. Arrow keys are caught on the new buddy only with
// UDS_ARROWKEYS.
void SpinWidget::SetBuddy(QWidget* b) {
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = b;
    if (b && (style & UDS_ARROWKEYS))
        b->installEventFilter(this);
}

void SpinWidget::Step(int towardUpper) {
    QPointer<SpinWidget> alive(this);
    // With upper at or above lower, a step toward upper is +1; a reversed range flips it. Example:
    // lower 10, upper 0: the up button gives -1, so the position still moves toward upper.
    const int delta = (upper >= lower) == (towardUpper > 0) ? 1 : -1;
    NMUPDOWN nm;
    nm.iPos = pos;
    nm.iDelta = delta;
    // A non-zero answer from the owner cancels the step.
    if (SendNotifyToParent(this, UDN_DELTAPOS, &nm) != 0 || !alive)
        return;
    // The step starts from the position as the handler left it.
    const int lo = std::min(lower, upper), hi = std::max(lower, upper);
    int p = pos + delta;
    // Example: range 0 to 9, position 9, one step up gives 10, which becomes 0 with UDS_WRAP and
    // stays 9 without it.
    if (p > hi)
        p = (style & UDS_WRAP) ? lo : hi;
    if (p < lo)
        p = (style & UDS_WRAP) ? hi : lo;
    pos = p;
    // The buddy shows the position in decimal, then the parent gets a scroll message (vertical
    // unless UDS_HORZ) with the new position.
    if ((style & UDS_SETBUDDYINT) && buddy)
        if (CWnd* b = CWnd::FromHandle(buddy))
            b->SetWindowText(std::to_string(p));
    if (alive)
        DispatchScroll(this, !(style & UDS_HORZ), SB_THUMBPOSITION, static_cast<UINT>(p));
}

void SpinWidget::EndScroll() {
    // Sent when a button or arrow key is released, with the final position.
    DispatchScroll(this, !(style & UDS_HORZ), SB_ENDSCROLL, static_cast<UINT>(pos));
}

bool SpinWidget::eventFilter(QObject* o, QEvent* e) {
    if (o == m_up || o == m_down) {
        auto* b = static_cast<QToolButton*>(o);
        // A double click counts as another press, so fast clicks step each time. Other buttons,
        // and presses while disabled, are consumed without effect.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !isEnabled())
                return true;
            b->setDown(true);
            m_repeatDir = (b == m_up) ? 1 : -1;
            Step(m_repeatDir);
            m_repeat->start(400);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return true;
            b->setDown(false);
            m_repeat->stop();
            EndScroll();
            return true;
        }
        // Other button events, such as hover repaints, still reach the button.
        return false;
    }
    // Up and down keys on the buddy step on every press, auto-repeat included, and end the scroll
    // on the real release. Both are consumed so the buddy does not act on them itself.
    if (o == buddy && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool up = k->key() == Qt::Key_Up, down = k->key() == Qt::Key_Down;
        if (!up && !down)
            return false;
        if (e->type() == QEvent::KeyPress)
            Step(up ? 1 : -1);
        else if (!k->isAutoRepeat())
            EndScroll();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace detail

using namespace detail;

namespace {
template <class W> W* As(const CWnd* wnd) {
    // A null window or a widget of another type gives null, so each wrapper method quietly does
    // nothing or returns its default on the wrong kind of control.
    return wnd ? dynamic_cast<W*>(wnd->widget()) : nullptr;
}
} // namespace

// ---- CButton ------------------------------------------------------------------------------------

void CButton::SetCheck(int state) {
    // Non-checkable buttons ignore the call. Indeterminate applies only to a tristate check box;
    // on a two-state one, as on any other button, every state except BST_UNCHECKED checks it.
    auto* b = As<QAbstractButton>(this);
    if (!b || !b->isCheckable())
        return;
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        if (state == BST_INDETERMINATE && c->isTristate())
            c->setCheckState(Qt::PartiallyChecked);
        else
            c->setCheckState(state == BST_UNCHECKED ? Qt::Unchecked : Qt::Checked);
        return;
    }
    b->setChecked(state != BST_UNCHECKED);
}

int CButton::GetCheck() const {
    auto* b = As<QAbstractButton>(this);
    if (!b || !b->isCheckable())
        return BST_UNCHECKED;
    if (auto* c = qobject_cast<QCheckBox*>(b))
        return c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
               : c->checkState() == Qt::Checked        ? BST_CHECKED
                                                       : BST_UNCHECKED;
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// ---- CEdit --------------------------------------------------------------------------------------

void CEdit::LimitText(int nBytes) {
    // Negative values become 0, which the validator treats as no limit. The limit counts ANSI
    // bytes, and text already in the edit is not cut.
    if (auto* e = As<EditWidget>(this))
        e->limit = std::max(0, nBytes);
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
    // Positions are in UTF-16 units of the Qt text, not ANSI bytes.
    const int len = static_cast<int>(e->text().size());
    if (start < 0) {
        e->deselect();
        return;
    }
    // An end below 0 or past the text means the end. Example: "hello" with SetSel(1, -1) selects
    // "ello".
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

// Start in the low word and end in the high word: start 3, end 7 gives 0x00070003. Values above
// 65535 do not fit in either word.
DWORD CEdit::GetSel() const {
    int s = 0, e = 0;
    GetSel(s, e);
    return (static_cast<DWORD>(s) & 0xFFFF) | (static_cast<DWORD>(e) << 16);
}

void CEdit::ReplaceSel(const std::string& ansi, bool) {
    if (auto* e = As<EditWidget>(this)) {
        const QString text = AnsiToQString(ansi);
        // An empty text with nothing selected would change nothing, and so trigger no textChanged;
        // EN_CHANGE is still sent, as SetTextFromCode does for an unchanged text. Otherwise the
        // textChanged handler reports the change.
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
    // Any non-zero character turns on the '*' echo; the character given is not kept, and
    // GetPasswordChar reports '*'. Turning it off leaves the password style set on the edit.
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
        // With a selection the caret is not moved, so the selection is kept and only a repaint is
        // asked for.
        if (!e->hasSelectedText())
            e->setCursorPosition(e->cursorPosition());
        e->update();
    }
}

// The defaults return true, letting the edit's normal handling go on; derived edits override them
// to filter or rewrite input.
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

// ---- CComboBox ----------------------------------------------------------------------------------

namespace {
// Qt selects the first item put into an empty combo box; the framework's list stays without a
// selection until one is made. Nothing is notified either way.
class KeepNoSelection {
public:
    explicit KeepNoSelection(QComboBox* c) : m_combo(c), m_none(c->currentIndex() < 0) {}
    ~KeepNoSelection() {
        if (m_none && m_combo->currentIndex() >= 0) {
            const QSignalBlocker block(m_combo);
            m_combo->setCurrentIndex(-1);
        }
    }
    KeepNoSelection(const KeepNoSelection&) = delete;
    KeepNoSelection& operator=(const KeepNoSelection&) = delete;

private:
    QComboBox* m_combo;
    bool m_none;
};
} // namespace

void CComboBox::ResetContent() {
    // The override is cleared explicitly because clear() on a box with no selection changes no
    // index, so the currentIndexChanged handler would not clear it.
    if (auto* c = As<ComboWidget>(this)) {
        c->clear();
        c->overrideText = QString();
    }
}

int CComboBox::AddString(const std::string& ansi) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    KeepNoSelection keep(c);
    // Items are appended at the end with item data 0; the new item's index is returned.
    c->addItem(AnsiToQString(ansi), QVariant::fromValue<qulonglong>(0));
    return c->count() - 1;
}

int CComboBox::InsertString(int index, const std::string& ansi) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    // A negative index appends, an index equal to the count also appends, and anything larger
    // fails.
    if (index < 0)
        index = c->count();
    if (index > c->count())
        return CB_ERR;
    KeepNoSelection keep(c);
    c->insertItem(index, AnsiToQString(ansi), QVariant::fromValue<qulonglong>(0));
    return index;
}

int CComboBox::DeleteString(int index) {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // Returns how many items remain.
    c->removeItem(index);
    return c->count();
}

int CComboBox::GetCount() const {
    auto* c = As<QComboBox>(this);
    return c ? c->count() : 0;
}

int CComboBox::SetCurSel(int index) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    // An index out of range, -1 included, clears the selection and returns CB_ERR. No
    // CBN_SELCHANGE is sent either way, because activated fires only for user choices.
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

int CComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(this);
    return c ? c->currentIndex() : CB_ERR;
}

std::string CComboBox::GetLBText(int index) const {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return {};
    return QStringToAnsi(c->itemText(index));
}

int CComboBox::GetLBTextLen(int index) const {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // The length is that of the ANSI form in bytes, not the number of characters.
    return static_cast<int>(GetLBText(index).size());
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return static_cast<DWORD_PTR>(static_cast<std::intptr_t>(CB_ERR));
    return static_cast<DWORD_PTR>(c->itemData(index).toULongLong());
}

int CComboBox::FindStringExact(int startAfter, const std::string& ansi) const {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    const QString text = AnsiToQString(ansi);
    const int n = c->count();
    for (int k = 1; k <= n; ++k) {
        // The search wraps around the list. Example: 4 items, startAfter 2: the rows checked are
        // 3, 0, 1, 2; startAfter -1 checks 0 to 3. With no items the loop never runs, so there is
        // no division by zero. The match is case-insensitive on the whole text.
        const int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (c->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

bool CComboBox::GetDroppedState() const {
    auto* c = As<QComboBox>(this);
    return c && c->view() && c->view()->isVisible();
}

void CComboBox::ShowDropDown(bool show) {
    if (auto* c = As<QComboBox>(this)) {
        // Goes through the widget's overrides, so CBN_DROPDOWN and CBN_CLOSEUP are sent as for the
        // user.
        if (show)
            c->showPopup();
        else
            c->hidePopup();
    }
}

void CComboBox::SetDisplayOverride(const std::string& ansi) {
    if (auto* c = As<ComboWidget>(this)) {
        c->overrideText = AnsiToQString(ansi);
        // A null result is replaced by an empty non-null text, so the override stays set and the
        // box paints blank instead of showing its item.
        if (c->overrideText.isNull())
            c->overrideText = QStringLiteral("");
        c->update();
    }
}

void CComboBox::ClearDisplayOverride() {
    if (auto* c = As<ComboWidget>(this)) {
        c->overrideText = QString();
        c->update();
    }
}

// Empty when no override is set.
std::string CComboBox::GetDisplayOverride() const {
    auto* c = As<ComboWidget>(this);
    return c ? QStringToAnsi(c->overrideText) : std::string();
}

// ---- CListCtrl ----------------------------------------------------------------------------------

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    // Returns the previous extended style. Header drag is applied now; grid lines take effect on
    // the next repaint, which is asked for here.
    auto* l = As<ListWidget>(this);
    if (!l)
        return 0;
    const DWORD old = l->exStyle;
    l->exStyle = exStyle;
    l->header()->setSectionsMovable(exStyle & LVS_EX_HEADERDRAGDROP);
    l->viewport()->update();
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    auto* l = As<ListWidget>(this);
    return l ? l->exStyle : 0;
}

namespace {
Qt::Alignment AlignOf(int format) {
    // Only the two low bits of the format choose the alignment; other values align left.
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Only texts and alignments move. The state and data roles stay on column 0, which is right
// because they belong to the row rather than to a column.
void ShiftColumns(ListWidget* l, int from, int to) {
    // Moves texts and alignments of column `from` to `to` for the header and every row.
    QTreeWidgetItem* h = l->headerItem();
    h->setText(to, h->text(from));
    h->setTextAlignment(to, Qt::Alignment(h->textAlignment(from)));
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = l->topLevelItem(r);
        it->setText(to, it->text(from));
        it->setTextAlignment(to, Qt::Alignment(it->textAlignment(from)));
    }
}
} // namespace

// Columns are shifted right to left so no text is overwritten before it moves. Example: 3 columns,
// insert at 1: column 2 goes to 3, column 1 to 2, and the new column fills 1. Widths are read
// before setColumnCount and reapplied afterwards, so each width follows its column. A negative
// width means the heading's text width plus 12.
int CListCtrl::InsertColumn(int col, const std::string& heading, int format, int width) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0)
        return -1;
    ++l->inCode;
    const int n = l->columnCount();
    col = std::min(col, n);
    std::vector<int> widths;
    for (int c = 0; c < n; ++c)
        widths.push_back(l->header()->sectionSize(c));
    l->setColumnCount(n + 1);
    for (int c = n; c > col; --c)
        ShiftColumns(l, c - 1, c);
    // The framework aligns column 0 to the left whatever its format says.
    const int fmt = col == 0 ? LVCFMT_LEFT : format;
    l->columns.insert(l->columns.begin() + col, ListWidget::Column{fmt, false});
    widths.insert(widths.begin() + col,
                  width >= 0 ? width : l->fontMetrics().horizontalAdvance(AnsiToQString(heading)) + 12);
    QTreeWidgetItem* h = l->headerItem();
    h->setText(col, AnsiToQString(heading));
    h->setTextAlignment(col, AlignOf(fmt));
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        l->topLevelItem(r)->setText(col, QString());
        l->topLevelItem(r)->setTextAlignment(col, AlignOf(fmt));
    }
    for (int c = 0; c <= n; ++c) {
        l->header()->setSectionResizeMode(
            c, l->columns[static_cast<size_t>(c)].fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        l->header()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
    --l->inCode;
    return col;
}

// Columns are shifted left to right, then the last one is dropped; widths and fixed flags are
// taken out at the same index and reapplied.
bool CListCtrl::DeleteColumn(int col) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return false;
    ++l->inCode;
    const int n = l->columnCount();
    std::vector<int> widths;
    for (int c = 0; c < n; ++c)
        widths.push_back(l->header()->sectionSize(c));
    for (int c = col; c + 1 < n; ++c)
        ShiftColumns(l, c + 1, c);
    l->setColumnCount(n - 1);
    widths.erase(widths.begin() + col);
    l->columns.erase(l->columns.begin() + col);
    for (int c = 0; c < n - 1; ++c) {
        l->header()->setSectionResizeMode(
            c, l->columns[static_cast<size_t>(c)].fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        l->header()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
    --l->inCode;
    return true;
}

int CListCtrl::GetColumnCount() const {
    auto* l = As<ListWidget>(this);
    return l ? l->columnCount() : 0;
}

bool CListCtrl::SetColumnWidth(int col, int width) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return false;
    // Negative widths become 0.
    l->header()->resizeSection(col, std::max(0, width));
    return true;
}

int CListCtrl::GetColumnWidth(int col) const {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return 0;
    return l->header()->sectionSize(col);
}

void CListCtrl::SetColumnFixedWidth(int col, bool fixed) {
    auto* l = As<ListWidget>(this);
    if (!l || col < 0 || col >= l->columnCount())
        return;
    // The flag is kept in columns so InsertColumn and DeleteColumn can reapply it after shifting.
    l->columns[static_cast<size_t>(col)].fixed = fixed;
    l->header()->setSectionResizeMode(col, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
}

int CListCtrl::InsertItem(int row, const std::string& text) {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0)
        return -1;
    ++l->inCode;
    // Rows past the end are appended. The new row starts with state 0 and data 0, so it matches
    // what Qt shows and causes no notification.
    row = std::min(row, l->topLevelItemCount());
    auto* it = new QTreeWidgetItem;
    it->setData(0, kStateRole, 0u);
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    for (int c = 0; c < l->columnCount(); ++c)
        it->setTextAlignment(c, AlignOf(l->columns[static_cast<size_t>(c)].format));
    it->setText(0, AnsiToQString(text));
    l->insertTopLevelItem(row, it);
    l->ApplyStatesToQt(); // Qt may have moved its selection for the new row
    --l->inCode;
    return row;
}

bool CListCtrl::SetItemText(int row, int subItem, const std::string& text) {
    auto* l = As<ListWidget>(this);
    // Sub-item 0 is accepted even while the list has no columns. A missing row gives false.
    if (!l || subItem < 0 || subItem >= std::max(1, l->columnCount()))
        return false;
    QTreeWidgetItem* it = l->topLevelItem(row);
    if (!it)
        return false;
    it->setText(subItem, AnsiToQString(text));
    return true;
}

std::string CListCtrl::GetItemText(int row, int subItem) const {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0 || subItem < 0 || subItem >= std::max(1, l->columnCount()))
        return {};
    QTreeWidgetItem* it = l->topLevelItem(row);
    return it ? QStringToAnsi(it->text(subItem)) : std::string();
}

bool CListCtrl::DeleteItem(int row) {
    auto* l = As<ListWidget>(this);
    if (!l || row < 0 || row >= l->topLevelItemCount())
        return false;
    ++l->inCode;
    // The focus is dropped only when it sits on the deleted row; the persistent index keeps
    // pointing at the right row otherwise. The deleted row is not reported.
    if (l->focusRow.isValid() && l->focusRow.row() == row)
        l->focusRow = QPersistentModelIndex();
    delete l->takeTopLevelItem(row);
    // Qt selects the next row when the current one goes; the framework selects nothing.
    l->ApplyStatesToQt();
    --l->inCode;
    return true;
}

bool CListCtrl::DeleteAllItems() {
    auto* l = As<ListWidget>(this);
    if (!l)
        return false;
    ++l->inCode;
    // Clears every row without any LVN_ITEMCHANGED.
    l->focusRow = QPersistentModelIndex();
    l->clear();
    --l->inCode;
    return true;
}

int CListCtrl::GetItemCount() const {
    auto* l = As<ListWidget>(this);
    return l ? l->topLevelItemCount() : 0;
}

bool CListCtrl::SetItemData(int row, DWORD_PTR data) {
    auto* l = As<ListWidget>(this);
    QTreeWidgetItem* it = l ? l->topLevelItem(row) : nullptr;
    if (!it)
        return false;
    ++l->inCode;
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    --l->inCode;
    return true;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    auto* l = As<ListWidget>(this);
    QTreeWidgetItem* it = l ? l->topLevelItem(row) : nullptr;
    return it ? static_cast<DWORD_PTR>(it->data(0, kDataRole).toULongLong()) : 0;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    auto* l = As<ListWidget>(this);
    if (!l)
        return false;
    const int n = l->topLevelItemCount();
    // Row -1 means every row; anything else out of range fails. Only the selected and focused bits
    // are applied.
    if (row >= n || row < -1)
        return false;
    mask &= (LVIS_SELECTED | LVIS_FOCUSED);
    const int first = row < 0 ? 0 : row, last = row < 0 ? n - 1 : row;
    ++l->inCode;
    QItemSelectionModel* sm = l->selectionModel();
    const int lastCol = std::max(0, l->columnCount() - 1);
    if ((mask & LVIS_SELECTED) && n > 0) {
        const QItemSelection range(l->model()->index(first, 0), l->model()->index(last, lastCol));
        if (state & LVIS_SELECTED) {
            // In single-selection mode only the last row of the range is selected, replacing any
            // other. Example: row -1 on 5 rows selects row 4 alone.
            const bool single = l->selectionMode() == QAbstractItemView::SingleSelection;
            const QItemSelection one(l->model()->index(last, 0), l->model()->index(last, lastCol));
            sm->select(single ? one : range,
                       (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                           QItemSelectionModel::Rows);
        } else {
            sm->select(range, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
    if (mask & LVIS_FOCUSED) {
        if (state & LVIS_FOCUSED) {
            if (n > 0) {
                l->focusRow = QPersistentModelIndex(l->model()->index(last, 0));
                sm->setCurrentIndex(l->focusRow, QItemSelectionModel::NoUpdate);
            }
        } else if (l->focusRow.isValid() && (row < 0 || l->focusRow.row() == row)) {
            l->focusRow = QPersistentModelIndex();
        }
    }
    --l->inCode;
    // Changes from code are reported too, as one pass over the net differences once inCode is back
    // down.
    l->Reconcile();
    return true;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
    auto* l = As<ListWidget>(this);
    // Reads the stored state, which is what was last reported, not Qt's live selection.
    return l ? (l->StoredState(row) & mask) : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return -1;
    const UINT want = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    // The search starts after start, so -1 begins at row 0. With neither bit in flags, the next
    // row is returned whatever its state.
    for (int r = std::max(0, start + 1); r < l->topLevelItemCount(); ++r) {
        const UINT s = l->StoredState(r);
        if (((want & LVNI_SELECTED) && !(s & LVIS_SELECTED)) ||
            ((want & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)))
            continue;
        return r;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    auto* l = As<ListWidget>(this);
    UINT n = 0;
    for (int r = 0; l && r < l->topLevelItemCount(); ++r)
        if (l->StoredState(r) & LVIS_SELECTED)
            ++n;
    return n;
}

bool CListCtrl::EnsureVisible(int row, bool) {
    // The second argument is ignored; the row is scrolled fully into view.
    auto* l = As<ListWidget>(this);
    QTreeWidgetItem* it = l ? l->topLevelItem(row) : nullptr;
    if (!it)
        return false;
    l->scrollToItem(it, QAbstractItemView::EnsureVisible);
    return true;
}

int CListCtrl::HitTest(CPoint clientPoint) const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return -1;
    // The point is in the widget's coordinates (header included) and is mapped to the viewport
    // before the row is looked up.
    const QPoint vp = l->viewport()->mapFrom(l, QPoint(clientPoint.x, clientPoint.y));
    const QModelIndex idx = l->indexAt(vp);
    return idx.isValid() ? idx.row() : -1;
}

int CListCtrl::GetTopIndex() const {
    auto* l = As<ListWidget>(this);
    if (!l)
        return 0;
    // The row at the viewport's top-left corner; 0 when the list is empty or that point hits no
    // row.
    const QModelIndex idx = l->indexAt(QPoint(1, 1));
    return idx.isValid() ? idx.row() : 0;
}

// ---- CTreeCtrl ----------------------------------------------------------------------------------

CImageList* CTreeCtrl::SetImageList(CImageList* list, int) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    // Returns the previous list; every item's icon is rebuilt from its stored indices.
    CImageList* old = t->imageList;
    t->imageList = list;
    t->RefreshIcons();
    return old;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM insertAfter) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* p = nullptr;
    // A null parent or TVI_ROOT means the top level; a handle that is not a live item fails.
    if (parent && parent != TVI_ROOT) {
        p = t->Valid(parent);
        if (!p)
            return nullptr;
    }
    auto* it = new QTreeWidgetItem;
    it->setText(0, AnsiToQString(text));
    it->setData(0, kImageRole, image);
    it->setData(0, kSelImageRole, selectedImage);
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    const int count = p ? p->childCount() : t->topLevelItemCount();
    int index = count;
    // TVI_FIRST puts the item first, a live sibling under the same parent puts it right after that
    // sibling, and anything else appends.
    if (insertAfter == TVI_FIRST) {
        index = 0;
    } else if (QTreeWidgetItem* after = t->Valid(insertAfter); after && after->parent() == p) {
        index = (p ? p->indexOfChild(after) : t->indexOfTopLevelItem(after)) + 1;
    }
    // Selection changes that Qt makes during the insertion are absorbed, not reported.
    ++t->suppressSelChange;
    if (p)
        p->insertChild(index, it);
    else
        t->insertTopLevelItem(index, it);
    --t->suppressSelChange;
    t->items.insert(it);
    if (t->imageList) {
        QIcon icon;
        const QPixmap normal = t->imageList->GetImage(image);
        if (!normal.isNull())
            icon.addPixmap(normal, QIcon::Normal);
        const QPixmap selected = t->imageList->GetImage(selectedImage);
        if (!selected.isNull())
            icon.addPixmap(selected, QIcon::Selected);
        it->setIcon(0, icon);
        t->setIconSize(QSize(t->imageList->GetImageSize().cx, t->imageList->GetImageSize().cy));
    }
    return reinterpret_cast<HTREEITEM>(it);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM insertAfter) {
    return InsertItem(text, 0, 0, parent, insertAfter);
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // Forget runs before the delete, while the children can still be walked. The selection change
    // caused by deleting the selected item is absorbed.
    t->Forget(it);
    ++t->suppressSelChange;
    delete it;
    --t->suppressSelChange;
    return true;
}

bool CTreeCtrl::DeleteAllItems() {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return false;
    ++t->suppressSelChange;
    // The item set and the reported selection are reset before clearing, so no handle stays valid
    // and no TVN_SELCHANGED goes out.
    t->items.clear();
    t->reportedSelection = nullptr;
    t->clear();
    --t->suppressSelChange;
    return true;
}

bool CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // Only the two low bits choose the action; any other value returns false.
    switch (code & 3) {
    case TVE_EXPAND:
        it->setExpanded(true);
        break;
    case TVE_COLLAPSE:
        it->setExpanded(false);
        break;
    case TVE_TOGGLE:
        it->setExpanded(!it->isExpanded());
        break;
    default:
        return false;
    }
    return true;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    // Qt's live selection, which may differ from the last reported one.
    const QList<QTreeWidgetItem*> sel = t->selectedItems();
    return sel.isEmpty() ? nullptr : reinterpret_cast<HTREEITEM>(sel.first());
}

bool CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return false;
    // Clearing and selecting are not suppressed, so TVN_SELCHANGED is sent, with TVC_UNKNOWN
    // unless a mouse or key handler is running.
    if (!item) {
        t->clearSelection();
        return true;
    }
    QTreeWidgetItem* it = t->Valid(item);
    if (!it)
        return false;
    t->setCurrentItem(it);
    it->setSelected(true);
    return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    return it ? QStringToAnsi(it->text(0)) : std::string();
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    it->setText(0, AnsiToQString(text));
    return true;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    return it ? static_cast<DWORD_PTR>(it->data(0, kDataRole).toULongLong()) : 0;
}

UINT CTreeCtrl::GetCount() const {
    auto* t = As<TreeWidget>(this);
    // Items at every level, from the tracked set.
    return t ? static_cast<UINT>(t->items.size()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* t = As<TreeWidget>(this);
    // The first top-level item, or null when the tree is empty.
    return t ? reinterpret_cast<HTREEITEM>(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    return it ? reinterpret_cast<HTREEITEM>(it->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* p = it->parent();
    const int i = p ? p->indexOfChild(it) : t->indexOfTopLevelItem(it);
    // Past the last sibling Qt returns null.
    return reinterpret_cast<HTREEITEM>(p ? p->child(i + 1) : t->topLevelItem(i + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    return it ? reinterpret_cast<HTREEITEM>(it->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::HitTest(CPoint clientPoint, UINT* flags) const {
    auto* t = As<TreeWidget>(this);
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!t)
        return nullptr;
    const QPoint vp = t->viewport()->mapFrom(t, QPoint(clientPoint.x, clientPoint.y));
    // Points outside the viewport hit nothing even if an item lies under them in the widget.
    QTreeWidgetItem* it = t->viewport()->rect().contains(vp) ? t->itemAt(vp) : nullptr;
    if (it && flags)
        *flags = TVHT_ONITEM;
    return reinterpret_cast<HTREEITEM>(it);
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // The stored indices are returned whether or not the image list holds such images.
    image = it->data(0, kImageRole).toInt();
    selectedImage = it->data(0, kSelImageRole).toInt();
    return true;
}

// ---- CRichEditCtrl ------------------------------------------------------------------------------

void CRichEditCtrl::SetSel(long start, long end) {
    auto* r = As<RichEditWidget>(this);
    if (!r)
        return;
    // The document counts a closing paragraph separator, so the last position is one less.
    // Example: "abc" has a character count of 4 and a last position of 3.
    const long last = r->document()->characterCount() - 1;
    QTextCursor c = r->textCursor();
    if (start < 0) {
        c.clearSelection();
        r->setTextCursor(c);
        return;
    }
    if (end < 0 || end > last)
        end = last;
    start = std::min(start, last);
    c.setPosition(static_cast<int>(start));
    // The anchor stays at start and the caret ends at end, so a start after the end selects
    // backward.
    c.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    r->setTextCursor(c);
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    start = end = 0;
    if (auto* r = As<RichEditWidget>(this)) {
        const QTextCursor c = r->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

bool CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& cf) {
    auto* r = As<RichEditWidget>(this);
    if (!r)
        return false;
    // Only properties named in the mask are set, and merging keeps all others.
    QTextCharFormat f;
    if (cf.dwMask & CFM_BOLD)
        f.setFontWeight((cf.dwEffects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
    if (cf.dwMask & CFM_ITALIC)
        f.setFontItalic(cf.dwEffects & CFE_ITALIC);
    if (cf.dwMask & CFM_UNDERLINE)
        f.setFontUnderline(cf.dwEffects & CFE_UNDERLINE);
    if (cf.dwMask & CFM_STRIKEOUT)
        f.setFontStrikeOut(cf.dwEffects & CFE_STRIKEOUT);
    if (cf.dwMask & CFM_COLOR) {
        if (cf.dwEffects & CFE_AUTOCOLOR)
            f.clearForeground();
        else
            f.setForeground(
                QColor(GetRValue(cf.crTextColor), GetGValue(cf.crTextColor), GetBValue(cf.crTextColor)));
    }
    // Sizes are in twentieths of a point: 240 gives 12 points.
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        f.setFontPointSize(cf.yHeight / 20.0);
    // The face name is read up to the array's size even without a terminator.
    if ((cf.dwMask & CFM_FACE) && cf.szFaceName[0])
        f.setFontFamilies(
            {AnsiToQString(std::string(cf.szFaceName, strnlen(cf.szFaceName, sizeof cf.szFaceName)))});
    QTextCursor c = r->textCursor();
    c.mergeCharFormat(f);
    // With no selection the current format is changed too, so text typed next uses it.
    if (!c.hasSelection())
        r->mergeCurrentCharFormat(f);
    return true;
}

CHARFORMAT CRichEditCtrl::GetCharFormatAt(long pos) const {
    CHARFORMAT cf;
    auto* r = As<RichEditWidget>(this);
    if (!r)
        return cf;
    QTextCursor c(r->document());
    // QTextCursor reports the format of the character before its position, so pos + 1 reads the
    // character at pos. Example: pos 0 puts the cursor at 1 and reads the first character. The
    // value is clamped into the document.
    c.setPosition(static_cast<int>(std::clamp<long>(pos + 1, 0, r->document()->characterCount() - 1)));
    const QTextCharFormat f = c.charFormat();
    // Size and face are not reported, only the effects in this mask.
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
    if (f.fontWeight() >= QFont::Bold)
        cf.dwEffects |= CFE_BOLD;
    if (f.fontItalic())
        cf.dwEffects |= CFE_ITALIC;
    if (f.fontUnderline())
        cf.dwEffects |= CFE_UNDERLINE;
    if (f.fontStrikeOut())
        cf.dwEffects |= CFE_STRIKEOUT;
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor col = f.foreground().color();
        cf.crTextColor = RGB(col.red(), col.green(), col.blue());
    } else {
        cf.dwEffects |= CFE_AUTOCOLOR;
    }
    return cf;
}

long CRichEditCtrl::GetTextLength() const {
    auto* r = As<RichEditWidget>(this);
    // Counted in UTF-16 units; each line break counts once, since SetTextFromCode stores CRLF as
    // LF.
    return r ? r->document()->characterCount() - 1 : 0;
}

void CRichEditCtrl::SetReadOnly(bool readOnly) {
    if (auto* r = As<RichEditWidget>(this))
        r->setReadOnly(readOnly);
}

// ---- CProgressCtrl ------------------------------------------------------------------------------

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (auto* p = As<ProgressWidget>(this)) {
        p->lower = lower;
        p->upper = upper;
        // The position is clamped into the new range, which may be given in either order.
        p->pos = std::clamp(p->pos, std::min(lower, upper), std::max(lower, upper));
        p->Apply();
    }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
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
    // Returns the old position; the new one is clamped into the range.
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
    return p ? SetPos(p->pos + delta) : 0;
}

int CProgressCtrl::SetStep(int step) {
    auto* p = As<ProgressWidget>(this);
    if (!p)
        return 0;
    const int old = p->step;
    p->step = step;
    return old;
}

int CProgressCtrl::StepIt() {
    auto* p = As<ProgressWidget>(this);
    if (!p)
        return 0;
    const int old = p->pos;
    const int lo = std::min(p->lower, p->upper), hi = std::max(p->lower, p->upper);
    // Stepping past an end wraps around. Example: range 0 to 100, position 90, step 30: 120
    // becomes 0 + 20 = 20. With step -30 from 10: -20 becomes 100 - 20 = 80. The max(1, ...)
    // avoids a division by zero when both ends are equal, for example 5 to 5 always gives 5.
    int next = p->pos + p->step;
    if (next > hi)
        next = lo + (next - hi) % std::max(1, hi - lo);
    else if (next < lo)
        next = hi - (lo - next) % std::max(1, hi - lo);
    p->pos = next;
    p->Apply();
    return old;
}

// ---- CSpinButtonCtrl ----------------------------------------------------------------------------

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (auto* s = As<SpinWidget>(this)) {
        s->lower = lower;
        s->upper = upper;
        // Neither the buddy nor the parent is told of a position moved by the new range.
        s->pos = std::clamp(s->pos, std::min(lower, upper), std::max(lower, upper));
    }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = upper = 0;
    if (auto* s = As<SpinWidget>(this)) {
        lower = s->lower;
        upper = s->upper;
    }
}

int CSpinButtonCtrl::SetPos(int pos) {
    auto* s = As<SpinWidget>(this);
    if (!s)
        return 0;
    const int old = s->pos;
    // Returns the old position; the buddy's text is not updated.
    s->pos = std::clamp(pos, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    auto* s = As<SpinWidget>(this);
    return s ? s->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto* s = As<SpinWidget>(this);
    if (!s)
        return nullptr;
    // Returns the previous buddy's window object, then moves the key filter to the new one.
    CWnd* old = CWnd::FromHandle(s->buddy);
    s->SetBuddy(buddy ? buddy->widget() : nullptr);
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    auto* s = As<SpinWidget>(this);
    return s && s->buddy ? CWnd::FromHandle(s->buddy) : nullptr;
}

// ---- CImageList ---------------------------------------------------------------------------------

bool CImageList::Create(int cx, int cy, UINT, int initial, int) {
    // Flags and the grow count are ignored. Any images already held are dropped, and the list
    // counts as created only with positive sizes.
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    m_images.reserve(static_cast<size_t>(std::max(0, initial)));
    return cx > 0 && cy > 0;
}

int CImageList::Add(const QPixmap& picture, COLORREF mask) {
    if (picture.isNull())
        return -1;
    QPixmap pm = picture;
    const QColor key(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // Pixels of the mask colour become transparent.
    pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
    if (pm.width() != m_cx || pm.height() != m_cy)
        pm = pm.copy(0, 0, m_cx, m_cy);
    m_images.push_back(pm);
    return static_cast<int>(m_images.size()) - 1;
}

int CImageList::AddBitmapFile(const std::string& path, COLORREF mask) {
    QImage image;
    if (!image.load(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))))
        return -1;
    // The path is read as UTF-8. Converting to RGB32 drops any alpha channel, so only the mask
    // colour makes pixels transparent.
    return Add(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32)), mask);
}

QPixmap CImageList::GetImage(int index) const {
    // An index out of range gives a null pixmap, which the tree view skips when building icons.
    if (index < 0 || index >= static_cast<int>(m_images.size()))
        return {};
    return m_images[static_cast<size_t>(index)];
}

} // namespace plat
