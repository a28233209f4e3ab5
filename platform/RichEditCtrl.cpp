// Rich edit: the layer's read-only rich text box and its wrapper CRichEditCtrl.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QTextEdit>

namespace plat {
namespace detail {

namespace {

// A Qt text edit that also serves the layer's TextControl calls. It converts between CRLF on the
// code side and the LF breaks the document holds.
class RichEditWidget : public QTextEdit, public TextControl {
public:
    explicit RichEditWidget(QWidget* parent);
    void SetTextFromCode(const QString& text) override;
    QString TextForCode() const override;
};

} // namespace

// ---- rich edit ----------------------------------------------------------------------------------

RichEditWidget::RichEditWidget(QWidget* parent) : QTextEdit(parent) {
    // Pasted rich text is refused, so the only formats present are those set through
    // SetSelectionCharFormat.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

QString RichEditWidget::TextForCode() const {
    QString t = toPlainText();
    // For example, "a\nb" becomes "a\r\nb": three characters become four.
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void RichEditWidget::SetTextFromCode(const QString& text) {
    QString t = text;
    // CRLF is folded before lone CR, so "a\r\nb" yields one break, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // The new text takes the control's default format, not the format left at the caret.
    document()->setPlainText(t);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    // Wipes every character format, so no earlier colour or weight survives the new text.
    all.setCharFormat(QTextCharFormat());
    QTextCursor c(document());
    // Leaves the caret at position 0 with no selection.
    setTextCursor(c);
    setCurrentCharFormat(QTextCharFormat());
}

QWidget* CreateRichEditWidget(QWidget* parent, DWORD style) {
    auto* r = new RichEditWidget(parent);
    r->setReadOnly(style & ES_READONLY);
    return r;
}

} // namespace detail

using namespace detail;

// ---- CRichEditCtrl ------------------------------------------------------------------------------

void CRichEditCtrl::SetSel(long start, long end) {
    auto* r = As<RichEditWidget>(this);
    if (!r)
        return;
    // characterCount includes the document's closing paragraph separator, so the last position is
    // one less; an empty box gives 0.
    const long last = r->document()->characterCount() - 1;
    QTextCursor c = r->textCursor();
    // A negative start only drops the selection and leaves the caret where it was.
    if (start < 0) {
        c.clearSelection();
        r->setTextCursor(c);
        return;
    }
    // A negative or too-large end runs to the end. For example, in "hello" (last is 5), SetSel(2,
    // -1) selects "llo".
    if (end < 0 || end > last)
        end = last;
    start = std::min(start, last);
    c.setPosition(static_cast<int>(start));
    // The anchor sits at start and the caret at end, so start greater than end makes a backward
    // selection.
    c.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    r->setTextCursor(c);
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    start = end = 0;
    if (auto* r = As<RichEditWidget>(this)) {
        const QTextCursor c = r->textCursor();
        // The results are ordered, so a selection made as (4, 1) reads back as 1 and 4. With no
        // selection, both equal the caret position.
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

bool CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& cf) {
    auto* r = As<RichEditWidget>(this);
    if (!r)
        return false;
    // f carries only the masked attributes, so the merge leaves every other attribute as it was.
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
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        f.setFontPointSize(cf.yHeight / 20.0);
    if ((cf.dwMask & CFM_FACE) && cf.szFaceName[0])
        f.setFontFamilies(
            {AnsiToQString(std::string(cf.szFaceName, strnlen(cf.szFaceName, sizeof cf.szFaceName)))});
    QTextCursor c = r->textCursor();
    c.mergeCharFormat(f);
    // With no selection, the merge also applies to the format that newly inserted text takes.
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
    // charFormat reports the character before the cursor, so the cursor goes to pos+1: pos 0 reads
    // the first character. The position is clamped to the document.
    c.setPosition(static_cast<int>(std::clamp<long>(pos + 1, 0, r->document()->characterCount() - 1)));
    const QTextCharFormat f = c.charFormat();
    // Size and face are not reported back.
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
    if (f.fontWeight() >= QFont::Bold)
        cf.dwEffects |= CFE_BOLD;
    if (f.fontItalic())
        cf.dwEffects |= CFE_ITALIC;
    if (f.fontUnderline())
        cf.dwEffects |= CFE_UNDERLINE;
    if (f.fontStrikeOut())
        cf.dwEffects |= CFE_STRIKEOUT;
    // Only an explicit foreground yields a colour; otherwise the result says auto colour.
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
    // A line break counts once here: "ab", a break and "cd" give 5, while TextForCode returns six
    // characters.
    return r ? r->document()->characterCount() - 1 : 0;
}

void CRichEditCtrl::SetReadOnly(bool readOnly) {
    if (auto* r = As<RichEditWidget>(this))
        r->setReadOnly(readOnly);
}

} // namespace plat
