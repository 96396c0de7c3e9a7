// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoreListF.h"

#include "editors/ProjectEditing.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "widgets/Controls.h"

#include <QListWidget>

MoreListF::MoreListF(const QList<qint32>& projects, const QString& title)
    : Dialog(title, {360, 300}, CloseBox::Shown)
    , ProjectList(Placed(new QListWidget(this), "ProjectList", {6, 6, 348, 288}))
    , m_projects(projects)
{
    for (const qint32 index : projects) {
        const ProjectDef& project = *MainM::Projects[size_t(index)];
        ProjectList->addItem(QStringLiteral("%1\t%2 (%3)").arg(
            MainM::CDate(project.DueDate), project.PName, project.Subject));
    }
    ProjectList->setCurrentRow(0);
    connect(ProjectList, &QListWidget::itemActivated, this, &MoreListF::ProjectList_Activated);
    CentreOnScreen();
}

void MoreListF::Choose(const QList<qint32>& projects, const QString& title)
{
    MoreListF list(projects, title);
    if (list.exec() != QDialog::Accepted)
        return;
    // Nothing rebuilt the list while this one was up: the index still holds.
    MainM::EditProject(projects.value(list.ProjectList->currentRow(), -1));
}

void MoreListF::ProjectList_Activated()
{
    accept();
}
