// The language toggle and what follows it: menus, toolbar, title, settings file, tree, default image.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/QtLanguage.h"
#include "platform/QtText.h"
#include "platform/Version.h"
#include "res/Menus.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace maintest;

namespace {

// The toolbar as the user reads it: visible captions, "|" for a visible separator.
std::string ToolbarLine(CMainFrame& frame) {
    std::string line;
    for (int pos = 0; QAction* a = frame.ToolbarAction(pos); ++pos) {
        if (!a->isVisible())
            continue;
        if (!line.empty())
            line += ' ';
        line += a->isSeparator() ? std::string("|") : a->text().toStdString();
    }
    return line;
}

std::string MenuTitles(QMenuBar* bar) {
    std::string s;
    for (QAction* a : bar->actions())
        s += a->text().toStdString() + ";";
    return s;
}

QAction* ProgramItem(CMainFrame& frame, bool chinese, unsigned id) {
    return CMainFrame::FindMenuCommand(frame.MenuBar(chinese), 2, id);
}

class LanguageTest : public MainWindowTest {};

TEST_F(LanguageTest, ChineseStartThenToggleGivesTheEnglishWindow) {
    StartMainWindow();
    EXPECT_TRUE(m_frame->MenuBar(true)->isVisible());
    EXPECT_FALSE(m_frame->MenuBar(false)->isVisible());
    EXPECT_EQ(MenuTitles(m_frame->CurrentMenu()), "文件(&F);编辑(&E);编程;查看(&V);帮助(&H);");
    EXPECT_EQ(ToolbarLine(*m_frame), "打开 保存 | 端口 读频 写频 | 关于");
    EXPECT_EQ(m_view->m_treeCtrl.GetCount(), 16u);

    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);

    EXPECT_EQ(theApp.m_strLanguageType, "1");
    EXPECT_EQ(m_frame->m_nLanguageShown, 1);
    EXPECT_TRUE(m_frame->MenuBar(false)->isVisible());
    EXPECT_FALSE(m_frame->MenuBar(true)->isVisible());
    EXPECT_EQ(MenuTitles(m_frame->CurrentMenu()), "&File;&Edit;Program;&View;&Help;");
    EXPECT_EQ(ToolbarLine(*m_frame), "Open Save | Port Read Write | About");
    EXPECT_EQ(m_frame->windowTitle().toStdString(),
              "QV-510 - radio account writing tools (" + plat::GetVersionText() + ")");
    EXPECT_EQ(Ini("LanguageType"), "1");
    EXPECT_EQ(Ini("TitleName"), "radio account writing tools");

    // The tree was rebuilt, not appended to; the root keeps its name.
    EXPECT_EQ(m_view->m_treeCtrl.GetCount(), 16u);
    ASSERT_EQ(m_view->m_vecTreeItems.size(), 16u);
    EXPECT_EQ(m_view->m_treeCtrl.GetItemText(m_view->m_vecTreeItems[0]), "QV-510");
    EXPECT_EQ(m_view->m_treeCtrl.GetItemText(m_view->m_vecTreeItems[1]), "System setting");
    EXPECT_EQ(m_view->m_treeCtrl.GetItemText(m_view->m_vecTreeItems[15]), "Radio information");
    EXPECT_EQ(m_view->m_strHelpTitle[14], "Buttons");

    // The image being edited is now the English default image.
    EXPECT_EQ(ImageBytes(theApp.ADData), ReadFile(m_dir + "DefaultEnglish.bin"));
    EXPECT_TRUE(m_boxes.empty());

    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_EQ(theApp.m_strLanguageType, "0");
    EXPECT_EQ(Ini("LanguageType"), "0");
    EXPECT_EQ(Ini("TitleName"), A("对讲机写码工具"));
    EXPECT_EQ(ToolbarLine(*m_frame), "打开 保存 | 端口 读频 写频 | 关于");
    EXPECT_EQ(m_view->m_treeCtrl.GetCount(), 16u);
    EXPECT_EQ(m_view->m_treeCtrl.GetItemText(m_view->m_vecTreeItems[1]), A("系统用户设置"));
    EXPECT_EQ(ImageBytes(theApp.ADData), ReadFile(m_dir + "DefaultChinese.bin"));
}

