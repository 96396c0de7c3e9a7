// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include "InstanceChannel.h"
#include "calendar/CalendarFetch.h"
#include "calendar/CalendarImport.h"
#include "calendar/Calendars.h"
#include "calendar/ImportCalendarF.h"
#include "editors/ProjectEditing.h"
#include "list/DisplayList.h"
#include "marks/Marks.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "platform/Host.h"
#include "reminders/ReminderClock.h"
#include "store/CalendarFiles.h"
#include "store/DataFile.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "store/SafeRead.h"
#include "store/SettingsFile.h"
#include "store/StoreLock.h"
#include "store/SubjectsFile.h"
#include "store/SyncFiles.h"
#include "store/Unsaved.h"
#include "store/ViewFile.h"
#include "sync/PlannerSync.h"
#include "transfer/Transfer.h"
#include "windows/MenuButF.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace MainM {

namespace {

using platform::FolderItem;

const QString CompanyFolderName = QStringLiteral("Ferrowind");
const QString StoreFolderName = QStringLiteral("Duetide");
const QString ProjectsFileName = QStringLiteral("Projects.txt");
const QString SubjectsFileName = QStringLiteral("Subjects.txt");

// Walk up from the program to the first home folder: one named by digits only
// (a pupil's on the school network), a staff member's, or the user's own.
// Without one the walk ends at the top of the volume.
FolderItem AnchorFolder()
{
    // The program's own path has its links resolved; so must the home's.
    const QString canonicalHome = QFileInfo(platform::HomeFolder()).canonicalFilePath();
    const QString home =
        canonicalHome.isEmpty() ? QDir::cleanPath(platform::HomeFolder()) : canonicalHome;
    FolderItem current = platform::ApplicationFile();
    for (;;) {
        const FolderItem parent = current.Parent();
        if (parent.IsNull())
            return current;
        current = parent;
        if (AllNum(current.Name()) || StaffPath(current.AbsolutePath())
            || current.NativePath() == home)
            return current;
    }
}

// The first folder in `folder` with that name in any letter case, or a
// link to one; created when there is none. Nothing when it can be neither
// found nor made.
FolderItem FindOrCreateFolder(const FolderItem& folder, const QString& name)
{
    for (const FolderItem& item : folder.ItemsNamed(name)) {
        if (item.FolderOrLinkToOne())
            return item;
    }
    const FolderItem created = folder.Child(name);
    created.CreateAsFolder();
    return created.FolderOrLinkToOne() ? created : FolderItem();
}

// The store in an anchor folder: found or made there, or one found there
// that cannot be written, with the reason.
struct StoreSearch
{
    FolderItem store;
    FolderItem unwritable;
    QString reason;
};

StoreSearch StoreIn(const FolderItem& anchor)
{
    const FolderItem company = FindOrCreateFolder(anchor, CompanyFolderName);
    if (company.IsNull())
        return {};
    const FolderItem store = FindOrCreateFolder(company, StoreFolderName);
    if (store.IsNull())
        return {};
    // A store only counts where the planner can save.
    const QString reason = store.WhyNotWritable();
    if (!reason.isEmpty())
        return {{}, store, reason};
    return {store, {}, {}};
}

bool IsAtOrBelow(const FolderItem& item, const QString& folder)
{
    const QString path = item.NativePath();
    return path == folder || path.startsWith(folder + u'/');
}

// The system's own folders: a planner installed there, or run there by
// root, never makes its store in them.
bool SystemFolder(const FolderItem& anchor)
{
    const QString root = QDir::cleanPath(platform::SystemRoot());
    const QString below = root == QLatin1String("/") ? QString() : root;
    return anchor.NativePath() == root || IsAtOrBelow(anchor, below + QStringLiteral("/usr"))
           || IsAtOrBelow(anchor, below + QStringLiteral("/opt"));
}

// An existing store is never passed over for a new, empty one without
// telling the user.
QString CannotSave(const StoreSearch& search)
{
    return tr("There is a data store at %1, but Duetide cannot save in it: %2.")
        .arg(QDir::toNativeSeparators(search.unwritable.NativePath()), search.reason);
}

QString& StoreFolderChosen()
{
    static QString folder;
    return folder;
}

// Whether the window's start-up could make a store in the anchor: it can
// write there, and no file stands where a folder of the store must go.
bool CouldMakeStoreIn(const FolderItem& anchor)
{
    const QList<FolderItem> company = anchor.ItemsNamed(CompanyFolderName);
    if (company.isEmpty())
        return anchor.Writable();
    if (!company.constFirst().FolderOrLinkToOne())
        return false;
    const QList<FolderItem> store = company.constFirst().ItemsNamed(StoreFolderName);
    return store.isEmpty() ? company.constFirst().Writable()
                           : store.constFirst().FolderOrLinkToOne();
}

PlannerMessage& StartRequest()
{
    static PlannerMessage request{RaiseCommand, {}};
    return request;
}

// A request of this start, or of a later one handed over.
// A calendar the command line read, imported here, where the store is
// open, so that nothing of either is overwritten.
QString ImportHandedCalendar(const QStringList& arguments)
{
    const FileReading copy = ReadWholeFile(arguments.value(0), MaxCalendarSize);
    if (!copy.bytes)
        return FailedAnswer + copy.reason;
    const CalendarImportRun run =
        ImportCalendarNow(*copy.bytes, arguments.value(1), arguments.value(2),
                          arguments.value(3) == QLatin1String("all"));
    RefreshList();
    if (!run.error.isEmpty())
        return FailedAnswer + run.error;
    return ImportSummary(run.outcome);
}

// A pass for a later start's --sync, in the running planner, which holds
// the store; the answer waits for it.
QString SyncForCommandLine()
{
    QEventLoop loop;
    QString answer;
    PlannerSync::Get().SyncNow([&](bool ok, const QString& text) {
        answer = ok ? text : FailedAnswer + text;
        loop.quit();
    });
    if (answer.isEmpty())
        loop.exec();
    return answer;
}

// Kept exports follow every save of the projects; subscriptions are read
// now and once a day, in the background.
void KeepCalendarsInStep()
{
    OnSaved([](StoreFile file) {
        if (file == StoreFile::Projects || file == StoreFile::Subjects)
            RewriteKeptExports(platform::ShowNotice);
        if (file == StoreFile::Projects) {
            PlannerSync::Get().LocalChange();
            if (FollowProjects())
                SaveMarksFile();
        }
    });
    auto* daily = new QTimer(MenuButF::Get());
    daily->setInterval(std::chrono::hours(24));
    const auto refresh = [] {
        RefreshSubscriptions(
            MenuButF::Get(), [] { RefreshList(); }, platform::ShowNotice);
    };
    QObject::connect(daily, &QTimer::timeout, refresh);
    daily->start();
    // The first reminders wait for it: a deadline it moves is reminded of
    // where it now is.
    QTimer::singleShot(0, MenuButF::Get(), [] {
        RefreshSubscriptions(
            MenuButF::Get(), [] { RefreshList(); }, platform::ShowNotice, ReadyForReminders);
    });
}

// A reminder pressed: its project's editor, in front; a summary: the
// planner.
void OpenFromReminder(std::optional<qint16> project)
{
    if (QApplication::activeModalWidget()) // a question waits for its answer
        return;
    MenuButF::Get()->BringForward();
    if (project)
        EditProject(*project);
}

QString Carry(const PlannerMessage& message)
{
    if (message.command == ImportCalendarCommand)
        return ImportHandedCalendar(message.arguments);
    if (message.command == SyncCommand)
        return SyncForCommandLine();
    MenuButF::Get()->BringForward();
    if (message.command == ImportCommand && !message.arguments.isEmpty()) {
        const QString file = message.arguments.constFirst();
        if (IsWebAddress(file) || file.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive)) {
            ImportCalendarF window;
            window.ReadSource(file);
            window.exec();
        } else {
            ImportSubjectFile(file);
        }
    }
    return {};
}

