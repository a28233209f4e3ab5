/*
 * Builds framework-style dialogs from templates on Qt widgets and routes their keys, clicks and
 * closing back to the CDialog object. Build creates a root widget (a QDialog for a modal run, a
 * hidden plain widget for a page), fits its font to the dialog units and asks DialogBuilder for
 * one widget and one typed wrapper per control template. It then links labels and spin buddies,
 * and runs DoDataExchange and then OnInitDialog. An application-wide KeyFilter and the modal
 * root's key handler swallow Enter and Esc for a dialog whose key filter is on. Lookups by id try
 * the template map, then run-time children, then fall back to one shared dummy wrapper per type
 * after a warning. DoModal either hands the dialog to an installed responder or runs exec, and
 * destroys the window and its wrappers afterwards.
 */
#include "platform/LayerLog.h"
#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <qdrawutil.h>
#include <unordered_map>

namespace plat {

using namespace detail;

namespace {

// Function-local static, so it exists before the first use; DoModal calls it instead of exec
// whenever it holds a function.
ModalResponder& Responder() {
    static ModalResponder r;
    return r;
}

// Registry from class name to factory, read by MakeControl for ControlKind::Custom templates and
// filled by RegisterControlClass.
std::unordered_map<std::string, ControlFactory>& Factories() {
    static std::unordered_map<std::string, ControlFactory> f;
    return f;
}

// ---- root widgets -------------------------------------------------------------------------------

class PageWidget : public QWidget {
public:
    // Root of a modeless dialog (page); Build hides it until the program shows it.
    explicit PageWidget(QWidget* parent) : QWidget(parent) {}

protected:
    // Passes every resize on to the dialog's OnSize, after Qt's own handling, so a page can lay
    // out its controls.
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (CDialog* d = DialogOfRoot(this))
            d->OnSize(e->size().width(), e->size().height());
    }
};

class ModalWidget : public QDialog {
public:
    // Fixed-size dialog frame with a title, system menu and close box, but no minimise or maximise
    // buttons.
    explicit ModalWidget(QWidget* owner) : QDialog(owner) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    }
    // Accept and reject come from Qt's own keys (the About box keeps them) and are routed through the
    // dialog's OnOK / OnCancel like the framework's IDOK / IDCANCEL.
    void accept() override {
        // A root that no dialog is bound to falls back to plain QDialog behaviour.
        if (CDialog* d = DialogOfRoot(this))
            d->OnOK();
        else
            QDialog::accept();
    }
    void reject() override {
        if (CDialog* d = DialogOfRoot(this))
            d->OnCancel();
        else
            QDialog::reject();
    }
    // Set by EndDialog; closeEvent reads it to tell a finished dialog from one whose OnCancel
    // refused to end.
    bool ended = false; // EndDialog ran

protected:
    // The close box only closes the window when OnCancel actually called EndDialog; an override of
    // OnCancel that returns without ending keeps the dialog open.
    void closeEvent(QCloseEvent* e) override {
        CDialog* d = DialogOfRoot(this);
        if (!d || ended) {
            e->accept();
            return;
        }
        d->OnCancel(); // the close box cancels
        if (ended)
            e->accept();
        else
            e->ignore();
    }
    // With the key filter on, Enter and Esc that reach the dialog itself are eaten here as well,
    // so QDialog never turns them into accept or reject.
    void keyPressEvent(QKeyEvent* e) override {
        CDialog* d = DialogOfRoot(this);
        const int k = e->key();
        if (d && d->GetKeyFilter() && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)) {
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        if (CDialog* d = DialogOfRoot(this))
            d->OnSize(e->size().width(), e->size().height());
    }
};

