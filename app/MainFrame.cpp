/*
 * Builds and runs the program's main window. Create makes two menu bars inside one stacked
 * container, the main form as the central widget, the toolbar, the status bar and the keyboard
 * shortcuts, then sizes and places the window. Every menu item, toolbar button and shortcut calls
 * OnCommand with its id. OnCommand hands the command to the document, the frame, the application
 * or the view, then refreshes the toolbar's enabled states through RunUpdateHandler. A 200 ms
 * timer repeats that refresh, and each menu refreshes its items as it opens. File New, the
 * language switch and closing all go through SaveModified first.
 */
#include "app/MainFrame.h"

#include "app/DlgMain.h"
#include "app/Doc.h"
#include "app/EditCommands.h"
#include "app/QtLanguage.h"
#include "app/ToolbarImages.h"
#include "core/App.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"
#include "platform/QtText.h"
#include "platform/Version.h"
#include "res/Strings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

// A command UI made without an action ignores the request.
void CCmdUI::Enable(bool enable) {
    if (m_pAction)
        m_pAction->setEnabled(enable);
}

namespace {

// Entries of res::kToolbarButtons the toolbar reads, separators (id 0) included; m_toolbarActions
// and the caption arrays are indexed by these same positions.
constexpr int kToolbarPositions = 11;
// The window's size without its frame; it is also the assumed available area when no screen is
// known.
constexpr QSize kFrameSize(1500, 1000);
// The window manager's frame while it is not known yet (before the window is mapped): a title bar and
// thin borders, so that the window with its frame still fits the screen.
constexpr QMargins kFrameAllowance(4, 40, 4, 4);
// Pane 0 is the message pane, panes 1 to 3 show CAP, NUM and SCRL, and pane 4 is the port pane.
constexpr int kStatusPanes = 5;
constexpr int kPortPaneWidth = 50;
// Shown in pane 0 at start and again whenever a status tip arrives empty.
const char* const kIdleText = res::kIdleMessage;

// Menu resource texts are UTF-8, unlike the ANSI texts used for captions and panes.
QString MenuText(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Nothing is ever printed: these commands stay greyed wherever they appear.
bool IsPrintCommand(unsigned id) {
    // Checked both when a menu item is built and on every update, so no update handler can enable
    // these commands.
    return id == res::ID_FILE_PRINT || id == res::ID_FILE_PRINT_PREVIEW || id == res::ID_FILE_PRINT_SETUP;
}

// The toolbar on the window's plain background with a line below it, its grip as the style draws it.
// The style's shaded toolbar background cost more to paint the first time than the buttons on it.
class FrameToolBar : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    // Paints a plain window-colour fill and a Mid-colour line along the bottom row; the grip is
    // drawn only when the toolbar is movable and the style gives it a valid rectangle.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        if (!isMovable())
            return;
        QStyleOptionToolBar opt;
        initStyleOption(&opt);
        opt.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &opt, this);
        if (opt.rect.isValid())
            style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p, this);
    }
};

} // namespace

