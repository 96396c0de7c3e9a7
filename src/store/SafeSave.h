// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writing files so that a crash, a kill or a full disk never leaves a damaged
// file behind. Each returns an empty text on success, else the reason in
// plain words. `landed` tells whether the new bytes are in the file all the
// same: a failure of the last step, the sync of the folder, leaves them there.
namespace MainM {

// Who may read a file written whole: whoever could before (a new file as
// the user's umask says), or its owner only, for a file that holds private
// addresses or account details. A file system without modes (a FAT stick)
// saves all the same.
enum class FileAccess { AsBefore, OwnerOnly };

// The new content goes to a temporary file that replaces the old one only
// once every byte is on the disk. A link is written through only when it is
// the user's own, in a folder of the user's; else the file takes its place.
QString WriteWholeFile(const QString& path, const QByteArray& content, bool* landed = nullptr,
                       FileAccess access = FileAccess::AsBefore);

// Adds whole lines at the end, creating the file when missing. A last line
// without its line end (a hand-made file, or an append cut short) gets one
// first, so that every record in the file stays whole; on failure the file is
// cut back to what it held.
QString AppendLines(const QString& path, const QByteArray& lines, bool* landed = nullptr);

} // namespace MainM