// ---- Enter / Esc filter -------------------------------------------------------------------------

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true eats the key press before the widget sees it; only Return, keypad Enter and
    // Escape are ever eaten.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape)
            return false;
        // A control marked as wanting all keys keeps all three; one wanting Return keeps Return
        // and Enter but still loses Escape to the filter.
        if (const WidgetLinks* l = FindLinks(static_cast<QWidget*>(o));
            l && (l->wantsAllKeys || (l->wantsReturn && k != Qt::Key_Escape)))
            return false;
        // The nearest dialog inside the same window decides; message boxes, file dialogs and popup
        // lists are windows of their own and keep their keys.
        for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
            // The first widget up the chain that is a dialog root decides, so a page nested in
            // another dialog uses its own setting.
            if (CDialog* d = DialogOfRoot(w))
                return d->GetKeyFilter();
            // Stops at the top-level window, so a dialog in another window never decides for keys
            // in this one.
            if (w->isWindow())
                break;
        }
        return false;
    }
};

} // namespace

// A null control is ignored.
void CDialog::SetWantsAllKeys(QWidget* control, bool wants) {
    if (control)
        LinksOf(control).wantsAllKeys = wants;
}

namespace {

// Installs a single filter on the application, on first use only; the QPointer lets it be
// installed again if the filter object was destroyed, and nothing happens before a QApplication
// exists.
void EnsureKeyFilter() {
    static QPointer<KeyFilter> filter;
    if (!filter && qApp) {
        filter = new KeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

// ---- group box ------------------------------------------------------------------------------------

// A group box as the framework draws one: an etched rectangle whose top runs through the middle of
// the caption, the caption over it on the dialog's background. Drawn here in straight lines: the
// style's rounded, shaded frame costs more than every other control of a page together the first
// time it is painted.
class GroupWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Draws only the frame and the caption and no child content.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        // Half the font height puts the frame's top line through the caption's middle, e.g. 6
        // pixels for a font 13 pixels high.
        const int top = fm.height() / 2;
        qDrawShadeRect(&p, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
        const QString caption = title();
        if (caption.isEmpty())
            return;
        constexpr int kIndent = 8; // the caption's left edge, with a blank of 2 pixels either side
        const QRect text(kIndent, 0, fm.size(Qt::TextShowMnemonic, caption).width(), fm.height());
        p.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
        style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), caption, QPalette::WindowText);
    }
};

// ---- buttons with the framework's click behaviour -----------------------------------------------

class CheckWidget : public QCheckBox {
public:
    // Only the button-type bits of the style are kept; BS_3STATE and BS_AUTO3STATE make the box
    // three-state.
    CheckWidget(QWidget* parent, DWORD style) : QCheckBox(parent), m_style(style & BS_TYPEMASK) {
        setTristate(m_style == BS_3STATE || m_style == BS_AUTO3STATE);
    }

protected:
    void nextCheckState() override {
        // Non-automatic boxes leave the state to their owner; a three-state box goes checked,
        // indeterminate, unchecked.
        if (m_style == BS_CHECKBOX || m_style == BS_3STATE)
            return;
        // Example of the cycle: unchecked becomes checked, checked becomes indeterminate, and
        // indeterminate becomes unchecked.
        if (m_style == BS_AUTO3STATE) {
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                          : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
            return;
        }
        QCheckBox::nextCheckState();
    }

private:
    DWORD m_style;
};

// Radio button grouped by the template's WS_GROUP count instead of by Qt's parent-wide
// auto-exclusivity.
class RadioWidget : public QRadioButton {
public:
    RadioWidget(QWidget* parent, DWORD style, int group)
        : QRadioButton(parent), m_auto((style & BS_TYPEMASK) == BS_AUTORADIOBUTTON), m_group(group) {
        // Qt's exclusivity would group every radio button with the same parent, so it is turned
        // off and nextCheckState does the grouping.
        setAutoExclusive(false);
    }
    int group() const { return m_group; }

protected:
    // A non-automatic radio button changes nothing on a click; the program sets its state after
    // BN_CLICKED.
    void nextCheckState() override {
        if (!m_auto)
            return;
        setChecked(true);
        // Unchecks the other radio buttons of the same parent that carry the same group number; a
        // click always checks, never unchecks, the clicked one.
        if (QWidget* p = parentWidget())
            for (QObject* o : p->children())
                if (auto* r = dynamic_cast<RadioWidget*>(o); r && r != this && r->m_group == m_group)
                    r->setChecked(false);
    }

private:
    bool m_auto;
    int m_group;
};

