// SPDX-License-Identifier: GPL-3.0-or-later
// The hostile calendars of the tests, each read and planned as an import
// into an empty store in a process of its own: the wall time and the peak
// memory of each, against the goal of 2 s and 200 MB.
#include "calendar/CalendarImport.h"
#include "calendar/ImportPlan.h"
#include "model/DayNumbers.h"
#include "support/HostileCalendars.h"

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main()
{
    const QDate today(2026, 12, 12);
    std::printf("%-56s %9s %9s  %s\n", "calendar", "seconds", "peak MB", "outcome");
    for (const HostileCalendar& calendar : HostileCalendars()) {
        int result[2];
        if (::pipe(result) != 0)
            return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            QElapsedTimer clock;
            clock.start();
            const MainM::CalendarReading reading = MainM::ReadCalendar(calendar.bytes, today);
            const MainM::ImportPlan plan =
                MainM::PlanImport(reading, QStringLiteral("bench"), QStringLiteral("Imported"),
                                  MainM::DayNumberOf(today), false);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            const QByteArray line =
                QByteArray::number(seconds, 'f', 3) + ' '
                + (reading.error.isEmpty()
                       ? QByteArray::number(qsizetype(plan.candidates.size())) + " items"
                       : "refused: " + reading.error.toUtf8());
            [[maybe_unused]] const ssize_t written =
                ::write(result[1], line.constData(), size_t(line.size()));
            ::_exit(0);
        }
        ::close(result[1]);
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(result[0]);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        const qsizetype space = said.indexOf(' ');
        std::printf("%-56s %9s %9.1f  %s\n", qPrintable(calendar.name),
                    said.left(space).constData(), double(usage.ru_maxrss) / 1024.0,
                    said.mid(space + 1).constData());
    }
    return 0;
}
