// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemindersFile.h"

#include "RecordFile.h"
#include "Unsaved.h"

#include <QUrl>

namespace MainM {

// The vector that Shown, below, is built on: it holds the reminder keys that are read from and
// written to Reminders.txt.
std::vector<QString> ShownReminders;

namespace {

const QString FileName = QStringLiteral("Reminders.txt");

QString KeyLine(const QString& key)
{
    // Percent-encoding keeps any key on one line. For example, "a\nb" is written as "a%0Ab"
    // followed by CRLF.
    return QString::fromLatin1(QUrl::toPercentEncoding(key)) + QStringLiteral("\r\n");
}

std::optional<QString> ParseKey(QStringView line)
{
    // A blank line yields no key.
    if (IsBlankLine(line))
        return std::nullopt;
    // Trimming drops the line end. An encoded key never holds a raw space, since a space becomes
    // %20, so trimming cannot cut into a key that KeyLine wrote.
    return QUrl::fromPercentEncoding(line.trimmed().toLatin1());
}

const TableFile<QString> Shown{FileName, ShownReminders, KeyLine, ParseKey};

} // namespace

void LoadRemindersFile()
{
    Shown.Load();
}

bool WriteRemindersFile()
{
    return Shown.Write();
}

bool SaveRemindersFile()
{
    return SaveStoreFile(StoreFile::Reminders);
}

} // namespace MainM
