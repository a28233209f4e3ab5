#include "platform/MessageBox.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plat {

namespace {
MessageBoxResponder& Responder() {
    static MessageBoxResponder r;
    return r;
}
} // namespace

int MessageBox(QWidget* owner, const std::string& text, const char* caption, unsigned flags) {
    MessageBoxCall call;
    call.text = text;
    call.caption = caption ? std::string(caption) : std::string(kAppTitle);
    call.flags = flags;
    if (const MessageBoxResponder& responder = Responder())
        return responder(call);

    QMessageBox box(owner ? owner : QApplication::activeWindow());
    box.setWindowTitle(AnsiToQString(call.caption));
    box.setText(AnsiToQString(call.text));
    box.setTextFormat(Qt::PlainText);
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box reads the way the screen reader announces it: caption, then text.
    box.setAccessibleName(AnsiToQString(call.caption));
    box.setAccessibleDescription(AnsiToQString(call.text));
    int result = IDOK;
    switch (flags & 0xF) {
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Without a Cancel button the framework's box cannot be escaped; Qt's Esc and close give No.
        result = box.exec() == QMessageBox::Yes ? IDYES : IDNO;
        break;
    case MB_YESNOCANCEL: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Esc and the close box cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        const int r = box.exec();
        result = r == QMessageBox::Yes ? IDYES : r == QMessageBox::No ? IDNO : IDCANCEL;
        break;
    }
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        result = box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        break;
    }
    // The framework's box gives the activation back to its owner's window as it closes, and with it
    // the focus to the control the window last had (the field a check sent the user back to). Qt
    // leaves that to the window manager, if there is one. Not to a window another modal one blocks.
    QWidget* window = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (window && window->isVisible() && !window->isActiveWindow() && (!modal || modal == window))
        window->activateWindow();
    return result;
}

MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder) {
    MessageBoxResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

} // namespace plat
