// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command line's sync jobs. Each returns the exit status.
namespace MainM {

// Finds the task calendar at `address` (listing them when `calendar` names
// none) and keeps it as the store's sync account, the password in the
// keyring.
int SetUpSyncAccount(const QString& address, const QString& user, const QString& calendar);

// One pass with the store's account; prints "Sent 3, received 2, conflicts 0".
int SyncOnce();

} // namespace MainM
