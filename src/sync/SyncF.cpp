// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncF.h"

#include "CalDav.h"
#include "Passwords.h"
#include "PlannerSync.h"
#include "SyncTables.h"

#include "list/DisplayList.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"
#include "store/SyncFiles.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

// One window at a time; the pointer turns null when the window, deleted on close, goes away, and
// Show then makes a new one.
QPointer<SyncF> SyncF::s_window;

using namespace MainM;

SyncF* SyncF::Show()
{
    if (!s_window)
        s_window = new SyncF;
    s_window->Refresh();
    return BringForward(s_window.data());
}

SyncF::SyncF()
    : Dialog(tr("Sync"), {520, 430}, CloseBox::Shown)
    , ServerTxt(Placed(new QLineEdit(this), "ServerTxt", {174, 56, 336, 22}))
    , UserTxt(Placed(new QLineEdit(this), "UserTxt", {174, 84, 180, 22}))
    , PasswordTxt(Placed(new QLineEdit(this), "PasswordTxt", {174, 112, 180, 22}))
    , FindBut(Placed(new QPushButton(tr("Find calendars"), this), "FindBut", {364, 111, 146, 24}))
    , CalendarCmb(Placed(new QComboBox(this), "CalendarCmb", {174, 142, 336, 22}))
    , SubjectCmb(Placed(new QComboBox(this), "SubjectCmb", {174, 170, 180, 22}))
    , UseBut(Placed(new QPushButton(tr("Sync with this calendar"), this), "UseBut",
                    {174, 200, 196, 24}))
    , StopBut(Placed(new QPushButton(tr("Stop syncing"), this), "StopBut", {380, 200, 130, 24}))
    , StatusLbl(AddLabel("StatusLbl", {}, {10, 232, 500, 36}))
    , ConflictList(Placed(new QListWidget(this), "ConflictList", {10, 292, 500, 92}))
    , TheirsBut(
          Placed(new QPushButton(tr("Take the server's"), this), "TheirsBut", {10, 394, 150, 24}))
    , SyncBut(Placed(new QPushButton(tr("Sync now"), this), "SyncBut", {316, 394, 100, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {426, 394, 84, 24}))
{
    // Deleted on close, which is what clears s_window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* intro = AddLabel(
        "IntroLbl",
        tr("Keep the projects in step with a task calendar on a CalDAV server (Nextcloud, "
           "Fastmail, mailbox.org, Radicale, …): the task app on your phone syncs with the same "
           "calendar, and what you tick there is Complete here."),
        {10, 8, 500, 44});
    intro->setWordWrap(true);
    AddLabel("ServerLbl", tr("Server"), {10, 56, 160, 22});
    AddLabel("UserLbl", tr("User name"), {10, 84, 160, 22});
    AddLabel("PasswordLbl", tr("Password"), {10, 112, 160, 22});
    AddLabel("CalendarLbl", tr("Task calendar"), {10, 142, 160, 22});
    AddLabel("SubjectLbl", tr("New tasks' subject"), {10, 170, 160, 22});
    AddLabel("ConflictLbl", tr("Changed on both sides (yours was kept):"), {10, 272, 500, 18});
    ServerTxt->setPlaceholderText(QStringLiteral("https://cloud.example.edu/"));
    PasswordTxt->setEchoMode(QLineEdit::Password);
    StatusLbl->setWordWrap(true);
    StatusLbl->setTextFormat(Qt::PlainText);
    for (QPushButton* button : {FindBut, UseBut, StopBut, TheirsBut, SyncBut})
        button->setAutoDefault(false);
    CloseBut->setDefault(true);
    connect(FindBut, &QPushButton::clicked, this, &SyncF::FindBut_Action);
    connect(UseBut, &QPushButton::clicked, this, &SyncF::UseBut_Action);
    connect(StopBut, &QPushButton::clicked, this, &SyncF::StopBut_Action);
    connect(TheirsBut, &QPushButton::clicked, this, &SyncF::TheirsBut_Action);
    connect(SyncBut, &QPushButton::clicked, this, &SyncF::SyncBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::accept);
    // Status and buttons follow every pass, including those started by the timers, while the
    // window is open.
    connect(&PlannerSync::Get(), &PlannerSync::StatusChanged, this, &SyncF::Refresh);

    const bool hasAccount = !SyncAccounts.empty();
    if (hasAccount) {
        const SyncAccount& account = SyncAccounts.front();
        ServerTxt->setText(account.server);
        UserTxt->setText(account.user);
        CalendarCmb->addItem(account.calendarName, account.collection);
        // An earlier plain-http consent is carried over, so opening the window again does not ask
        // again.
        m_plainHttpConfirmed = account.plainHttpAllowed;
    }
    // The bound is inclusive: SubjectCount + 1 entries, indices 0 to SubjectCount.
    for (qint32 i = 0; i <= SubjectCount; ++i)
        SubjectCmb->addItem(OutsideText(Subjects[size_t(i)]->SName));
    if (hasAccount)
        SubjectCmb->setCurrentText(SyncAccounts.front().defaultSubject);
}

