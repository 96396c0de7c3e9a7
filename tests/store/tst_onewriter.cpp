// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Tables.h"
#include "platform/Host.h"
#include "store/DataFile.h"
#include "store/Merge.h"
#include "store/ProjectsFile.h"
#include "store/StoreLock.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSysInfo>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace MainM;

namespace {

// Name of the lock file inside the store folder; every test here writes, reads or removes it under
// this name through TempStore.
const QString LockName = QStringLiteral("Duetide.lock");

// A lock file as another planner writes it.
QByteArray LockOf(qint64 pid, const QString& host, const QString& bootId = {})
{
    // Builds a lock line by line: a format tag, the process id, the host name, a boot id (empty
    // unless given), a fixed UTC timestamp and an owner name. The timestamp is the one
    // aLockFromAnotherComputerIsTakenOnlyWhenAsked expects back as owner.since, and the sixth line
    // (index 5) is the owner line that aDamagedLockIsWrittenAgain compares.
    return "duetide-lock 1\n" + QByteArray::number(pid) + '\n' + host.toUtf8() + '\n'
           + bootId.toLatin1() + "\n2026-12-01T08:30:00Z\nsomeoneelse\n";
}

// A process of this computer that has ended.
qint64 DeadPid()
{
    // Forks a child that only exits; the parent reaps it with waitpid, so the returned pid names
    // no running process, unless the system reuses it, and a lock naming it looks abandoned.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Without reaping, the ended child would stay as a zombie and its pid could still be found to
    // exist.
    waitpid(child, nullptr, 0);
    return child;
}

// The host name these tests treat as this computer: a lock naming it may be checked by pid and
// boot id, and a lock naming any other host may not.
QString Here()
{
    return QSysInfo::machineHostName();
}

} // namespace

class TestOneWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ResetPlanner runs before and after each test, so global tables, counters, lock state and a
    // quit request left by one test cannot reach the next.
    void init() { ResetPlanner(); }
    void cleanup() { ResetPlanner(); }

    // Each row gives the records at the last load (base), the planner's records (mine), the
    // records now in the file (theirs) and the expected merge. The rows show the order: theirs
    // first, in its own order, then the records only mine added.
    void mergeKeepsBothSides_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        const QStringList abc{"a", "b", "c"};
        QTest::newRow("nothing changed") << abc << abc << abc << abc;
        // Worked case: base a,b,c; mine adds m; theirs adds t. The result keeps theirs' a,b,c,t
        // and then appends m.
        QTest::newRow("each side added one")
            << abc << QStringList{"a", "b", "c", "m"} << QStringList{"a", "b", "c", "t"}
            << QStringList{"a", "b", "c", "t", "m"};
        QTest::newRow("mine removed one, theirs added one")
            << abc << QStringList{"a", "c"} << QStringList{"a", "b", "c", "t"}
            << QStringList{"a", "c", "t"};
        // An edit beats a deletion. Mine turned b into B while theirs removed b, so theirs' a,c is
        // kept and B is appended.
        QTest::newRow("mine changed one that theirs removed")
            << abc << QStringList{"a", "B", "c"} << QStringList{"a", "c"}
            << QStringList{"a", "c", "B"};
        // When both sides change the same record, neither change is lost. Theirs' b2 stays in
        // place and mine's b1 is appended.
        QTest::newRow("both changed the same one: both kept")
            << abc << QStringList{"a", "b1", "c"} << QStringList{"a", "b2", "c"}
            << QStringList{"a", "b2", "c", "b1"};
        // Records are counted, not only matched. Base holds a twice and mine removed one a, so one
        // of theirs' two a is dropped. Theirs' t stays.
        QTest::newRow("a record standing twice, one removed by mine")
            << QStringList{"a", "a"} << QStringList{"a"} << QStringList{"a", "a", "t"}
            << QStringList{"a", "t"};
        // Theirs removed every base record, so only the record mine added (m) survives. The base
        // records mine kept are not brought back.
        QTest::newRow("theirs emptied the file")
            << abc << QStringList{"a", "b", "c", "m"} << QStringList{} << QStringList{"m"};
    }
    void mergeKeepsBothSides()
    {
        QFETCH(QStringList, base);
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        // MergeRecords takes base, mine and theirs in that order and returns the merged list.
        QCOMPARE(MergeRecords(base, mine, theirs), merged);
    }

    void aLockIsTakenAndGivenBack()
    {
        TempStore store;
        // With no lock file present, LockStore writes this process's lock and reports Ours.
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        // The written lock must follow the same line layout as LockOf: format tag, then this
        // process's pid, then this host.
        const QList<QByteArray> lines = store.Read(LockName).split('\n');
        QCOMPARE(lines.value(0), QByteArray("duetide-lock 1"));
        QCOMPARE(lines.value(1).toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(QString::fromUtf8(lines.value(2)), Here());
        // LockTakenBy reports false while the lock file still names this process.
        QVERIFY(!LockTakenBy());
        UnlockStore();
        // UnlockStore removes a lock that is its own.
        QVERIFY(!store.Exists(LockName));
    }

    void aLockOfALivePlannerHereIsKept()
    {
        TempStore store;
        // The test's parent process is alive for the whole run, so this lock names a live planner
        // on this host with an empty boot id.
        const QByteArray lock = LockOf(getppid(), Here());
        store.Write(LockName, lock);
        const LockAttempt attempt = LockStore(store.Path());
        // A live planner here keeps the store. LockStore reports HeldHere with that owner and
        // leaves its file byte for byte.
        QCOMPARE(attempt.state, LockState::HeldHere);
        QCOMPARE(attempt.owner.pid, qint64(getppid()));
        QCOMPARE(store.Read(LockName), lock);
    }

    void anAbandonedLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("lock");
        // DeadPid runs while the rows are built, so the pid has ended before the test body reads
        // the lock.
        QTest::newRow("its process has ended") << LockOf(DeadPid(), Here());
        // The pid is alive but the boot id differs from this boot, so the pid cannot belong to the
        // same process and the lock counts as abandoned.
        QTest::newRow("from an earlier boot")
            << LockOf(getppid(), Here(), QStringLiteral("an-earlier-boot"));
    }
    void anAbandonedLockIsTakenOver()
    {
        QFETCH(QByteArray, lock);
        TempStore store;
        store.Write(LockName, lock);
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        // Taken over: the file now holds this process's lock in place of the old one.
        QVERIFY(store.Read(LockName) != lock);
    }

    void aLockFromAnotherComputerIsTakenOnlyWhenAsked()
    {
        TempStore store;
        // Pid 4242 on another host cannot be checked from here, so LockStore must not take the
        // lock on its own.
        store.Write(LockName, LockOf(4242, QStringLiteral("lab-pc-07")));
        const LockAttempt attempt = LockStore(store.Path());
        QCOMPARE(attempt.state, LockState::HeldElsewhere);
        QCOMPARE(attempt.owner.host, QStringLiteral("lab-pc-07"));
        // The owner's since time is parsed from LockOf's fixed timestamp line as UTC.
        QCOMPARE(attempt.owner.since, QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));
        // TakeOverStore overwrites the other computer's lock when asked, and the store is then
        // ours.
        QCOMPARE(TakeOverStore(store.Path()).state, LockState::Ours);
        QVERIFY(!LockTakenBy());
    }

    // The planner whose lock was taken over saves nothing more, and leaves
    // the lock of the one that took it.
    void aPlannerWhoseLockWasTakenSavesNothing()
    {
        TempStore store;
        const QByteArray subjects = "\"Art\",255\r\n";
        store.Write(QStringLiteral("Subjects.txt"), subjects);
        QVERIFY(LoadSubjects());
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        const QByteArray theirs = LockOf(4242, QStringLiteral("lab-pc-07"));
        // Another computer overwrites our lock after we took it; the planner only finds out at its
        // next save.
        store.Write(LockName, theirs);

        AddSubjectEntry(MakeSubject(QStringLiteral("Maths")));
        ScriptedDialogs dialogs;
        // Queues a No for the first question asked, so the planner does not quit.
        dialogs.AnswerNo(); // do not quit
        // The save is refused and Subjects.txt keeps its old bytes, so the Maths entry is not
        // written.
        QVERIFY(!SaveSubjects());
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), subjects);
        // Exactly one dialog is shown, and its text names the host that took the store.
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral("Duetide on \"lab-pc-07\" took over this data store")));
        // UnlockStore must not delete a lock that names another planner.
        UnlockStore();
        QCOMPARE(store.Read(LockName), theirs);
    }

    // A lock that does not read is no other computer's: the planner writes
    // its own again and saves on, instead of refusing every save till it quits.
    void aDamagedLockIsWrittenAgain_data()
    {
        QTest::addColumn<QByteArray>("damage");
        // Arbitrary bytes that are not a lock.
        QTest::newRow("garbage") << QByteArray("\x7f\x45\x4c\x46 garbage");
        QTest::newRow("empty") << QByteArray();
        // The format tag and a pid, but no host line.
        QTest::newRow("half a lock") << QByteArray("duetide-lock 1\n4242\n");
        // A marker only: the test body replaces the lock file with a directory instead of writing
        // these bytes.
        QTest::newRow("a folder in its place") << QByteArray("<folder>");
    }
    void aDamagedLockIsWrittenAgain()
    {
        QFETCH(QByteArray, damage);
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), {});
        QVERIFY(LoadSubjects());
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        // Keeps our lock text so its owner line can be compared after the rewrite.
        const QByteArray ours = store.Read(LockName);
        if (damage == "<folder>") {
            // The lock file is removed first, because mkdir cannot create a folder where a file of
            // that name stands.
            QVERIFY(QFile::remove(store.Path(LockName)));
            QVERIFY(QDir(store.Path()).mkdir(LockName));
        } else {
            store.Write(LockName, damage);
        }
        AddSubjectEntry(MakeSubject(QStringLiteral("Maths")));
        ScriptedDialogs dialogs;
        QVERIFY(SaveSubjects());
        // A damaged lock is not a take-over, so no dialog is shown and the save goes on.
        QCOMPARE(dialogs.Asked().size(), 0);
        // Subjects.txt was written empty before the load, so the saved file holds only the new
        // Maths line.
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), QByteArray("\"Maths\",8421504\r\n"));
        // A folder cannot be read back as a lock. In every other case, the rewritten lock carries
        // the same owner line (index 5) as the one written at lock time.
        if (damage != "<folder>")
            QCOMPARE(store.Read(LockName).split('\n').value(5), ours.split('\n').value(5));
        QVERIFY(!LockTakenBy());
    }

    // A real take-over (a lock that reads, of another planner) is offered
    // back: taken back, the save goes through, merged with what the other
    // planner saved; or the planner quits.
    void aRealTakeOverIsOfferedBack_data()
    {
        // The answer is the index of the chosen button in the choices list checked below.
        QTest::addColumn<int>("answer");
        QTest::newRow("Take the Store Back") << 0;
        QTest::newRow("Quit") << 1;
        QTest::newRow("Not Now") << 2;
    }
    void aRealTakeOverIsOfferedBack()
    {
        QFETCH(int, answer);
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), "\"Art\",255\r\n");
        QVERIFY(LoadSubjects());
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        const QByteArray theirs = LockOf(4242, QStringLiteral("lab-pc-07"));
        store.Write(LockName, theirs);
        // The planner that took the store also saved a Music line after taking it.
        store.Write(QStringLiteral("Subjects.txt"), "\"Art\",255\r\n\"Music\",1\r\n");
        AddSubjectEntry(MakeSubject(QStringLiteral("Maths")));
        ScriptedDialogs dialogs;
        dialogs.AnswerChoice(answer);
        // Only Take the Store Back (0) lets the save report success.
        QCOMPARE(SaveSubjects(), answer == 0);
        QCOMPARE(dialogs.Asked()[0].kind, platform::DialogRequest::Kind::Choice);
        QCOMPARE(dialogs.Asked()[0].choices,
                 QStringList({"Take the Store Back", "Quit", "Not Now"}));
        // Only Quit (1) sets the quit request.
        QCOMPARE(platform::QuitRequested(), answer == 1);
        if (answer == 0) {
            // Taken back, the save merges: Art, our Maths and their Music are all written.
            QCOMPARE(store.Read(QStringLiteral("Subjects.txt")),
                     QByteArray("\"Art\",255\r\n\"Maths\",8421504\r\n\"Music\",1\r\n"));
            // Taken back, the lock file names this process again.
            QVERIFY(!LockTakenBy());
            QVERIFY(store.Read(LockName) != theirs);
        } else {
            // Quit and Not Now both leave the other planner's lock and file untouched.
            QCOMPARE(store.Read(LockName), theirs);
            QCOMPARE(store.Read(QStringLiteral("Subjects.txt")),
                     QByteArray("\"Art\",255\r\n\"Music\",1\r\n"));
        }
    }

    void aLockRemovedByHandIsMadeAgain()
    {
        TempStore store;
        QCOMPARE(LockStore(store.Path()).state, LockState::Ours);
        // Deleting the lock by hand is not a take-over. LockTakenBy reports false and writes the
        // lock again.
        QVERIFY(QFile::remove(store.Path(LockName)));
        QVERIFY(!LockTakenBy());
        QVERIFY(store.Exists(LockName));
    }

    // Another program (a sync client, an editor) changed the file since it
    // was read: its records and the planner's are both kept.
    void subjectsChangedElsewhereAreMerged()
    {
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), "\"Art\",255\r\n\"Music\",1\r\n");
        QVERIFY(LoadSubjects());
        // A local change to a loaded record, which must survive the merge with the outside change.
        Subjects[1]->Invisible = true;
        // Another program appends History after the load.
        store.Write(QStringLiteral("Subjects.txt"),
                    "\"Art\",255\r\n\"Music\",1\r\n\"History\",7\r\n");
        AddSubjectEntry(MakeSubject(QStringLiteral("Maths")));
        ScriptedDialogs dialogs;
        QVERIFY(SaveSubjects());
        // Our Maths comes before their History in the saved file, and Music is still in it.
        QCOMPARE(
            store.Read(QStringLiteral("Subjects.txt")),
            QByteArray("\"Art\",255\r\n\"Music\",1\r\n\"Maths\",8421504\r\n\"History\",7\r\n"));
        // SubjectCount is the index of the last entry, so 3 means four subjects: the outside
        // History is loaded into the tables too.
        QCOMPARE(SubjectCount, 3);
        QVERIFY(Subjects[1]->Invisible); // hidden stays hidden
        // One notice tells the user that another program changed the file.
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(QStringLiteral("Another program changed")));
    }

    // Two planners that each added a project gave both the same ID: both
    // projects are kept, under different IDs.
    void projectsChangedElsewhereKeepEveryRecordUnderItsOwnID()
    {
        TempStore store;
        const QByteArray essay = "0,\"Essay\",\"History\",46000,0,20,\"\"\r\n";
        // The first line is the next-ID counter; each record line begins with its ID.
        store.Write(QStringLiteral("Projects.txt"), "1\r\n" + essay);
        QVERIFY(LoadProjects());
        // Another planner saved counter 2 and a Report under ID 1.
        store.Write(QStringLiteral("Projects.txt"),
                    "2\r\n" + essay + "1,\"Report\",\"History\",46010,0,-1,\"\"\r\n");
        auto lab = MakeProject(QStringLiteral("Lab"), QStringLiteral("Chemistry"), 46020);
        // The counter from the load is still 1, so Lab gets ID 1, the same as Report on disk.
        lab->ID = IssueProjectID();
        QCOMPARE(lab->ID, qint16(1));
        AddProjectEntry(lab);
        // Changing the loaded Essay must replace its line in the merge, not add a second one.
        Projects[0]->PName = QStringLiteral("Essay draft");
        ScriptedDialogs dialogs;
        QVERIFY(SaveProjects());

        const QByteArray saved = store.Read(QStringLiteral("Projects.txt"));
        QVERIFY2(saved.contains("\"Report\"") && saved.contains("\"Lab\"")
                     && saved.contains("\"Essay draft\""),
                 saved.constData());
        // The loop runs to ProjectCount inclusive, because the count is the last index. ids.size()
        // equal to ProjectCount + 1 proves that no two entries share an ID.
        QSet<qint16> ids;
        for (qint32 i = 0; i <= ProjectCount; ++i)
            ids.insert(Projects[size_t(i)]->ID);
        QCOMPARE(ids.size(), ProjectCount + 1);
        QCOMPARE(ProjectCount, 2); // the old "Essay" line was the planner's to change
        // The counter ends past every ID in use and is written as the file's first line.
        QVERIFY(!ids.contains(NextProjectID));
        QVERIFY(saved.startsWith(QByteArray::number(NextProjectID) + "\r\n"));
    }

    void aFileWrittenAgainWithTheSameBytesIsNoChange()
    {
        TempStore store;
        const QByteArray subjects = "\"Art\",255\r\n";
        store.Write(QStringLiteral("Subjects.txt"), subjects);
        QVERIFY(LoadSubjects());
        // The file is removed and written again with the same bytes, so only its content can show
        // that nothing changed.
        QVERIFY(QFile::remove(store.Path(QStringLiteral("Subjects.txt"))));
        store.Write(QStringLiteral("Subjects.txt"), subjects);
        AddSubjectEntry(MakeSubject(QStringLiteral("Maths")));
        ScriptedDialogs dialogs;
        QVERIFY(SaveSubjects());
        // Equal bytes count as no change, so no notice is shown.
        QCOMPARE(dialogs.Asked().size(), 0);
    }

    void newIDsSkipThoseOpenProjectsHold_data()
    {
        // Each row gives the counter before issuing, the IDs held by open projects, the ID
        // expected to be issued and the counter afterwards.
        QTest::addColumn<int>("counter");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("issued");
        QTest::addColumn<int>("next");
        QTest::newRow("free") << 5 << QList<int>{1, 2} << 5 << 6;
        // Worked case: counter 5 with 5 and 6 held. IssueProjectID skips to 7 and leaves the
        // counter at 8.
        QTest::newRow("two held in a row") << 5 << QList<int>{5, 6} << 7 << 8;
        // 32767, the largest qint16, is held, so the counter wraps round: 0 is issued and the
        // counter becomes 1.
        QTest::newRow("held at the top of the range") << 32767 << QList<int>{32767} << 0 << 1;
        // 32767 is free and is issued. The counter wraps to 0 even though 0 is held, because held
        // IDs are skipped only when an ID is issued.
        QTest::newRow("held after going round") << 32767 << QList<int>{0} << 32767 << 0;
    }
    void newIDsSkipThoseOpenProjectsHold()
    {
        QFETCH(int, counter);
        QFETCH(QList<int>, held);
        QFETCH(int, issued);
        QFETCH(int, next);
        for (const int id : held) {
            auto project = MakeProject(QStringLiteral("P"), QStringLiteral("S"), 1);
            project->ID = qint16(id);
            AddProjectEntry(project);
        }
        // A delivered project's ID is free again, as it always was.
        auto delivered = MakeProject(QStringLiteral("D"), QStringLiteral("S"), 1, ClassDelivered);
        // The delivered project holds exactly the ID expected to be issued, which proves that it
        // does not block that ID.
        delivered->ID = qint16(issued);
        AddProjectEntry(delivered);
        NextProjectID = qint16(counter);
        QCOMPARE(int(IssueProjectID()), issued);
        QCOMPARE(int(NextProjectID), next);
    }
};

QTEST_GUILESS_MAIN(TestOneWriter)
#include "tst_onewriter.moc"
