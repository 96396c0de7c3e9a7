// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reminders.h"

#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "model/Wording.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace MainM {

// Picks which open projects need a reminder and words each one. The days left before a project's
// due date choose the kind: overdue, today, soon within dayBefore days, or ahead within weekBefore
// days, but ahead only for pressing projects. Each reminder has a key made of its kind, ID, due
// date and name. DueReminders skips reminders whose key is already in the shown list, and
// StillRelevant drops shown keys whose project has since changed. SummaryOf folds many reminders
// into one title and body.
ReminderSettings Reminding;

namespace {

// Indexed by int(kind) in KeyOf, so its order must follow ReminderKind's.
const char* const KindNames[] = {"ahead", "soon", "today", "overdue"};

// The project as it is now: a moved date or a new name is a new reminder.
QString ProjectKey(const ProjectDef& project)
{
    // The fields are tab-separated so that StillRelevant can cut the kind off a stored key and
    // compare the rest with this key.
    return QStringLiteral("%1\t%2\t%3").arg(project.ID).arg(project.DueDate).arg(project.PName);
}

QString KeyOf(const ProjectDef& project, ReminderKind kind)
{
    return QLatin1String(KindNames[int(kind)]) + u'\t' + ProjectKey(project);
}

// Only pressing projects get the Ahead reminder, which covers the days after dayBefore up to
// weekBefore.
bool Pressing(const ProjectDef& project)
{
    return project.Weighting >= 20 || project.ClassV == ClassImportant
           || project.ClassV == ClassUrgent;
}

QString Title(const ProjectDef& project, ReminderKind kind, qint32 daysLeft)
{
    const QString name = ExpandStr(project.PName);
    switch (kind) {
    case ReminderKind::Overdue:
        return tr("%1 is overdue").arg(name);
    case ReminderKind::Today:
        return tr("%1 due today").arg(name);
    case ReminderKind::Soon:
    case ReminderKind::Ahead:
        break;
    }
    // Soon and Ahead both land here: one day left reads as tomorrow, and more days use the plural
    // count, so 3 gives "due in 3 days".
    return daysLeft == 1 ? tr("%1 due tomorrow").arg(name)
                         : tr("%1 due in %n day(s)", nullptr, daysLeft).arg(name);
}

QString Body(const ProjectDef& project, qint32 daysLeft)
{
    QStringList parts{ExpandStr(project.Subject)};
    const QString weighting = WeightingText(project.Weighting);
    if (!weighting.isEmpty())
        parts << tr("weighting %1").arg(weighting);
    // A negative count is shown as lateness: -2 days left becomes ResolveDays(2) followed by
    // "late".
    parts << (daysLeft < 0 ? tr("%1 late").arg(ResolveDays(qint16(-daysLeft)).trimmed())
                           : tr("%1 left").arg(ResolveDays(qint16(daysLeft)).trimmed()));
    return parts.join(QStringLiteral(" · "));
}

QString Brief(const ProjectDef& project, ReminderKind kind, qint32 daysLeft)
{
    const QString name = ExpandStr(project.PName);
    switch (kind) {
    case ReminderKind::Overdue:
        return tr("%1 overdue").arg(name);
    case ReminderKind::Today:
        return tr("%1 today").arg(name);
    case ReminderKind::Soon:
    case ReminderKind::Ahead:
        break;
    }
    return daysLeft == 1 ? tr("%1 tomorrow").arg(name)
                         : tr("%1 in %n day(s)", nullptr, daysLeft).arg(name);
}

// A summary names this many; the rest are counted.
constexpr size_t NamedInSummary = 4;

} // namespace

ReminderSummary SummaryOf(std::vector<Reminder> reminders)
{
    // Stable, so ties keep their order from DueReminders, and overdue reminders, with negative
    // days, come first.
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const Reminder& a, const Reminder& b) { return a.daysLeft < b.daysLeft; });
    QStringList named;
    for (size_t i = 0; i < std::min(reminders.size(), NamedInSummary); ++i)
        named << reminders[i].brief;
    QString body = named.join(QStringLiteral(", "));
    // With six reminders, four are named and the body ends with "and 2 more".
    if (reminders.size() > NamedInSummary)
        body += u' ' + tr("and %1 more").arg(reminders.size() - NamedInSummary);
    return {tr("%n deadline(s) need(s) you", nullptr, int(reminders.size())), body};
}

std::vector<Reminder> DueReminders(qint32 today, const ReminderSettings& settings,
                                   const std::vector<QString>& shown)
{
    std::vector<Reminder> due;
    if (!settings.on)
        return due;
    for (const auto& project : Projects) {
        if (!project->IsOpen() || project->ClassV == ClassComplete
            || FindSubject(project->Subject)->Invisible)
            continue;
        const qint64 left = qint64(project->DueDate) - today;
        // Keeps the count within qint16 both ways, which the qint16 casts in Body rely on.
        if (left > std::numeric_limits<qint16>::max() || left < -std::numeric_limits<qint16>::max())
            continue;
        std::optional<ReminderKind> kind;
        if (left < 0)
            kind = ReminderKind::Overdue;
        else if (left == 0)
            kind = ReminderKind::Today;
        else if (left <= settings.dayBefore)
            kind = ReminderKind::Soon;
        else if (left <= settings.weekBefore && Pressing(*project))
            kind = ReminderKind::Ahead;
        // The key includes the kind, so a project already reminded as soon is reminded again once
        // it is due today.
        if (!kind || std::find(shown.begin(), shown.end(), KeyOf(*project, *kind)) != shown.end())
            continue;
        due.push_back({project, *kind, KeyOf(*project, *kind), Title(*project, *kind, qint32(left)),
                       Body(*project, qint32(left)), Brief(*project, *kind, qint32(left)),
                       qint32(left)});
    }
    return due;
}

std::vector<QString> StillRelevant(const std::vector<QString>& shown)
{
    QSet<QString> open;
    for (const auto& project : Projects)
        open.insert(ProjectKey(*project));
    std::vector<QString> kept = shown;
    std::erase_if(kept,
                  [&open](const QString& key) { return !open.contains(key.section(u'\t', 1)); });
    return kept;
}

} // namespace MainM
