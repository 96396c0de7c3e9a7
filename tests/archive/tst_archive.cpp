// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ArchiveF.h"
#include "list/ProjectF.h"
#include "model/Tables.h"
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

QStringList Names(QTreeWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    return names;
}

} // namespace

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
        NextProjectID = 12;
    }
    void cleanup() { m_planner.Stop(); }

    void newestFirstEachOnceAndFiltered()
    {
        ArchiveF* window = ArchiveF::Show();
        QCOMPARE(Names(window->ProjectsList),
                 (QStringList{QStringLiteral("Lab report"), QStringLiteral("Essay"), QStringLiteral("Poster")}));
        QCOMPARE(window->ProjectsList->topLevelItem(1)->text(3), QStringLiteral("20%"));
        QTest::keyClicks(window->FilterTxt, QStringLiteral("hist"));
        QCOMPARE(Names(window->ProjectsList), QStringList{QStringLiteral("Essay")});
        QTest::keyClicks(window->FilterTxt, QStringLiteral("x"));
        QCOMPARE(window->ProjectsList->topLevelItemCount(), 0);
        window->close();
    }

    // Back on the list as Complete, under a new ID; the archive keeps its
    // lines.
    void restoreBringsAProjectBack()
    {
        ArchiveF* window = ArchiveF::Show();
        QVERIFY(!window->RestoreBut->isEnabled());
        window->ProjectsList->topLevelItem(1)->setSelected(true);
        QTest::mouseClick(window->RestoreBut, Qt::LeftButton);
        QCOMPARE(window->StatusLbl->text(), QStringLiteral("\"Essay\" is on the list again, as Complete."));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 QByteArray("13\r\n12,\"Essay\",\"History\",46360,3,20,\"Two pages\"\r\n"));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Completed.txt")), Archive);
        QVERIFY(Projects[0]->Form); // on the screen
        window->close();
    }

    void aMissingArchiveIsAnEmptyOne()
    {
        QFile::remove(m_planner.StorePath(QStringLiteral("Completed.txt")));
        ArchiveF* window = ArchiveF::Show();
        QCOMPARE(window->ProjectsList->topLevelItemCount(), 0);
        QCOMPARE(window->StatusLbl->text(), QStringLiteral("Nothing delivered yet."));
        window->close();
    }
};

QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