// The store folder in `anchor`, if there is one; nothing is made.
FolderItem ExistingStoreIn(const FolderItem& anchor)
{
    for (const FolderItem& company : anchor.ItemsNamed(CompanyFolderName)) {
        if (!company.FolderOrLinkToOne())
            continue;
        for (const FolderItem& store : company.ItemsNamed(StoreFolderName)) {
            if (store.FolderOrLinkToOne())
                return store;
        }
    }
    return {};
}

// One planner per store. A later start on this computer hands over to the
// running planner and ends; a store locked from another computer is opened
// only when the user says so.
bool LockDataStore()
{
    const QString folder = DataRoot.NativePath();
    // A command line holds the lock for a moment: it is waited for.
    LockAttempt attempt = LockStoreWaiting(folder, LockHolder::Planner, 60000);
    const QString where = QDir::toNativeSeparators(folder);
    if (attempt.state == LockState::HeldHere) {
        if (HandToRunningPlanner(folder, StartRequest(), 5000))
            return false;
        if (!platform::AskYesNo(tr("Duetide is already running with the data store at %1 "
                                   "(process %2), but does not answer.")
                                    .arg(where)
                                    .arg(attempt.owner.pid)
                                + u'\n' + tr("Open the data store here anyway?")))
            return false;
        attempt = TakeOverStore(folder);
    } else if (attempt.state == LockState::HeldElsewhere && attempt.owner.token.isEmpty()) {
        if (!platform::AskYesNo(
                tr("The data store at %1 has a lock file that Duetide cannot read.").arg(where)
                + u'\n'
                + tr("If Duetide does not run with it on another computer, open it "
                     "here?")))
            return false;
        attempt = TakeOverStore(folder);
    } else if (attempt.state == LockState::HeldElsewhere) {
        const QString host =
            attempt.owner.host.isEmpty() ? tr("another computer") : attempt.owner.host;
        const QString since =
            attempt.owner.since.isValid()
                ? QLocale().toString(attempt.owner.since.toLocalTime(), QLocale::ShortFormat)
                : tr("an unknown time");
        if (!platform::AskYesNo(
                tr("The data store at %1 is in use by Duetide on the computer \"%2\" since %3.")
                    .arg(where, host, since)
                + u'\n'
                + tr("Open it here anyway? Duetide on \"%1\" will then save nothing more.")
                      .arg(host)))
            return false;
        attempt = TakeOverStore(folder);
    }
    if (attempt.state != LockState::Ours) {
        platform::ShowMessage(tr("The current data store at %1 could not be used.").arg(where)
                              + u'\n' + attempt.reason);
        return false;
    }
    ListenForLaterStarts(folder, Carry);
    OnStoreTakenBack([folder] { ListenForLaterStarts(folder, Carry); });
    return true;
}

