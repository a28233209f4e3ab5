#include "pages/settings/Dlg13.h"

#include "res/Dialogs.h"

CDlg13::CDlg13() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg13::~CDlg13() = default;

void CDlg13::InitButtonPage() {}
void CDlg13::SaveData() {}
void CDlg13::RefreshData() {}
