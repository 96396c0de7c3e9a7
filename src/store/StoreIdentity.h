// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace MainM {

// "Store ID.txt": a random identity of this data store, made once, so that
// what the store gives out (calendar UIDs) never matches another store's.
// Empty when the file is there but cannot be read (it is never replaced
// unread), or when it cannot be made (the user told why).
QString StoreIdentity();

} // namespace MainM
