// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkCommands.h"

#include "CommandStore.h"
#include "archive/Archive.h"
#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "store/DataFile.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "store/StoreLock.h"
#include "store/SubjectsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

namespace MainM {

namespace {

// The store locked and its tables loaded, for a change; the status to end
// with when not.
std::optional<int> OpenStoreToChange()
{
    // Runs the command without opening any window. Every early return below happens before the
    // store is claimed or after it has been unlocked again, so the caller unlocks only when this
    // returns nothing.
    AnswerWithoutWindows();
    if (!FindStore())
        return 1;
    const StoreClaim claim = ClaimStore();
    if (claim == StoreClaim::PlannerRuns)
        return Fail(tr("the planner is running on this store: give marks and targets in its "
                       "windows, or close it first"));
    if (claim == StoreClaim::Failed)
        return 1;
    RemoveLeftoverSaves();
    if (!LoadSubjects() || !LoadProjects()) {
        // The callers set up their unlock guard only after this returns nothing, so a load failure
        // must release the lock here itself.
        UnlockStore();
        return 1;
    }
    LoadMarksFile();
    return std::nullopt;
}

QJsonValue Number(std::optional<double> value)
{
    // Rounds to one decimal for the JSON, so 78.46 becomes qRound(784.6) = 785, then 78.5. An
    // empty optional becomes JSON null.
    return value ? QJsonValue(qRound(*value * 10) / 10.0) : QJsonValue();
}

} // namespace

int MarkProject(const QString& name, const QString& markText, bool clear)
{
    // The mark is read before the store is touched. A bad mark gives status 2 without locking
    // anything, while store and save failures give 1.
    const std::optional<Tenths> mark = ReadMark(markText);
    // With `clear` the mark text is ignored, so `--clear` needs no readable mark. Without it,
    // `mark` is known to hold a value from here on, which the `MarkText(*mark)` below relies on.
    if (!clear && !mark) {
        Print(stderr,
              QStringLiteral("duetide: %1\n")
                  .arg(tr("\"%1\" is not a mark: give a per cent from 0 to 100").arg(markText)));
        return 2;
    }
    if (const std::optional<int> status = OpenStoreToChange())
        return *status;
    // From here on the lock is released on every return, including the Fail and status-2 paths.
    const auto unlock = qScopeGuard([] { UnlockStore(); });
    const auto named = [&](const ProjectDef& project) {
        // Names are compared in their outside form, trimmed of the given side only and ignoring
        // letter case.
        return OutsideText(project.PName).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    };
    std::vector<std::shared_ptr<ProjectDef>> found;
    // The loop runs through ProjectCount inclusive, so ProjectCount is the last index, not a
    // count. Only open projects are taken.
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (Projects[size_t(i)]->IsOpen() && named(*Projects[size_t(i)]))
            found.push_back(Projects[size_t(i)]);
    }
    if (found.empty()) {
        // The archive is searched only when no open project matched, so an open project hides a
        // delivered one of the same name.
        for (const auto& delivered : ReadArchive().projects) {
            if (named(*delivered))
                found.push_back(delivered);
        }
    }
    if (found.empty())
        return Fail(tr("there is no project \"%1\"").arg(name));
    // Two or more matches are not guessed between. They are listed with their due dates, and the
    // command ends with status 2, as for bad input.
    if (found.size() > 1) {
        QString list;
        for (const auto& project : found)
            list += QStringLiteral("  %1 (%2)\n")
                        .arg(OutsideText(project->PName), CDate(project->DueDate));
        Print(stderr, QStringLiteral("duetide: %1\n%2")
                          .arg(tr("%n projects are called \"%1\"; rename one in the planner "
                                  "first:",
                                  nullptr, int(found.size()))
                                   .arg(name),
                               list));
        return 2;
    }
    // The change is made in memory and then saved. A failed save returns 1 and prints nothing on
    // stdout.
    SetMark(*found.front(), clear ? std::nullopt : mark);
    if (!SaveMarksFile())
        return 1;
    Print(stdout,
          (clear ? tr("%1: no mark").arg(OutsideText(found.front()->PName))
                 : tr("%1: marked %2").arg(OutsideText(found.front()->PName), MarkText(*mark)))
              + u'\n');
    return 0;
}

