#include "controls/InPlaceEdit.h"

#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"
#include "platform/Dialog.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

using namespace plat;

namespace {

// One typed character of the grid's key handling as text: ASCII, or a GBK pair with the lead byte high.
QString CharText(UINT ch) {
    if (ch < 0x80)
        return QString(QChar(static_cast<char16_t>(ch)));
    std::string ansi;
    if (ch > 0xFF)
        ansi.push_back(static_cast<char>((ch >> 8) & 0xFF));
    ansi.push_back(static_cast<char>(ch & 0xFF));
    return AnsiToQString(ansi);
}

} // namespace

CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, const CRect& rect, UINT nID, int nRow, int nCol,
                           const std::string& initialText, UINT firstChar)
    : QLineEdit(grid && grid->GridWidget() ? grid->GridWidget()->viewport() : nullptr),
      m_gridWidget(grid ? grid->GridWidget() : nullptr), m_pGrid(grid), m_nRow(nRow), m_nColumn(nCol),
      m_sInitText(AnsiToQString(initialText)), m_bExitOnArrows(firstChar != 1) {
    SetControlId(this, static_cast<int>(nID));
    setAttribute(Qt::WA_DeleteOnClose);
    // Enter, Esc and Tab are the editor's, whatever the page around the grid does with them.
    plat::CDialog::SetWantsAllKeys(this);
    setFrame(true);
    if (grid) {
        m_nLimit = grid->GetColumnTextLimit(nCol);
        // Read out as its column: the heading of the column when the grid has one.
        if (grid->GetFixedRowCount() > 0)
            setAccessibleName(AnsiToQString(grid->GetItemText(0, nCol)));
        if (const QFont* f = grid->OnGetFont())
            setFont(*f);
    }
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    setText(m_sInitText);
    show();
    setFocus(Qt::OtherFocusReason);

    switch (firstChar) {
    case 1:
    case VK_RETURN:
        end(false);
        break;
    case VK_BACK:
        end(false);
        backspace();
        break;
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        selectAll();
        break;
    default:
        selectAll();
        InsertLimited(CharText(firstChar));
        GrowToText();
        break;
    }
}

CInPlaceEdit::~CInPlaceEdit() = default;

void CInPlaceEdit::EndEdit() {
    // Guards against the focus change that closing causes, and against a second end.
    if (m_bEnded)
        return;
    m_bEnded = true;
    const std::string text = QStringToAnsi(this->text());
    hide();
    if (m_gridWidget && m_pGrid)
        m_pGrid->OnEndInPlaceEdit(m_nRow, m_nColumn, text, m_nLastChar);
    close();
}

void CInPlaceEdit::CancelEdit() {
    setText(m_sInitText);
    m_nLastChar = 0;
    EndEdit();
}

void CInPlaceEdit::LeaveToGrid(UINT key) {
    m_nLastChar = key;
    if (m_gridWidget && m_gridWidget->isVisible())
        m_gridWidget->setFocus(Qt::OtherFocusReason);
    // The grid may not take the focus (hidden, disabled): the edit ends all the same.
    EndEdit();
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    UINT nav = 0;
    switch (e->key()) {
    case Qt::Key_PageUp:
        nav = VK_PRIOR;
        break;
    case Qt::Key_PageDown:
        nav = VK_NEXT;
        break;
    case Qt::Key_Left:
        nav = VK_LEFT;
        break;
    case Qt::Key_Up:
        nav = VK_UP;
        break;
    case Qt::Key_Right:
        nav = VK_RIGHT;
        break;
    case Qt::Key_Down:
        nav = VK_DOWN;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        LeaveToGrid(VK_TAB);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        LeaveToGrid(VK_RETURN);
        return;
    case Qt::Key_Escape:
        setText(m_sInitText);
        LeaveToGrid(VK_ESCAPE);
        return;
    default:
        break;
    }
    if (nav) {
        if (m_bExitOnArrows || ctrl) {
            LeaveToGrid(nav);
            return;
        }
        // The key is the editor's, as in any edit box: what the line does not use (Up, Down, the page
        // keys) goes no further, neither to the grid beneath, which would move its focus cell or
        // scroll away from the open edit, nor to a scroll area around the page.
        QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && !ctrl) {
        InsertLimited(e->text());
        GrowToText();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CInPlaceEdit::PasteClipboard() {
    QString clip = QApplication::clipboard()->text();
    clip = clip.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')).remove(QChar(0));
    InsertLimited(clip);
    GrowToText();
}

void CInPlaceEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty()) {
        InsertLimited(e->commitString());
        GrowToText();
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&rest);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void CInPlaceEdit::InsertLimited(const QString& text) {
    if (m_nLimit <= 0) {
        insert(text);
        return;
    }
    // Room left once the selection is replaced; whole characters only.
    QString kept = this->text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectedText().size());
    int room = m_nLimit - AnsiByteCount(kept);
    QString fits;
    for (const QChar ch : text) {
        const int bytes = AnsiByteCount(QString(ch));
        if (bytes > room)
            break;
        fits.append(ch);
        room -= bytes;
    }
    if (!fits.isEmpty() || hasSelectedText())
        insert(fits);
}

void CInPlaceEdit::GrowToText() {
    const int wanted = QFontMetrics(font()).horizontalAdvance(text() + QStringLiteral("  "));
    if (wanted <= width())
        return;
    int right = geometry().left() + wanted;
    if (QWidget* client = parentWidget())
        right = std::min(right, client->width());
    if (right > geometry().right() + 1)
        resize(right - geometry().left(), height());
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A pop-up (the edit's own context menu) takes the focus only for a moment.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    EndEdit();
}
