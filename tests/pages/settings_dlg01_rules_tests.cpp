// The system settings page's input rules, typed as a user types them and put in by a refresh, and
// the password check that runs before a radio write.
#include "settings_fixture.h"

#include "image/Codecs.h"
#include "platform/AnsiText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <cstring>
#include <functional>

using namespace settings_test;
using namespace plat;

namespace {

class Dlg01RulesTest : public SettingsPageTest {
protected:
    void SetUp() override {
        SettingsPageTest::SetUp();
        InitAndRefresh();
        Activate();
    }

    // Focus into the edit, select everything and type.
    void Type(CEdit& edit, const char* keys) {
        edit.SetFocus();
        edit.SetSel(0, -1);
        QTest::keyClicks(edit.GetSafeHwnd(), keys);
    }
    // Types text with Chinese in it: letters as keys, every other character as an input method
    // commits it, one at a time.
    void TypeAt(CEdit& edit, const char* utf8) {
        QWidget* w = edit.GetSafeHwnd();
        for (const QChar ch : QString::fromUtf8(utf8)) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(w, ch.toLatin1());
                continue;
            }
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(w, &commit);
        }
    }
    void TypeText(CEdit& edit, const char* utf8) {
        edit.SetFocus();
        edit.SetSel(0, -1);
        TypeAt(edit, utf8);
    }
    int Caret(CEdit& edit) {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return start;
    }
};

} // namespace

TEST_F(Dlg01RulesTest, NumericEditsClampTheirText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case timeCases[] = {{"300", "255"},
                              {"-5", "0"},
                              {"abc", "0"},
                              {"007", "7"},
                              {"", ""},
                              {" 12 ", " 12 "},
                              {"99999999999999999999", "255"},
                              {"255", "255"}};
    UserSelect(page->m_cmbKeypadBacklight, 1);
    UserSelect(page->m_cmbMandown, 1);
    UserSelect(page->m_cmbWorkAlone, 1);
    for (CEdit* edit : {&page->m_edtKeypadDelay, &page->m_edtMandownTime, &page->m_edtWorkAloneTime}) {
        for (const Case& c : timeCases) {
            SCOPED_TRACE(testing::Message() << "edit " << edit->GetDlgCtrlID() << " text '" << c.text << "'");
            edit->SetWindowText(c.text);
            EXPECT_EQ(edit->GetWindowText(), c.shown);
        }
    }
    const Case gainCases[] = {{"45", "44"}, {"44", "44"}, {"0", "0"}, {"-1", "0"}, {"x", "0"}};
    for (CEdit* edit : {&page->m_edtDigitalMicGain, &page->m_edtAnalogMicGain}) {
        for (const Case& c : gainCases) {
            SCOPED_TRACE(testing::Message() << "edit " << edit->GetDlgCtrlID() << " text '" << c.text << "'");
            edit->SetWindowText(c.text);
            EXPECT_EQ(edit->GetWindowText(), c.shown);
        }
    }
}

TEST_F(Dlg01RulesTest, TypedValueIsClampedAndTheCaretGoesToTheStart) {
    UserSelect(page->m_cmbKeypadBacklight, 1);
    Type(page->m_edtKeypadDelay, "300");
    EXPECT_EQ(page->m_edtKeypadDelay.GetWindowText(), "255");
    EXPECT_EQ(Caret(page->m_edtKeypadDelay), 0);

    // The three-character limit holds what is typed.
    Type(page->m_edtKeypadDelay, "1234");
    EXPECT_EQ(page->m_edtKeypadDelay.GetWindowText(), "123");

    Type(page->m_edtDigitalMicGain, "45");
    EXPECT_EQ(page->m_edtDigitalMicGain.GetWindowText(), "44");
    Type(page->m_edtDigitalMicGain, "4a");
    EXPECT_EQ(page->m_edtDigitalMicGain.GetWindowText(), "4"); // digits only
}

