/*
 * Asks for the programming password in a modal dialog. OnInitDialog masks the edit and sets the
 * captions for the UI language, and OnCommand sends the OK click to OnBnClickedOk. OnBnClickedOk
 * stores the trimmed text in the application object and closes with IDOK.
 */
#include "link/DlgPassword.h"

#include "core/App.h"
#include "core/PasswordRule.h"
#include "link/LinkServices.h"
#include "link/QueryReply.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/dialogs/LinkDialogs.h"

using namespace res::dlg329;

CDlgPassword::CDlgPassword(QWidget* owner)
    : plat::CDialog(res::PasswordTemplate(), plat::CWnd::FromHandle(owner)) {}

void CDlgPassword::DoDataExchange(plat::CDataExchange* pDX) {
    plat::CDialog::DoDataExchange(pDX);
    plat::DDX_Control(pDX, IDC_EDIT_PASSWORD, m_editPassword);
}

bool CDlgPassword::OnInitDialog() {
    plat::CDialog::OnInitDialog();
    m_editPassword.SetPasswordChar('*');
    // Digits alone, pasted as well as typed: the typed password goes out in the opening command.
    m_editPassword.SetTypingRule(PasswordEditAccepts);
    // Language code "1" gives the English texts and any other code keeps the Chinese ones; only
    // the English branch sets the window title.
    if (linksvc::LanguageType() == "1") {
        SetWindowText("Password");
        SetDlgItemText(IDC_STATIC_PASSWORD, "Cps password");
        SetDlgItemText(IDC_BTN_OK, "OK");
    } else {
        SetDlgItemText(IDC_STATIC_PASSWORD, cp::A("读写频密码"));
        SetDlgItemText(IDC_BTN_OK, cp::A("确定"));
    }
    return true;
}

void CDlgPassword::OnCommand(int id, int code) {
    if (code == plat::BN_CLICKED && id == IDC_BTN_OK) {
        OnBnClickedOk();
        return;
    }
    plat::CDialog::OnCommand(id, code);
}

void CDlgPassword::OnBnClickedOk() {
    const std::string password = cp::Trim(m_editPassword.GetWindowText());
    // An empty or all-blank entry keeps the dialog open behind a message box, and nothing is
    // stored.
    if (password.empty()) {
        plat::MessageBox(GetSafeHwnd(), cp::A("不能为空！"));
        return;
    }
    // The trimmed text, not the raw one, is what linksvc::TypedPassword returns afterwards.
    theApp.m_strPassword = password;
    EndDialog(plat::IDOK);
}
