// The port and password dialogs as built from their templates: every named control where the
// template puts it, and captioned in the UI language when the dialog opens.
#include "core/App.h"
#include "link/DlgPassword.h"
#include "link/DlgSetComPort.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"
#include "res/dialogs/LinkDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace {

// The expected kind and rectangle (x, y, width, height) of one control, found in the template by
// its id.
struct NamedControl {
    int id;
    plat::ControlKind kind;
    int x, y, cx, cy;
};

// The counts are compared first so that an extra or missing control fails the test. The rectangle
// is compared as a single array so a mismatch reports all four numbers together.
void ExpectControls(const plat::DialogTemplate& tpl, std::initializer_list<NamedControl> named) {
    ASSERT_EQ(tpl.controls.size(), named.size());
    for (const NamedControl& n : named) {
        SCOPED_TRACE(n.id);
        const auto it = std::find_if(tpl.controls.begin(), tpl.controls.end(),
                                     [&](const plat::ControlTemplate& c) { return c.id == n.id; });
        ASSERT_NE(it, tpl.controls.end());
        EXPECT_EQ(it->kind, n.kind);
        EXPECT_EQ((std::array<int, 4>{it->x, it->y, it->cx, it->cy}),
                  (std::array<int, 4>{n.x, n.y, n.cx, n.cy}));
    }
}

TEST(LinkDialogTemplates, EveryNamedControlIsWhereTheTemplatePutsIt) {
    using namespace res::dlg328;
    // Each template must carry its own dialog id as well as the controls listed.
    EXPECT_EQ(res::SetComPortTemplate().id, res::IDD_DLG_SET_COM_PORT);
    ExpectControls(res::SetComPortTemplate(),
                   {
                       {IDC_BTN_OK, plat::ControlKind::Button, 73, 126, 60, 20},
                       {IDC_BTN_CANCEL, plat::ControlKind::Button, 181, 126, 60, 20},
                       {IDC_STATIC_PORT, plat::ControlKind::Static, 74, 57, 80, 8},
                       {IDC_COMBO_PORT, plat::ControlKind::ComboBox, 160, 55, 52, 13},
                   });
    EXPECT_EQ(res::PasswordTemplate().id, res::IDD_DLG_PASSWORD);
    ExpectControls(res::PasswordTemplate(),
                   {
                       {res::dlg329::IDC_BTN_OK, plat::ControlKind::Button, 134, 107, 60, 20},
                       {res::dlg329::IDC_STATIC_PASSWORD, plat::ControlKind::Static, 80, 60, 72, 8},
                       {res::dlg329::IDC_EDIT_PASSWORD, plat::ControlKind::Edit, 158, 58, 76, 12},
                   });
}

// Runs `dlg` modally and returns its title and the texts of `ids` as the dialog opened (UTF-8).
std::map<int, std::string> OpenedTexts(plat::CDialog& dlg, std::initializer_list<int> ids) {
    // Key 0 holds the window title, which assumes no control listed has id 0.
    std::map<int, std::string> texts;
    // The responder runs when the dialog is shown modally, reads its texts while it is open, and
    // answers IDCANCEL so the dialog closes without acting.
    plat::SetModalResponder([&](plat::CDialog& shown) {
        texts[0] = cp::AnsiToUtf8(shown.GetWindowText());
        for (int id : ids)
            texts[id] = cp::AnsiToUtf8(shown.GetDlgItemText(id));
        return static_cast<int>(plat::IDCANCEL);
    });
    dlg.DoModal();
    // Clearing the responder keeps it from answering dialogs opened later by other tests.
    plat::SetModalResponder({});
    return texts;
}

TEST(LinkDialogCaptions, BothDialogsFollowTheUiLanguage) {
    struct Case {
        const char* language;
        std::map<int, std::string> port, password;
    };
    using namespace res;
    // Language "1" gives English captions and "0" gives Chinese ones. The static label need not
    // match the title; the password dialog's label differs from its title in both languages.
    const Case cases[] = {
        {"1",
         {{0, "Communication port"},
          {dlg328::IDC_STATIC_PORT, "Communication port"},
          {dlg328::IDC_BTN_OK, "OK"},
          {dlg328::IDC_BTN_CANCEL, "Cancel"}},
         {{0, "Password"}, {dlg329::IDC_STATIC_PASSWORD, "Cps password"}, {dlg329::IDC_BTN_OK, "OK"}}},
        {"0",
         {{0, "通信端口"},
          {dlg328::IDC_STATIC_PORT, "通信端口"},
          {dlg328::IDC_BTN_OK, "确定"},
          {dlg328::IDC_BTN_CANCEL, "取消"}},
         {{0, "密码"}, {dlg329::IDC_STATIC_PASSWORD, "读写频密码"}, {dlg329::IDC_BTN_OK, "确定"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the dialogs are constructed and opened, since the captions
        // are expected to follow the setting in force when the dialog opens.
        theApp.m_strLanguageType = c.language;
        CDlgSetComPort port;
        EXPECT_EQ(OpenedTexts(port, {dlg328::IDC_STATIC_PORT, dlg328::IDC_BTN_OK, dlg328::IDC_BTN_CANCEL}),
                  c.port);
        CDlgPassword password;
        EXPECT_EQ(OpenedTexts(password, {dlg329::IDC_STATIC_PASSWORD, dlg329::IDC_BTN_OK}), c.password);
    }
}

} // namespace
