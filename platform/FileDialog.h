// Open and save dialogs through a service that tests answer.
//
// The filter comes in the framework's form "desc|pattern|desc|pattern||" (ANSI) and is shown as
// Qt's "desc (pattern)" list. The chosen path is returned as a native (UTF-8) path exactly as chosen
// (never trimmed) and never passes through GBK, so a file name outside GBK still opens. In the program
// the dialog is a non-native QFileDialog; a test installs a responder that sees the request and
// returns a path or cancel.
#pragma once

#include "platform/Wnd.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QWidget;

namespace plat {

enum : DWORD {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
};

struct FileDialogRequest {
    bool open = true;
    std::string defaultExt; // without the dot, e.g. "bin"; added to a saved name that has none
    std::string fileName;   // proposed name (ANSI); in an Open dialog a name with '*' or '?' is a pattern
    std::string filter;     // "desc|pattern||" (ANSI)
    std::string initialDir; // native UTF-8 path
    bool overwritePrompt = false;
    std::string title; // ANSI; empty = "Open" / "Save As"
    QWidget* owner = nullptr;
};

struct FileDialogResult {
    bool ok = false;
    std::string path; // native UTF-8 path when ok
};

using FileDialogResponder = std::function<FileDialogResult(const FileDialogRequest&)>;

FileDialogResult RunFileDialog(const FileDialogRequest& request);
// The dialog RunFileDialog shows for a request (without a responder), built and not shown. In an Open
// dialog a proposed name with '*' or '?' is a pattern, as the framework takes it: it chooses the type
// of the filter that has that pattern, and is offered as a type of its own (first) only when the
// filter has none. The file list writes sizes and dates in the dialog's locale (the default locale
// when it is built), not in the system's.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request);
// Installs a responder; an empty function restores the real dialog. Returns the previous one.
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder);

// "Config (*.bin)|*.bin|All (*.*)|*.*||" -> {"Config (*.bin) (*.bin)", ...}. A description that
// already ends with its pattern in parentheses is not given the pattern twice; several patterns
// separated by ';' become a space-separated list.
QStringList ConvertFilter(const std::string& ansiFilter);

// The framework's file dialog object, for code that ports directly.
class CFileDialog {
public:
    CFileDialog(bool openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    int DoModal();                                            // IDOK or IDCANCEL
    std::string GetPathName() const { return m_result.path; } // native UTF-8
    FileDialogRequest m_request; // initialDir, title and the rest may be set before DoModal

private:
    FileDialogResult m_result;
};

} // namespace plat
