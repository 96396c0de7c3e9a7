// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The real program, started as its own process on the test's X server.
class TestStartupBinary : public QObject
{
    Q_OBJECT

private:
    // Runs xdotool with the given arguments, waits at most 5 seconds and returns its standard
    // output trimmed. A search that finds no window prints nothing, so the polling loops below
    // read an empty string as not yet.
    static QString Run(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(5000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    // The program runs from a folder of its own in a fresh temporary directory, with HOME pointed
    // at an empty folder. The test waits for its bar, checks that the bar is 276 by 22 pixels in
    // the top right corner of the screen, and checks that the store was created beside the
    // program.
    void firstStartCreatesTheStoreAndShowsTheBar()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("012345"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
        const QString program = dir.filePath(QStringLiteral("012345/duetide"));
        // DUETIDE_BINARY names the built program. The copy is what runs, so the store checked at
        // the end is looked for next to the copy.
        QVERIFY(QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), program));

        QProcess duetide;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Anything the program keeps under HOME lands in this empty folder rather than in the home
        // of whoever runs the tests.
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        duetide.setProcessEnvironment(env);
        // The program's output and errors appear among the test's own, so nothing is read from its
        // channels.
        duetide.setProcessChannelMode(QProcess::ForwardedChannels);
        duetide.start(program, {});
        QVERIFY(duetide.waitForStarted());

        QString window;
        const QDeadlineTimer deadline(30000);
        // Polls every 100 ms, for up to 30 seconds, for a visible window titled exactly Duetide.
        // It stops early if the process ends, so a program that dies at start fails on the check
        // below instead of waiting out the deadline. Only the first window ID that xdotool lists
        // is kept.
        while (window.isEmpty() && !deadline.hasExpired() && duetide.state() == QProcess::Running) {
            window = Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^Duetide$")})
                         .section(u'\n', 0, 0);
            if (window.isEmpty())
                QTest::qWait(100);
        }
        QVERIFY2(!window.isEmpty(), "the button bar did not appear");

        // getwindowgeometry prints a line such as "Position: 1644,0" and one such as "Geometry:
        // 276x22", and the two patterns pull out the numbers.
        const QString geometry = Run({QStringLiteral("getwindowgeometry"), window});
        const auto position =
            QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(geometry);
        const auto size =
            QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
        QVERIFY2(position.hasMatch() && size.hasMatch(), qPrintable(geometry));
        // getdisplaygeometry prints width and height separated by a space. With "1920 1080" the
        // width is 1920, and the bar must start at x = 1920 - 276 = 1644.
        const int screenWidth =
            Run({QStringLiteral("getdisplaygeometry")}).section(u' ', 0, 0).toInt();
        QCOMPARE(size.captured(1).toInt(), 276);
        QCOMPARE(size.captured(2).toInt(), 22);
        QCOMPARE(position.captured(1).toInt(), screenWidth - 276);
        QCOMPARE(position.captured(2).toInt(), 0);

        // The store lies beside the program, under its folder, not under HOME.
        const QString store = dir.filePath(QStringLiteral("012345/Ferrowind/Duetide/"));
        QFile projects(store + QStringLiteral("Projects.txt"));
        QVERIFY(projects.open(QIODevice::ReadOnly));
        // A first start writes the projects file as the bare number 0, with no line end and no
        // projects after it.
        QCOMPARE(projects.readAll(), QByteArray("0"));
        QVERIFY(QFile::exists(store + QStringLiteral("Subjects.txt")));

        // It stays up until it is ended.
        QVERIFY(!duetide.waitForFinished(500));
        // terminate asks the program to end, and it must be gone within 10 seconds for the test to
        // pass.
        duetide.terminate();
        QVERIFY(duetide.waitForFinished(10000));
    }

    // A disk or share that fails in the middle of a read: the start ends with
    // the file's message, and the file is left exactly as it was.
    void aReadFaultEndsTheStartAndLeavesTheFile_data()
    {
        // Each row names the one store file whose reads are made to fail.
        QTest::addColumn<QString>("file");
        QTest::newRow("subjects") << "Subjects.txt";
        QTest::newRow("projects") << "Projects.txt";
    }
    void aReadFaultEndsTheStartAndLeavesTheFile()
    {
        QFETCH(QString, file);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("012345/Ferrowind/Duetide/"));
        QVERIFY(QDir().mkpath(store));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
        // The store is filled in advance with two subjects and two projects, so both files are
        // read during the start.
        const QByteArray subjects = "\"Art\",255\r\n\"History\",16748574\r\n";
        const QByteArray projects = "3\r\n0,\"Essay\",\"History\",46400,0,20,\"\"\r\n"
                                    "1,\"Sketch\",\"Art\",46410,1,-1,\"\"\r\n";
        const auto write = [&](const QString& name, const QByteArray& content) {
            QFile out(store + name);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        };
        write(QStringLiteral("Subjects.txt"), subjects);
        write(QStringLiteral("Projects.txt"), projects);
        const QString program = dir.filePath(QStringLiteral("012345/duetide"));
        QVERIFY(QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), program));

        QProcess duetide;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        // The preloaded library from DUETIDE_FAILING_READS is steered by the two DUETIDE_FAILING
        // variables set below: the row's file name and a count.
        env.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("DUETIDE_FAILING_READS"));
        // A sanitized program wants its own runtime first among the libraries.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
        env.insert(QStringLiteral("DUETIDE_FAILING_FILE"), file);
        env.insert(QStringLiteral("DUETIDE_FAILING_AFTER"), QStringLiteral("12"));
        duetide.setProcessEnvironment(env);
        duetide.setProcessChannelMode(QProcess::ForwardedChannels);
        duetide.start(program, {});
        QVERIFY(duetide.waitForStarted());

        // The message comes up; OK ends the program without a bar.
        QString message;
        // The message is searched for by process ID rather than by title, since any visible window
        // of the program counts. As above, the loop ends early if the program exits.
        const QDeadlineTimer deadline(30000);
        while (message.isEmpty() && !deadline.hasExpired()
               && duetide.state() == QProcess::Running) {
            message = Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(duetide.processId())})
                          .section(u'\n', 0, 0);
            if (message.isEmpty())
                QTest::qWait(100);
        }
        QVERIFY2(!message.isEmpty(), "no message came up");
        // A message, not the bar (which shares the program's name).
        QVERIFY(!Run({QStringLiteral("getwindowgeometry"), message}).contains(QLatin1String("276x22")));
        // --sync makes xdotool wait until the message has the focus, so the Return key that
        // follows lands on it and presses OK.
        Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), message});
        Run({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(duetide.waitForFinished(15000));
        // Ending through the message still gives exit code 0.
        QCOMPARE(duetide.exitCode(), 0);

        QFile subjectsFile(store + QStringLiteral("Subjects.txt"));
        QVERIFY(subjectsFile.open(QIODevice::ReadOnly));
        // Byte-for-byte comparison: the fault must leave both files exactly as written, line ends
        // included.
        QCOMPARE(subjectsFile.readAll(), subjects);
        QFile projectsFile(store + QStringLiteral("Projects.txt"));
        QVERIFY(projectsFile.open(QIODevice::ReadOnly));
        QCOMPARE(projectsFile.readAll(), projects);
        // No lock file may remain in the store after the program ends this way.
        QVERIFY(!QFile::exists(store + QStringLiteral("Duetide.lock")));
    }
};

// The test needs no window of its own; the program under test shows its windows in its own
// process.
QTEST_GUILESS_MAIN(TestStartupBinary)
#include "tst_startup_binary.moc"
