// SPDX-License-Identifier: GPL-3.0-or-later
// Two planners on one store that both got past its lock (taken over, or
// forced), saving as fast as they can while being killed at random moments;
// and one planner saving while another program empties, cuts, removes or
// replaces its files between its saves. Every record a planner was told is
// saved must be in the files afterwards, and no two open projects may share
// an ID. DUETIDE_STRESS_ROUNDS sets the number of rounds (kills of the
// writers).
#include "model/Tables.h"
#include "store/DataFile.h"
#include "store/Lines.h"
#include "store/ProjectsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace MainM;

class TestTwoWriters : public QObject
{
    Q_OBJECT

    // One writer: loads the store, then adds a subject and a project named
    // `<writer>-<n>` and saves both, over and over, and reports each name
    // whose saves both succeeded.
    [[noreturn]] static void Write(char writer, int round, int reportTo)
    {
        ScriptedDialogs dialogs; // "another program changed it": OK
        ForgetDataFiles();
        if (!LoadSubjects() || !LoadProjects())
            _exit(1);
        // An empty line: loaded.
        if (::write(reportTo, "\n", 1) != 1)
            _exit(2);
        for (int n = 0;; ++n) {
            const QString name =
                QStringLiteral("%1-%2-%3").arg(QLatin1Char(writer)).arg(round).arg(n);
            AddSubjectEntry(MakeSubject(name));
            auto project = MakeProject(name, name, 46000 + n);
            project->ID = IssueProjectID();
            AddProjectEntry(project);
            if (SaveSubjects() && SaveProjects()) {
                const QByteArray line = name.toUtf8() + '\n';
                if (::write(reportTo, line.constData(), size_t(line.size())) != line.size())
                    _exit(2);
            }
        }
    }

    // Another program that damages the store's files at random, reporting
    // a byte for each damage done: empties one, cuts it in the middle of a
    // line, removes it or puts a file of its own in its place.
    [[noreturn]] static void Vandalise(const QString& folder, quint32 seed, int reportTo)
    {
        QRandomGenerator random(seed);
        const QByteArray files[] = {QFile::encodeName(folder + QStringLiteral("/Projects.txt")),
                                    QFile::encodeName(folder + QStringLiteral("/Subjects.txt"))};
        const QByteArray foreign = QFile::encodeName(folder + QStringLiteral("/vandal.tmp"));
        for (;;) {
            usleep(useconds_t(random.bounded(0, 4000)));
            const QByteArray& file = files[random.bounded(2)];
            bool done = false;
            switch (random.bounded(4)) {
            case 0: { // emptied
                const int fd = ::open(file.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                done = fd >= 0;
                if (fd >= 0)
                    ::close(fd);
                break;
            }
            case 1: // removed
                done = ::unlink(file.constData()) == 0;
                break;
            case 2: { // cut short, never at a line end
                const int fd = ::open(file.constData(), O_RDWR | O_CLOEXEC);
                if (fd < 0)
                    break;
                char bytes[65536];
                const ssize_t size = ::pread(fd, bytes, sizeof bytes, 0);
                if (size > 1) {
                    const ssize_t at = ssize_t(random.bounded(1, int(size)));
                    done = bytes[at - 1] != '\n' && ::ftruncate(fd, at) == 0;
                }
                ::close(fd);
                break;
            }
            default: { // replaced by another program's file
                const int fd =
                    ::open(foreign.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0)
                    break;
                const char junk[] = "<html><body>Sign in to continue</body></html>\n";
                done = ::write(fd, junk, sizeof junk - 1) == ssize_t(sizeof junk - 1);
                ::close(fd);
                done = done && ::rename(foreign.constData(), file.constData()) == 0;
                break;
            }
            }
            if (done && ::write(reportTo, "x", 1) != 1)
                _exit(2);
        }
    }

    // Everything a pipe holds now.
    static QByteArray Drain(int fd)
    {
        QByteArray all;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        return all;
    }

    // The records reported saved that the files do not hold; fails the test
    // when two open projects share an ID.
    static int Lost(const QSet<QString>& saved)
    {
        ForgetDataFiles();
        if (!LoadSubjects() || !LoadProjects())
            return int(saved.size());
        QSet<QString> subjects, projects;
        QSet<qint16> ids;
        for (qint32 i = 0; i <= SubjectCount; ++i)
            subjects.insert(Subjects[size_t(i)]->SName);
        for (qint32 i = 0; i <= ProjectCount; ++i) {
            projects.insert(Projects[size_t(i)]->PName);
            if (ids.contains(Projects[size_t(i)]->ID))
                return -1;
            ids.insert(Projects[size_t(i)]->ID);
        }
        int lost = 0;
        for (const QString& name : saved)
            lost += int(!subjects.contains(name)) + int(!projects.contains(name));
        return lost;
    }

    static int Rounds(int fallback)
    {
        const int asked = qEnvironmentVariableIntValue("DUETIDE_STRESS_ROUNDS");
        return asked > 0 ? asked : fallback;
    }

private Q_SLOTS:
    void init() { ResetPlanner(); }

    // The planner's records survive any damage another program does to the
    // files between its saves: each save after it writes them back.
    void noRecordIsLostToAnotherProgramsDamage()
    {
        const int rounds = Rounds(100);
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), {});
        store.Write(QStringLiteral("Projects.txt"), "0");
        QRandomGenerator random(20261213);
        QSet<QString> saved;
        qint64 damages = 0;
        for (int round = 0; round < rounds; ++round) {
            int reports[2];
            int vandalism[2];
            QCOMPARE(pipe2(reports, O_CLOEXEC | O_NONBLOCK), 0);
            QCOMPARE(pipe2(vandalism, O_CLOEXEC | O_NONBLOCK), 0);
            const pid_t writer = fork();
            if (writer == 0) {
                ::close(reports[0]);
                Write('P', round, reports[1]);
            }
            // The damage is done between the planner's saves, once it has
            // read the files: what it reads at its start is all it knows.
            QByteArray reported;
            const QDeadlineTimer loaded(30000);
            while (!reported.contains('\n') && !loaded.hasExpired()) {
                usleep(1000);
                reported += Drain(reports[0]);
            }
            const pid_t vandal = fork();
            if (vandal == 0) {
                ::close(vandalism[0]);
                Vandalise(store.Path(), random.generate(), vandalism[1]);
            }
            QVERIFY(writer > 0 && vandal > 0);
            ::close(reports[1]);
            ::close(vandalism[1]);
            usleep(useconds_t(random.bounded(5000, 60000)));
            ::kill(vandal, SIGKILL);
            waitpid(vandal, nullptr, 0);
            damages += Drain(vandalism[0]).size();
            ::close(vandalism[0]);
            // The writer saves twice more once the damage has stopped: the
            // files must then hold everything it reported.
            reported += Drain(reports[0]);
            const int before = int(reported.count('\n'));
            const QDeadlineTimer deadline(30000);
            while (reported.count('\n') < before + 2 && !deadline.hasExpired()) {
                usleep(1000);
                reported += Drain(reports[0]);
            }
            ::kill(writer, SIGKILL);
            int status = 0;
            waitpid(writer, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the writer ended by itself");
            reported += Drain(reports[0]);
            ::close(reports[0]);
            for (const QByteArray& name : reported.split('\n')) {
                if (!name.isEmpty())
                    saved.insert(QString::fromUtf8(name));
            }
            const int lost = Lost(saved);
            QVERIFY2(lost >= 0, "two projects share an ID");
            QVERIFY2(lost == 0,
                     qPrintable(QStringLiteral("round %1: %2 records lost").arg(round).arg(lost)));
        }
        qInfo("another program's damage: %d rounds, %lld damages done, %lld records saved by each "
              "of two files, 0 lost",
              rounds, damages, qlonglong(saved.size()));
    }

