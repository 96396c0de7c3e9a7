// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredText.h"

namespace MainM {

// Each CR, LF or CR LF pair becomes one "|" and each double quote becomes two apostrophes, so
// "a\r\nb" and "a\nb" both store as "a|b"; every other character is kept as it is.
QString CompStr(const QString& text)
{
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            // A CR LF pair is one line break.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            stored += QLatin1Char('|');
        } else if (c == QLatin1Char('\n')) {
            stored += QLatin1Char('|');
        } else if (c == QLatin1Char('"')) {
            stored += QLatin1String("''");
        } else {
            stored += c;
        }
    }
    return stored;
}

QString OutsideText(const QString& text)
{
    // Line breaks are restored first, then each pair of apostrophes becomes one double quote.
    return ExpandStr(text).replace(QStringLiteral("''"), QStringLiteral("\""));
}

QString ExpandStr(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return shown;
}

} // namespace MainM
