// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"
#include "model/Tables.h"
#include "platform/Host.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <unistd.h>

using namespace MainM;

namespace {

// The full text of the question asked when no store is found. notFoundAndNoMeansQuit compares the
// whole question against it, so a change in the planner's wording must be made here as well.
const QString FindQuestion =
    QStringLiteral("Your data store could not be found. Would you like to find it yourself?");

// Runs the start-up as the program does: by creating the button bar.
void StartUp()
{
    // The returned bar is not kept here; later cases reach the same bar through MenuButF::Get
    // again.
    MenuButF::Get();
}

// Files in the way of a store both beside the program and in the home folder.
void BlockStores(TempVolume& volume)
{
    // A plain file named like the company folder beside the program, so no store folder can be
    // made there.
    volume.WriteFile(QStringLiteral("012345/Ferrowind"), "a file");
    // The same block in home/user, the home folder PlaceProgram uses when none is given.
    volume.WriteFile(QStringLiteral("home/user/Ferrowind"), "a file");
    // The program is placed after the files, so the search meets both blocks.
    volume.PlaceProgram(QStringLiteral("012345/duetide"));
}

} // namespace

// Drives the store search inside this process. Each case builds a TempVolume and places the
// program in it, then calls FindDataPath or the whole start-up. It checks DataRoot, the files
// written and the requests made through ScriptedDialogs.
class TestDataStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ResetPlanner runs before and after each case, so DataRoot, the counts and a quit request
    // from one case never reach the next.
    void init() { ResetPlanner(); }
    void cleanup() { ResetPlanner(); }

    // Where the walk up from the program stops, and where the store goes.
    void storeIsFoundOrCreated_data()
    {
        // volumeTop is put in front of each folder made before the program is placed and is passed
        // to PlaceProgram. program and store are paths inside the temporary volume.
        QTest::addColumn<QString>("volumeTop");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("alreadyThere");
        QTest::addColumn<QString>("store");

        // An existing Ferrowind/Duetide at the top of the volume does not end the walk: it stops
        // at the digits-only 012345, and a new store is made there.
        QTest::newRow("a home folder named by digits, below one that has a store")
            << ""
            << "pupils/012345/apps/duetide"
            << "home/user" << QStringList{"Ferrowind/Duetide"} << "pupils/012345/Ferrowind/Duetide";
        // With the volume top named staff, jo sits directly below users/staff, so jo counts as the
        // home folder.
        QTest::newRow("a staff home folder")
            << "staff"
            << "staff/users/staff/jo/duetide"
            << "home/user" << QStringList{} << "staff/users/staff/jo/Ferrowind/Duetide";
        // The walk passes tools and apps and stops at jo, two levels above the program's folder.
        QTest::newRow("a folder below a staff home folder")
            << "staff"
            << "staff/users/staff/jo/apps/tools/duetide"
            << "home/user" << QStringList{} << "staff/users/staff/jo/Ferrowind/Duetide";
        // Every part of the staff path differs in case, and the home folder is still found. The
        // store keeps jo's spelling, Jo.
        QTest::newRow("the staff test ignores case")
            << "STAFF"
            << "STAFF/Users/Staff/Jo/duetide"
            << "home/user" << QStringList{} << "STAFF/Users/Staff/Jo/Ferrowind/Duetide";
        // staff/users/staff is only the staff folder, not a home folder. The walk goes on up to
        // the top of the volume, which here is the staff folder.
        QTest::newRow("the staff folder itself is no home")
            << "staff"
            << "staff/users/staff/duetide"
            << "home/user" << QStringList{} << "staff/Ferrowind/Duetide";
        // The program lies below home/user, the home folder it was given, so the walk stops there.
        QTest::newRow("the user's own home folder")
            << ""
            << "home/user/apps/duetide"
            << "home/user" << QStringList{} << "home/user/Ferrowind/Duetide";
        // No digits folder, staff home or home folder lies on opt/duetide/bin, so the store goes
        // at the volume top. Compare aProgramInTheSystemsFoldersKeepsItsStoreAtHome, where the
        // same path is placed with a fourth argument of true.
        QTest::newRow("no home on the way: the top of the volume")
            << ""
            << "opt/duetide/bin/duetide"
            << "home/user" << QStringList{} << "Ferrowind/Duetide";
        // The existing FERROWIND/duetide is used with its own spelling, and no Ferrowind/Duetide
        // is made beside it.
        QTest::newRow("existing folders in other letter case are used")
            << ""
            << "012345/duetide"
            << "home/user" << QStringList{"012345/FERROWIND/duetide"} << "012345/FERROWIND/duetide";
        // FERROWIND comes first, so it is taken even though only ferrowind already holds a Duetide
        // folder. A new Duetide is then made inside FERROWIND.
        QTest::newRow("of two company folders the first in order")
            << ""
            << "012345/duetide"
            << "home/user" << QStringList{"012345/FERROWIND", "012345/ferrowind/Duetide"}
            << "012345/FERROWIND/Duetide";
    }
    void storeIsFoundOrCreated()
    {
        QFETCH(QString, volumeTop);
        QFETCH(QString, program);
        QFETCH(QString, home);
        QFETCH(QStringList, alreadyThere);
        QFETCH(QString, store);

        TempVolume volume;
        // Each folder is made under volumeTop when one is given, so it lands on the same volume as
        // the program.
        for (const QString& folder : alreadyThere)
            volume.MakeFolder(volumeTop.isEmpty() ? folder : volumeTop + u'/' + folder);
        volume.PlaceProgram(program, home, volumeTop);
        // DataRoot must name an existing folder afterwards, so a store that was not there before
        // has been made.
        QVERIFY(FindDataPath());
        QCOMPARE(DataRoot.NativePath(), volume.Path(store));
        QVERIFY(DataRoot.Directory());
    }

    // A store synced to a network drive is often reached through a link.
    void aStoreReachedThroughALinkCounts_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("the company folder") << "012345/Ferrowind"
                                            << "net/Ferrowind";
        QTest::newRow("the store folder") << "012345/Ferrowind/Duetide"
                                          << "net/Duetide";
    }
    void aStoreReachedThroughALinkCounts()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        TempVolume volume;
        // Both link targets hold a store with one subject, so whichever row runs, the store behind
        // the link has content.
        volume.WriteFile(QStringLiteral("net/Duetide/Subjects.txt"), "\"Art\",255\r\n");
        volume.WriteFile(QStringLiteral("net/Ferrowind/Duetide/Subjects.txt"), "\"Art\",255\r\n");
        // Makes the link's parent folder. The path is made relative to the volume by cutting the
        // volume path and its slash from the front.
        volume.MakeFolder(QFileInfo(volume.Path(link)).path().mid(volume.Path().size() + 1));
        QVERIFY(QFile::link(volume.Path(target), volume.Path(link)));
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        StartUp();
        QVERIFY(!platform::QuitRequested());
        // 0 shows that the single subject of the linked store was read. An empty new store leaves
        // the count at -1, as aNewStoreGetsItsTwoFiles checks.
        QCOMPARE(SubjectCount, 0);
        QVERIFY(QFileInfo(volume.Path(link)).isSymLink()); // not replaced by a new folder
    }

    // Both default places are blocked, so the user is asked and picks a link. The new store's
    // Projects.txt must appear in the link's target, net/store.
    void aLinkPickedInTheFolderDialogIsUsed()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("net/store"));
        QVERIFY(QFile::link(volume.Path(QStringLiteral("net/store")),
                            volume.Path(QStringLiteral("usb-store"))));
        BlockStores(volume);
        ScriptedDialogs dialogs;
        // Scripted answers are given in order: Yes to the find question, then the linked folder in
        // the folder dialog.
        dialogs.AnswerYes();
        dialogs.Choose(volume.Path(QStringLiteral("usb-store")));
        StartUp();
        QVERIFY(!platform::QuitRequested());
        QCOMPARE(volume.ReadFile(QStringLiteral("net/store/Projects.txt")), QByteArray("0"));
    }

    // An existing store is never passed over for a new, empty one unasked.
    void aStoreThatCannotBeWrittenIsNamedAndTheUserChooses_data()
    {
        QTest::addColumn<bool>("useHome");
        QTest::newRow("the home folder instead") << true;
        QTest::newRow("not the home folder") << false;
    }
    void aStoreThatCannotBeWrittenIsNamedAndTheUserChooses()
    {
        QFETCH(bool, useHome);
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("012345/Ferrowind"));
        // A folder no one can create files in, root included.
        const QString store = volume.Path(QStringLiteral("012345/Ferrowind/Duetide"));
        // The link makes Duetide exist, so the planner finds a store rather than making a new one.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/fdinfo"), store));
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        ScriptedDialogs dialogs;
        // FindDataPath then returns true only when the home folder is accepted.
        dialogs.Answer({useHome, {}});
        QCOMPARE(FindDataPath(), useHome);
        // Exactly one question: the planner neither asks again nor shows a second notice about the
        // same store.
        QCOMPARE(dialogs.Asked().size(), 1);
        // QVERIFY2 prints the text actually asked when the start of the text does not match.
        QVERIFY2(dialogs.Asked()[0].text.startsWith(
                     QStringLiteral("There is a data store at %1, but Duetide cannot save in it: ")
                         .arg(store)),
                 qPrintable(dialogs.Asked()[0].text));
        QVERIFY(dialogs.Asked()[0].text.endsWith(
            QStringLiteral("Would you like to use a data store in your home folder instead?")));
        // Declining leaves no store, so the path is checked only after a yes.
        if (useHome)
            QCOMPARE(DataRoot.NativePath(),
                     volume.Path(QStringLiteral("home/user/Ferrowind/Duetide")));
    }

    // Installed for everyone, or run by root from the system's folders: the
    // store goes to the home folder, never to the top of / or into /usr.
    void aProgramInTheSystemsFoldersKeepsItsStoreAtHome_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("/usr/bin") << "usr/bin/duetide";
        QTest::newRow("/usr/local/bin") << "usr/local/bin/duetide";
        QTest::newRow("/opt") << "opt/duetide/bin/duetide";
        // 2024 is all digits, so this folder would count as a pupil's folder if the walk were
        // allowed inside /usr.
        QTest::newRow("a digits folder inside /usr") << "usr/share/2024/duetide";
    }
    void aProgramInTheSystemsFoldersKeepsItsStoreAtHome()
    {
        QFETCH(QString, program);
        TempVolume volume;
        // Home is home/user, there is no volume top, and the fourth argument is true.
        volume.PlaceProgram(program, QStringLiteral("home/user"), {}, true);
        QVERIFY(FindDataPath());
        QCOMPARE(DataRoot.NativePath(), volume.Path(QStringLiteral("home/user/Ferrowind/Duetide")));
        // Neither the volume top nor the digits folder below usr gets a company folder, which
        // shows that none was made along the way.
        QVERIFY(!volume.Exists(QStringLiteral("Ferrowind")));
        QVERIFY(!volume.Exists(QStringLiteral("usr/share/2024/Ferrowind")));
    }

    // The program's path comes with its links resolved; a home folder reached
    // through a link is still the home folder.
    void aHomeFolderReachedThroughALink()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("data/users/jo"));
        // home is a link to data/users, so home/jo and data/users/jo are the same folder.
        QVERIFY(QFile::link(volume.Path(QStringLiteral("data/users")),
                            volume.Path(QStringLiteral("home"))));
        volume.PlaceProgram(QStringLiteral("data/users/jo/apps/duetide"),
                            QStringLiteral("home/jo"));
        QVERIFY(FindDataPath());
        // The store is given by the resolved path, below data/users/jo.
        QCOMPARE(DataRoot.NativePath(),
                 volume.Path(QStringLiteral("data/users/jo/Ferrowind/Duetide")));
    }

    void noSecondCompanyFolderIsMade()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("012345/fErRoWiNd"));
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        // Counting every item in 012345, rather than looking for one name, catches a new folder in
        // any letter case beside fErRoWiNd.
        QVERIFY(FindDataPath());
        QCOMPARE(
            platform::FolderItem::FromPath(volume.Path(QStringLiteral("012345"))).Items().size(),
            2); // the program and the one company folder
    }

    // A store that cannot be made at the top of the volume (here a file is in
    // the way) is looked for in the user's home folder before asking.
    void atTheVolumeTopTheHomeFolderIsTriedNext()
    {
        TempVolume volume;
        volume.WriteFile(QStringLiteral("Ferrowind"), "a file, not a folder");
        volume.PlaceProgram(QStringLiteral("opt/bin/duetide"), QStringLiteral("home/user"));
        // Still true: the home folder is tried, and the user is not asked.
        QVERIFY(FindDataPath());
        QCOMPARE(DataRoot.NativePath(), volume.Path(QStringLiteral("home/user/Ferrowind/Duetide")));
    }

    // A pupil's folder that cannot take a store sends the planner to the
    // user's home folder, rather than asking at every start.
    void aFileInTheWayAtADigitsFolderMeansTheHomeFolder()
    {
        TempVolume volume;
        volume.WriteFile(QStringLiteral("012345/Ferrowind"), "a file");
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        QVERIFY(FindDataPath());
        QCOMPARE(DataRoot.NativePath(), volume.Path(QStringLiteral("home/user/Ferrowind/Duetide")));
    }

    void aFileInTheWayThereAndAtHomeMeansTheStoreIsNotFound()
    {
        TempVolume volume;
        BlockStores(volume);
        // With both default places blocked, FindDataPath fails and DataRoot stays null. The
        // notFound cases show what the full start-up asks then.
        QVERIFY(!FindDataPath());
        QVERIFY(DataRoot.IsNull());
    }

    void aNewStoreGetsItsTwoFiles()
    {
        TempVolume volume;
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        StartUp();
        QVERIFY(!platform::QuitRequested());
        const QString store = QStringLiteral("012345/Ferrowind/Duetide/");
        QCOMPARE(volume.ReadFile(store + QStringLiteral("Projects.txt")), QByteArray("0"));
        QVERIFY(volume.Exists(store + QStringLiteral("Subjects.txt")));
        QCOMPARE(volume.ReadFile(store + QStringLiteral("Subjects.txt")), QByteArray());
        QVERIFY(!volume.Exists(store + QStringLiteral("Completed.txt")));
        QVERIFY(!volume.Exists(store + QStringLiteral("Portable Settings")));
        // Besides the lock of the running planner.
        QStringList names;
        for (const auto& item : platform::FolderItem::FromPath(volume.Path(store)).Items())
            names << item.Name();
        QCOMPARE(names, QStringList({"Duetide.lock", "Projects.txt", "Subjects.txt"}));
        // -1 in both counts means no project and no subject was read.
        QCOMPARE(ProjectCount, -1);
        QCOMPARE(SubjectCount, -1);
    }

    // What killed saves left behind goes once the store is this planner's.
    void leftoversOfKilledSavesAreRemovedAtTheStart()
    {
        TempVolume volume;
        const QString store = QStringLiteral("012345/Ferrowind/Duetide/");
        // Only names made of a store file followed by .duetide-save- and a tail are removed;
        // notes.txt shows that other files in the store are kept.
        volume.WriteFile(store + QStringLiteral("Projects.txt.duetide-save-3k2j1"), "half");
        volume.WriteFile(store + QStringLiteral("Subjects.txt.duetide-save-9zz"), "half");
        volume.WriteFile(store + QStringLiteral("notes.txt"), "the user's");
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        StartUp();
        QVERIFY(!platform::QuitRequested());
        QVERIFY(!volume.Exists(store + QStringLiteral("Projects.txt.duetide-save-3k2j1")));
        QVERIFY(!volume.Exists(store + QStringLiteral("Subjects.txt.duetide-save-9zz")));
        QVERIFY(volume.Exists(store + QStringLiteral("notes.txt")));
    }

    // Open projects are known by their IDs: a damaged file that repeats one
    // gives the later project a free ID, saved at once and told once.
    void aRepeatedIDIsMendedAndToldOnce()
    {
        TempVolume volume;
        const QString projects = QStringLiteral("012345/Ferrowind/Duetide/Projects.txt");
        // Both projects carry ID 0, and the first line holds 2.
        volume.WriteFile(projects, "2\r\n0,\"Essay\",\"History\",46100,0,20,\"\"\r\n"
                                   "0,\"Report\",\"History\",46110,0,-1,\"\"\r\n");
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        // Two starts on the same store: the first mends the file and tells the user, the second
        // finds nothing to mend and tells nothing.
        for (int start = 0; start < 2; ++start) {
            ScriptedDialogs dialogs;
            StartUp();
            // 1 - start gives one notice on the first start and none on the second.
            QCOMPARE(dialogs.Asked().size(), 1 - start);
            if (start == 0) {
                QCOMPARE(dialogs.Asked()[0].kind, platform::DialogRequest::Kind::Notice);
                QVERIFY(dialogs.Asked()[0].text.startsWith(
                    QStringLiteral("1 project in \"%1\" had the number of another project")
                        .arg(volume.Path(projects))));
            }
            // Report has taken ID 2, the number the first line held, and that line has become 3.
            // The same bytes after the second start show the mend was saved at once and not
            // redone.
            QCOMPARE(volume.ReadFile(projects),
                     QByteArray("3\r\n0,\"Essay\",\"History\",46100,0,20,\"\"\r\n"
                                "2,\"Report\",\"History\",46110,0,-1,\"\"\r\n"));
            // Cleared between the two starts, so the second start reads the store afresh from
            // disk.
            ResetPlanner();
        }
    }

    void anEssentialFileInOtherCaseCountsAndIsLeftAlone()
    {
        TempVolume volume;
        const QString store = QStringLiteral("012345/Ferrowind/Duetide/");
        // projects.TXT counts as Projects.txt: CheckFiles keeps its content and adds no second
        // file in the usual case. Only the missing Subjects.txt is made.
        volume.WriteFile(store + QStringLiteral("projects.TXT"), "7\r\n");
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        QVERIFY(FindDataPath());
        QVERIFY(CheckFiles(DataRoot));
        QCOMPARE(volume.ReadFile(store + QStringLiteral("projects.TXT")), QByteArray("7\r\n"));
        QVERIFY(!volume.Exists(store + QStringLiteral("Projects.txt")));
        QVERIFY(volume.Exists(store + QStringLiteral("Subjects.txt")));
    }

    void theBarAppearsAtTheTopRight()
    {
        TempVolume volume;
        volume.PlaceProgram(QStringLiteral("012345/duetide"));
        StartUp();
        MenuButF* bar = MenuButF::Get();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(bar->isVisible());
        // The bar is 276 by 22, its right edge on the right edge of the available area and its top
        // on the area's top. For an area at x 0 that is 1920 wide, x is 1644.
        QCOMPARE(bar->geometry(), QRect(area.x() + area.width() - 276, area.top(), 276, 22));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Duetide"));
    }

    void notFoundAndNoMeansQuit()
    {
        TempVolume volume;
        BlockStores(volume);
        ScriptedDialogs dialogs;
        // No to the find question: the start-up asks to quit and the bar is never shown.
        dialogs.AnswerNo();
        StartUp();
        QVERIFY(platform::QuitRequested());
        QVERIFY(!MenuButF::Get()->isVisible());
        QCOMPARE(dialogs.Asked().size(), 1);
        QCOMPARE(dialogs.Asked()[0].kind, platform::DialogRequest::Kind::Question);
        QCOMPARE(dialogs.Asked()[0].text, FindQuestion);
    }

    void notFoundThenCancelMeansQuit()
    {
        TempVolume volume;
        BlockStores(volume);
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        dialogs.AnswerNo(); // cancels the folder dialog
        StartUp();
        QVERIFY(platform::QuitRequested());
        QVERIFY(DataRoot.IsNull());
        QCOMPARE(dialogs.Asked().size(), 2);
        // The second request is the folder dialog that followed the Yes.
        const platform::DialogRequest& find = dialogs.Asked()[1];
        QCOMPARE(find.kind, platform::DialogRequest::Kind::SelectFolder);
        QCOMPARE(find.title, QStringLiteral("Find Data Store"));
        QCOMPARE(find.text,
                 QStringLiteral("Please locate and select the Duetide folder inside the Ferrowind "
                                "folder.\nIf these do not exist yet, please create them at the top "
                                "level of the drive."));
    }

    // The chosen folder is used whatever its name.
    void notFoundThenAChosenFolderIsUsed()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("usb/my data"));
        BlockStores(volume);
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        dialogs.Choose(volume.Path(QStringLiteral("usb/my data")));
        StartUp();
        QVERIFY(!platform::QuitRequested());
        QCOMPARE(DataRoot.NativePath(), volume.Path(QStringLiteral("usb/my data")));
        QCOMPARE(volume.ReadFile(QStringLiteral("usb/my data/Projects.txt")), QByteArray("0"));
        QVERIFY(MenuButF::Get()->isVisible());
        // Every scripted answer was used, so no further request was made.
        QCOMPARE(dialogs.Unanswered(), 0);
    }

    void aChosenFolderThatCannotBeWrittenIsRefused()
    {
        TempVolume volume;
        volume.WriteFile(QStringLiteral("locked/Projects.txt"), "0");
        volume.WriteFile(QStringLiteral("locked/Subjects.txt"), "");
        BlockStores(volume);
        // Root writes anywhere; as root the folder is one that has gone.
        const QString locked = volume.Path(QStringLiteral("locked"));
        if (geteuid() == 0)
            QVERIFY(QDir(locked).removeRecursively());
        else
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        dialogs.Choose(locked);
        dialogs.AnswerYes(); // the OK of the message
        StartUp();
        QVERIFY(platform::QuitRequested());
        // The question, the folder dialog and then a message that names the folder that could not
        // be used.
        QCOMPARE(dialogs.Asked().size(), 3);
        QCOMPARE(dialogs.Asked()[2].kind, platform::DialogRequest::Kind::Message);
        QCOMPARE(dialogs.Asked()[2].text,
                 QStringLiteral("The current data store at %1 could not be used.").arg(locked));
        // Gives write permission back so the temporary volume and its files can be removed
        // afterwards.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void allNum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("digits") << "012345" << true;
        // The empty string counts as digits only, since no character in it fails the test.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("letter") << "01234a" << false;
        QTest::newRow("space") << "0123 45" << false;
        // The minus sign is not a digit, so a negative number is refused.
        QTest::newRow("minus") << "-1" << false;
    }
    void allNum()
    {
        QFETCH(QString, text);
        QFETCH(bool, digitsOnly);
        QCOMPARE(AllNum(text), digitsOnly);
    }

    void staffPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("staff");
        // Paths use colons. A staff home is the prefix followed by exactly one more name ending in
        // a colon, in any case. Deeper folders, the prefix alone, another volume and a name
        // without a closing colon all fail.
        QTest::newRow("home folder") << "staff:users:staff:jo:" << true;
        QTest::newRow("upper case path") << "STAFF:Users:STAFF:Jo:" << true;
        QTest::newRow("the staff folder") << "staff:users:staff:" << false;
        QTest::newRow("below a home folder") << "staff:users:staff:jo:work:" << false;
        QTest::newRow("another volume") << "pupils:users:staff:jo:" << false;
        QTest::newRow("a file in the staff folder") << "staff:users:staff:notes" << false;
    }
    void staffPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, staff);
        QCOMPARE(StaffPathPrefix(), QStringLiteral("staff:users:staff:"));
        QCOMPARE(StaffPath(path), staff);
    }

    void charCountIgnoresCase()
    {
        // Counts how often the second string occurs in the first, in any case: "Aa" holds "a"
        // twice, and a null string holds nothing.
        QCOMPARE(CharCount(QStringLiteral("a:b:c:"), QStringLiteral(":")), 3);
        QCOMPARE(CharCount(QStringLiteral("Aa"), QStringLiteral("a")), 2);
        QCOMPARE(CharCount(QString(), QStringLiteral(":")), 0);
    }
};

DUETIDE_TEST_MAIN(TestDataStore)
#include "tst_datastore.moc"
