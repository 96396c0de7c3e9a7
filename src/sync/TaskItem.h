// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SyncRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// A project as a task (VTODO) on a task server, and back. Pure conversion;
// what a server sends is untrusted and checked before libical sees it.
namespace MainM {

// What a server's task says. A field the task does not carry (a phone's
// task app dropped it, or never knew it) is nothing: it is no change.
struct ServerTask
{
    QString uid;
    QString name;
    std::optional<qint32> dueDate; // the day it is due in the user's zone
    std::optional<QString> subject;
    std::optional<qint32> weighting;
    std::optional<qint16> openClass;
    bool complete = false; // any of STATUS, COMPLETED, PERCENT-COMPLETE says so
    QString notes;
};

// The first task of a calendar resource; nothing when there is none or the
// text is no calendar.
std::optional<ServerTask> ReadTask(const QByteArray& text);

// The server's text with the fields written into its task, and everything
// else in it (alarms, repeat rules, links to other tasks, other apps' own
// properties) kept. With no text, a new calendar holding one new task.
// `now` stamps the change.
QByteArray PatchTask(const QByteArray& text, const QString& uid, const TaskFields& fields,
                     const QDateTime& now);

} // namespace MainM
