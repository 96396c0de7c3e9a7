// SPDX-License-Identifier: GPL-3.0-or-later
#include "Marks.h"

#include "model/MarkRecords.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "model/Wording.h"

#include <QHash>
#include <QLocale>
#include <QSet>

namespace MainM {

namespace {

// Subject names match regardless of case, so a target kept for "Maths" serves "maths" too.
bool Same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Takes the first entry with this ID; SetMark keeps at most one per ID, because it erases before
// it adds.
std::optional<Tenths> MarkOf(qint16 projectId)
{
    for (const ProjectMark& mark : ProjectMarks) {
        if (mark.projectId == projectId)
            return mark.mark;
    }
    return std::nullopt;
}

void SetMark(const ProjectDef& project, std::optional<Tenths> mark)
{
    // Delivered work keeps the subject its mark knows, which follows renames.
    QString subject = project.Subject;
    // FindProject finds nothing for work no longer in the table, that is, delivered work, and then
    // the subject kept with its earlier mark is used instead of the one in the given record.
    if (!FindProject(project.ID)) {
        for (const ProjectMark& held : ProjectMarks) {
            if (held.projectId == project.ID)
                subject = held.subject;
        }
    }
    // Every earlier entry for the ID goes first, so clearing (no mark) only erases, and setting
    // leaves exactly one entry, now at the end of the list.
    std::erase_if(ProjectMarks,
                  [&](const ProjectMark& held) { return held.projectId == project.ID; });
    if (mark)
        ProjectMarks.push_back({project.ID, subject, *mark});
}

bool FollowProjects()
{
    bool changed = false;
    // Marks whose project is not found in the table are left as they are, so delivered work keeps
    // the subject it was marked in.
    for (ProjectMark& mark : ProjectMarks) {
        const std::shared_ptr<ProjectDef> project = FindProject(mark.projectId);
        if (project && project->Subject != mark.subject) {
            mark.subject = project->Subject;
            changed = true;
        }
    }
    return changed;
}

void MoveMark(qint16 from, qint16 to)
{
    // Changes every entry with the old ID, so none is left behind under it.
    for (ProjectMark& mark : ProjectMarks) {
        if (mark.projectId == from)
            mark.projectId = to;
    }
}

std::optional<Tenths> TargetOf(const QString& subject)
{
    for (const SubjectTarget& target : SubjectTargets) {
        if (Same(target.subject, subject))
            return target.target;
    }
    return std::nullopt;
}

// Replaces any target whose subject differs only in case, then keeps the subject as it was written
// here.
void SetTarget(const QString& subject, std::optional<Tenths> target)
{
    std::erase_if(SubjectTargets,
                  [&](const SubjectTarget& held) { return Same(held.subject, subject); });
    if (target)
        SubjectTargets.push_back({subject, *target});
}

void RenameSubjectInMarks(const QString& before, const QString& after)
{
    for (ProjectMark& mark : ProjectMarks) {
        if (Same(mark.subject, before))
            mark.subject = after;
    }
    for (SubjectTarget& target : SubjectTargets) {
        if (Same(target.subject, before))
            target.subject = after;
    }
}

std::vector<SubjectStanding> AllStandings(const std::vector<std::shared_ptr<ProjectDef>>& delivered)
{
    // Subjects are keyed in lower case, so work and targets meet even when the case of their names
    // differs.
    QHash<QString, std::vector<MarkedWork>> work; // by subject, lower case
    QSet<qint16> counted;
    const auto add = [&](const ProjectDef& project, bool open, bool inTable) {
        const std::optional<Tenths> mark = MarkOf(project.ID);
        // Delivered work is filed under the subject its mark was given in,
        // which a rename since carried along.
        QString subject = project.Subject;
        // Only work passed in from outside the table takes its mark's subject; anything still in
        // the table, closed or not, is filed under its current subject.
        if (!open && !inTable) {
            for (const ProjectMark& held : ProjectMarks) {
                if (held.projectId == project.ID)
                    subject = held.subject;
            }
        }
        work[subject.toLower()].push_back({project.Weighting, mark});
    };
    // Indices run from 0 up to and including ProjectCount; deleted entries are skipped.
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        const ProjectDef& project = *Projects[size_t(i)];
        if (project.Deleted)
            continue;
        // Recording the ID keeps a project that is both in the table and among the delivered ones
        // from being counted twice.
        add(project, project.IsOpen(), true);
        counted.insert(project.ID);
    }
    for (const auto& project : delivered) {
        // This run's deliveries are in the table already.
        if (!counted.contains(project->ID))
            add(*project, false, false);
    }
    std::vector<SubjectStanding> standings;
    // One row per subject in table order; a subject without work gets a standing of an empty list,
    // with no average, nothing open, and "no weighted work left" when it has a target.
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        const QString& name = Subjects[size_t(i)]->SName;
        standings.push_back(
            {ExpandStr(name), StandingOf(work.value(name.toLower()), TargetOf(name))});
    }
    return standings;
}

std::optional<Tenths> ReadMark(const QString& text)
{
    QString number = text.trimmed();
    // For example, " 78,5 % " becomes "78,5", then "78.5", then 785; an empty text, a sign of
    // negative or more than 100 all give nothing.
    if (number.endsWith(u'%'))
        number.chop(1);
    number = number.trimmed().replace(u',', u'.');
    bool read = false;
    const double value = number.toDouble(&read);
    if (!read || number.isEmpty() || value < 0 || value > 100)
        return std::nullopt;
    return Tenths(qRound(value * 10));
}

QString MarkText(Tenths mark)
{
    // Whole per cents show no decimals and others one: 780 gives 78 and 785 gives 78.5.
    return PercentText(mark / 10.0, mark % 10 == 0 ? 0 : 1);
}

QString NeededText(const Standing& standing)
{
    switch (standing.neededKind) {
    case NeededKind::NoTarget:
        return {};
    case NeededKind::Reached:
        return tr("reached");
    case NeededKind::OutOfReach:
        return tr("out of reach");
    case NeededKind::NoWorkLeft:
        return tr("no weighted work left");
    // Only a real mark to reach falls out of the switch to be written with one decimal.
    case NeededKind::Mark:
        break;
    }
    return PercentText(standing.needed, 1);
}

} // namespace MainM