TEST_F(Dlg01RulesTest, RadioIdRange) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {{"0", "1"},
                          {"16777215", "16777215"},
                          {"16776415", "16776415"},
                          {"16776416", "16776415"},
                          {"99999999", "16776415"},
                          {"-3", "1"},
                          {"12ab", "12"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page->m_edtRadioId.SetWindowText(c.text);
        EXPECT_EQ(page->m_edtRadioId.GetWindowText(), c.shown);
    }

    // Typed: the caret stays where the selection started.
    Type(page->m_edtRadioId, "99999999");
    EXPECT_EQ(page->m_edtRadioId.GetWindowText(), "16776415");
    EXPECT_EQ(Caret(page->m_edtRadioId), 8);
}

TEST_F(Dlg01RulesTest, RefreshAppliesTheRulesToStoredTexts) {
    struct Case {
        const char* what;
        const char* radioId;
        const char* deviceNameUtf8;
        const char* shownId;
        const char* shownNameUtf8;
    };
    const Case cases[] = {
        {"a radio ID of 0 reads 1", "0", "", "1", ""},
        {"an empty radio ID stays empty", "", "", "", ""},
        {"twelve digits are clamped", "123456789012", "", "16776415", ""},
        {"a long name is cut at 16 bytes", "5", "ABCDEFGHIJKLMNOPQRSTU", "5", "ABCDEFGHIJKLMNOP"},
        // The 16th byte would start a double-byte character: 15 bytes stay.
        {"no character is split", "5", "ABCDEFGHIJKLMNO中", "5", "ABCDEFGHIJKLMNO"},
        {"eight double-byte characters fit", "5", "一二三四五六七", "5", "一二三四五六七"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreIdText(Sys().radioId, c.radioId);
        std::memset(Sys().deviceName, 0, sizeof Sys().deviceName);
        std::memcpy(Sys().deviceName, c.deviceNameUtf8, std::strlen(c.deviceNameUtf8));
        page->RefreshData();
        EXPECT_EQ(page->m_edtRadioId.GetWindowText(), c.shownId);
        EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A(c.shownNameUtf8));
    }
}

// The device name takes 16 ANSI bytes, but its field 21 UTF-8 bytes: a Chinese character takes 2 of
// the one and 3 of the other. Typing and pasting stop where either would overflow, so the save
// stores exactly what the edit shows.
TEST_F(Dlg01RulesTest, DeviceNameTakesWhatItsFieldHolds) {
    struct Case {
        const char* what;
        const char* typed;
        const char* shownUtf8;
    };
    const Case cases[] = {
        {"the eighth Chinese character would not fit the field", "一二三四五六七八", "一二三四五六七"},
        {"sixteen letters fill the edit", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"six Chinese characters and three letters fill the field", "一二三四五六abcd", "一二三四五六abc"},
        {"blanks around the name are not stored", " 一二三四五六七 ", " 一二三四五六七 "},
        {"a refused character does not stop the next that fits", "一二三四五六ab中c", "一二三四五六abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeText(page->m_edtDeviceName, c.typed);
        EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A(c.shownUtf8));
        page->SaveData();
        EXPECT_EQ(ReadName(Sys().deviceName), cp::Trim(A(c.shownUtf8)));
    }

    // Pasted text is cut to what fits.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("一二三四五六七八九"));
    page->m_edtDeviceName.SetFocus();
    page->m_edtDeviceName.SetSel(0, -1);
    QTest::keyClick(page->m_edtDeviceName.GetSafeHwnd(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A("一二三四五六七"));

    // A stored name that fills the field is shown whole; a letter more is refused, a deletion taken.
    page->m_edtDeviceName.SetWindowText(A("一二三四五六七"));
    page->m_edtDeviceName.SetSel(7, 7);
    TypeAt(page->m_edtDeviceName, "x");
    EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A("一二三四五六七"));
    QTest::keyClick(page->m_edtDeviceName.GetSafeHwnd(), Qt::Key_Backspace);
    TypeAt(page->m_edtDeviceName, "xy");
    EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A("一二三四五六xy"));
}

