// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace MainM {

// The planner's texts and Qt's own (the standard buttons, the command
// line's headings) in the user's language, English where there is no
// catalogue for it. Before any text is made: the command line's too.
void UseUsersLanguage(QCoreApplication& application);

} // namespace MainM
