// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The running planner's sync: a pass at start, a few seconds after a change
// here, every few minutes and when asked. The network work runs in a thread
// of its own; its outcome is taken into the tables here, between events,
// and the list rebuilt. A failing server is tried less and less often, and
// told once until it works again.
class PlannerSync : public QObject
{
    Q_OBJECT

public:
    static PlannerSync& Get();

    // Starts the timers; the first pass follows at once.
    void Start();
    // A pass now; `done` gets its summary or why it failed.
    void SyncNow(std::function<void(bool ok, const QString& text)> done = {});
    // The projects changed here: a pass follows shortly.
    void LocalChange();
    // The password given in the Sync window, for this run and the keyring.
    void UsePassword(const QString& password);

    bool Busy() const { return m_busy; }
    QString Status() const { return m_status; }

Q_SIGNALS:
    void StatusChanged();

private:
    PlannerSync();
    void Pass(std::function<void(bool ok, const QString& text)> done);
    void Finished(bool ok, const QString& text);

    QTimer m_soon;    // after a change here
    QTimer m_regular; // every few minutes, longer after failures
    bool m_busy = false;
    bool m_again = false;  // a change came in during the pass
    bool m_taking = false; // our own saves are no change here
    bool m_told = false;   // the current failure was told
    int m_failures = 0;
    QString m_status;
    std::vector<std::function<void(bool, const QString&)>> m_waiting;
};
