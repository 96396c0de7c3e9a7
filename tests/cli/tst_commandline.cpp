// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, run with no display at all: the
// options must work there, print where they should and create nothing.
#include "model/DayNumbers.h"
#include "support/HostileCalendars.h"
#include "support/PlannerProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Outcome of one run of the program: its exit status, then all of its standard output and standard
// error, each decoded as UTF-8.
struct Run
{
    // -1 marks a run that hit its time limit and was killed, or that did not exit normally. It can
    // never equal the 0, 1 or 2 the tests expect, so such a run fails every status check.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// Each slot starts the copied program as a child process, with HOME inside the temporary folder,
// and checks its status, output and the files it leaves behind. Slots share one store at the
// default place. theListOfOpenProjects lays it out, and later slots read, export from and import
// into it. So they rely on QTest running private slots in declaration order.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The binary sits one folder below the temporary folder. Store() is the Ferrowind/Duetide
    // folder beside it, which the expected messages show is where this copy looks for its store
    // when none is named.
    QString Program() const { return m_dir.filePath(QStringLiteral("012345/duetide")); }
    // With no file the result keeps the trailing slash. That is why the expected messages pass it
    // through QDir::cleanPath before comparing.
    QString Store(const QString& file = {}) const
    {
        return m_dir.filePath(QStringLiteral("012345/Ferrowind/Duetide/") + file);
    }

