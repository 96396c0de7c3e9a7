// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarLinksBox.h"

#include "CalendarFetch.h"
#include "Calendars.h"
#include "model/StoredText.h"
#include "widgets/Controls.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

CalendarLinksBox::CalendarLinksBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent)
    , LinksList(Placed(new QListWidget(this), "LinksList",
                       {0, 0, geometry.width() - 90, geometry.height()}))
    , RemoveBut(Placed(new QPushButton(tr("Remove"), this), "RemoveBut",
                       {geometry.width() - 84, 0, 84, 22}))
{
    setObjectName(QStringLiteral("LinksBox"));
    setGeometry(geometry);
    RemoveBut->setAutoDefault(false);
    connect(RemoveBut, &QPushButton::clicked, this, &CalendarLinksBox::RemoveBut_Action);
    connect(LinksList, &QListWidget::currentRowChanged, this,
            [this](int row) { RemoveBut->setEnabled(row >= 0); });
    Refresh();
}

void CalendarLinksBox::Refresh()
{
    LinksList->clear();
    for (const MainM::CalendarLink& link : MainM::CalendarLinks) {
        const bool kept = link.kind == MainM::CalendarLink::Kind::KeptExport;
        const QString subject = link.subject.isEmpty() ? tr("all subjects") : MainM::ExpandStr(link.subject);
        QString text = kept ? tr("Written at every change: %1 (%2)")
                                  .arg(QDir::toNativeSeparators(link.address), subject)
                            : tr("Read every day: %1").arg(MainM::ShownAddress(link.address));
        auto* item = new QListWidgetItem(text, LinksList);
        item->setToolTip(link.lastProblem.isEmpty() ? text : text + u'\n' + link.lastProblem);
    }
    RemoveBut->setEnabled(false);
    if (LinksList->count() == 0)
        new QListWidgetItem(tr("No calendars kept in step yet"), LinksList);
    LinksList->setEnabled(!MainM::CalendarLinks.empty());
}

void CalendarLinksBox::RemoveBut_Action()
{
    const int row = LinksList->currentRow();
    if (row < 0 || row >= int(MainM::CalendarLinks.size()))
        return;
    MainM::RemoveLink(MainM::CalendarLinks[size_t(row)]);
    Refresh();
}
