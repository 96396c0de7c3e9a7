// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjectEditing.h"

#include "SubjEdit.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"
#include "store/ProjectsFile.h"

#include <QCoreApplication>

#include <QLineEdit>

#include <algorithm>

namespace MainM {

void AddSubject()
{
    std::shared_ptr<SubjectDef> subject = BasicSubject();
    subject->SName.clear();
    AddSubjectEntry(subject);
    if (!EditSubject(SubjectCount, false) && Subjects.back() == subject)
        RemoveSubjectEntry(SubjectCount);
}

bool EditSubject(qint32 index, bool fromManager)
{
    if (SubjectCount < 0 || index < 0 || index > SubjectCount)
        return false;
    const SubjectDef& subject = *Subjects[size_t(index)];
    SubjEdit editor;
    editor.Colour = subject.Colour;
    editor.SNameTxt->setText(CompStr(subject.SName));
    editor.EditID = index;
    editor.UpdateCol();
    editor.FromSubjManage = fromManager;
    return editor.exec() == QDialog::Accepted;
}

std::vector<std::shared_ptr<ProjectDef>> ProjectsOf(const QString& subject)
{
    std::vector<std::shared_ptr<ProjectDef>> found;
    for (const auto& project : Projects) {
        if (project->Subject.compare(subject, Qt::CaseInsensitive) == 0)
            found.push_back(project);
    }
    return found;
}

void UpdateSubject(qint32 index, const SubjEdit& editor)
{
    SubjectDef& subject = *Subjects[size_t(index)];
    const QString before = subject.SName;
    subject.SName = CompStr(editor.SNameTxt->text());
    subject.Colour = editor.Colour;
    // Projects find their subject by name: a renamed subject would leave
    // them grey. Another subject of the old name keeps them coloured anyway.
    const bool renamed = !before.isEmpty() && before.compare(subject.SName, Qt::CaseInsensitive) != 0;
    const auto projects = renamed ? ProjectsOf(before) : std::vector<std::shared_ptr<ProjectDef>>{};
    const bool stillNamed = FindSubject(before)->SName.compare(before, Qt::CaseInsensitive) == 0;
    if (projects.empty() || stillNamed)
        return;
    if (!platform::AskYesNo(QCoreApplication::translate(
                                "MainM", "Move the projects of \"%1\" (%2) to \"%3\", so that they keep "
                                         "the subject's colour?")
                                .arg(ExpandStr(before))
                                .arg(projects.size())
                                .arg(ExpandStr(subject.SName))))
        return;
    for (const auto& project : projects)
        project->Subject = subject.SName;
    SaveProjects();
}

void SortSubjects()
{
    std::stable_sort(Subjects.begin(), Subjects.end(), [](const auto& a, const auto& b) {
        return a->SName.compare(b->SName, Qt::CaseInsensitive) < 0;
    });
}

} // namespace MainM
