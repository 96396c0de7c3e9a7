// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The open projects as `duetide --list` prints them, for status bars and
// scripts: what the strips show, in list order.
namespace MainM {

struct ListedProject
{
    QString name;
    QString subject;
    QString due;       // as the planner shows dates: 7-Mar-2027
    qint32 daysLeft = 0;
    QString timeLeft;  // as the strip words it
    QString weighting; // as the strip shows it: "20%", "?" or nothing
};

// From the tables, after SortList: the open projects of visible subjects.
QList<ListedProject> OpenProjects();

// Aligned columns, one project a line, with a heading.
QString ProjectListText(const QList<ListedProject>& projects);
// A JSON array of objects with the same fields.
QByteArray ProjectListJson(const QList<ListedProject>& projects);

} // namespace MainM
