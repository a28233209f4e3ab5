// A grid with a fixed row and column, a focus cell and a selection, saved as a PNG in the build folder
// for a look.
#include "grid_fixture.h"

#include <QPixmap>

using namespace gridtest;

// Builds a grid shaped like a message list and saves what the widget shows as a PNG; a grab that
// is one flat colour fails the test.
TEST_F(GridTest, Screenshot) {
    // 26 rows and 3 columns with one fixed row and column, rows 20 and columns 60 pixels high and
    // wide; columns 1 and 2 are then widened.
    Fill(26, 3, 1, 1, 20, 60);
    grid().SetColumnWidth(1, 220);
    grid().SetColumnWidth(2, 120);
    grid().SetItemText(0, 0, cp::A("序号").c_str());
    grid().SetItemText(0, 1, cp::A("消息内容").c_str());
    grid().SetItemText(0, 2, "Sender");
    const char* texts[] = {
        "Hi, Bob", "在路上，十分钟后到", "Meeting at 3 & 4",
        "",        "收到请回复",         "A text far too long to fit into its column, cut with an ellipsis"};
    for (int r = 1; r < 26; ++r) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d", r);
        grid().SetItemText(r, 0, number);
        // (r - 1) % 6 cycles through the six texts, so rows 1, 7, 13... get the first one and rows
        // 4, 10... get the empty one.
        grid().SetItemText(r, 1, cp::A(texts[(r - 1) % 6]).c_str());
        grid().SetItemText(r, 2, std::to_string(1000 + r).c_str());
    }
    // Called once every size is final, so the bars match the last column widths.
    grid().ResetScrollBars();
    grid().SetFocusCell(3, 1);
    grid().SetSelectedRange(5, 1, 6, 2);

    const QPixmap shot = page.widget()->grab();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.toImage();
    bool varied = false;
    // Samples every fifth pixel and stops at the first that differs from the top-left one.
    for (int y = 0; y < image.height() && !varied; y += 5)
        for (int x = 0; x < image.width() && !varied; x += 5)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(varied);
    EXPECT_TRUE(shot.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/grid_screenshot.png")));
}
