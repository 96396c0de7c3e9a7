// SPDX-License-Identifier: GPL-3.0-or-later
// The hostile calendars of the tests, each read and planned as an import
// into an empty store in a process of its own: the wall time and the peak
// memory of each, against the goal of 2 s and 200 MB. Then the hostile
// feeds of the tests' server, each fetched by the program's command line:
// how long until it ended, and its peak memory, against the goal of its
// time limits and 64 MB above where it started.
#include "calendar/CalendarImport.h"
#include "calendar/ImportPlan.h"
#include "model/DayNumbers.h"
#include "support/HostileCalendars.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The largest resident size a process has had, in MB; from /proc while it runs.
double PeakMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void Feeds()
{
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(HOSTILE_SERVER)});
    QString said;
    const QRegularExpression port(QStringLiteral("port (\\d+)"));
    while (!port.match(said).hasMatch() && server.waitForReadyRead(10000))
        said += QString::fromUtf8(server.readAll());
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port.match(said).captured(1));
    QTemporaryDir machine;
    QDir().mkpath(machine.filePath(QStringLiteral("012345/Ferrowind/Duetide")));
    QDir().mkpath(machine.filePath(QStringLiteral("home")));
    QFile(machine.filePath(QStringLiteral("012345/Ferrowind/Duetide/Subjects.txt")))
        .open(QIODevice::WriteOnly);
    QFile projects(machine.filePath(QStringLiteral("012345/Ferrowind/Duetide/Projects.txt")));
    projects.open(QIODevice::WriteOnly);
    projects.write("0");
    projects.close();
    const QString program = machine.filePath(QStringLiteral("012345/duetide"));
    QFile::copy(QStringLiteral(DUETIDE_BINARY), program);
    std::printf("\n%-20s %9s %9s  %s\n", "feed", "seconds", "peak MB", "outcome");
    for (const char* path : {"ok", "drip-chunks", "endless-header", "endless-body", "huge-length",
                             "cut-body", "to-file", "redirect-loop"}) {
        QProcess duetide;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("HOME"), machine.filePath(QStringLiteral("home")));
        duetide.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        duetide.start(program, {QStringLiteral("--import-ics"), base + QLatin1String(path)});
        duetide.waitForStarted();
        double peak = 0;
        while (!duetide.waitForFinished(20))
            peak = std::max(peak, PeakMegabytes(duetide.processId()));
        std::printf("%-20s %9.3f %9.1f  %s", path, double(clock.nsecsElapsed()) / 1e9, peak,
                    (duetide.readAllStandardOutput() + duetide.readAllStandardError()).constData());
    }
    server.kill();
    server.waitForFinished();
}

} // namespace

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
    Feeds();
    return 0;
}
