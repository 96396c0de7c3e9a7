// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wording.h"

#include "Records.h"
#include "Tables.h"
#include "model/Tr.h"

#include <QLocale>

#include <cstdlib>

namespace MainM {

QString ResolveDays(qint16 days)
{
    const int magnitude = std::abs(int(days));
    // Whole weeks, truncated toward zero: with DaysViewDays 14, 20 days give "2 Weeks" and -20
    // days give "-2 Weeks".
    if (DaysView == 2 && magnitude >= DaysViewDays) {
        const int weeks = days / 7;
        return QString::number(weeks) + (std::abs(weeks) == 1 ? tr(" Week") : tr(" Weeks"));
    }
    if (DaysView == 1 && magnitude >= 7) {
        // Division and remainder both keep the sign: 17 gives "2 W  3 D", and -9 gives "-1 W  -2
        // D".
        return QString::number(days / 7) + tr(" W  ") + QString::number(days % 7) + tr(" D");
    }
    if (days == 0)
        return tr("Today");
    // Reached in mode 0, below 7 days in mode 1, or below the threshold in mode 2; both 1 and -1
    // take " Day".
    return QString::number(days) + (magnitude == 1 ? tr(" Day") : tr(" Days"));
}

QString ResolveWeighting(qint32 weighting)
{
    if (weighting >= 0)
        return QString::number(weighting) + QLatin1Char('%');
    if (weighting == WeightingNone)
        return {};
    // Any negative code other than WeightingNone, WeightingUnknown included, shows "?".
    return QStringLiteral("?");
}

QString PercentText(double value, int decimals)
{
    return tr("%1%", "a per cent").arg(QLocale().toString(value, 'f', decimals));
}

QString WeightingText(qint32 weighting)
{
    return weighting >= 0 ? PercentText(weighting) : ResolveWeighting(weighting);
}

QString ClassName(qint16 classV)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("MainM", "Normal"), QT_TRANSLATE_NOOP("MainM", "Important"),
        QT_TRANSLATE_NOOP("MainM", "Urgent"), QT_TRANSLATE_NOOP("MainM", "Complete"),
        QT_TRANSLATE_NOOP("MainM", "Delivered")};
    // Codes outside 0 to 4 give empty text, so the array is only indexed within its five names.
    return classV >= 0 && classV <= ClassDelivered
               ? QCoreApplication::translate("MainM", names[classV])
               : QString();
}

} // namespace MainM
