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
// A per cent as the user's language writes it, for the windows beside the
// strips: "20%", "20 %" in German and French.
QString PercentText(double value, int decimals = 0);
// A weighting worded by PercentText; "?" or nothing as ResolveWeighting.
QString WeightingText(qint32 weighting);
// "Normal", "Important", "Urgent", "Complete" or "Delivered"; nothing for a
// class code no file should hold.
QString ClassName(qint16 classV);

} // namespace MainM