TEST_F(Dlg01RulesTest, SwitchesGovernTheirEdits) {
    page->m_edtKeypadDelay.SetWindowText("12");
    UserSelect(page->m_cmbKeypadBacklight, 1);
    EXPECT_TRUE(page->m_edtKeypadDelay.IsWindowEnabled());
    UserSelect(page->m_cmbKeypadBacklight, 2); // Always On disables as OFF does
    EXPECT_FALSE(page->m_edtKeypadDelay.IsWindowEnabled());
    EXPECT_EQ(page->m_edtKeypadDelay.GetWindowText(), "12");

    UserSelect(page->m_cmbMandown, 1);
    EXPECT_TRUE(page->m_edtMandownTime.IsWindowEnabled());
    UserSelect(page->m_cmbMandown, 0);
    EXPECT_FALSE(page->m_edtMandownTime.IsWindowEnabled());
    UserSelect(page->m_cmbWorkAlone, 1);
    EXPECT_TRUE(page->m_edtWorkAloneTime.IsWindowEnabled());
    UserSelect(page->m_cmbWorkAlone, 0);
    EXPECT_FALSE(page->m_edtWorkAloneTime.IsWindowEnabled());
}

TEST_F(Dlg01RulesTest, BacklightAlwaysOnTurnsKeypadLockOff) {
    UserSelect(page->m_cmbKeypadLock, 1);
    UserSelect(page->m_cmbBacklightTime, 3);
    EXPECT_EQ(page->m_cmbKeypadLock.GetCurSel(), 1);
    UserSelect(page->m_cmbBacklightTime, 5);
    EXPECT_EQ(page->m_cmbKeypadLock.GetCurSel(), 0);
    // The lock may be switched on again afterwards.
    EXPECT_TRUE(page->m_cmbKeypadLock.IsWindowEnabled());
    UserSelect(page->m_cmbKeypadLock, 1);
    EXPECT_EQ(page->m_cmbKeypadLock.GetCurSel(), 1);
}

