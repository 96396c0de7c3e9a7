// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out a sample data store, starts the planner on it and writes
// screenshots of what a user sees into the folder given (docs/ by default).
// Run it on an X server: xvfb-run -a -s "-screen 0 1280x1024x24" duetide_screenshots docs
// For the reminder's picture, inside a session bus with a notification
// server: xvfb-run ... dbus-run-session -- sh -c 'dunst & sleep 1; duetide_screenshots docs'
#include "archive/ArchiveF.h"
#include "calendar/CalendarImport.h"
#include "calendar/ExportCalendarF.h"
#include "calendar/ImportCalendarF.h"
#include "calendar/ImportPlan.h"
#include "editors/DateBox.h"
#include "editors/ProjPropF.h"
#include "editors/ProjectEditing.h"
#include "editors/SubjEdit.h"
#include "editors/SubjManageF.h"
#include "editors/SubjectEditing.h"
#include "list/DisplayList.h"
#include "list/ProjectF.h"
#include "marks/Marks.h"
#include "marks/MarksF.h"
#include "model/DayNumbers.h"
#include "model/MarkRecords.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "reminders/ReminderClock.h"
#include "support/DavServer.h"
#include "support/TestSupport.h"
#include "sync/PlannerSync.h"
#include "sync/SyncF.h"
#include "windows/AboutF.h"
#include "windows/HelpF.h"
#include "windows/MenuButF.h"
#include "windows/MenuF.h"
#include "windows/OptionsF.h"
#include "windows/WorkloadChart.h"
#include "windows/WorkloadF.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

using namespace MainM;

namespace {

QString outDir;

// Lets queued events run for 400 ms, so pending layout, painting and window moves are done before
// a picture is taken; every grab below calls it first.
void Settle()
{
    QTest::qWait(400);
}

// Grabs a rectangle of the whole primary screen, not of one widget, so popups, calendars and
// notifications lying over or beside a window come out in the same picture.
void GrabScreen(const QString& name, const QRect& region)
{
    Settle();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, region.x(), region.y(), region.width(), region.height());
    shot.save(QDir(outDir).filePath(name));
}

void GrabListArea(const QString& name, int height)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // right() is inclusive, so starting at right() - 600 and taking 601 pixels ends exactly on the
    // screen's last column: on a 1280 wide screen right() is 1279, x is 679 and the strip covers
    // 679 to 1279.
    GrabScreen(name, QRect(area.right() - 600, area.top(), 601, height));
}

// A picture of a modal window, taken from inside its exec(); the window is
// then closed as its own Done or close box would.
template <typename W>
void GrabModal(const QString& name, const std::function<void(W*)>& prepare = {})
{
    // The handler is armed here and runs only once W is shown, so GrabModal must be called before
    // the line that opens W; prepare, when given, fills the window before the picture.
    WhenModal<W>([name, prepare](W* window) {
        if (prepare)
            prepare(window);
        Settle();
        window->grab().save(QDir(outDir).filePath(name));
        // The qualified call goes straight to QDialog::done and skips any override of done in W,
        // so the window closes without its own closing steps.
        window->QDialog::done(QDialog::Rejected);
    });
}

void SampleData()
{
    // A fixed date makes every day number, and so every picture, the same on each run.
    const QDate today(2026, 12, 11);
    platform::SetCurrentDate(today);
    const struct
    {
        const char* name;
        QColor colour;
    } subjects[] = {{"Chemistry", {200, 40, 40}},
                    {"History", {30, 144, 255}},
                    {"Music", {128, 128, 128}},
                    {"English", {40, 110, 60}},
                    {"Art", {250, 200, 70}}};
    for (const auto& s : subjects)
        AddSubjectEntry(MakeSubject(QLatin1String(s.name), s.colour));
    // days counts from today, so negative values give work already past due; weighting and class
    // are stored as given, including the negative weightings.
    const struct
    {
        const char* name;
        const char* subject;
        int days;
        int weighting;
        qint16 classV;
    } projects[] = {
        {"Titration report", "Chemistry", 3, 20, ClassUrgent},
        {"Source essay", "History", 12, -1, ClassNormal},
        {"Composition", "Music", 26, 40, ClassImportant},
        {"Poetry analysis", "English", 0, 15, ClassNormal},
        {"Portfolio", "Art", 48, -2, ClassNormal},
        {"Mock exam", "Chemistry", 19, 30, ClassNormal},
        {"Reading log", "English", -2, 5, ClassComplete},
    };
    for (const auto& p : projects) {
        auto project = MakeProject(QLatin1String(p.name), QLatin1String(p.subject),
                                   DayNumberOf(today) + p.days, p.classV);
        project->Weighting = p.weighting;
        AddProjectEntry(project);
    }
}

