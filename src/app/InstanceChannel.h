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
// side. It lives in the user's runtime folder ($XDG_RUNTIME_DIR), or where
// there is none in a folder of the user's own in the temporary folder, and
// both ends check that the other runs as the same user: no one else can
// take a start's work, nor hand the planner any.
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

const QString RaiseCommand = QStringLiteral("raise");   // come forward
const QString ImportCommand = QStringLiteral("import"); // a transfer file, by path
// A calendar, by the path of a copy, its source, the subject for items
// naming none, and "all" for past items too. Done before the answer, which
// is the line the later start prints.
const QString ImportCalendarCommand = QStringLiteral("import-calendar");
// One sync pass; the answer is its summary.
const QString SyncCommand = QStringLiteral("sync");
// How an answer that is a failure begins; the reason follows, in words.
const QString FailedAnswer = QStringLiteral("error: ");

// Runs a message; the answer matters only for the commands that wait for one.
using MessageHandler = std::function<QString(const PlannerMessage&)>;

// Answers the starts that follow on the store in `folder`; `handle` runs for
// each message, in the event loop.
bool ListenForLaterStarts(const QString& folder, MessageHandler handle);
void StopListening();
// Gives the message to the planner running on that store; false when none
// took it (and answered, when `answer` is asked for) within `timeoutMs`.
bool HandToRunningPlanner(const QString& folder, const PlannerMessage& message, int timeoutMs,
                          QString* answer = nullptr);

// The socket's path for the store in `folder`; empty when there is no
// safe place for it.
QString ChannelPath(const QString& folder);

} // namespace MainM
