// SPDX-License-Identifier: GPL-3.0-or-later
// Another program (a sync client, a text editor, a half-finished copy)
// changes the data files while the planner has them open; the planner's
// next change saves. Every record must then be there exactly once: a change
// on one side is taken, the same field changed on both sides keeps ours and
// says so, and a file removed, emptied, cut short or replaced is damage,
// never "every record deleted".
#include "model/Tables.h"
#include "store/DataFile.h"
#include "store/Lines.h"
#include "store/Merge.h"
#include "store/ProjectsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

using namespace MainM;

namespace {

// File names under the store folder; the data rows refer to them by these names.
const QString ProjectsName = QStringLiteral("Projects.txt");
const QString SubjectsName = QStringLiteral("Subjects.txt");

// The subjects as first written: two names with integer colours.
const QByteArray Subjects0 = "\"Chem\",255\r\n\"History\",65280\r\n";
const QByteArray Alpha = "0,\"Alpha\",\"Chem\",46005,0,20,\"\"\r\n";
const QByteArray Bravo = "1,\"Bravo\",\"History\",46010,0,-1,\"\"\r\n";
const QByteArray Charlie = "2,\"Charlie\",\"Chem\",46020,1,10,\"Bring goggles\"\r\n";
// The projects file as first written: the next-ID counter 3, which follows IDs 0 to 2, then three
// records.
const QByteArray Projects0 = "3\r\n" + Alpha + Bravo + Charlie;
// The line the planner writes for Delta after AddDelta, which issues ID 3 from the loaded counter.
const QByteArray Delta = "3,\"Delta\",\"History\",46030,0,-1,\"\"\r\n";

// What the planner does before it saves.
enum class Ours { AddDelta, RenameAlpha, MoveAlpha, DeliverBravo, RecolourChem };
// What is in a file's place when the planner saves; Gone: no file at all.
const QByteArray Gone = "<gone>";
// Like Gone, a marker that the test body acts on instead of writing it. Unchanged leaves the file
// as it was first written, and so asks for no notice.
const QByteArray Unchanged = "<unchanged>";

// Makes one change in the loaded tables, before the test changes the files on disk.
void Do(Ours change)
{
    switch (change) {
    case Ours::AddDelta: {
        auto delta = MakeProject(QStringLiteral("Delta"), QStringLiteral("History"), 46030);
        // An unknown weighting is saved as -1, which matches the Delta line.
        delta->Weighting = WeightingUnknown;
        delta->ID = IssueProjectID();
        AddProjectEntry(delta);
        break;
    }
    case Ours::RenameAlpha:
        FindProject(0)->PName = QStringLiteral("Alpha draft");
        break;
    case Ours::MoveAlpha:
        FindProject(0)->DueDate = 46007;
        break;
    case Ours::DeliverBravo:
        // Marking Bravo delivered moves it to the archive, so the expected files leave its line
        // out.
        FindProject(1)->ClassV = ClassDelivered;
        break;
    case Ours::RecolourChem:
        FindSubject(QStringLiteral("Chem"))->Colour->SetFromInt(16711680);
        break;
    }
}

} // namespace

class TestOutsideChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetPlanner(); }
    void cleanup() { ResetPlanner(); }

    // Each row gives our change, what another program leaves in each file (bytes, Gone or
    // Unchanged), both expected files, and text that one of the notices must contain.
    void everyRecordIsThereExactlyOnce_data()
    {
        QTest::addColumn<Ours>("ours");
        QTest::addColumn<QByteArray>("theirProjects");
        QTest::addColumn<QByteArray>("theirSubjects");
        QTest::addColumn<QByteArray>("projects");
        QTest::addColumn<QByteArray>("subjects");
        QTest::addColumn<QString>("told");

        // The expected projects file when the damaged copy is read as nothing: the tables are
        // written back whole, with Delta and the counter raised to 4.
        const QByteArray withDelta = "4\r\n" + Alpha + Bravo + Charlie + Delta;
        // An emptied, removed, cut or foreign file is damage, not a deletion of every record, so
        // every loaded record is saved back.
        QTest::newRow("emptied") << Ours::AddDelta << QByteArray() << Unchanged << withDelta
                                 << Subjects0 << "Another program emptied";
        QTest::newRow("removed") << Ours::AddDelta << Gone << Unchanged << withDelta << Subjects0
                                 << "Another program removed";
        // Drops the last 9 bytes, which ends the file inside Charlie's line.
        QTest::newRow("cut short") << Ours::AddDelta << Projects0.left(Projects0.size() - 9)
                                   << Unchanged << withDelta << Subjects0 << "Another program cut";
        QTest::newRow("replaced by a foreign file")
            << Ours::AddDelta << QByteArray("<html><body>Sign in</body></html>\n") << Unchanged
            << withDelta << Subjects0 << "Another program put something";
        QTest::newRow("subjects emptied")
            << Ours::RecolourChem << Unchanged << QByteArray() << Projects0
            << QByteArray("\"Chem\",16711680\r\n\"History\",65280\r\n")
            << "Another program emptied";

        // They moved Alpha's due date and we renamed it. Different fields, so one line carries
        // both changes.
        QTest::newRow("one field changed on each side")
            << Ours::RenameAlpha
            << QByteArray("3\r\n0,\"Alpha\",\"Chem\",46009,0,20,\"\"\r\n" + Bravo + Charlie)
            << Unchanged
            << QByteArray("3\r\n0,\"Alpha draft\",\"Chem\",46009,0,20,\"\"\r\n" + Bravo + Charlie)
            << Subjects0 << "Another program changed";
        // Both sides changed the due date. Ours (46007) is kept, and the notice names the field
        // and the value the other program had.
        QTest::newRow("the same field on both sides: ours, and told")
            << Ours::MoveAlpha
            << QByteArray("3\r\n0,\"Alpha\",\"Chem\",46009,0,20,\"\"\r\n" + Bravo + Charlie)
            << Unchanged
            << QByteArray("3\r\n0,\"Alpha\",\"Chem\",46007,0,20,\"\"\r\n" + Bravo + Charlie)
            << Subjects0 << "\"Alpha\", due date: kept yours; the other program had ";
        // An edit here beats a deletion there: Alpha comes back with its loaded fields and our
        // name.
        QTest::newRow("edited here, deleted there")
            << Ours::RenameAlpha << QByteArray("3\r\n" + Bravo + Charlie) << Unchanged
            << QByteArray("3\r\n0,\"Alpha draft\",\"Chem\",46005,0,20,\"\"\r\n" + Bravo + Charlie)
            << Subjects0 << "Another program changed";
        // Delivered, it is in the archive: it stays off the list.
        QTest::newRow("delivered here, edited there")
            << Ours::DeliverBravo
            << QByteArray("3\r\n" + Alpha + "1,\"Bravo\",\"History\",46012,0,-1,\"\"\r\n" + Charlie)
            << Unchanged << QByteArray("3\r\n" + Alpha + Charlie) << Subjects0
            << "Another program changed";
        // They added Delta under counter 4 and we delivered Bravo. Bravo leaves the list, Delta
        // stays, and the counter stays 4.
        QTest::newRow("deleted here, untouched there")
            << Ours::DeliverBravo << QByteArray("4\r\n" + Alpha + Bravo + Charlie + Delta)
            << Unchanged << QByteArray("4\r\n" + Alpha + Charlie + Delta) << Subjects0
            << "Another program changed";
        // Both sides added a record under ID 3. Our Delta keeps 3, their Echo moves to 4, and the
        // counter rises to 5.
        QTest::newRow("added on both sides under one ID")
            << Ours::AddDelta
            << QByteArray("4\r\n" + Alpha + Bravo + Charlie
                          + "3,\"Echo\",\"Chem\",46040,0,5,\"\"\r\n")
            << Unchanged
            << QByteArray("5\r\n" + Alpha + Bravo + Charlie + Delta
                          + "4,\"Echo\",\"Chem\",46040,0,5,\"\"\r\n")
            << Subjects0 << "Another program changed";
        // Their rename reaches the projects file because we did not touch those lines. In
        // subjects, our recoloured Chem line stays and their Chemistry line is added.
        QTest::newRow("a subject renamed there, recoloured here")
            << Ours::RecolourChem
            << QByteArray("3\r\n0,\"Alpha\",\"Chemistry\",46005,0,20,\"\"\r\n" + Bravo
                          + "2,\"Charlie\",\"Chemistry\",46020,1,10,\"Bring goggles\"\r\n")
            << QByteArray("\"Chemistry\",255\r\n\"History\",65280\r\n")
            << QByteArray("3\r\n0,\"Alpha\",\"Chemistry\",46005,0,20,\"\"\r\n" + Bravo
                          + "2,\"Charlie\",\"Chemistry\",46020,1,10,\"Bring goggles\"\r\n")
            // Recoloured here beats removed there: both lines, one name each.
            << QByteArray("\"Chem\",16711680\r\n\"History\",65280\r\n\"Chemistry\",255\r\n")
            << "Another program changed";
        // The same field was changed on both sides, so a single Chem line with our colour is kept,
        // and the notice quotes their colour.
        QTest::newRow("a subject recoloured on both sides: one line, ours")
            << Ours::RecolourChem << Unchanged
            << QByteArray("\"History\",65280\r\n\"Chem\",65535\r\n") << Projects0
            << QByteArray("\"Chem\",16711680\r\n\"History\",65280\r\n")
            << "\"Chem\", colour: kept yours; the other program had #ffff00.";
    }
    void everyRecordIsThereExactlyOnce()
    {
        QFETCH(Ours, ours);
        QFETCH(QByteArray, theirProjects);
        QFETCH(QByteArray, theirSubjects);
        TempStore store;
        store.Write(ProjectsName, Projects0);
        store.Write(SubjectsName, Subjects0);
        QVERIFY(LoadSubjects());
        QVERIFY(LoadProjects());
        // Our change comes before the outside writes, as in real use: the tables were changed
        // since the files were read.
        Do(ours);
        // For each file, Gone removes it, real bytes replace it, and Unchanged leaves it as first
        // written.
        for (const auto& [name, bytes] :
             {std::pair{ProjectsName, theirProjects}, std::pair{SubjectsName, theirSubjects}}) {
            if (bytes == Gone)
                QVERIFY(QFile::remove(store.Path(name)));
            else if (bytes != Unchanged)
                store.Write(name, bytes);
        }
        ScriptedDialogs dialogs;
        // Subjects are saved before projects, so notices come in that order.
        QVERIFY(SaveSubjects());
        QVERIFY(SaveProjects());
        // QTEST compares with the column of that name in the current row.
        QTEST(store.Read(ProjectsName), "projects");
        QTEST(store.Read(SubjectsName), "subjects");
        // Told once for each file changed, after the save, without taking the focus.
        const qsizetype notices =
            qsizetype(theirProjects != Unchanged) + (theirSubjects != Unchanged);
        QCOMPARE(dialogs.Asked().size(), notices);
        QFETCH(QString, told);
        QStringList texts;
        for (const platform::DialogRequest& asked : dialogs.Asked()) {
            // Every dialog must be a notice, not a question, so the save goes ahead.
            QCOMPARE(asked.kind, platform::DialogRequest::Kind::Notice);
            texts << asked.text;
        }
        QVERIFY2(texts.join(u'\n').contains(told), qPrintable(texts.join(u'\n')));
        // The next save finds nothing new.
        QVERIFY(SaveProjects());
        QVERIFY(SaveSubjects());
        QCOMPARE(dialogs.Asked().size(), notices);
    }

    // What stood in a damaged file's place is kept beside it; a file that
    // was only emptied or removed leaves no copy.
    void aReplacedFileIsKeptAsACopy()
    {
        TempStore store;
        store.Write(ProjectsName, Projects0);
        QVERIFY(LoadProjects());
        const QByteArray foreign = "Dear diary,\nnot a projects file.\n";
        // The file is replaced by text that is not a projects file.
        store.Write(ProjectsName, foreign);
        ScriptedDialogs dialogs;
        QVERIFY(SaveProjects());
        // The damaged file is replaced with the tables as loaded, and its foreign content goes to
        // the damaged copy.
        QCOMPARE(store.Read(ProjectsName), Projects0);
        QCOMPARE(store.Read(QStringLiteral("Projects (damaged copy).txt")), foreign);
        // The notice gives the full path of the copy.
        QVERIFY(dialogs.Asked()[0].text.contains(
            store.Path(QStringLiteral("Projects (damaged copy).txt"))));
    }

    // A project whose ID a damaged file repeats takes a free one at load.
    void aRepeatedIDTakesAFreeOneAtLoad()
    {
        TempStore store;
        // Counter 2 with IDs 0, 0 and 1: the second record with ID 0 repeats an ID.
        store.Write(ProjectsName,
                    "2\r\n" + Alpha + "0,\"Again\",\"Chem\",46001,0,5,\"\"\r\n" + Bravo);
        int renumbered = 0;
        // LoadProjects reports through the pointer how many records got a new ID.
        QVERIFY(LoadProjects(&renumbered));
        QCOMPARE(renumbered, 1);
        QCOMPARE(FindProject(0)->PName, QStringLiteral("Alpha"));
        // IDs 0 and 1 are taken, so Again takes 2 and the counter moves on to 3.
        QCOMPARE(FindProject(2)->PName, QStringLiteral("Again"));
        QCOMPARE(NextProjectID, qint16(3));
    }

    void damage_data()
    {
        // Each row gives the bytes last read or written, the bytes now on disk (or Gone) and the
        // expected FileDamage as an int.
        QTest::addColumn<QByteArray>("lastKnown");
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<int>("damage");
        QTest::newRow("unchanged") << Projects0 << Projects0 << int(FileDamage::None);
        // Fewer but well-formed records are a normal change for the merge, not damage.
        QTest::newRow("records removed")
            << Projects0 << QByteArray("3\r\n" + Alpha) << int(FileDamage::None);
        QTest::newRow("removed") << Projects0 << Gone << int(FileDamage::Removed);
        QTest::newRow("emptied") << Projects0 << QByteArray() << int(FileDamage::Emptied);
        // A file of blank lines only counts as emptied.
        QTest::newRow("only blanks")
            << Projects0 << QByteArray("\r\n\r\n") << int(FileDamage::Emptied);
        QTest::newRow("cut in a line")
            << Projects0 << Projects0.left(40) << int(FileDamage::CutShort);
        // Dropping the final LF leaves a trailing CR, so the last line counts as cut short.
        QTest::newRow("cut between CR and LF")
            << Projects0 << Projects0.chopped(1) << int(FileDamage::CutShort);
        QTest::newRow("foreign") << Projects0 << QByteArray("PK\x03\x04 zip\n")
                                 << int(FileDamage::Foreign);
        // Text that does not read as a projects record counts as foreign.
        QTest::newRow("a hand-made line")
            << Projects0 << QByteArray("3\r\nAlpha due Friday\r\n") << int(FileDamage::Foreign);
        // When nothing was known before, a missing file loses nothing.
        QTest::newRow("nothing was there to lose") << QByteArray() << Gone << int(FileDamage::None);
    }
    void damage()
    {
        QFETCH(QByteArray, lastKnown);
        QFETCH(QByteArray, now);
        QFETCH(int, damage);
        // Gone becomes std::nullopt, for no file at all. ReadsAsProjectsFile is passed as the
        // check for well-formed content.
        QCOMPARE(int(DamageOf(lastKnown, now == Gone ? std::nullopt : std::optional(now),
                              ReadsAsProjectsFile)),
                 damage);
    }
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