    void noRecordIsLost()
    {
        const int rounds = Rounds(150);
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), {});
        store.Write(QStringLiteral("Projects.txt"), "0");
        QRandomGenerator random(20261212);
        QSet<QString> saved;
        int lost = 0;
        for (int round = 0; round < rounds; ++round) {
            int reports[2];
            QCOMPARE(pipe2(reports, O_CLOEXEC | O_NONBLOCK), 0);
            pid_t writers[2];
            for (int w = 0; w < 2; ++w) {
                writers[w] = fork();
                if (writers[w] == 0) {
                    ::close(reports[0]);
                    Write(w == 0 ? 'A' : 'B', round, reports[1]);
                }
                QVERIFY(writers[w] > 0);
            }
            ::close(reports[1]);
            usleep(useconds_t(random.bounded(5000, 60000)));
            for (const pid_t writer : writers) {
                ::kill(writer, SIGKILL);
                int status = 0;
                waitpid(writer, &status, 0);
                QVERIFY2(WIFSIGNALED(status), "a writer ended by itself");
            }
            QByteArray reported;
            char buffer[4096];
            for (ssize_t n; (n = ::read(reports[0], buffer, sizeof buffer)) > 0;)
                reported.append(buffer, n);
            ::close(reports[0]);
            for (const QByteArray& name : reported.split('\n')) {
                if (!name.isEmpty())
                    saved.insert(QString::fromUtf8(name));
            }

            ForgetDataFiles();
            QVERIFY(LoadSubjects());
            QVERIFY(LoadProjects());
            QSet<QString> subjects, projects;
            QSet<qint16> ids;
            for (qint32 i = 0; i <= SubjectCount; ++i)
                subjects.insert(Subjects[size_t(i)]->SName);
            for (qint32 i = 0; i <= ProjectCount; ++i) {
                projects.insert(Projects[size_t(i)]->PName);
                QVERIFY2(!ids.contains(Projects[size_t(i)]->ID), "two projects share an ID");
                ids.insert(Projects[size_t(i)]->ID);
            }
            lost = 0;
            for (const QString& name : std::as_const(saved))
                lost += int(!subjects.contains(name)) + int(!projects.contains(name));
            QVERIFY2(lost == 0,
                     qPrintable(QStringLiteral("round %1: %2 records lost").arg(round).arg(lost)));
        }
        qInfo("two writers: %d rounds, %lld records saved by each of two files, %d lost", rounds,
              qlonglong(saved.size()), lost);
    }
};

QTEST_GUILESS_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
