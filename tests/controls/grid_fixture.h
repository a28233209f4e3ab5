// A page holding one grid control built from its template, that records the grid's notifications
// and answers them as a test says; the grid records its edit requests and repaint requests.
#pragma once

#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"
#include "platform/Dialog.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace gridtest {

using namespace plat;

enum : int { kGridId = 1330, kLabelId = 1331, kAfterId = 1332 };

inline const DialogTemplate& GridPageTemplate() {
    static const DialogTemplate tpl{
        901,
        300,
        200,
        "Grid page",
        {
            {kLabelId, ControlKind::Static, 4, 2, 80, 8, WS_VISIBLE, "Drafts"},
            {kGridId, ControlKind::Custom, 4, 12, 280, 150, WS_VISIBLE | WS_TABSTOP, nullptr, "MFCGridCtrl"},
            {kAfterId, ControlKind::Edit, 4, 170, 80, 12, WS_VISIBLE | WS_TABSTOP, nullptr},
        },
    };
    return tpl;
}

// One notification as the owner saw it.
struct Note {
    int id = 0;
    int code = 0;
    int row = -1;
    int col = -1;
    friend bool operator==(const Note&, const Note&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const Note& n) {
    return os << "{code " << n.code << ", (" << n.row << "," << n.col << ")}";
}
// Notes without the id, for tables of expected sequences.
inline Note N(int code, int row, int col) {
    return {kGridId, code, row, col};
}

// The edit requests the grid made (OnEditCell), and every repaint it asked for.
class RecordingGrid : public CGridCtrl {
public:
    struct EditRequest {
        int row, col;
        UINT ch;
        friend bool operator==(const EditRequest&, const EditRequest&) = default;
    };
    std::vector<EditRequest> edits;
    std::vector<CRect> invalidated;

    void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar) override {
        edits.push_back({nRow, nCol, nChar});
        CGridCtrl::OnEditCell(nRow, nCol, point, nChar);
    }
    using CGridCtrl::SetCellFactory;

protected:
    void InvalidateRect(const CRect& rect) override {
        invalidated.push_back(rect);
        CGridCtrl::InvalidateRect(rect);
    }
};
inline std::ostream& operator<<(std::ostream& os, const RecordingGrid::EditRequest& e) {
    return os << "{edit (" << e.row << "," << e.col << ") char " << e.ch << "}";
}

// Records every notification from its controls; `answer` decides the result (0 by default).
class GridPage : public CDialog {
public:
    RecordingGrid m_Grid;
    std::vector<Note> notes;
    std::function<LRESULT(const Note&)> answer;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kGridId, m_Grid); }
    LRESULT OnNotify(int id, int code, void* payload) override {
        Note n{id, code};
        if (payload && id == kGridId) {
            const auto* nm = static_cast<const grid::GridNotify*>(payload);
            n.row = nm->iRow;
            n.col = nm->iColumn;
        }
        notes.push_back(n);
        return answer ? answer(n) : 0;
    }
    std::vector<Note> Codes(int code) const {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (n.code == code)
                out.push_back(n);
        return out;
    }
};

// A shown, active window holding the page; the grid is control kGridId.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(700, 500);
        ASSERT_TRUE(page.Create(GridPageTemplate(), host.get()));
        page.ShowWindow(SW_SHOW);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        ASSERT_NE(grid().GridWidget(), nullptr);
    }
    void TearDown() override {
        page.DestroyWindow();
        host.reset();
    }

    RecordingGrid& grid() { return page.m_Grid; }
    grid::GridWidget* widget() { return grid().GridWidget(); }
    QWidget* viewport() { return widget()->viewport(); }

    // rows x cols with the fixed ones, every row `height` and every column `width` pixels, cell texts
    // "r,c" (ANSI), nothing recorded yet.
    void Fill(int rows, int cols, int fixedRows, int fixedCols, int height = 20, int width = 50) {
        grid().SetColumnCount(cols);
        grid().SetRowCount(rows);
        grid().SetFixedColumnCount(fixedCols);
        grid().SetFixedRowCount(fixedRows);
        for (int r = 0; r < rows; ++r)
            grid().SetRowHeight(r, height);
        for (int c = 0; c < cols; ++c)
            grid().SetColumnWidth(c, width);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid().SetItemText(r, c, (std::to_string(r) + "," + std::to_string(c)).c_str());
        grid().ResetScrollBars();
        Clear();
    }
    // The drafts grid of the short message page, built as the page builds it: a heading row and 25
    // drafts, a numbers column of 50 pixels fixed beside the draft column of 520, cells white, at the
    // page's size (400 x 104 dialog units) unless `width` says otherwise.
    void FillLikeDrafts(int width = 600) {
        page.MoveWindow(0, 0, 680, 400);
        grid().MoveWindow(15, 18, width, 169);
        grid().GetDefaultCellObject(false, false)->SetBackClr(0xFFFFFF);
        grid().SetColumnMayShrinkToZero(true);
        grid().SetColumnCount(2);
        grid().SetRowCount(26);
        grid().SetFixedColumnCount(1);
        grid().SetFixedRowCount(1);
        grid().SetItemText(0, 0, "No.");
        grid().SetColumnWidth(0, 50);
        grid().ResetScrollBars();
        grid().SetItemText(0, 1, "Content");
        grid().SetColumnWidth(1, 520);
        grid().ResetScrollBars();
        for (int r = 1; r < 26; ++r)
            grid().SetItemText(r, 0, std::to_string(r).c_str());
        Clear();
    }
    // Gives the grid's window and both its bars `style` and lays the bars out again.
    void UseStyle(QStyle* style) {
        for (QWidget* w :
             {static_cast<QWidget*>(widget()), static_cast<QWidget*>(widget()->horizontalScrollBar()),
              static_cast<QWidget*>(widget()->verticalScrollBar())})
            w->setStyle(style);
        grid().ResetScrollBars();
    }
    void Clear() {
        page.notes.clear();
        grid().edits.clear();
        grid().invalidated.clear();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(widget(), key, mods);
    }
    // The grid's client area as painted now.
    QImage Shot() { return viewport()->grab().toImage(); }

    GridPage page;
    std::unique_ptr<QWidget> host;
};

// A desktop style as several Linux desktops have: the frame runs round the cells only, with a gap
// between it and wider scroll bars. The message page's grid then gets a horizontal bar too.
class FramedContentsStyle : public QProxyStyle {
public:
    FramedContentsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ScrollView_FrameOnlyAroundContents)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollView_ScrollBarSpacing)
            return 6;
        if (metric == PM_ScrollBarExtent)
            return 24;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

inline QColor Qc(COLORREF c) {
    return grid::ToQColor(c);
}

} // namespace gridtest
