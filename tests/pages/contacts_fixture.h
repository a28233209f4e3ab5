// Shared set-up of the contacts, Rx group and member picker tests: a main form that records the hints
// and applies the name-width rule, a message-box script, an image built by field names, and the
// pages in a shown, active host window.
#pragma once

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/ADData.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/Dlg03.h"
#include "pages/settings/DlgSetRcvGroup.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/QtText.h"

#include "../support/ImageFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace contacts_test {

using testimage::DifferingOffsets;
using testimage::ImageFixture;

inline const std::string& A(const char* utf8) {
    return cp::A(utf8);
}

struct HelpCall {
    std::string title, line1, line2, line3, line4;
};

// The main form as the pages see it. Its width rule is the main form's: a trimmed name wider than
// 16 columns (a double-byte character counts 2) loses its last character; setting the shorter text
// raises the edit's change notification, which comes back here until the name fits.
class FakeMain : public CDlgMainBase {
public:
    void ShowHelpText(std::string title, std::string line1, std::string line2, std::string line3,
                      std::string line4) override {
        help.push_back({title, line1, line2, line3, line4});
    }
    int LimitEditWidth(plat::CEdit* edit) override {
        ++widthCalls;
        std::string text = edit->GetWindowText();
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return 0;
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
        int width = 0;
        std::size_t last = 0;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t len = cp::IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
            last = i;
            width += static_cast<int>(len);
            i += len;
        }
        if (width > 16)
            edit->SetWindowText(text.substr(0, last));
        return 1;
    }
    void ShowPage(int) override {}
    bool QueryRadioInfo() override { return false; }
    std::string GetDealerPassword() const override { return {}; }
    void SetDealerPassword(const std::string&) override {}

    std::vector<HelpCall> help;
    int widthCalls = 0;
};

// Records every message box; answers from a queue of scripted answers, then OK (or Yes).
class MessageScript {
public:
    MessageScript() {
        m_previous = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
            calls.push_back(call);
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            return (call.flags & plat::MB_YESNO) ? int{plat::IDYES} : int{plat::IDOK};
        });
    }
    ~MessageScript() { plat::SetMessageBoxResponder(m_previous); }
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.text);
        return out;
    }

    std::vector<plat::MessageBoxCall> calls;
    std::deque<int> answers;

private:
    plat::MessageBoxResponder m_previous;
};

// Runs every modal dialog through `answer` instead of a nested loop, for the scope's life.
class ModalScript {
public:
    explicit ModalScript(plat::ModalResponder answer) {
        m_previous = plat::SetModalResponder(std::move(answer));
    }
    ~ModalScript() { plat::SetModalResponder(m_previous); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    plat::ModalResponder m_previous;
};

template <typename W> W* As(const plat::CWnd& wnd) {
    return qobject_cast<W*>(wnd.GetSafeHwnd());
}

// The texts of a list, row by row, column by column.
inline std::vector<std::vector<std::string>> Rows(const plat::CListCtrl& list) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(list.GetItemText(r, c));
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> Column(const plat::CListCtrl& list, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < list.GetItemCount(); ++r)
        out.push_back(list.GetItemText(r, col));
    return out;
}

inline std::vector<int> SelectedRows(const plat::CListCtrl& list) {
    std::vector<int> out;
    for (int r = list.GetNextItem(-1, plat::LVNI_SELECTED); r >= 0;
         r = list.GetNextItem(r, plat::LVNI_SELECTED))
        out.push_back(r);
    return out;
}

// A user's click on a row: the list takes the focus first (an edit's leave check runs), then the row
// is selected.
inline void ClickRow(plat::CListCtrl& list, int row, Qt::KeyboardModifiers mods = {}) {
    auto* tree = As<QTreeWidget>(list);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = tree->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, mods, at);
}

// The user puts the focus into an edit, selects all and types (characters outside ASCII as keys
// carrying their text).
inline void Type(plat::CEdit& edit, const QString& text) {
    QWidget* w = edit.GetSafeHwnd();
    edit.SetFocus();
    edit.SetSel(0, -1);
    if (text.isEmpty()) {
        QTest::keyClick(w, Qt::Key_Delete);
        return;
    }
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            const auto key = static_cast<Qt::Key>(c.unicode());
            QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
        }
    }
}

// A host window, shown and active so focus notifications arrive, with an image of the application
// object set from an ImageFixture.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        theApp.ADData = ADData{};
        theApp.m_nCurRxGroup = 0;
        host = std::make_unique<QWidget>();
        host->resize(1400, 760);
    }
    void TearDown() override { host.reset(); }

    void Activate() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    void Load(const ImageFixture& fx) { theApp.ADData = fx.data(); }
    // The application's image, read through the fixture's field table.
    ImageFixture Image() const {
        ImageFixture fx;
        fx.data() = theApp.ADData;
        return fx;
    }

    FakeMain main;
    MessageScript boxes;
    std::unique_ptr<QWidget> host;
};

// Image helpers for contacts: names and IDs by table and row (group rows are records 0..511,
// private rows records 512..1023).
inline void SetContact(ImageFixture& fx, bool group, int row, const std::string& utf8Name,
                       const std::string& id) {
    const int record = (group ? 0 : 512) + row;
    fx.SetText("ADContact.name", record, utf8Name);
    fx.SetText("ADContact.id", record, id);
}

} // namespace contacts_test
