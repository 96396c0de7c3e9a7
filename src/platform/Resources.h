// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace platform {

// A picture among the program's own resources, by its number.
QPixmap Picture(int number);

} // namespace platform