// Saved at once, so that it is told once.
void TellRenumbered(int projects)
{
    SaveProjects();
    platform::ShowNotice(
        tr("%n project(s) in \"%1\" had the number of another project, as happens when a copy "
           "of the file goes wrong. Each has a number of its own now: please check that none "
           "of them is on the list twice.",
           nullptr, projects)
            .arg(QDir::toNativeSeparators(DataFilePath(QStringLiteral("Projects.txt")))));
}

bool CreateFileHolding(const FolderItem& file, const QByteArray& content)
{
    QFile out(file.NativePath());
    // NewOnly: a file that appeared meanwhile is never overwritten.
    return out.open(QIODevice::WriteOnly | QIODevice::NewOnly)
           && out.write(content) == content.size() && out.flush();
}

} // namespace

bool Main()
{
    const bool found = FindDataPath();
    if (!found && !StoreFolderChosen().isEmpty())
        return false; // the folder asked for, and no other
    if (!found) {
        if (!platform::AskYesNo(tr("Your data store could not be found. Would you like to find "
                                   "it yourself?")))
            return false;
        if (!PromptDataPath())
            return false;
        // A chosen folder that already holds both files would pass the check
        // below, and then every save would fail.
        if (!DataRoot.Writable()) {
            BadDataStoreMessage();
            return false;
        }
    }
    if (!LockDataStore())
        return false;
    RemoveLeftoverSaves();
    if (!CheckFiles(DataRoot)) {
        BadDataStoreMessage();
        return false;
    }
    // Changes made elsewhere and merged into the tables show at once.
    OnTablesMerged([] { RefreshList(); });
    int renumbered = 0;
    if (!LoadSubjects() || !LoadProjects(&renumbered))
        return false;
    LoadSettings();
    LoadViewFile();
    LoadCalendarFiles();
    KeepCalendarsInStep();
    LoadSyncFiles();
    PlannerSync::Get().Start();
    LoadMarksFile();
    DisplayList();
    if (renumbered > 0)
        TellRenumbered(renumbered);
    StartReminders(MenuButF::Get(), OpenFromReminder, std::chrono::seconds(5));
    if (StartRequest().command != RaiseCommand) // once the event loop runs
        QTimer::singleShot(0, MenuButF::Get(), [] { Carry(StartRequest()); });
    return true;
}

