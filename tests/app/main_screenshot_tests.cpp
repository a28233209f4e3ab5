// Pictures of the main window in both languages, for looking at the layout (only rendering is checked).
#include "main_fixture.h"

#include "app/AboutDlg.h"
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "res/Menus.h"

#include <QImage>
#include <QPixmap>

using namespace maintest;

namespace {

class ScreenshotTest : public MainWindowTest {};

TEST_F(ScreenshotTest, MainWindowInChineseAndEnglish) {
    StartMainWindow();
    // The system page's tree item is selected so that the picture shows a selection in the tree.
    m_view->m_treeCtrl.SelectItem(m_view->m_vecTreeItems[1]);
    // The help bar is filled with a sample title and prompt so that its layout appears in the
    // picture.
    m_view->ShowHelpText(A("接收频率"), A("请输入接收频率"), "", "", "");
    const QPixmap zh = m_frame->grab();
    ASSERT_FALSE(zh.isNull());
    EXPECT_TRUE(zh.save(QString::fromStdString(OutputDir() + "main_window_zh.png")));

    // Nothing has been edited, so the switch asks nothing and the second picture shows the English
    // interface.
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    m_view->ShowPage(5);
    m_view->ShowHelpText("RX frequency", "Please input the RX frequency", "", "", "");
    const QPixmap en = m_frame->grab();
    ASSERT_FALSE(en.isNull());
    EXPECT_TRUE(en.save(QString::fromStdString(OutputDir() + "main_window_en.png")));
    // The grab covers the whole frame.
    EXPECT_EQ(en.size(), m_frame->size());
}

TEST_F(ScreenshotTest, AboutBox) {
    StartMainWindow(); // the application icon comes with the main window
    QPixmap shot;
    // The responder runs in place of the user: it grabs the dialog while it is shown and answers
    // OK, so DoModal returns at once.
    plat::SetModalResponder([&shot](plat::CDialog& dlg) {
        shot = dlg.widget()->grab();
        return plat::IDOK;
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), plat::IDOK);
    // A null picture means the responder never ran.
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + "about_box.png")));
}

} // namespace
