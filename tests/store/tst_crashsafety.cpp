// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarImport.h"
#include "calendar/Calendars.h"
#include "calendar/ImportPlan.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "store/CalendarFiles.h"
#include "store/DataFile.h"
#include "store/Lines.h"
#include "store/ProjectsFile.h"
#include "store/SettingsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace MainM;

// Saves are killed with SIGKILL at random moments, in a child process that
// saves over and over; after every kill the files must load whole, holding
// either the old or the new content. DUETIDE_CRASH_KILLS sets the number of
// kills per file (200 by default).
class TestCrashSafety : public QObject
{
    Q_OBJECT

    int m_kills = 200;

    struct Figures
    {
        int kills = 0;
        int caughtMidSave = 0; // a temporary file or a partial line was left
    };

    // Forks a child that runs `saveForever`, kills it after a random moment
    // and hands back to `check` after each kill.
    void KillRepeatedly(const TempStore& store, const std::function<void()>& saveForever,
                        const std::function<void()>& check, Figures& figures,
                        int latestKillMicroseconds = 6000, int kills = 0)
    {
        QRandomGenerator random(20261211);
        for (int k = 0; k < (kills > 0 ? kills : m_kills); ++k) {
            const pid_t child = fork();
            if (child == 0) {
                saveForever();
                _exit(0);
            }
            QVERIFY(child > 0);
            usleep(useconds_t(random.bounded(200, latestKillMicroseconds)));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the saving child ended by itself");
            ++figures.kills;

            const QStringList leftovers =
                QDir(store.Path()).entryList({QStringLiteral("*.duetide-save-*")}, QDir::Files);
            figures.caughtMidSave += leftovers.isEmpty() ? 0 : 1;
            for (const QString& name : leftovers)
                QFile::remove(store.Path(name));
            check();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A file rewritten whole, over and over, with version 0 and version 1 of
    // its content in turn: after every kill it must hold one of the two.
    // `loadsWhole` then reads it back through the planner's own loader.
    void KillWhileAlternating(const TempStore& store, const QString& file,
                              const std::array<QByteArray, 2>& contents,
                              const std::function<void(int version)>& saveVersion,
                              const std::function<void()>& loadsWhole = {})
    {
        store.Write(file, contents[0]);
        Figures figures;
        KillRepeatedly(
            store,
            [&] {
                for (int version = 0;; version = 1 - version)
                    saveVersion(version);
            },
            [&] {
                const QByteArray now = store.Read(file);
                QVERIFY2(now == contents[0] || now == contents[1],
                         qPrintable(file + QStringLiteral(" is damaged")));
                if (loadsWhole)
                    loadsWhole();
            },
            figures);
        Report(qPrintable(file), figures);
    }

    void Report(const char* file, const Figures& figures)
    {
        qInfo("%s: %d kills, %d of them in the middle of a write", file, figures.kills,
              figures.caughtMidSave);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const int kills = qEnvironmentVariableIntValue("DUETIDE_CRASH_KILLS");
        if (kills > 0)
            m_kills = kills;
    }
    void init() { ResetPlanner(); }

    // Few records with long texts, so that most of a save's time is spent
    // writing and the kills land there often.
    void subjectsFile()
    {
        TempStore store;
        std::vector<std::shared_ptr<SubjectDef>> tables[2];
        std::array<QByteArray, 2> contents;
        for (int t = 0; t < 2; ++t) {
            for (int i = 0; i < 40; ++i) {
                auto subject = ParseSubjectLine(QStringLiteral("\"%1 %2 %3\",%2")
                                                    .arg(t ? u'B' : u'A')
                                                    .arg(i)
                                                    .arg(QString(5000, u'n')));
                contents[t] += SubjectLine(subject->SName, *subject->Colour).toUtf8();
                tables[t].push_back(subject);
            }
        }
        KillWhileAlternating(
            store, QStringLiteral("Subjects.txt"), contents,
            [&](int version) {
                ClearSubjects();
                for (const auto& subject : tables[version])
                    AddSubjectEntry(subject);
                SaveSubjects();
            },
            [] {
                QVERIFY(LoadSubjects());
                QCOMPARE(SubjectCount, 39);
            });
    }

    void projectsFile()
    {
        TempStore store;
        std::vector<std::shared_ptr<ProjectDef>> tables[2];
        std::array<QByteArray, 2> contents;
        for (int t = 0; t < 2; ++t) {
            contents[t] = QByteArray::number(t) + "\r\n";
            for (int i = 0; i < 40; ++i) {
                auto project =
                    ParseProjectLine(QStringLiteral("%1,\"Work %2\",\"History\",40000,%3,20,\"%4\"")
                                         .arg(i)
                                         .arg(t)
                                         .arg(t)
                                         .arg(QString(5000, u'n')));
                contents[t] += ProjectLine(*project, project->Subject).toUtf8();
                tables[t].push_back(project);
            }
        }
        KillWhileAlternating(
            store, QStringLiteral("Projects.txt"), contents,
            [&](int version) {
                ClearProjects();
                for (const auto& project : tables[version])
                    AddProjectEntry(project);
                NextProjectID = qint16(version);
                SaveProjects();
            },
            [] {
                QVERIFY(LoadProjects());
                QCOMPARE(ProjectCount, 39);
            });
    }

    // Each round delivers one project after another. After a kill the archive
    // holds what it held, then whole lines and perhaps the start of one more,
    // never anything else. Each round begins with what the kill left of a
    // partial line, which the next append keeps as a line of its own.
    void completedFile()
    {
        TempStore store;
        const auto lineOf = [](int id) {
            return QStringLiteral("%1,\"Delivered %1\",\"History\",40000,4,20,\"%2\"\r\n")
                .arg(id)
                .arg(QString(20000, u'x'))
                .toUtf8();
        };
        // An archive of earlier years stands before each round's lines.
        const QByteArray earlier = "1,\"Last year\",\"History\",30000,4,0,\"\"\r\n";
        store.Write(QStringLiteral("Completed.txt"), earlier);
        store.Write(QStringLiteral("Projects.txt"), "0\r\n");
        int partialLines = 0;
        QByteArray carried; // the partial line the last round left
        Figures figures;
        KillRepeatedly(
            store,
            [&] {
                for (int id = 0;; ++id) {
                    AddProjectEntry(ParseProjectLine(QString::fromUtf8(lineOf(id)).chopped(2)));
                    NextProjectID = qint16(id + 1);
                    SaveProjects();
                }
            },
            [&] {
                QByteArray archive = store.Read(QStringLiteral("Completed.txt"));
                QVERIFY2(archive.startsWith(earlier + carried), "the earlier lines are damaged");
                archive.remove(0, earlier.size() + carried.size());
                QVERIFY(LoadProjects());
                QCOMPARE(ProjectCount, -1);
                // A carried partial line first gets its line end.
                const QByteArray lineEnd = carried.isEmpty() ? QByteArray() : "\r\n";
                QVERIFY2(lineEnd.startsWith(archive.left(lineEnd.size())), "a damaged line end");
                const QByteArray rest = archive.mid(lineEnd.size());
                int whole = 0;
                qsizetype at = 0;
                while (rest.size() - at >= lineOf(whole).size()) {
                    QVERIFY2(rest.mid(at, lineOf(whole).size()) == lineOf(whole), "a damaged line");
                    at += lineOf(whole++).size();
                }
                const QByteArray partial = rest.mid(at);
                QVERIFY2(lineOf(whole).startsWith(partial), "a damaged last line");
                partialLines += partial.isEmpty() ? 0 : 1;
                // "Projects.txt" moves on only once the archive holds the
                // line, so no delivered project is lost from both files.
                QVERIFY(whole == NextProjectID || whole == NextProjectID + 1);
                carried = partial;
                store.Write(QStringLiteral("Completed.txt"), earlier + carried);
                store.Write(QStringLiteral("Projects.txt"), "0\r\n");
                ForgetDataFiles(); // laid out afresh, as if never read
            },
            figures);
        Report("Completed.txt", figures);
        qInfo("Completed.txt: %d kills left a partial last line", partialLines);
    }

    // Imports of a calendar that changes (from one version to the next a
    // new item comes, the oldest goes, and every item moves a day) killed
    // at random: a kill between the files of one import must never make a
    // project twice at the next import, nor lose one. Reported: kills,
    // projects doubled, projects lost.
    void calendarImports()
    {
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), {});
        store.Write(QStringLiteral("Projects.txt"), "0");
        constexpr int Items = 60;
        const QDate today(2026, 12, 12);
        const auto version = [&today](int v) {
            QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n";
            for (int i = v; i < v + Items; ++i)
                text += "BEGIN:VEVENT\r\nUID:item-" + QByteArray::number(i) + "\r\nSUMMARY:Item "
                        + QByteArray::number(i) + "\r\nCATEGORIES:Course "
                        + QByteArray::number(i % 3) + "\r\nDESCRIPTION:" + QByteArray(2000, 'n')
                        + "\r\nDTSTART;VALUE=DATE:"
                        + today.addDays(10 + i % Items + v)
                              .toString(QStringLiteral("yyyyMMdd"))
                              .toLatin1()
                        + "\r\nEND:VEVENT\r\n";
            return ReadCalendar(text + "END:VCALENDAR\r\n", today);
        };
        const auto import = [&today](const CalendarReading& reading) {
            LoadSubjects();
            LoadProjects();
            LoadCalendarFiles();
            return SaveImport(PlanImport(reading, QStringLiteral("feed"),
                                         QStringLiteral("Imported"), DayNumberOf(today), false));
        };
        // What the files hold of each item: how many projects it has.
        const auto counts = [] {
            ForgetDataFiles();
            LoadProjects();
            QHash<QString, int> named;
            for (const auto& project : Projects)
                ++named[project->PName];
            return named;
        };
        int next = 0; // the round: it ends with version 2 × next imported whole
        int doubled = 0;
        int lost = 0;
        Figures figures;
        // Read beforehand: the children spend their time importing. Each
        // child imports an odd version, over and over, and is killed; the
        // next even version, a day later, is then imported whole, so that
        // a project the child made without its record is not found again
        // by its fields.
        std::vector<CalendarReading> versions;
        for (int v = 0; v <= m_kills + 2; ++v)
            versions.push_back(version(v));
        KillRepeatedly(
            store,
            [&] {
                for (;;) {
                    ForgetDataFiles();
                    import(versions[size_t(2 * next + 1)]);
                }
            },
            [&] {
                for (const int times : counts())
                    doubled += times > 1 ? times - 1 : 0;
                // The next round starts from a whole import of the next
                // version: every item once, on its new date.
                ++next;
                ForgetDataFiles();
                QVERIFY(import(versions[size_t(2 * next)]).error.isEmpty());
                const QHash<QString, int> after = counts();
                for (int i = 2 * next; i < 2 * next + Items; ++i) {
                    const int times = after.value(QStringLiteral("Item %1").arg(i));
                    lost += times == 0 ? 1 : 0;
                    doubled += times > 1 ? times - 1 : 0;
                }
                QVERIFY2(doubled == 0 && lost == 0,
                         qPrintable(QStringLiteral("%1 doubled, %2 lost").arg(doubled).arg(lost)));
            },
            // An import takes tens of milliseconds: half as many kills.
            figures, 150000, std::max(1, m_kills / 2));
        Report("calendar imports", figures);
        qInfo("calendar imports: %d kills, %d projects doubled, %d lost", figures.kills, doubled,
              lost);
    }

    void settingsFile()
    {
        TempStore store;
        const QByteArray other = QByteArray(16, 'o');
        const QByteArray tail = QByteArray(200000, 't');
        KillWhileAlternating(
            store, QStringLiteral("Portable Settings"),
            {other + QByteArray("\x00\x0a", 2) + tail, other + QByteArray("\x02\x14", 2) + tail},
            [](int version) {
                DaysView = quint8(version * 2);
                DaysViewDays = quint8(10 + version * 10);
                SaveSettings();
            });
    }
};

QTEST_APPLESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
