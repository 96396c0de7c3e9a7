// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class SubjEdit;

// Adding and editing subjects. The subject editor holds its subject by the
// name it had when the editor opened, and looks it up again at Done.
namespace MainM {

// Opens the subject editor on a new grey subject, named `name` (in
// stored-text form) to begin with; returns when the editor has closed,
// with the name stored when by Done. The subject joins the table only at
// Done.
std::optional<QString> AddSubject(const QString& name = {});
// Opens the subject editor on the subject of that name; `fromManager` when
// the subject manager asked. True when closed by Done.
bool EditSubject(const QString& name, bool fromManager);
// What became of Done in the subject editor.
enum class SubjectStored {
    Stored,    // the editor closes
    Dropped,   // nothing stored, and the editor closes
    NameTaken, // another subject has that name: the editor stays open
    Cancelled, // the user took the rename back: the editor stays open
};
// Done: the editor's name (in stored-text form) and colour into its
// subject, or into a new one for an added subject, or for an edited one
// that went away meanwhile when the user wants it kept. Names are told
// apart without regard to letter case, so a name another subject has is
// refused. A new name asks whether the subject's projects go with it, stay
// (grey), or the rename is cancelled, which leaves everything as it was.
SubjectStored StoreSubjectEdit(const SubjEdit& editor);
// The open projects of a subject, by name in any letter case.
std::vector<std::shared_ptr<ProjectDef>> ProjectsOf(const QString& subject);
// Orders Subjects by name ignoring letter case; equal names keep their order.
void SortSubjects();
// The index in Subjects of the subject of that name (any letter case); -1
// when there is none.
qint32 SubjectIndex(const QString& name);

} // namespace MainM