void SyncF::Refresh()
{
    const bool hasAccount = !SyncAccounts.empty();
    const bool busy = PlannerSync::Get().Busy();
    QString status = PlannerSync::Get().Status();
    // While busy, the last pass's text gives way; with no account, the setup hint replaces it.
    if (busy)
        status = tr("Syncing…");
    else if (!hasAccount)
        status = tr("Not syncing. Give the server, your user name and password, find the "
                    "calendars and choose one.");
    StatusLbl->setText(status);
    SyncBut->setEnabled(hasAccount && !busy);
    StopBut->setEnabled(hasAccount);
    // Only calendars found, or the one already set up, let an account be made.
    UseBut->setEnabled(CalendarCmb->count() > 0);
    ConflictList->clear();
    for (const SyncConflict& conflict : SyncConflicts) {
        auto* row = new QListWidgetItem(ConflictText(conflict), ConflictList);
        // Each row keeps its index into SyncConflicts, worked out from the element's place in the
        // vector.
        row->setData(Qt::UserRole, QVariant::fromValue(&conflict - SyncConflicts.data()));
    }
    TheirsBut->setEnabled(!SyncConflicts.empty());
}

bool SyncF::PlainHttpAllowed(const QUrl& server)
{
    // https, this computer, or plain http already confirmed all go through without asking.
    if (server.scheme() != QLatin1String("http") || IsLoopback(server) || m_plainHttpConfirmed)
        return true;
    // Choice 1 is "Use plain http"; the answer is kept on the window and saved with the account in
    // UseBut_Action.
    m_plainHttpConfirmed =
        platform::AskChoice(
            tr("%1 is plain http: your password and your projects would cross the network "
               "unencrypted. Use https if the server offers it.")
                .arg(ShownServer(server)),
            {tr("Cancel"), tr("Use plain http")})
        == 1;
    return m_plainHttpConfirmed;
}

