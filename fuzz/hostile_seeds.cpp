// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each of the tests' hostile calendars as a file into the folder
// given, as seeds for the calendar fuzzer.
#include "support/HostileCalendars.h"

#include <QDir>
#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int n = 0;
    for (const HostileCalendar& calendar : HostileCalendars()) {
        QFile file(folder.filePath(QStringLiteral("hostile-%1.ics").arg(n++)));
        if (!file.open(QIODevice::WriteOnly) || file.write(calendar.bytes) != calendar.bytes.size())
            return 1;
    }
    return 0;
}