TEST_F(LanguageTest, EachMenuKeepsItsOwnGreyStates) {
    StartMainWindow();
    // Start-up greys the radio commands of the menu shown (Chinese) only.
    EXPECT_FALSE(ProgramItem(*m_frame, true, res::ID_READ_FROM_RADIO)->isEnabled());
    EXPECT_FALSE(ProgramItem(*m_frame, true, res::ID_UPGRADE_APP)->isEnabled());

    // A port is chosen: opening the Program menu enables Read and Write, not Upgrade.
    theApp.m_nComPort = 3;
    QMenu* program = m_frame->MenuBar(true)->actions()[2]->menu();
    m_frame->UpdateMenuCommandUi(program);
    EXPECT_TRUE(ProgramItem(*m_frame, true, res::ID_READ_FROM_RADIO)->isEnabled());
    EXPECT_TRUE(ProgramItem(*m_frame, true, res::ID_WRITE_TO_RADIO)->isEnabled());
    EXPECT_FALSE(ProgramItem(*m_frame, true, res::ID_UPGRADE_APP)->isEnabled());

    // The toggle greys the English menu's commands; the Chinese menu keeps what it had.
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_FALSE(ProgramItem(*m_frame, false, res::ID_READ_FROM_RADIO)->isEnabled());
    EXPECT_TRUE(ProgramItem(*m_frame, true, res::ID_READ_FROM_RADIO)->isEnabled());
    // Both menus stay owned by the frame (setting a menu bar deletes the old one).
    EXPECT_NE(m_frame->MenuBar(true)->actions().size(), 0);
}

TEST_F(LanguageTest, OtherCodesStartEnglishInTheFrameAndToggleToChinese) {
    theApp.m_strLanguageType = "2";
    StartMainWindow();
    EXPECT_EQ(m_frame->m_nLanguageShown, 1);
    EXPECT_EQ(MenuTitles(m_frame->CurrentMenu()), "&File;&Edit;Program;&View;&Help;");
    EXPECT_EQ(ToolbarLine(*m_frame), "Open Save | Port Read Write | About");
    // Pages and the tree choose English only for "1".
    EXPECT_EQ(m_view->m_treeCtrl.GetItemText(m_view->m_vecTreeItems[5]), A("模拟信道"));
    EXPECT_EQ(ImageBytes(theApp.ADData), ReadFile(m_dir + "DefaultChinese.bin"));

    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_EQ(theApp.m_strLanguageType, "0");
    EXPECT_EQ(MenuTitles(m_frame->CurrentMenu()), "文件(&F);编辑(&E);编程;查看(&V);帮助(&H);");
}

TEST_F(LanguageTest, ToolbarTipsFollowTheLanguageAndFillTheMessagePane) {
    StartMainWindow();
    EXPECT_EQ(m_frame->OnToolTipText(res::ID_COMMUNICATION_PORT), A("端口"));
    EXPECT_EQ(m_frame->GetMessageText(), A("选择通信端口"));
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_EQ(m_frame->OnToolTipText(res::ID_COMMUNICATION_PORT), "Port");
    EXPECT_EQ(m_frame->GetMessageText(), "Select communication port");
    EXPECT_EQ(m_frame->ToolbarAction(4)->toolTip().toStdString(), "Port");
    EXPECT_EQ(m_frame->ToolbarAction(4)->statusTip().toStdString(), "Select communication port");
    // A command without texts empties both; id 0 sets nothing.
    EXPECT_EQ(m_frame->OnToolTipText(res::ID_FILE_NEW), "");
    EXPECT_EQ(m_frame->GetMessageText(), "");
    m_frame->SetMessageText("x");
    EXPECT_EQ(m_frame->OnToolTipText(0), "");
    EXPECT_EQ(m_frame->GetMessageText(), "x");
}

TEST_F(LanguageTest, ToolbarButtonsShareTheLargestCaptionSize) {
    StartMainWindow();
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    QSize first;
    for (int pos : {0, 2, 4, 6, 8, 10}) {
        QToolButton* b = m_frame->ToolbarButton(pos);
        ASSERT_NE(b, nullptr) << pos;
        if (!first.isValid())
            first = b->size();
        EXPECT_EQ(b->size(), first) << pos;
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(m_frame->ToolbarAction(pos)->text()));
    }
    EXPECT_EQ(first, QSize(m_frame->m_nBtnMaxWidth, m_frame->m_nBtnMaxHeight));
}

} // namespace

