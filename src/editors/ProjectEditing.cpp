// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectEditing.h"

#include "ProjPropF.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace MainM {

void AddProject()
{
    auto project = std::make_shared<ProjectDef>();
    project->DueDate = TodayInt;
    project->Weighting = WeightingUnknown;
    const qint16 counter = NextProjectID;
    project->ID = IssueProjectID();
    AddProjectEntry(project);
    if (EditProject(ProjectCount))
        return;
    // Nothing rebuilt the list while the editor was up (it is modal), so the
    // new project is still the last.
    if (ProjectCount >= 0 && Projects.back() == project) {
        RemoveProjectEntry(ProjectCount);
        NextProjectID = counter;
    }
}

bool EditProject(const ProjectDef* project)
{
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (Projects[size_t(i)].get() == project)
            return EditProject(i);
    }
    return false;
}

bool EditProject(qint32 index)
{
    if (index < 0 || index > ProjectCount)
        return false;
    const ProjectDef& project = *Projects[size_t(index)];
    ProjPropF editor;
    editor.NameTxt->setText(project.PName);
    editor.Subject = project.Subject;
    editor.WeightTxt->setText(ResolveWeighting(project.Weighting));
    editor.ClassV = project.ClassV;
    editor.SetNotes(ExpandStr(project.Description));
    editor.DueDateTxt->setText(CDate(project.DueDate));
    editor.EditID = index;
    return editor.Display();
}

void UpdateProject(qint32 index, const ProjPropF& editor)
{
    ProjectDef& project = *Projects[size_t(index)];
    project.PName = CompStr(editor.NameTxt->text());
    project.Subject = CompStr(editor.Subject);
    if (editor.ClassCmb->currentIndex() >= 0)
        project.ClassV = qint16(editor.ClassCmb->currentIndex());
    project.Weighting = editor.WeightingV;
    // Notes shown shortened are kept as they are stored.
    if (!editor.NotesShortened())
        project.Description = CompStr(editor.NotesTxt->toPlainText());
    project.DueDate = CIntOfDate(editor.DueDateTxt->text());
}

} // namespace MainM
