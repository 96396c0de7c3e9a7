// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectEditing.h"

#include "ProjPropF.h"
#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace MainM {

namespace {

bool Show(ProjPropF& editor, const ProjectDef& project)
{
    // Keeps a copy of the project in Opened, because StoreProjectEdit builds a new project from it
    // when none is found at Done, and UpdateProject then writes only the fields the user changed.
    editor.Opened = project;
    editor.NameTxt->setText(project.PName);
    // Subject and ClassV go into members, not into the boxes: Display fills the subject and class
    // lists first and then selects these entries.
    editor.Subject = project.Subject;
    editor.WeightTxt->setText(ResolveWeighting(project.Weighting));
    editor.ClassV = project.ClassV;
    // SetNotes shows long notes shortened and read-only; Notes() then gives back the full text.
    editor.SetNotes(ExpandStr(project.Description));
    editor.DueDateTxt->setText(CDate(project.DueDate));
    const std::optional<Tenths> mark = MarkOf(project.ID);
    // A project with no mark shows an empty field, so Done stores no mark unless something is
    // typed.
    editor.MarkTxt->setText(mark ? MarkText(*mark) : QString());
    // Runs the editor modally; the result is true only when it was closed by Done.
    return editor.Display();
}

// The project is only read by Show. It has no ID and joins no table here; StoreProjectEdit adds a
// copy at Done.
std::shared_ptr<ProjectDef> NewProject()
{
    auto project = std::make_shared<ProjectDef>();
    project->DueDate = TodayInt;
    project->Weighting = WeightingUnknown;
    return project;
}

} // namespace

void AddProject()
{
    ProjPropF editor;
    // The temporary from NewProject lives until the end of this statement, so the reference Show
    // takes stays valid while the editor runs.
    Show(editor, *NewProject());
}

bool EditProject(qint16 id)
{
    const std::shared_ptr<ProjectDef> project = FindProject(id);
    if (!project)
        return false;
    ProjPropF editor;
    // Set before Show so that Done looks the project up again by this ID rather than holding a
    // pointer.
    editor.EditID = id;
    return Show(editor, *project);
}

bool StoreProjectEdit(const ProjPropF& editor)
{
    // A null project means an added project, or an edited one that is no longer found.
    std::shared_ptr<ProjectDef> project = editor.EditID ? FindProject(*editor.EditID) : nullptr;
    // The question comes only for an edited project that went away; answering no stores nothing.
    if (editor.EditID && !project
        && !platform::AskYesNo(
            QCoreApplication::translate("MainM",
                                        "\"%1\" is no longer on the list: it was delivered or "
                                        "removed while you were editing it.")
                .arg(ExpandStr(CompStr(editor.NameTxt->text())))
            + u'\n' + QCoreApplication::translate("MainM", "Keep your changes as a new project?")))
        return false;
    // Both a new project and a revived edit need a free entry; without one the user is told why
    // and nothing is stored.
    if (!project && !RoomForProjects(1)) {
        platform::ShowMessage(
            QCoreApplication::translate("MainM", "Duetide cannot add the project: %1.")
                .arg(NoRoomForProjects()));
        return false;
    }
    if (!project) {
        // Copying Opened gives the new project the values shown at opening, so fields left alone
        // keep them; Form is cleared and a fresh ID is issued before it is added to the table.
        project = std::make_shared<ProjectDef>(editor.Opened);
        project->Form.clear();
        project->ID = IssueProjectID();
        AddProjectEntry(project);
    }
    UpdateProject(*project, editor);
    return true;
}

void UpdateProject(ProjectDef& project, const ProjPropF& editor)
{
    // A field left as it opened keeps what the project holds: its text need
    // not read back as the same value (no weighting shows empty, which reads
    // as 0), and another program may have changed that field meanwhile.
    const ProjPropF::Texts now = editor.Shown();
    const ProjPropF::Texts& opening = editor.Opening;
    if (now.name != opening.name)
        project.PName = CompStr(now.name);
    if (now.subject != opening.subject)
        project.Subject = CompStr(now.subject);
    // An index of -1 (nothing selected) never overwrites the class. For example, opening 2 and now
    // -1 keeps the stored class.
    if (now.classIndex != opening.classIndex && now.classIndex >= 0)
        project.ClassV = qint16(now.classIndex);
    if (now.weighting != opening.weighting)
        project.Weighting = editor.WeightingV;
    // Notes shown shortened are read-only, so they always stay as stored.
    if (now.notes != opening.notes)
        project.Description = CompStr(editor.Notes());
    if (now.dueDate != opening.dueDate)
        project.DueDate = ReadTypedDate(now.dueDate);
    if (now.mark != opening.mark)
        SetMark(project, now.mark.trimmed().isEmpty() ? std::nullopt : ReadMark(now.mark));
}

} // namespace MainM
