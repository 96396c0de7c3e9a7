// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "calendar/Calendars.h"
#include "model/CalendarRecords.h"
#include "model/Tables.h"
#include "platform/Host.h"
#include "store/CalendarFiles.h"
#include "store/DataFile.h"
#include "store/ProjectsFile.h"
#include "store/SettingsFile.h"
#include "store/SubjectsFile.h"
#include "store/Unsaved.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <QTest>
#include <QTimeZone>
#include <sys/stat.h>

using namespace MainM;

namespace {

// Tests loading and saving of the planner's data files against real files in a TempStore:
// subjects, projects with their completed-projects archive, the binary settings file and the
// calendar files. Each test starts from ResetPlanner, writes bytes into the store and calls a Load
// function that fills the shared tables (Subjects, Projects, SubjectCount, ProjectCount,
// NextProjectID, CalendarOrigins and so on). It then compares what the matching Save function
// writes back, byte for byte. Failures are caused by putting a folder or a named pipe where a file
// should be. ScriptedDialogs or a dialog script records and answers the messages shown, which is
// how the unsaved-file and quit paths are checked.
const QByteArray ExampleSubjects = "\"Chemistry\",2631880\r\n"
                                   "\"History\",16748574\r\n"
                                   "\"Music\",8421504\r\n";

// The first line is the next project ID. Each later line holds ID, quoted name, quoted subject,
// due day, class, weighting and quoted notes, with weightings of -1 and -2 in two records. The |
// and doubled quotes in the notes are stored as they stand.
const QByteArray ExampleProjects =
    "18\r\n"
    "14,\"Titration report\",\"Chemistry\",38688,1,20,\"Include the error analysis|Two pages at "
    "most\"\r\n"
    "15,\"Mock exam\",\"Chemistry\",38701,2,-1,\"\"\r\n"
    "16,\"Source essay\",\"History\",38715,0,-2,\"Ask about the ''core'' texts\"\r\n";

// Builds a project with a fixed subject, due day and weighting, so the expected lines in later
// tests differ only in ID, name and class. In those lines ClassNormal is written as 0 and
// ClassDelivered as 4.
std::shared_ptr<ProjectDef> Project(qint16 id, const QString& name, qint16 classV = ClassNormal)
{
    auto project = std::make_shared<ProjectDef>();
    project->ID = id;
    project->PName = name;
    project->Subject = QStringLiteral("History");
    project->DueDate = 38650;
    project->ClassV = classV;
    project->Weighting = 10;
    return project;
}

// A folder where the file should be: no new file can take its place.
QString FolderInPlaceOf(const TempStore& store, const QString& name)
{
    const QString path = store.Path(name);
    QDir().mkpath(path + QStringLiteral("/in the way"));
    return path;
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function, and ResetPlanner empties the shared tables so
    // no data carries over from one test to the next.
    void init() { ResetPlanner(); }

    void subjectsLoadAndSaveBackByteForByte()
    {
        // The loads and saves below go to the files this store writes and reads.
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), ExampleSubjects);
        QVERIFY(LoadSubjects());
        // SubjectCount holds the highest index, not the number of subjects: three lines give 2,
        // which is why Subjects[2] exists.
        QCOMPARE(SubjectCount, 2);
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Chemistry"));
        // 2631880 gives a red of 200 and 16748574 a blue of 255, which fits red in the lowest byte
        // and blue in the third.
        QCOMPARE(int(Subjects[0]->Colour->Red), 200);
        QCOMPARE(int(Subjects[1]->Colour->Blue), 255);
        QVERIFY(!Subjects[2]->Invisible);
        // Saving writes the table held in memory, not the file's current bytes, so the three
        // original lines replace the overwritten content.
        store.Write(QStringLiteral("Subjects.txt"), "overwritten");
        ForgetDataFiles(); // as if this planner had never read it
        QVERIFY(SaveSubjects());
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), ExampleSubjects);
    }

    void anEmptySubjectsFileIsNoSubjects()
    {
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), "");
        QVERIFY(LoadSubjects());
        // An empty file gives SubjectCount -1, the value for no subjects, and saving that empty
        // table writes a zero-length file over the one-byte file.
        QCOMPARE(SubjectCount, -1);
        store.Write(QStringLiteral("Subjects.txt"), "x");
        ForgetDataFiles();
        QVERIFY(SaveSubjects());
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), QByteArray());
    }

    void projectsLoadAndSaveBackByteForByte()
    {
        TempStore store;
        store.Write(QStringLiteral("Projects.txt"), ExampleProjects);
        QVERIFY(LoadProjects());
        // The first line is read as NextProjectID; ProjectCount is again a highest index, 2 for
        // three records.
        QCOMPARE(NextProjectID, qint16(18));
        QCOMPARE(ProjectCount, 2);
        // Negative weightings are read as they are, not clamped.
        QCOMPARE(Projects[1]->Weighting, -1);
        QCOMPARE(Projects[2]->Weighting, -2);
        QVERIFY(SaveProjects());
        QCOMPARE(store.Read(QStringLiteral("Projects.txt")), ExampleProjects);
        // Made by the first save, empty while nothing is delivered.
        QCOMPARE(store.Read(QStringLiteral("Completed.txt")), QByteArray());
    }

    void projectsFileFirstLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("nextId");
        QTest::addColumn<int>("count");
        // Files with only a first line, or none at all; with no records ProjectCount stays -1.
        QTest::newRow("a new store's file") << QByteArray("0") << 0 << -1;
        QTest::newRow("only the first line") << QByteArray("18\r\n") << 18 << -1;
        QTest::newRow("blanks around the ID") << QByteArray(" 18 \r\n") << 18 << -1;
        // A first line with no digits, or no first line, leaves NextProjectID at 0.
        QTest::newRow("no digits") << QByteArray("next\r\n") << 0 << -1;
        QTest::newRow("empty file") << QByteArray() << 0 << -1;
        // 65539 is 65536 + 3, so keeping the low 16 bits gives 3.
        QTest::newRow("ID kept to 16 bits") << QByteArray("65539\r\n") << 3 << -1;
        // Empty and blank lines are skipped, so the one record is index 0 and ProjectCount is 0.
        QTest::newRow("blank lines skipped")
            << QByteArray("5\r\n\r\n  \r\n1,\"A\",\"B\",2,0,0,\"\"\r\n\r\n") << 5 << 0;
    }
    void projectsFileFirstLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, nextId);
        QFETCH(int, count);
        TempStore store;
        store.Write(QStringLiteral("Projects.txt"), file);
        QVERIFY(LoadProjects());
        QCOMPARE(int(NextProjectID), nextId);
        QCOMPARE(ProjectCount, count);
        // In every row the table holds ProjectCount + 1 entries, -1 standing for an empty table.
        QCOMPARE(qint32(Projects.size()), count + 1);
    }

    void linesAreWrittenInTableOrder()
    {
        TempStore store;
        NextProjectID = 3;
        // Added with ID 2 before ID 0; the save keeps this order rather than sorting by ID.
        AddProjectEntry(Project(2, QStringLiteral("B")));
        AddProjectEntry(Project(0, QStringLiteral("A")));
        QVERIFY(SaveProjects());
        QCOMPARE(store.Read(QStringLiteral("Projects.txt")),
                 QByteArray("3\r\n2,\"B\",\"History\",38650,0,10,\"\"\r\n"
                            "0,\"A\",\"History\",38650,0,10,\"\"\r\n"));
    }

    // Each delivered project is archived once per run, not at every save.
    void aDeliveredProjectIsArchivedOnce()
    {
        TempStore store;
        store.Write(QStringLiteral("Completed.txt"), "1,\"Old\",\"History\",1,4,0,\"\"\r\n");
        NextProjectID = 10;
        // One delivered and one open project: the save moves the delivered one out of Projects.txt
        // and appends it to Completed.txt after the record already there.
        AddProjectEntry(Project(9, QStringLiteral("Field notes"), ClassDelivered));
        AddProjectEntry(Project(8, QStringLiteral("Open")));
        QVERIFY(SaveProjects());
        const QByteArray open = "10\r\n8,\"Open\",\"History\",38650,0,10,\"\"\r\n";
        const QByteArray archive = "1,\"Old\",\"History\",1,4,0,\"\"\r\n"
                                   "9,\"Field notes\",\"History\",38650,4,10,\"\"\r\n";
        QCOMPARE(store.Read(QStringLiteral("Projects.txt")), open);
        QCOMPARE(store.Read(QStringLiteral("Completed.txt")), archive);
        // A second save in the same run must not append project 9 again.
        QVERIFY(SaveProjects());
        QCOMPARE(store.Read(QStringLiteral("Completed.txt")), archive);

        // After a restart it is gone from the table; later saves add nothing.
        QVERIFY(LoadProjects());
        // The reload sees only the open project, so ProjectCount is 0 and nothing is left to
        // archive.
        QCOMPARE(ProjectCount, 0);
        QVERIFY(SaveProjects());
        QCOMPARE(store.Read(QStringLiteral("Completed.txt")), archive);
    }

    void theArchiveIsCreatedByTheFirstDelivery()
    {
        TempStore store;
        AddProjectEntry(Project(1, QStringLiteral("Done"), ClassDelivered));
        // With no Completed.txt yet, the save creates it holding the one delivered record.
        // Projects.txt keeps only its first line, with the NextProjectID of 0 left by the reset.
        QVERIFY(SaveProjects());
        QCOMPARE(store.Read(QStringLiteral("Completed.txt")),
                 QByteArray("1,\"Done\",\"History\",38650,4,10,\"\"\r\n"));
        QCOMPARE(store.Read(QStringLiteral("Projects.txt")), QByteArray("0\r\n"));
    }

    // The archive only grows: whatever its last line, every record in it
    // stays whole after the next delivery.
    void theArchiveKeepsEveryRecordOfItsTail_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("joined"); // what comes before the new line
        // Each row gives the archive before the save and what must come before the new record. A
        // CR LF is added only when the archive is not empty and its last byte is neither CR nor
        // LF. A lone trailing CR counts as a line end and is left alone.
        QTest::newRow("ended by CR LF")
            << QByteArray("1,\"Old\"\r\n") << QByteArray("1,\"Old\"\r\n");
        QTest::newRow("a last record without its line end")
            << QByteArray("1,\"Old\"\r\n2,\"Last\"") << QByteArray("1,\"Old\"\r\n2,\"Last\"\r\n");
        QTest::newRow("mixed line ends") << QByteArray("X\nA\rB\r") << QByteArray("X\nA\rB\r");
        QTest::newRow("lines ending in CR alone")
            << QByteArray("1,\"Old\"\r2,\"Mac\"\r") << QByteArray("1,\"Old\"\r2,\"Mac\"\r");
        QTest::newRow("cut by a kill between CR and LF")
            << QByteArray("1,\"Old\"\r\n2,\"Half\"\r") << QByteArray("1,\"Old\"\r\n2,\"Half\"\r");
        // A record cut mid-line gets CR LF, so the new record starts on its own line while the
        // broken one is kept as it is.
        QTest::newRow("cut inside a line")
            << QByteArray("1,\"Old\"\r\n2,\"Ha") << QByteArray("1,\"Old\"\r\n2,\"Ha\r\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void theArchiveKeepsEveryRecordOfItsTail()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, joined);
        TempStore store;
        store.Write(QStringLiteral("Completed.txt"), archive);
        AddProjectEntry(Project(3, QStringLiteral("New"), ClassDelivered));
        QVERIFY(SaveProjects());
        const QByteArray after = store.Read(QStringLiteral("Completed.txt"));
        QCOMPARE(after, joined + "3,\"New\",\"History\",38650,4,10,\"\"\r\n");
        // Together with the comparison above, this shows the save only appends: the old bytes come
        // back unchanged at the start.
        QVERIFY(after.startsWith(archive));
    }

    void handEditedAndHostileLinesDoNoHarm()
    {
        TempStore store;
        // Only NextProjectID reads the 7. The records then include a blank line, a line with no
        // quotes, a name holding a NUL byte, a Latin-1 é ended by LF alone, a 1 MiB name ended by
        // CR alone and a last record with no line end.
        QByteArray file = "7\r\n";
        file += "1,\"Good one\",\"History\",38650,0,10,\"\"\r\n";
        file += "\r\n";
        file += "garbage without quotes\r\n";
        static const char withNul[] = "2,\"with\0nul\",\"History\",38650,0,10,\"\"\r\n";
        file += QByteArray(withNul, sizeof withNul - 1);
        file += "3,\"Caf\xe9\",\"History\",38650,0,10,\"\"\n";
        file += "4,\"" + QByteArray(1 << 20, 'x') + "\",\"History\",1,0,0,\"\"\r";
        file += "5,\"Last\",\"History\",38650,0,10,\"\"";
        store.Write(QStringLiteral("Projects.txt"), file);
        QVERIFY(LoadProjects());
        // Only the blank line is dropped; the garbage line still becomes a record with an empty
        // name, so six records give ProjectCount 5.
        QCOMPARE(ProjectCount, 5);
        QCOMPARE(Projects[0]->PName, QStringLiteral("Good one"));
        QCOMPARE(Projects[1]->PName, QString());
        // The NUL is kept as a character: "with", NUL and "nul" make 8.
        QCOMPARE(Projects[2]->PName.size(), 8);
        // The byte E9 is not valid UTF-8 and is read as Latin-1 é.
        QCOMPARE(Projects[3]->PName, QString::fromUtf8("Café"));
        QCOMPARE(Projects[4]->PName.size(), 1 << 20);
        QCOMPARE(Projects[5]->PName, QStringLiteral("Last"));
        // The last record's fields are all read, though the file ends without a line end.
        QCOMPARE(Projects[5]->Weighting, 10);
        QCOMPARE(ProjectCount, qint32(Projects.size()) - 1);
    }

    void unreadableFilesEndTheProgramWithAMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("subjects") << "Subjects.txt"
                                  << "NilObjectException in LoadSubject";
        QTest::newRow("projects") << "Projects.txt"
                                  << "NilObjectException in LoadProjects";
    }
    void unreadableFilesEndTheProgramWithAMessage()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        TempStore store;
        QVERIFY(QDir().mkdir(store.Path(file))); // a folder cannot be read as a file
        ScriptedDialogs dialogs;
        // Both loaders return false when the file cannot be read.
        const bool loaded = file == QLatin1String("Subjects.txt") ? LoadSubjects() : LoadProjects();
        QVERIFY(!loaded);
        // Exactly one dialog is shown. After the fixed message from the data row comes a sentence
        // naming the full path, followed by advice that mentions a backup.
        QCOMPARE(dialogs.Asked().size(), 1);
        // The planner's own line, then the file named and what to do.
        const QStringList lines = dialogs.Asked()[0].text.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], message);
        QVERIFY2(lines[1].startsWith(QStringLiteral("Duetide cannot read \"%1\": it is not a file.")
                                         .arg(store.Path(file))),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].contains(QLatin1String("backup")));
    }

    void dataFilesAreFoundInAnyLetterCase()
    {
        TempStore store;
        // The files exist only under other capitalisations, and both loaders still find them;
        // SubjectCount 0 means the one line of subjects.txt was read.
        store.Write(QStringLiteral("PROJECTS.TXT"), "4\r\n");
        store.Write(QStringLiteral("subjects.txt"), "\"Art\",1\r\n");
        QVERIFY(LoadProjects());
        QVERIFY(LoadSubjects());
        QCOMPARE(NextProjectID, qint16(4));
        QCOMPARE(SubjectCount, 0);
        NextProjectID = 5;
        QVERIFY(SaveProjects());
        QVERIFY(SaveSubjects());
        // The saves write to the files as found, so no file with the usual capitalisation appears
        // beside them.
        QCOMPARE(store.Read(QStringLiteral("PROJECTS.TXT")), QByteArray("5\r\n"));
        QVERIFY(!store.Exists(QStringLiteral("Projects.txt")));
        QVERIFY(!store.Exists(QStringLiteral("Subjects.txt")));
    }

    void settingsDefaultsAndFirstSave()
    {
        TempStore store;
        // A value set before loading shows that a missing settings file resets both settings to
        // their defaults, 1 and 14.
        DaysView = 9;
        LoadSettings();
        QCOMPARE(int(DaysView), 1);
        QCOMPARE(int(DaysViewDays), 14);
        // Loading does not create the file.
        QVERIFY(!store.Exists(QStringLiteral("Portable Settings")));
        DaysView = 2;
        DaysViewDays = 21;
        QVERIFY(SaveSettings());
        // With no file to keep, the save writes 16 zero bytes and then the two settings as single
        // bytes: 2, and 21 as 0x15.
        QCOMPARE(store.Read(QStringLiteral("Portable Settings")),
                 QByteArray(16, '\0') + QByteArray("\x02\x15"));
    }

    void settingsFromAnotherProgramKeepTheirBytes()
    {
        TempStore store;
        // Bytes 16 and 17 hold DaysView and DaysViewDays; the bytes before and after them come
        // from elsewhere.
        const QByteArray other = QByteArray("0123456789abcdef") + QByteArray("\x07\x03tail");
        store.Write(QStringLiteral("Portable Settings"), other);
        LoadSettings();
        QCOMPARE(int(DaysView), 7); // no range test on load
        QCOMPARE(int(DaysViewDays), 3);
        // Only byte 16 changes on save. The 16 leading bytes and the tail after byte 17 are
        // written back as they were.
        DaysView = 0;
        QVERIFY(SaveSettings());
        QCOMPARE(store.Read(QStringLiteral("Portable Settings")),
                 QByteArray("0123456789abcdef") + QByteArray("\x00\x03tail", 6));
    }

    void aShortSettingsFileIsLengthenedAtTheNextSave()
    {
        TempStore store;
        // At 17 bytes the file is too short to hold both settings, so loading takes the defaults
        // and leaves the file untouched.
        store.Write(QStringLiteral("Portable Settings"), QByteArray(17, 'z'));
        LoadSettings();
        QCOMPARE(int(DaysView), 1);
        QCOMPARE(store.Read(QStringLiteral("Portable Settings")), QByteArray(17, 'z'));
        // The save keeps the first 16 bytes and puts the two settings at 16 and 17: the 17th 'z'
        // becomes 1, and 14 is added as 0x0e.
        QVERIFY(SaveSettings());
        QCOMPARE(store.Read(QStringLiteral("Portable Settings")),
                 QByteArray(16, 'z') + QByteArray("\x01\x0e"));
    }

    // A named pipe used to hang the start for ever, with no window.
    // The files that hold web addresses (a token in a calendar's address
    // is a password) are the user's alone, even when they were not before;
    // the others stay as they were.
    void filesWithAddressesAreTheUsersAlone()
    {
        TempStore store;
        // Gives a file's permission bits, or 0 when stat fails.
        const auto mode = [&store](const QString& name) {
            struct stat status
            {
            };
            return ::stat(QFile::encodeName(store.Path(name)).constData(), &status) == 0
                       ? status.st_mode & 0777
                       : 0;
        };
        store.Write(QStringLiteral("Subjects.txt"), {});
        store.Write(QStringLiteral("Calendars.txt"), {});
        // Both files start readable by group and others (0644), so the test shows that the mode is
        // tightened on an existing file, not only set when a file is created.
        for (const QString& name :
             {QStringLiteral("Subjects.txt"), QStringLiteral("Calendars.txt")})
            QVERIFY(QFile::setPermissions(store.Path(name), QFile::ReadOwner | QFile::WriteOwner
                                                                | QFile::ReadGroup
                                                                | QFile::ReadOther));
        QVERIFY(LoadSubjects());
        LoadCalendarFiles();
        const QString feed = QStringLiteral("https://school.example/feed.ics?token=s3cret");
        // Keeping a subscription link writes Calendars.txt at once; the file then holds the
        // address with its token and has mode 0600.
        KeepLink({CalendarLink::Kind::Subscription, feed, QString(), false, {}, {}});
        QCOMPARE(mode(QStringLiteral("Calendars.txt")), 0600u);
        QVERIFY(store.Read(QStringLiteral("Calendars.txt")).contains("s3cret"));
        // An origin record and a course subject both refer to the same address. Saving them writes
        // Calendar Items.txt and Course Subjects.txt, each with mode 0600.
        CalendarOrigins.push_back({3,
                                   QStringLiteral("uid-1"),
                                   {},
                                   feed,
                                   QStringLiteral("Essay"),
                                   46000,
                                   QStringLiteral("History"),
                                   {},
                                   0,
                                   {}});
        CourseSubjects.push_back({feed, QStringLiteral("HIST119"), QStringLiteral("History")});
        QVERIFY(SaveCalendarOrigins());
        QCOMPARE(mode(QStringLiteral("Calendar Items.txt")), 0600u);
        QCOMPARE(mode(QStringLiteral("Course Subjects.txt")), 0600u);
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        QVERIFY(SaveSubjects());
        // Subjects.txt holds no address, so its save leaves 0644 as it was.
        QCOMPARE(mode(QStringLiteral("Subjects.txt")), 0644u);
    }

    // Lines written before items carried their versions read as version 0;
    // versions and read times come back as saved.
    void calendarRecordsReadOlderLinesAndKeepVersions()
    {
        TempStore store;
        store.Write(QStringLiteral("Subjects.txt"), {});
        // Tab-separated lines in the older form, without the version and read-time fields.
        store.Write(QStringLiteral("Calendar Items.txt"),
                    "3\tuid-1\t\tfeed\tEssay\t46000\tHistory\t\r\n");
        store.Write(QStringLiteral("Calendars.txt"), "subscription\tfeed\t\tevents\t\r\n");
        QVERIFY(LoadSubjects());
        LoadCalendarFiles();
        QCOMPARE(CalendarOrigins.size(), size_t(1));
        // The missing fields read as version 0 and an invalid QDateTime.
        QCOMPARE(CalendarOrigins[0].sequence, 0);
        QVERIFY(!CalendarOrigins[0].revised.isValid());
        QCOMPARE(CalendarLinks.size(), size_t(1));
        QVERIFY(!CalendarLinks[0].lastRead.isValid());

        const QDateTime revised(QDate(2026, 12, 1), QTime(9, 30), QTimeZone::utc());
        CalendarOrigins[0].sequence = 4;
        CalendarOrigins[0].revised = revised;
        CalendarLinks[0].lastRead = revised.addDays(1);
        QVERIFY(SaveCalendarOrigins());
        QVERIFY(SaveCalendarLinks());
        // The tables are cleared, so the values compared after the reload come from the files
        // alone.
        CalendarOrigins.clear();
        CalendarLinks.clear();
        LoadCalendarFiles();
        QCOMPARE(CalendarOrigins.at(0).sequence, 4);
        QCOMPARE(CalendarOrigins.at(0).revised, revised);
        QCOMPARE(CalendarLinks.at(0).lastRead, revised.addDays(1));
    }

    void aDataFileThatIsNoFileIsRefusedAtOnce()
    {
        TempStore store;
        // A named pipe stands in place of Projects.txt. Opening a pipe for reading waits for a
        // writer, so the load returning at all shows it is refused before any read.
        QCOMPARE(
            mkfifo(QFile::encodeName(store.Path(QStringLiteral("Projects.txt"))).constData(), 0600),
            0);
        ScriptedDialogs dialogs;
        QVERIFY(!LoadProjects());
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral(
                "NilObjectException in LoadProjects\nDuetide cannot read \"%1\": it is not a file.")
                .arg(store.Path(QStringLiteral("Projects.txt")))));
    }

    void aByteOrderMarkIsNoPartOfTheFirstField_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstName");
        // EF BB BF is the UTF-8 byte order mark. It is dropped, so the first quote, or the ID 12
        // on the first line, is read as if the mark were absent.
        QTest::newRow("subjects") << "Subjects.txt" << QByteArray("\xEF\xBB\xBF\"Art\",255\r\n")
                                  << "Art";
        QTest::newRow("projects") << "Projects.txt"
                                  << QByteArray("\xEF\xBB\xBF"
                                                "12\r\n3,\"Essay\",\"Art\",1,0,0,\"\"\r\n")
                                  << "Essay";
    }
    void aByteOrderMarkIsNoPartOfTheFirstField()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, firstName);
        TempStore store;
        store.Write(file, content);
        if (file == QLatin1String("Subjects.txt")) {
            QVERIFY(LoadSubjects());
            QCOMPARE(Subjects[0]->SName, firstName);
        } else {
            QVERIFY(LoadProjects());
            QCOMPARE(NextProjectID, qint16(12));
            QCOMPARE(Projects[0]->PName, firstName);
        }
    }

    // Its bytes other than the planner's two belong to someone else: a file
    // that cannot be read is never written anew from nothing.
    void settingsThatCannotBeReadAreNotSavedOver()
    {
        TempStore store;
        // A folder stands where the settings file would be, so loading falls back to the defaults.
        QVERIFY(QDir().mkdir(store.Path(QStringLiteral("Portable Settings"))));
        LoadSettings();
        QCOMPARE(int(DaysView), 1);
        ScriptedDialogs dialogs;
        // Saving fails rather than writing a fresh 18-byte file: the folder remains and one
        // failure message is shown.
        QVERIFY(!SaveSettings());
        QVERIFY(QFileInfo(store.Path(QStringLiteral("Portable Settings"))).isDir());
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(QStringLiteral("Duetide did not save")));
    }

    // "Will be saved again with your next change": whichever file that
    // change saves, and before quitting.
    void aFailedSaveIsSavedAgainByTheNextChange()
    {
        TempStore store;
        const QString subjects = FolderInPlaceOf(store, QStringLiteral("Subjects.txt"));
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        ScriptedDialogs dialogs;
        QVERIFY(!SaveSubjects());
        // The failed save leaves Subjects.txt listed in UnsavedFiles.
        QCOMPARE(UnsavedFiles(), QStringList{QStringLiteral("Subjects.txt")});

        QVERIFY(QDir(subjects).removeRecursively());
        // Once the folder is gone, the settings save also writes the pending Subjects.txt with the
        // Art subject and empties the list.
        QVERIFY(SaveSettings()); // another kind of change
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), QByteArray("\"Art\",8421504\r\n"));
        QVERIFY(UnsavedFiles().isEmpty());
        QCOMPARE(dialogs.Asked().size(), 1); // the failure, told once
    }

    void quittingWithAnUnsavedFileAsksFirst()
    {
        TempStore store;
        const QString subjects = FolderInPlaceOf(store, QStringLiteral("Subjects.txt"));
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        QStringList questions;
        // The script records only the retry-or-quit questions and answers every dialog with true,
        // which here leads to a retry.
        platform::SetDialogScript([&](const platform::DialogRequest& request) {
            if (request.kind == platform::DialogRequest::Kind::RetryOrQuit) {
                questions << request.text;
                // The first retry fails again; then the way is clear.
                if (questions.size() == 2)
                    QDir(subjects).removeRecursively();
            }
            return platform::DialogAnswer{true, {}};
        });
        QVERIFY(!SaveSubjects());
        QuitPlanner();
        // The script is cleared so that the dialogs that follow get no scripted answers.
        platform::SetDialogScript({});
        // The quit still goes ahead once the retry succeeds; two questions were asked, the first
        // naming the file.
        QVERIFY(platform::QuitRequested());
        QCOMPARE(questions.size(), 2);
        QVERIFY(questions[0].contains(QStringLiteral("Subjects.txt")));
        QCOMPARE(store.Read(QStringLiteral("Subjects.txt")), QByteArray("\"Art\",8421504\r\n"));
    }

    void quitAnywayLeavesTheFileAsItWas()
    {
        TempStore store;
        FolderInPlaceOf(store, QStringLiteral("Subjects.txt"));
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        ScriptedDialogs dialogs;
        QVERIFY(!SaveSubjects());
        dialogs.AnswerNo(); // quit anyway
        QuitPlanner();
        QVERIFY(platform::QuitRequested());
        // The failure message and then one retry-or-quit question: answering no ends the quit
        // without asking again.
        QCOMPARE(dialogs.Asked().size(), 2);
        QCOMPARE(dialogs.Asked()[1].kind, platform::DialogRequest::Kind::RetryOrQuit);
    }
};

// Runs the tests with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
