// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FolderItem.h"

#include <QString>

// What the program needs to know about the machine it runs on, with the
// overrides that let a test run the whole start-up inside a temporary folder.
namespace platform {

FolderItem ApplicationFile();
QString VolumeTopOf(const QString& path);
QString HomeFolder();
// The top of the folders the system is installed in: "/".
QString SystemRoot();

struct HostOverride
{
    QString applicationFile;
    QString volumeTop; // every path below it counts as on this volume
    QString homeFolder;
    QString systemRoot; // the top of the system's own folders; "/" when empty
};
void SetHostOverride(const HostOverride& host);
void ClearHostOverride();

// Ends the program. Safe before the event loop has started: main() asks
// QuitRequested() before it enters the loop.
void Quit();
bool QuitRequested();
void ResetQuitRequest();

} // namespace platform
