// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// Where the strips will stand while there are none: how to begin. Shown
// beside the bar while no project is open, gone with the first one.
class WelcomeF : public QWidget
{
    Q_OBJECT

public:
    // Shows it next to the bar, below it where there is room.
    static void Place(const QRect& bar);
    static void Remove();
    static WelcomeF* Current();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WelcomeF();
    static QPointer<WelcomeF> s_window;
};
