// What the radio link takes from the application object and the layer, in one place.
#pragma once

#include <optional>
#include <string>

class QWidget;
class LinkChannelPage;

namespace linksvc {

// UI language code of the application ("1" English).
const std::string& LanguageType();
// The COM port chosen in the port dialog, -1 when none.
int ComPort();
// The password typed into the password dialog last.
std::string TypedPassword();
// Whether log lines reach the log now.
bool LogEnabled();
// Appends one time-stamped line (ANSI, beginning with a comma) to the log.
void WriteLog(const std::string& text);
// CPS encryption byte of the image being edited is on.
bool CpsEncryptionOn();
// The digital, then the analog channel page's check that no two channels share a name (each page
// says what is wrong); a page that does not exist passes.
bool ChannelNamesUnique(LinkChannelPage* digital, LinkChannelPage* analog);
// A modal window (message box, dialog, file dialog) is showing now.
bool ModalWindowShowing();
// The Open dialog of the firmware upgrade: extension "bin", proposed name "*.bin", initial folder the
// executable's; the chosen native path, or nothing on Cancel.
std::optional<std::string> ChooseOpenFile(QWidget* owner, const std::string& ansiFilter);

} // namespace linksvc
