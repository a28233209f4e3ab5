// CTitleTip: the small borderless window that shows the whole text of a grid cell whose text is cut,
// while the mouse rests over the cell. It never takes the focus; moving off the cell, a click on it
// or a key hides it and passes the event on to the grid (a quick second click as a double click).
#pragma once

#include "platform/WinDef.h"

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>

class CTitleTip : public QWidget {
public:
    using COLORREF = plat::COLORREF;
    using CRect = plat::CRect;

    CTitleTip();
    ~CTitleTip() override;

    // Attaches the tip to `parent` (the grid's client area). False when it was created already.
    bool Create(QWidget* parent);
    // Shows `text` (ANSI) with a blank before and after it at `titleRect` (client pixels of the
    // parent, inclusive right and bottom) when it does not fit there; `hoverRect` (the cell, null:
    // the title rectangle) is where the mouse may move without hiding it. Colours CLR_DEFAULT take
    // the system tooltip colours. Nothing happens for an empty rectangle or while the tip shows.
    void Show(const CRect& titleRect, const std::string& text, const CRect* hoverRect = nullptr,
              const QFont* font = nullptr, COLORREF textColour = 0xFF000000,
              COLORREF backColour = 0xFF000000);
    // Hides the tip.
    void Hide();
    // The screen area the mouse may move in (one pixel larger than the cell at right and bottom).
    QRect HoverRect() const { return m_rectHover; }
    QString ShownText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Posts a mouse event to the widget under the global point (the parent when it is the tip).
    void Forward(QEvent::Type type, const QMouseEvent* e);

    QPointer<QWidget> m_pParentWnd;
    QRect m_rectHover;
    QString m_text;
    QFont m_font;
    COLORREF m_textColour = 0xFF000000, m_backColour = 0xFF000000;
    qint64 m_lastLButtonDown = -1;
    int m_dwDblClickMsecs = 0;
    bool m_bCreated = false;
};