// A full term: many more projects, several due on the same days.
void FullTerm()
{
    const char* const kinds[] = {"Worksheet", "Quiz", "Lab notes", "Draft", "Reading"};
    for (int i = 0; i < 60; ++i) {
        // SubjectCount is the last subject index, so SubjectCount + 1 subjects are cycled through;
        // with the five sample subjects, i = 7 lands on subject 2.
        const qint32 subject = i % (SubjectCount + 1);
        // For i = 7 this makes "Lab notes 2", due TodayInt + 1 + 7 * 5 = TodayInt + 36; every
        // seventh project (i = 0, 7, 14, ...) is important, so several land on the same day.
        auto project =
            MakeProject(QStringLiteral("%1 %2").arg(QLatin1String(kinds[i % 5])).arg(i / 5 + 1),
                        Subjects[size_t(subject)]->SName, TodayInt + 1 + (i % 12) * 5,
                        qint16(i % 7 == 0 ? ClassImportant : ClassNormal));
        // Weightings cycle 5, 10, 15, 20 as i goes up.
        project->Weighting = 5 + (i % 4) * 5;
        AddProjectEntry(project);
    }
}

} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    // Pictures go to the folder named by the first argument, or to docs; mkpath creates it if
    // needed.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(outDir);
    TempVolume volume;
    // The planner runs on a temporary volume, so the sample never touches a real data store.
    StartPlanner(volume);
    SampleData();

    DaysView = 1;
    ViewMode = 0;
    DisplayList();
    // A 238 pixel high strip: only the top of the column view is shown.
    GrabListArea(QStringLiteral("column-view.png"), 8 * 27 + 22);

    ViewMode = 1;
    DisplayList();
    GrabListArea(QStringLiteral("time-line-view.png"),
                 QGuiApplication::primaryScreen()->availableGeometry().height());

    // Sixty projects are added on top of the sample, so both views are drawn overflowing.
    FullTerm();
    ViewMode = 0;
    DisplayList();
    GrabListArea(QStringLiteral("column-overflow.png"),
                 QGuiApplication::primaryScreen()->availableGeometry().height());
    ViewMode = 1;
    DisplayList();
    GrabListArea(QStringLiteral("time-line-columns.png"),
                 QGuiApplication::primaryScreen()->availableGeometry().height());
    // Back to the sample alone.
    for (qint32 i = ProjectCount; i >= 0; --i) {
        // Only FullTerm names end in a digit ("Quiz 4"), so this keeps just the sample; counting
        // down from the last index means a removal never shifts an entry still to be checked.
        if (Projects[size_t(i)]->PName.back().isDigit())
            RemoveProjectEntry(i);
    }

    ViewMode = 0;
    DisplayList();
    // The notes are filled in by the handler, so the text shows in the picture without being
    // saved; EditProject on the next line opens the editor the handler waits for.
    GrabModal<ProjPropF>(QStringLiteral("project-editor.png"), [](ProjPropF* editor) {
        editor->NotesTxt->setPlainText(
            QStringLiteral("Include the error analysis\nTwo pages at most"));
    });
    EditProject(Projects[2]->ID);

    // The date picker open under the due date, with the editor around it.
    WhenModal<ProjPropF>([](ProjPropF* editor) {
        // The due date field is reached as a DateBox to open its calendar popup by code.
        auto* box = qobject_cast<DateBox*>(editor->DueDateTxt);
        box->ShowCalendar();
        Settle();
        // The calendar popup is its own window, so the editor's and the calendar's frames are
        // joined, with a 4 pixel margin on each side to keep the window borders.
        const QRect shown = editor->frameGeometry().united(box->Calendar()->frameGeometry());
        GrabScreen(QStringLiteral("date-picker.png"), shown.adjusted(-4, -4, 4, 4));
        // The popup is hidden before the editor closes, so it does not stay on screen into the
        // next picture.
        box->Calendar()->hide();
        editor->QDialog::done(QDialog::Rejected);
    });
    EditProject(Projects[2]->ID);

    // A strip's own menu, as the right button opens it.
    WhenPopupIsUp([](QWidget* menu) {
        Settle();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The picture spans from the top of the screen to 24 pixels below the menu's bottom, 401
        // pixels wide at the right edge.
        GrabScreen(QStringLiteral("strip-menu.png"),
                   QRect(area.right() - 400, area.top(), 401, menu->geometry().bottom() + 24));
        menu->close();
    });
    {
        // The menu is opened by the event sent below, so the popup handler above has to be armed
        // first; (60, 13) is a point inside the first strip, and the global position is worked out
        // from it.
        ProjectF* strip = Projects[0]->Form;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(60, 13),
                                strip->mapToGlobal(QPoint(60, 13)));
        QCoreApplication::sendEvent(strip, &event);
    }

    GrabModal<SubjEdit>(QStringLiteral("subject-editor.png"));
    EditSubject(Subjects[0]->SName, false);
    GrabModal<SubjManageF>(QStringLiteral("subject-manager.png"));
    SubjManageF().exec();

    // The menu panel and the windows after it are not modal, so they are shown, settled and
    // grabbed in place rather than through GrabModal.
    MenuF::Show(MenuButF::Get());
    Settle();
    MenuF::Current()->grab().save(QDir(outDir).filePath(QStringLiteral("menu-panel.png")));
    MenuF::Current()->close();
    HelpF* help = HelpF::Show();
    Settle();
    help->grab().save(QDir(outDir).filePath(QStringLiteral("help.png")));
    help->close();
    OptionsF* options = OptionsF::Show();
    Settle();
    options->grab().save(QDir(outDir).filePath(QStringLiteral("view-options.png")));
    delete options;
    GrabModal<AboutF>(QStringLiteral("about.png"));
    AboutF().exec();

    // A reminder, when a notification server runs (see the file's head).
    if (QDBusConnection::sessionBus().isConnected()) {
        // Only with a session bus can a reminder reach a notification server; 1.5 s gives the
        // notification time to appear before the 421 by 150 area at the screen's top right is
        // grabbed.
        CheckReminders();
        QTest::qWait(1500);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        GrabScreen(QStringLiteral("reminder.png"), QRect(screen.right() - 420, 50, 421, 150));
    }

    // A term's delivered work, oldest first as the archive grows.
    volume.WriteFile(QStringLiteral("012345/Ferrowind/Duetide/Completed.txt"),
                     "3,\"Book review\",\"English\",46330,4,10,\"\"\r\n"
                     "5,\"Field trip log\",\"History\",46338,4,5,\"\"\r\n"
                     "6,\"Still life\",\"Art\",46342,4,15,\"\"\r\n"
                     "8,\"Rates of reaction\",\"Chemistry\",46351,4,20,\"\"\r\n"
                     "10,\"Sonata analysis\",\"Music\",46355,4,-1,\"\"\r\n");
    // The archive window is opened only after Completed.txt is written on the volume.
    ArchiveF* archive = ArchiveF::Show();
    Settle();
    archive->grab().save(QDir(outDir).filePath(QStringLiteral("delivered-work.png")));
    archive->close();

    // Two more deadlines crowd the week of the mock exam.
    for (const auto& [name, subject, days, weighting] :
         {std::tuple{"Lab write-up", "Chemistry", 20, 25},
          std::tuple{"Sketchbook", "Art", 18, 10}}) {
        // Due 20 and 18 days from today, around the mock exam at 19 days, so that week's column
        // stands out.
        auto project = MakeProject(QLatin1String(name), QLatin1String(subject),
                                   DayNumberOf(platform::CurrentDate()) + days);
        project->Weighting = weighting;
        AddProjectEntry(project);
    }
    WorkloadF* workload = WorkloadF::Show();
    // A click on column 3 of the chart selects it before the picture.
    QTest::mouseClick(workload->Chart, Qt::LeftButton, {}, workload->Chart->ColumnOf(3).center());
    Settle();
    workload->grab().save(QDir(outDir).filePath(QStringLiteral("workload.png")));
    workload->close();
    // Two removals of the last index undo the two projects added for this picture.
    RemoveProjectEntry(ProjectCount);
    RemoveProjectEntry(ProjectCount);

    {
        // Synced with a real Radicale server, one field changed on both sides.
        DavServer server(DavServer::Kind::Radicale);
        // A task calendar on the test DAV server; the account below points at it as the only sync
        // account.
        const QUrl calendar = server.MakeTaskCalendar(QStringLiteral("School tasks"));
        SyncAccounts = {SyncAccount{QStringLiteral("https://cloud.example.edu/"),
                                    server.User(),
                                    calendar.toString(),
                                    QStringLiteral("School tasks"),
                                    QStringLiteral("History"),
                                    {},
                                    false}};
        PlannerSync::Get().UsePassword(server.Password());
        bool synced = false;
        // The callback only flags that the sync ended; its result and message are ignored.
        PlannerSync::Get().SyncNow([&](bool, const QString&) { synced = true; });
        QDeadlineTimer patience(60000);
        // Events keep running in 50 ms steps until the sync reports back or 60 s pass, so a dead
        // server cannot hang the run.
        while (!synced && !patience.hasExpired())
            QTest::qWait(50);
        // A made-up conflict on the name of Projects[1], so the sync window has something to show.
        SyncConflicts = {SyncConflict{QStringLiteral("uid"), Projects[1]->ID,
                                      QStringLiteral("name"),
                                      QStringLiteral("Rome essay (draft 2)")}};
        SyncF* sync = SyncF::Show();
        Settle();
        sync->grab().save(QDir(outDir).filePath(QStringLiteral("sync.png")));
        sync->close();
        // Accounts, synced items and conflicts are cleared so later windows show no trace of the
        // sync.
        SyncAccounts.clear();
        SyncedItems.clear();
        SyncConflicts.clear();
    }

    {
        // A term's marks: two pieces marked, a target for History.
        QHash<QString, int> count;
        for (const auto& project : Projects)
            count[project->Subject] += std::max(0, int(project->Weighting)) + 1;
        QString busiest;
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            // Only a strictly larger count replaces the leader, so a tie keeps whichever subject
            // the hash gave first.
            if (busiest.isEmpty() || it.value() > count.value(busiest))
                busiest = it.key();
        }
        int marked = 0;
        for (const auto& project : Projects) {
            if (project->Subject == busiest && project->Weighting > 0 && marked < 1)
                SetMark(*project, marked++ == 0 ? 645 : 675);
        }
        SetTarget(busiest, 700);
        MarksF* marks = MarksF::Show();
        Settle();
        marks->grab().save(QDir(outDir).filePath(QStringLiteral("marks.png")));
        marks->close();
        // Marks and targets are cleared after the picture.
        ProjectMarks.clear();
        SubjectTargets.clear();
    }

    GrabModal<ExportCalendarF>(QStringLiteral("export-calendar.png"));
    ExportCalendarF().exec();
    GrabModal<ImportCalendarF>(QStringLiteral("import-calendar.png"));
    {
        // Where a downloaded calendar would be.
        const QString download = QDir::temp().filePath(QStringLiteral("course-calendar.ics"));
        // QFile::copy does not overwrite an existing file, so any old download is removed first.
        QFile::remove(download);
        QFile::copy(QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics"),
                    download);
        ImportCalendarF import;
        import.ReadSource(download);
        import.exec();

        // Taken, subscribed to, and downloaded again later: the platform
        // moved the essay and renamed the lab.
        const QByteArray first = FileContent(download);
        const CalendarReading reading = ReadCalendar(first, platform::CurrentDate());
        // The first download is read and applied as today's import, so the planner already holds
        // its items when the changed file is read.
        ApplyImport(
            PlanImport(reading, download, QString(), DayNumberOf(platform::CurrentDate()), false));
        // The link is recorded as a subscription last fetched three hours ago.
        CalendarLinks.push_back({CalendarLink::Kind::Subscription,
                                 QStringLiteral("https://platform.example.edu/calendar/"
                                                "export.ics?token=s3cret"),
                                 {},
                                 false,
                                 {},
                                 QDateTime::currentDateTimeUtc().addSecs(-3 * 3600)});
        // The later download moves two dates by a week and renames the lab, so the import window
        // has changes to list.
        QByteArray later = first;
        later.replace("DTSTART:20270307T230000Z", "DTSTART:20270314T230000Z");
        later.replace("Lab report 3 is due", "Lab report 3 (extended) is due");
        later.replace("DTSTART:20270115T120000Z", "DTSTART:20270122T120000Z");
        QFile rewritten(download);
        // Truncate replaces the old content, so only the changed calendar is read.
        if (rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate))
            rewritten.write(later);
        rewritten.close();
        WhenModal<ImportCalendarF>([](ImportCalendarF* window) {
            // The reading runs in the background; the picture waits up to 30 s until it is done.
            QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 30000);
            Settle();
            window->grab().save(QDir(outDir).filePath(QStringLiteral("import-changes.png")));
            window->QDialog::done(QDialog::Rejected);
        });
        ImportCalendarF changes;
        changes.ReadSource(download);
        changes.exec();
        CalendarLinks.clear();
        QFile::remove(download);
    }

    // The planner is reset before the program ends.
    ResetPlanner();
    return 0;
}
