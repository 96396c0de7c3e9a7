// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderClock.h"

#include "DesktopNotifier.h"
#include "Reminders.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "store/RemindersFile.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace MainM {

namespace {

QPointer<DesktopNotifier> notifier;
qint32 checkedDay = 0;
QDateTime checkedAt;

} // namespace

void StartReminders(QObject* owner, std::function<void(qint16)> open)
{
    LoadRemindersFile();
    delete notifier;
    notifier = new DesktopNotifier(owner);
    notifier->OnOpen(std::move(open));
    // A minute's look at the clock catches a new day soon after midnight.
    auto* clock = new QTimer(owner);
    clock->setInterval(std::chrono::minutes(1));
    QObject::connect(clock, &QTimer::timeout, [] {
        if (DayNumberOf(platform::CurrentDate()) != checkedDay
            || checkedAt.secsTo(QDateTime::currentDateTimeUtc()) >= 3600)
            CheckReminders();
    });
    clock->start();
    QTimer::singleShot(0, owner, CheckReminders);
}

void CheckReminders()
{
    if (!notifier)
        return;
    checkedDay = DayNumberOf(platform::CurrentDate());
    checkedAt = QDateTime::currentDateTimeUtc();
    for (const Reminder& reminder : DueReminders(checkedDay, Reminding, ShownReminders)) {
        notifier->Show(reminder, [key = reminder.key] {
            ShownReminders = StillRelevant(ShownReminders);
            ShownReminders.push_back(key);
            SaveRemindersFile();
        });
    }
}

} // namespace MainM
