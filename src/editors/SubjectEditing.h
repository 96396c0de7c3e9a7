// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <memory>
#include <vector>

class SubjEdit;

// Adding and editing subjects. The subject editor holds its subject by the
// name it had when the editor opened, and looks it up again at Done.
namespace MainM {

// Opens the subject editor on a new grey subject with an empty name;
// returns when the editor has closed. The subject joins the table only at
// Done.
void AddSubject();
// Opens the subject editor on the subject of that name; `fromManager` when
// the subject manager asked. True when closed by Done.
bool EditSubject(const QString& name, bool fromManager);
// Done: the editor's name (in stored-text form) and colour into its
// subject, or into a new one for an added subject, or for an edited one
// that went away meanwhile when the user wants it kept. A new name asks
// whether the subject's projects go with it. False when nothing was stored.
bool StoreSubjectEdit(const SubjEdit& editor);
// The open projects of a subject, by name in any letter case.
std::vector<std::shared_ptr<ProjectDef>> ProjectsOf(const QString& subject);
// Orders Subjects by name ignoring letter case; equal names keep their order.
void SortSubjects();
// The index in Subjects of the subject of that name (any letter case); -1
// when there is none.
qint32 SubjectIndex(const QString& name);

} // namespace MainM
