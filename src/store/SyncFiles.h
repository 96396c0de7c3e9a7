// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Sync Account.txt" holds SyncAccounts, "Sync Items.txt" SyncedItems and
// "Sync Conflicts.txt" SyncConflicts, saved together: a line a record, its
// fields separated by tabs and percent-encoded, for the user's eyes only
// (they name the server and the account). No password is ever in them.
namespace MainM {

// A missing file is empty; an unreadable one leaves its table empty.
void LoadSyncFiles();
// Saves through the checked saves; false when not saved (the user told).
bool SaveSyncFiles();
bool WriteSyncFiles();

} // namespace MainM
