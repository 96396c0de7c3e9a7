// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reminders.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

// Reminders shown by the desktop's notification service
// (org.freedesktop.Notifications over the session bus). Without a session
// bus or a service nothing is shown and nothing fails.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject* parent);

    // Asks the service to show it; `answered` runs with whether the service
    // took it (false at once without a session bus).
    using Answered = std::function<void(bool)>;
    void Show(const MainM::Reminder& reminder, Answered answered);
    void ShowSummary(const MainM::ReminderSummary& summary, Answered answered);
    // Runs, with the ID of its project (none for a summary), when the user
    // takes a notification's default action.
    void OnOpen(std::function<void(std::optional<qint16>)> open);

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    void Notify(const QString& title, const QString& body, std::optional<qint16> project,
                Answered answered);

    // By notification, the project's ID; none for a summary.
    QHash<uint, std::optional<qint16>> m_shown;
    bool m_bodyMarkup = true; // the server reads a body as markup
    std::function<void(std::optional<qint16>)> m_open;
};
