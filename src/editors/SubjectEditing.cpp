// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjectEditing.h"

#include "SubjEdit.h"
#include "marks/Marks.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"

#include <QLineEdit>

#include <algorithm>

namespace MainM {

namespace {

// NotAsked means there was no rename or the old name had no projects; Cancelled stops Done and
// stores nothing.
enum class ProjectsGo { NotAsked, Along, Stay, Cancelled };

// Projects find their subject by name: a renamed subject would leave them
// grey. Another subject of the old name keeps them coloured anyway.
ProjectsGo AskWhereProjectsGo(const QString& before, const QString& after)
{
    // A change of letter case only, such as "Maths" to "maths", is not a rename; no question
    // comes, but the new spelling is still stored.
    const bool renamed = !before.isEmpty() && before.compare(after, Qt::CaseInsensitive) != 0;
    const auto projects = renamed ? ProjectsOf(before) : std::vector<std::shared_ptr<ProjectDef>>{};
    if (projects.empty())
        return ProjectsGo::NotAsked;
    // AskChoice gives the index of the button pressed. Any other result, such as closing the
    // question, counts as Cancel.
    switch (platform::AskChoice(
        tr("Move the projects of \"%1\" (%n) to \"%2\", so that they keep the subject's "
           "colour?",
           nullptr, int(projects.size()))
                .arg(ExpandStr(before))
                .arg(ExpandStr(after))
            + u'\n' + tr("Left under \"%1\", their strips turn grey.").arg(ExpandStr(before)),
        {tr("Move Them"), tr("Leave Them"), tr("Cancel")})) {
    case 0:
        return ProjectsGo::Along;
    case 1:
        return ProjectsGo::Stay;
    default:
        return ProjectsGo::Cancelled;
    }
}

} // namespace

std::optional<QString> AddSubject(const QString& name)
{
    // A new subject starts from the basic subject's colour; the subject itself is stored by
    // StoreSubjectEdit at Done, and this function only returns the name typed.
    SubjEdit editor;
    *editor.Colour = *BasicSubject()->Colour;
    editor.SNameTxt->setText(ExpandStr(name));
    editor.UpdateCol();
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return CompStr(editor.SNameTxt->text());
}

bool EditSubject(const QString& name, bool fromManager)
{
    const qint32 index = SubjectIndex(name);
    if (index < 0)
        return false;
    const SubjectDef& subject = *Subjects[size_t(index)];
    SubjEdit editor;
    *editor.Colour = *subject.Colour;
    editor.SNameTxt->setText(CompStr(subject.SName));
    // The stored name is kept so that Done can find the subject again by name, even if the table
    // has changed meanwhile.
    editor.EditName = subject.SName;
    editor.UpdateCol();
    editor.FromSubjManage = fromManager;
    return editor.exec() == QDialog::Accepted;
}

SubjectStored StoreSubjectEdit(const SubjEdit& editor)
{
    const QString name = CompStr(editor.SNameTxt->text());
    const qint32 index = editor.EditName ? SubjectIndex(*editor.EditName) : -1;
    const qint32 namesake = SubjectIndex(name);
    // For a new subject any match is a clash; for an edit only a different subject counts, so a
    // rename that changes letter case only is allowed.
    if (namesake >= 0 && namesake != index)
        return SubjectStored::NameTaken;
    if (editor.EditName && index < 0
        && !platform::AskYesNo(tr("The subject \"%1\" is no longer there: it was removed while "
                                  "you were editing it.")
                                   .arg(ExpandStr(*editor.EditName))
                               + u'\n' + tr("Keep your changes as a new subject?")))
        return SubjectStored::Dropped;
    // before is empty for a new subject and for one that vanished, so neither gets the question
    // about its projects.
    const QString before = index >= 0 ? Subjects[size_t(index)]->SName : QString();
    const ProjectsGo projectsGo = AskWhereProjectsGo(before, name);
    if (projectsGo == ProjectsGo::Cancelled)
        return SubjectStored::Cancelled;
    // Looked up again: the question let events run.
    std::shared_ptr<SubjectDef> subject;
    if (const qint32 now = before.isEmpty() ? -1 : SubjectIndex(before); now >= 0) {
        subject = Subjects[size_t(now)];
    } else {
        // If the subject went away while the question was up, a new entry is added and takes the
        // name and colour.
        subject = BasicSubject();
        AddSubjectEntry(subject);
    }
    subject->SName = name;
    *subject->Colour = *editor.Colour;
    if (projectsGo == ProjectsGo::Along) {
        // The marks (of delivered work too) and the target go along.
        RenameSubjectInMarks(before, name);
        SaveMarksFile();
        for (const auto& project : ProjectsOf(before))
            project->Subject = name;
        SaveProjects();
    }
    return SubjectStored::Stored;
}

std::vector<std::shared_ptr<ProjectDef>> ProjectsOf(const QString& subject)
{
    std::vector<std::shared_ptr<ProjectDef>> found;
    // Goes through every entry of Projects and matches the subject name without regard to letter
    // case.
    for (const auto& project : Projects) {
        if (project->Subject.compare(subject, Qt::CaseInsensitive) == 0)
            found.push_back(project);
    }
    return found;
}

qint32 SubjectIndex(const QString& name)
{
    // Returns the first subject whose name matches without regard to case, or -1 when none
    // matches.
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->SName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SortSubjects()
{
    // A stable sort keeps names that are equal apart from letter case in the order they already
    // had.
    std::stable_sort(Subjects.begin(), Subjects.end(), [](const auto& a, const auto& b) {
        return a->SName.compare(b->SName, Qt::CaseInsensitive) < 0;
    });
}

} // namespace MainM