// Kinds that take the static control placed just before them in the template as their label, for
// the accessible name.
bool TakesLabel(ControlKind k) {
    switch (k) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListView:
    case ControlKind::TreeView:
    case ControlKind::RichEdit:
    case ControlKind::Progress:
    case ControlKind::Spin:
    case ControlKind::Custom:
        return true;
    default:
        return false;
    }
}

// One default-constructed wrapper per type, shared by every failed lookup of that type; its widget
// stays null unless something attaches it.
template <class T> T& NullWrapper() {
    static T dummy;
    return dummy;
}

// The framework derives its horizontal dialog unit from the average width of the 52 Latin letters.
double AverageLetterWidth(const QFont& font) {
    // Each of the 52 letters counts once, so the result is the total advance divided by 52.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

} // namespace

// Shrinks a font in whole pixels until its letters fit a base unit of 6 and its height fits 13
// pixels, but never below 8 pixels.
QFont FontForDialogUnits(const QFont& font) {
    constexpr double kMaxAverage = 6.25; // base unit 6, with room to spare before it would round to 7
    constexpr double kMaxHeight = 13.0;
    constexpr int kMinPixels = 8;
    QFont fitted = font;
    // Starts from the size the font actually resolves to, even when it was given in points.
    int pixels = QFontInfo(fitted).pixelSize();
    // Example: a font resolving to 15 pixels whose letters average above 6.25 is tried at 14, 13
    // and so on, stopping at the first size where both limits hold, or at 8.
    while (pixels > kMinPixels &&
           (AverageLetterWidth(fitted) > kMaxAverage || QFontMetricsF(fitted).height() > kMaxHeight))
        fitted.setPixelSize(--pixels);
    return fitted;
}

void FitFontToDialogUnits(QWidget* window) {
    if (!window)
        return;
    const QFont fitted = FontForDialogUnits(window->font());
    // The font is set only when it changed, so an already fitting window gets no font change.
    if (fitted != window->font())
        window->setFont(fitted);
}

// ---- builder ------------------------------------------------------------------------------------

