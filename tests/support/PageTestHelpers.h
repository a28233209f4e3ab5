// Small helpers of the page tests: ANSI literals, the Qt widget behind a control, a drop-down list's
// items, what a user does to a list or an edit, and a message-box sink.
#pragma once

#include "platform/CodePage.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// A UTF-8 literal in the ANSI code page.
inline const std::string& A(const char* utf8) {
    return cp::A(utf8);
}

// The Qt widget of a control, as `W` (null when it is no `W`).
template <typename W> W* As(const plat::CWnd& wnd) {
    return qobject_cast<W*>(wnd.GetSafeHwnd());
}

inline std::vector<std::string> Items(const plat::CComboBox& combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo.GetCount(); ++i)
        out.push_back(combo.GetLBText(i));
    return out;
}

inline std::string SelectedText(const plat::CComboBox& combo) {
    return combo.GetLBText(combo.GetCurSel());
}

// The user picks item `index` of a drop-down list (what the mouse or the keys end with).
inline void UserSelect(plat::CComboBox& combo, int index) {
    QComboBox* box = As<QComboBox>(combo);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Types text as key presses, non-ASCII characters included (QTest::keyClicks takes ASCII only).
inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
        }
    }
}

// Records every message box and answers with `answer` (OK unless a test says otherwise).
class MessageSink {
public:
    MessageSink() {
        m_previous = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
            calls.push_back(call);
            return answer;
        });
    }
    ~MessageSink() { plat::SetMessageBoxResponder(m_previous); }
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;

    std::vector<plat::MessageBoxCall> calls;
    int answer = plat::IDOK;

private:
    plat::MessageBoxResponder m_previous;
};

} // namespace testsupport
