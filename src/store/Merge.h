// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Keeping both sides when another program changed a data file while the
// planner had it open. A file is taken as a list of records (its lines in the
// form the planner writes them); a changed record is the old one removed and
// the new one added.
namespace MainM {

// The records on disk (`theirs`), less those this planner removed since it
// last read or wrote the file (`base`), plus those it added (`mine` against
// `base`, appended in their order). A record that stands several times is
// counted as often as it stands.
QStringList MergeRecords(const QStringList& base, const QStringList& mine,
                         const QStringList& theirs);

} // namespace MainM
