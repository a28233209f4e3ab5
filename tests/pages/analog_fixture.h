// Shared set-up of the analog channel page tests: a main form that records the help texts, message
// boxes and pop-up menus answered by script, the page built from its template in an active window,
// and an image to start from.
#pragma once

#include "core/App.h"
#include "image/ADData.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg05.h"
#include "platform/CodePage.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "res/dialogs/Dlg319.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/ImageFixture.h"
#include "tests/support/PageTestHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analog_test {

using namespace res::dlg319;

using testsupport::A;
using testsupport::As;
using testsupport::FakeMain;
using testsupport::HelpCall;
using testsupport::Items;
using testsupport::MessageSink;
using testsupport::SelectedText;
using testsupport::UserSelect;

// The bytes of two images that differ, as image offsets.
inline std::vector<std::size_t> Changed(const ADData& before, const ADData& after) {
    std::vector<std::size_t> out;
    const auto* a = reinterpret_cast<const std::uint8_t*>(&before);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&after);
    for (std::size_t i = 0; i < sizeof(ADData); ++i)
        if (a[i] != b[i])
            out.push_back(i);
    return out;
}

inline std::size_t RecordOffset(int row) {
    return kOffsetAnalogChannels + 48 * static_cast<std::size_t>(row);
}

class AnalogPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("1");
        SetBand(2);
        theApp.ADData = ADData{};
        host = std::make_unique<QWidget>();
        host->resize(1300, 700);
        page = std::make_unique<CDlg05>();
        ASSERT_TRUE(page->Create(res::AnalogChannelTemplate(), host.get()));
        page->m_pMainDlg = &main;
        main.m_pDlg05 = page.get();
        main.m_bAnalogPageShown = true;
        page->MoveWindow(0, 0, 1200, 650);
        page->ShowWindow(plat::SW_SHOW);
        page->ResizeControls();
    }
    void TearDown() override {
        plat::SetPopupMenuResponder(nullptr);
        page.reset();
        host.reset();
    }

    static void SetLanguage(const char* code) { theApp.m_strLanguageType = code; }
    static void SetBand(int band) {
        static constexpr double kLimits[3][2] = {{136, 174}, {350, 400}, {400, 470}};
        theApp.m_nFreqRangeType = band;
        theApp.m_dBandLow = kLimits[band][0];
        theApp.m_dBandHigh = kLimits[band][1];
        // The main form keeps its own copy of the band.
    }

    // Shows the page in an active window: needed for focus notifications under the offscreen platform.
    void Activate() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // What the main form does when it shows the page or loaded an image.
    void ShowPage() {
        page->InitChannelPage();
        page->RefreshChannelList();
        if (ClippedAnalogChannelCount(theApp.ADData) > 0) {
            page->ShowChannel(0);
            page->m_listChannels.SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        }
    }

    // An image with `n` channels "CH1".."CHn" whose RX words count up from 400.1 MHz.
    static void LoadChannels(int n) {
        theApp.ADData.analogHead.count = static_cast<std::uint16_t>(n);
        for (int i = 0; i < n; ++i) {
            ADAnalogChannel& r = theApp.ADData.analogChannels[i];
            StoreName(r.name, "CH" + std::to_string(i + 1));
            r.rxFrequency = 0x40010000u + static_cast<std::uint32_t>(i) * 0x100u;
            r.txFrequency = 0x41010000u + static_cast<std::uint32_t>(i) * 0x100u;
            r.rxTone = kToneOff;
            r.txTone = 0x0670;
            r.flags = 0x0A;
            r.tailRevert = 1;
            r.scanList = 0;
        }
    }

    ADAnalogChannel& Rec(int i) { return theApp.ADData.analogChannels[i]; }
    std::string Cell(int row, int col) { return page->m_listChannels.GetItemText(row, col); }
    int Rows() { return page->m_listChannels.GetItemCount(); }

    QTreeWidget* ListWidget() { return As<QTreeWidget>(page->m_listChannels); }
    // A click of the user on a row (the left or the right button).
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTreeWidget* list = ListWidget();
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), button, {}, r.center());
    }
    // The user puts the focus into an edit and types (over the whole text when `replace`).
    void TypeInto(plat::CEdit& edit, const char* text, bool replace = true) {
        edit.SetFocus();
        QLineEdit* line = As<QLineEdit>(edit);
        if (replace) {
            edit.SetSel(0, -1);
            QTest::keyClick(line, Qt::Key_Delete);
        }
        testsupport::TypeText(line, QString::fromUtf8(text));
    }
    // Answers the next pop-up menus with `command` (0 dismisses) and keeps what was shown.
    void AnswerMenu(plat::UINT command) {
        plat::SetPopupMenuResponder([this, command](const plat::PopupMenuCall& c) {
            menus.push_back(c);
            return command;
        });
    }
    // Right-clicks a row and lets the chosen command arrive.
    void MenuOnRow(int row, plat::UINT command) {
        AnswerMenu(command);
        ClickRow(row, Qt::RightButton);
        QCoreApplication::sendPostedEvents();
    }

    FakeMain main;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<CDlg05> page;
    std::vector<plat::PopupMenuCall> menus;
};

} // namespace analog_test
