// SPDX-License-Identifier: GPL-3.0-or-later
// A strip's own menu: its four one-step actions, Delete's question and
// Undo, and a deleted calendar item that stays away.
#include "calendar/CalendarImport.h"
#include "calendar/ImportPlan.h"
#include "editors/ProjPropF.h"
#include "editors/ProjectActions.h"
#include "list/DisplayList.h"
#include "list/ProjectF.h"
#include "model/CalendarRecords.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "store/CalendarFiles.h"
#include "store/ProjectsFile.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

using namespace MainM;

namespace {

const QDate Today(2026, 12, 11);

QByteArray Line(int id, const char* name, int days, int classV = 0)
{
    return QByteArray::number(id) + ",\"" + name + "\",\"History\","
           + QByteArray::number(DayNumberOf(Today) + days) + "," + QByteArray::number(classV)
           + ",20,\"\"\r\n";
}

const QByteArray Essay = Line(3, "Essay", 2), Poster = Line(5, "Poster", 4);
const QByteArray Start = "6\r\n" + Essay + Poster;

// Opens the menu of the strip of project `id` as the right button does,
// and chooses the entry `entry` in it.
void Choose(qint16 id, const QString& entry)
{
    ProjectF* strip = FindProject(id)->Form;
    QVERIFY(strip);
    WhenPopupIsUp([entry](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                QVERIFY(action->isEnabled());
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        QFAIL(qPrintable("no entry " + entry));
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            strip->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(strip, &event);
}

} // namespace

class TestStripMenu : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

private Q_SLOTS:
    void init()
    {
        m_planner.Start(Today);
        m_planner.WriteStore(QStringLiteral("Projects.txt"), Start);
        QVERIFY(LoadProjects());
        DisplayList();
    }
    void cleanup() { m_planner.Stop(); }

    void eachEntryDoesItsOneStep_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("projects");
        QTest::addColumn<QByteArray>("archive");
        QTest::newRow("mark complete")
            << "Mark Complete" << QByteArray("6\r\n" + Line(3, "Essay", 2, 3) + Poster)
            << QByteArray();
        QTest::newRow("handed in")
            << "Handed In (Delivered)" << QByteArray("6\r\n" + Poster) << Line(3, "Essay", 2, 4);
    }
    void eachEntryDoesItsOneStep()
    {
        QFETCH(QString, entry);
        Choose(3, entry);
        QTEST(m_planner.ReadStore(QStringLiteral("Projects.txt")), "projects");
        QTEST(m_planner.ReadStore(QStringLiteral("Completed.txt")), "archive");
    }

    void openOpensTheEditorOnItsProject()
    {
        bool opened = false;
        WhenModal<ProjPropF>([&](ProjPropF* editor) {
            opened = true;
            QCOMPARE(editor->EditID, std::optional<qint16>(5));
            editor->reject();
        });
        Choose(5, QStringLiteral("Open"));
        QVERIFY(opened);
    }

    // Delete asks once; it takes the project out of the list and the file
    // (not into the archive), and Undo in its notice brings it back under
    // its ID, the file byte for byte as before.
    void deleteAsksAndCanBeUndone_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("undo");
        QTest::newRow("no") << false << false;
        QTest::newRow("yes") << true << false;
        QTest::newRow("yes, then undo") << true << true;
    }
    void deleteAsksAndCanBeUndone()
    {
        QFETCH(bool, yes);
        QFETCH(bool, undo);
        ScriptedDialogs dialogs;
        dialogs.Answer({yes, {}});
        dialogs.Answer({true, {}, undo ? 0 : -1});
        Choose(3, QStringLiteral("Delete…"));
        QCOMPARE(dialogs.Asked().size(), yes ? 2 : 1);
        QCOMPARE(dialogs.Asked()[0].text,
                 QStringLiteral("Delete \"Essay\"? It leaves the list and the files, and is not "
                                "kept with the delivered work."));
        const bool gone = yes && !undo;
        if (yes) {
            QCOMPARE(dialogs.Asked()[1].text, QStringLiteral("\"Essay\" was deleted."));
            QCOMPARE(dialogs.Asked()[1].choices, QStringList{"&Undo"});
        }
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 gone ? QByteArray("6\r\n" + Poster) : Start);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Completed.txt")), QByteArray());
        QCOMPARE(FindProject(3) == nullptr, gone);
        // A new project never takes the ID of one that can still come back.
        QCOMPARE(IssueProjectID(), qint16(6));
    }

    // A project made from a calendar item, deleted, is declined there: the
    // next reading of the calendar leaves the item out, unticked, until the
    // user ticks it.
    void aDeletedCalendarItemStaysAway()
    {
        const QByteArray calendar =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//EN\r\nBEGIN:VEVENT\r\n"
            "UID:lab-1@school.example\r\nSUMMARY:Lab\r\nCATEGORIES:History\r\n"
            "DTSTAMP:20261201T090000Z\r\nDTSTART;VALUE=DATE:20261220\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n";
        const QString source = QStringLiteral("https://school.example/cal.ics");
        const auto plan = [&] {
            return PlanImport(ReadCalendar(calendar, Today), source, QStringLiteral("History"),
                              TodayInt, false);
        };
        ApplyImport(plan());
        DisplayList();
        QVERIFY(SaveProjects());
        const qint16 lab = CalendarOrigins.at(0).projectId;
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        dialogs.Answer({true, {}, -1});
        Choose(lab, QStringLiteral("Delete…"));
        QVERIFY(!FindProject(lab));
        QVERIFY(m_planner.ReadStore(QStringLiteral("Declined Items.txt"))
                    .startsWith("lab-1%40school.example\t"));

        ImportPlan again = plan();
        QCOMPARE(again.candidates.at(0).status, ImportCandidate::Status::Declined);
        QVERIFY(!again.candidates.at(0).ticked);
        QCOMPARE(ApplyImport(again).added, 0);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), "7\r\n" + Essay + Poster);

        // Ticked in the window, it comes in, and is no longer declined.
        again.candidates[0].ticked = true;
        QCOMPARE(ApplyImport(again).added, 1);
        QVERIFY(DeclinedItems.empty());
    }
};

QTEST_MAIN(TestStripMenu)
#include "tst_stripmenu.moc"
