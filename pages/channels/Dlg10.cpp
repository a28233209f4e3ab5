#include "pages/channels/Dlg10.h"

#include "res/Dialogs.h"

CDlg10::CDlg10() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg10::~CDlg10() = default;

void CDlg10::InitScanPage() {}
void CDlg10::SaveData() {}
void CDlg10::RefreshData(int) {}
