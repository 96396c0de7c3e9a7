// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarLinksBox.h"

#include "CalendarFetch.h"
#include "Calendars.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "platform/Dialogs.h"
#include "widgets/Controls.h"

#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {

// In the dates' style of the calendar windows, which show due dates as the
// planner stores them: 13-Dec-2026 16:05.
QString ShownMoment(const QDateTime& moment)
{
    // The stored moment is in UTC, as NoteRead sets it, so it is turned to local time first;
    // otherwise a read just after midnight could show the day before.
    const QDateTime local = moment.toLocalTime();
    return MainM::CDate(MainM::DayNumberOf(local.date())) + u' '
           + QLocale().toString(local.time(), QLocale::ShortFormat);
}

} // namespace

// The list takes all but a 90-pixel column on the right, where the two 84-pixel buttons stand one
// above the other. In the export window's 400 by 116 box, the list is 310 wide and the buttons
// start at x 316.
CalendarLinksBox::CalendarLinksBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent)
    , LinksList(Placed(new QListWidget(this), "LinksList",
                       {0, 0, geometry.width() - 90, geometry.height()}))
    , RemoveBut(Placed(new QPushButton(tr("Remove"), this), "RemoveBut",
                       {geometry.width() - 84, 0, 84, 22}))
    , RefreshBut(Placed(new QPushButton(tr("Refresh Now"), this), "RefreshBut",
                        {geometry.width() - 84, 26, 84, 22}))
{
    setObjectName(QStringLiteral("LinksBox"));
    setGeometry(geometry);
    // Not auto-default, so Enter still goes to the window's own default button and does not remove
    // or read a link.
    RemoveBut->setAutoDefault(false);
    RefreshBut->setAutoDefault(false);
    connect(RemoveBut, &QPushButton::clicked, this, &CalendarLinksBox::RemoveBut_Action);
    connect(RefreshBut, &QPushButton::clicked, this, &CalendarLinksBox::RefreshBut_Action);
    connect(LinksList, &QListWidget::currentRowChanged, this, &CalendarLinksBox::Selected);
    Refresh();
}

// The rows are rebuilt in the order of CalendarLinks, so a row number is also the link's index
// there; removing and reading again both rely on this.
void CalendarLinksBox::Refresh()
{
    LinksList->clear();
    for (const MainM::CalendarLink& link : MainM::CalendarLinks) {
        const bool kept = link.kind == MainM::CalendarLink::Kind::KeptExport;
        const QString subject =
            link.subject.isEmpty() ? tr("all subjects") : MainM::ExpandStr(link.subject);
        // A kept export shows its whole path and subject; a subscription shows only what
        // ShownAddress gives of its address.
        QString text = kept ? tr("Written at every change: %1 (%2)")
                                  .arg(QDir::toNativeSeparators(link.address), subject)
                            : tr("Read every day: %1").arg(MainM::ShownAddress(link.address));
        if (!kept)
            text += u' '
                    + (link.lastRead.isValid()
                           ? tr("(last read %1)").arg(ShownMoment(link.lastRead))
                           : tr("(not read yet)"));
        auto* item = new QListWidgetItem(text, LinksList);
        // The last problem goes only in the tooltip, on a line of its own.
        item->setToolTip(link.lastProblem.isEmpty() ? text : text + u'\n' + link.lastProblem);
    }
    // The buttons follow whatever row is current after the rebuild.
    const int row = LinksList->currentRow();
    Selected(row);
    // The placeholder comes after the buttons are set, and the list is disabled, so it can never
    // stand for a link: with no links, row 0 fails the size check in Selected.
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

void CalendarLinksBox::Selected(int row)
{
    const bool link = row >= 0 && row < int(MainM::CalendarLinks.size());
    // While any subscription is being read again, both buttons stay off, so the rows cannot shift
    // under the row that the finished read selects again.
    RemoveBut->setEnabled(link && m_reading == 0);
    // Only a subscription can be read now; a kept export is written, not read.
    RefreshBut->setEnabled(link && m_reading == 0
                           && MainM::CalendarLinks[size_t(row)].kind
                                  == MainM::CalendarLink::Kind::Subscription);
}

void CalendarLinksBox::RefreshBut_Action()
{
    const int row = LinksList->currentRow();
    if (row < 0 || row >= int(MainM::CalendarLinks.size()))
        return;
    // Counted before Selected, so the buttons turn grey at once.
    ++m_reading;
    Selected(row);
    MainM::RefreshSubscription(
        MainM::CalendarLinks[size_t(row)], this, [this] { Q_EMIT ProjectsChanged(); },
        platform::ShowNotice,
        [this, row] {
            // The rebuild shows the new time of reading or the new problem, and the row chosen at
            // the click is chosen again.
            --m_reading;
            Refresh();
            LinksList->setCurrentRow(row);
        });
}
