#include "pages/settings/Dlg08.h"

#include "res/Dialogs.h"

CDlg08::CDlg08() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg08::~CDlg08() = default;

void CDlg08::InitCallLogPage() {}
void CDlg08::RefreshCallLogs() {}
void CDlg08::ResizeControls() {}
