// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QHash>

#include "model/Tables.h"

#include <functional>

// The application object. It owns the handlers of the view menu, so that they
// work whichever window is in front.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int& argc, char** argv);

    // The handler registered for a menu item name, or an empty function.
    std::function<void()> MenuHandler(const QString& itemName) const;

    void _ViewDays_Action();
    void _ViewDaysandWeeks_Action();
    void _ViewWeeks_Action();
    // How the strips stack among other windows; kept in the store.
    void ChooseStacking(MainM::StripStacking stacking);

protected:
    // Ctrl+Q while a modal window is up, where the bar's shortcut is blocked.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The wording of the time left takes effect at once and is kept.
    void ChooseWording(quint8 daysView);

    QHash<QString, std::function<void()>> m_menuHandlers;
};

namespace MainM {

// Ends the run. Modal windows close first as their Escape would (an editor's
// unsaved typing is dropped); a data file whose save failed is tried again,
// or left unsaved when the user says so. With nobody to ask (a log-out, a
// shutdown), each such file is tried once more.
enum class QuitAsking { User, Nobody };
void QuitPlanner(QuitAsking asking = QuitAsking::User);

} // namespace MainM
