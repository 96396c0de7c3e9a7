// SPDX-License-Identifier: GPL-3.0-or-later
#include "Merge.h"

#include <QHash>

namespace MainM {

QStringList MergeRecords(const QStringList& base, const QStringList& mine,
                         const QStringList& theirs)
{
    // How often each record stands in the base and not yet matched in mine.
    QHash<QString, int> unmatched;
    for (const QString& record : base)
        ++unmatched[record];
    QStringList added;
    for (const QString& record : mine) {
        if (unmatched.value(record) > 0)
            --unmatched[record];
        else
            added << record;
    }
    // What is left unmatched is what this planner removed.
    QStringList merged;
    for (const QString& record : theirs) {
        if (unmatched.value(record) > 0)
            --unmatched[record];
        else
            merged << record;
    }
    return merged + added;
}

} // namespace MainM