class DialogBuilder {
public:
    // Makes the widget for one control template as a child of root, and puts a new wrapper of the
    // matching class into wrapper (a plain CWnd for custom controls).
    static QWidget* MakeControl(const ControlTemplate& ct, QWidget* root, int radioGroup,
                                std::unique_ptr<CWnd>& wrapper) {
        const DWORD s = ct.style;
        const QString caption = Utf8ToQString(ct.caption);
        // Controls without WS_TABSTOP are skipped by Tab but still take focus on a click.
        const Qt::FocusPolicy focus = (s & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
        QWidget* w = nullptr;
        switch (ct.kind) {
        case ControlKind::Static: {
            auto* l = new QLabel(root);
            l->setTextFormat(Qt::PlainText);
            // The raw caption, mnemonic marker included, is kept in the links; the label shows it
            // stripped unless SS_NOPREFIX is set.
            LinksOf(l).caption = caption;
            l->setText((s & SS_NOPREFIX) ? caption : StripMnemonic(caption));
            // The low five style bits hold the static type and are compared as a value, not as
            // flags.
            const DWORD type = s & 0x1F;
            Qt::Alignment h = Qt::AlignLeft;
            if (type == SS_CENTER)
                h = Qt::AlignHCenter;
            else if (type == SS_RIGHT)
                h = Qt::AlignRight;
            l->setAlignment(h | ((s & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
            // Every static type wraps except SS_LEFTNOWORDWRAP and SS_SIMPLE.
            l->setWordWrap(type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE);
            if (s & SS_SUNKEN)
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = l;
            wrapper = std::make_unique<CStatic>();
            break;
        }
        case ControlKind::GroupBox: {
            auto* g = new GroupWidget(caption, root);
            // Clicks pass through the frame to the controls it surrounds, and it never takes
            // focus.
            g->setAttribute(Qt::WA_TransparentForMouseEvents);
            g->setFocusPolicy(Qt::NoFocus);
            w = g;
            wrapper = std::make_unique<CButton>();
            break;
        }
        case ControlKind::Edit: {
            w = CreateEditWidget(root, s);
            w->setFocusPolicy(focus);
            wrapper = std::make_unique<CEdit>();
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(caption, root);
            // No push button is a default button yet; ApplyKeyFilterToButtons decides that once
            // every control exists.
            b->setAutoDefault(false);
            b->setDefault(false);
            b->setFocusPolicy(focus);
            w = b;
            wrapper = std::make_unique<CButton>();
            break;
        }
        case ControlKind::CheckBox: {
            auto* c = new CheckWidget(root, s);
            c->setText(caption);
            c->setFocusPolicy(focus);
            w = c;
            wrapper = std::make_unique<CButton>();
            break;
        }
        case ControlKind::RadioButton: {
            auto* r = new RadioWidget(root, s, radioGroup);
            r->setText(caption);
            r->setFocusPolicy(focus);
            w = r;
            wrapper = std::make_unique<CButton>();
            break;
        }
        case ControlKind::ComboBox: {
            w = CreateComboWidget(root);
            w->setFocusPolicy(focus);
            wrapper = std::make_unique<CComboBox>();
            break;
        }
        case ControlKind::ListView: {
            w = CreateListWidget(root, s);
            w->setFocusPolicy(focus);
            wrapper = std::make_unique<CListCtrl>();
            break;
        }
        case ControlKind::TreeView: {
            w = CreateTreeWidget(root, s);
            w->setFocusPolicy(focus);
            wrapper = std::make_unique<CTreeCtrl>();
            break;
        }
        case ControlKind::RichEdit: {
            w = CreateRichEditWidget(root, s);
            w->setFocusPolicy(focus);
            wrapper = std::make_unique<CRichEditCtrl>();
            break;
        }
        case ControlKind::Progress: {
            w = CreateProgressWidget(root);
            wrapper = std::make_unique<CProgressCtrl>();
            break;
        }
        case ControlKind::Spin: {
            w = CreateSpinWidget(root, s);
            wrapper = std::make_unique<CSpinButtonCtrl>();
            break;
        }
        case ControlKind::Custom: {
            // A null or unregistered class name, or an empty factory, leaves w null, and a plain
            // widget stands in.
            auto it = ct.className ? Factories().find(ct.className) : Factories().end();
            if (it != Factories().end() && it->second)
                w = it->second(root);
            if (!w) {
                w = new QWidget(root);
                w->setFocusPolicy(focus);
            } else if (w->parentWidget() != root) {
                // A factory may return a widget with another parent; it is moved under the dialog
                // root so that id lookups and geometry work.
                w->setParent(root);
            }
            wrapper = std::make_unique<CWnd>();
            break;
        }
        }
        // Every push button, check box and radio button reports its click to the parent as
        // BN_CLICKED, including group boxes, which derive from QAbstractButton too.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::clicked, b, [b] { SendCommandToParent(b, BN_CLICKED); });
        LinksOf(w).style = s;
        SetControlId(w, ct.id);
        // Template units are turned into pixels with the dialog's unit conversion.
        const CRect r = MapDialogRect(ct.x, ct.y, ct.cx, ct.cy);
        int height = r.Height();
        // A drop-down list's template height covers its open list; closed it is as high as the style
        // makes it.
        if (ct.kind == ControlKind::ComboBox)
            height = w->sizeHint().height();
        w->setGeometry(r.left, r.top, r.Width(), height);
        // Captioned kinds are named after their caption; Build may replace the name from a
        // preceding label afterwards.
        if (ct.kind == ControlKind::Static || ct.kind == ControlKind::GroupBox ||
            ct.kind == ControlKind::Button || ct.kind == ControlKind::CheckBox ||
            ct.kind == ControlKind::RadioButton)
            w->setAccessibleName(StripMnemonic(caption));
        // Enabled and visible come from the template bits; a control without WS_VISIBLE is built
        // hidden.
        w->setEnabled(!(s & WS_DISABLED));
        w->setVisible(s & WS_VISIBLE);
        return w;
    }
};

// Returns false and changes nothing when this dialog already has a window.
bool CDialog::Build(const DialogTemplate& tpl, QWidget* parentWidget, bool modal) {
    if (m_widget)
        return false;
    // The application filter must exist before any control can receive Enter or Esc.
    EnsureKeyFilter();
    m_template = &tpl;
    m_modal = modal;
    m_ended = false;
    m_result = 0;
    QWidget* root =
        modal ? static_cast<QWidget*>(new ModalWidget(parentWidget)) : new PageWidget(parentWidget);
    LinksOf(root).dialog = this;
    BindWrapper(root, this);
    root->setObjectName(QStringLiteral("dlg%1").arg(tpl.id));
    root->setAccessibleName(Utf8ToQString(tpl.caption));
    m_widget = root;
    m_ownsWidget = true;
    // Before any control exists: the controls size themselves with the font they are built with.
    FitFontToDialogUnits(root);
    // The dialog units are converted with the font fitted just above.
    const QSize size(DluToPixelsX(tpl.cx), DluToPixelsY(tpl.cy));
    root->resize(size);
    // A modal dialog gets its caption as window title and cannot be resized; a page stays hidden
    // until its owner shows it.
    if (modal) {
        root->setWindowTitle(Utf8ToQString(tpl.caption));
        root->setFixedSize(size);
    } else {
        root->hide();
    }

    // Controls before the first WS_GROUP share group 0; each WS_GROUP starts a new radio group.
    int radioGroup = 0;
    const ControlTemplate* previous = nullptr;
    QWidget* previousWidget = nullptr;
    for (const ControlTemplate& ct : tpl.controls) {
        if (ct.style & WS_GROUP)
            ++radioGroup;
        std::unique_ptr<CWnd> wrapper;
        QWidget* w = DialogBuilder::MakeControl(ct, root, radioGroup, wrapper);
        // Only the control directly before counts, and only when it is a static with a non-empty
        // caption.
        if (previous && previous->kind == ControlKind::Static && TakesLabel(ct.kind) && previous->caption &&
            *previous->caption) {
            LinksOf(w).label = previousWidget;
            w->setAccessibleName(StripMnemonic(Utf8ToQString(previous->caption)));
        }
        // UDS_AUTOBUDDY pairs the spin with the previous control's widget, whatever its kind.
        if (ct.kind == ControlKind::Spin && (ct.style & UDS_AUTOBUDDY) && previousWidget)
            SetSpinBuddy(w, previousWidget);
        wrapper->m_widget = w;
        LinksOf(w).layerWrapper = wrapper.get();
        // The first control with an id keeps it in the map; later ones with the same id are only
        // reachable through their widget.
        if (!m_controls.count(ct.id))
            m_controls[ct.id] = std::move(wrapper);
        else
            m_extra.push_back(std::move(wrapper)); // a repeated id (labels): reachable as a widget only
        previous = &ct;
        previousWidget = w;
    }
    // Group boxes are frames drawn behind the controls they surround.
    for (QObject* o : root->children())
        if (auto* g = qobject_cast<QGroupBox*>(o))
            g->lower();
    // Runs after all buttons exist, so the BS_DEFPUSHBUTTON button is found wherever it sits in
    // the template.
    ApplyKeyFilterToButtons();

    // DoDataExchange runs before OnInitDialog, so members bound with DDX_Control are attached when
    // OnInitDialog uses them; OnInitDialog's return value is not used.
    CDataExchange dx;
    dx.m_pDlgWnd = this;
    DoDataExchange(&dx);
    OnInitDialog();
    return true;
}

// The window may outlive this call when it is owned elsewhere; unlinking stops it from reaching
// this object.
CDialog::~CDialog() {
    // Controls may still report focus changes while the widgets go away: they must not reach a
    // dialog that is half destroyed.
    if (QWidget* w = m_widget.data())
        Unlink(w);
}

// The parent is kept so that a later DoModal can use its widget as owner.
bool CDialog::Create(const DialogTemplate& tpl, CWnd* parent) {
    m_parent = parent;
    return Create(tpl, parent ? parent->widget() : nullptr);
}

// Builds a modeless page under a Qt parent.
bool CDialog::Create(const DialogTemplate& tpl, QWidget* parent) {
    return Build(tpl, parent, false);
}

// Returns -1 when no template is set or a window already exists.
int CDialog::DoModal() {
    if (!m_template || m_widget)
        return -1;
    // Without a parent wrapper, the active window owns the modal dialog.
    QWidget* owner = m_parent ? m_parent->widget() : QApplication::activeWindow();
    if (!Build(*m_template, owner, true))
        return -1;
    // A dialog closed by a close event that never reached EndDialog counts as IDCANCEL.
    int result = IDCANCEL;
    // With a responder installed no window is shown; a result given through EndDialog (for example
    // by pressing a button in the responder) wins over the responder's return value.
    if (const ModalResponder& responder = Responder()) {
        const int answer = responder(*this);
        result = m_ended ? m_result : answer;
    } else if (m_ended) {
        // EndDialog already ran during OnInitDialog, so the event loop is never entered.
        result = m_result;
    } else {
        // The modal root is always a ModalWidget, since Build was called with modal true.
        auto* dlg = static_cast<QDialog*>(m_widget.data());
        QPointer<QDialog> alive(dlg);
        dlg->exec();
        result = m_ended ? m_result : IDCANCEL;
    }
    // The window goes away with the modal run; wrappers bound to its controls become empty.
    m_controls.clear();
    // Wrappers are destroyed before the window; member wrappers bound by DDX_Control are detached
    // when Unlink and the delete run.
    m_extra.clear();
    if (QWidget* w = m_widget.data()) {
        Unlink(w);
        m_widget = nullptr;
        m_ownsWidget = false;
        delete w;
    }
    return result;
}

// Recording the result first lets DoModal read it even when the window is already gone.
void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    QWidget* w = m_widget.data();
    if (!w)
        return;
    // Sets the ModalWidget flag so that closeEvent lets the window close; done ends exec only
    // while the dialog is shown, so an end before exec leaves the result for DoModal.
    if (m_modal) {
        if (auto* modal = dynamic_cast<ModalWidget*>(w))
            modal->ended = true;
        if (auto* dlg = qobject_cast<QDialog*>(w); dlg && dlg->isVisible())
            dlg->done(result);
    } else {
        // A page is only hidden, not destroyed; focus is cleared without notifications so no
        // kill-focus handler runs while it goes.
        FocusSilencer silence;
        ClearFocusInside(w);
        w->hide();
    }
}

// True makes Enter and Esc do nothing in this dialog; see KeyFilter and
// ModalWidget::keyPressEvent.
void CDialog::SetKeyFilter(bool swallowEnterAndEsc) {
    m_keyFilter = swallowEnterAndEsc;
    ApplyKeyFilterToButtons();
}

// Only direct children of the root are checked.
void CDialog::ApplyKeyFilterToButtons() {
    QWidget* root = m_widget.data();
    if (!root)
        return;
    // With the filter on no button is a default button; without it (About box) the template's
    // default push button answers Enter.
    for (QObject* o : root->children())
        if (auto* b = qobject_cast<QPushButton*>(o))
            b->setDefault(!m_keyFilter && (StyleOf(b) & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

// The program's own wrapper bound to the widget (for example through DDX_Control) is preferred to
// the layer's wrapper.
CWnd* CDialog::GetDlgItem(int id) const {
    auto it = m_controls.find(id);
    // An id missing from the template, or one whose widget is gone, is looked up among controls
    // created at run time.
    if (it == m_controls.end() || !it->second->widget())
        return RunTimeItem(id);
    if (CWnd* bound = BoundWrapper(it->second->widget()))
        return bound;
    return it->second.get();
}

// Finds a control made at run time (such as by CEdit::Create) among the root's direct children, by
// id; null when there is none or it has no own wrapper.
CWnd* CDialog::RunTimeItem(int id) const {
    QWidget* root = m_widget.data();
    if (!root)
        return nullptr;
    for (QObject* o : root->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && ControlId(w) == id)
            if (CWnd* wnd = OwnWrapper(w))
                return wnd;
    return nullptr;
}

namespace {
// Same order as GetDlgItem, but each candidate must be of type T: bound wrapper, layer wrapper,
// run-time control.
template <class T, class RunTime>
T& Typed(const std::map<int, std::unique_ptr<CWnd>>& controls, RunTime runTime, int tplId, int id,
         const char* kind) {
    auto it = controls.find(id);
    if (it != controls.end() && it->second->widget()) {
        if (auto* bound = dynamic_cast<T*>(BoundWrapper(it->second->widget())))
            return *bound;
        if (auto* own = dynamic_cast<T*>(it->second.get()))
            return *own;
    }
    // Example: Edit(5) where id 5 is a button fails both casts above, then scans for a run-time
    // edit with id 5, and otherwise warns and returns the shared dummy CEdit.
    if (auto* made = dynamic_cast<T*>(runTime()))
        return *made;
    LayerWarning("dialog %d has no %s control with id %d", tplId, kind, id);
    return NullWrapper<T>();
}
} // namespace

// Never null: a missing or mistyped control gives a warning and the dummy wrapper, whose calls act
// on no widget.
CEdit& CDialog::Edit(int id) {
    return Typed<CEdit>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "edit");
}
CComboBox& CDialog::Combo(int id) {
    return Typed<CComboBox>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "combo box");
}
CButton& CDialog::Button(int id) {
    return Typed<CButton>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "button");
}
CStatic& CDialog::Static(int id) {
    return Typed<CStatic>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "static");
}
CListCtrl& CDialog::List(int id) {
    return Typed<CListCtrl>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "list");
}
CTreeCtrl& CDialog::Tree(int id) {
    return Typed<CTreeCtrl>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "tree");
}
CRichEditCtrl& CDialog::RichEdit(int id) {
    return Typed<CRichEditCtrl>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "rich edit");
}
CProgressCtrl& CDialog::Progress(int id) {
    return Typed<CProgressCtrl>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "progress");
}
CSpinButtonCtrl& CDialog::Spin(int id) {
    return Typed<CSpinButtonCtrl>(
        m_controls, [this, id] { return RunTimeItem(id); }, TemplateId(), id, "spin");
}

