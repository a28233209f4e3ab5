// Screenshots of the pages for a look: grabbed, checked that they rendered, saved as PNG files in the
// test's build folder.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

// Grabs `w`, checks that the picture is wider than `widerThan` pixels and is not a single colour
// (something was drawn), and saves it as `name` in the build folder.
inline void SaveScreenshot(QWidget* w, const QString& name, int widerThan) {
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    ASSERT_GT(shot.width(), widerThan);
    const QImage image = shot.toImage();
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(varied);
    EXPECT_TRUE(shot.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/") + name));
}

} // namespace testsupport
