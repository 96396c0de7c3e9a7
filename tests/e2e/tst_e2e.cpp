// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a person uses it: started as its own process on the
// test's X server, driven only by pointer clicks and key presses at the
// places its windows have, with the files on disk checked after each step.
// On a failure the screen is saved as e2e-failure-<test>.png.
#include "model/DayNumbers.h"
#include "support/XTools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Clicks a text field, clears it and types into it.
void Fill(const QRect& window, const QRect& field, const QString& text)
{
    Click(window, field);
    Keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    Type(text);
}

QString DateText(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("d-MMM-yyyy"));
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Places from the windows' layouts.
const QSize BarSize(276, 22), StripSize(276, 26), EditorSize(418, 228);
const QRect AddProjectButton(0, 0, 76, 22), AddSubjectButton(75, 0, 76, 22);
const QRect TriangleButton(228, 0, 25, 22), QuitButton(252, 0, 24, 22);
const QRect NameField(72, 6, 132, 20), SubjectBox(287, 4, 122, 18), DueDateField(72, 36, 132, 20);
const QRect WeightField(287, 36, 122, 20), ClassPopup(71, 67, 133, 19),
    ProjectDone(323, 201, 87, 20);
const QRect SubjectNameField(109, 7, 114, 21), BlueBarUpArrow(195, 59, 16, 14);
const QRect SubjectDone(108, 211, 115, 22);
const QRect ImportButton(11, 109, 120, 18), ExportButton(11, 134, 120, 18);
const QRect SwitchButton(11, 165, 120, 18), SelectButton(5, 90, 310, 20);

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_planner;
    QRect m_screen;

    QString Store(const QString& folder, const QString& file) const
    {
        return m_dir.filePath(folder + QStringLiteral("/Ferrowind/Duetide/") + file);
    }

    // Starts the program copied into `folder`, and waits for its bar.
    QRect Start(const QString& folder)
    {
        QDir().mkpath(m_dir.filePath(folder));
        const QString program = m_dir.filePath(folder + QStringLiteral("/duetide"));
        if (!QFile::exists(program))
            QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), program);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        // No session bus at all: reminders have nowhere to go, and nothing
        // else may notice.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_planner.setProcessEnvironment(env);
        m_planner.setProcessChannelMode(QProcess::ForwardedChannels);
        m_planner.start(program, {});
        m_planner.waitForStarted();
        return WaitForWindow(QStringLiteral("Duetide"), BarSize);
    }

    void Quit(const QRect& bar)
    {
        Click(bar, QuitButton);
        QVERIFY(m_planner.waitForFinished(10000));
        QCOMPARE(m_planner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_planner.exitCode(), 0);
    }

    QRect OpenPanel(const QRect& bar)
    {
        Click(bar, TriangleButton);
        return WaitForWindow(QStringLiteral("Menu"), QSize(143, 353));
    }

    QRect BarNow() { return WaitForWindow(QStringLiteral("Duetide"), BarSize); }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
        const QStringList size = Xdotool({QStringLiteral("getdisplaygeometry")}).split(u' ');
        m_screen = QRect(0, 0, size.value(0).toInt(), size.value(1).toInt());
        QVERIFY(m_screen.width() > 600);
        QDir().mkpath(m_dir.filePath(QStringLiteral("home")));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            const QString shot = QStringLiteral("e2e-failure-%1.png")
                                     .arg(QString::fromLatin1(QTest::currentTestFunction()));
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), shot});
            qWarning("screen saved as %s", qPrintable(QDir::current().filePath(shot)));
            m_planner.kill();
            m_planner.waitForFinished();
        }
    }

    // The whole road, step after step: each step starts where the last ended.
    void aStudentsTerm()
    {
        const QString pupil = QStringLiteral("012345");
        const QDate today = QDate::currentDate();

        // 1. First start: the store and its two files; the bar at the top right.
        QRect bar = Start(pupil);
        QVERIFY2(bar.isValid(), "the button bar did not appear");
        QCOMPARE(bar, QRect(m_screen.width() - 276, 0, 276, 22));
        QCOMPARE(Read(Store(pupil, QStringLiteral("Projects.txt"))), QByteArray("0"));
        QVERIFY(QFile::exists(Store(pupil, QStringLiteral("Subjects.txt"))));

        // 2. A subject, named and coloured (one step up on the blue bar).
        Click(bar, AddSubjectButton);
        QRect editor = WaitForWindow(QStringLiteral("Subject"), QSize(231, 241));
        QVERIFY(editor.isValid());
        Fill(editor, SubjectNameField, QStringLiteral("History"));
        Click(editor, BlueBarUpArrow);
        Click(editor, SubjectDone);
        QVERIFY(WaitFor([&] {
            return Read(Store(pupil, QStringLiteral("Subjects.txt"))) == "\"History\",8487040\r\n";
        }));

        // Two projects of it.
        const struct
        {
            const char* name;
            int days;
            const char* weighting;
        } projects[] = {{"Essay", 3, "20"}, {"Report", 9, "?"}};
        for (const auto& project : projects) {
            Click(BarNow(), AddProjectButton);
            editor = WaitForWindow(QStringLiteral("Project"), EditorSize);
            QVERIFY(editor.isValid());
            Fill(editor, NameField, QLatin1String(project.name));
            Fill(editor, SubjectBox, QStringLiteral("History"));
            // Closes the list of subjects on offer, which would take the
            // next click.
            Keys({QStringLiteral("Tab")});
            Fill(editor, DueDateField, DateText(today.addDays(project.days)));
            Fill(editor, WeightField, QLatin1String(project.weighting));
            Click(editor, ProjectDone);
            QVERIFY(
                WaitFor([&] { return Windows(QStringLiteral("Project"), EditorSize).isEmpty(); }));
        }
        const qint32 todayNumber = MainM::DayNumberOf(today);
        // The editor closes before the save: wait for the file, not the window.
        QTRY_COMPARE_WITH_TIMEOUT(Read(Store(pupil, QStringLiteral("Projects.txt"))),
                                  "2\r\n0,\"Essay\",\"History\","
                                      + QByteArray::number(todayNumber + 3)
                                      + ",0,20,\"\"\r\n1,\"Report\",\"History\","
                                      + QByteArray::number(todayNumber + 9) + ",0,-1,\"\"\r\n",
                                  15000);
        QList<QRect> strips;
        QVERIFY(WaitFor([&] {
            strips = Windows(QStringLiteral("Project"), StripSize);
            return strips.size() == 2;
        }));
        std::sort(strips.begin(), strips.end(),
                  [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
        QCOMPARE(strips[0], QRect(m_screen.width() - 276, 0, 276, 26));
        QCOMPARE(strips[1], QRect(m_screen.width() - 276, 27, 276, 26));
        QCOMPARE(BarNow().y(), 54);

        // 3. The first strip: a new date and "Delivered"; it leaves the list.
        Click(strips[0], QRect(QPoint(0, 0), StripSize));
        editor = WaitForWindow(QStringLiteral("Project"), EditorSize);
        QVERIFY(editor.isValid());
        Fill(editor, DueDateField, DateText(today.addDays(1)));
        Click(editor, ClassPopup);
        QTest::qWait(300); // the popup list opens
        Keys({QStringLiteral("End"), QStringLiteral("Return")});
        Click(editor, ProjectDone);
        QVERIFY(WaitFor([&] { return Windows(QStringLiteral("Project"), StripSize).size() == 1; }));
        QTRY_COMPARE_WITH_TIMEOUT(Read(Store(pupil, QStringLiteral("Completed.txt"))),
                                  "0,\"Essay\",\"History\"," + QByteArray::number(todayNumber + 1)
                                      + ",4,20,\"\"\r\n",
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !Read(Store(pupil, QStringLiteral("Projects.txt"))).contains("Essay"), 15000);

        // 4. Export the subject through the menu panel.
        QRect panel = OpenPanel(BarNow());
        QVERIFY(panel.isValid());
        QCOMPARE(panel.right(), BarNow().right());
        Click(panel, ExportButton);
        const QRect select = WaitForWindow(QStringLiteral("Select Subject"), QSize(325, 123));
        QVERIFY(select.isValid());
        QVERIFY(Windows(QStringLiteral("Menu")).isEmpty()); // the panel closed first
        Click(select, SelectButton);
        QVERIFY(WaitForWindow(QStringLiteral("Export Subject")).isValid());
        QVERIFY(WaitForFocus(QStringLiteral("Export Subject")));
        const QString transfer = m_dir.filePath(QStringLiteral("History.dtxf"));
        Keys({QStringLiteral("ctrl+a")});
        Type(transfer);
        Keys({QStringLiteral("Return")});
        QVERIFY(WaitFor([&] { return QFile::exists(transfer); }));
        QCOMPARE(Read(transfer), "\"History\",8487040\r\n1,\"Report\",\"History\","
                                     + QByteArray::number(todayNumber + 9) + ",0,-1,\"\"\r\n");

        // 5. View > Days Remaining > Weeks from the bar's menu; kept after a restart.
        ClickAt(BarNow().topLeft() + QPoint(30, 11), 3);
        QTest::qWait(300);
        Keys({QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
              QStringLiteral("Down"), QStringLiteral("Return")});
        const QString settings = Store(pupil, QStringLiteral("Portable Settings"));
        QVERIFY(WaitFor([&] { return Read(settings).size() == 18 && Read(settings).at(16) == 2; }));
        Keys({QStringLiteral("ctrl+q")}); // the bar has the focus again
        QVERIFY(m_planner.waitForFinished(10000));
        QCOMPARE(m_planner.exitCode(), 0);
        bar = Start(pupil);
        QVERIFY(bar.isValid());
        QCOMPARE(Read(settings), QByteArray(16, '\0') + QByteArray("\x02\x0e"));

        // Switch View twice: the time line, then the column again.
        Click(OpenPanel(bar), SwitchButton);
        QVERIFY(WaitFor([&] { return BarNow().y() == 0; }));
        QVERIFY(WaitFor([&] {
            const QList<QRect> s = Windows(QStringLiteral("Project"), StripSize);
            return s.size() == 1 && qAbs(s[0].bottom() + 1 - m_screen.height()) <= 1;
        }));
        Click(OpenPanel(BarNow()), SwitchButton);
        QVERIFY(WaitFor([&] { return BarNow().y() == 27; }));

        // 6. Quit with X: the files stay as the last save left them.
        const QByteArray subjects = Read(Store(pupil, QStringLiteral("Subjects.txt")));
        const QByteArray open = Read(Store(pupil, QStringLiteral("Projects.txt")));
        Quit(BarNow());
        QCOMPARE(Read(Store(pupil, QStringLiteral("Subjects.txt"))), subjects);
        QCOMPARE(Read(Store(pupil, QStringLiteral("Projects.txt"))), open);

        // 4, the other end: import into a second store, started from elsewhere.
        const QString other = QStringLiteral("067890");
        bar = Start(other);
        QVERIFY(bar.isValid());
        Click(OpenPanel(bar), ImportButton);
        QVERIFY(WaitForWindow(QStringLiteral("Import Subject")).isValid());
        QVERIFY(WaitForFocus(QStringLiteral("Import Subject")));
        Keys({QStringLiteral("ctrl+a")});
        Type(transfer);
        Keys({QStringLiteral("Return")});
        QVERIFY(WaitFor([&] { return Windows(QStringLiteral("Project"), StripSize).size() == 1; }));
        // The strip shows before the files are saved.
        QTRY_COMPARE_WITH_TIMEOUT(Read(Store(other, QStringLiteral("Subjects.txt"))),
                                  QByteArray("\"History\",8487040\r\n"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(Read(Store(other, QStringLiteral("Projects.txt"))),
                                  "1\r\n0,\"Report\",\"History\","
                                      + QByteArray::number(todayNumber + 9) + ",0,-1,\"\"\r\n",
                                  15000);
        Quit(BarNow());
    }

    // The keyboard alone, no pointer: add a project, open it and change its
    // date, cancel the subject editor, quit with Ctrl+Q from the project
    // editor. The files are checked byte for byte after each step.
    void keyboardOnly()
    {
        const QString pupil = QStringLiteral("056789");
        const QDate today = QDate::currentDate();
        const QByteArray day = QByteArray::number(MainM::DayNumberOf(today.addDays(5)));
        QVERIFY(Start(pupil).isValid());
        QVERIFY(WaitForFocus(QStringLiteral("Duetide")));
        const QString projects = Store(pupil, QStringLiteral("Projects.txt"));
        const QString subjects = Store(pupil, QStringLiteral("Subjects.txt"));

        // Tab to Add Project, Space; the editor starts in the name.
        Keys({QStringLiteral("Tab"), QStringLiteral("space")});
        QVERIFY(WaitForWindow(QStringLiteral("Project"), EditorSize).isValid());
        Type(QStringLiteral("Essay"));
        Keys({QStringLiteral("Tab")});
        Type(QStringLiteral("History"));
        Keys({QStringLiteral("Tab"), QStringLiteral("ctrl+a")});
        Type(DateText(today.addDays(5)));
        Keys({QStringLiteral("Return")});
        const QByteArray added = "1\r\n0,\"Essay\",\"History\"," + day + ",0,-1,\"\"\r\n";
        QVERIFY(WaitFor([&] { return Read(projects) == added; }));

        // Ctrl+O lists the projects; Enter opens the first; a new date.
        Keys({QStringLiteral("ctrl+o")});
        QVERIFY(WaitForWindow(QStringLiteral("Projects")).isValid());
        Keys({QStringLiteral("Return")});
        QVERIFY(WaitForWindow(QStringLiteral("Project"), EditorSize).isValid());
        Keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("ctrl+a")});
        Type(DateText(today.addDays(9)));
        Keys({QStringLiteral("Return")});
        QByteArray moved = added;
        moved.replace(day, QByteArray::number(MainM::DayNumberOf(today.addDays(9))));
        QVERIFY(WaitFor([&] { return Read(projects) == moved; }));

        // Add Subject, a name, Escape: nothing is kept.
        QVERIFY(WaitFor([&] { return Windows(QStringLiteral("Project"), EditorSize).isEmpty(); }));
        Keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
        QVERIFY(WaitForWindow(QStringLiteral("Subject"), QSize(231, 241)).isValid());
        Type(QStringLiteral("Maths"));
        Keys({QStringLiteral("Escape")});
        QVERIFY(
            WaitFor([&] { return Windows(QStringLiteral("Subject"), QSize(231, 241)).isEmpty(); }));
        QCOMPARE(Read(subjects), QByteArray());

        // Ctrl+Q from the project editor: the typing is dropped, the planner ends.
        Keys({QStringLiteral("ctrl+o")});
        QVERIFY(WaitForWindow(QStringLiteral("Projects")).isValid());
        Keys({QStringLiteral("Return")});
        QVERIFY(WaitForWindow(QStringLiteral("Project"), EditorSize).isValid());
        Type(QStringLiteral(" draft"));
        Keys({QStringLiteral("ctrl+q")});
        QVERIFY(m_planner.waitForFinished(10000));
        QCOMPARE(m_planner.exitCode(), 0);
        QCOMPARE(Read(projects), moved);
        QVERIFY(!QFile::exists(Store(pupil, QStringLiteral("Duetide.lock"))));
    }

    // Opening a transfer file from the file manager (duetide FILE): a start
    // on a store with a running planner hands the file to it.
    void aTransferFileOpenedGoesToTheRunningPlanner()
    {
        const QString pupil = QStringLiteral("078901");
        QVERIFY(Start(pupil).isValid());
        const QString transfer = m_dir.filePath(QStringLiteral("Music.dtxf"));
        QFile file(transfer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Music\",8421504\r\n3,\"Composition\",\"Music\",46400,0,40,\"\"\r\n");
        file.close();

        QProcess opener;
        opener.setProcessChannelMode(QProcess::ForwardedChannels);
        opener.start(m_dir.filePath(pupil + QStringLiteral("/duetide")), {transfer});
        QVERIFY(opener.waitForFinished(15000));
        QCOMPARE(opener.exitCode(), 0);
        QVERIFY(WaitFor([&] {
            return Read(Store(pupil, QStringLiteral("Subjects.txt"))) == "\"Music\",8421504\r\n";
        }));
        // Subjects are saved before projects.
        QTRY_COMPARE_WITH_TIMEOUT(
            Read(Store(pupil, QStringLiteral("Projects.txt"))),
            QByteArray("1\r\n0,\"Composition\",\"Music\",46400,0,40,\"\"\r\n"), 15000);
        QCOMPARE(Windows(QStringLiteral("Duetide"), BarSize).size(), 1);
        Quit(BarNow());
    }

    // The command line must not write under a running planner: it hands the
    // calendar over, the planner imports it, and the summary comes back.
    void aCalendarFromTheCommandLineGoesToTheRunningPlanner()
    {
        const QString pupil = QStringLiteral("079012");
        QVERIFY(Start(pupil).isValid());
        QProcess command;
        command.start(m_dir.filePath(pupil + QStringLiteral("/duetide")),
                      {QStringLiteral("--import-ics"),
                       QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics"),
                       QStringLiteral("--all")});
        QVERIFY(command.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(command.readAllStandardError()), QString());
        QCOMPARE(command.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(command.readAllStandardOutput()),
                 QStringLiteral("Added 2 projects, updated 0. New subjects: HIST101, CHEM200.\n"));
        QVERIFY(WaitFor([&] { return Windows(QStringLiteral("Project"), StripSize).size() == 2; }));
        Quit(BarNow());
        const QByteArray projects = Read(Store(pupil, QStringLiteral("Projects.txt")));
        QVERIFY(projects.startsWith("2\r\n"));
        QVERIFY(projects.contains("\"Lab report 3 is due\",\"CHEM200\""));
    }

    // One planner per store: a second start on the same store hands over to
    // the running one and ends; a planner of another store runs beside it.
    void oneStoreOnePlanner()
    {
        const QString pupil = QStringLiteral("034567");
        const QRect bar = Start(pupil);
        QVERIFY(bar.isValid());
        QVERIFY(QFile::exists(Store(pupil, QStringLiteral("Duetide.lock"))));

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(m_dir.filePath(pupil + QStringLiteral("/duetide")), {});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(Windows(QStringLiteral("Duetide"), BarSize).size(), 1);

        // The first planner goes on as before.
        Click(BarNow(), AddSubjectButton);
        const QRect editor = WaitForWindow(QStringLiteral("Subject"), QSize(231, 241));
        QVERIFY(editor.isValid());
        Fill(editor, SubjectNameField, QStringLiteral("Maths"));
        Click(editor, SubjectDone);
        QVERIFY(WaitFor([&] {
            return Read(Store(pupil, QStringLiteral("Subjects.txt"))) == "\"Maths\",8421504\r\n";
        }));

        QProcess otherStore;
        QDir().mkpath(m_dir.filePath(QStringLiteral("045678")));
        QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"),
                    m_dir.filePath(QStringLiteral("045678/duetide")));
        otherStore.start(m_dir.filePath(QStringLiteral("045678/duetide")), {});
        QVERIFY(WaitFor([&] { return Windows(QStringLiteral("Duetide"), BarSize).size() == 2; }));
        otherStore.kill();
        otherStore.waitForFinished();

        Quit(BarNow());
        QVERIFY(!QFile::exists(Store(pupil, QStringLiteral("Duetide.lock"))));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
