#include "link/LinkServices.h"

#include "core/App.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/FileDialog.h"
#include "platform/Paths.h"

#include <QApplication>

namespace linksvc {

namespace {
constexpr int kMachineInfoReadButton = 1314;
} // namespace

const std::string& LanguageType() {
    return theApp.m_strLanguageType;
}

int ComPort() {
    return theApp.m_nComPort;
}

std::string TypedPassword() {
    return theApp.m_strPassword;
}

bool LogEnabled() {
    return theApp.IsLogOpen();
}

void WriteLog(const std::string& text) {
    theApp.WriteLogLine(text);
}

bool CpsEncryptionOn() {
    return theApp.ADData.sysUserSet.programPasswordOn == 1;
}

bool ChannelNamesUnique(CDlg04* digital, CDlg05* analog) {
    if (digital && !digital->CheckChannelNameUnique())
        return false;
    if (analog && !analog->CheckChannelNameUnique())
        return false;
    return true;
}

bool ModalWindowShowing() {
    return QApplication::activeModalWidget() != nullptr;
}

void EnableMachineInfoRead(CDlgMachineInfo* page, bool enable) {
    if (!page)
        return;
    if (plat::CWnd* button = page->GetDlgItem(kMachineInfoReadButton))
        button->EnableWindow(enable);
}

std::optional<std::string> ChooseOpenFile(QWidget* owner, const std::string& ansiFilter) {
    plat::FileDialogRequest request;
    request.open = true;
    request.defaultExt = "bin";
    request.fileName = "*.bin";
    request.filter = ansiFilter;
    request.initialDir = plat::GetExeDirectory();
    request.owner = owner;
    const plat::FileDialogResult result = plat::RunFileDialog(request);
    if (!result.ok)
        return std::nullopt;
    return result.path;
}

} // namespace linksvc
