// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace MainM {

// Installs Qt's own catalogue and then the planner's; each translator is a child of the
// application object, so it lasts as long as the application does.
void UseUsersLanguage(QCoreApplication& application)
{
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // English has a catalogue too, for its plural forms ("1 project").
    auto* ownTexts = new QTranslator(&application);
    // Tries the catalogue for the user's locale from the resources first and falls back to the
    // English one; when neither loads, nothing is installed and the source texts show.
    if (ownTexts->load(QLocale(), QStringLiteral("duetide"), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))
        || ownTexts->load(QStringLiteral(":/i18n/duetide_en")))
        QCoreApplication::installTranslator(ownTexts);
}

} // namespace MainM
