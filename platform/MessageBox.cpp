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
    switch (flags & 0xF) {
    case MB_YESNO: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        const int r = box.exec();
        // Without a Cancel button the framework's box cannot be escaped; Qt's Esc and close give No.
        return r == QMessageBox::Yes ? IDYES : IDNO;
    }
    case MB_YESNOCANCEL: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Esc and the close box cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        const int r = box.exec();
        return r == QMessageBox::Yes ? IDYES : r == QMessageBox::No ? IDNO : IDCANCEL;
    }
    case MB_OKCANCEL: {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
    }
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
}

MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder) {
    MessageBoxResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

} // namespace plat
