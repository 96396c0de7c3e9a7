// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Records.h"
#include "platform/FolderItem.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

// The planner's state. Windows and operations share these records by
// reference; a counter is the index of the last entry, -1 for none.
//
// The tables may change under an open window (a calendar read in the
// background, a hand-over from another start, an outside edit merged), and
// every rebuild of the list re-sorts Projects: an index or a record pointer
// is good only within one handler. What lives longer holds a project by its
// ID, unique among open projects, and a subject by its name, and looks the
// record up again when it acts.
namespace MainM {

extern std::vector<std::shared_ptr<ProjectDef>> Projects;
extern qint32 ProjectCount;
extern std::vector<std::shared_ptr<SubjectDef>> Subjects;
extern qint32 SubjectCount;
extern qint16 NextProjectID;
extern platform::FolderItem DataRoot;
extern qint32 TodayInt;
extern qint32 ViewMode;     // 0 column view, otherwise time-line view
extern quint8 DaysView;     // 0 days, 1 weeks and days, 2 weeks
extern quint8 DaysViewDays; // threshold in days for DaysView 2

// How the strips stack among other windows.
enum class StripStacking { Normal, OnTop, Below };
extern StripStacking Stacking;

// Append a record, keeping its counter in step.
void AddProjectEntry(std::shared_ptr<ProjectDef> project);
void AddSubjectEntry(std::shared_ptr<SubjectDef> subject);
void RemoveProjectEntry(qint32 index);
void RemoveSubjectEntry(qint32 index);
void ClearProjects();
void ClearSubjects();

// The ID for a new project; 32767 is followed by 0, never a negative ID, and
// an ID an open project holds is skipped, and so is one in `alsoTaken`.
// There must be one free: callers that add many check for room first.
qint16 IssueProjectID(const QSet<qint16>& alsoTaken = {});

// Whether this many new projects fit: open projects are known by their IDs,
// and there are 32,768 of those. Why not, in words.
bool RoomForProjects(qsizetype added);
QString NoRoomForProjects();

// The same for many new projects at once: the open projects are looked at
// once, not for every ID.
class ProjectIDs
{
public:
    explicit ProjectIDs(const QSet<qint16>& alsoTaken = {});
    qint16 Issue();

private:
    QSet<qint16> m_held;
};

// The open (not delivered) project with that ID; nothing when it is gone.
std::shared_ptr<ProjectDef> FindProject(qint16 id);
// Its index in Projects now; -1 when it is gone.
qint32 ProjectIndex(qint16 id);

// The subject of that name (ignoring case), or a stand-alone grey "No Name"
// subject that is not in the table.
std::shared_ptr<SubjectDef> FindSubject(const QString& name);
std::shared_ptr<SubjectDef> BasicSubject();

} // namespace MainM
