// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace MainM {

// "Store ID.txt": a random identity of this data store, made once, so that
// what the store gives out (calendar UIDs) never matches another store's.
// Empty when it can neither be read nor made (the user told why).
QString StoreIdentity();

} // namespace MainM
