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
bool firstTaken = false;
// Asked of the service, not yet answered: not asked for again meanwhile.
std::vector<QString> asked;

void FirstLook()
{
    if (!notifier || firstTaken)
        return;
    firstTaken = true;
    CheckReminders();
}

// Remembered once the service took them; else asked for again at the
// next look (a notification service may start after the planner).
void Answered(const std::vector<Reminder>& given, bool shown)
{
    for (const Reminder& reminder : given)
        std::erase(asked, reminder.key);
    if (!shown)
        return;
    ShownReminders = StillRelevant(ShownReminders);
    for (const Reminder& reminder : given)
        ShownReminders.push_back(reminder.key);
    SaveRemindersFile();
}

} // namespace

void ReadyForReminders()
{
    FirstLook();
}

void StartReminders(QObject* owner, ReminderOpener open, std::chrono::milliseconds wait)
{
    LoadRemindersFile();
    delete notifier;
    notifier = new DesktopNotifier(owner);
    asked.clear();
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
    firstTaken = false;
    QTimer::singleShot(wait, owner, FirstLook);
}

void CheckReminders()
{
    if (!notifier)
        return;
    checkedDay = DayNumberOf(platform::CurrentDate());
    checkedAt = QDateTime::currentDateTimeUtc();
    std::vector<QString> known = ShownReminders;
    known.insert(known.end(), asked.begin(), asked.end());
    const std::vector<Reminder> due = DueReminders(checkedDay, Reminding, known);
    for (const Reminder& reminder : due)
        asked.push_back(reminder.key);
    if (due.size() > MostSeparateReminders) {
        notifier->ShowSummary(SummaryOf(due), [due](bool shown) { Answered(due, shown); });
        return;
    }
    for (const Reminder& reminder : due)
        notifier->Show(reminder, [reminder](bool shown) { Answered({reminder}, shown); });
}

} // namespace MainM