// Null plus a logged warning when no control has this id.
CWnd* CDialog::ItemOrWarn(int id) const {
    CWnd* w = GetDlgItem(id);
    if (!w)
        LayerWarning("dialog %d has no control with id %d", TemplateId(), id);
    return w;
}

// A missing id only logs a warning.
void CDialog::SetDlgItemText(int id, const std::string& ansi) {
    if (CWnd* w = ItemOrWarn(id))
        w->SetWindowText(ansi);
}

std::string CDialog::GetDlgItemText(int id) const {
    CWnd* w = ItemOrWarn(id);
    return w ? w->GetWindowText() : std::string();
}

// A missing or non-button id sets the check on the shared dummy button after a warning.
void CDialog::CheckDlgButton(int id, int state) {
    Button(id).SetCheck(state);
}
// Reads only the template's layer wrapper; run-time buttons are not searched here, and a missing
// one reads as unchecked.
int CDialog::IsDlgButtonChecked(int id) const {
    auto it = m_controls.find(id);
    auto* button = it == m_controls.end() ? nullptr : dynamic_cast<CButton*>(it->second.get());
    if (!button || !button->widget()) {
        LayerWarning("dialog %d has no button with id %d", TemplateId(), id);
        return BST_UNCHECKED;
    }
    return button->GetCheck();
}

