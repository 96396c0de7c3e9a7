// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectActions.h"

#include "list/DisplayList.h"
#include "model/CalendarRecords.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "store/CalendarFiles.h"
#include "store/ProjectsFile.h"

#include <algorithm>

namespace MainM {

namespace {

bool SetClass(qint16 id, qint16 classV)
{
    const std::shared_ptr<ProjectDef> project = FindProject(id);
    if (!project)
        return false;
    project->ClassV = classV;
    DisplayList();
    SaveProjects();
    return true;
}

// The calendar item the project was made from, if the record of it still
// speaks of this project.
CalendarOrigin* OriginOf(const ProjectDef& project)
{
    const auto origin =
        std::find_if(CalendarOrigins.begin(), CalendarOrigins.end(), [&](const auto& o) {
            // The same test an import makes: an ID may have gone round.
            return o.projectId == project.ID
                   && (o.name == project.PName || o.dueDate == project.DueDate);
        });
    return origin == CalendarOrigins.end() ? nullptr : &*origin;
}

// The deleted project of that ID, the latest if several were.
std::shared_ptr<ProjectDef> DeletedProject(qint16 id)
{
    const auto found = std::find_if(Projects.rbegin(), Projects.rend(),
                                    [id](const auto& p) { return p->Deleted && p->ID == id; });
    return found == Projects.rend() ? nullptr : *found;
}

} // namespace

bool MarkComplete(qint16 id)
{
    return SetClass(id, ClassComplete);
}

bool HandIn(qint16 id)
{
    return SetClass(id, ClassDelivered);
}

bool DeleteProject(qint16 id)
{
    std::shared_ptr<ProjectDef> project = FindProject(id);
    if (!project)
        return false;
    const QString name = ExpandStr(project->PName);
    if (!platform::AskYesNo(tr("Delete \"%1\"? It leaves the list and the files, and is not kept "
                               "with the delivered work.")
                                .arg(name)))
        return false;
    // Looked up again: the question let events run.
    project = FindProject(id);
    if (!project)
        return false;
    project->Deleted = true;
    if (const CalendarOrigin* origin = OriginOf(*project)) {
        DeclinedItems.push_back({origin->uid, origin->recurrenceId});
        SaveCalendarOrigins();
    }
    DisplayList();
    SaveProjects();
    platform::ShowNoticeWithAction(tr("\"%1\" was deleted.").arg(name), tr("&Undo"),
                                   [id] { UndoDelete(id); });
    return true;
}

bool UndoDelete(qint16 id)
{
    const std::shared_ptr<ProjectDef> project = DeletedProject(id);
    if (!project)
        return false;
    if (!RoomForProjects(1))
        return false;
    CalendarOrigin* origin = OriginOf(*project);
    if (FindProject(id)) { // taken meanwhile, by a project from elsewhere
        project->ID = IssueProjectID();
        if (origin)
            origin->projectId = project->ID;
    }
    project->Deleted = false;
    if (origin) {
        std::erase(DeclinedItems, DeclinedItem{origin->uid, origin->recurrenceId});
        SaveCalendarOrigins();
    }
    DisplayList();
    SaveProjects();
    return true;
}

} // namespace MainM
