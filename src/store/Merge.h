// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Taking in what another program changed in a data file while the planner
// had it open, against the file as the planner last read or wrote it (the
// base). Pure: records in, records out.
namespace MainM {

// The records on disk (`theirs`), less those this planner removed since it
// last read or wrote the file (`base`), plus those it added (`mine` against
// `base`, appended in their order). A record that stands several times is
// counted as often as it stands. For files of records without a lasting key.
QStringList MergeRecords(const QStringList& base, const QStringList& mine,
                         const QStringList& theirs);

// A record known by a key that stays the same through its edits (a
// project's ID, a subject's name), with its fields.
struct KeyedRecord
{
    QString key;
    QStringList fields;
    friend bool operator==(const KeyedRecord&, const KeyedRecord&) = default;
};

// The same field changed on both sides: ours is kept, and this is what
// the other side had put there.
struct FieldClash
{
    QString key;
    int field = 0;
    QString theirs;
    friend bool operator==(const FieldClash&, const FieldClash&) = default;
};

struct KeyedMerge
{
    std::vector<KeyedRecord> records; // ours in our order, then theirs' new ones in theirs
    std::vector<FieldClash> clashes;
};

// Field by field against `base`: a field changed on one side takes that
// change; changed on both, ours stays and the clash is listed. A record
// edited on one side and removed on the other stays, edited. Added on both
// sides under one key, it is one record, ours where they differ. Keys are
// unique within each list and compared exactly.
KeyedMerge MergeByKey(const std::vector<KeyedRecord>& base, const std::vector<KeyedRecord>& mine,
                      const std::vector<KeyedRecord>& theirs);

// What became of a file that held records when this planner last read or
// wrote it. A file another program removed, emptied, cut short or replaced
// with something that is not ours is damaged: it says nothing of which
// records were deleted, and merging it would wipe them.
enum class FileDamage { None, Removed, Emptied, CutShort, Foreign };
// `now` is nothing when the file is gone; `readsAsOurs` tells whether bytes
// are a file of this kind.
using ReadsAsOurs = std::function<bool(const QByteArray&)>;
FileDamage DamageOf(const QByteArray& lastKnown, const std::optional<QByteArray>& now,
                    const ReadsAsOurs& readsAsOurs);

// Makes repeated keys unique, in order: the second "x" becomes "x\u0001" "1",
// so that records a damaged file holds twice pass through a merge whole.
void NumberRepeatedKeys(std::vector<KeyedRecord>& records);

} // namespace MainM
