// SPDX-License-Identifier: GPL-3.0-or-later
// The channel a later start hands its work over by, with the real program:
// where its socket lives, and that no other user can use it either way.
// The cases with a second user need root (CI runs as root) and drop to
// "nobody" with setpriv.
#include "app/InstanceChannel.h"
#include "support/PlannerProcess.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

const QByteArray MusicTransfer =
    "\"Music\",8421504\r\n3,\"Composition\",\"Music\",46400,0,40,\"\"\r\n";
const QByteArray ArtTransfer = "\"Art\",255\r\n4,\"Portfolio\",\"Art\",46410,0,30,\"\"\r\n";

// The socket a planner made in `folder`, if any.
QString SocketIn(const QString& folder)
{
    const QStringList found =
        QDir(folder).entryList({QStringLiteral("duetide-*")}, QDir::System | QDir::Files);
    return found.isEmpty() ? QString() : QDir(folder).filePath(found.constFirst());
}

mode_t ModeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

void Own(const QString& path, uid_t uid, mode_t mode)
{
    QVERIFY(::chown(QFile::encodeName(path).constData(), uid, gid_t(uid)) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

QString WriteTransfer(const PlannerProcess& planner, const QString& name, const QByteArray& bytes)
{
    const QString path = planner.Path(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

class TestChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the user's runtime folder, as a file only the user can use; never
    // an abstract socket, which any local user may connect to or claim.
    void theChannelLivesInTheRuntimeFolder()
    {
        PlannerProcess planner;
        QTemporaryDir runtime;
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        planner.Environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const QString music = WriteTransfer(planner, QStringLiteral("Music.dtxf"), MusicTransfer);
        planner.Start();
        QVERIFY(WaitUntil([&] { return !SocketIn(runtime.path()).isEmpty(); }));
        const QString socket = SocketIn(runtime.path());
        QVERIFY(S_ISSOCK(ModeOf(socket)));
        QCOMPARE(ModeOf(socket) & 077, mode_t(0));
        QFile unixSockets(QStringLiteral("/proc/net/unix"));
        QVERIFY(unixSockets.open(QIODevice::ReadOnly));
        QVERIFY(!unixSockets.readAll().contains("@duetide"));

        QCOMPARE(planner.RunOnce({music}).status, 0);
        QVERIFY(WaitUntil([&] {
            return planner.ReadStore(QStringLiteral("Subjects.txt")) == "\"Music\",8421504\r\n";
        }));
        // A connection that says nothing is let go, so that idle ones
        // cannot pile up.
        QLocalSocket idle;
        idle.connectToServer(socket);
        QVERIFY(idle.waitForConnected(10000));
        QVERIFY(WaitUntil([&] { return idle.state() == QLocalSocket::UnconnectedState; }));
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }

    // A planner of one user takes nothing from another: the connection is
    // closed unanswered and nothing is imported, while a start of its own
    // user is served.
    void aPlannerRefusesAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to run the planner as another user");
        PlannerProcess planner;
        planner.Environment().insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("offscreen"));
        const QString runtime = planner.Path(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        planner.Environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        const QString music = WriteTransfer(planner, QStringLiteral("Music.dtxf"), MusicTransfer);
        const QString art = WriteTransfer(planner, QStringLiteral("Art.dtxf"), ArtTransfer);
        planner.RunAs(Nobody);
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        planner.Start();
        QVERIFY(WaitUntil([&] { return !SocketIn(runtime).isEmpty(); }));

        QLocalSocket stranger;
        stranger.connectToServer(SocketIn(runtime));
        QVERIFY(stranger.waitForConnected(10000));
        stranger.write(MainM::EncodeMessage({MainM::ImportCommand, {music}}));
        stranger.waitForBytesWritten(10000);
        QVERIFY(WaitUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }));
        QCOMPARE(stranger.readAll(), QByteArray());

        QCOMPARE(planner.RunOnce({art}).status, 0);
        QVERIFY(WaitUntil([&] {
            return planner.ReadStore(QStringLiteral("Subjects.txt")) == "\"Art\",255\r\n";
        }));
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
        QCOMPARE(planner.ReadStore(QStringLiteral("Subjects.txt")), QByteArray("\"Art\",255\r\n"));
    }

    // Without a runtime folder the channel goes in a folder of the user's
    // own in the temporary folder. Another user who made that name first
    // gets nothing: the planner passes it by, and later starts find it.
    void aNameSquattedByAnotherUserIsNotUsed()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to run the planner as another user");
        PlannerProcess planner;
        planner.Environment().insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("offscreen"));
        planner.Environment().remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString temp = planner.Path(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        planner.Environment().insert(QStringLiteral("TMPDIR"), temp);
        const QString art = WriteTransfer(planner, QStringLiteral("Art.dtxf"), ArtTransfer);
        planner.RunAs(Nobody);
        Own(temp, 0, 01777);
        const QString squatted = temp + QStringLiteral("/duetide-%1").arg(Nobody);
        QVERIFY(QDir().mkpath(squatted));
        Own(squatted, 0, 0777);
        planner.Start();
        const QString own = squatted + QStringLiteral(".1");
        QVERIFY(WaitUntil([&] { return !SocketIn(own).isEmpty(); }));
        QCOMPARE(ModeOf(own) & 0777, mode_t(0700));
        QCOMPARE(SocketIn(squatted), QString());

        QCOMPARE(planner.RunOnce({art}).status, 0);
        QVERIFY(WaitUntil([&] {
            return planner.ReadStore(QStringLiteral("Subjects.txt")) == "\"Art\",255\r\n";
        }));
        QCOMPARE(SocketIn(squatted), QString());
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }
};

QTEST_GUILESS_MAIN(TestChannel)
#include "tst_channel.moc"
