// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlannerSync.h"

#include "CalDav.h"
#include "Passwords.h"
#include "SyncPass.h"
#include "SyncTables.h"

#include "list/DisplayList.h"
#include "model/SyncRecords.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFutureWatcher>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto SoonAfterChange = 5s;
constexpr auto Regularly = 5min;
// Ceiling for the backed-off interval that Finished computes.
constexpr auto AtMostEvery = 1h; // after failure upon failure

} // namespace

PlannerSync& PlannerSync::Get()
{
    // Made once, on first use; the constructor parents it to the application, which deletes it at
    // exit, so the application object must exist before the first call.
    static PlannerSync* sync = new PlannerSync();
    return *sync;
}

PlannerSync::PlannerSync()
{
    setParent(QCoreApplication::instance());
    m_soon.setSingleShot(true);
    m_soon.setInterval(SoonAfterChange);
    // Timer passes have no caller waiting for their outcome.
    connect(&m_soon, &QTimer::timeout, this, [this] { Pass({}); });
    m_regular.setInterval(Regularly);
    connect(&m_regular, &QTimer::timeout, this, [this] { Pass({}); });
}

void PlannerSync::Start()
{
    m_regular.start();
    // A zero-delay shot runs the first pass once control is back in the event loop, not inside
    // Start.
    QTimer::singleShot(0, this, [this] { Pass({}); });
}

void PlannerSync::SyncNow(std::function<void(bool, const QString&)> done)
{
    // Asking by hand starts the back-off over: a failure now sets the interval to twice the
    // regular one, not the long one.
    m_failures = 0;
    Pass(std::move(done));
}

void PlannerSync::LocalChange()
{
    // While a pass's outcome is written into the tables those saves call here too; m_taking keeps
    // them from scheduling another pass.
    if (m_taking || MainM::SyncAccounts.empty())
        return;
    // A change during a pass is only noted; the pass's end starts m_soon, so the change is sent in
    // a pass of its own.
    if (m_busy)
        m_again = true;
    else
        m_soon.start();
}

void PlannerSync::UsePassword(const QString& password)
{
    if (MainM::SyncAccounts.empty())
        return;
    MainM::RememberForSession(MainM::SyncAccounts.front(), password);
    // The session copy lets later passes go on even where no keyring keeps it.
    MainM::KeepPassword(MainM::SyncAccounts.front(), password);
}

void PlannerSync::Pass(std::function<void(bool, const QString&)> done)
{
    using namespace MainM;
    // Queued even when busy, so a caller asking during a running pass gets that pass's outcome.
    if (done)
        m_waiting.push_back(std::move(done));
    if (m_busy)
        return;
    // With no account, Finished counts no failure and leaves the interval as it is.
    if (SyncAccounts.empty()) {
        Finished(false, tr("No sync account is set up."));
        return;
    }
    const SyncAccount account = SyncAccounts.front();
    // Looked for in order: this run's copy, the keyring, then the environment variable.
    std::optional<QString> password = SessionPassword(account);
    if (!password)
        password = KeptPassword(account);
    if (const QByteArray given = qgetenv("DUETIDE_PASSWORD"); !password && !given.isEmpty())
        password = QString::fromLocal8Bit(given);
    if (!password) {
        Finished(false, tr("Sync needs the password: give it in the Sync window."));
        return;
    }
    // Later passes then skip the keyring wait.
    RememberForSession(account, *password);
    m_busy = true;
    // This pass covers any change the pending timer was waiting to send.
    m_soon.stop();
    Q_EMIT StatusChanged();
    // The input is taken on this thread, before the worker starts, and the worker gets its own
    // copy.
    const SyncInput input = TakeSyncInput(QDateTime::currentDateTimeUtc());
    auto* watcher = new QFutureWatcher<SyncOutcome>(this);
    connect(watcher, &QFutureWatcher<SyncOutcome>::finished, this, [this, watcher, account] {
        const SyncOutcome outcome = watcher->result();
        watcher->deleteLater();
        m_busy = false;
        // The password was refused: dropped from this run and the keyring, so the next pass asks
        // the user instead of failing the same way again.
        if (outcome.signInRefused) {
            // Asked again, never tried again with the same password.
            ForgetPassword(account);
        }
        if (!outcome.error.isEmpty()) {
            Finished(false, tr("Could not sync with %1: %2")
                                .arg(ShownServer(QUrl(account.collection)), outcome.error));
            return;
        }
        // m_taking stays set exactly while the outcome is written, so LocalChange ignores these
        // saves.
        m_taking = true;
        const SyncTaken taken = TakeSyncOutcome(outcome);
        m_taking = false;
        if (taken.projectsChanged)
            RefreshList();
        Finished(true, SyncSummary(outcome));
        // A change that came in during the pass gets its own pass a few seconds on.
        if (m_again) {
            m_again = false;
            m_soon.start();
        }
    });
    const QString user = account.user;
    const QString secret = *password;
    // The worker builds its own client from copies of user and password; the client waits in its
    // own loop, so it never touches this thread's objects.
    watcher->setFuture(QtConcurrent::run([input, user, secret] {
        CalDavClient client(user, secret);
        return RunSyncPass(input, client);
    }));
}

void PlannerSync::Finished(bool ok, const QString& text)
{
    m_status = text;
    if (ok) {
        m_failures = 0;
        m_told = false;
        m_regular.setInterval(Regularly);
    } else if (!MainM::SyncAccounts.empty()) {
        // Less and less often, and told once, without taking the focus.
        ++m_failures;
        // One failure gives 10 minutes, two 20, three 40; from four on 80 would follow, so the
        // hour cap holds.
        m_regular.setInterval(std::min<std::chrono::milliseconds>(
            Regularly * (1 << std::min(m_failures, 4)), AtMostEvery));
        // A notice only for failures no caller waits on, since a waiting caller shows the text
        // itself, and only once until a pass succeeds.
        if (!m_told && m_waiting.empty())
            platform::ShowNotice(text);
        m_told = true;
    }
    Q_EMIT StatusChanged();
    // Moved out before the calls, so a callback that asks for another pass queues into a fresh
    // list and is not cleared here.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& done : waiting)
        done(ok, text);
}
