// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportCalendarF.h"

#include "CalendarFetch.h"
#include "CalendarLinksBox.h"
#include "Calendars.h"
#include "CourseSubjectsBox.h"
#include "list/DisplayList.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "store/SafeRead.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtConcurrent>

namespace {

// Fills the fourth column. New has no word in the switch and falls through to the end, where the
// due day decides: a New item due before today reads "past", any other New item reads "new".
QString StatusWord(const MainM::ImportCandidate& candidate)
{
    using Status = MainM::ImportCandidate::Status;
    switch (candidate.status) {
    case Status::Changed:
        return ImportCalendarF::tr("changed");
    case Status::Unchanged:
        return ImportCalendarF::tr("held already");
    case Status::Cancelled:
        return ImportCalendarF::tr("cancelled");
    case Status::Declined:
        return ImportCalendarF::tr("left out by you");
    case Status::Older:
        return ImportCalendarF::tr("older than the one taken");
    case Status::New:
        break;
    }
    return candidate.past ? ImportCalendarF::tr("past") : ImportCalendarF::tr("new");
}

// "old → new" where the import changes a field, else the value.
QString Shown(const QString& before, const QString& after)
{
    // Equal values show once, so only the fields the import changes carry an arrow. For example,
    // "Essay" before and "Essay 2" after gives "Essay → Essay 2".
    return before == after ? after : ImportCalendarF::tr("%1 → %2").arg(before, after);
}

// Rows other than Changed show the calendar item's own text, its due date and the subject the plan
// chose. Changed rows compare the stored project before and after, field by field. On a Changed
// row whose notes differ, "new notes" replaces the status word.
QStringList Columns(const MainM::ImportCandidate& candidate)
{
    if (candidate.status != MainM::ImportCandidate::Status::Changed)
        return {candidate.item.name, MainM::CDate(MainM::DayNumberOf(candidate.item.due)),
                MainM::ExpandStr(candidate.subject), StatusWord(candidate)};
    const MainM::HeldProject& before = candidate.before;
    const MainM::HeldProject& after = candidate.after;
    const bool newNotes = before.notes != after.notes;
    return {Shown(MainM::ExpandStr(before.name), MainM::ExpandStr(after.name)),
            Shown(MainM::CDate(before.dueDate), MainM::CDate(after.dueDate)),
            Shown(MainM::ExpandStr(before.subject), MainM::ExpandStr(after.subject)),
            newNotes ? ImportCalendarF::tr("new notes") : StatusWord(candidate)};
}

} // namespace

