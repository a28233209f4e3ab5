// The state a command's update handler sets (the framework's CCmdUI): for a menu item or a toolbar
// button, whether it is enabled. The frame runs the handlers when a menu opens and for the toolbar
// after each command and at idle.
#pragma once

class QAction;

class CCmdUI {
public:
    CCmdUI(unsigned id, QAction* action) : m_nID(id), m_pAction(action) {}
    void Enable(bool enable = true);

    unsigned m_nID;
    QAction* m_pAction;
};
