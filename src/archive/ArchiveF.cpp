// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveF.h"

#include "Archive.h"
#include "list/DisplayList.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "store/ProjectsFile.h"
#include "widgets/Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

QPointer<ArchiveF> ArchiveF::s_window;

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
    , RestoreBut(Placed(new QPushButton(tr("Restore"), this), "RestoreBut", {326, 366, 90, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {422, 366, 88, 24}))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    FilterTxt->setPlaceholderText(tr("Filter by name or subject"));
    FilterTxt->setClearButtonEnabled(true);
    ProjectsList->setHeaderLabels({tr("Project"), tr("Subject"), tr("Due"), tr("Weighting")});
    ProjectsList->setRootIsDecorated(false);
    ProjectsList->header()->setStretchLastSection(false);
    ProjectsList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        ProjectsList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    RestoreBut->setAutoDefault(false);
    connect(FilterTxt, &QLineEdit::textChanged, this, &ArchiveF::FilterTxt_TextChange);
    connect(ProjectsList, &QTreeWidget::itemSelectionChanged, this,
            [this] { RestoreBut->setEnabled(!ProjectsList->selectedItems().isEmpty()); });
    connect(ProjectsList, &QTreeWidget::itemActivated, this, &ArchiveF::RestoreBut_Action);
    connect(RestoreBut, &QPushButton::clicked, this, &ArchiveF::RestoreBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::close);
    Open();
}

void ArchiveF::Open()
{
    CentreOnScreen();
    const MainM::ArchiveReading reading = MainM::ReadArchive();
    m_archive = reading.projects;
    if (!reading.error.isEmpty())
        StatusLbl->setText(tr("The archive cannot be read: %1.").arg(reading.error));
    else if (m_archive.empty())
        StatusLbl->setText(tr("Nothing delivered yet."));
    FilterTxt_TextChange();
}

void ArchiveF::FilterTxt_TextChange()
{
    ProjectsList->clear();
    for (size_t i = 0; i < m_archive.size(); ++i) {
        const ProjectDef& project = *m_archive[i];
        if (!MainM::MatchesFilter(project, FilterTxt->text()))
            continue;
        auto* row = new QTreeWidgetItem(
            ProjectsList,
            {MainM::ExpandStr(project.PName), MainM::ExpandStr(project.Subject),
             MainM::CDate(project.DueDate), MainM::ResolveWeighting(project.Weighting).trimmed()});
        row->setData(0, Qt::UserRole, qulonglong(i));
    }
    RestoreBut->setEnabled(false);
}

void ArchiveF::RestoreBut_Action()
{
    const QList<QTreeWidgetItem*> chosen = ProjectsList->selectedItems();
    if (chosen.isEmpty())
        return;
    const ProjectDef& delivered =
        *m_archive[size_t(chosen.first()->data(0, Qt::UserRole).toULongLong())];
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
    MainM::RestoreProject(delivered);
    MainM::DisplayList();
    MainM::SaveProjects();
    StatusLbl->setText(
        tr("\"%1\" is on the list again, as Complete.").arg(MainM::ExpandStr(delivered.PName)));
}
