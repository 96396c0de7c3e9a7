// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFile.h"
#include "Lines.h"
#include "Merge.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

// A file of the store that holds a table of the planner's own records, a
// line each: read whole, saved through the checked save, and merged record
// by record with what another program changed meanwhile. A line that does
// not parse makes the file not ours.
namespace MainM {

// A table and its file: what it reads, how it writes a record. Lines that
// do not parse are left out.
template <typename Record> struct TableFile
{
    const QString& name;
    std::vector<Record>& table;
    QString (*lineOf)(const Record&);
    std::optional<Record> (*parse)(QStringView);
    FileAccess access = FileAccess::AsBefore;

    void Fill(const QByteArray& bytes) const
    {
        table.clear();
        const QString text = DecodeText(bytes);
        for (const QStringView line : SplitLines(text)) {
            if (std::optional<Record> record = parse(line))
                table.push_back(std::move(*record));
        }
    }
    QStringList Records(const QByteArray& bytes) const
    {
        std::vector<Record> saved;
        std::swap(saved, table);
        Fill(bytes);
        QStringList records;
        for (const Record& record : table)
            records << lineOf(record);
        std::swap(saved, table);
        return records;
    }
    QByteArray Content() const
    {
        QString content;
        for (const Record& record : table)
            content += lineOf(record);
        return content.toUtf8();
    }
    void Load() const
    {
        table.clear();
        if (const FileReading reading = ReadDataFile(name); reading.bytes)
            Fill(*reading.bytes);
    }
    bool ReadsAsOurs(const QByteArray& bytes) const
    {
        const QString text = DecodeText(bytes);
        const QList<QStringView> lines = SplitLines(text);
        return std::all_of(lines.begin(), lines.end(), [this](QStringView line) {
            return IsBlankLine(line) || parse(line).has_value();
        });
    }
    bool Write() const
    {
        return SaveMerging(
            name, [this] { return Content(); },
            [this](const QByteArray& lastKnown, const QByteArray& onDisk) {
                const QStringList merged =
                    MergeRecords(Records(lastKnown), Records(Content()), Records(onDisk));
                Fill(merged.join(QString()).toUtf8());
                return QStringList();
            },
            [this](const QByteArray& bytes) { return ReadsAsOurs(bytes); }, access);
    }
};

} // namespace MainM