// Qt's own dialogs and buttons: the file dialogs, their replace question and the standard buttons of
// message boxes speak the interface language, from start and after each toggle.
TEST_F(LanguageTest, QtsOwnTextsFollowTheInterfaceLanguage) {
    const auto replaceQuestion = [] {
        return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    };
    const auto okButton = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok);
        return box.button(QMessageBox::Ok)->text();
    };
    StartMainWindow(); // language "0"
    EXPECT_TRUE(QtChineseInstalled());
    EXPECT_EQ(okButton(), QString::fromUtf8("确定"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QString::fromUtf8("另存为"));
    EXPECT_EQ(replaceQuestion(), QString::fromUtf8("%1 已存在。\n您想要替换它吗？"));

    m_frame->OnLanguageSwitch(); // English
    EXPECT_FALSE(QtChineseInstalled());
    EXPECT_EQ(okButton(), "OK");
    EXPECT_EQ(replaceQuestion(), "%1 already exists.\nDo you want to replace it?");

    m_frame->OnLanguageSwitch(); // Chinese again
    EXPECT_TRUE(QtChineseInstalled());
    EXPECT_EQ(okButton(), QString::fromUtf8("确定"));
}

TEST_F(LanguageTest, QtsOwnTextsStayEnglishForTheOtherCodes) {
    for (const char* code : {"1", "2", "3"}) {
        SCOPED_TRACE(code);
        theApp.m_strLanguageType = code;
        StartMainWindow();
        EXPECT_FALSE(QtChineseInstalled());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
    }
}

// The File Open dialog as the program shows it, in each language: the two types the program names
// (no type of its own for the proposed "*.bin"), and the file list's types and dates in the interface
// language, also after switching back.
TEST_F(LanguageTest, TheFileDialogSpeaksTheInterfaceLanguage) {
    struct Step {
        bool chinese;
        const char* types; // as the type list offers them, the first one chosen
        const char* folder;
        const char* unknownFile;
    };
    const Step steps[] = {
        {true, "bin文件(*.bin);所有文件(*.*)", "文件夹", "未知"},
        {false, "bin file(*.bin);all file(*.*)", "Folder", "unknown"},
        {true, "bin文件(*.bin);所有文件(*.*)", "文件夹", "未知"},
    };
    StartMainWindow();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.chinese ? "Chinese" : "English");
        if (QtChineseInstalled() != step.chinese)
            m_frame->OnLanguageSwitch();
        m_fileRequests.clear();
        m_frame->OnCommand(res::ID_FILE_OPEN); // cancelled
        ASSERT_EQ(m_fileRequests.size(), 1u);
        const std::unique_ptr<QFileDialog> dlg = plat::BuildFileDialog(m_fileRequests[0]);
        EXPECT_EQ(dlg->nameFilters().join(';').toStdString(), step.types);
        EXPECT_TRUE(QString::fromUtf8(step.types).startsWith(dlg->selectedNameFilter() + ';'));
        const QLocale locale =
            step.chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(QLocale::English);
        EXPECT_EQ(dlg->locale().name().toStdString(), locale.name().toStdString());

        // The program's folder: the default images and the picture folder.
        QAbstractProxyModel* list = dlg->proxyModel();
        ASSERT_NE(list, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
        ASSERT_NE(files, nullptr);
        const QModelIndex folder = list->mapFromSource(files->index(QString::fromStdString(m_dir)));
        auto text = [&](const char* name, int column) {
            for (int r = 0; r < list->rowCount(folder); ++r) {
                if (list->index(r, 0, folder).data().toString() == name)
                    return list->index(r, column, folder).data().toString().toStdString();
            }
            return std::string("<no row>");
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return text("pic", 0) == "pic" && text("DefaultChinese.bin", 0) != "<no row>"; }));
        EXPECT_EQ(text("pic", 2), step.folder);
        EXPECT_EQ(text("DefaultChinese.bin", 2), step.unknownFile);
        const QDateTime modified =
            QFileInfo(QString::fromStdString(m_dir + "DefaultChinese.bin")).lastModified();
        EXPECT_EQ(text("DefaultChinese.bin", 3),
                  locale.toString(modified, QLocale::ShortFormat).toStdString());
    }
}
