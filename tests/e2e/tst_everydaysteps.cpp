// SPDX-License-Identifier: GPL-3.0-or-later
// The everyday steps with the real program, as a person takes them with the
// mouse and the keyboard: files checked byte for byte after each.
#include "model/DayNumbers.h"
#include "support/PlannerProcess.h"
#include "support/XTools.h"

#include <QDate>
#include <QFile>
#include <QTest>

namespace {

// Windows are found by title and size together. Strips and the project editor are both titled
// "Project", and the bar and its menus and notices are all titled "Duetide", so the size is what
// tells them apart.
const QSize BarSize(276, 22), StripSize(276, 26), ProjectEditorSize(418, 228);
// Rectangles within the project editor, relative to its top-left corner: Click adds them to the
// editor's geometry, and the test translates SubjectField by the editor's corner to get the box on
// screen.
const QRect SubjectField(287, 4, 122, 18), WeightingField(287, 36, 122, 20),
    ProjectDone(323, 201, 87, 20);
// Buttons within the bar, relative to the bar window's corner.
const QRect AddProjectButton(0, 0, 76, 22), EditSubjectsButton(150, 0, 79, 22),
    QuitButton(252, 0, 24, 22);
// Sizes that pick out the Edit Subjects manager and the single-subject editor among the program's
// windows.
const QSize ManagerSize(247, 104), SubjectEditorSize(231, 241);
// Rectangles relative to the manager (subject box, Edit button) and to the subject editor (name
// field, Done button).
const QRect ManagerSubject(6, 7, 130, 20), ManagerEdit(9, 37, 70, 22),
    SubjectNameField(109, 7, 114, 21), SubjectDone(108, 211, 115, 22);

// The day number the store writes for the date `fromToday` days from today, as text ready to
// splice into a Projects.txt line. Day(0) is today and Day(1) is tomorrow, so the expected bytes
// follow the real date of the run.
QByteArray Day(int fromToday)
{
    return QByteArray::number(MainM::DayNumberOf(QDate::currentDate().addDays(fromToday)));
}

} // namespace

// Each slot starts its own PlannerProcess on freshly written store files, drives the program's
// windows through xdotool, and ends with Quit. The `_data` slots feed rows of keys and the exact
// bytes the files must hold afterwards.
class TestEverydaySteps : public QObject
{
    Q_OBJECT

