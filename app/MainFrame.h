// The program's single top-level window: title, both menus (Chinese and English), the toolbar with
// text captions, the status bar, the minimum size, tooltips and status texts, and the language toggle.
// Its client is the main form alone.
//
// The two menu bars live in one container widget set once as the menu widget: setting a menu bar on
// a QMainWindow deletes the one before, and each menu must keep its own grey states. Automatic menu
// enabling is off: an item without an update handler keeps the state the program last gave it.
#pragma once

#include "res/Menus.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class CDlgMain;
class CQV5208VivozeZirorDoc;

// Where the frame opens on a screen: at its specified size (`wanted`, the window without its frame)
// when the available area holds it together with its window frame, else as large as the area holds
// in that direction; centred on the area, frame and all, and never beyond it. The result is the
// window's geometry without the frame.
QRect FrameStartGeometry(const QSize& wanted, const QRect& available, const QMargins& frame);

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CQV5208VivozeZirorDoc* doc);
    ~CMainFrame() override;

    // The frame's creation: the main form as client, then the frame's own steps (size, minimum size,
    // toolbar, status bar, captions, menus, language, title, centring). The size is 1500 x 1000 pixels
    // where the screen's available area holds it, else that area's; the smallest size the user may
    // drag to is the client size it opens with. False when a part cannot be made.
    bool Create();

    // ---- language ----------------------------------------------------------------------------
    // Command 32771: flips between "0" and "1", writes "LanguageType" and "TitleName", switches the
    // menu, and has the main form re-caption itself and reload the default image. Edits not saved yet
    // are asked about first; on Cancel nothing changes.
    void OnLanguageSwitch();
    void UpdateLanguageUi();
    void SetToolBarTexts();
    void OnUpdateFrameTitle(bool addToTitle = true);

    // ---- commands ------------------------------------------------------------------------------
    // Routes a command: document, then view, then frame, then application.
    void OnCommand(unsigned id);
    // Runs the update handlers: the toolbar's buttons (after each command and at idle) and the items
    // of a menu about to open. Print, Print Preview and Print Setup are always greyed (nothing is
    // printed); Undo, Cut, Copy and Paste are enabled when the focused edit or grid offers them.
    void UpdateCommandUi();
    void UpdateMenuCommandUi(QMenu* menu);

    // ---- menus, toolbar and status bar as the main form and the link use them -----------------
    // The menu shown now (Chinese for language "0").
    QMenuBar* CurrentMenu() const;
    QMenuBar* MenuBar(bool chinese) const { return chinese ? m_menuChinese : m_menuEnglish; }
    // The item of command `id` in submenu `submenu` of a menu bar; null when there is none.
    static QAction* FindMenuCommand(QMenuBar* bar, int submenu, unsigned id);
    // Enables, or greys and disables, command `id` in submenu `submenu` of the current menu.
    void EnableMenuCommand(int submenu, unsigned id, bool enable);
    // Hides or shows the toolbar button (or separator) at `position`.
    void HideToolbarButton(int position, bool hide);
    QAction* ToolbarAction(int position) const;
    QToolButton* ToolbarButton(int position) const;
    QToolBar* ToolBar() const { return m_wndToolBar; }
    // Status pane 0 (the message pane) and pane 4 (id 1001, the port).
    void SetMessageText(const std::string& ansi);
    std::string GetMessageText() const;
    void SetPaneText(int pane, const std::string& ansi);
    std::string GetPaneText(int pane) const;
    // The tooltip of a toolbar command (short text), and its long text into pane 0 at once.
    std::string OnToolTipText(unsigned id);

    CDlgMain* GetView() const { return m_pView; }
    CQV5208VivozeZirorDoc* GetDocument() const { return m_pDocument; }

    int m_nLanguageShown = 0; // 0 when the Chinese UI is shown, 1 otherwise
    int m_nMinHeight = 0;
    int m_nMinWidth = 0;
    std::string m_strBtnTextEn[15];
    std::string m_strBtnTextZh[15];
    bool m_bShowBtnText = true;
    int m_nBtnMaxWidth = 0;
    int m_nBtnMaxHeight = 0;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QMenuBar* BuildMenu(int resourceId);
    void BuildToolBar();
    void BuildStatusBar();
    void BuildAccelerators();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnFileNew();
    bool IsChinese() const;
    // Before the configuration is thrown away (File New, the language switch, closing): the
    // document's question about edits not saved yet. True when the command may go on.
    bool SaveModified();
    // The update handler of a command that has one: the view's for 32775 and 32776, the print
    // commands always greyed, the Edit commands after the control they would act on. False for any
    // other command.
    bool RunUpdateHandler(QAction* a);
    // The menu bars and their menus, which take the focus only while the user works them.
    bool IsMenuWidget(const QWidget* w) const;
    // The control the Edit commands act on: the focus, or where it was before the menu bar took it.
    QWidget* EditTarget() const;

    CQV5208VivozeZirorDoc* m_pDocument;
    CDlgMain* m_pView = nullptr;
    QStackedWidget* m_menuHolder = nullptr;
    QMenuBar* m_menuEnglish = nullptr;
    QMenuBar* m_menuChinese = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    std::vector<QAction*> m_toolbarActions; // by toolbar position
    QLabel* m_panes[5] = {};
    QTimer* m_idleTimer = nullptr;
    QPointer<QWidget> m_editFocus; // the focus as it was outside the menus
    bool m_destroyed = false;
};