// Puts replacement where the template control with this id was, with its geometry, style, label,
// id, name, enabled and visible state, and deletes the old widget; false when the id, replacement
// or window is missing.
bool CDialog::ReplaceDlgItem(int id, QWidget* replacement) {
    auto it = m_controls.find(id);
    if (it == m_controls.end() || !replacement || !m_widget) {
        if (it == m_controls.end())
            LayerWarning("dialog %d has no control with id %d to replace", TemplateId(), id);
        return false;
    }
    // A control whose widget is already gone cannot be replaced.
    QWidget* old = it->second->widget();
    if (!old)
        return false;
    QWidget* root = m_widget.data();
    if (replacement->parentWidget() != root)
        replacement->setParent(root);
    replacement->setGeometry(old->geometry());
    // Taken as a copy before the wrappers are detached and the old widget deleted.
    const WidgetLinks oldLinks = LinksOf(old);
    WidgetLinks& links = LinksOf(replacement);
    links.style = oldLinks.style;
    links.label = oldLinks.label;
    SetControlId(replacement, id);
    replacement->setAccessibleName(old->accessibleName());
    // WA_ForceDisabled marks a control disabled itself, not just through a disabled parent.
    replacement->setEnabled(!old->testAttribute(Qt::WA_ForceDisabled));
    // Stacking under the old widget keeps the replacement at the same place in the painting order
    // once the old one is deleted.
    replacement->stackUnder(old);
    replacement->setVisible(!old->isHidden());
    // The layer's wrapper and the program's wrappers of the control now stand for the replacement.
    it->second->Detach();
    // The layer wrapper is pointed at the replacement directly, and each program wrapper bound to
    // the old widget is reattached to it.
    it->second->m_widget = replacement;
    links.layerWrapper = it->second.get();
    for (CWnd* bound : oldLinks.bound) {
        bound->Detach();
        bound->Attach(replacement);
    }
    {
        // Focus leaves the old widget without notifications before it is deleted, so no handler
        // sees a control that is going away.
        FocusSilencer silence;
        ClearFocusInside(old);
        delete old;
    }
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}
// The default does nothing; DoDataExchange has already run when Build calls it.
bool CDialog::OnInitDialog() {
    return true;
}
void CDialog::OnOK() {
    EndDialog(IDOK);
}
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Only clicks of IDOK and IDCANCEL end the dialog here; every other command is ignored.
void CDialog::OnCommand(int id, int code) {
    if (code != BN_CLICKED)
        return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

// Binds member to the dialog's control with this id; a null exchange or one without a dialog does
// nothing.
void DDX_Control(CDataExchange* pDX, int id, CWnd& member) {
    if (!pDX || !pDX->m_pDlgWnd)
        return;
    member.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}

// Returns the previous responder so the caller can restore it; an empty one restores the exec run.
ModalResponder SetModalResponder(ModalResponder responder) {
    ModalResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

// A null name is ignored, and a second registration of a name replaces the first.
void RegisterControlClass(const char* className, ControlFactory factory) {
    if (className)
        Factories()[className] = std::move(factory);
}

} // namespace plat
