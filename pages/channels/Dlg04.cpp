#include "pages/channels/Dlg04.h"

#include "res/Dialogs.h"

CDlg04::CDlg04() : plat::CDialog(*res::PlaceholderPageTemplate(IDD)) {}

CDlg04::~CDlg04() = default;

void CDlg04::InitChannelPage() {}
void CDlg04::RefreshChannelList() {}
void CDlg04::ShowChannel(int) {}
void CDlg04::SaveData(int, int) {}
void CDlg04::SavePage() {}
void CDlg04::ResizeControls() {}
bool CDlg04::CheckChannelNameUnique() {
    return true;
}
