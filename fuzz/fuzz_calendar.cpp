// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a calendar: the reader either refuses them with a reason or
// gives dated items, each with an identity, and never both.
#include "calendar/CalendarImport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MainM::CalendarReading reading = MainM::ReadCalendar(bytes, QDate(2026, 12, 12));
    if (reading.error.isEmpty() == reading.items.empty())
        std::abort();
    for (const MainM::CalendarItem& item : reading.items) {
        if (item.uid.isEmpty() || !item.due.isValid())
            std::abort();
    }
    return 0;
}
