// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Tables.h"
#include "store/ProjectsFile.h"
#include "store/SettingsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace MainM;

namespace {

// One save of one file, with the store laid out beforehand, the new content
// in the tables, and what the file must hold once the save succeeds.
struct Scenario
{
    // The file saved, relative to the store; its full path appears in the expected error message.
    QString file;
    // Writes the old content before the tables are filled and before any fault is applied.
    std::function<void(const TempStore&)> layOut;
    std::function<void()> fillTables;
    // The planner save under test; it returns false when the save fails.
    std::function<bool()> save;
    // What the file must hold after the save with no fault.
    QByteArray expected;
    // What must stay as it was when the save fails, besides `file`.
    QStringList alsoUnchanged;
};

// Repeats a pattern, with its %1 replaced by the row index, as CRLF lines. Lines("\"Old %1\",1",
// 2) gives "\"Old 0\",1" and "\"Old 1\",1".
QByteArray Lines(const QString& pattern, int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += pattern.arg(i).toUtf8() + "\r\n";
    return lines;
}

// Builds project i with ID i, subject History, due date 40000 + i, the given class and weighting
// -1.
std::shared_ptr<ProjectDef> Project(int i, qint16 classV)
{
    auto project = std::make_shared<ProjectDef>();
    project->ID = qint16(i);
    project->PName = QStringLiteral("Project %1").arg(i);
    project->Subject = QStringLiteral("History");
    project->DueDate = 40000 + i;
    project->ClassV = classV;
    project->Weighting = -1;
    return project;
}

// The lines SaveProjects writes for Project(i, ...) with i from `from` up to but not including
// `to`, using the class number as written on disk.
QByteArray ProjectLines(int from, int to, int classV)
{
    QByteArray lines;
    for (int i = from; i < to; ++i)
        lines += QStringLiteral("%1,\"Project %1\",\"History\",%2,%3,-1,\"\"\r\n")
                     .arg(i)
                     .arg(40000 + i)
                     .arg(classV)
                     .toUtf8();
    return lines;
}

// 300 short old lines are replaced by 3000 new ones. The New line for entry i carries colour i,
// because SetFromInt(i) is saved as that integer.
Scenario SubjectsScenario()
{
    return {QStringLiteral("Subjects.txt"),
            [](const TempStore& store) {
                store.Write(QStringLiteral("Subjects.txt"),
                            Lines(QStringLiteral("\"Old %1\",1"), 300));
            },
            [] {
                for (int i = 0; i < 3000; ++i) {
                    auto subject = std::make_shared<SubjectDef>();
                    subject->SName = QStringLiteral("New %1").arg(i);
                    subject->Colour = std::make_shared<ColourTriplet>();
                    subject->Colour->SetFromInt(i);
                    AddSubjectEntry(subject);
                }
            },
            SaveSubjects,
            Lines(QStringLiteral("\"New %1\",%1"), 3000),
            {}};
}

// The 1000 ClassUrgent projects are expected on disk with class 2, under counter 1000.
Scenario ProjectsScenario()
{
    return {QStringLiteral("Projects.txt"),
            [](const TempStore& store) {
                store.Write(QStringLiteral("Projects.txt"), "5\r\n" + ProjectLines(0, 300, 0));
            },
            [] {
                NextProjectID = 1000;
                for (int i = 0; i < 1000; ++i)
                    AddProjectEntry(Project(i, ClassUrgent));
            },
            SaveProjects,
            "1000\r\n" + ProjectLines(0, 1000, 2),
            {}};
}

// A failed append must leave "Projects.txt" alone too, so that no delivered
// project is lost from both files.
Scenario CompletedScenario()
{
    // The 1000 delivered projects are appended after the 300 archived lines. Projects.txt holds
    // one open project that must not change on a failed save.
    return {QStringLiteral("Completed.txt"),
            [](const TempStore& store) {
                store.Write(QStringLiteral("Completed.txt"), ProjectLines(0, 300, 4));
                store.Write(QStringLiteral("Projects.txt"), "7\r\n" + ProjectLines(2000, 2001, 0));
            },
            [] {
                NextProjectID = 8;
                for (int i = 1000; i < 2000; ++i)
                    AddProjectEntry(Project(i, ClassDelivered));
            },
            SaveProjects,
            ProjectLines(0, 300, 4) + ProjectLines(1000, 2000, 4),
            {QStringLiteral("Projects.txt")}};
}

Scenario SettingsScenario()
{
    // The file has a 16-byte prefix, two bytes, then 30000 bytes. After the save only the two
    // bytes may differ, and they take the values set by fillTables.
    return {QStringLiteral("Portable Settings"),
            [](const TempStore& store) {
                store.Write(QStringLiteral("Portable Settings"),
                            QByteArray(16, 'k') + "\x01\x0e" + QByteArray(30000, 't'));
            },
            [] {
                DaysView = 2;
                DaysViewDays = 30;
            },
            SaveSettings,
            QByteArray(16, 'k') + "\x02\x1e" + QByteArray(30000, 't'),
            {}};
}

void AddScenarios()
{
    // Each row's number selects a scenario through ScenarioNumber.
    QTest::addColumn<int>("which");
    QTest::newRow("Subjects.txt") << 0;
    QTest::newRow("Projects.txt") << 1;
    QTest::newRow("Completed.txt") << 2;
    QTest::newRow("Portable Settings") << 3;
}

// Any number other than 0, 1 or 2 gives the settings scenario.
Scenario ScenarioNumber(int which)
{
    switch (which) {
    case 0:
        return SubjectsScenario();
    case 1:
        return ProjectsScenario();
    case 2:
        return CompletedScenario();
    default:
        return SettingsScenario();
    }
}

// Everything a failed save must leave as it was.
struct Snapshot
{
    // Contents of each watched file, in the order of the names given.
    QList<QByteArray> files;
    // Subject names, from index 0 through SubjectCount inclusive.
    QStringList subjects;
    // Archived flag of each project; a half-done save must not leave them set.
    QList<bool> archived;
    qint16 nextId = 0;

