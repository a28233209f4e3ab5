// The program's real message boxes, answered as a user answers them: a click on the box's button once
// the box is on screen and the active window. A scripted answer never shows a box, so it never takes
// the focus from the window; a real one does, and on a desktop the window gets the focus back only
// after the box has gone.
#pragma once

#include "platform/MessageBox.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// While it lives, every message box is a real one, and each is clicked: Cancel where it has one (a
// question), else its first button (OK).
class UserAtTheBoxes {
public:
    UserAtTheBoxes() : m_scripted(plat::SetMessageBoxResponder({})) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start(20);
    }
    ~UserAtTheBoxes() { plat::SetMessageBoxResponder(std::move(m_scripted)); }
    UserAtTheBoxes(const UserAtTheBoxes&) = delete;
    UserAtTheBoxes& operator=(const UserAtTheBoxes&) = delete;

    // What each box said (ANSI), in order; a question as "<question>".
    std::vector<std::string> texts;

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        // A user reads a box before clicking it; one that never becomes active is clicked all the same.
        if (!box->isActiveWindow() && ++m_waited < kPatience)
            return;
        EXPECT_TRUE(box->isActiveWindow()) << "the message box never became the active window";
        m_waited = 0;
        box->setProperty("answered", true);
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        texts.push_back(cancel ? "<question>" : plat::QStringToAnsi(box->text()));
        QAbstractButton* button = cancel ? cancel : box->buttons().value(0);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static constexpr int kPatience = 250; // ticks of 20 ms: 5 s
    plat::MessageBoxResponder m_scripted;
    QTimer m_timer;
    int m_waited = 0;
};

} // namespace testsupport
