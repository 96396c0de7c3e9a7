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

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

// Projects find their subject by name: a renamed subject would leave them
// grey. Another subject of the old name keeps them coloured anyway.
void OfferToMoveProjects(const QString& before, const QString& after)
{
    const bool renamed = !before.isEmpty() && before.compare(after, Qt::CaseInsensitive) != 0;
    const auto projects = renamed ? ProjectsOf(before) : std::vector<std::shared_ptr<ProjectDef>>{};
    if (projects.empty() || SubjectIndex(before) >= 0)
        return;
    if (!platform::AskYesNo(tr("Move the projects of \"%1\" (%2) to \"%3\", so that they keep "
                               "the subject's colour?")
                                .arg(ExpandStr(before))
                                .arg(projects.size())
                                .arg(ExpandStr(after))))
        return;
    for (const auto& project : projects)
        project->Subject = after;
    SaveProjects();
}

} // namespace

void AddSubject()
{
    SubjEdit editor;
    *editor.Colour = *BasicSubject()->Colour;
    editor.UpdateCol();
    editor.exec();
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
    editor.EditName = subject.SName;
    editor.UpdateCol();
    editor.FromSubjManage = fromManager;
    return editor.exec() == QDialog::Accepted;
}

bool StoreSubjectEdit(const SubjEdit& editor)
{
    const QString name = CompStr(editor.SNameTxt->text());
    const qint32 index = editor.EditName ? SubjectIndex(*editor.EditName) : -1;
    if (editor.EditName && index < 0
        && !platform::AskYesNo(tr("The subject \"%1\" is no longer there: it was removed while "
                                  "you were editing it.")
                                   .arg(ExpandStr(*editor.EditName))
                               + u'\n' + tr("Keep your changes as a new subject?")))
        return false;
    std::shared_ptr<SubjectDef> subject;
    if (index >= 0) {
        subject = Subjects[size_t(index)];
    } else {
        subject = BasicSubject();
        AddSubjectEntry(subject);
    }
    const QString before = index >= 0 ? subject->SName : QString();
    subject->SName = name;
    *subject->Colour = *editor.Colour;
    OfferToMoveProjects(before, name);
    return true;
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

qint32 SubjectIndex(const QString& name)
{
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->SName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SortSubjects()
{
    std::stable_sort(Subjects.begin(), Subjects.end(), [](const auto& a, const auto& b) {
        return a->SName.compare(b->SName, Qt::CaseInsensitive) < 0;
    });
}

} // namespace MainM
