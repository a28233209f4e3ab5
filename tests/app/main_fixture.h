// A scratch "program folder" for the main window's tests: copies of the default images and the tree
// pictures in a temporary folder that GetExeDirectory answers, the settings file in it, the
// application object reset, and every message box and file dialog answered by a script.
#pragma once

#include "core/App.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace plat {
class CDialog;
}
class CMainFrame;
class CDlgMain;

namespace maintest {

// The build's program folder (default images, pictures) and where screenshots go.
std::string BinDir();
std::string OutputDir();

std::vector<unsigned char> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ImageBytes(const ADData& image);
// The main form's pages by tree index (13, the group node, has none).
std::vector<std::pair<int, plat::CDialog*>> PagesByIndex(CDlgMain& view);

// UTF-8 literal to the ANSI text the program holds.
std::string A(const char* utf8);

// The frame as it opened on its screen: 1500 x 1000 pixels where the available area holds that with
// the window's frame, else that area less the frame; centred, fully on the area with its menu,
// toolbar and tree; and never smaller than the client size it opened with.
void ExpectFrameFitsItsScreen(CMainFrame& frame);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the document and the frame as start-up does (File New included) and shows it.
    void StartMainWindow();
    // The same, then makes the frame the active window, as the user's keys and menus need it.
    void StartActiveMainWindow();
    // StartActiveMainWindow in the English interface.
    void StartActiveEnglishMainWindow();
    // The user opens page `treeIndex` from the keyboard: its tree item selected, Return pressed.
    void OpenPageFromTree(int treeIndex);
    // The settings file's value of a key of section "ProductInfo".
    std::string Ini(const char* key) const;

    std::string m_dir; // the scratch program folder, with a trailing '/'
    CMainFrame* m_frame = nullptr;
    CDlgMain* m_view = nullptr;

    // Every box shown, and every file dialog asked for, in order.
    std::vector<plat::MessageBoxCall> m_boxes;
    std::vector<plat::FileDialogRequest> m_fileRequests;
    // Answers of the next file dialogs (cancel when none is queued).
    std::deque<plat::FileDialogResult> m_fileAnswers;
    // Answers of the next message boxes (OK when none is queued).
    std::deque<int> m_boxAnswers;

private:
    QTemporaryDir m_tmp;
    plat::MessageBoxResponder m_oldBoxes;
    plat::FileDialogResponder m_oldFiles;
};

} // namespace maintest
