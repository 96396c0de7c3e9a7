// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace platform {

// Today's local date; a test may pin it (an invalid date returns to the
// system clock).
QDate CurrentDate();
void SetCurrentDate(const QDate& date);

} // namespace platform