    static void Start(PlannerProcess& planner, const QByteArray& subjects,
                      const QByteArray& projects)
    {
        // Both store files are written before Start, so the process begins on exactly these bytes.
        planner.WriteStore(QStringLiteral("Subjects.txt"), subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), projects);
        planner.Start();
        // The bar appearing at its own size is the sign that the program is up and taking input.
        QVERIFY(WaitForWindow(QStringLiteral("Duetide"), BarSize).isValid());
    }

    static void Quit(PlannerProcess& planner)
    {
        // The program is left through the bar's quit button, as a person would, and not by ending
        // the process.
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), QuitButton);
        // A crash or a non-zero exit code fails the test even when the files came out right.
        QVERIFY(planner.WaitForExit());
        QCOMPARE(planner.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(planner.Process().exitCode(), 0);
    }

    static QList<QRect> StripsTopDown()
    {
        // The order Windows returns is not relied on. Sorting by the top edge makes index 0 the
        // highest strip on screen.
        QList<QRect> strips = Windows(QStringLiteral("Project"), StripSize);
        std::sort(strips.begin(), strips.end(),
                  [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
        return strips;
    }

    // The menus and notices up: windows titled like the bar, of another
    // size.
    static QStringList Popups()
    {
        // Window ids, as strings, of every visible window of the program that bears the bar's
        // title but not the bar's size.
        QStringList popups;
        // By class: a search by name passes over menus, which are named only
        // after they are up.
        const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--class"), QStringLiteral("duetide")});
        // SkipEmptyParts drops the empty part after the last newline, and gives an empty list when
        // the search finds nothing.
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
            // Both the title and the size must match. A strip or an editor carries another title,
            // and the bar itself is excluded by its size.
            if (Xdotool({QStringLiteral("getwindowname"), id}) == QLatin1String("Duetide")
                && GeometryOf(id).size() != BarSize)
                popups << id;
        }
        return popups;
    }

    // The window with the keyboard focus, as the window manager says.
    static QRect ActiveWindow() { return GeometryOf(Xdotool({QStringLiteral("getactivewindow")})); }

private Q_SLOTS:
    void initTestCase()
    {
        // All the steps go through X, so without a display the whole test is skipped rather than
        // failed.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
    }

    // A rename asks whether the subject's projects go along, stay (grey),
    // or the rename is taken back; Escape and the close box take it back
    // too, and the editor stays open on the name typed.
    void aRenameCanBeTakenBack_data()
    {
        // xdotool key names sent while the rename question has the focus. "Return" takes the
        // default answer; each "Tab" moves to the next button and "space" presses it.
        QTest::addColumn<QStringList>("answer"); // keys at the question
        QTest::addColumn<QByteArray>("subjects");
        QTest::addColumn<QByteArray>("projectsSubject");
        // The colour number is the same in every row, so only the name can differ in Subjects.txt.
        const QByteArray art = "\"Art\",4638970\r\n", fineArt = "\"Fine Art\",4638970\r\n";
        // Moving them renames both files: Subjects.txt reads "Fine Art" and both projects carry
        // "Fine Art". In "leave them" only Subjects.txt changes, and the projects keep "Art".
        QTest::newRow("move them") << QStringList{"Return"} << fineArt << QByteArray("Fine Art");
        QTest::newRow("leave them") << QStringList{"Tab", "space"} << fineArt << QByteArray("Art");
        // Cancel, Escape and the close box all leave both files exactly as they were started.
        QTest::newRow("cancel") << QStringList{"Tab", "Tab", "space"} << art << QByteArray("Art");
        QTest::newRow("escape") << QStringList{"Escape"} << art << QByteArray("Art");
        QTest::newRow("close box") << QStringList{"alt+F4"} << art << QByteArray("Art");
    }
    void aRenameCanBeTakenBack()
    {
        QFETCH(QStringList, answer);
        QFETCH(QByteArray, subjects);
        QFETCH(QByteArray, projectsSubject);
        const WindowManager windowManager;
        QVERIFY(windowManager.Running());
        const auto projects = [](const QByteArray& subject) {
            return "2\r\n0,\"Sketch\",\"" + subject + "\"," + Day(1) + ",0,20,\"\"\r\n"
                   + "1,\"Poster\",\"" + subject + "\"," + Day(2) + ",0,-2,\"\"\r\n";
        };
        PlannerProcess planner;
        // The test starts with one subject, "Art", and its two projects.
        Start(planner, "\"Art\",4638970\r\n", projects("Art"));
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), EditSubjectsButton);
        const QRect manager = WaitForWindow(QStringLiteral("Edit Subjects"), ManagerSize);
        QVERIFY(manager.isValid());
        // Chosen in the list: the offers for a typed name open above the box,
        // so that a click on Edit reaches it.
        Click(manager, ManagerSubject);
        // The box is cleared, "Ar" is typed, and the first offer is taken with Down and Return, so
        // "Art" is chosen from the list and not just typed.
        Keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        Type(QStringLiteral("Ar"));
        Keys({QStringLiteral("Down"), QStringLiteral("Return")});
        Click(manager, ManagerEdit);
        const QRect editor = WaitForWindow(QStringLiteral("Subject"), SubjectEditorSize);
        QVERIFY(editor.isValid());
        Click(editor, SubjectNameField);
        Keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        Type(QStringLiteral("Fine Art"));
        Click(editor, SubjectDone);
        // Done raises the question. The wait ends once some window other than the subject editor
        // holds the focus, so the keys in `answer` reach the question.
        QVERIFY(WaitFor([&] {
            const QRect active = ActiveWindow();
            return active.isValid() && active.size() != SubjectEditorSize;
        }));
        Keys(answer);
        // Only the rows that accept the rename expect "Fine" in Subjects.txt. In those rows the
        // subject editor must close.
        if (subjects.contains("Fine")) {
            QVERIFY(WaitFor(
                [] { return Windows(QStringLiteral("Subject"), SubjectEditorSize).isEmpty(); }));
        } else {
            // Back in the editor, which still holds the new name.
            QVERIFY(WaitFor([] { return ActiveWindow().size() == SubjectEditorSize; }));
            // Escape leaves the editor. The file checks at the end show that the typed name is
            // then not kept.
            Keys({QStringLiteral("Escape")});
        }
        // The manager gets the focus back, and Escape closes it too.
        QVERIFY(WaitFor([] { return ActiveWindow().size() == ManagerSize; }));
        Keys({QStringLiteral("Escape")});
        QVERIFY(WaitFor(
            [] { return Windows(QStringLiteral("Edit Subjects"), ManagerSize).isEmpty(); }));
        // The files are compared only after a normal exit.
        Quit(planner);
        QCOMPARE(planner.ReadStore(QStringLiteral("Subjects.txt")), subjects);
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), projects(projectsSubject));
    }

    // Each entry of a strip's menu, chosen with the keyboard after the
    // right button: the files after it, byte for byte.
    void theStripMenuDoesEachStep_data()
    {
        // Keys sent to the menu opened by the right button. "Up" from the freshly opened menu
        // reaches Delete, and "Down, Down, Return" takes the second entry down.
        QTest::addColumn<QStringList>("keys"); // in the menu
        QTest::addColumn<bool>("asked");       // a question follows, answered Yes
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QByteArray>("projects");
        QTest::addColumn<QByteArray>("archive");
        // Essay and Poster as they start. The first line, 6, does not change in any row even when
        // a project goes, and the remaining ids keep their numbers.
        const QByteArray essay = "3,\"Essay\",\"History\"," + Day(1) + ",0,20,\"\"\r\n";
        const QByteArray poster = "5,\"Poster\",\"History\"," + Day(2) + ",1,-2,\"\"\r\n";
        const QByteArray both = "6\r\n" + essay + poster;
        // Marking complete changes Essay's fifth field from 0 to 3. The project stays in
        // Projects.txt, and nothing is archived.
        QTest::newRow("mark complete")
            << QStringList{"Down", "Down", "Return"} << false << false
            << QByteArray("6\r\n3,\"Essay\",\"History\"," + Day(1) + ",3,20,\"\"\r\n" + poster)
            << QByteArray();
        // Handing in takes Essay out of Projects.txt and puts it in Completed.txt with 4 in that
        // field. The archive carries no count line.
        QTest::newRow("handed in")
            << QStringList{"Down", "Down", "Down", "Return"} << false << false
            << QByteArray("6\r\n" + poster)
            << QByteArray("3,\"Essay\",\"History\"," + Day(1) + ",4,20,\"\"\r\n");
        // Delete asks first, and the question is answered Yes. Essay is gone, and nothing is
        // archived.
        QTest::newRow("delete") << QStringList{"Up", "Return"} << true << false
                                << QByteArray("6\r\n" + poster) << QByteArray();
        // After the undo, both projects are back byte for byte.
        QTest::newRow("delete, undo")
            << QStringList{"Up", "Return"} << true << true << both << QByteArray();
    }
    void theStripMenuDoesEachStep()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, asked);
        QFETCH(bool, undo);
        QFETCH(QByteArray, projects);
        QFETCH(QByteArray, archive);
        PlannerProcess planner;
        Start(planner, "\"History\",255\r\n",
              "6\r\n3,\"Essay\",\"History\"," + Day(1)
                  + ",0,20,\"\"\r\n"
                    "5,\"Poster\",\"History\","
                  + Day(2) + ",1,-2,\"\"\r\n");
        // Both strips must be up before the top one is clicked.
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 2; }));
        // Kept so the undo row can tell that the delete has reached the file before it presses
        // undo.
        const QByteArray before = planner.ReadStore(QStringLiteral("Projects.txt"));
        // Button 3 is the right button, pressed on the top strip, Essay.
        Click(StripsTopDown()[0], QRect(QPoint(0, 0), StripSize), 3);
        QVERIFY(WaitFor([] { return !Popups().isEmpty(); }));
        // The menu's id is remembered, so that the question that follows can be told apart from
        // it.
        const QString menu = Popups().constFirst();
        Keys(keys);
        // The question is the single popup left, and it is not the menu. Return answers Yes.
        if (asked) {
            QVERIFY(WaitFor([&] {
                const QStringList up = Popups();
                return up.size() == 1 && up.constFirst() != menu;
            }));
            Keys({QStringLiteral("Return")});
        }
        if (undo) {
            // The delete must be saved and the notice up. The notice then gets the focus so that
            // alt+u reaches it.
            QVERIFY(WaitFor([&] {
                return planner.ReadStore(QStringLiteral("Projects.txt")) != before
                       && !Popups().isEmpty();
            }));
            Xdotool({QStringLiteral("windowfocus"), Popups().constFirst()});
            Keys({QStringLiteral("alt+u")});
        }
        // Saving may lag behind the keys, so the test waits for the expected bytes rather than
        // reading once.
        QVERIFY(
            WaitFor([&] { return planner.ReadStore(QStringLiteral("Projects.txt")) == projects; }));
        // Rows that archive nothing expect an empty Completed.txt.
        QCOMPARE(planner.ReadStore(QStringLiteral("Completed.txt")), archive);
        // One strip per project line: line ends minus the count line, minus handed-in lines. For
        // "delete", "6\r\n" plus poster has 2 line ends, giving 1 strip; for "mark complete", 3
        // line ends give 2 strips.
        QCOMPARE(Windows(QStringLiteral("Project"), StripSize).size(),
                 projects.count("\r\n") - 1 - projects.count(",4,"));
        // The notice stands over the bar until it is closed.
        for (const QString& notice : Popups()) {
            Xdotool({QStringLiteral("windowfocus"), notice});
            Keys({QStringLiteral("Escape")});
        }
        QVERIFY(WaitFor([] { return Popups().isEmpty(); }));
        Quit(planner);
    }

    // A project from a calendar, deleted, stays away when the calendar is
    // read again (here handed over by the command line, as a refresh plans).
    void aDeletedCalendarItemStaysAway()
    {
        PlannerProcess planner;
        // The planner starts with one subject and no projects.
        Start(planner, "\"History\",255\r\n", "0\r\n");
        // The calendar file is written inside the planner's own directory.
        const QString calendar = planner.Path(QStringLiteral("school.ics"));
        QFile file(calendar);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One all-day event, three days ahead, under History. Its UID is what Declined Items.txt
        // must record.
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//EN\r\nBEGIN:VEVENT\r\n"
                   "UID:plan-1@school.example\r\nSUMMARY:Essay plan\r\nCATEGORIES:History\r\n"
                   "DTSTAMP:20261201T090000Z\r\nDTSTART;VALUE=DATE:"
                   + QDate::currentDate().addDays(3).toString(QStringLiteral("yyyyMMdd")).toLatin1()
                   + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        file.close();
        // A second invocation hands the calendar to the running planner, which must then show one
        // strip.
        QCOMPARE(planner.RunOnce({QStringLiteral("--import-ics"), calendar}).status, 0);
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 1; }));
        Click(StripsTopDown()[0], QRect(QPoint(0, 0), StripSize), 3);
        QVERIFY(WaitFor([] { return !Popups().isEmpty(); }));
        const QString menu = Popups().constFirst();
        // Up and Return take Delete, and Return answers the question Yes.
        Keys({QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY(WaitFor([&] {
            const QStringList up = Popups();
            return up.size() == 1 && up.constFirst() != menu;
        }));
        Keys({QStringLiteral("Return")});
        // Two files, saved one after the other.
        QVERIFY(WaitFor([&] {
            return planner.ReadStore(QStringLiteral("Declined Items.txt"))
                       .startsWith("plan-1%40school.example")
                   && !planner.ReadStore(QStringLiteral("Projects.txt")).contains("Essay plan");
        }));
        // After the delete, this is the reference that the second import must leave untouched.
        const QByteArray projects = planner.ReadStore(QStringLiteral("Projects.txt"));

        // Reading the same calendar again must change neither the file nor the strips on screen.
        QCOMPARE(planner.RunOnce({QStringLiteral("--import-ics"), calendar}).status, 0);
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), projects);
        QVERIFY(Windows(QStringLiteral("Project"), StripSize).isEmpty());
        for (const QString& notice : Popups()) {
            Xdotool({QStringLiteral("windowfocus"), notice});
            Keys({QStringLiteral("Escape")});
        }
        QVERIFY(WaitFor([] { return Popups().isEmpty(); }));
        Quit(planner);
    }

    // The pointer resting on a strip shows its tooltip with the whole
    // project, though a strip is never the active window.
    void aStripsTooltipShowsOnHover()
    {
        // The check needs a running window manager, started for this slot only.
        const WindowManager windowManager;
        QVERIFY(windowManager.Running());
        PlannerProcess planner;
        Start(planner, "\"History\",255\r\n",
              "1\r\n0,\"Essay on the causes of the war\",\"History\"," + Day(3) + ",0,20,\"\"\r\n");
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 1; }));
        const QRect strip = StripsTopDown()[0];
        // Visible windows of the program that are neither a strip nor the bar. Unlike Popups, the
        // title is not checked.
        const auto tooltips = [] {
            QStringList shown;
            const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--class"), QStringLiteral("duetide")});
            for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
                const QSize size = GeometryOf(id).size();
                if (size != StripSize && size != BarSize)
                    shown << id;
            }
            return shown;
        };
        QVERIFY(tooltips().isEmpty());
        // The pointer first goes to a point away from the strips, so that the move onto the
        // strip's centre is an arrival, and moving back there must close the tooltip.
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("600")});
        Xdotool({QStringLiteral("mousemove"), QString::number(strip.center().x()),
                 QString::number(strip.center().y())});
        QVERIFY(WaitFor([&] { return !tooltips().isEmpty(); }));
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("600")});
        QVERIFY(WaitFor([&] { return tooltips().isEmpty(); }));
        Quit(planner);
    }

    // Open in the menu opens the editor on the strip's project.
    void theStripMenuOpensTheEditor()
    {
        PlannerProcess planner;
        Start(planner, "\"History\",255\r\n",
              "1\r\n0,\"Essay\",\"History\"," + Day(1) + ",0,20,\"\"\r\n");
        // The menu is opened on the only strip.
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 1; }));
        // From the keyboard: the strip focused, then the Menu key.
        Click(StripsTopDown()[0], QRect(QPoint(0, 0), StripSize), 3);
        QVERIFY(WaitFor([] { return !Popups().isEmpty(); }));
        // Down and Return take Open. The editor is told from the strip by its size, since both are
        // titled "Project".
        Keys({QStringLiteral("Down"), QStringLiteral("Return")});
        QVERIFY(WaitForWindow(QStringLiteral("Project"), ProjectEditorSize).isValid());
        Keys({QStringLiteral("Escape")});
        QVERIFY(WaitFor(
            [] { return Windows(QStringLiteral("Project"), ProjectEditorSize).isEmpty(); }));
        Quit(planner);
    }

    // Opened and closed with Done, each project is saved as it was, byte for
    // byte, whatever its fields' texts read back as.
    void doneWithoutAChangeKeepsEveryLine()
    {
        // Lines chosen to be hard to read back: a subject in lower case, subjects missing from
        // Subjects.txt, a "|" in the last field, pairs of single quotes, and each state from 0 to
        // 3 with varied weightings.
        const QByteArray projects = "4\r\n"
                                    "0,\"Essay\",\"history\","
                                    + Day(1)
                                    + ",0,-2,\"\"\r\n"
                                      "1,\"Lab\",\"Chemistry\","
                                    + Day(2)
                                    + ",1,-1,\"a|b\"\r\n"
                                      "2,\"Read ''Macbeth''\",\"English\","
                                    + Day(3)
                                    + ",2,0,\"''quoted'' | bar\"\r\n"
                                      "3,\"Poster\",\"Art\","
                                    + Day(4) + ",3,37,\"\"\r\n";
        PlannerProcess planner;
        Start(planner, "\"History\",255\r\n\"Chemistry\",65280\r\n", projects);
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 4; }));
        // A left click opens each strip's editor in turn. The test waits for the editor to close
        // before taking the next strip, which is looked up again each time.
        for (int i = 0; i < 4; ++i) {
            Click(StripsTopDown()[i], QRect(QPoint(0, 0), StripSize));
            const QRect editor = WaitForWindow(QStringLiteral("Project"), ProjectEditorSize);
            QVERIFY(editor.isValid());
            Click(editor, ProjectDone);
            QVERIFY(WaitFor(
                [] { return Windows(QStringLiteral("Project"), ProjectEditorSize).isEmpty(); }));
        }
        // The file is compared while the program still runs, after all four editors have been
        // closed with Done.
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), projects);
        Quit(planner);
    }

    // The matches dropped down under the subject box cover the weighting
    // box: a click there must reach it, and leave the subject as typed.
    void aClickAwayFromTheSubjectListGoesToTheField()
    {
        PlannerProcess planner;
        // Both subjects begin with "Ph", so typing "Ph" offers two matches.
        Start(planner, "\"Philosophy\",255\r\n\"Physics\",65280\r\n", "0\r\n");
        // The bar's add button opens an empty project editor.
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), AddProjectButton);
        const QRect editor = WaitForWindow(QStringLiteral("Project"), ProjectEditorSize);
        QVERIFY(editor.isValid());
        Click(editor, SubjectField);
        Type(QStringLiteral("Ph"));
        // The offers open above the box, over none of the fields.
        const QRect box = SubjectField.translated(editor.topLeft());
        // The offers are a window aligned with the box on the left, ending above its top, and
        // taller than 20 pixels.
        QVERIFY(WaitFor([&] {
            const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--class"), QStringLiteral("duetide")});
            for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
                const QRect offers = GeometryOf(id);
                if (offers.left() == box.left() && offers.bottom() < box.top()
                    && offers.height() > 20)
                    return true;
            }
            return false;
        }));
        // The click must land in the weighting field, so "25" is typed there and not into the
        // list.
        Click(editor, WeightingField);
        Type(QStringLiteral("25"));
        Click(editor, ProjectDone);
        // The count line becomes 1 once the new project is saved.
        QVERIFY(WaitFor(
            [&] { return planner.ReadStore(QStringLiteral("Projects.txt")).startsWith("1\r\n"); }));
        // New id 0, an empty name, the subject left as "Ph" and not completed to either match,
        // today's day, state 0, weighting 25, and an empty last field.
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")),
                 "1\r\n0,\"\",\"Ph\"," + Day(0) + ",0,25,\"\"\r\n");
        Quit(planner);
    }
};

// The test process opens no windows of its own; it reaches the program's windows through xdotool
// only.
QTEST_GUILESS_MAIN(TestEverydaySteps)
#include "tst_everydaysteps.moc"
