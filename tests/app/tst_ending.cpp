// SPDX-License-Identifier: GPL-3.0-or-later
// A log-out, a shutdown or a closed terminal ends the real program with a
// signal: it must end as its X button ends it, saving what was not saved
// yet and leaving neither its lock nor its channel behind.
#include "support/PlannerProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

class TestEnding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSignalSavesReleasesAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, a log-out or shutdown") << int(SIGTERM);
        QTest::newRow("SIGHUP, a closed terminal") << int(SIGHUP);
    }
    void aSignalSavesReleasesAndEnds()
    {
        QFETCH(int, signal);
        PlannerProcess planner;
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        planner.Environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        planner.WriteStore(QStringLiteral("Subjects.txt"), "\"Art\",255\r\n");
        planner.WriteStore(QStringLiteral("Projects.txt"), "0");
        const QString transfer = planner.Path(QStringLiteral("Music.dtxf"));
        QFile file(transfer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Music\",8421504\r\n3,\"Composition\",\"Music\",46400,0,40,\"\"\r\n");
        file.close();
        planner.Start();
        const auto channels = [&runtime] {
            return QDir(runtime.path()).entryList({QStringLiteral("duetide-*")}, QDir::System);
        };
        QVERIFY(WaitUntil([&] { return !channels().isEmpty(); }));

        // A folder in the place of Projects.txt: its save fails, the planner
        // says so in a message that waits for the user, and keeps the change
        // to save again. Subjects.txt is saved first.
        const QString projects = planner.StorePath(QStringLiteral("Projects.txt"));
        QVERIFY(QFile::remove(projects));
        QVERIFY(QDir().mkdir(projects));
        QCOMPARE(planner.RunOnce({transfer}).status, 0);
        QVERIFY(WaitUntil(
            [&] { return planner.ReadStore(QStringLiteral("Subjects.txt")).contains("Music"); }));
        QVERIFY(QDir().rmdir(projects));

        planner.Signal(signal);
        QVERIFY(planner.WaitForExit());
        QCOMPARE(planner.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(planner.Process().exitCode(), 0);
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")),
                 QByteArray("1\r\n0,\"Composition\",\"Music\",46400,0,40,\"\"\r\n"));
        QVERIFY(!QFile::exists(planner.StorePath(QStringLiteral("Duetide.lock"))));
        QCOMPARE(channels(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestEnding)
#include "tst_ending.moc"
