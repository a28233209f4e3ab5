// Shared set-up of the settings page tests: a main form that records what the pages ask of it, a
// message-box sink, a fixed clock, and the pages built from their templates.
#pragma once

#include "core/App.h"
#include "image/ADData.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/QtText.h"
#include "res/dialogs/SettingsDialogs.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/PageTestHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace settings_test {

using testsupport::A;
using testsupport::As;
using testsupport::FakeMain;
using testsupport::HelpCall;
using testsupport::Items;
using testsupport::MessageSink;
using testsupport::SelectedText;
using testsupport::UserSelect;

// Records every message box and answers OK as a real box does to the window behind it: the box takes
// the keyboard focus while it is open (the page's edit loses it) and gives it back when it closes.
class FocusTakingMessageSink {
public:
    FocusTakingMessageSink() {
        m_previous = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
            calls.push_back(call);
            QWidget* behind = QApplication::activeWindow();
            QMessageBox box;
            box.setText(plat::AnsiToQString(call.text));
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.hide();
            if (behind) {
                behind->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(behind));
            }
            return plat::IDOK;
        });
    }
    ~FocusTakingMessageSink() { plat::SetMessageBoxResponder(m_previous); }
    FocusTakingMessageSink(const FocusTakingMessageSink&) = delete;
    FocusTakingMessageSink& operator=(const FocusTakingMessageSink&) = delete;

    std::vector<plat::MessageBoxCall> calls;

private:
    plat::MessageBoxResponder m_previous;
};

// A host window with the system settings page in it, shown and active so focus events arrive; the
// application object holds a zero image in the UI language given.
class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        theApp.m_nFreqRangeType = 2;
        theApp.ADData = ADData{};
        host = std::make_unique<QWidget>();
        host->resize(1100, 650);
        page = std::make_unique<CDlg01>();
        ASSERT_TRUE(page->Create(res::SystemSettingsTemplate(), host.get()));
        page->m_pMainDlg = &main;
        main.m_pDlg01 = page.get();
        page->ShowWindow(plat::SW_SHOW);
    }
    void TearDown() override {
        page.reset();
        host.reset();
    }

    // Shows the page in an active window: needed for focus notifications under the offscreen platform.
    void Activate() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // Runs the caption pass and a refresh from the current image, as the main form does at start.
    void InitAndRefresh(const std::string& language = "1") {
        theApp.m_strLanguageType = language;
        page->InitSystemPage();
        page->RefreshData();
    }

    ADSysUserSet& Sys() { return theApp.ADData.sysUserSet; }
    ADExtraSetting& Extra() { return theApp.ADData.extraSetting; }

    plat::ManualClock clock{2024, 3, 9, 8, 5, 7};
    plat::ScopedClock scopedClock{&clock};
    FakeMain main;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<CDlg01> page;
};

} // namespace settings_test
