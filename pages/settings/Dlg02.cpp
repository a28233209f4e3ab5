#include "pages/settings/Dlg02.h"

#include "res/Dialogs.h"

CDlg02::CDlg02() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg02::~CDlg02() = default;

void CDlg02::InitContactPage() {}
void CDlg02::RefreshContacts() {}
void CDlg02::ShowGroupContact(int) {}
void CDlg02::SaveData() {}
void CDlg02::ResizeControls() {}