// Example: wanted 1500x1000, an area of (0,0) 1920x1040 and margins 4,40,4,4 give a frame of 8x44
// and a size of 1500x996, because 1040-44 caps the height. The outer size is then 1508x1040, so
// x=(1920-1508)/2=206 and y=0, and the result is QRect at (210,40) of 1500x996. The max(1, …)
// keeps each side at least 1 when the area is smaller than the frame.
QRect FrameStartGeometry(const QSize& wanted, const QRect& available, const QMargins& frame) {
    const int frameW = frame.left() + frame.right();
    const int frameH = frame.top() + frame.bottom();
    const QSize size(std::max(1, std::min(wanted.width(), available.width() - frameW)),
                     std::max(1, std::min(wanted.height(), available.height() - frameH)));
    // The frame's top-left corner, centred, then pulled back onto the area.
    const int outerW = size.width() + frameW;
    const int outerH = size.height() + frameH;
    int x = available.x() + (available.width() - outerW) / 2;
    int y = available.y() + (available.height() - outerH) / 2;
    // When the outer frame is wider or taller than the area, the min gives a position left of or
    // above the area; the max then pins the top-left edge to the area.
    x = std::max(available.x(), std::min(x, available.x() + available.width() - outerW));
    y = std::max(available.y(), std::min(y, available.y() + available.height() - outerH));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

CMainFrame::CMainFrame(CQV5208VivozeZirorDoc* doc) : m_pDocument(doc) {
    setObjectName("MainFrame");
}

// The timer is stopped before the view is deleted, so no later timeout can run UpdateCommandUi
// into a view that is gone.
CMainFrame::~CMainFrame() {
    if (m_idleTimer)
        m_idleTimer->stop();
    delete m_pView;
    m_pView = nullptr;
}

bool CMainFrame::IsChinese() const {
    // Only "0" selects Chinese; any other value shows English.
    return theApp.m_strLanguageType == "0";
}

bool CMainFrame::Create() {
    // The framework's frame creation: menus, and the main form as the client.
    m_menuHolder = new QStackedWidget(this);
    m_menuEnglish = BuildMenu(res::IDR_MAINFRAME);
    m_menuChinese = BuildMenu(res::IDR_MAINFRAME_CHINESE);
    m_menuHolder->addWidget(m_menuEnglish);
    m_menuHolder->addWidget(m_menuChinese);
    setMenuWidget(m_menuHolder);

    // The view is registered with the document before its window is created. On failure the menus
    // already built stay children of the frame.
    m_pView = new CDlgMain;
    m_pView->m_pFrame = this;
    if (m_pDocument)
        m_pDocument->AddView(m_pView);
    if (!m_pView->CreateView(this))
        return false;
    setCentralWidget(m_pView->widget());
    m_pView->ShowWindow(plat::SW_SHOW);

    // The native window exists from here on, so the platform can tell the frame's margins.
    winId();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The margins are null until the window manager has framed the window, so the fixed allowance
    // stands in for them.
    if (frame.isNull())
        frame = kFrameAllowance;
    const QRect available = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), kFrameSize);
    const QRect start = FrameStartGeometry(kFrameSize, available, frame);
    resize(start.size());
    // The smallest size is the client area at this moment (the frame less its menu).
    m_nMinWidth = width();
    m_nMinHeight = height() - m_menuHolder->sizeHint().height();

    // The toolbar and status bar are added only after the minimum size was taken, so they are not
    // counted in it.
    BuildToolBar();
    BuildStatusBar();
    BuildAccelerators();

    m_bShowBtnText = true;
    // Both arrays end up holding ANSI text: the English captions as given and the Chinese ones
    // converted from UTF-8. SetToolBarTexts turns them back into QStrings.
    for (int i = 0; i < 15; ++i) {
        m_strBtnTextEn[i] = res::ToolbarCaption(i, false);
        m_strBtnTextZh[i] = cp::Utf8ToAnsi(res::ToolbarCaption(i, true));
    }
    SetToolBarTexts();

    // 0 stands for Chinese, matching the values OnLanguageSwitch flips between.
    m_nLanguageShown = IsChinese() ? 0 : 1;
    UpdateLanguageUi();

    setMinimumSize(m_nMinWidth, m_nMinHeight);
    // A window's position is that of its frame.
    move(start.topLeft() - QPoint(frame.left(), frame.top()));

    // The control the Edit commands act on: the one that has the focus, or had it before the menu bar
    // took it (the menus worked with the keyboard). A menu opened with the mouse takes no focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // When the focus leaves the application, now is null and the remembered target becomes
        // null. QPointer also clears itself if that widget is deleted.
        if (!IsMenuWidget(now))
            m_editFocus = now;
    });

    // The toolbar's update handlers run at idle, as the framework's do.
    m_idleTimer = new QTimer(this);
    // Enabled states follow the focus and the view within about 200 ms; the direct call just below
    // sets them before the first timeout.
    m_idleTimer->setInterval(200);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { UpdateCommandUi(); });
    m_idleTimer->start();
    UpdateCommandUi();
    return true;
}

