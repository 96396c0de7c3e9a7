// SPDX-License-Identifier: GPL-3.0-or-later
#include "Merge.h"

#include <QHash>

#include <algorithm>

namespace MainM {

namespace {

using Index = QHash<QString, const KeyedRecord*>;

Index IndexOf(const std::vector<KeyedRecord>& records)
{
    Index index;
    for (const KeyedRecord& record : records)
        index.insert(record.key, &record);
    return index;
}

// Both sides hold the record: each field from the side that changed it.
KeyedRecord MergeFields(const KeyedRecord* base, const KeyedRecord& mine, const KeyedRecord& theirs,
                        std::vector<FieldClash>& clashes)
{
    KeyedRecord merged = mine;
    const qsizetype fields = std::max(mine.fields.size(), theirs.fields.size());
    while (merged.fields.size() < fields)
        merged.fields << QString();
    for (qsizetype f = 0; f < fields; ++f) {
        const QString was = base ? base->fields.value(f) : QString();
        const QString ours = mine.fields.value(f);
        const QString other = theirs.fields.value(f);
        if (other == ours || (base && other == was))
            continue;
        if (base && ours == was)
            merged.fields[f] = other;
        else
            clashes.push_back({mine.key, int(f), other});
    }
    return merged;
}

} // namespace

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

KeyedMerge MergeByKey(const std::vector<KeyedRecord>& base, const std::vector<KeyedRecord>& mine,
                      const std::vector<KeyedRecord>& theirs)
{
    const Index was = IndexOf(base);
    const Index ours = IndexOf(mine);
    const Index other = IndexOf(theirs);
    KeyedMerge merge;
    for (const KeyedRecord& record : mine) {
        const KeyedRecord* before = was.value(record.key);
        const KeyedRecord* there = other.value(record.key);
        if (there)
            merge.records.push_back(MergeFields(before, record, *there, merge.clashes));
        else if (!before || record != *before) // added here, or edited here and removed there
            merge.records.push_back(record);
        // else: removed there, untouched here
    }
    for (const KeyedRecord& record : theirs) {
        if (ours.contains(record.key))
            continue;
        const KeyedRecord* before = was.value(record.key);
        if (!before || record != *before) // added there, or edited there and removed here
            merge.records.push_back(record);
    }
    return merge;
}

FileDamage DamageOf(const QByteArray& lastKnown, const std::optional<QByteArray>& now,
                    const ReadsAsOurs& readsAsOurs)
{
    if (lastKnown.trimmed().isEmpty())
        return FileDamage::None; // nothing there to lose
    if (!now)
        return FileDamage::Removed;
    if (now->trimmed().isEmpty())
        return FileDamage::Emptied;
    // Every line the planner writes ends with CR LF: a file that had a last
    // line end and has none now stops in the middle of a record.
    if (lastKnown.endsWith('\n') && !now->endsWith('\n'))
        return FileDamage::CutShort;
    if (readsAsOurs && !readsAsOurs(*now))
        return FileDamage::Foreign;
    return FileDamage::None;
}

void NumberRepeatedKeys(std::vector<KeyedRecord>& records)
{
    QHash<QString, int> seen;
    for (KeyedRecord& record : records) {
        const int times = seen[record.key]++;
        if (times > 0)
            record.key += QChar(1) + QString::number(times);
    }
}

} // namespace MainM
