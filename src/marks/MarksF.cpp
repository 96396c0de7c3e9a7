// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarksF.h"

#include "Marks.h"

#include "archive/Archive.h"
#include "model/StoredText.h"
#include "model/Wording.h"
#include "store/MarksFile.h"
#include "widgets/Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// With WA_DeleteOnClose, closing deletes the window and this pointer reads null, so the next Show
// builds a new one.
QPointer<MarksF> MarksF::s_window;

using namespace MainM;

namespace {

// ColumnCount follows the last column and gives the table its number of columns.
enum Column { SubjectCol, AverageCol, OpenCol, TargetCol, NeededCol, ColumnCount };

// Only the target cells are made editable; the rest can be selected but not typed into.
QTableWidgetItem* Cell(const QString& text, bool editable = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

MarksF* MarksF::Show()
{
    if (!s_window)
        s_window = new MarksF;
    // Refreshed on every Show, so bringing forward an open window also shows the current marks and
    // targets.
    s_window->Refresh();
    return BringForward(s_window.data());
}

MarksF::MarksF()
    : Dialog(tr("Marks"), {600, 340}, CloseBox::Shown)
    , StandingTbl(Placed(new QTableWidget(this), "StandingTbl", {10, 10, 580, 230}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {506, 306, 84, 24}))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* legend = AddLabel(
        "LegendLbl",
        tr("The average weighs each mark by its project's weighting. Open is the weighting "
           "not marked yet; Needed is what the open work must average to reach the target. "
           "Type a target in its column; mark a project in its editor or in Delivered work."),
        {10, 246, 580, 54});
    legend->setWordWrap(true);
    StandingTbl->setColumnCount(ColumnCount);
    StandingTbl->setHorizontalHeaderLabels(
        {tr("Subject"), tr("Average"), tr("Open"), tr("Target"), tr("Needed")});
    StandingTbl->verticalHeader()->hide();
    StandingTbl->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    StandingTbl->horizontalHeader()->setSectionResizeMode(SubjectCol, QHeaderView::Stretch);
    StandingTbl->setSelectionMode(QAbstractItemView::SingleSelection);
    CloseBut->setDefault(true);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(StandingTbl, &QTableWidget::itemChanged, this, &MarksF::StandingTbl_Changed);
}

void MarksF::Refresh()
{
    // Each setItem below emits itemChanged; the flag makes StandingTbl_Changed ignore these, so
    // that filling the table is not taken for targets being typed.
    m_filling = true;
    // The archive's projects stand in as the delivered work, beside the open ones in the table.
    const std::vector<SubjectStanding> standings = AllStandings(ReadArchive().projects);
    StandingTbl->setRowCount(int(standings.size()));
    for (int row = 0; row < int(standings.size()); ++row) {
        const auto& [subject, standing] = standings[size_t(row)];
        // The average is rounded to tenths to be shown like a mark: 78.46 becomes 784.6, then 785,
        // shown as 78.5.
        QString average =
            standing.average ? MarkText(Tenths(qRound(*standing.average * 10))) : QString();
        // When there is no weighted average, the count of unweighted marks stands alone, as in
        // "and 2 unweighted marks".
        if (standing.unweightedMarks > 0)
            average += (average.isEmpty() ? QString() : QStringLiteral(" "))
                       + tr("and %n unweighted mark(s)", nullptr, standing.unweightedMarks);
        StandingTbl->setItem(row, SubjectCol, Cell(subject));
        StandingTbl->setItem(row, AverageCol, Cell(average));
        StandingTbl->setItem(row, OpenCol, Cell(PercentText(standing.open)));
        StandingTbl->setItem(row, TargetCol,
                             Cell(standing.target ? MarkText(*standing.target) : QString(), true));
        StandingTbl->setItem(row, NeededCol, Cell(NeededText(standing)));
    }
    m_filling = false;
}

void MarksF::StandingTbl_Changed(QTableWidgetItem* item)
{
    if (m_filling || item->column() != TargetCol)
        return;
    // The shown subject is turned back into stored form with CompStr before it is used to set the
    // target.
    const QString subject = CompStr(StandingTbl->item(item->row(), SubjectCol)->text());
    const QString typed = item->text().trimmed();
    const std::optional<Tenths> target = ReadMark(typed);
    // An empty cell clears the target and a readable one sets it, each saved at once; anything
    // else is left unsaved. The table is then rebuilt through a queued call, after this handler
    // returns, because rebuilding replaces the very item being handled.
    if (typed.isEmpty() || target) {
        SetTarget(subject, typed.isEmpty() ? std::nullopt : target);
        SaveMarksFile();
    }
    // Shown as read, or as it was when it does not read as a per cent.
    QMetaObject::invokeMethod(this, &MarksF::Refresh, Qt::QueuedConnection);
}
