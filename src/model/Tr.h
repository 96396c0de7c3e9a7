// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace MainM {

// The planner's texts outside its windows, in the user's language. With a
// count, `%n` takes it and the catalogue's plural form for it: tr("%n
// project(s)", nullptr, n).
inline QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("MainM", text, disambiguation, n);
}

} // namespace MainM
