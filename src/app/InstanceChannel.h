// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The channel between planners started on the same data store: a second
// start hands its work to the planner already running (bring yourself
// forward, open this file, ...) and ends. One local socket per store, named
// after the store's real path, so planners of different stores run side by
// side.
namespace MainM {

// One line of JSON: {"command": "...", "arguments": ["...", ...]}.
struct PlannerMessage
{
    QString command;
    QStringList arguments;
    friend bool operator==(const PlannerMessage&, const PlannerMessage&) = default;
};
QByteArray EncodeMessage(const PlannerMessage& message);
std::optional<PlannerMessage> DecodeMessage(const QByteArray& line);

const QString RaiseCommand = QStringLiteral("raise");        // come forward
const QString ImportCommand = QStringLiteral("import");      // a transfer file, by path

// Answers the starts that follow on the store in `folder`; `handle` runs for
// each message, in the event loop.
bool ListenForLaterStarts(const QString& folder,
                          std::function<void(const PlannerMessage&)> handle);
void StopListening();
// Gives the message to the planner running on that store; false when none
// took it within `timeoutMs`.
bool HandToRunningPlanner(const QString& folder, const PlannerMessage& message, int timeoutMs);

} // namespace MainM
