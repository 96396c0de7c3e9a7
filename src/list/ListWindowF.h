// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// Where the planner may not place its own windows (Wayland), the strips,
// the bar and the rest are held in this one ordinary window, in the
// arrangement they would have at the screen's edge; the user moves it.
class ListWindowF : public QWidget
{
    Q_OBJECT

public:
    // Shows one of the list's windows with its top left at `topLeft` of the
    // screen: there, where windows can be placed; else held here.
    static void PlaceOnDesk(QWidget* window, const QPoint& topLeft);
    // The list's windows held here (none where windows are placed).
    static QList<QWidget*> Held();
    static ListWindowF* Current();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ListWindowF();
    static void Hold(QWidget* window, const QPoint& topLeft);
    // Fits the window around what it holds, once the list is placed.
    void Fit();

    bool m_fitting = false;
    bool m_told = false; // why the list is in a window, once a start
    static QPointer<ListWindowF> s_window;
};
