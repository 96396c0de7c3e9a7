// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include "Merge.h"
#include "SafeSave.h"
#include "StoreLock.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "platform/Host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MainM {

namespace {

// What tells one state of a file from another without reading it.
struct Stamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

Stamp StampOf(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            quint64(status.st_ino), quint64(status.st_dev)};
}

struct Known
{
    Stamp stamp;
    QByteArray bytes;
};
// By path: what each data file held when this planner last read or wrote it.
QHash<QString, Known>& KnownFiles()
{
    static QHash<QString, Known> known;
    return known;
}

void Remember(const QString& path, const QByteArray& bytes)
{
    KnownFiles().insert(path, {StampOf(path), bytes});
}

void TellFailed(const QString& path, const QString& reason)
{
    platform::ShowMessage(
        tr("Duetide could not save \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason) + u'\n'
        + tr("Your changes are still in the planner and will be saved again "
             "with your next change."));
}

std::function<void()>& TakenBackHandler()
{
    static std::function<void()> handler;
    return handler;
}

// A planner whose lock was taken over must not overwrite the work of the
// one that took it, unless the user takes the store back; true when so.
bool TakeBackFrom(const LockOwner& owner)
{
    const QString host = owner.host.isEmpty() ? tr("another computer") : owner.host;
    const QString when = owner.since.isValid()
                             ? QLocale().toString(owner.since.toLocalTime(), QLocale::ShortFormat)
                             : tr("an unknown time");
    const int answer = platform::AskChoice(
        tr("Duetide on \"%1\" took over this data store at %2, so this planner saves nothing "
           "more: it would overwrite that planner's work.")
                .arg(host, when)
            + u'\n'
            + tr("Take the store back to save here again? What that planner saved is kept, and it "
                 "saves nothing more."),
        {tr("Take the Store Back"), tr("Quit"), tr("Not Now")});
    if (answer == 1)
        platform::Quit();
    if (answer != 0 || TakeOverStore(DataRoot.NativePath()).state != LockState::Ours)
        return false;
    if (TakenBackHandler())
        TakenBackHandler()();
    return true;
}

// The saves of all planners on one store take turns (an advisory lock on
// the store folder), so that the check that a file is unchanged and the
// write that follows are one step to every other planner.
class SaveTurn
{
public:
    SaveTurn()
        : m_fd(::open(QFile::encodeName(DataRoot.NativePath()).constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Saves take milliseconds: a turn not had in seconds belongs to a
        // planner that hangs, and this save fails rather than wait for ever.
        const QDeadlineTimer deadline(5000);
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK && deadline.hasExpired()) {
                m_busy = true;
                break;
            }
            // A file system without such locks (some network shares) saves
            // without turns, as before.
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            QThread::msleep(10);
        }
    }
    ~SaveTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SaveTurn(const SaveTurn&) = delete;
    SaveTurn& operator=(const SaveTurn&) = delete;
    bool Busy() const { return m_busy; }

private:
    int m_fd;
    bool m_busy = false;
};

// What stands in the way of a save, if anything: the lock taken over by
// another planner, or no turn to be had. Tells the user.
bool MaySave(const SaveTurn& turn, const QString& path)
{
    if (turn.Busy()) {
        TellFailed(path, tr("another program is saving in the data store"));
        return false;
    }
    return !LockTakenBy();
}

// Runs `write` in this planner's turn. When another planner took the
// store, the user is asked once the turn is given back, and `write` runs
// again if they take the store back. False when it did not run.
bool InTurn(const QString& path, const std::function<void()>& write)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool mayNot = false;
        {
            const SaveTurn turn;
            mayNot = !MaySave(turn, path);
            if (!mayNot)
                write();
        }
        if (!mayNot)
            return true;
        const std::optional<LockOwner> owner = LockTakenBy();
        if (!owner || !TakeBackFrom(*owner))
            return false;
    }
    return false;
}

// Writes the file unless it changed since this planner last knew it; then
// it hands back both states for the caller to merge.
DataFileSave CheckedWrite(const QString& path, const QByteArray& content, FileAccess access,
                          QString& failure)
{
    if (const auto known = KnownFiles().constFind(path);
        known != KnownFiles().cend() && StampOf(path) != known->stamp) {
        const FileReading now = ReadWholeFile(path);
        if (!now.bytes && !now.missing) {
            failure = now.reason;
            return {};
        }
        const QByteArray onDisk = now.bytes.value_or(QByteArray());
        if (onDisk != known->bytes || !now.bytes != !known->stamp.exists) {
            const QByteArray lastKnown = known->bytes;
            Remember(path, onDisk);
            return {SaveOutcome::ChangedOnDisk, onDisk, now.missing, lastKnown};
        }
    }
    bool landed = false;
    failure = WriteWholeFile(path, content, &landed, access);
    if (landed)
        Remember(path, content);
    if (!failure.isEmpty())
        return {};
    return {SaveOutcome::Saved, {}, false, {}};
}

std::function<void()>& MergedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// "Projects.txt" keeps what was found in its place as "Projects (damaged
// copy).txt"; empty when there was nothing worth keeping or it could not be
// kept.
QString KeepDamagedCopy(const QString& name, const QByteArray& bytes, FileAccess access)
{
    if (bytes.trimmed().isEmpty())
        return {};
    const QString suffix = QFileInfo(name).suffix();
    const QString copy =
        DataRoot
            .Child(QFileInfo(name).completeBaseName() + QStringLiteral(" (damaged copy)")
                   + (suffix.isEmpty() ? QString() : u'.' + suffix))
            .NativePath();
    return WriteWholeFile(copy, bytes, nullptr, access).isEmpty() ? copy : QString();
}