TEST_F(Dlg01RulesTest, CpsEncryptAndItsPasswordEdits) {
    MessageSink boxes;
    UserSelect(page->m_cmbCpsEncrypt, 1);
    EXPECT_TRUE(page->m_edtCpsPassword.IsWindowEnabled());
    EXPECT_TRUE(page->m_edtCpsPasswordAgain.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &page->m_edtCpsPassword);
    ASSERT_FALSE(main.help.empty());
    EXPECT_EQ(main.help.back().title, "Cps password");

    // Leaving the first edit empty switches encryption off again.
    page->m_edtCpsPasswordAgain.SetWindowText("55");
    page->m_edtRadioId.SetFocus();
    EXPECT_EQ(page->m_cmbCpsEncrypt.GetCurSel(), 0);
    EXPECT_FALSE(page->m_edtCpsPassword.IsWindowEnabled());
    EXPECT_FALSE(page->m_edtCpsPasswordAgain.IsWindowEnabled());
    EXPECT_EQ(page->m_edtCpsPasswordAgain.GetWindowText(), "");

    // A typed password survives leaving the edit; Disable clears and disables both.
    UserSelect(page->m_cmbCpsEncrypt, 1);
    QTest::keyClicks(page->m_edtCpsPassword.GetSafeHwnd(), "12a3");
    EXPECT_EQ(page->m_edtCpsPassword.GetWindowText(), "123");
    page->m_edtRadioId.SetFocus();
    EXPECT_EQ(page->m_cmbCpsEncrypt.GetCurSel(), 1);
    UserSelect(page->m_cmbCpsEncrypt, 0);
    EXPECT_EQ(page->m_edtCpsPassword.GetWindowText(), "");
    EXPECT_FALSE(page->m_edtCpsPassword.IsWindowEnabled());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(Dlg01RulesTest, PasswordConsistency) {
    struct Case {
        const char* what;
        int encrypt;
        const char* first;
        const char* second;
        bool passes;
    };
    const Case cases[] = {
        {"equal", 1, "1234", "1234", true},
        {"blanks around do not count", 1, "1234", " 1234 ", true},
        {"both empty", 1, "", "", true},
        {"different", 1, "1234", "4321", false},
        {"one digit more", 1, "1234", "12345", false},
        {"Disable always passes", 0, "1", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSink boxes;
        page->m_cmbCpsEncrypt.SetCurSel(c.encrypt);
        page->m_edtCpsPassword.EnableWindow(true);
        page->m_edtCpsPasswordAgain.EnableWindow(true);
        page->m_edtCpsPassword.SetWindowText(c.first);
        page->m_edtCpsPasswordAgain.SetWindowText(c.second);
        page->m_edtRadioId.SetFocus();
        EXPECT_EQ(page->CheckPasswordConsistency(), c.passes);
        if (c.passes) {
            EXPECT_TRUE(boxes.calls.empty());
        } else {
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text, "The passwords entered twice are inconsistent !");
            EXPECT_EQ(boxes.calls[0].caption, kAppTitle);
            EXPECT_EQ(boxes.calls[0].flags, MB_OK);
            EXPECT_EQ(CWnd::GetFocus(), &page->m_edtCpsPassword);
            // Nothing is cleared.
            EXPECT_EQ(page->m_edtCpsPasswordAgain.GetWindowText(), c.second);
        }
    }

    // Chinese UI: the Chinese message, also when the check runs on leaving the second edit.
    theApp.m_strLanguageType = "0";
    MessageSink boxes;
    page->m_cmbCpsEncrypt.SetCurSel(1);
    page->m_edtCpsPassword.SetWindowText("1");
    page->m_edtCpsPasswordAgain.SetWindowText("2");
    page->m_edtCpsPasswordAgain.SetFocus();
    page->m_edtRadioId.SetFocus();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, A("两次输入密码不一致！"));
    EXPECT_EQ(CWnd::GetFocus(), &page->m_edtCpsPassword);
}

// A message box takes the focus from the edit the user is in. With the second password edit
// focused, that edit's leave check must not run again for the box (nor for the check moving the
// focus to the first password edit afterwards): the user sees the message once.
TEST_F(Dlg01RulesTest, OneMessagePerPasswordCheck) {
    page->m_cmbCpsEncrypt.SetCurSel(1);
    page->m_edtCpsPassword.EnableWindow(true);
    page->m_edtCpsPasswordAgain.EnableWindow(true);
    page->m_edtCpsPassword.SetWindowText("1234");
    page->m_edtCpsPasswordAgain.SetWindowText("4321");

    // The write's check while the user is still in the second edit.
    {
        page->m_edtCpsPasswordAgain.SetFocus();
        FocusTakingMessageSink boxes;
        EXPECT_FALSE(page->CheckPasswordConsistency());
        EXPECT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtCpsPassword);
    }
    // The leave check itself, when the user moves on from the second edit.
    {
        page->m_edtCpsPasswordAgain.SetFocus();
        FocusTakingMessageSink boxes;
        page->m_edtRadioId.SetFocus();
        EXPECT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(CWnd::GetFocus(), &page->m_edtCpsPassword);
    }
    // The next time the user leaves the second edit the check runs again.
    {
        page->m_edtCpsPasswordAgain.SetFocus();
        FocusTakingMessageSink boxes;
        QTest::keyClick(page->m_edtCpsPasswordAgain.GetSafeHwnd(), Qt::Key_Tab);
        EXPECT_EQ(boxes.calls.size(), 1u);
    }
}

