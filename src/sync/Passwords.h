// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SyncRecords.h"

#include <QString>

#include <optional>

// The sync account's password lives in the desktop's keyring (the Secret
// Service, KWallet), never in the store. Each call waits for the keyring,
// which answers at once when there is none.
namespace MainM {

// The password kept for the account; nothing when none is kept or there is
// no keyring (`why` says which).
std::optional<QString> KeptPassword(const SyncAccount& account, QString* why = nullptr);
// Keeps it; empty on success, else why not (no keyring: the user is asked
// again each time).
QString KeepPassword(const SyncAccount& account, const QString& password);
void ForgetPassword(const SyncAccount& account);

// This run's password, asked once where no keyring keeps it.
void RememberForSession(const SyncAccount& account, const QString& password);
std::optional<QString> SessionPassword(const SyncAccount& account);

} // namespace MainM