// Places every control at a fixed position, then wires the signals. Open runs last, so the subject
// list is filled and Import is disabled before the user can act.
ImportCalendarF::ImportCalendarF()
    : Dialog(tr("Import Calendar"), {580, 478}, CloseBox::Shown)
    , SourceTxt(Placed(new QLineEdit(this), "SourceTxt", {10, 30, 366, 24}))
    , ChooseBut(Placed(new QPushButton(tr("Choose File…"), this), "ChooseBut", {382, 30, 104, 24}))
    , ReadBut(Placed(new QPushButton(tr("Read"), this), "ReadBut", {492, 30, 78, 24}))
    , StatusLbl(AddLabel("StatusLbl", QString(), {10, 58, 450, 20}))
    , WorkBar(Placed(new QProgressBar(this), "WorkBar", {470, 60, 100, 16}))
    , SubjectCmb(Placed(new QComboBox(this), "SubjectCmb", {300, 82, 270, 24}))
    , ItemsList(Placed(new QTreeWidget(this), "ItemsList", {10, 112, 560, 170}))
    , CoursesBox(new CourseSubjectsBox(this, {10, 288, 560, 24}))
    , NewSubjectsLbl(AddLabel("NewSubjectsLbl", QString(), {10, 316, 560, 20}))
    , SubscribeChk(Placed(new QCheckBox(tr("Read this web address again every day"), this),
                          "SubscribeChk", {10, 340, 560, 20}))
    , LinksBox(new CalendarLinksBox(this, {10, 366, 560, 64}))
    , ImportBut(Placed(new QPushButton(tr("Import"), this), "ImportBut", {386, 442, 90, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {482, 442, 88, 24}))
{
    AddLabel("SourceLbl", tr("A calendar file, or a web address (http, https, webcal):"),
             {10, 8, 560, 20});
    AddLabel("SubjectLbl", tr("Subject for items that name none:"), {10, 82, 288, 24});
    ItemsList->setHeaderLabels({tr("Project"), tr("Due"), tr("Subject"), QString()});
    ItemsList->setRootIsDecorated(false);
    ItemsList->header()->setStretchLastSection(false);
    ItemsList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        ItemsList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Buttons that are not auto-default do not become the default when they take focus, so Import
    // stays the button that Enter presses.
    ChooseBut->setAutoDefault(false);
    ReadBut->setAutoDefault(false);
    ImportBut->setDefault(true);
    connect(ChooseBut, &QPushButton::clicked, this, &ImportCalendarF::ChooseBut_Action);
    connect(ReadBut, &QPushButton::clicked, this, &ImportCalendarF::ReadBut_Action);
    connect(SourceTxt, &QLineEdit::returnPressed, this, &ImportCalendarF::ReadBut_Action);
    connect(SubjectCmb, &QComboBox::currentTextChanged, this, &ImportCalendarF::SubjectCmb_Change);
    // A new course choice changes which subject a category maps to. The plan is made again from
    // the kept reading, without reading the source again.
    connect(CoursesBox, &CourseSubjectsBox::Chosen, this, [this] { StartWork(std::nullopt); });
    connect(LinksBox, &CalendarLinksBox::ProjectsChanged, this, [] { MainM::DisplayList(); });
    connect(ItemsList, &QTreeWidget::itemChanged, this, &ImportCalendarF::ItemsList_Change);
    connect(ImportBut, &QPushButton::clicked, this, &ImportCalendarF::ImportBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    // A QFutureWatcher signals on the thread it lives on, so Planned updates the widgets on the
    // window's thread.
    connect(&m_work, &QFutureWatcherBase::finished, this, [this] { Planned(m_work.result()); });
    WorkBar->setRange(0, 0); // busy, with no measure of how far
    WorkBar->setTextVisible(false);
    WorkBar->hide();
    Open();
}

// The combo lists the default import subject first, then every name in Subjects from index 0
// through SubjectCount. It is editable, so the user may type a subject that does not exist yet.
// Such a subject is made on import and listed under "New subjects". Subscribing and importing stay
// off until a plan is shown.
void ImportCalendarF::Open()
{
    CentreOnScreen();
    SubjectCmb->setEditable(true);
    SubjectCmb->addItem(MainM::DefaultImportSubject());
    for (qint32 i = 0; i <= MainM::SubjectCount; ++i)
        SubjectCmb->addItem(MainM::ExpandStr(MainM::Subjects[size_t(i)]->SName));
    SubscribeChk->setEnabled(false);
    ImportBut->setEnabled(false);
}

// The chooser starts in the Downloads folder. An empty path means the user cancelled, and nothing
// is read.
void ImportCalendarF::ChooseBut_Action()
{
    const QString path = platform::ChooseFileToOpen(
        {tr("Import Calendar"),
         tr("Please open the calendar you wish to import."),
         QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
         tr("iCalendar (*.ics *.ical *.ifb *.icalendar);;All files (*)"),
         {}});
    if (!path.isEmpty())
        ReadSource(path);
}

void ImportCalendarF::ReadBut_Action()
{
    // The text is trimmed, and blank text does nothing. Text that is not a web address is taken as
    // a path and made absolute against the current directory.
    const QString source = SourceTxt->text().trimmed();
    if (!source.isEmpty())
        ReadSource(MainM::IsWebAddress(source) ? source : QFileInfo(source).absoluteFilePath());
}

void ImportCalendarF::ReadSource(const QString& source)
{
    SourceTxt->setText(MainM::IsWebAddress(source) ? source : QDir::toNativeSeparators(source));
    // The old plan and rows are cleared first, so nothing from the previous calendar can be
    // imported while this one is read.
    m_plan = {};
    ShowPlan();
    if (!MainM::IsWebAddress(source)) {
        // A file is read at once, up to MaxCalendarSize. A failed read passes empty bytes and its
        // reason to Take, which reports it as an error.
        const MainM::FileReading file = MainM::ReadWholeFile(source, MainM::MaxCalendarSize);
        Take(source, file.bytes.value_or(QByteArray()), file.reason);
        return;
    }
    ShowStatus(tr("Reading the calendar from %1…").arg(MainM::ShownAddress(source)), false);
    // Read stays disabled until the fetch calls back, so a second fetch cannot start. m_working is
    // set here so that Working() is true during the fetch as well, not only once planning starts.
    ReadBut->setEnabled(false);
    m_working = true;
    MainM::FetchCalendar(source, this, [this, source](const MainM::FetchedCalendar& fetched) {
        ReadBut->setEnabled(true);
        Take(source, fetched.bytes, fetched.error);
    });
}

void ImportCalendarF::Take(const QString& source, const QByteArray& bytes, const QString& error)
{
    // m_source is set before planning because StartWork copies it into the worker and Planned
    // names it in messages. When there is an error, the worker is skipped: Planned gets a reading
    // carrying that error and an empty plan, so a failure is shown the same way as a failed parse.
    m_source = source;
    if (error.isEmpty())
        StartWork(bytes);
    else
        Planned({{{}, error}, {}});
}

QString ImportCalendarF::FallbackSubject() const
{
    // Blank or spaces-only text falls back to DefaultImportSubject. The result is put through
    // CompStr, the form in which the plan compares and stores subjects.
    const QString fallback = SubjectCmb->currentText().trimmed();
    return MainM::CompStr(fallback.isEmpty() ? MainM::DefaultImportSubject() : fallback);
}

bool ImportCalendarF::Working() const
{
    return m_working;
}

// With bytes, the worker reads and plans. Without them, it plans the kept m_reading again, after a
// subject or course change. Everything the worker uses is copied into the lambda here, on the
// window's thread. The view of the store takes the box's current course choices, so choices not
// yet saved count in the plan. Passing false for allDates leaves past items unticked.
void ImportCalendarF::StartWork(const std::optional<QByteArray>& bytes)
{
    ShowStatus(tr("Reading the calendar…"), false);
    WorkBar->show();
    ImportBut->setEnabled(false);
    m_working = true;
    const QDate today = platform::CurrentDate();
    const MainM::CalendarReading reading = m_reading;
    // Setting a new future drops the old one's result: only the newest is
    // shown.
    MainM::StoreView view = MainM::ViewOfStore();
    view.courses = CoursesBox->Choices();
    m_work.setFuture(QtConcurrent::run([bytes, reading, store = std::move(view), source = m_source,
                                        subject = FallbackSubject(), today]() {
        if (bytes)
            return MainM::ReadAndPlan(*bytes, store, source, subject, today, false);
        return MainM::PlannedImport{reading, MainM::PlanImport(reading, store, source, subject,
                                                               MainM::DayNumberOf(today), false)};
    }));
}

// Takes whichever result arrives; m_work shows only the newest future's result. On an error the
// plan is cleared, so nothing can be imported, and the file name or shown address is given in red.
// Subscribing is offered only for web addresses.
void ImportCalendarF::Planned(const MainM::PlannedImport& planned)
{
    m_reading = planned.reading;
    m_plan = planned.plan;
    m_working = false;
    WorkBar->hide();
    if (!m_reading.error.isEmpty()) {
        const QString shown = MainM::IsWebAddress(m_source) ? MainM::ShownAddress(m_source)
                                                            : QFileInfo(m_source).fileName();
        ShowStatus(tr("%1 cannot be imported: %2.").arg(shown, m_reading.error), true);
        m_plan = {};
        ShowPlan();
        return;
    }
    SubscribeChk->setEnabled(MainM::IsWebAddress(m_source));
    ShowCourses();
    ShowPlan();
}

void ImportCalendarF::ShowCourses()
{
    // Collects the distinct non-empty categories in the order they first appear. The box gets the
    // source as well, because course choices are kept per calendar.
    QStringList courses;
    for (const MainM::CalendarItem& item : m_reading.items) {
        if (!item.category.isEmpty() && !courses.contains(item.category))
            courses << item.category;
    }
    CoursesBox->ShowCourses(m_source, courses);
}

void ImportCalendarF::SubjectCmb_Change()
{
    // Plans again only once a calendar has been read without error and has items. Otherwise there
    // is nothing to plan.
    if (m_source.isEmpty() || !m_reading.error.isEmpty() || m_reading.items.empty())
        return;
    StartWork(std::nullopt);
}

void ImportCalendarF::ShowPlan()
{
    // Signals are blocked while the rows are built, so setting a check state does not run
    // ItemsList_Change with rows and candidates out of step. The single call at the end brings
    // them back in line. Row i is candidate i, and ItemsList_Change depends on that.
    const QSignalBlocker quiet(ItemsList);
    ItemsList->clear();
    for (const MainM::ImportCandidate& candidate : m_plan.candidates) {
        auto* row = new QTreeWidgetItem(ItemsList, Columns(candidate));
        for (int column = 0; column < row->columnCount(); ++column)
            row->setToolTip(column, row->text(column)); // old → new may not fit
        const bool choosable = candidate.status == MainM::ImportCandidate::Status::New
                               || candidate.status == MainM::ImportCandidate::Status::Changed
                               || candidate.status == MainM::ImportCandidate::Status::Declined;
        // Only New, Changed and Declined rows get a box. The other rows have no check state, which
        // reads as Unchecked, so ItemsList_Change marks them unticked.
        if (choosable)
            row->setCheckState(0, candidate.ticked ? Qt::Checked : Qt::Unchecked);
        else
            row->setDisabled(true);
    }
    ItemsList_Change();
}

// Copies each row's box into the candidate at the same index, then counts the new subjects again
// from the ticks.
void ImportCalendarF::ItemsList_Change()
{
    int ticked = 0;
    for (int i = 0; i < ItemsList->topLevelItemCount(); ++i) {
        auto& candidate = m_plan.candidates[size_t(i)];
        candidate.ticked = ItemsList->topLevelItem(i)->checkState(0) == Qt::Checked;
        ticked += candidate.ticked ? 1 : 0;
    }
    const QStringList made = MainM::NewSubjects(m_plan);
    QStringList shown;
    for (const QString& name : made)
        shown << MainM::ExpandStr(name);
    NewSubjectsLbl->setText(
        made.isEmpty() ? QString() : tr("New subjects: %1").arg(shown.join(QStringLiteral(", "))));
    // The count is shown only when the plan has items, so an error message already shown is not
    // overwritten.
    if (!m_plan.candidates.empty())
        ShowStatus(tr("%n item(s) in the calendar, %1 ticked to import.", nullptr,
                      int(m_plan.candidates.size()))
                       .arg(ticked),
                   false);
    // Import is enabled with nothing ticked when the source can be subscribed to and has items, so
    // the user can subscribe alone. For example, 12 items with none ticked from an https address
    // enable Import; the same from a file do not.
    ImportBut->setEnabled(ticked > 0 || (SubscribeChk->isEnabled() && !m_plan.candidates.empty()));
}

void ImportCalendarF::ImportBut_Action()
{
    // The course choices go to the shared table before SaveImport, so they are saved with the
    // import.
    MainM::CourseSubjects = CoursesBox->Choices(); // saved with the import
    const MainM::CalendarImportRun run = MainM::SaveImport(m_plan);
    // The subscription keeps the subject as typed, which may be blank; it does not use
    // FallbackSubject.
    if (SubscribeChk->isEnabled() && SubscribeChk->isChecked())
        MainM::KeepLink({MainM::CalendarLink::Kind::Subscription,
                         m_source,
                         MainM::CompStr(SubjectCmb->currentText().trimmed()),
                         false,
                         {},
                         QDateTime::currentDateTimeUtc()});
    MainM::DisplayList();
    accept();
    platform::ShowNotice(MainM::ImportSummary(run.outcome));
}

// Problems are shown in dark red; any other text uses the palette's normal text colour.
void ImportCalendarF::ShowStatus(const QString& text, bool problem)
{
    StatusLbl->setText(text);
    SetTextColour(StatusLbl, problem ? QColor(170, 0, 0) : palette().color(QPalette::WindowText));
}