QMenuBar* CMainFrame::BuildMenu(int resourceId) {
    // Each item's command id goes into the action's data, where RunUpdateHandler and
    // FindMenuCommand read it back. An id of 0 in the resource is a separator.
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    bar->setObjectName(resourceId == res::IDR_MAINFRAME ? "Menu128" : "Menu130");
    for (const res::MenuPopupDef& popup : res::LoadMenuResource(resourceId)) {
        QMenu* menu = bar->addMenu(MenuText(popup.title));
        for (const res::MenuItemDef& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(MenuText(item.text));
            a->setData(item.id);
            a->setEnabled(!item.grayed && !IsPrintCommand(item.id));
            // The View toggles start checked because the toolbar and the status bar start visible;
            // UpdateMenuCommandUi keeps them in step later.
            if (item.id == res::ID_VIEW_TOOLBAR || item.id == res::ID_VIEW_STATUS_BAR) {
                a->setCheckable(true);
                a->setChecked(true);
            }
            const unsigned id = item.id;
            connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
        // Refreshing as the menu opens keeps its states current without a timer, since menu items
        // are not part of UpdateCommandUi.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuCommandUi(menu); });
    }
    return bar;
}

void CMainFrame::BuildToolBar() {
    m_wndToolBar = new FrameToolBar(this);
    m_wndToolBar->setObjectName("59392"); // the framework's toolbar id 0xE800
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_wndToolBar->setIconSize(QSize(16, 16));
    m_wndToolBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // Separators are stored too, so an action's index in m_toolbarActions always equals its
    // toolbar position.
    for (int pos = 0; pos < kToolbarPositions; ++pos) {
        const unsigned id = res::kToolbarButtons[pos];
        QAction* a = nullptr;
        if (id == 0) {
            a = m_wndToolBar->addSeparator();
        } else {
            // The caption stays empty until SetToolBarTexts fills it in for the current language.
            a = m_wndToolBar->addAction(ToolbarImage(id), QString());
            a->setData(id);
            connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
            // The button widget is named after its command id.
            if (QWidget* w = m_wndToolBar->widgetForAction(a))
                w->setObjectName(QString::number(id));
        }
        m_toolbarActions.push_back(a);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("59393"); // the framework's status bar id 0xE801
    bar->setSizeGripEnabled(true);
    const char* const texts[kStatusPanes] = {kIdleText, "CAP", "NUM", "SCRL", ""};
    for (int i = 0; i < kStatusPanes; ++i) {
        auto* pane = new QLabel(QString::fromLatin1(texts[i]));
        pane->setObjectName(i == 4 ? QString("1001") : QString("pane%1").arg(i));
        if (i == 0) {
            // A stretch of 1 lets the message pane take all spare width; the other panes sit at
            // the right as permanent widgets.
            bar->addWidget(pane, 1);
        } else {
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            if (i == 4)
                pane->setFixedWidth(kPortPaneWidth);
            bar->addPermanentWidget(pane);
        }
        m_panes[i] = pane;
    }
}

void CMainFrame::BuildAccelerators() {
    for (const res::AcceleratorDef& acc : res::Accelerators()) {
        auto* sc = new QShortcut(QKeySequence(QString::fromLatin1(acc.keys)), this);
        sc->setContext(Qt::WindowShortcut);
        const unsigned id = acc.id;
        connect(sc, &QShortcut::activated, this, [this, id] { OnCommand(id); });
    }
}

// ---- language and captions -------------------------------------------------------------------------

void CMainFrame::SetToolBarTexts() {
    // Works in two passes. The first sets captions and tips and records the largest size hint. The
    // second gives every button that same fixed size, so all buttons are equally wide. Without
    // captions the size is 23x23.
    if (!m_wndToolBar)
        return;
    const bool chinese = IsChinese();
    m_nBtnMaxWidth = 0;
    m_nBtnMaxHeight = 0;
    for (int pos = 0; pos < static_cast<int>(m_toolbarActions.size()); ++pos) {
        QAction* a = m_toolbarActions[pos];
        const unsigned id = res::kToolbarButtons[pos];
        if (id == 0)
            continue;
        // Captions are looked up by position, while tips are looked up by command id.
        a->setText(plat::AnsiToQString(chinese ? m_strBtnTextZh[pos] : m_strBtnTextEn[pos]));
        const res::ToolTipText tip = res::ToolbarTip(id, chinese);
        a->setToolTip(tip.shortText ? QString::fromUtf8(tip.shortText) : QString());
        a->setStatusTip(tip.longText ? QString::fromUtf8(tip.longText) : QString());
        if (QWidget* w = m_wndToolBar->widgetForAction(a)) {
            // Lifts the fixed size the previous call set before the hint is measured.
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            const QSize hint = w->sizeHint();
            m_nBtnMaxWidth = std::max(m_nBtnMaxWidth, hint.width());
            m_nBtnMaxHeight = std::max(m_nBtnMaxHeight, hint.height());
        }
    }
    const QSize button = m_bShowBtnText ? QSize(m_nBtnMaxWidth, m_nBtnMaxHeight) : QSize(23, 23);
    for (int pos = 0; pos < static_cast<int>(m_toolbarActions.size()); ++pos) {
        if (res::kToolbarButtons[pos] == 0)
            continue;
        if (QWidget* w = m_wndToolBar->widgetForAction(m_toolbarActions[pos]))
            w->setFixedSize(button);
    }
    m_wndToolBar->setIconSize(QSize(16, 16));
    m_wndToolBar->updateGeometry();
    m_wndToolBar->update();
}

void CMainFrame::OnUpdateFrameTitle(bool) {
    setWindowTitle(plat::AnsiToQString(plat::FrameTitle(theApp.m_strTitleName)));
}

void CMainFrame::UpdateLanguageUi() {
    OnUpdateFrameTitle(true);
    if (m_menuHolder)
        m_menuHolder->setCurrentWidget(IsChinese() ? m_menuChinese : m_menuEnglish);
}

// Example: with English shown (1), the switch sets 0 and "0" and stores the Chinese title
// converted to ANSI. The ini values are written before the menus, views and toolbar change. The
// flip follows m_nLanguageShown, not the stored language type.
void CMainFrame::OnLanguageSwitch() {
    // The switch loads the default image of the other language: asked before anything changes.
    if (!SaveModified())
        return;
    if (m_nLanguageShown == 1) {
        m_nLanguageShown = 0;
        theApp.m_strLanguageType = "0";
    } else {
        m_nLanguageShown = 1;
        theApp.m_strLanguageType = "1";
    }
    plat::WritePrivateProfileString(kIniSection, "LanguageType", theApp.m_strLanguageType, g_strIniPath);
    const std::string title =
        theApp.m_strLanguageType == "1" ? std::string(kTitleEnglish) : cp::Utf8ToAnsi(kTitleChinese);
    plat::WritePrivateProfileString(kIniSection, "TitleName", title, g_strIniPath);
    theApp.m_strTitleName = title;
    ApplyQtLanguage(theApp.m_strLanguageType);
    UpdateLanguageUi();
    if (m_pDocument) {
        // The flag is 1 only while UpdateAllViews runs, which lets views tell a language change
        // from any other update.
        m_pDocument->m_bLanguageChanged = 1;
        m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
        m_pDocument->m_bLanguageChanged = 0;
    }
    SetToolBarTexts();
}

// ---- commands -----------------------------------------------------------------------------------------

void CMainFrame::OnCommand(unsigned id) {
    switch (id) {
    // The document's commands.
    case res::ID_FILE_OPEN:
        if (m_pDocument)
            m_pDocument->OnFileOpen();
        break;
    case res::ID_FILE_SAVE:
        if (m_pDocument)
            m_pDocument->OnFileSave();
        break;
    // The frame's.
    case res::ID_LANGUAGE_SWITCH:
        OnLanguageSwitch();
        break;
    case res::ID_VIEW_TOOLBAR:
        OnViewToolbar();
        break;
    case res::ID_VIEW_STATUS_BAR:
        OnViewStatusBar();
        break;
    // The application's.
    case res::ID_FILE_NEW:
        OnFileNew();
        break;
    case res::ID_EDIT_UNDO:
    case res::ID_EDIT_CUT:
    case res::ID_EDIT_COPY:
    case res::ID_EDIT_PASTE:
        // Edit commands act on EditTarget, so one chosen from a menu reaches the control that had
        // the focus before the menu took it.
        edit_commands::Run(id, EditTarget());
        break;
    case res::ID_APP_ABOUT:
        theApp.OnAppAbout();
        break;
    case res::ID_APP_EXIT:
        // close() goes through closeEvent, so Exit also asks about unsaved edits.
        close();
        break;
    default:
        // The view's (the radio link); printing (greyed) and the pane keys do nothing.
        if (m_pView)
            m_pView->OnCmdMsg(id);
        break;
    }
    // Runs after every command, so toolbar states reflect what the command just changed.
    UpdateCommandUi();
}

void CMainFrame::OnFileNew() {
    // The one document is reused: its new-document step, then the view's whole initial update, which
    // loads the default image.
    if (!SaveModified())
        return;
    // A new-document step that fails leaves the view as it was; the initial update runs only after
    // a successful one.
    if (m_pDocument && !m_pDocument->OnNewDocument())
        return;
    if (m_pView)
        m_pView->OnInitialUpdate();
}

void CMainFrame::OnViewToolbar() {
    if (m_wndToolBar)
        m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
}

void CMainFrame::OnViewStatusBar() {
    statusBar()->setVisible(!statusBar()->isVisible());
}

bool CMainFrame::IsMenuWidget(const QWidget* w) const {
    // A null widget is never a menu widget.
    return w && (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w) ||
                 (m_menuHolder && m_menuHolder->isAncestorOf(w)));
}

QWidget* CMainFrame::EditTarget() const {
    QWidget* focus = QApplication::focusWidget();
    // The focus may be null, and so may the remembered target.
    return IsMenuWidget(focus) ? m_editFocus.data() : focus;
}

// Returns true when the command has a handler, even if no view exists and the action is left
// untouched. CCmdUI lets the view's handler enable the action.
bool CMainFrame::RunUpdateHandler(QAction* a) {
    const unsigned id = a->data().toUInt();
    if (id == res::ID_READ_FROM_RADIO || id == res::ID_WRITE_TO_RADIO) {
        if (m_pView) {
            CCmdUI ui(id, a);
            m_pView->OnUpdateReadWrite(&ui);
        }
        return true;
    }
    if (IsPrintCommand(id)) {
        a->setEnabled(false);
        return true;
    }
    if (edit_commands::IsEditCommand(id)) {
        a->setEnabled(edit_commands::CanRun(id, EditTarget()));
        return true;
    }
    return false;
}

void CMainFrame::UpdateCommandUi() {
    // Only toolbar buttons are refreshed here; menu items are refreshed when their menu opens.
    for (QAction* a : m_toolbarActions)
        RunUpdateHandler(a);
}

void CMainFrame::UpdateMenuCommandUi(QMenu* menu) {
    if (!menu)
        return;
    for (QAction* a : menu->actions()) {
        if (RunUpdateHandler(a))
            continue;
        const unsigned id = a->data().toUInt();
        // isHidden reports only an explicit hide, so the checks stay correct while the window
        // itself is not shown, when isVisible would be false.
        if (id == res::ID_VIEW_TOOLBAR)
            a->setChecked(m_wndToolBar && !m_wndToolBar->isHidden());
        else if (id == res::ID_VIEW_STATUS_BAR)
            a->setChecked(!statusBar()->isHidden());
    }
}

// ---- menus, toolbar and status bar -------------------------------------------------------------------

QMenuBar* CMainFrame::CurrentMenu() const {
    return IsChinese() ? m_menuChinese : m_menuEnglish;
}

// submenu is the index among the bar's top-level menus. Only that menu's direct items are
// searched.
QAction* CMainFrame::FindMenuCommand(QMenuBar* bar, int submenu, unsigned id) {
    if (!bar)
        return nullptr;
    const QList<QAction*> tops = bar->actions();
    if (submenu < 0 || submenu >= tops.size() || !tops[submenu]->menu())
        return nullptr;
    for (QAction* a : tops[submenu]->menu()->actions()) {
        if (!a->isSeparator() && a->data().toUInt() == id)
            return a;
    }
    return nullptr;
}

void CMainFrame::EnableMenuCommand(int submenu, unsigned id, bool enable) {
    // Only the menu shown now is changed; the other language's bar keeps whatever state it was
    // last given.
    if (QAction* a = FindMenuCommand(CurrentMenu(), submenu, id))
        a->setEnabled(enable);
}

QAction* CMainFrame::ToolbarAction(int position) const {
    if (position < 0 || position >= static_cast<int>(m_toolbarActions.size()))
        return nullptr;
    return m_toolbarActions[position];
}

QToolButton* CMainFrame::ToolbarButton(int position) const {
    QAction* a = ToolbarAction(position);
    // Null for a separator position, because its widget is not a QToolButton.
    return a ? qobject_cast<QToolButton*>(m_wndToolBar->widgetForAction(a)) : nullptr;
}

void CMainFrame::HideToolbarButton(int position, bool hide) {
    // The action is hidden rather than removed, so the positions of the later buttons stay valid.
    if (QAction* a = ToolbarAction(position))
        a->setVisible(!hide);
}

void CMainFrame::SetMessageText(const std::string& ansi) {
    if (m_panes[0])
        m_panes[0]->setText(plat::AnsiToQString(ansi));
}

std::string CMainFrame::GetMessageText() const {
    return GetPaneText(0);
}

void CMainFrame::SetPaneText(int pane, const std::string& ansi) {
    // Pane indexes outside 0 to 4 are ignored, and reading one returns an empty string.
    if (pane >= 0 && pane < kStatusPanes && m_panes[pane])
        m_panes[pane]->setText(plat::AnsiToQString(ansi));
}

std::string CMainFrame::GetPaneText(int pane) const {
    if (pane < 0 || pane >= kStatusPanes || !m_panes[pane])
        return {};
    return plat::QStringToAnsi(m_panes[pane]->text());
}

std::string CMainFrame::OnToolTipText(unsigned id) {
    // Id 0 leaves pane 0 untouched. Otherwise pane 0 gets the long text at once, or is cleared
    // when the command has none.
    if (id == 0)
        return {};
    const res::ToolTipText tip = res::ToolbarTip(id, IsChinese());
    SetMessageText(tip.longText ? cp::Utf8ToAnsi(tip.longText) : std::string());
    return tip.shortText ? cp::Utf8ToAnsi(tip.shortText) : std::string();
}

bool CMainFrame::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The long text of the item under the mouse, and the idle text again when it leaves.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (m_panes[0])
            m_panes[0]->setText(tip.isEmpty() ? QString::fromLatin1(kIdleText) : tip);
        // The event is consumed here, so the long text goes into pane 0 instead of being passed on
        // to QMainWindow's own status-tip handling.
        return true;
    }
    return QMainWindow::event(e);
}

bool CMainFrame::SaveModified() {
    // Uses the document's check when there is a document, else the view's; with neither, the
    // command goes ahead.
    if (m_pDocument)
        return m_pDocument->SaveModified();
    return !m_pView || m_pView->SaveModified();
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    // Exit and the close button: edits not saved yet are asked about first, and the window stays on
    // Cancel or when the save they asked for did not happen. Then the main form stops the radio link
    // and writes its settings while its pages still exist.
    if (!m_destroyed && m_pView) {
        if (!SaveModified()) {
            e->ignore();
            return;
        }
        // Once set, any later close is accepted without asking again or destroying the form a
        // second time. The timer stops so no update reaches the destroyed form.
        m_destroyed = true;
        if (m_idleTimer)
            m_idleTimer->stop();
        m_pView->DestroyWindow();
    }
    e->accept();
}
