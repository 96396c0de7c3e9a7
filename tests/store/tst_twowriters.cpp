// SPDX-License-Identifier: GPL-3.0-or-later
// Two planners on one store that both got past its lock (taken over, or
// forced), saving as fast as they can while being killed at random moments.
// Every record a planner was told is saved must be in the files afterwards,
// and no two open projects may share an ID. DUETIDE_STRESS_ROUNDS sets the
// number of rounds (kills of both writers).
#include "model/Tables.h"
#include "store/DataFile.h"
#include "store/Lines.h"
#include "store/ProjectsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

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
        for (int n = 0;; ++n) {
            const QString name = QStringLiteral("%1-%2-%3").arg(QLatin1Char(writer)).arg(round).arg(n);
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

private Q_SLOTS:
    void init() { ResetPlanner(); }

    void noRecordIsLost()
    {
        const int rounds = qEnvironmentVariableIntValue("DUETIDE_STRESS_ROUNDS") > 0
                               ? qEnvironmentVariableIntValue("DUETIDE_STRESS_ROUNDS")
                               : 150;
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
            QVERIFY2(lost == 0, qPrintable(QStringLiteral("round %1: %2 records lost")
                                               .arg(round)
                                               .arg(lost)));
        }
        qInfo("two writers: %d rounds, %lld records saved by each of two files, %d lost", rounds,
              qlonglong(saved.size()), lost);
    }
};

QTEST_GUILESS_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
