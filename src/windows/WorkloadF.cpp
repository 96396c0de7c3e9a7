// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkloadF.h"

#include "WorkloadChart.h"
#include "editors/ProjectEditing.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "store/ViewFile.h"
#include "widgets/Controls.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>

QPointer<WorkloadF> WorkloadF::s_window;

namespace {

// The range is set before any value is given.
QSpinBox* Spin(QWidget* parent, const char* name, const QRect& geometry, int low, int high)
{
    auto* spin = Placed(new QSpinBox(parent), name, geometry);
    spin->setRange(low, high);
    return spin;
}

} // namespace

WorkloadF* WorkloadF::Show()
{
    // Every Show re-reads the workload, whether the window is new or was already open.
    if (!s_window)
        s_window = new WorkloadF;
    s_window->Refresh();
    return BringForward(s_window.data());
}

WorkloadF::WorkloadF()
    : Dialog(tr("Workload"), {660, 470}, CloseBox::Shown)
    , ChartArea(Placed(new QScrollArea(this), "ChartArea", {10, 10, 640, 230}))
    , Chart(new WorkloadChart(ChartArea))
    , WeekLbl(AddLabel("WeekLbl", tr("Press a week to list its work."), {10, 294, 640, 18}))
    , WeekList(Placed(new QListWidget(this), "WeekList", {10, 314, 640, 78}))
    , DeadlinesSpn(Spin(this, "DeadlinesSpn", {146, 402, 48, 22}, 2, 20))
    , HeavySpn(Spin(this, "HeavySpn", {300, 402, 48, 22}, 1, 20))
    , HeavyWeightSpn(Spin(this, "HeavyWeightSpn", {436, 402, 56, 22}, 1, 100))
    , SaveBut(Placed(new QPushButton(tr("Save as image"), this), "SaveBut", {446, 436, 114, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {566, 436, 84, 24}))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // setWidget makes the chart the scrolled content. Because it is resizable, it stretches to the
    // area's width but not below the minimum width SetWeeks gives it, so more than twelve weeks
    // bring a horizontal scroll bar.
    ChartArea->setWidget(Chart);
    ChartArea->setWidgetResizable(true);
    ChartArea->setFrameShape(QFrame::NoFrame);
    // Without a vertical scroll bar, the chart's height follows the area's height.
    ChartArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* legend = AddLabel(
        "LegendLbl",
        tr("A block for each deadline, in its subject's colour. The figure above a bar adds up "
           "its known weightings: a rough sign of effort only, as each is a share of its own "
           "subject's grade."),
        {10, 242, 640, 50});
    legend->setWordWrap(true);
    AddLabel("ClashLbl1", tr("A clash: at least"), {10, 402, 134, 22});
    AddLabel("ClashLbl2", tr("deadlines, or"), {198, 402, 100, 22});
    AddLabel("ClashLbl3", tr("heavy ones of"), {352, 402, 82, 22});
    AddLabel("ClashLbl4", tr("% or more"), {496, 402, 100, 22});
    // These values are set before the valueChanged connections below, so filling them in neither
    // saves nor refreshes.
    DeadlinesSpn->setValue(MainM::Clashes.deadlines);
    HeavySpn->setValue(MainM::Clashes.heavyDeadlines);
    HeavyWeightSpn->setValue(MainM::Clashes.heavyWeighting);
    SaveBut->setAutoDefault(false);
    // Enter closes the window; the save button never becomes the default when it gains focus.
    CloseBut->setDefault(true);
    connect(Chart, &WorkloadChart::WeekPressed, this, &WorkloadF::Chart_WeekPressed);
    // A project opens both on activation and on a single click.
    connect(WeekList, &QListWidget::itemActivated, this, &WorkloadF::WeekList_Activated);
    connect(WeekList, &QListWidget::itemClicked, this, &WorkloadF::WeekList_Activated);
    for (QSpinBox* spin : {DeadlinesSpn, HeavySpn, HeavyWeightSpn})
        connect(spin, &QSpinBox::valueChanged, this, &WorkloadF::Thresholds_Change);
    connect(SaveBut, &QPushButton::clicked, this, &WorkloadF::SaveBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::close);
    CentreOnScreen();
}

