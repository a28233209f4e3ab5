#include "pages/settings/Dlg09.h"

#include "res/Dialogs.h"

CDlg09::CDlg09() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg09::~CDlg09() = default;

void CDlg09::InitEncryptPage() {}
void CDlg09::SaveData() {}
void CDlg09::RefreshData() {}
