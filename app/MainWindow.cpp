/*
 * Creates the program's one document and one frame and keeps them in two file-level owners.
 * CreateMainWindow first deletes any earlier pair, sets the icon and the Qt language, builds the
 * frame over the document, runs File New and shows the frame. Only then does it hand ownership to
 * the globals, so on failure the local pointers delete both. InstallMainWindow plugs creation and
 * the About box into the application as callbacks.
 */
#include "app/MainWindow.h"

#include "app/AboutDlg.h"
#include "app/Doc.h"
#include "app/MainFrame.h"
#include "app/QtLanguage.h"
#include "core/App.h"
#include "platform/Paths.h"
#include "res/Strings.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <memory>

namespace {

// Declared before the frame, so at exit the frame, which holds a pointer to the document, is
// destroyed first.
std::unique_ptr<CQV5208VivozeZirorDoc> g_document;
std::unique_ptr<CMainFrame> g_frame;

void SetApplicationIcon() {
    // The root picture of the tree stands for the program; its cyan mask colour is transparent.
    QPixmap pic(QString::fromStdString(plat::ResolvePath(plat::GetExeDirectory() + res::TreePictureFile(0))));
    // Without the picture the default icon stays.
    if (pic.isNull())
        return;
    pic.setMask(pic.createMaskFromColor(QColor(0, 255, 255)));
    QApplication::setWindowIcon(QIcon(pic));
}

} // namespace

bool CreateMainWindow(CQV5208VivozeZirorApp& app) {
    DestroyMainWindow();
    SetApplicationIcon();
    ApplyQtLanguage(app.m_strLanguageType);
    auto doc = std::make_unique<CQV5208VivozeZirorDoc>();
    auto frame = std::make_unique<CMainFrame>(doc.get());
    if (!frame->Create())
        return false;
    // File New: the new-document step and the main form's initial update.
    frame->OnCommand(res::ID_FILE_NEW);
    frame->show();
    app.m_pMainWnd = frame.get();
    g_document = std::move(doc);
    g_frame = std::move(frame);
    return true;
}

void InstallMainWindow(CQV5208VivozeZirorApp& app) {
    app.m_pfnCreateMainWindow = [](CQV5208VivozeZirorApp& a) { return CreateMainWindow(a); };
    app.m_pfnAppAbout = [] {
        CAboutDlg dlg;
        dlg.DoModal();
    };
}

CMainFrame* GetMainFrame() {
    return g_frame.get();
}
CQV5208VivozeZirorDoc* GetMainDocument() {
    return g_document.get();
}

void DestroyMainWindow() {
    // The application's pointer is cleared only if it still points at this frame, and before the
    // frame is deleted.
    if (g_frame && theApp.m_pMainWnd == g_frame.get())
        theApp.m_pMainWnd = nullptr;
    g_frame.reset();
    g_document.reset();
}
