// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <memory>
#include <vector>

// Which deadlines to remind the student of today. Pure: the tables, the day
// and what was shown before in, the reminders out; showing them is the
// notifier's job.
namespace MainM {

struct ReminderSettings
{
    bool on = true;
    int dayBefore = 1;  // days ahead of every deadline
    int weekBefore = 7; // days ahead of heavy or pressing work
    friend bool operator==(const ReminderSettings&, const ReminderSettings&) = default;
};
extern ReminderSettings Reminding; // as the user set it

enum class ReminderKind { Ahead, Soon, Today, Overdue };

struct Reminder
{
    std::shared_ptr<ProjectDef> project;
    ReminderKind kind = ReminderKind::Soon;
    QString key;   // what the record of shown reminders keeps
    QString title; // "Essay due tomorrow"
    QString body;  // its subject, weighting and time left
    QString brief; // "Essay tomorrow", for a summary
    qint32 daysLeft = 0;
};

// More reminders than this due at one time are given as one summary, so
// that a student back after days away is not met by a wall of them.
constexpr size_t MostSeparateReminders = 2;

struct ReminderSummary
{
    QString title; // "5 deadlines need you"
    QString body;  // "Essay tomorrow, Lab today, …", the most pressing first
};
ReminderSummary SummaryOf(std::vector<Reminder> reminders);

// The reminders due on `today` (a day number) that `shown` does not hold:
// a week (the longer lead) before heavy work (20 % or more) or Important
// or Urgent work, a day (the shorter lead) before any, on the day, and once
// overdue; the most pressing one for each project. Never for Complete or
// Delivered work, or hidden subjects.
std::vector<Reminder> DueReminders(qint32 today, const ReminderSettings& settings,
                                   const std::vector<QString>& shown);

// Keys of `shown` that still name an open project, so that the record does
// not grow for ever.
std::vector<QString> StillRelevant(const std::vector<QString>& shown);

} // namespace MainM
