// Pages and modal dialogs: the Enter/Esc filter, the close box, the modal runner, timers, message
// boxes and file dialogs.
#include "ui_fixture.h"

#include "platform/FileDialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace uitest {
namespace {

// A top-level window that counts the keys that reach it.
class KeyCountingHost : public QWidget {
public:
    // Stays 0 while the page swallows Enter and Esc: a key the page let through unhandled would
    // travel up from the child page and be counted here.
    int keys = 0;

protected:
    // Counts first, then hands the event to the base handler, so the host's handling of the key is
    // otherwise unchanged.
    void keyPressEvent(QKeyEvent* e) override {
        ++keys;
        QWidget::keyPressEvent(e);
    }
};

// Three ways a leaked key would show: the edit's returnPressed signal, the host's key count, or a
// recorded event or hidden page if the key closed the page as a dialog key would.
TEST(KeyFilter, EnterAndEscAreSwallowedInAPage) {
    KeyCountingHost host;
    host.resize(700, 560);
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    page.ShowWindow(SW_SHOW);
    host.show();
    host.activateWindow();
    // The key clicks go to the focused widget of the active window, so the host must be active
    // before any key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(kName)->widget());
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    page.Edit(kName).SetFocus();
    // Creating the page and moving focus can record events; clearing here leaves only what the
    // three keys cause for the empty check below.
    page.events.clear();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(edit, k);
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(host.keys, 0);
    EXPECT_TRUE(page.widget()->isVisible());
    EXPECT_TRUE(page.events.empty());
    // Other keys still reach the edit.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(page.Edit(kName).GetWindowText(), "a");
    // A control that wants every key gets Enter and Esc itself.
    CDialog::SetWantsAllKeys(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    CDialog::SetWantsAllKeys(edit, false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    // Destroyed here while the host, declared earlier, is still alive.
    page.DestroyWindow();
}

// Drives a modal dialog from inside the modal runner: the dialog is shown (no exec) so keys can
// reach it, then the test's own steps run.
class ModalTest : public ::testing::Test {
protected:
    // The responder is global and most lambdas capture locals by reference, so it is cleared after
    // each test; otherwise a later DoModal could call into a finished test's frame.
    void TearDown() override { SetModalResponder(nullptr); }

    // Static so the capture-less responder lambdas can call it; it returns void because gtest's
    // ASSERT macros can only be used in such functions.
    static void ShowAndActivate(CDialog& dlg) {
        QWidget* w = dlg.widget();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

TEST_F(ModalTest, EnterAndEscDoNothingWhileTheCloseBoxCancels) {
    RecordingDialog dlg(PageTemplate());
    SetModalResponder([](CDialog& d) {
        ShowAndActivate(d);
        auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(kName)->widget());
        d.GetDlgItem(kName)->SetFocus();
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter})
            QTest::keyClick(edit, k);
        // Sent to the dialog widget directly, so the filter must also stop Esc that does not come
        // through a child control.
        QTest::keyClick(d.widget(), Qt::Key_Escape); // also aimed at the dialog itself
        EXPECT_TRUE(d.widget()->isVisible());
        // The close box goes through the cancel handler, which is why DoModal returns IDCANCEL and
        // not the responder's 99.
        d.widget()->close(); // the close box
        return 99;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.okCalls, 0);
    EXPECT_EQ(dlg.cancelCalls, 1);
    EXPECT_EQ(dlg.widget(), nullptr); // the window went with the modal run
}

TEST_F(ModalTest, WithoutTheFilterEscCancelsAndEnterPressesTheDefaultButton) {
    // The only button is OK with BS_DEFPUSHBUTTON, so Enter has a default button to press once the
    // filter is off.
    static const DialogTemplate about{
        100,
        200,
        80,
        "About",
        {
            {IDOK, ControlKind::Button, 70, 50, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"},
        }};
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(k);
        // A fresh dialog for each key, since each DoModal run destroys its window.
        RecordingDialog dlg(about);
        // Without the pages' filter the dialog's standard keys apply: Esc runs cancel, Enter
        // presses the default button.
        dlg.SetKeyFilter(false);
        SetModalResponder([k](CDialog& d) {
            ShowAndActivate(d);
            QTest::keyClick(d.widget(), k);
            // Neither IDOK nor IDCANCEL: the key has already ended the dialog, and its result
            // wins.
            return 0;
        });
        EXPECT_EQ(dlg.DoModal(), k == Qt::Key_Escape ? IDCANCEL : IDOK);
    }
}

TEST_F(ModalTest, TheResponderAnswersOrDrivesTheDialogAfterItsInitialisation) {
    RecordingDialog dlg(PageTemplate());
    bool initialisedFirst = false;
    dlg.onInit = [&] { dlg.Edit(kName).SetWindowText("from init"); };
    SetModalResponder([&](CDialog& d) {
        // The responder runs after onInit, so the text set there is already in the edit.
        initialisedFirst = d.GetDlgItemText(kName) == "from init";
        // A returned answer ends the modal run directly as DoModal's result, without OnOK or
        // OnCancel.
        return IDOK; // a plain answer
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(initialisedFirst);
    EXPECT_EQ(dlg.okCalls, 0); // answering runs no handler

    // Clicking the dialog's own buttons ends it through its handlers.
    static const DialogTemplate picker{
        321,
        200,
        80,
        "Picker",
        {
            {IDOK, ControlKind::Button, 10, 50, 50, 14, WS_VISIBLE | WS_TABSTOP, "OK"},
            {IDCANCEL, ControlKind::Button, 70, 50, 50, 14, WS_VISIBLE | WS_TABSTOP, "Cancel"},
        }};
    RecordingDialog pick(picker);
    SetModalResponder([](CDialog& d) {
        // The click runs the dialog's OK handler, which ends it with IDOK before the responder
        // returns.
        QTest::mouseClick(d.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
        return IDCANCEL; // ignored: the dialog ended itself
    });
    EXPECT_EQ(pick.DoModal(), IDOK);
    EXPECT_EQ(pick.okCalls, 1);
    // The dialog can be run again.
    SetModalResponder([](CDialog&) { return IDCANCEL; });
    // Same object, second run: the window is created anew for each DoModal.
    EXPECT_EQ(pick.DoModal(), IDCANCEL);
}

// No responder is set here (TearDown cleared it), so DoModal enters a real nested event loop.
TEST_F(ModalTest, ARealModalLoopKeepsTimersTickingAndEndsWithEndDialog) {
    static const DialogTemplate tpl{329, 200, 80, "Password", {}};
    QWidget owner;
    RecordingDialog main;
    ASSERT_TRUE(main.Create(tpl, &owner));
    // The owner-owned main dialog is this dialog's parent; its timer has to keep firing while the
    // nested loop runs.
    RecordingDialog dlg(tpl, &main);
    int ticks = 0;
    // A timer of the owner ticks inside the nested loop; it ends the dialog after a few ticks.
    main.onTimer = [&](UINT_PTR) {
        if (++ticks == 3)
            dlg.EndDialog(IDOK);
    };
    // Timer 21 every 10 ms: the third tick, after about 30 ms, ends the dialog.
    main.SetTimer(21, 10);
    // If EndDialog never comes, the guard closes the modal widget after 5 s; closing cancels, so
    // DoModal returns IDCANCEL and the test fails instead of hanging.
    QTimer guard; // never let a broken loop hang the suite
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(5000);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ticks, 3);
    main.KillTimer(21);
}

TEST(Timers, RearmingRestartsTheSameTimerAndKillStopsIt) {
    QWidget host;
    RecordingDialog wnd;
    ASSERT_TRUE(wnd.Create(PageTemplate(), &host));
    // SetTimer returns the timer id it was given.
    EXPECT_EQ(wnd.SetTimer(5, 300), 5u);
    QTest::qWait(200);
    // Rearmed at 200 ms: without the restart the tick would come at 300 ms; with it, not before
    // 500 ms, so the events are still empty at 400 ms.
    wnd.SetTimer(5, 300); // restart: the first tick is now 300 ms away again
    QTest::qWait(200);
    EXPECT_TRUE(wnd.events.empty());
    EXPECT_TRUE(wnd.IsTimerRunning(5));
    EXPECT_EQ(wnd.TimerInterval(5), 300);
    // Waits up to 2 s for exactly one tick.
    QTRY_COMPARE_WITH_TIMEOUT(wnd.events.size(), size_t(1), 2000);
    EXPECT_EQ(wnd.events[0], (Event{"timer", 5, 0}));

    // Re-arming with another interval keeps one timer.
    wnd.SetTimer(5, 20);
    // If rearming added a second timer, 110 ms at 20 ms would give about ten ticks instead of
    // about five, passing the bound of 6.
    wnd.SetTimer(5, 20);
    wnd.events.clear();
    QTest::qWait(110);
    EXPECT_LE(wnd.events.size(), 6u);
    EXPECT_TRUE(wnd.KillTimer(5));
    // Only the first kill finds a running timer.
    EXPECT_FALSE(wnd.KillTimer(5));
    EXPECT_FALSE(wnd.IsTimerRunning(5));
    wnd.events.clear();
    QTest::qWait(60);
    EXPECT_TRUE(wnd.events.empty());
    EXPECT_EQ(wnd.SetTimer(0, 10), 0u);
}

TEST(Timers, TestsCanFireATimerByHand) {
    QWidget host;
    RecordingDialog wnd;
    ASSERT_TRUE(wnd.Create(PageTemplate(), &host));
    // Delivers a timer event at once, with no interval and no SetTimer for id 24.
    wnd.FireTimer(24);
    EXPECT_EQ(wnd.events, (std::vector<Event>{{"timer", 24, 0}}));
}

TEST(MessageBoxes, TheResponderRecordsEveryCallAndAnswers) {
    std::vector<MessageBoxCall> calls;
    // The previous responder is kept and restored before the assertions, so a failing ASSERT_EQ
    // cannot leave this lambda, which holds calls by reference, installed.
    MessageBoxResponder old = SetMessageBoxResponder([&](const MessageBoxCall& c) {
        calls.push_back(c);
        // The low four bits of the flags select the button group: MB_YESNO is answered IDYES,
        // every other group IDOK.
        return (c.flags & 0xF) == MB_YESNO ? IDYES : IDOK;
    });
    EXPECT_EQ(MessageBox(nullptr, cp::A("确定要删除全部数字信道吗？"), nullptr, MB_YESNO | MB_ICONQUESTION),
              IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Failed to create file!", "error", MB_OK | MB_ICONERROR), IDOK);
    SetMessageBoxResponder(old);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, cp::A("确定要删除全部数字信道吗？"));
    EXPECT_EQ(calls[0].caption, "QV5208VivozeZiror"); // no caption: the application title
    EXPECT_EQ(calls[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(calls[1].caption, "error");
}

TEST(MessageBoxes, TheRealBoxShowsTheIconAndButtonsOfTheFlags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    int buttons = 0;
    // Queued with no delay, this lambda runs inside the message box's own event loop, where the
    // box is the active modal widget; if none is found the captured values stay at their defaults
    // and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MessageBox(nullptr, cp::A("确定？"), nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(title, QStringLiteral("QV5208VivozeZiror"));
    EXPECT_EQ(text, QString::fromUtf8("确定？"));
    EXPECT_EQ(buttons, 2);
}

// The question before edits are thrown away: three buttons, Yes first; Esc and the close box cancel.
TEST(MessageBoxes, TheRealYesNoCancelBoxAnswersEachWay) {
    // act is a plain function pointer: the capture-less lambdas in the table convert to it.
    struct Case {
        const char* name;
        void (*act)(QMessageBox& box);
        int expected;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, IDYES},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, IDNO},
        {"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, IDCANCEL},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](QMessageBox& box) { box.close(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int buttons = 0;
        bool yesIsDefault = false;
        // Captures locals by reference; safe because it runs inside MessageBox, before this
        // iteration ends.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            buttons = static_cast<int>(box->buttons().size());
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            c.act(*box);
        });
        EXPECT_EQ(MessageBox(nullptr, "Save?", nullptr, MB_YESNOCANCEL | MB_ICONQUESTION), c.expected);
        EXPECT_EQ(buttons, 3);
        EXPECT_TRUE(yesIsDefault);
    }
}

// A filter is description|pattern pairs ended by "||"; a description already holding its pattern
// in parentheses stays as it is, otherwise " (pattern)" is added, and ';' between patterns becomes
// a space.
TEST(FileDialogs, FiltersConvertToQtForm) {
    struct Case {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Config Files (*.bin)|*.bin||", {"Config Files (*.bin)"}},
        {"Config|*.bin|All files|*.*||", {"Config (*.bin)", "All files (*.*)"}},
        {"Images|*.bmp;*.png||", {"Images (*.bmp *.png)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ConvertFilter(c.filter), c.expected);
    }
    // The description arrives in the ANSI code page and comes out as Unicode.
    EXPECT_EQ(ConvertFilter(cp::A("配置文件(*.bin)|*.bin||")),
              QStringList{QString::fromUtf8("配置文件(*.bin)")});
}

TEST(FileDialogs, TheResponderSeesTheRequestAndThePathStaysNative) {
    FileDialogRequest seen;
    // A name outside GBK must come back byte for byte, not as '?'.
    const std::string path = "/tmp/\xF0\x9F\x93\xBB radio/ADData.bin";
    // The old responder is restored at the end of the test.
    FileDialogResponder old = SetFileDialogResponder([&](const FileDialogRequest& r) {
        seen = r;
        return FileDialogResult{true, path};
    });
    // false asks for a save dialog, shown as seen.open being false; OFN_OVERWRITEPROMPT becomes
    // overwritePrompt.
    CFileDialog save(false, "bin", "ADData.bin", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Config Files (*.bin)|*.bin||");
    // The request built by the constructor can be changed before DoModal, and the responder
    // receives it with the change.
    save.m_request.initialDir = "/opt/qv510/";
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), path);
    EXPECT_FALSE(seen.open);
    EXPECT_TRUE(seen.overwritePrompt);
    EXPECT_EQ(seen.defaultExt, "bin");
    EXPECT_EQ(seen.fileName, "ADData.bin");
    EXPECT_EQ(seen.initialDir, "/opt/qv510/");

    // A default-constructed result counts as a cancel: DoModal gives IDCANCEL and the path stays
    // empty.
    SetFileDialogResponder([](const FileDialogRequest&) { return FileDialogResult{}; });
    CFileDialog open(true, "bin", "*.bin");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), "");
    SetFileDialogResponder(old);
}

} // namespace
} // namespace uitest
