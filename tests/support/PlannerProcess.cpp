// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlannerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <csignal>
#include <unistd.h>

// Builds the machine inside m_dir: the pupil folder, a home folder and the program copy, then an
// environment taken from the system's and changed in the steps below.
PlannerProcess::PlannerProcess(const QString& pupil)
    : m_pupil(pupil)
    , m_env(QProcessEnvironment::systemEnvironment())
{
    QDir().mkpath(Path(pupil));
    QDir().mkpath(Path(QStringLiteral("home")));
    // Program() names the copy in the pupil folder; Start and RunOnce launch that copy, not the
    // binary DUETIDE_BINARY points at.
    QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), Program());
    // HOME is the machine's own home folder, not the tester's.
    m_env.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
    // No session bus: reminders have nowhere to go, and nothing else may
    // notice.
    m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The offscreen platform is chosen only when DISPLAY is empty; with an X server the planner
    // opens real windows.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Forwarded channels send the planner's output straight to the test's own, so nothing of it is
    // kept in m_planner; RunOnce, by contrast, captures its output.
    m_planner.setProcessChannelMode(QProcess::ForwardedChannels);
}

// The planner is killed and reaped here, in the body, so it has ended before the temporary folder
// it runs from is removed.
PlannerProcess::~PlannerProcess()
{
    if (Running()) {
        m_planner.kill();
        m_planner.waitForFinished();
    }
}

QString PlannerProcess::Path(const QString& relative) const
{
    // An empty `relative` gives the top itself, where filePath would append a separator.
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString PlannerProcess::Program() const
{
    return Path(m_pupil + QStringLiteral("/duetide"));
}

QString PlannerProcess::StorePath(const QString& name) const
{
    // With the default empty name this is the store folder itself, ending in a slash, which
    // WriteStore and RunAs pass to mkpath.
    return Path(m_pupil + QStringLiteral("/Ferrowind/Duetide/") + name);
}

void PlannerProcess::WriteStore(const QString& name, const QByteArray& content) const
{
    // The store folders are made first; a failed QVERIFY returns from this function and marks the
    // test failed.
    QDir().mkpath(StorePath());
    QFile file(StorePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray PlannerProcess::ReadStore(const QString& name) const
{
    QFile file(StorePath(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PlannerProcess::RunAs(uid_t uid)
{
    m_uid = uid;
    m_otherUser = true;
    // The store folder is made before the hand-over so that it, too, belongs to the user. The
    // group is taken to be the uid's number; a failed chown fails the test, but QVERIFY2 returns
    // only from the lambda, so the remaining entries are still handed over.
    QDir().mkpath(StorePath());
    const auto hand = [uid](const QString& path) {
        QVERIFY2(::chown(QFile::encodeName(path).constData(), uid, gid_t(uid)) == 0,
                 qPrintable(path));
    };
    hand(Path());
    QDirIterator all(Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext())
        hand(all.next());
}

// For another user the program is wrapped in setpriv, e.g. uid 1000 gives setpriv --reuid=1000
// --regid=1000 --clear-groups <Program()> followed by `arguments`.
QStringList PlannerProcess::Command(const QStringList& arguments, QString* program) const
{
    if (!m_otherUser) {
        *program = Program();
        return arguments;
    }
    *program = QStringLiteral("setpriv");
    return QStringList{QStringLiteral("--reuid=%1").arg(m_uid),
                       QStringLiteral("--regid=%1").arg(m_uid), QStringLiteral("--clear-groups"),
                       Program()}
           + arguments;
}

void PlannerProcess::Start(const QStringList& arguments)
{
    QString program;
    const QStringList command = Command(arguments, &program);
    // The environment is set at every start, so edits made through Environment() between starts
    // take effect.
    m_planner.setProcessEnvironment(m_env);
    m_planner.start(program, command);
    QVERIFY(m_planner.waitForStarted());
}

// kill(2) is used because QProcess offers only SIGTERM and SIGKILL.
void PlannerProcess::Signal(int signal)
{
    ::kill(pid_t(m_planner.processId()), signal);
}

bool PlannerProcess::WaitForExit(int milliseconds)
{
    return m_planner.waitForFinished(milliseconds);
}

// status is set only for a normal exit within the time; after a timeout or a crash it stays -1.
// Output is read in either case, so a hung run still shows what it printed.
PlannerProcess::Run PlannerProcess::RunOnce(const QStringList& arguments, int milliseconds) const
{
    QProcess once;
    QString program;
    const QStringList command = Command(arguments, &program);
    once.setProcessEnvironment(m_env);
    once.start(program, command);
    Run run;
    if (once.waitForFinished(milliseconds) && once.exitStatus() == QProcess::NormalExit)
        run.status = once.exitCode();
    else
        once.kill();
    run.out = once.readAllStandardOutput();
    run.err = once.readAllStandardError();
    return run;
}

// The condition is tested before any wait, so one that already holds returns at once; between
// tests qWait runs events for 20 ms, about 1500 polls for the default 30000 ms.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}
