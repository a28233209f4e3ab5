// The grid's window: a QAbstractScrollArea whose viewport the grid paints, and which hands paint,
// size, key, wheel, hover, font, palette and scroll-bar events to its CGridCtrl. It keeps no state of
// the table; without a grid it paints an empty area. Where the style leaves gaps between the frame
// and the scroll bars, it paints them in the grid's background colour.
#pragma once

#include <QAbstractScrollArea>
#include <QRegion>

class CGridCtrl;

namespace grid {

class GridWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridWidget(QWidget* parent = nullptr);
    ~GridWidget() override;

    CGridCtrl* grid() const { return m_grid; }
    void setGrid(CGridCtrl* grid);
    // The bar's track position: during a drag the position the user is dragging to.
    int trackPosition(bool vertical) const;
    // What lies outside the frame and the scroll bars: nothing, unless the style frames only the
    // viewport; then the gaps between the frame and the bars, and the corner between the bars.
    QRegion gapsBesideBars() const;
    // Moves the focus on to the next control of the dialog (the framework's WM_NEXTDLGCTL).
    void focusNextControl() { QAbstractScrollArea::focusNextPrevChild(true); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void onBarAction(bool vertical, int action);
    void onBarReleased(bool vertical);

    CGridCtrl* m_grid = nullptr;
    int m_trackPos[2] = {0, 0};
    bool m_inBarAction[2] = {false, false};
};

} // namespace grid