bool LocateDataStore(QStringList* lookedIn)
{
    QStringList looked;
    const auto found = [&looked, lookedIn](const FolderItem& store, const QString& where) {
        if (!store.IsNull()) {
            DataRoot = store;
            return true;
        }
        looked << QDir::toNativeSeparators(where);
        if (lookedIn)
            *lookedIn = looked;
        return false;
    };
    if (!StoreFolderChosen().isEmpty()) {
        const FolderItem chosen = FolderItem::FromPath(StoreFolderChosen());
        return found(chosen.FolderOrLinkToOne() ? chosen : FolderItem(), chosen.NativePath());
    }
    // As the planner's start-up: beside the program, where it would make
    // its store; the home folder only where it would go there instead.
    const FolderItem anchor = AnchorFolder();
    const QString atAnchor =
        anchor.NativePath() + u'/' + CompanyFolderName + u'/' + StoreFolderName;
    if (!SystemFolder(anchor)) {
        const FolderItem store = ExistingStoreIn(anchor);
        if (!store.IsNull() || CouldMakeStoreIn(anchor))
            return found(store, atAnchor);
        looked << QDir::toNativeSeparators(atAnchor);
    }
    const FolderItem home = FolderItem::FromPath(platform::HomeFolder());
    return found(ExistingStoreIn(home),
                 home.NativePath() + u'/' + CompanyFolderName + u'/' + StoreFolderName);
}

void UseStoreFolder(const QString& folder)
{
    StoreFolderChosen() =
        folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

void AskAtStart(const PlannerMessage& request)
{
    StartRequest() = request;
}

bool FindDataPath()
{
    if (!StoreFolderChosen().isEmpty()) {
        QDir().mkpath(StoreFolderChosen());
        const FolderItem chosen = FolderItem::FromPath(StoreFolderChosen());
        if (const QString reason = chosen.WhyNotWritable(); !reason.isEmpty()) {
            platform::ShowMessage(tr("Duetide cannot save in the data store at %1: %2.")
                                      .arg(QDir::toNativeSeparators(StoreFolderChosen()), reason));
            return false;
        }
        DataRoot = chosen;
        return true;
    }
    const FolderItem anchor = AnchorFolder();
    const FolderItem home = FolderItem::FromPath(platform::HomeFolder());
    const bool anchorIsHome = home.NativePath() == anchor.NativePath();
    if (!SystemFolder(anchor)) {
        const StoreSearch search = StoreIn(anchor);
        if (!search.store.IsNull()) {
            DataRoot = search.store;
            return true;
        }
        if (!search.unwritable.IsNull()) {
            if (anchorIsHome) {
                platform::ShowMessage(CannotSave(search));
                return false;
            }
            if (!platform::AskYesNo(CannotSave(search) + u'\n'
                                    + tr("Would you like to use a data store in your home "
                                         "folder instead?")))
                return false;
        } else if (anchorIsHome) {
            return false;
        }
    }
    // Next best: the user's home folder, when the program's place could not
    // take a store (the system's folders, a read-only stick or share).
    const StoreSearch search = StoreIn(home);
    if (!search.unwritable.IsNull())
        platform::ShowMessage(CannotSave(search));
    if (search.store.IsNull())
        return false;
    DataRoot = search.store;
    return true;
}

bool PromptDataPath()
{
    const QString chosen = platform::SelectFolder(
        tr("Find Data Store"),
        tr("Please locate and select the Duetide folder inside the Ferrowind folder.") + u'\n'
            + tr("If these do not exist yet, please create them at the top level of the drive."));
    DataRoot = chosen.isEmpty() ? FolderItem() : FolderItem::FromPath(chosen);
    return !DataRoot.IsNull();
}

bool CheckFiles(const FolderItem& folder)
{
    // Whether it is a file is not asked: any item of the name counts.
    const auto present = [&folder](const QString& name) {
        return !folder.ItemsNamed(name).isEmpty();
    };
    // A new projects file holds only the next project ID, 0.
    if (!present(ProjectsFileName))
        CreateFileHolding(folder.Child(ProjectsFileName), "0");
    if (!present(SubjectsFileName))
        CreateFileHolding(folder.Child(SubjectsFileName), {});
    return present(ProjectsFileName) && present(SubjectsFileName);
}

void BadDataStoreMessage()
{
    platform::ShowMessage(tr("The current data store at %1 could not be used.")
                              .arg(QDir::toNativeSeparators(DataRoot.NativePath())));
}

bool AllNum(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString StaffPathPrefix()
{
    return QStringLiteral(DUETIDE_STAFF_VOLUME).toLower() + QStringLiteral(":users:staff:");
}

bool StaffPath(const QString& absolutePath)
{
    const QString prefix = StaffPathPrefix();
    if (!absolutePath.toLower().contains(prefix))
        return false;
    return CharCount(absolutePath.mid(prefix.size()), QStringLiteral(":")) == 1;
}

qint32 CharCount(const QString& text, const QString& character)
{
    return qint32(text.count(character, Qt::CaseInsensitive));
}

} // namespace MainM