void SyncF::FindBut_Action()
{
    const QUrl server(ServerTxt->text().trimmed());
    // An address typed without a scheme, such as "cloud.example.edu", parses with an empty host
    // and is turned away here.
    if (!server.isValid() || server.host().isEmpty()
        || (server.scheme() != QLatin1String("https")
            && server.scheme() != QLatin1String("http"))) {
        StatusLbl->setText(tr("The server's address begins with https://."));
        return;
    }
    if (!PlainHttpAllowed(server))
        return;
    StatusLbl->setText(tr("Looking for task calendars…"));
    // Kept off until the search ends, so only one search runs at a time.
    FindBut->setEnabled(false);
    using Found = std::pair<std::optional<QList<TaskCalendar>>, QString>;
    auto* watcher = new QFutureWatcher<Found>(this);
    connect(watcher, &QFutureWatcher<Found>::finished, this, [this, watcher, server] {
        const Found found = watcher->result();
        watcher->deleteLater();
        FindBut->setEnabled(true);
        // Cleared even when the search fails, so UseBut then turns off and no stale calendar can
        // be chosen.
        CalendarCmb->clear();
        if (!found.first) {
            StatusLbl->setText(tr("Could not find the task calendars at %1: %2")
                                   .arg(ShownServer(server), found.second));
        } else {
            for (const TaskCalendar& calendar : *found.first)
                CalendarCmb->addItem(calendar.name, calendar.address.toString());
            StatusLbl->setText(found.first->isEmpty()
                                   ? tr("There is no task calendar at %1.").arg(ShownServer(server))
                                   : tr("Choose the calendar your phone's task app uses."));
        }
        UseBut->setEnabled(CalendarCmb->count() > 0);
    });
    const QString user = UserTxt->text().trimmed();
    // The password is taken as typed, spaces and all; the user name is trimmed.
    const QString password = PasswordTxt->text();
    // The search runs on a worker thread with its own client and copies of the fields.
    watcher->setFuture(QtConcurrent::run([server, user, password] {
        CalDavClient client(user, password);
        QString error;
        std::optional<QList<TaskCalendar>> calendars = client.FindTaskCalendars(server, &error);
        return Found{calendars, error};
    }));
}

void SyncF::UseBut_Action()
{
    if (CalendarCmb->currentIndex() < 0)
        return;
    SyncAccount account;
    account.server = ServerTxt->text().trimmed();
    account.user = UserTxt->text().trimmed();
    account.collection = CalendarCmb->currentData().toString();
    account.calendarName = CalendarCmb->currentText();
    account.defaultSubject = SubjectCmb->currentText();
    account.plainHttpAllowed = m_plainHttpConfirmed;
    // Another calendar is another set of tasks.
    if (SyncAccounts.empty() || SyncAccounts.front().collection != account.collection) {
        SyncedItems.clear();
        SyncConflicts.clear();
    } else {
        account.syncToken = SyncAccounts.front().syncToken;
    }
    // There is only ever one account; any earlier one is replaced.
    SyncAccounts = {account};
    // The account is saved before the password is passed on, since UsePassword keys the password
    // by SyncAccounts.front().
    SaveSyncFiles();
    if (!PasswordTxt->text().isEmpty())
        PlannerSync::Get().UsePassword(PasswordTxt->text());
    // Cleared so the password is not left in the field.
    PasswordTxt->clear();
    SyncBut_Action();
}

void SyncF::StopBut_Action()
{
    if (SyncAccounts.empty())
        return;
    // Forgotten while the account still exists, since the keyring entry is found by the account's
    // user and collection.
    ForgetPassword(SyncAccounts.front());
    SyncAccounts.clear();
    SyncedItems.clear();
    SyncConflicts.clear();
    SaveSyncFiles();
    CalendarCmb->clear();
    Refresh();
    // Set after Refresh, which would otherwise show the last pass's status.
    StatusLbl->setText(tr("Not syncing. The tasks on the server stay as they are."));
}

void SyncF::TheirsBut_Action()
{
    // With no row chosen the first conflict is taken; with none at all, row 0 fails the check
    // below and nothing happens.
    const int row = ConflictList->currentRow() >= 0 ? ConflictList->currentRow() : 0;
    if (row >= int(SyncConflicts.size()))
        return;
    TakeTheirs(SyncConflicts[size_t(row)]);
    // Taking the server's value changes the projects, so the list is rebuilt and the conflict rows
    // are redrawn.
    RefreshList();
    Refresh();
}

void SyncF::SyncBut_Action()
{
    if (!PasswordTxt->text().isEmpty()) {
        PlannerSync::Get().UsePassword(PasswordTxt->text());
        PasswordTxt->clear();
    }
    // The window may be closed and deleted before the pass ends; the guard keeps the callback from
    // touching it then.
    QPointer<SyncF> window(this);
    PlannerSync::Get().SyncNow([window](bool, const QString&) {
        if (window)
            window->Refresh();
    });
    // Shows "Syncing…" at once when a pass started; when no pass could start, the callback has
    // already run with the failure.
    Refresh();
}
