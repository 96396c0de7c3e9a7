// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tables.h"

#include <QCoreApplication>
namespace MainM {

std::vector<std::shared_ptr<ProjectDef>> Projects;
// -1 matches the empty table, as every counter here is the index of the last entry.
qint32 ProjectCount = -1;
std::vector<std::shared_ptr<SubjectDef>> Subjects;
qint32 SubjectCount = -1;
qint16 NextProjectID = 0;
platform::FolderItem DataRoot;
qint32 TodayInt = 0;
qint32 ViewMode = 0;
quint8 DaysView = 1;
quint8 DaysViewDays = 14;
StripStacking Stacking = StripStacking::Normal;

void AddProjectEntry(std::shared_ptr<ProjectDef> project)
{
    Projects.push_back(std::move(project));
    // The counter is set from the size rather than incremented, so it stays the last index
    // whatever it held before.
    ProjectCount = qint32(Projects.size()) - 1;
}

void AddSubjectEntry(std::shared_ptr<SubjectDef> subject)
{
    Subjects.push_back(std::move(subject));
    SubjectCount = qint32(Subjects.size()) - 1;
}

void RemoveProjectEntry(qint32 index)
{
    // The index must lie in 0 to ProjectCount; later entries shift down by one, so indexes taken
    // before this call no longer fit.
    Projects.erase(Projects.begin() + index);
    ProjectCount = qint32(Projects.size()) - 1;
}

void RemoveSubjectEntry(qint32 index)
{
    Subjects.erase(Subjects.begin() + index);
    SubjectCount = qint32(Subjects.size()) - 1;
}

void ClearProjects()
{
    Projects.clear();
    ProjectCount = -1;
}

void ClearSubjects()
{
    Subjects.clear();
    SubjectCount = -1;
}

ProjectIDs::ProjectIDs(const QSet<qint16>& alsoTaken)
    : m_held(alsoTaken)
{
    // An ID that an open project holds is passed over (and one a deleted
    // project holds, for its Undo): after the counter
    // went round, or when two writers counted from the same file.
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        // Only delivered projects are left out, so a deleted project keeps its ID held until it is
        // delivered or gone from the table.
        if (Projects[size_t(i)]->ClassV != ClassDelivered)
            m_held.insert(Projects[size_t(i)]->ID);
    }
}

qint16 ProjectIDs::Issue()
{
    qint16 id = NextProjectID;
    // The counter moves on each try: with NextProjectID 5 and 5 held, 6 is issued and the counter
    // is left at 7.
    for (int tried = 0; tried <= 32767; ++tried) {
        id = NextProjectID;
        NextProjectID = id == 32767 ? 0 : qint16(id + 1);
        if (!m_held.contains(id))
            break;
    }
    // Held at once, so a later Issue on the same object skips this ID before the project joins
    // Projects.
    m_held.insert(id);
    return id;
}

bool RoomForProjects(qsizetype added)
{
    qsizetype open = 0;
    for (const auto& project : Projects)
        open += project->ClassV != ClassDelivered ? 1 : 0;
    // Deleted projects not yet delivered count too, as they keep their IDs; 32768 is the number of
    // IDs from 0 to 32767.
    return open + added <= 32768;
}

QString NoRoomForProjects()
{
    return QCoreApplication::translate("MainM",
                                       "the planner holds at most 32,768 open projects: deliver "
                                       "some before adding more");
}

qint16 IssueProjectID(const QSet<qint16>& alsoTaken)
{
    // Each call scans Projects anew; a loop issuing many IDs should keep one ProjectIDs.
    return ProjectIDs(alsoTaken).Issue();
}

qint32 ProjectIndex(qint16 id)
{
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        const ProjectDef& project = *Projects[size_t(i)];
        // A delivered or deleted project with this ID is passed over, so only an open one is
        // found.
        if (project.ID == id && project.IsOpen())
            return i;
    }
    return -1;
}

std::shared_ptr<ProjectDef> FindProject(qint16 id)
{
    const qint32 index = ProjectIndex(id);
    return index < 0 ? nullptr : Projects[size_t(index)];
}

std::shared_ptr<SubjectDef> FindSubject(const QString& name)
{
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->SName.compare(name, Qt::CaseInsensitive) == 0)
            return Subjects[size_t(i)];
    }
    // With no match, a new record is made on each call, so changes to it are not kept and two
    // calls never share it.
    return BasicSubject();
}

std::shared_ptr<SubjectDef> BasicSubject()
{
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = QStringLiteral("No Name");
    subject->Colour = std::make_shared<ColourTriplet>(ColourTriplet{128, 128, 128});
    return subject;
}

} // namespace MainM
