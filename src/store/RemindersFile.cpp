// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemindersFile.h"

#include "DataFile.h"
#include "Lines.h"
#include "Merge.h"
#include "Unsaved.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace MainM {

QSet<QString> ShownReminders;

namespace {

const QString FileName = QStringLiteral("Reminders.txt");

QSet<QString> Keys(const QByteArray& bytes)
{
    QSet<QString> keys;
    const QString text = DecodeText(bytes);
    for (const QStringView line : SplitLines(text)) {
        if (!IsBlankLine(line))
            keys.insert(QUrl::fromPercentEncoding(line.trimmed().toLatin1()));
    }
    return keys;
}

QStringList Records(const QSet<QString>& keys)
{
    QStringList lines;
    for (const QString& key : keys)
        lines << QString::fromLatin1(QUrl::toPercentEncoding(key)) + QStringLiteral("\r\n");
    lines.sort(); // the same set, the same file
    return lines;
}

QStringList Records(const QByteArray& bytes)
{
    return Records(Keys(bytes));
}

} // namespace

void LoadRemindersFile()
{
    ShownReminders.clear();
    if (const FileReading reading = ReadDataFile(FileName); reading.bytes)
        ShownReminders = Keys(*reading.bytes);
}

bool WriteRemindersFile()
{
    return SaveMerging(
        FileName, [] { return Records(ShownReminders).join(QString()).toUtf8(); },
        [](const QByteArray& lastKnown, const QByteArray& mine, const QByteArray& onDisk) {
            ShownReminders = Keys(
                MergeRecords(Records(lastKnown), Records(mine), Records(onDisk)).join(QString()).toUtf8());
        });
}

bool SaveRemindersFile()
{
    return SaveStoreFile(StoreFile::Reminders);
}

} // namespace MainM
