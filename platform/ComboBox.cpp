// Drop-down lists: the layer's combo box and its wrapper CComboBox.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>

#include <QStylePainter>
#include <QTextBlock>

namespace plat {
namespace detail {

namespace {

class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    // The text the closed box paints: the override while one is set, else the selected item's.
    QString PaintedText() const { return overrideText.isNull() ? currentText() : overrideText; }
    // Sets or clears (a null text) the override, repaints and tells assistive technology.
    void SetOverride(const QString& text);
    QString overrideText;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// What assistive technology reads of the layer's combo box. Qt's own combo box interface reads the
// selected item, which is not what the box paints while it shows an override ("Encrypted" over a
// tone). This one does what Qt's does for a list that takes no typing, but reads the painted text:
// as the value, and, as Qt does on this platform, as the name; with nothing painted the name is the
// control's accessible name (its label's caption).
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(ComboWidget* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Name || t == QAccessible::Value)
            str = Combo()->PaintedText();
        else if (t == QAccessible::Accelerator)
            str = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return str.isEmpty() ? QAccessibleWidget::text(t) : str;
    }

    // The drop-down list is the one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ComboWidget* Combo() const { return static_cast<ComboWidget*>(widget()); }
};

// Installed with the first combo box; asked about every object whose class is QComboBox, it answers
// for the layer's own boxes only and leaves any other to Qt.
QAccessibleInterface* ComboAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QComboBox"))
        return nullptr;
    auto* combo = dynamic_cast<ComboWidget*>(object);
    return combo ? new ComboAccessible(combo) : nullptr;
}

} // namespace

// ---- combo box ----------------------------------------------------------------------------------

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(ComboAccessibleFactory);
        return true;
    }();
    (void)installed;
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // The size adjust policy stays Qt's default: any other makes Qt build the drop-down list's window
    // (nine widgets) at once instead of on the first drop-down. A box's size is its template's anyway.
    connect(this, &QComboBox::activated, this, [this](int) { SendCommandToParent(this, CBN_SELCHANGE); });
    // Qt tells assistive technology of the selection change itself, with the item's text, which is
    // then what the box paints.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!overrideText.isNull()) {
            overrideText = QString();
            update();
        }
    });
}

void ComboWidget::SetOverride(const QString& text) {
    if (text.isNull() && overrideText.isNull())
        return;
    overrideText = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, PaintedText());
        QAccessible::updateAccessibility(&event);
    }
}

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
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

QWidget* CreateComboWidget(QWidget* parent) {
    return new ComboWidget(parent);
}

} // namespace detail

using namespace detail;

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
    c->addItem(AnsiToQString(ansi), QVariant::fromValue<qulonglong>(0));
    return c->count() - 1;
}

int CComboBox::InsertString(int index, const std::string& ansi) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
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
        if (show)
            c->showPopup();
        else
            c->hidePopup();
    }
}

void CComboBox::SetDisplayOverride(const std::string& ansi) {
    if (auto* c = As<ComboWidget>(this)) {
        QString text = AnsiToQString(ansi);
        c->SetOverride(text.isNull() ? QStringLiteral("") : text);
    }
}

void CComboBox::ClearDisplayOverride() {
    if (auto* c = As<ComboWidget>(this))
        c->SetOverride(QString());
}

std::string CComboBox::GetDisplayOverride() const {
    auto* c = As<ComboWidget>(this);
    return c ? QStringToAnsi(c->overrideText) : std::string();
}

} // namespace plat
