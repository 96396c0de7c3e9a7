// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command line's marks. Each returns the exit status.
namespace MainM {

// The mark of the project called `name` (any letter case; an open one
// before a delivered one), or none with `clear`.
int MarkProject(const QString& name, const QString& mark, bool clear);
int SetSubjectTarget(const QString& subject, const QString& target);
// Every subject's standing, as columns or JSON.
int PrintStandings(bool asJson);

} // namespace MainM
