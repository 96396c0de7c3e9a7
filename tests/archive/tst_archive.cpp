// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ArchiveF.h"
#include "list/ProjectF.h"
#include "model/Tables.h"
#include "store/ProjectsFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace MainM;

namespace {

// Oldest first, as the archive grows; the essay was archived twice.
const QByteArray Archive = "4,\"Essay\",\"History\",46360,4,20,\"Two pages\"\r\n"
                           "7,\"Poster\",\"Art\",46370,4,-2,\"\"\r\n"
                           "4,\"Essay\",\"History\",46360,4,20,\"Two pages\"\r\n"
                           "9,\"Lab report\",\"Chemistry\",46380,4,-1,\"\"\r\n";

// Returns the first-column texts of the list's top-level rows, top to bottom.
QStringList Names(QTreeWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    return names;
}

} // namespace

// Each test starts a planner on 12 December 2026. Its archive holds four lines, with the essay
// twice, and its projects file holds the number 12 and no projects.
class TestArchive : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

private Q_SLOTS:
    void init()
    {
        m_planner.Start(QDate(2026, 12, 12));
        m_planner.WriteStore(QStringLiteral("Completed.txt"), Archive);
        m_planner.WriteStore(QStringLiteral("Projects.txt"), "12\r\n");
        // The counter in memory is set to the same 12 that the file starts with. A restored
        // project that needs a new ID therefore gets 12, as the second data row expects.
        NextProjectID = 12;
    }
    void cleanup() { m_planner.Stop(); }

    void newestFirstEachOnceAndFiltered()
    {
        ArchiveF* window = ArchiveF::Show();
        // Newest first reverses the file's order and shows the twice-archived essay once: Essay,
        // Poster, Essay, Lab report becomes Lab report, Essay, Poster.
        QCOMPARE(Names(window->ProjectsList),
                 (QStringList{QStringLiteral("Lab report"), QStringLiteral("Essay"),
                              QStringLiteral("Poster")}));
        QCOMPARE(window->ProjectsList->topLevelItem(1)->text(3), QStringLiteral("20%"));
        // "hist" matches only the essay, through its subject History despite the capital. Typed
        // keys add to the filter, so "histx" then matches nothing.
        QTest::keyClicks(window->FilterTxt, QStringLiteral("hist"));
        QCOMPARE(Names(window->ProjectsList), QStringList{QStringLiteral("Essay")});
        QTest::keyClicks(window->FilterTxt, QStringLiteral("x"));
        QCOMPARE(window->ProjectsList->topLevelItemCount(), 0);
        window->close();
    }

    // Back on the list as Complete, under its own ID where it is free, else
    // a new one; once, however often Restore is pressed. The archive keeps
    // its lines.
    void restoreBringsAProjectBackOnce_data()
    {
        QTest::addColumn<bool>("idHeld"); // another open project holds ID 4
        QTest::addColumn<QByteArray>("projects");
        // The stored Essay line carries class 3 where the archive has 4, which is the Complete the
        // status reports. With ID 4 held, the essay takes 12 and the counter line becomes 13.
        QTest::newRow("its own ID")
            << false << QByteArray("12\r\n4,\"Essay\",\"History\",46360,3,20,\"Two pages\"\r\n");
        QTest::newRow("its ID held")
            << true
            << QByteArray("13\r\n12,\"Essay\",\"History\",46360,3,20,\"Two pages\"\r\n"
                          "4,\"Quiz\",\"Art\",46365,0,5,\"\"\r\n");
    }
    void restoreBringsAProjectBackOnce()
    {
        QFETCH(bool, idHeld);
        if (idHeld) {
            // Another project, Quiz, is put under ID 4 and loaded before the archive window opens,
            // so restoring must give the essay a new ID.
            m_planner.WriteStore(QStringLiteral("Projects.txt"),
                                 "12\r\n4,\"Quiz\",\"Art\",46365,0,5,\"\"\r\n");
            QVERIFY(LoadProjects());
        }
        ArchiveF* window = ArchiveF::Show();
        QVERIFY(!window->RestoreBut->isEnabled());
        // Row 1 is the essay in the newest-first order.
        window->ProjectsList->topLevelItem(1)->setSelected(true);
        QTest::mouseClick(window->RestoreBut, Qt::LeftButton);
        QCOMPARE(window->StatusLbl->text(),
                 QStringLiteral("\"Essay\" is on the list again, as Complete."));
        QTest::mouseClick(window->RestoreBut, Qt::LeftButton);
        QCOMPARE(window->StatusLbl->text(), QStringLiteral("\"Essay\" is on the list already."));
        // After both presses, the projects file holds the essay once.
        QTEST(m_planner.ReadStore(QStringLiteral("Projects.txt")), "projects");
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Completed.txt")), Archive);
        window->close();
        QCOMPARE(ProjectCount, idHeld ? 1 : 0);
        QVERIFY(Projects[0]->Form); // on the screen
    }

    void aMissingArchiveIsAnEmptyOne()
    {
        // The archive file is removed altogether, so the window opens with nothing to read.
        QFile::remove(m_planner.StorePath(QStringLiteral("Completed.txt")));
        ArchiveF* window = ArchiveF::Show();
        QCOMPARE(window->ProjectsList->topLevelItemCount(), 0);
        QCOMPARE(window->StatusLbl->text(), QStringLiteral("Nothing delivered yet."));
        window->close();
    }
};

QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
