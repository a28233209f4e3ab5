#include "pages/settings/Dlg12.h"

#include "res/Dialogs.h"

CDlg12::CDlg12() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg12::~CDlg12() = default;

void CDlg12::InitRemotePage() {}
void CDlg12::SaveData() {}
void CDlg12::RefreshData() {}
