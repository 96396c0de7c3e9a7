// SPDX-License-Identifier: GPL-3.0-or-later
// Every test speaks as the program does: in the user's language, English
// with its plural forms where there is no catalogue.
#include "app/Languages.h"

#include <QCoreApplication>

namespace {

void UseUsersLanguage()
{
    MainM::UseUsersLanguage(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseUsersLanguage)
