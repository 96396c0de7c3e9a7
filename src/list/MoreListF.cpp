// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoreListF.h"

#include "editors/ProjectEditing.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "widgets/Controls.h"

#include <QListWidget>

MoreListF::MoreListF(const QList<qint16>& projects, const QString& title)
    : Dialog(title, {360, 300}, CloseBox::Shown)
    , ProjectList(Placed(new QListWidget(this), "ProjectList", {6, 6, 348, 288}))
{
    // Rows keep the order of the given IDs; an ID with no project is skipped.
    for (const qint16 id : projects) {
        const std::shared_ptr<ProjectDef> project = MainM::FindProject(id);
        if (!project)
            continue;
        auto* row = new QListWidgetItem(
            QStringLiteral("%1\t%2 (%3)")
                .arg(MainM::CDate(project->DueDate), project->PName, project->Subject),
            ProjectList);
        // Keeping the ID in the row lets the choice be read back without parsing the text.
        row->setData(Qt::UserRole, id);
    }
    // The first row is current, so Enter chooses it at once; an empty list has no current item.
    ProjectList->setCurrentRow(0);
    connect(ProjectList, &QListWidget::itemActivated, this, &MoreListF::ProjectList_Activated);
    CentreOnScreen();
}

void MoreListF::Choose(const QList<qint16>& projects, const QString& title)
{
    MoreListF list(projects, title);
    // Only activating a row accepts; closing the dialog, or having no current item, opens nothing.
    if (list.exec() != QDialog::Accepted || !list.ProjectList->currentItem())
        return;
    // The editor opens after the list has closed, while the dialog object still lives until Choose
    // returns.
    MainM::EditProject(qint16(list.ProjectList->currentItem()->data(Qt::UserRole).toInt()));
}

void MoreListF::ProjectList_Activated()
{
    accept();
}
