#include "pages/settings/Dlg03.h"

#include "res/Dialogs.h"

CDlg03::CDlg03() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg03::~CDlg03() = default;

void CDlg03::InitRxGroupPage() {}
void CDlg03::SaveData() {}
void CDlg03::RefreshRxGroups() {}
