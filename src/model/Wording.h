// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The short texts a strip shows: the time left and the weighting; and the
// names of the classes.
namespace MainM {

// Worded as DaysView says: days, weeks and days, or weeks from the
// DaysViewDays threshold on.
QString ResolveDays(qint16 days);
// "10%", "?" when not known yet, nothing for no weighting.
QString ResolveWeighting(qint32 weighting);
// "Normal", "Important", "Urgent", "Complete" or "Delivered"; nothing for a
// class code no file should hold.
QString ClassName(qint16 classV);

} // namespace MainM