void WorkloadF::Refresh()
{
    // Weeks are counted from the platform's current date with the clash thresholds in force, and
    // then the same week index as before is listed again from the new data.
    Chart->SetWeeks(MainM::WorkloadAhead(platform::CurrentDate(), MainM::Clashes));
    Chart_WeekPressed(m_week);
}

bool WorkloadF::event(QEvent* event)
{
    // Projects change in other windows: coming back shows them as they are.
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    return Dialog::event(event);
}

void WorkloadF::Chart_WeekPressed(int week)
{
    // The index is kept even when out of range, so a later Refresh tries it again against the new
    // weeks.
    m_week = week;
    WeekList->clear();
    // An index outside the chart's weeks, such as -1, leaves the list empty.
    if (week < 0 || week >= int(Chart->Weeks().size()))
        return;
    const MainM::WorkloadWeek& chosen = Chart->Weeks()[size_t(week)];
    // The chart's style of date throughout the window, in the user's words.
    const auto shown = [](const QDate& date) {
        return QLocale().toString(date, QStringLiteral("d MMM yyyy"));
    };
    // %n takes the project count, so a translation can pick the plural form; %3 adds the clash
    // note only for clash weeks.
    WeekLbl->setText(
        tr("Week of %1: %n deadline(s), %2 of them heavy%3", nullptr, int(chosen.projects.size()))
            .arg(shown(chosen.monday))
            .arg(chosen.heavy)
            .arg(chosen.clash ? tr(" (a clash)") : QString()));
    for (const auto& project : chosen.projects) {
        const QString weighting = MainM::WeightingText(project->Weighting);
        // A row reads date · name · subject, with a fourth part only when WeightingText is
        // non-empty.
        auto* row = new QListWidgetItem(
            QStringLiteral("%1  ·  %2  ·  %3%4")
                .arg(shown(MainM::DateOfDayNumber(project->DueDate)),
                     MainM::ExpandStr(project->PName), MainM::ExpandStr(project->Subject),
                     weighting.isEmpty() ? QString() : QStringLiteral("  ·  ") + weighting),
            WeekList);
        // The project's ID is stored on the row and read back as qint16 when the row is activated.
        row->setData(Qt::UserRole, project->ID);
    }
}

void WorkloadF::WeekList_Activated(QListWidgetItem* item)
{
    MainM::EditProject(qint16(item->data(Qt::UserRole).toInt()));
    // After the editor returns, the view is rebuilt only if the window still exists, since
    // s_window reads null once the window has been closed and deleted.
    if (s_window)
        Refresh();
}

void WorkloadF::Thresholds_Change()
{
    // Each spin change saves all three thresholds at once and redraws the chart with clashes
    // worked out from them.
    MainM::Clashes = {DeadlinesSpn->value(), HeavySpn->value(), HeavyWeightSpn->value()};
    MainM::SaveViewFile();
    Refresh();
}

void WorkloadF::SaveBut_Action()
{
    QString path = platform::ChooseFileToSave(
        {tr("Save as image"), tr("Where should the picture go?"),
         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
         tr("PNG image (*.png)"), tr("Workload.png")});
    if (path.isEmpty())
        return;
    // The extension is added only when missing: "Workload" becomes "Workload.png", while
    // "chart.PNG" is left as it is.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    // grab paints the chart widget into a pixmap, which is saved as PNG; a failed write is
    // reported with the path in native separators.
    if (!Chart->grab().save(path, "PNG"))
        platform::ShowMessage(
            tr("Duetide could not write \"%1\".").arg(QDir::toNativeSeparators(path)));
}
