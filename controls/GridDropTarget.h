// CGridDropTarget: what lets a grid take drops. Registered once per grid (on its first size), it
// watches the grid's client area and hands drag enter, over, leave and drop to the grid, answering
// "no drop" for anything that is not that grid.
#pragma once

#include <QObject>
#include <QPointer>

class CGridCtrl;

class CGridDropTarget : public QObject {
public:
    CGridDropTarget();
    ~CGridDropTarget() override;

    // Starts taking drops for `grid`'s window. False when already registered, while another
    // registration runs, or when the grid has no window.
    bool Register(CGridCtrl* grid);
    void Revoke();
    bool IsRegistered() const { return m_bRegistered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CGridCtrl* m_pGridCtrl = nullptr;
    QPointer<QWidget> m_client;
    bool m_bRegistered = false;
};
