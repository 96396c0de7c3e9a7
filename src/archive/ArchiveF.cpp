// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveF.h"

#include "Archive.h"
#include "list/DisplayList.h"
#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "widgets/Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

QPointer<ArchiveF> ArchiveF::s_window;

// Keeps one window at a time: reuses the open one, else builds a new one, which reads the archive
// afresh in its constructor.
ArchiveF* ArchiveF::Show()
{
    if (!s_window)
        s_window = new ArchiveF;
    return BringForward(s_window.data());
}

ArchiveF::ArchiveF()
    : Dialog(tr("Delivered work"), {520, 400}, CloseBox::Shown)
    , FilterTxt(Placed(new QLineEdit(this), "FilterTxt", {10, 10, 500, 24}))
    , ProjectsList(Placed(new QTreeWidget(this), "ProjectsList", {10, 40, 500, 290}))
    , StatusLbl(AddLabel("StatusLbl", QString(), {10, 334, 500, 20}))
    , MarkTxt(Placed(new QLineEdit(this), "MarkTxt", {58, 366, 90, 24}))
    , RestoreBut(Placed(new QPushButton(tr("Restore"), this), "RestoreBut", {326, 366, 90, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {422, 366, 88, 24}))
{
    // Deleted when closed, which clears the QPointer s_window so the next Show builds a new
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    FilterTxt->setPlaceholderText(tr("Filter by name or subject"));
    FilterTxt->setClearButtonEnabled(true);
    ProjectsList->setHeaderLabels(
        {tr("Project"), tr("Subject"), tr("Due"), tr("Weighting"), tr("Mark")});
    AddLabel("MarkLbl", tr("Mark:"), {10, 366, 46, 24});
    MarkTxt->setPlaceholderText(tr("not marked"));
    // Stays disabled until a row is selected, since the mark it edits belongs to the selected
    // project.
    MarkTxt->setEnabled(false);
    ProjectsList->setRootIsDecorated(false);
    ProjectsList->header()->setStretchLastSection(false);
    ProjectsList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns 1 to 4 fit their contents; the project name in column 0 takes the rest of the width.
    for (int column = 1; column < 5; ++column)
        ProjectsList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Keeps Restore from becoming the dialog's default button, which Enter would otherwise press.
    RestoreBut->setAutoDefault(false);
    connect(FilterTxt, &QLineEdit::textChanged, this, &ArchiveF::FilterTxt_TextChange);
    connect(ProjectsList, &QTreeWidget::itemSelectionChanged, this, &ArchiveF::Selection_Change);
    connect(MarkTxt, &QLineEdit::editingFinished, this, &ArchiveF::MarkTxt_Finished);
    // Activating a row (a double-click or Enter) restores it, the same as the Restore button.
    connect(ProjectsList, &QTreeWidget::itemActivated, this, &ArchiveF::RestoreBut_Action);
    connect(RestoreBut, &QPushButton::clicked, this, &ArchiveF::RestoreBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::close);
    Open();
}

void ArchiveF::Open()
{
    CentreOnScreen();
    // m_archive comes newest first and each delivery once; on a read error it is empty.
    const MainM::ArchiveReading reading = MainM::ReadArchive();
    m_archive = reading.projects;
    // A read error is reported before the empty case; when there are projects, the label is left
    // as it is.
    if (!reading.error.isEmpty())
        StatusLbl->setText(tr("The archive cannot be read: %1.").arg(reading.error));
    else if (m_archive.empty())
        StatusLbl->setText(tr("Nothing delivered yet."));
    FilterTxt_TextChange();
}

void ArchiveF::FilterTxt_TextChange()
{
    // The rows are rebuilt from scratch on each change of the filter.
    ProjectsList->clear();
    for (size_t i = 0; i < m_archive.size(); ++i) {
        const ProjectDef& project = *m_archive[i];
        if (!MainM::MatchesFilter(project, FilterTxt->text()))
            continue;
        const std::optional<MainM::Tenths> mark = MainM::MarkOf(project.ID);
        auto* row = new QTreeWidgetItem(
            ProjectsList, {MainM::ExpandStr(project.PName), MainM::ExpandStr(project.Subject),
                           MainM::CDate(project.DueDate), MainM::WeightingText(project.Weighting),
                           mark ? MainM::MarkText(*mark) : QString()});
        // Each row keeps its index into m_archive, so filtered rows still map back: with entries 0
        // and 1 filtered out, the first row holds 2.
        row->setData(0, Qt::UserRole, qulonglong(i));
    }
    // The list was just cleared, so nothing is selected and there is nothing to restore.
    RestoreBut->setEnabled(false);
}

// The first selected row, through its stored index, or null when nothing is selected.
const ProjectDef* ArchiveF::Selected() const
{
    const QList<QTreeWidgetItem*> chosen = ProjectsList->selectedItems();
    return chosen.isEmpty()
               ? nullptr
               : m_archive[size_t(chosen.first()->data(0, Qt::UserRole).toULongLong())].get();
}

void ArchiveF::Selection_Change()
{
    const ProjectDef* project = Selected();
    RestoreBut->setEnabled(project);
    MarkTxt->setEnabled(project);
    // An unmarked project leaves the field empty so that its placeholder shows.
    const std::optional<MainM::Tenths> mark = project ? MainM::MarkOf(project->ID) : std::nullopt;
    MarkTxt->setText(mark ? MainM::MarkText(*mark) : QString());
}

// editingFinished also fires when the field loses focus, so this runs even when nothing was typed.
void ArchiveF::MarkTxt_Finished()
{
    const ProjectDef* project = Selected();
    if (!project)
        return;
    const QString typed = MarkTxt->text().trimmed();
    const std::optional<MainM::Tenths> mark = MainM::ReadMark(typed);
    // Empty text clears the mark; text that is not a mark, such as "abc", only gets a message and
    // changes nothing.
    if (!typed.isEmpty() && !mark) {
        StatusLbl->setText(tr("A mark is a per cent from 0 to 100, such as 78.5."));
        return;
    }
    // An unchanged mark is not saved again, for example when focus merely leaves the field.
    if (MainM::MarkOf(project->ID) == mark)
        return;
    MainM::SetMark(*project, mark);
    MainM::SaveMarksFile();
    // Only the Mark column of the selected row is updated, so the list and its selection stay as
    // they are.
    ProjectsList->selectedItems().first()->setText(4, mark ? MainM::MarkText(*mark) : QString());
    StatusLbl->setText(
        mark ? tr("\"%1\" marked %2.").arg(MainM::ExpandStr(project->PName), MainM::MarkText(*mark))
             : tr("\"%1\" has no mark.").arg(MainM::ExpandStr(project->PName)));
}

void ArchiveF::RestoreBut_Action()
{
    const QList<QTreeWidgetItem*> chosen = ProjectsList->selectedItems();
    if (chosen.isEmpty())
        return;
    const ProjectDef& delivered =
        *m_archive[size_t(chosen.first()->data(0, Qt::UserRole).toULongLong())];
    // A delivery with an open copy holding the same fields is not brought back a second time.
    if (MainM::RestoredCopy(delivered)) {
        StatusLbl->setText(
            tr("\"%1\" is on the list already.").arg(MainM::ExpandStr(delivered.PName)));
        return;
    }
    if (!MainM::RoomForProjects(1)) {
        StatusLbl->setText(tr("\"%1\" cannot be brought back: %2.")
                               .arg(MainM::ExpandStr(delivered.PName), MainM::NoRoomForProjects()));
        return;
    }
    // RestoreProject adds the entry and moves the mark to the new ID; the list is then rebuilt and
    // both files are saved, projects and marks.
    MainM::RestoreProject(delivered);
    MainM::DisplayList();
    MainM::SaveProjects();
    MainM::SaveMarksFile();
    StatusLbl->setText(
        tr("\"%1\" is on the list again, as Complete.").arg(MainM::ExpandStr(delivered.PName)));
}
