// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

namespace platform {

namespace {
// Starts invalid, so CurrentDate reads the system clock until SetCurrentDate stores a valid date.
QDate pinnedDate;
}

QDate CurrentDate()
{
    return pinnedDate.isValid() ? pinnedDate : QDate::currentDate();
}

void SetCurrentDate(const QDate& date)
{
    pinnedDate = date;
}

} // namespace platform