TEST_F(Dlg01RulesTest, GpsGovernsItsReportControls) {
    page->m_chkGps.SetCheck(BST_CHECKED);
    page->m_chkReportVoice.SetCheck(BST_CHECKED);
    QCheckBox* gps = As<QCheckBox>(page->m_chkGps);
    ASSERT_NE(gps, nullptr);
    QTest::mouseClick(gps, Qt::LeftButton);
    EXPECT_EQ(page->m_chkGps.GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(page->m_chkReportVoice.IsWindowEnabled());
    EXPECT_FALSE(page->m_chkReportData.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbReportCycle.IsWindowEnabled());
    EXPECT_EQ(page->m_chkReportVoice.GetCheck(), BST_CHECKED); // disabled, not cleared
    QTest::mouseClick(gps, Qt::LeftButton);
    EXPECT_TRUE(page->m_chkReportVoice.IsWindowEnabled());
    EXPECT_TRUE(page->m_chkReportData.IsWindowEnabled());
    EXPECT_TRUE(page->m_cmbReportCycle.IsWindowEnabled());
}

TEST_F(Dlg01RulesTest, HelpHints) {
    UserSelect(page->m_cmbKeypadBacklight, 1);
    UserSelect(page->m_cmbWorkAlone, 1);
    struct Case {
        const char* language;
        std::function<void()> act;
        const char* title;
        const char* line1;
    };
    auto focus = [this](CEdit& e) {
        return [&e, this] {
            page->m_edtSpkGain.SetFocus();
            e.SetFocus();
        };
    };
    auto drop = [](CComboBox& c) {
        return [&c] {
            QComboBox* box = As<QComboBox>(c);
            box->showPopup();
            box->hidePopup();
        };
    };
    const Case cases[] = {
        {"1", focus(page->m_edtKeypadDelay), "Keypad backlight delay time", "/s, Min. 1s, Max.255s"},
        {"0", focus(page->m_edtWorkAloneTime), "单独工作触发时间", "单位为分钟，最小1分钟，最大255分钟"},
        {"1", focus(page->m_edtRadioId), "Radio ID", "Range from 1-16776415, or 16777215"},
        {"0", focus(page->m_edtDeviceName), "终端名字-专网", "终端命名，限定8个汉字或者16个字母"},
        {"1", focus(page->m_edtDeviceName), "Device name-DMR", "Max. 16 letters"},
        {"1", focus(page->m_edtDigitalMicGain), "Digital mic gain",
         "Range: 0 - 44, recommend value to be 18"},
        {"1", drop(page->m_cmbTot), "TOT", "Select TOT"},
        {"0", drop(page->m_cmbKeypadBacklight), "按键背光", "请选择按键背光"},
        {"1", drop(page->m_cmbSos), "SOS setting", "Select SOS setting"},
        {"2", drop(page->m_cmbCpsEncrypt), "写频加密", "请选择写频加密"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title);
        theApp.m_strLanguageType = c.language;
        main.help.clear();
        c.act();
        ASSERT_FALSE(main.help.empty());
        const HelpCall& h = main.help.back();
        EXPECT_EQ(h.title, A(c.title));
        EXPECT_EQ(h.line1, A(c.line1));
        EXPECT_EQ(h.line2, "");
        EXPECT_EQ(h.line3, "");
        EXPECT_EQ(h.line4, "");
    }

    // The SPK gain edit shows a title alone; a few controls show nothing.
    theApp.m_strLanguageType = "1";
    main.help.clear();
    page->m_edtRadioId.SetFocus();
    page->m_edtSpkGain.SetFocus();
    ASSERT_FALSE(main.help.empty());
    EXPECT_EQ(main.help.back().title, "Register value of RF4819, default 0xB3B3");
    EXPECT_EQ(main.help.back().line1, "");
    main.help.clear();
    for (CComboBox* c : {&page->m_cmbSmsMode, &page->m_cmbRadioLanguage, &page->m_cmbFreqRange,
                         &page->m_cmbReportCycle, &page->m_cmbHeadphoneVolume})
        drop (*c)();
    EXPECT_TRUE(main.help.empty());

    // Without the main form the page stays quiet.
    page->m_pMainDlg = nullptr;
    page->m_edtRadioId.SetFocus();
    drop(page->m_cmbTot)();
    EXPECT_TRUE(main.help.empty());
}