    static Snapshot Take(const TempStore& store, const QStringList& names)
    {
        Snapshot s;
        for (const QString& name : names)
            s.files << store.Read(name);
        for (qint32 i = 0; i <= SubjectCount; ++i)
            s.subjects << Subjects[size_t(i)]->SName;
        for (qint32 i = 0; i <= ProjectCount; ++i)
            s.archived << Projects[size_t(i)]->Archived;
        s.nextId = NextProjectID;
        return s;
    }
    // The defaulted comparison checks all four fields, so a change to a file, a subject, a flag or
    // the counter fails the check.
    bool operator==(const Snapshot&) const = default;
};

// The system's error text for an errno value, which the planner's message must quote word for
// word.
QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

    bool m_canMount = false;
    // Why the mount tests are skipped; it is set when initTestCase cannot get a private mount
    // namespace.
    QString m_whyNoMount;

    // Runs the scenario's save under a fault, checks that it failed loudly
    // and harmlessly, lifts the fault and checks that the next save works.
    void FailThenRecover(const Scenario& scenario, const TempStore& store,
                         const std::function<void()>& fault, const std::function<void()>& lift,
                         const QString& reason)
    {
        // The scenario's file plus any others that a failed save must also leave alone.
        const QStringList watched = QStringList{scenario.file} + scenario.alsoUnchanged;
        // Taken before the fault so that files and tables can be compared after the failed save.
        const Snapshot before = Snapshot::Take(store, watched);
        ScriptedDialogs dialogs;
        fault();
        const bool saved = scenario.save();
        // The fault is lifted before any check, because a failing QVERIFY returns early and would
        // otherwise leave the fault in place for later tests.
        lift();
        QVERIFY2(!saved, "a save under the fault reported success");
        QCOMPARE(dialogs.Asked().size(), 1);
        const QString expectedMessage =
            QStringLiteral("Duetide could not save \"%1\": %2.\nYour changes are still in the "
                           "planner and will be saved again with your next change.")
                .arg(store.Path(scenario.file), reason);
        QCOMPARE(dialogs.Asked()[0].text, expectedMessage);
        // Nothing on disk or in the tables may change on a failed save.
        QVERIFY(Snapshot::Take(store, watched) == before);

        // With the fault lifted, the next save writes the expected content and shows no further
        // dialog.
        QVERIFY(scenario.save());
        QCOMPARE(store.Read(scenario.file), scenario.expected);
        QCOMPARE(dialogs.Asked().size(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Past the file-size limit writes fail with EFBIG instead of the
        // process being killed.
        std::signal(SIGXFSZ, SIG_IGN);
        // The tmpfs and bind mounts below need their own mount namespace, and mounts under / made
        // private, so they do not reach the rest of the system. Without the privilege, the mount
        // tests skip.
        if (unshare(CLONE_NEWNS) != 0)
            m_whyNoMount = QStringLiteral("no private mount namespace: %1").arg(Reason(errno));
        else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            m_whyNoMount = QStringLiteral("mounts cannot be made private: %1").arg(Reason(errno));
        else
            m_canMount = true;
    }

    // Only init resets; each test makes its own TempStore.
    void init() { ResetPlanner(); }

    void fileSizeLimit_data() { AddScenarios(); }
    void fileSizeLimit()
    {
        QFETCH(int, which);
        const Scenario scenario = ScenarioNumber(which);
        TempStore store;
        scenario.layOut(store);
        scenario.fillTables();
        // Kept so the limit can be restored exactly in lift.
        rlimit original{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
        FailThenRecover(
            scenario, store,
            [&] {
                rlimit small = original;
                // Writes that would grow a file past 4096 bytes fail with EFBIG, because SIGXFSZ
                // is ignored.
                small.rlim_cur = 4096;
                QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            },
            [&] { QCOMPARE(setrlimit(RLIMIT_FSIZE, &original), 0); }, Reason(EFBIG));
    }

    void diskFull_data() { AddScenarios(); }
    void diskFull()
    {
        if (!m_canMount)
            QSKIP(qPrintable(m_whyNoMount));
        QFETCH(int, which);
        // Full, and with one, two and four pages still free: each too small.
        for (const qint64 freePages : {0, 1, 2, 4}) {
            ResetPlanner();
            const Scenario scenario = ScenarioNumber(which);
            TempStore store;
            // A 512 KiB tmpfs is mounted over the store folder before layOut, so the old files and
            // the save live on it.
            QVERIFY2(
                mount("tmpfs", QFile::encodeName(store.Path()).constData(), "tmpfs", 0, "size=512k")
                    == 0,
                qPrintable(Reason(errno)));
            scenario.layOut(store);
            scenario.fillTables();
            const QString filler = store.Path(QStringLiteral("filler"));
            FailThenRecover(
                scenario, store,
                [&] {
                    QFile fill(filler);
                    QVERIFY(fill.open(QIODevice::WriteOnly));
                    const QByteArray block(4096, 'f');
                    // Writes 4 KiB blocks until a write or flush falls short, which fills the
                    // tmpfs.
                    while (fill.write(block) == block.size() && fill.flush()) {
                    }
                    fill.close();
                    const qint64 full = QFileInfo(filler).size();
                    // Shrinks the filler to leave freePages pages free; qMax keeps the size from
                    // going below zero.
                    QVERIFY(QFile::resize(filler, qMax<qint64>(0, full - freePages * 4096)));
                },
                [&] { QVERIFY(QFile::remove(filler)); }, Reason(ENOSPC));
            // Detaches the tmpfs before the next round mounts a fresh one.
            QVERIFY(umount2(QFile::encodeName(store.Path()).constData(), MNT_DETACH) == 0);
            // Checks inside FailThenRecover only return from that function, so the loop stops here
            // after the first failing round.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void readOnlyStore_data() { AddScenarios(); }
    void readOnlyStore()
    {
        if (!m_canMount)
            QSKIP(qPrintable(m_whyNoMount));
        QFETCH(int, which);
        const Scenario scenario = ScenarioNumber(which);
        TempStore store;
        scenario.layOut(store);
        scenario.fillTables();
        const QByteArray path = QFile::encodeName(store.Path());
        FailThenRecover(
            scenario, store,
            [&] {
                // Bind-mounts the folder onto itself, so it can be remounted read-only alone and
                // writes to it fail with EROFS.
                QVERIFY(mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0);
                QVERIFY(mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                              nullptr)
                        == 0);
            },
            [&] { QVERIFY(umount2(path.constData(), MNT_DETACH) == 0); }, Reason(EROFS));
    }
};

// No application object is created for this test.
QTEST_APPLESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
