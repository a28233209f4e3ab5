#include "pages/settings/Dlg07.h"

#include "res/Dialogs.h"

CDlg07::CDlg07() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg07::~CDlg07() = default;

void CDlg07::InitMessagePage() {}
void CDlg07::SaveData() {}
void CDlg07::RefreshMessages() {}
