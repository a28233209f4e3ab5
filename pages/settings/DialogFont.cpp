#include "pages/settings/DialogFont.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QWidget>

namespace settings_font {

namespace {

// The framework derives its horizontal dialog unit from the average width of the 52 Latin letters.
double AverageLetterWidth(const QFont& font) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

} // namespace

void FitToDialogUnits(QWidget* page) {
    if (!page)
        return;
    constexpr double kMaxAverage = 6.25; // base unit 6, rounded the framework's way
    constexpr double kMaxHeight = 13.0;
    constexpr int kMinPixels = 8;
    QFont font = page->font();
    int pixels = QFontInfo(font).pixelSize();
    bool changed = false;
    while (pixels > kMinPixels &&
           (AverageLetterWidth(font) > kMaxAverage || QFontMetricsF(font).height() > kMaxHeight)) {
        font.setPixelSize(--pixels);
        changed = true;
    }
    if (changed)
        page->setFont(font);
}

} // namespace settings_font
