#include "pages/channels/Dlg11.h"

#include "res/Dialogs.h"

CDlg11::CDlg11() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg11::~CDlg11() = default;

void CDlg11::InitRoamPage() {}
void CDlg11::SaveData() {}
void CDlg11::RefreshData(int) {}
