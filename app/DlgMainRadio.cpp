// The main form's commands of the radio link. They are completed with the link; until then they do
// nothing and the information query reports that nothing was started.
#include "app/DlgMain.h"

bool CDlgMain::QueryRadioInfo() { return false; }
void CDlgMain::OnCommunicationPort() {}
void CDlgMain::OnReadFromRadio() {}
void CDlgMain::OnWriteToRadio() {}
void CDlgMain::OnUpgradeApp() {}
