#include "pages/channels/Dlg06.h"

#include "res/Dialogs.h"

CDlg06::CDlg06() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg06::~CDlg06() = default;

void CDlg06::InitZonePage() {}
void CDlg06::SaveData() {}
void CDlg06::RefreshZones() {}