QString DamageText(const QString& path, FileDamage damage)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (damage) {
    case FileDamage::Removed:
        return tr("Another program removed \"%1\" while Duetide had it open.").arg(shown);
    case FileDamage::Emptied:
        return tr("Another program emptied \"%1\" while Duetide had it open.").arg(shown);
    case FileDamage::CutShort:
        return tr("Another program cut \"%1\" short while Duetide had it open.").arg(shown);
    case FileDamage::Foreign:
    case FileDamage::None:
        break;
    }
    return tr("Another program put something Duetide cannot read in the place of \"%1\" while "
              "Duetide had it open.")
        .arg(shown);
}

} // namespace

QString DataFilePath(const QString& name)
{
    const QList<platform::FolderItem> named = DataRoot.ItemsNamed(name);
    return (named.isEmpty() ? DataRoot.Child(name) : named.constFirst()).NativePath();
}

QString UnreadableDataFileText(const QString& heading, const QString& name, const QString& reason)
{
    return heading + u'\n'
           + tr("Duetide cannot read \"%1\": %2. Check that the folder is there (a USB stick "
                "plugged in, a network folder reached) and that you may read the file, or put "
                "back a copy from your backup; then start Duetide again. Nothing was changed.")
                 .arg(QDir::toNativeSeparators(DataFilePath(name)), reason);
}

FileReading ReadDataFile(const QString& name)
{
    const QString path = DataFilePath(name);
    FileReading reading = ReadWholeFile(path);
    if (reading.bytes || reading.missing)
        Remember(path, reading.bytes.value_or(QByteArray()));
    return reading;
}

DataFileSave SaveDataFile(const QString& name, const QByteArray& content, FileAccess access)
{
    const QString path = DataFilePath(name);
    DataFileSave result;
    QString failure;
    if (!InTurn(path, [&] { result = CheckedWrite(path, content, access, failure); }))
        return {};
    if (!failure.isEmpty())
        TellFailed(path, failure);
    return result;
}

bool SaveMerging(const QString& name, const std::function<QByteArray()>& content,
                 const MergeRecordsInto& merge,
                 const std::function<bool(const QByteArray&)>& readsAsOurs, FileAccess access)
{
    QStringList news;
    bool saved = false;
    // Again after a merge, and so on while something else keeps changing it.
    for (int round = 0; round < 3; ++round) {
        const DataFileSave save = SaveDataFile(name, content(), access);
        if (save.outcome != SaveOutcome::ChangedOnDisk) {
            saved = save.outcome == SaveOutcome::Saved;
            break;
        }
        const QString path = DataFilePath(name);
        const FileDamage damage = DamageOf(
            save.lastKnown, save.missing ? std::nullopt : std::optional(save.onDisk), readsAsOurs);
        if (damage == FileDamage::None) {
            news << tr("Another program changed \"%1\" while Duetide had it open. Duetide has "
                       "kept its changes and yours: please check them.")
                        .arg(QDir::toNativeSeparators(path));
            news << merge(save.lastKnown, save.onDisk);
            continue;
        }
        // The tables hold everything the file held; the next round writes
        // them. What the file held stays the base: if the damage goes on
        // meanwhile, the next look must not take the damaged file for ours.
        KnownFiles()[path].bytes = save.lastKnown;
        news << DamageText(path, damage) + u' ' + tr("Duetide has written its records back.");
        if (const QString copy = KeepDamagedCopy(name, save.onDisk, access); !copy.isEmpty())
            news << tr("What was there is kept in \"%1\".").arg(QDir::toNativeSeparators(copy));
    }
    // Told once the merged tables are on disk: a kill or a log-out while the
    // notice is up loses nothing it speaks of.
    if (!news.isEmpty()) {
        if (MergedHandler())
            MergedHandler()();
        platform::ShowNotice(news.join(u'\n'));
    }
    return saved;
}

void OnTablesMerged(std::function<void()> handler)
{
    MergedHandler() = std::move(handler);
}

void OnStoreTakenBack(std::function<void()> handler)
{
    TakenBackHandler() = std::move(handler);
}

DataFileAppend AppendDataFile(const QString& name, const QByteArray& lines)
{
    const QString path = DataFilePath(name);
    bool landed = false;
    QString reason;
    if (!InTurn(path, [&] { reason = AppendLines(path, lines, &landed); }))
        return {};
    if (!reason.isEmpty())
        TellFailed(path, reason);
    return {reason.isEmpty(), landed};
}

void ForgetDataFiles()
{
    KnownFiles().clear();
}

void RemoveLeftoverSaves()
{
    const QString lockPart = LockFileName() + u'.';
    for (const platform::FolderItem& item : DataRoot.Items()) {
        if (item.Directory())
            continue;
        // Another start may be making its lock file this moment: only one
        // left for a while is left over.
        const bool oldLockPart =
            item.Name().startsWith(lockPart)
            && QFileInfo(item.NativePath()).lastModified().secsTo(QDateTime::currentDateTime())
                   > 60;
        if (item.Name().contains(QLatin1String(".duetide-save-")) || oldLockPart)
            QFile::remove(item.NativePath());
    }
}

} // namespace MainM
