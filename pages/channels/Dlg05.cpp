#include "pages/channels/Dlg05.h"

#include "res/Dialogs.h"

CDlg05::CDlg05() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg05::~CDlg05() = default;

void CDlg05::InitChannelPage() {}
void CDlg05::RefreshChannelList() {}
void CDlg05::ShowChannel(int) {}
void CDlg05::SaveData(int, int) {}
void CDlg05::SavePage() {}
void CDlg05::ResizeControls() {}
bool CDlg05::CheckChannelNameUnique() {
    return true;
}
