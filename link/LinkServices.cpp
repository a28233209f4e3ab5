/*
 * Thin accessors that forward to the global application object theApp, plus the channel-name
 * check, the modal-window test through QApplication and the firmware Open dialog built on
 * plat::RunFileDialog.
 */
#include "link/LinkServices.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "platform/FileDialog.h"
#include "platform/Paths.h"

#include <QApplication>

namespace linksvc {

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
    // Only the value 1 counts as on; any other value is off.
    return theApp.ADData.sysUserSet.programPasswordOn == 1;
}

bool ChannelNamesUnique(LinkChannelPage* digital, LinkChannelPage* analog) {
    // The digital page is checked first, and its failure ends the check, so the analog page's
    // check and its message do not run.
    if (digital && !digital->CheckChannelNameUnique())
        return false;
    if (analog && !analog->CheckChannelNameUnique())
        return false;
    return true;
}

bool ModalWindowShowing() {
    return QApplication::activeModalWidget() != nullptr;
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
