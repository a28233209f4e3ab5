// Message boxes that tests can answer.
//
// Texts and captions are ANSI (GBK) bytes, as the pages hold them. A null caption means the
// application title "QV5208VivozeZiror". In the program the box is a real, accessible Qt message box,
// and as it closes its owner's window gets the activation back (and its focus control the focus), as
// with the framework's box, whether or not a window manager gives it back. A test installs a
// responder that records each call and returns a scripted answer, so it opens no nested event loop
// unless it means to (a test of focus and activation shows the real boxes and clicks them).
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace plat {

enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_TASKMODAL = 0x2000,
    MB_TOPMOST = 0x40000,
};
enum { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

inline constexpr const char* kAppTitle = "QV5208VivozeZiror";

struct MessageBoxCall {
    std::string text;    // ANSI
    std::string caption; // ANSI; the application title when the caller passed none
    unsigned flags = 0;
};

using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;

// Shows a box (or asks the installed responder) and returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(QWidget* owner, const std::string& text, const char* caption = nullptr,
               unsigned flags = MB_OK);

// Installs a responder; an empty function restores the real boxes. Returns the previous responder.
MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder);

} // namespace plat
