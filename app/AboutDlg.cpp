/*
 * Builds the About box from its resource template with the key filter turned off, and on init
 * gives the application's window icon, at 32 by 32 pixels, to the first label with no text.
 */
#include "app/AboutDlg.h"

#include "res/dialogs/MainDialogs.h"

#include <QApplication>
#include <QLabel>

CAboutDlg::CAboutDlg() : plat::CDialog(res::AboutBoxTemplate()) {
    SetKeyFilter(false);
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The first static of the template is the application icon.
    if (QWidget* w = widget()) {
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
                // Only the first label with no text gets the icon; any later empty labels stay as
                // the template made them.
                break;
            }
        }
    }
    return true;
}