int SetSubjectTarget(const QString& subject, const QString& targetText)
{
    const std::optional<Tenths> target = ReadMark(targetText);
    if (!target) {
        Print(
            stderr,
            QStringLiteral("duetide: %1\n")
                .arg(tr("\"%1\" is not a target: give a per cent from 0 to 100").arg(targetText)));
        return 2;
    }
    if (const std::optional<int> status = OpenStoreToChange())
        return *status;
    const auto unlock = qScopeGuard([] { UnlockStore(); });
    // FindSubject's answer is compared with the name given, and any difference apart from letter
    // case counts as no such subject. The target is only set on an exact match.
    const std::shared_ptr<SubjectDef> found = FindSubject(CompStr(subject.trimmed()));
    if (found->SName.compare(CompStr(subject.trimmed()), Qt::CaseInsensitive) != 0)
        return Fail(tr("there is no subject \"%1\"").arg(subject));
    SetTarget(found->SName, target);
    if (!SaveMarksFile())
        return 1;
    Print(stdout, tr("%1: target %2").arg(ExpandStr(found->SName), MarkText(*target)) + u'\n');
    return 0;
}

int PrintStandings(bool asJson)
{
    AnswerWithoutWindows();
    // Reading only: the store is not claimed, so this works while the planner runs. Nothing is
    // saved.
    if (!FindStore() || !LoadSubjects() || !LoadProjects())
        return 1;
    LoadMarksFile();
    const std::vector<SubjectStanding> standings = AllStandings(ReadArchive().projects);
    if (asJson) {
        QJsonArray list;
        for (const auto& [subject, standing] : standings) {
            QJsonValue needed;
            // "needed" has three forms: a number rounded to a tenth for a mark, JSON null when
            // there is no target (the value stays default), and NeededText's wording for any other
            // kind.
            if (standing.neededKind == NeededKind::Mark)
                needed = qRound(standing.needed * 10) / 10.0;
            else if (standing.neededKind != NeededKind::NoTarget)
                needed = NeededText(standing);
            list.append(
                QJsonObject{{QStringLiteral("subject"), subject},
                            {QStringLiteral("average"), Number(standing.average)},
                            {QStringLiteral("unweightedMarks"), standing.unweightedMarks},
                            {QStringLiteral("open"), standing.open},
                            {QStringLiteral("target"),
                             Number(standing.target ? std::optional<double>(*standing.target / 10.0)
                                                    : std::nullopt)},
                            {QStringLiteral("needed"), needed}});
        }
        Print(stdout, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
        return 0;
    }
    QStringList rows{tr("Subject") + u'\t' + tr("Average") + u'\t' + tr("Open") + u'\t'
                     + tr("Target") + u'\t' + tr("Needed")};
    for (const auto& [subject, standing] : standings) {
        // The average is a per cent as a double, turned into tenths for MarkText: 72.34 gives
        // Tenths(723). No average is shown as "-".
        QString average = standing.average ? MarkText(Tenths(qRound(*standing.average * 10)))
                                           : QStringLiteral("-");
        // Marks of projects without a weighting count apart from the average and are added after
        // it.
        if (standing.unweightedMarks > 0)
            average += u' ' + tr("and %1 unweighted marks").arg(standing.unweightedMarks);
        // Columns are separated by tabs, not padded, with the heading row first.
        rows << subject + u'\t' + average + u'\t' + QString::number(standing.open)
                    + QStringLiteral(" %\t")
                    + (standing.target ? MarkText(*standing.target) : QStringLiteral("-")) + u'\t'
                    + NeededText(standing);
    }
    Print(stdout, rows.join(u'\n') + u'\n');
    return 0;
}

} // namespace MainM
