// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncFiles.h"

#include "RecordFile.h"
#include "Unsaved.h"
#include "model/SyncRecords.h"

#include <QUrl>

namespace MainM {

// The three tables that the files below load into and are written from. Each TableFile further
// down ties one file name to one of these vectors and to its line writer and parser.
std::vector<SyncAccount> SyncAccounts;
std::vector<SyncedItem> SyncedItems;
std::vector<SyncConflict> SyncConflicts;

namespace {

const QString AccountFile = QStringLiteral("Sync Account.txt");
const QString ItemsFile = QStringLiteral("Sync Items.txt");
const QString ConflictsFile = QStringLiteral("Sync Conflicts.txt");
const QString Yes = QStringLiteral("yes");

// Each field is percent-encoded, so a tab or line break inside a field cannot split the record.
// For example, "a\tb" becomes "a%09b". Fields are joined by tabs, and every line ends in CRLF.
QString Line(const QStringList& fields)
{
    QStringList encoded;
    for (const QString& field : fields)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(field));
    return encoded.join(u'\t') + QStringLiteral("\r\n");
}

// Undoes Line. toLatin1 loses nothing because encoded lines hold only ASCII. An empty line yields
// one empty field.
QStringList Fields(QStringView line)
{
    QStringList fields;
    for (const QStringView field : line.split(u'\t'))
        fields << QUrl::fromPercentEncoding(field.toLatin1());
    return fields;
}

QString AccountLine(const SyncAccount& account)
{
    // Seven fields in a fixed order that ParseAccount reads back by index. A true flag is written
    // as "yes" and a false one as an empty field.
    return Line({account.server, account.user, account.collection, account.calendarName,
                 account.defaultSubject, account.syncToken,
                 account.plainHttpAllowed ? Yes : QString()});
}

// At least seven fields and a non-empty collection are required; any extra fields are ignored. The
// flag is true only for exactly "yes".
std::optional<SyncAccount> ParseAccount(QStringView line)
{
    const QStringList fields = Fields(line);
    if (fields.size() < 7 || fields[2].isEmpty())
        return std::nullopt;
    return SyncAccount{fields[0], fields[1], fields[2],       fields[3],
                       fields[4], fields[5], fields[6] == Yes};
}

QString ItemLine(const SyncedItem& item)
{
    const TaskFields& base = item.base;
    // Thirteen fields in the order ParseItem indexes them. Numbers are written in decimal, and the
    // raw item text is stored as a UTF-8 string.
    return Line({item.uid, item.href, item.etag, QString::number(item.projectId),
                 item.delivered ? Yes : QString(), base.name, QString::number(base.dueDate),
                 base.subject, QString::number(base.weighting), QString::number(base.openClass),
                 base.complete ? Yes : QString(), base.notes, QString::fromUtf8(item.text)});
}

// The uid and href must be non-empty, and all four numbers must parse. A field such as "" or "x"
// fails toInt and rejects the whole line, so a partly read record is never kept.
std::optional<SyncedItem> ParseItem(QStringView line)
{
    const QStringList fields = Fields(line);
    if (fields.size() < 13 || fields[0].isEmpty() || fields[1].isEmpty())
        return std::nullopt;
    bool idRead = false, dueRead = false, weightingRead = false, classRead = false;
    SyncedItem item;
    item.uid = fields[0];
    item.href = fields[1];
    item.etag = fields[2];
    const int id = fields[3].toInt(&idRead);
    item.delivered = fields[4] == Yes;
    item.base.name = fields[5];
    item.base.dueDate = fields[6].toInt(&dueRead);
    item.base.subject = fields[7];
    item.base.weighting = fields[8].toInt(&weightingRead);
    const int openClass = fields[9].toInt(&classRead);
    item.base.complete = fields[10] == Yes;
    item.base.notes = fields[11];
    item.text = fields[12].toUtf8();
    // The ranges match the narrow types assigned below. The project id must fit a non-negative
    // qint16, so "40000" is rejected, and openClass must be 0, 1 or 2.
    if (!idRead || !dueRead || !weightingRead || !classRead || id < 0 || id > 32767 || openClass < 0
        || openClass > 2)
        return std::nullopt;
    item.projectId = qint16(id);
    item.base.openClass = qint16(openClass);
    return item;
}

QString ConflictLine(const SyncConflict& conflict)
{
    return Line(
        {conflict.uid, QString::number(conflict.projectId), conflict.field, conflict.theirs});
}

std::optional<SyncConflict> ParseConflict(QStringView line)
{
    const QStringList fields = Fields(line);
    bool idRead = false;
    // The uid and the field name are required; `theirs` may be empty.
    if (fields.size() < 4 || fields[0].isEmpty() || fields[2].isEmpty())
        return std::nullopt;
    const int id = fields[1].toInt(&idRead);
    if (!idRead || id < 0 || id > 32767)
        return std::nullopt;
    return SyncConflict{fields[0], qint16(id), fields[2], fields[3]};
}

// OwnerOnly is applied to all three files, since they name the server and the user.
const TableFile<SyncAccount> Account{AccountFile, SyncAccounts, AccountLine, ParseAccount,
                                     FileAccess::OwnerOnly};
const TableFile<SyncedItem> Items{ItemsFile, SyncedItems, ItemLine, ParseItem,
                                  FileAccess::OwnerOnly};
const TableFile<SyncConflict> Conflicts{ConflictsFile, SyncConflicts, ConflictLine, ParseConflict,
                                        FileAccess::OwnerOnly};

} // namespace

void LoadSyncFiles()
{
    // The three loads are independent: a failure in one does not stop the others.
    Account.Load();
    Items.Load();
    Conflicts.Load();
}

bool WriteSyncFiles()
{
    // && stops at the first failure, so when the account fails to write, items and conflicts are
    // not written in this call. SaveStoreFile marks Sync as one unit, so all three are written
    // again on the next retry.
    return Account.Write() && Items.Write() && Conflicts.Write();
}

bool SaveSyncFiles()
{
    // Going through SaveStoreFile adds the unsaved mark, the retry of other marked files and the
    // saved handler.
    return SaveStoreFile(StoreFile::Sync);
}

} // namespace MainM
