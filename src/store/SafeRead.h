// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a file whole, or not at all: a table half read from a failing disk
// would be saved back as the whole table, and the rest lost for good.
namespace MainM {

struct FileReading
{
    std::optional<QByteArray> bytes; // the whole file, or nothing
    QString reason;                  // why not, in plain words
    bool missing = false;            // there is no such file
};

// Refuses at once, without blocking, anything that is not a regular file (a
// folder, a named pipe, a device), and a file larger than `maxSize` bytes.
FileReading ReadWholeFile(const QString& path, qint64 maxSize = -1);

} // namespace MainM