    // Without a display unless asked; an X display is what the tests run on.
    Run Duetide(const QStringList& arguments, const QProcessEnvironment& extra = {},
                int milliseconds = 60000, bool display = false)
    {
        // Shared helper for most slots. It has its own time limit, and a run that outlives it is
        // killed and reported with status -1.
        QProcess duetide;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removes all three display variables, but keeps DISPLAY when a display is asked for. A
        // "with a display" run therefore sees only the X display, never Wayland or a forced
        // platform.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            if (!display || qstrcmp(name, "DISPLAY") != 0)
                env.remove(QLatin1String(name));
        }
        // Extra variables override the system ones. An empty value is inserted, not removed, which
        // is how Language blanks the locale variables.
        for (const QString& name : extra.keys())
            env.insert(name, extra.value(name));
        // HOME is inserted after the extras, so no extra can move it. The program's home folder
        // always lies inside the temporary folder.
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        duetide.setProcessEnvironment(env);
        duetide.start(Program(), arguments);
        // Waits up to the given time. When the run ends early, what it wrote is still read after
        // the kill.
        const bool ended = duetide.waitForFinished(milliseconds);
        if (!ended)
            duetide.kill();
        // A crash also gives -1, because exitCode has no meaning unless the exit status is
        // NormalExit.
        return {ended && duetide.exitStatus() == QProcess::NormalExit ? duetide.exitCode() : -1,
                QString::fromUtf8(duetide.readAllStandardOutput()),
                QString::fromUtf8(duetide.readAllStandardError())};
    }

    // Builds only locale variables, to be passed as extras. Any language other than "de" gives
    // English through C.UTF-8.
    static QProcessEnvironment Language(const QString& language)
    {
        QProcessEnvironment env;
        // LC_ALL, LC_MESSAGES and LANGUAGE are set empty, so a value inherited from the machine
        // running the tests cannot outrank LANG.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.insert(QLatin1String(name), QString());
        env.insert(QStringLiteral("LANG"), language == QLatin1String("de")
                                               ? QStringLiteral("de_DE.UTF-8")
                                               : QStringLiteral("C.UTF-8"));
        return env;
    }

    // Everything below the temporary folder, to see that nothing was made.
    QStringList Everything() const
    {
        // Lists hidden entries too, at any depth, under the whole temporary folder: the program
        // copy, the home folder and the default store place.
        QStringList all;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        // Sorted, so two listings compare equal whenever the same entries exist, whatever order
        // the iterator walked them in.
        all.sort();
        return all;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The program's folder must exist before the copy, because QFile::copy makes no folders.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("012345"))));
        // The home folder exists from the start, so a run's HOME always points at a real folder.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))));
        // DUETIDE_BINARY names the built program. Every run uses this copy, so the default store
        // place is inside the temporary folder.
        QVERIFY(QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), Program()));
    }

    // Every listed option and every refused combination, with a display and
    // without, in English and German: none starts the planner or makes a
    // store, and the words are the user's language.
    void optionsThatEndTheRun_data()
    {
        // Where the planner would make it, and what to do.
        const QString NoStore = QStringLiteral("duetide: no data store was found in \"%1\". Start "
                                               "Duetide once to make one there, or name one with "
                                               "--store FOLDER.\n")
                                    .arg(QDir::cleanPath(Store()));
        // out and err hold expected prefixes, not whole texts. An empty one means that stream must
        // stay empty.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Adds one row, in English unless a language is given.
        const auto row = [](const char* name, const QStringList& arguments, int status,
                            const QString& out, const QString& err, const char* language = "en") {
            QTest::newRow(name) << QString::fromLatin1(language) << arguments << status << out
                                << err;
        };
        // DUETIDE_VERSION is a string macro joined to the literals at compile time. The whole
        // --version text is the expected prefix.
        row("--version", {"--version"}, 0,
            "Duetide " DUETIDE_VERSION "\nCopyright (C) 2026 The Duetide team.\n", "");
        // For help only the start is fixed. optionsThatEndTheRun also checks that the text lists
        // --export-ics.
        row("--help", {"--help"}, 0, "Usage: ", "");
        row("-h", {"-h"}, 0, "Usage: ", "");
        row("--help-all", {"--help-all"}, 0, "Usage: ", "");
        // Usage mistakes end with status 2, and jobs that fail on what they find end with 1. The
        // rows below keep that split.
        row("an unknown option", {"--bogus"}, 2, "", "duetide: Unknown option 'bogus'.");
        row("a value missing", {"--store"}, 2, "", "duetide: Missing value after '--store'.");
        // Two jobs, or a job with what it does not take.
        row("--list --export-ics", {"--list", "--export-ics", "out.ics"}, 2, "",
            "duetide: --list and --export-ics are two jobs: give one at a time.\n");
        row("--export-ics --import-ics", {"--export-ics", "a.ics", "--import-ics", "b.ics"}, 2, "",
            "duetide: --export-ics and --import-ics are two jobs: give one at a time.\n");
        row("--sync --list", {"--sync", "--list"}, 2, "",
            "duetide: --list and --sync are two jobs: give one at a time.\n");
        row("--marks --mark", {"--marks", "--mark", "Essay", "50"}, 2, "",
            "duetide: --mark and --marks are two jobs: give one at a time.\n");
        row("--target --sync-account",
            {"--target", "Art", "50", "--sync-account", "http://127.0.0.1:9/", "--user", "me"}, 2,
            "", "duetide: --sync-account and --target are two jobs: give one at a time.\n");
        // These jobs refuse a plain file argument, even where the file name could pass for a store
        // file or a calendar.
        row("--list with a file", {"--list", "a.dtxf"}, 2, "", "duetide: --list takes no file.\n");
        row("--import-ics with a file", {"--import-ics", "a.ics", "b.ics"}, 2, "",
            "duetide: --import-ics takes no file.\n");
        // Only a prefix: the rest of this message is not fixed here.
        row("--wayland with a job", {"--wayland", "--list"}, 2, "",
            "duetide: --wayland goes with no job");
        row("--sync-account without --user", {"--sync-account", "http://127.0.0.1:9/"}, 2, "",
            "duetide: --sync-account needs --user.\n");
        // What only qualifies a job, without it.
        row("--json alone", {"--json"}, 2, "", "duetide: --json goes with --list or --marks.\n");
        row("--json with another job", {"--json", "--export-ics", "out.ics"}, 2, "",
            "duetide: --json goes with --list or --marks.\n");
        row("--tasks alone", {"--tasks"}, 2, "", "duetide: --tasks goes with --export-ics.\n");
        row("--tasks with an import", {"--tasks", "--import-ics", "a.ics"}, 2, "",
            "duetide: --tasks goes with --export-ics.\n");
        row("--all alone", {"--all"}, 2, "", "duetide: --all goes with --import-ics.\n");
        row("--subject alone", {"--subject", "Art"}, 2, "",
            "duetide: --subject goes with --export-ics or --import-ics.\n");
        row("--user alone", {"--user", "me"}, 2, "", "duetide: --user goes with --sync-account.\n");
        row("--calendar alone", {"--calendar", "Tasks"}, 2, "",
            "duetide: --calendar goes with --sync-account.\n");
        row("--clear alone", {"--clear"}, 2, "", "duetide: --clear goes with --mark.\n");
        // Shows that the usage mistake is reported, with status 2, without the program first
        // finding that the named store does not exist.
        row("--store and --json", {"--store", "/nonexistent", "--json"}, 2, "",
            "duetide: --json goes with --list or --marks.\n");
        // Two plain arguments are taken as two files to open, and refused before any display is
        // needed.
        row("two files", {"a.dtxf", "b.dtxf"}, 2, "",
            "duetide: Only one file can be opened at a time.\n");
        // Jobs that fail on what they find.
        const QString calendar =
            QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics");
        // The calendar file exists and is readable, so only the store missing at the default place
        // can end this run.
        row("--import-ics without a store", {"--import-ics", calendar}, 1, "", NoStore);
        const QString notACalendar = QStringLiteral(DUETIDE_TESTS_DIR "/CMakeLists.txt");
        // An existing file that is not a calendar is refused with its path in the message.
        row("--import-ics of another file", {"--import-ics", notACalendar}, 1, "",
            QStringLiteral("duetide: could not import %1: it is not a calendar\n")
                .arg(notACalendar));
        // The text after the colon comes from the system and varies, so only the prefix is fixed.
        row("--import-ics of nothing", {"--import-ics", "/nonexistent/school.ics"}, 1, "",
            "duetide: could not read \"/nonexistent/school.ics\": ");
        row("--export-ics without a store", {"--export-ics", "out.ics"}, 1, "", NoStore);
        row("--list without a store", {"--list"}, 1, "", NoStore);
        row("--marks without a store", {"--marks"}, 1, "", NoStore);
        row("--sync without a store", {"--sync"}, 1, "", NoStore);

        // The German rows repeat a few English cases. They check that LANG alone switches every
        // kind of message, including the option parser's own.
        row("de: --version", {"--version"}, 0,
            "Duetide " DUETIDE_VERSION "\nCopyright (C) 2026 Das Duetide-Team.\n", "", "de");
        row("de: --help", {"--help"}, 0, "Aufruf: ", "", "de");
        row("de: an unknown option", {"--bogus"}, 2, "", "duetide: Unbekannte Option 'bogus'.",
            "de");
        row("de: two jobs", {"--list", "--export-ics", "out.ics"}, 2, "",
            "duetide: --list und --export-ics sind zwei Aufgaben: bitte eine nach der anderen.\n",
            "de");
        row("de: --json alone", {"--json"}, 2, "",
            "duetide: --json gehört zu --list oder --marks.\n", "de");
        // Only up to the first sentence, so the German advice that follows may change without
        // breaking the row.
        row("de: --list without a store", {"--list"}, 1, "",
            "duetide: in \"" + QDir::cleanPath(Store()) + "\" wurde kein Datenspeicher gefunden.",
            "de");
    }
    // Runs each row twice, without a display and with one.
    void optionsThatEndTheRun()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Taken once, before both runs. Neither run may add anything, not even in the home folder.
        const QStringList before = Everything();
        for (const bool display : {false, true}) {
            const Run run = Duetide(arguments, Language(language), 60000, display);
            const QString where = display ? QStringLiteral("with a display: ")
                                          : QStringLiteral("without a display: ");
            // The failure text shows the run's standard error, which explains an unexpected status
            // best.
            QVERIFY2(run.status == status, qPrintable(where + run.err));
            // startsWith lets rows give a fixed start where the rest is long or comes from the
            // system.
            QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out),
                     qPrintable(where + run.out));
            QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err),
                     qPrintable(where + run.err));
            // Catches a help text that is printed but lacks the job options.
            if (arguments.first().startsWith(QLatin1String("--help")))
                QVERIFY(run.out.contains(QLatin1String("--export-ics")));
            QCOMPARE(Everything(), before); // no store, nothing at all made
        }
    }

    // With no display and nothing asked, the run ends and says why.
    void noDisplayAndNoJob()
    {
        const QStringList before = Everything();
        // No arguments and no display: the planner cannot start, so the run must end with status 1
        // instead of waiting.
        const Run run = Duetide({});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(QLatin1String("duetide: there is no display")),
                 qPrintable(run.err));
        const Run german = Duetide({}, Language(QStringLiteral("de")));
        QCOMPARE(german.status, 1);
        QVERIFY2(german.err.startsWith(QLatin1String("duetide: Es gibt keine Anzeige")),
                 qPrintable(german.err));
        // A calendar's address is an address, not a file in this folder,
        // and its token is nobody's business on a screen.
        const Run address =
            Duetide({QStringLiteral("https://school.example/feed.ics?token=S3CRET")});
        QCOMPARE(address.status, 1);
        QVERIFY(!address.err.contains(QLatin1String("S3CRET")));
        // None of the three runs may have made a store or anything else.
        QCOMPARE(Everything(), before);
    }

    // Lays out the default store that later slots use. The files are written raw, in the store's
    // own format.
    void theListOfOpenProjects()
    {
        // Made at the default place, so plain --list with no --store finds it.
        QVERIFY(QDir().mkpath(Store()));
        // Due dates are written relative to today's day number. "Days left" in the output then
        // stays fixed whatever day the test runs.
        const qint32 today = MainM::DayNumberOf(QDate::currentDate());
        QFile subjects(Store(QStringLiteral("Subjects.txt")));
        QVERIFY(subjects.open(QIODevice::WriteOnly));
        // One quoted subject name and a number per line, with CRLF line ends.
        subjects.write("\"History\",16748574\r\n\"Art\",255\r\n");
        subjects.close();
        QFile projects(Store(QStringLiteral("Projects.txt")));
        QVERIFY(projects.open(QIODevice::WriteOnly));
        // The first line is the row count, 3. Two single quotes inside a quoted field stand for
        // one quote character, and the list shows it as a double quote. The Essay has 20 in its
        // sixth field and the Portfolio -2; the JSON checks below give "20%" and an empty
        // weighting for these.
        projects.write("3\r\n0,\"Portfolio: Read ''Macbeth''\",\"Art\","
                       + QByteArray::number(today + 20)
                       + ",0,-2,\"Act 1|a ''quote'', a comma\"\r\n1,\"Essay\",\"History\","
                       + QByteArray::number(today + 3) + ",1,20,\"\"\r\n2,\"Old\",\"History\","
                       + QByteArray::number(today - 9) + ",4,5,\"\"\r\n");
        projects.close();

        // Plain list: the third row, due nine days ago, must not appear.
        const Run text = Duetide({QStringLiteral("--list")});
        QCOMPARE(text.status, 0);
        QCOMPARE(text.err, QString());
        const QStringList lines = text.out.split(u'\n', Qt::SkipEmptyParts);
        // The earlier deadline, the Essay in three days, comes before the Portfolio in twenty.
        QCOMPARE(lines.size(), 3); // a heading, then the two open projects
        QVERIFY(lines[0].startsWith(QLatin1String("Due")));
        QVERIFY(lines[1].contains(QLatin1String("Essay")));
        QVERIFY(lines[1].contains(QLatin1String("20%")));
        QVERIFY(lines[2].contains(QLatin1String("Portfolio: Read \"Macbeth\"")));
        // Subjects start at the same column on both lines, so the text output is laid out in
        // aligned columns.
        QCOMPARE(lines[1].indexOf(QLatin1String("History")),
                 lines[2].indexOf(QLatin1String("Art")));

        // Same store, JSON output: an array of the same two projects in the same order.
        const Run json = Duetide({QStringLiteral("--list"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QJsonParseError error;
        const QJsonArray list = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(list.size(), 2);
        const QJsonObject essay = list[0].toObject();
        QCOMPARE(essay.value(QLatin1String("name")).toString(), QStringLiteral("Essay"));
        QCOMPARE(essay.value(QLatin1String("subject")).toString(), QStringLiteral("History"));
        // daysLeft is today+3 minus today.
        QCOMPARE(essay.value(QLatin1String("daysLeft")).toInt(), 3);
        // Read by another program, the texts are as the user typed them: the
        // doubled quotes belong to the data files alone.
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QStringLiteral("import json, sys\n"
                                                           "item = json.load(sys.stdin)[1]\n"
                                                           "print(item['name'])")});
        QVERIFY(python.waitForStarted());
        python.write(json.out.toUtf8());
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()),
                 QStringLiteral("Portfolio: Read \"Macbeth\"\n"));
        // The due date text matches MainM::CDate for the same day number.
        QCOMPARE(essay.value(QLatin1String("due")).toString(), MainM::CDate(today + 3));
        QCOMPARE(essay.value(QLatin1String("timeLeft")).toString(), QStringLiteral("3 Days"));
        QCOMPARE(essay.value(QLatin1String("weighting")).toString(), QStringLiteral("20%"));
        // The Portfolio's -2 weighting gives an empty string, not "-2%".
        QCOMPARE(list[1].toObject().value(QLatin1String("weighting")).toString(), QString());
        // Listing only reads, so no lock file may remain.
        QVERIFY(!QFile::exists(Store(QStringLiteral("Duetide.lock"))));
    }

    // Output that cannot be written is a failure, as with GNU tools: a full
    // disk must not pass for an empty list.
    void lostOutputIsAFailure_data()
    {
        // Each row writes to standard output: help, version, both list forms, and an export to
        // "-". The list rows read the store laid out earlier.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("--list") << QStringList{"--list"};
        QTest::newRow("--list --json") << QStringList{"--list", "--json"};
        QTest::newRow("--export-ics -") << QStringList{"--export-ics", "-"};
    }
    void lostOutputIsAFailure()
    {
        QFETCH(QStringList, arguments);
        QProcess duetide;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        duetide.setProcessEnvironment(env);
        // Writes to /dev/full always fail with no space left. Any text the program prints must hit
        // that failure.
        duetide.setStandardOutputFile(QStringLiteral("/dev/full"));
        duetide.start(Program(), arguments);
        // Unlike Duetide(), nothing is killed here. The program must end by itself after its
        // output fails.
        QVERIFY(duetide.waitForFinished(60000));
        QCOMPARE(duetide.exitStatus(), QProcess::NormalExit);
        // Status 1 even for --help and --version, which otherwise exit with 0.
        QCOMPARE(duetide.exitCode(), 1);
        const QString err = QString::fromUtf8(duetide.readAllStandardError());
        QVERIFY2(err.startsWith(QLatin1String("duetide: could not write")), qPrintable(err));
    }

    // Counts in the words of each language: 0, 1 and 2 of a thing.
    void countsInTheirPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("said");
        // Art has no projects in this store, Biology one, Chemistry two. Exporting one subject
        // gives exactly 0, 1 and 2.
        QTest::newRow("none") << "en"
                              << "Art"
                              << "Exported 0 projects to ";
        QTest::newRow("one") << "en"
                             << "Biology"
                             << "Exported 1 project to ";
        QTest::newRow("two") << "en"
                             << "Chemistry"
                             << "Exported 2 projects to ";
        // The German message begins with the count, so the expected prefix does too.
        QTest::newRow("de: none") << "de"
                                  << "Art"
                                  << "0 Projekte nach ";
        QTest::newRow("de: one") << "de"
                                 << "Biology"
                                 << "1 Projekt nach ";
        QTest::newRow("de: two") << "de"
                                 << "Chemistry"
                                 << "2 Projekte nach ";
    }
    void countsInTheirPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, subject);
        QFETCH(QString, said);
        // A store of its own, named with --store, so the shared default store is untouched.
        QTemporaryDir store;
        QFile subjects(store.filePath(QStringLiteral("Subjects.txt")));
        QVERIFY(subjects.open(QIODevice::WriteOnly));
        subjects.write("\"Art\",255\r\n\"Biology\",65280\r\n\"Chemistry\",16711680\r\n");
        subjects.close();
        // All three projects are due five days ahead, so each counts as open and is exported.
        const QByteArray due = QByteArray::number(MainM::DayNumberOf(QDate::currentDate()) + 5);
        QFile projects(store.filePath(QStringLiteral("Projects.txt")));
        QVERIFY(projects.open(QIODevice::WriteOnly));
        projects.write("3\r\n0,\"Lab\",\"Biology\"," + due
                       + ",0,10,\"\"\r\n1,\"Quiz\",\"Chemistry\"," + due
                       + ",0,5,\"\"\r\n2,\"Test\",\"Chemistry\"," + due + ",0,5,\"\"\r\n");
        projects.close();
        // --subject limits the export to one subject. The count in the message reflects that
        // filter.
        const Run run = Duetide(
            {QStringLiteral("--store"), store.path(), QStringLiteral("--export-ics"),
             store.filePath(QStringLiteral("out.ics")), QStringLiteral("--subject"), subject},
            Language(language));
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(said), qPrintable(run.out));
    }

    // After the list's store is laid out: the deadlines to a calendar file,
    // read back by an independent reader, with UIDs that stay put.
    void deadlinesToACalendarFile()
    {
        // Relies on the store from theListOfOpenProjects: two open projects and one past.
        QVERIFY(QFile::exists(Store(QStringLiteral("Projects.txt"))));
        const QString ics = m_dir.filePath(QStringLiteral("deadlines.ics"));
        const Run run = Duetide({QStringLiteral("--export-ics"), ics});
        QCOMPARE(run.status, 0);
        // Both open projects are exported, and the past one is not. The whole message is fixed,
        // the output path included.
        QCOMPARE(run.out, QStringLiteral("Exported 2 projects to %1\n").arg(ics));
        // The export leaves a store identity in "Store ID.txt". It must be at least 8 characters
        // once trimmed.
        QFile identity(Store(QStringLiteral("Store ID.txt")));
        QVERIFY(identity.open(QIODevice::ReadOnly));
        const QString id = QString::fromUtf8(identity.readAll()).trimmed();
        QVERIFY(id.size() >= 8);

        QProcess reader;
        // read_calendar.py prints one tab-separated line per item (kind, UID, summary) after a
        // first line. Three lines means two items.
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(DUETIDE_TESTS_DIR "/calendar/read_calendar.py"), ics});
        QVERIFY(reader.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // The UID joins the project number, 1 for the Essay, with the store identity. It changes
        // only if either one does.
        QCOMPARE(lines[1].split(u'\t')[1], QStringLiteral("project-1-%1@duetide").arg(id));
        QCOMPARE(lines[1].split(u'\t')[2], QStringLiteral("Essay"));

        // Again, one subject, as tasks: the same identity, the same UID.
        const Run again = Duetide({QStringLiteral("--export-ics"), ics, QStringLiteral("--subject"),
                                   QStringLiteral("history"), QStringLiteral("--tasks")});
        QCOMPARE(again.status, 0);
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(DUETIDE_TESTS_DIR "/calendar/read_calendar.py"), ics});
        QVERIFY(reader.waitForFinished(30000));
        const QStringList tasks =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Only the Essay belongs to History among the open projects: the first line plus one item.
        QCOMPARE(tasks.size(), 2);
        QCOMPARE(tasks[1].split(u'\t')[0], QStringLiteral("VTODO"));
        // Same project, same identity, same UID as the event export.
        QCOMPARE(tasks[1].split(u'\t')[1], QStringLiteral("project-1-%1@duetide").arg(id));

        // "-" is standard output, and only the calendar goes there.
        const Run out = Duetide({QStringLiteral("--export-ics"), QStringLiteral("-")});
        QCOMPARE(out.status, 0);
        // Standard output starts with the calendar itself, so no message is printed ahead of it.
        QVERIFY(out.out.startsWith(QLatin1String("BEGIN:VCALENDAR")));
        QVERIFY(out.out.contains(QStringLiteral("project-1-%1@duetide").arg(id)));
        // "-" is not taken as a file name in the current folder.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("-"))));

        const Run unknown = Duetide({QStringLiteral("--export-ics"), ics,
                                     QStringLiteral("--subject"), QStringLiteral("Latin")});
        QCOMPARE(unknown.status, 1);
        // An unknown subject fails with status 1 and this exact text. Nothing else goes to
        // standard error.
        QCOMPARE(unknown.err, QStringLiteral("duetide: there is no subject \"Latin\"\n"));
    }

    // An identity that is there but cannot be read is never replaced: a new
    // one would double every item a phone holds from this store.
    void anUnreadableIdentityIsKept()
    {
        const QString identity = Store(QStringLiteral("Store ID.txt"));
        // The identity written by the export above, read byte for byte to compare after the run.
        const QByteArray before = FileContent(identity);
        QVERIFY(!before.isEmpty());
        // Reading it fails with an I/O error, as on a failing stick.
        QProcessEnvironment failing;
        // DUETIDE_FAILING_READS names a preload library, and DUETIDE_FAILING_FILE the file it
        // makes reads fail on. verify_asan_link_order=0 stops AddressSanitizer from refusing to
        // start when another library is preloaded ahead of its runtime.
        failing.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("DUETIDE_FAILING_READS"));
        failing.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
        failing.insert(QStringLiteral("DUETIDE_FAILING_FILE"), QStringLiteral("Store ID.txt"));
        const Run run = Duetide(
            {QStringLiteral("--export-ics"), m_dir.filePath(QStringLiteral("x.ics"))}, failing);
        // The export stops with status 1 instead of carrying on with a new identity.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.endsWith(QLatin1String(": the data store has no identity\n")),
                 qPrintable(run.err));
        // The file is left exactly as it was. A new identity would change every UID the next
        // export writes.
        QCOMPARE(FileContent(identity), before);
    }

    // After the export: the store's own calendar adds nothing, a school's
    // adds its items once, in subjects named after its courses.
    void calendarsIntoTheStore()
    {
        // Exports again first, so the calendar holds the store's current projects and identity.
        const QString own = m_dir.filePath(QStringLiteral("deadlines.ics"));
        QCOMPARE(Duetide({QStringLiteral("--export-ics"), own}).status, 0);
        // Importing the store's own calendar must recognise every item and change nothing.
        const Run ownAgain = Duetide({QStringLiteral("--import-ics"), own});
        QCOMPARE(ownAgain.err, QString());
        QCOMPARE(ownAgain.out, QStringLiteral("Added 0 projects, updated 0.\n"));
        // The count line and the two open projects, the delivered one archived.
        QCOMPARE(FileContent(Store(QStringLiteral("Projects.txt"))).count("\r\n"), 3);

        const QString school =
            QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics");
        // --all takes every item of the school calendar. Subjects are made from its course names,
        // listed in the message.
        const Run first =
            Duetide({QStringLiteral("--import-ics"), school, QStringLiteral("--all")});
        QCOMPARE(first.err, QString());
        QCOMPARE(first.out,
                 QStringLiteral("Added 2 projects, updated 0. New subjects: HIST101, CHEM200.\n"));
        const QByteArray projects = FileContent(Store(QStringLiteral("Projects.txt")));
        QVERIFY(projects.contains("\"Lab report 3 is due\",\"CHEM200\""));
        QVERIFY(FileContent(Store(QStringLiteral("Subjects.txt"))).contains("\"HIST101\""));
        // The imported item's UID is recorded with its '@' percent-encoded. This record is what
        // lets the second import recognise it.
        QVERIFY(FileContent(Store(QStringLiteral("Calendar Items.txt")))
                    .contains("1235%40platform.example.edu"));

        const Run second =
            Duetide({QStringLiteral("--import-ics"), school, QStringLiteral("--all")});
        // Same file again: nothing added or updated, and the project file is byte-identical.
        QCOMPARE(second.out, QStringLiteral("Added 0 projects, updated 0.\n"));
        QCOMPARE(FileContent(Store(QStringLiteral("Projects.txt"))), projects);
        // Imports take the lock, and none may remain afterwards.
        QVERIFY(!QFile::exists(Store(QStringLiteral("Duetide.lock"))));
    }

    // A real web server on this computer: the feed comes in, and what goes
    // wrong is told without the secret in its address.
    void calendarsFromTheWeb()
    {
        // Folder served by LocalWebServer: a real feed and an oversized one.
        QTemporaryDir site;
        QVERIFY(QFile::copy(QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/recurring.ics"),
                            site.filePath(QStringLiteral("feed.ics"))));
        QFile huge(site.filePath(QStringLiteral("huge.ics")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Over 9 MiB after a calendar header, which the program must refuse as too large.
        huge.write("BEGIN:VCALENDAR\r\n" + QByteArray(9 * 1024 * 1024, 'x'));
        huge.close();
        LocalWebServer server(site.path());
        QVERIFY(server.Running());
        // Address of the server's root. File names and queries are joined straight onto it.
        const QString base = server.Address({});

        // The token in the query does not stop the fetch, and --subject puts every item under Art.
        const Run fetched =
            Duetide({QStringLiteral("--import-ics"), base + QStringLiteral("feed.ics?token=s3cret"),
                     QStringLiteral("--subject"), QStringLiteral("Art")});
        QCOMPARE(fetched.err, QString());
        QVERIFY2(fetched.out.startsWith(QLatin1String("Added ")), qPrintable(fetched.out));
        QVERIFY(
            FileContent(Store(QStringLiteral("Projects.txt"))).contains("\"Weekly quiz\",\"Art\""));

        // A missing file and the oversized one each fail with status 1.
        for (const char* wrong : {"missing.ics?token=s3cret", "huge.ics?token=s3cret"}) {
            const Run failed =
                Duetide({QStringLiteral("--import-ics"), base + QLatin1String(wrong)});
            QCOMPARE(failed.status, 1);
            // The message shows only the server's host, with the path and query replaced by an
            // ellipsis. Neither the file name nor the token leaks.
            QVERIFY2(failed.err.startsWith(QStringLiteral(
                         "duetide: could not read the calendar from http://127.0.0.1/…: ")),
                     qPrintable(failed.err));
            QVERIFY(!failed.err.contains(QLatin1String("s3cret")));
        }
    }

    // Another copy of the program looks where its own planner would keep
    // the store, not in the home folder's; --store names one, for the
    // command line and the planner alike.
    void anotherCopyAndAStoreNamed()
    {
        // A store under the home folder with a project that must never be listed. It shows the
        // copy does not fall back to the home folder.
        const QString home = m_dir.filePath(QStringLiteral("home/Ferrowind/Duetide"));
        QVERIFY(QDir().mkpath(home));
        QFile homeProjects(home + QStringLiteral("/Projects.txt"));
        QVERIFY(homeProjects.open(QIODevice::WriteOnly));
        homeProjects.write("1\r\n0,\"Not this one\",\"Art\",46000,0,5,\"\"\r\n");
        homeProjects.close();
        // Opening for writing is enough to leave an empty subjects file.
        QFile(home + QStringLiteral("/Subjects.txt")).open(QIODevice::WriteOnly);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("067890"))));
        // Second copy of the binary in its own folder, so its default store place differs from the
        // first copy's.
        const QString copy = m_dir.filePath(QStringLiteral("067890/duetide"));
        QVERIFY(QFile::copy(Program(), copy));
        // Its own runner, with HOME at ../home from the copy's folder, the same home folder
        // Duetide() uses. Nothing is killed on timeout, and the exit code is read whatever the
        // exit status.
        const auto run = [&copy](const QStringList& arguments) {
            QProcess duetide;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.insert(QStringLiteral("HOME"),
                       QFileInfo(copy).dir().filePath(QStringLiteral("../home")));
            duetide.setProcessEnvironment(env);
            duetide.start(copy, arguments);
            duetide.waitForFinished(30000);
            return Run{duetide.exitCode(), QString::fromUtf8(duetide.readAllStandardOutput()),
                       QString::fromUtf8(duetide.readAllStandardError())};
        };

        // Without --store the copy looks beside itself, finds nothing and names that folder in its
        // error. It ignores the home folder's store.
        const Run alone = run({QStringLiteral("--list")});
        QCOMPARE(alone.status, 1);
        QVERIFY2(alone.err.contains(
                     QDir::cleanPath(m_dir.filePath(QStringLiteral("067890/Ferrowind/Duetide")))),
                 qPrintable(alone.err));
        QCOMPARE(alone.out, QString());

        // --store points at the store laid out by theListOfOpenProjects. The copy lists its Essay
        // and not the home folder's project.
        const Run named = run({QStringLiteral("--list"), QStringLiteral("--store"), Store()});
        QCOMPARE(named.status, 0);
        QVERIFY2(named.out.contains(QLatin1String("Essay")), qPrintable(named.out));
        QVERIFY(!named.out.contains(QLatin1String("Not this one")));
        // Naming a store must not create the default folder beside the copy.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("067890/Ferrowind"))));
        QVERIFY(run({QStringLiteral("--help")}).out.contains(QLatin1String("--store <folder>")));
    }

    // There are 32,768 IDs for open projects: a second calendar of 19,990
    // items is refused before anything is saved, and the store stays byte
    // for byte as the first left it.
    void anImportBeyondTheIDsIsRefusedWhole()
    {
        // A private store, so the tens of thousands of projects do not reach the shared one.
        QTemporaryDir folder;
        const QString store = folder.filePath(QStringLiteral("store"));
        QVERIFY(QDir().mkpath(store));
        QFile(store + QStringLiteral("/Subjects.txt")).open(QIODevice::WriteOnly);
        QFile projects(store + QStringLiteral("/Projects.txt"));
        QVERIFY(projects.open(QIODevice::WriteOnly));
        // A project file holding only the count 0 is an empty store.
        projects.write("0");
        projects.close();
        // Writes the bytes to a calendar file in the folder and imports it into the private store.
        const auto import = [&](const QByteArray& bytes, const QString& name) {
            const QString path = folder.filePath(name);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.close();
            return Duetide(
                {QStringLiteral("--import-ics"), path, QStringLiteral("--store"), store});
        };
        // ManyItems comes from the test support code. The replacements give the second calendar
        // different UIDs and names, so none of its items match the first's. 19,990 fit alone, but
        // with the first's 19,990 they come to 39,980, beyond the 32,768 IDs.
        QByteArray second = ManyItems(19990);
        second.replace("@platform", "@another-platform").replace("Assignment ", "Task ");
        QCOMPARE(import(ManyItems(19990), QStringLiteral("first.ics")).status, 0);
        // Snapshot of every file name and its bytes after the first import succeeded.
        QStringList files = QDir(store).entryList(QDir::Files);
        QMap<QString, QByteArray> before;
        for (const QString& name : files)
            before.insert(name, FileContent(store + u'/' + name));
        const Run refused = import(second, QStringLiteral("second.ics"));
        QCOMPARE(refused.status, 1);
        // The limit appears in the message written with a thousands separator.
        QVERIFY2(refused.err.contains(QLatin1String("32,768")), qPrintable(refused.err));
        // No file was added or removed, and each file's bytes are compared below.
        QCOMPARE(QDir(store).entryList(QDir::Files), files);
        for (const QString& name : files)
            QVERIFY2(FileContent(store + u'/' + name) == before.value(name), qPrintable(name));
    }

    // An export into a folder another user can write, where that user put
    // a link of the same name: the file takes the link's place, and what
    // the link points to is left alone.
    void anExportNeverWritesThroughAnotherUsersLink()
    {
        // Placing a link as a different user needs root.
        if (::geteuid() != 0)
            QSKIP("needs root, to place the link as another user");
        QTemporaryDir place;
        // Owner may read, write and enter; others may only read and enter. No other user can
        // change the victim file's folder itself.
        QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ExeOwner | QFile::ReadOther
                                                        | QFile::ExeOther));
        const QString victim = place.filePath(QStringLiteral("victim.txt"));
        QFile precious(victim);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("precious");
        precious.close();
        const QString shared = place.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        // chmod is called directly, setting 0777 so any user may create entries in this folder.
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0777) == 0);
        const QString ics = shared + QStringLiteral("/deadlines.ics");
        // setpriv runs ln -s as user and group 65534 with no extra groups. The link then belongs
        // to a different user than the one running the export.
        QCOMPARE(
            QProcess::execute(QStringLiteral("setpriv"),
                              {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups"), QStringLiteral("ln"),
                               QStringLiteral("-s"), victim, ics}),
            0);
        QVERIFY(QFileInfo(ics).isSymLink());
        // The export runs as root, to the link's path.
        const Run run = Duetide({QStringLiteral("--export-ics"), ics});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The link's target is untouched, and the link is replaced by a regular file holding the
        // calendar.
        QCOMPARE(FileContent(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(ics).isSymLink());
        QVERIFY(FileContent(ics).startsWith("BEGIN:VCALENDAR"));
    }

    // Calendars at their worst, from the command line: each imported, or
    // refused with its reason, into a store of its own.
    void hostileCalendarsFromTheCommandLine_data()
    {
        // HostileCalendars() gives each case a name, its bytes, and whether the import should
        // accept it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        for (const HostileCalendar& calendar : HostileCalendars())
            QTest::newRow(qPrintable(calendar.name)) << calendar.bytes << calendar.readable;
    }
    void hostileCalendarsFromTheCommandLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QTemporaryDir folder;
        const QString store = folder.filePath(QStringLiteral("store"));
        QVERIFY(QDir().mkpath(store));
        // A fresh empty store per row, so one case cannot affect the next.
        QFile(store + QStringLiteral("/Subjects.txt")).open(QIODevice::WriteOnly);
        QFile projects(store + QStringLiteral("/Projects.txt"));
        QVERIFY(projects.open(QIODevice::WriteOnly));
        projects.write("0");
        projects.close();
        const QString path = folder.filePath(QStringLiteral("hostile.ics"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const Run run = Duetide({QStringLiteral("--import-ics"), path, QStringLiteral("--all"),
                                 QStringLiteral("--store"), store});
        // Accepted calendars end with 0 and an "Added" message. Refused ones end with 1 and a
        // message naming the file.
        QCOMPARE(run.status, readable ? 0 : 1);
        QVERIFY2(readable ? run.out.startsWith(QLatin1String("Added "))
                          : run.err.startsWith(
                              QStringLiteral("duetide: could not import %1: ").arg(path)),
                 qPrintable(run.out + run.err));
        // The project file leaves "0" exactly when the calendar is accepted. A refused import
        // writes nothing.
        QCOMPARE(FileContent(store + QStringLiteral("/Projects.txt")) != "0", readable);
    }

    // Feeds at their worst, from a server of the test's own: each fetch
    // ends within its limits with a reason that names no secret, and closes
    // its connection, which the server sees go.
    void hostileFeedsEnd_data()
    {
        // path chooses the server's behaviour. reasons lists every reason text accepted for that
        // row. closes says whether the server must see the connection closed.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("reasons"); // any of them
        QTest::addColumn<bool>("closes");
        const QString large = QStringLiteral("it is too large to be a calendar");
        // Either reason ends this row, depending on which limit the program hits first.
        QTest::newRow("one byte a chunk, without end")
            << "drip-chunks"
            << QStringList{large, QStringLiteral("the server did not answer in time")} << true;
        QTest::newRow("a head that never ends")
            << "endless-header" << QStringList{QStringLiteral("the server did not answer in time")}
            << true;
        QTest::newRow("a body that never ends") << "endless-body" << QStringList{large} << true;
        QTest::newRow("100 MB promised") << "huge-length" << QStringList{large} << true;
        // Rows with closes false are not checked for the connection's end.
        QTest::newRow("cut short")
            << "cut-body"
            << QStringList{QStringLiteral("the server broke off before the calendar was whole")}
            << false;
        const QString elsewhere =
            QStringLiteral("the server sent it elsewhere too often or unsafely");
        QTest::newRow("sent to a file") << "to-file" << QStringList{elsewhere} << false;
        QTest::newRow("sent round in a loop") << "redirect-loop" << QStringList{elsewhere} << false;
    }
    void hostileFeedsEnd()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, reasons);
        QFETCH(bool, closes);
        // HostileWebServer serves one misbehaviour per path and records which connections it saw
        // closed.
        HostileWebServer server;
        QVERIFY(server.Running());
        // The whole fetch's limit is a minute; a loaded machine may take a
        // little longer to end it.
        const Run run = Duetide({QStringLiteral("--import-ics"),
                                 server.Address(path + QStringLiteral("?token=s3cret"))},
                                {}, 180000);
        QCOMPARE(run.status, 1);
        const QString prefix =
            QStringLiteral("duetide: could not read the calendar from http://127.0.0.1/…: ");
        // The text after the prefix, trimmed, must equal one of the listed reasons exactly.
        QVERIFY2(run.err.startsWith(prefix)
                     && reasons.contains(run.err.mid(prefix.size()).trimmed()),
                 qPrintable(run.err));
        if (closes)
            QTRY_VERIFY(server.SawClosed(path));
    }

    // A planner started with --store from one copy, and the command line of
    // another with the same --store: one store, so the command line hands
    // its calendar over to the planner.
    void thePlannerAndTheCommandLineShareANamedStore()
    {
        // A planner run from its own copy under 078901. offscreen lets it run without a display.
        PlannerProcess planner(QStringLiteral("078901"));
        const QString store = planner.Path(QStringLiteral("school/Duetide"));
        planner.Environment().insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("offscreen"));
        planner.Start({QStringLiteral("--store"), store});
        // The lock file in the named store shows the planner has that store open.
        QVERIFY(WaitUntil([&] { return QFile::exists(store + QStringLiteral("/Duetide.lock")); }));
        // Naming a store keeps the planner from making its default one.
        QVERIFY(!QFile::exists(planner.StorePath()));
        const QString school =
            QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics");
        // The command line takes the same store. With the planner holding it, the import must
        // still end with 0 and no error.
        const Run handed = Duetide({QStringLiteral("--import-ics"), school, QStringLiteral("--all"),
                                    QStringLiteral("--store"), store});
        QCOMPARE(handed.err, QString());
        QCOMPARE(handed.status, 0);
        // The planner saves later, so the file is polled until the handed-over items appear.
        QVERIFY(WaitUntil([&] {
            return FileContent(store + QStringLiteral("/Projects.txt")).contains("Lab report 3");
        }));
        // SIGTERM, then a wait, so the planner does not outlive the test.
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }

    // Command lines started together take turns at the store's lock: each
    // waits while another holds it, none hands its items to a planner that
    // is not there, and every item arrives once. A lock whose process
    // number now belongs to another process is nobody's.
    void commandLinesAtOnceEachImportOnce()
    {
        // Calendar k holds 30 dated events with UIDs c<k>-<i> and summaries "Calendar k item i",
        // so every item can be counted later.
        const auto calendar = [this](int k) {
            QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n";
            for (int i = 0; i < 30; ++i)
                text += "BEGIN:VEVENT\r\nUID:c" + QByteArray::number(k) + "-"
                        + QByteArray::number(i) + "\r\nSUMMARY:Calendar " + QByteArray::number(k)
                        + " item " + QByteArray::number(i)
                        + "\r\nDTSTART;VALUE=DATE:20990101\r\nEND:VEVENT\r\n";
            const QString path = m_dir.filePath(QStringLiteral("at-once-%1.ics").arg(k));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(text + "END:VCALENDAR\r\n");
            return path;
        };
        // Four imports into the default store, all started before any is waited on, so they
        // compete for its lock.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int k = 0; k < 4; ++k) {
            runs.push_back(std::make_unique<QProcess>());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
            runs.back()->setProcessEnvironment(env);
            runs.back()->start(Program(), {QStringLiteral("--import-ics"), calendar(k)});
        }
        for (const auto& run : runs) {
            // Each must finish within two minutes, with empty standard error and status 0.
            QVERIFY(run->waitForFinished(120000));
            QCOMPARE(QString::fromUtf8(run->readAllStandardError()), QString());
            QCOMPARE(run->exitCode(), 0);
        }

        // A lock of a process that is alive, but started after the lock's
        // own process: its number was given again.
        QProcess stranger;
        // A live process whose number goes into the lock.
        stranger.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(stranger.waitForStarted());
        QFile lock(Store(QStringLiteral("Duetide.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock names the live sleep process with this machine's host name and boot id, but
        // that process never took it. The import must not wait for it or hand its items over.
        lock.write("duetide-lock 1\n" + QByteArray::number(stranger.processId()) + '\n'
                   + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::bootUniqueId()
                   + "\n2026-12-01T08:30:00Z\nsomeoneelse\nplanner\n1\n");
        lock.close();
        // Run while sleep is alive, then sleep is killed so it does not outlast the test.
        const Run beside = Duetide({QStringLiteral("--import-ics"), calendar(4)});
        stranger.kill();
        stranger.waitForFinished();
        QCOMPARE(beside.err, QString());
        QCOMPARE(beside.status, 0);

        // Every one of the 150 summaries (5 calendars × 30) must appear exactly once.
        const QByteArray projects = FileContent(Store(QStringLiteral("Projects.txt")));
        for (int k = 0; k < 5; ++k) {
            for (int i = 0; i < 30; ++i) {
                const QByteArray name =
                    "\"Calendar " + QByteArray::number(k) + " item " + QByteArray::number(i) + "\"";
                QVERIFY2(projects.count(name) == 1, name.constData());
            }
        }
        // No run leaves the lock behind, not even the one that found a stale lock.
        QVERIFY(!QFile::exists(Store(QStringLiteral("Duetide.lock"))));
    }
};

// Runs the tests with a core application only, since the tests themselves show nothing on screen.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
