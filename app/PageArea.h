// The main form's page area: one scroll area that holds every page, so a page larger than the room the
// window leaves it can still be reached.
//
// The pages are children of the area's host widget, each at its top-left corner. A page gets the
// area's view where that holds it, so its lists still stretch with the window; in a direction where it
// does not fit it keeps its natural size (what its controls need) and the area shows a scroll bar for
// that direction. The host takes the size of the page shown. Where every page fits, no scroll bar is
// shown and each page stands exactly where it stood without the area.
//
// The area follows the keyboard focus: a control inside a page that takes the focus (Tab, a shortcut,
// the program's own SetFocus) is scrolled into view. A click gives the focus to a control that is in
// view already, so a focus change made with a mouse button held scrolls nothing: the control must not
// move away under the pointer before the button is released.
#pragma once

#include <QPointer>
#include <QScrollArea>

class PageArea : public QScrollArea {
public:
    explicit PageArea(QWidget* parent);

    // The parent of every page.
    QWidget* Host() const { return widget(); }

    // The size a page whose controls need `natural` gets in the area as it is placed now: the view left
    // by the scroll bars that page makes the area show, widened or heightened to `natural` in the
    // direction it does not fit.
    QSize PageSize(const QSize& natural) const;

    // The page shown (a child of Host(), or null for none): the host takes its size. Another page than
    // the one shown before starts at its top-left corner.
    void Present(QWidget* page);

    // Scrolls the least that brings `w` (inside Host()) fully into view; a control larger than the view
    // shows its top-left part.
    void Reveal(QWidget* w);

protected:
    // Tab and Shift+Tab move the focus as in any widget; the area then follows it (OnFocusChanged), not
    // QScrollArea's own way, which centres a control wider than the view and so hides its left part.
    bool focusNextPrevChild(bool next) override;

private:
    void OnFocusChanged(QWidget* now);

    QPointer<QWidget> m_presented;
};
