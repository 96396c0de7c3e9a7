// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <memory>
#include <vector>

#include <QtGlobal>

class SubjEdit;

// Adding and editing subjects.
namespace MainM {

// Appends a new grey subject with an empty name and opens the subject editor
// on it; returns when the editor has closed. A new subject the user cancels
// is taken out again.
void AddSubject();
// Opens the subject editor on the subject at that index of Subjects;
// `fromManager` when the subject manager asked. True when closed by Done.
bool EditSubject(qint32 index, bool fromManager);
// Copies the editor's name (in stored-text form) and colour into the subject.
// A new name asks whether the subject's projects go with it.
void UpdateSubject(qint32 index, const SubjEdit& editor);
// The open projects of a subject, by name in any letter case.
std::vector<std::shared_ptr<ProjectDef>> ProjectsOf(const QString& subject);
// Orders Subjects by name ignoring letter case; equal names keep their order.
void SortSubjects();

} // namespace MainM
