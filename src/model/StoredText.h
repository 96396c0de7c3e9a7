// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts are held and stored with "|" for a line break and two single quotes
// for a double quote, so that any text can stand between the quotes of a line
// in a data file.
namespace MainM {

QString CompStr(const QString& text);   // display form to stored form
QString ExpandStr(const QString& text); // stored form to display form
// Stored form to the text other programs read (calendars, the command
// line's lists): line breaks, and a double quote where the data files keep
// two apostrophes in its place. The data files and the transfer file keep
// the apostrophes.
QString OutsideText(const QString& text);

} // namespace MainM
