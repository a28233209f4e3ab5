// Fits a page's font to the dialog units its template is laid out in.
#pragma once

class QWidget;

namespace settings_font {

// The templates place controls in dialog units of 6 x 13 pixels, the metrics of the font the pages
// were designed with. A wider desktop font overflows the labels and check boxes, so the page's font
// is made smaller, one pixel at a time, until its average character is at most about 6 pixels wide
// and its line at most 13 pixels high (never below 8 pixels). A font that fits is left alone.
void FitToDialogUnits(QWidget* page);

} // namespace settings_font
