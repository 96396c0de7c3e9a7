// SPDX-License-Identifier: GPL-3.0-or-later
#include "Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>

#include <optional>

namespace platform {

namespace {

// Empty unless a test sets it; every query below checks it before asking the real system.
std::optional<HostOverride>& Override()
{
    static std::optional<HostOverride> host;
    return host;
}

bool quitRequested = false;

bool IsAtOrBelow(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    // The added slash keeps /data from matching /database; a folder already ending in a slash,
    // such as "/", is used as it is.
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

} // namespace

FolderItem ApplicationFile()
{
    if (Override())
        return FolderItem::FromPath(Override()->applicationFile);
    return FolderItem::FromPath(QCoreApplication::applicationFilePath());
}

QString VolumeTopOf(const QString& path)
{
    if (Override() && IsAtOrBelow(path, Override()->volumeTop))
        return Override()->volumeTop;
    const QString root = QStorageInfo(path).rootPath();
    // QStorageInfo gives an empty root when it finds no volume for the path, and "/" stands in
    // then.
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QString HomeFolder()
{
    // An override replaces the home folder even when its homeFolder is empty.
    return Override() ? Override()->homeFolder : QDir::homePath();
}

QString SystemRoot()
{
    if (Override() && !Override()->systemRoot.isEmpty())
        return Override()->systemRoot;
    return QStringLiteral("/");
}

void SetHostOverride(const HostOverride& host)
{
    Override() = host;
}

void ClearHostOverride()
{
    Override().reset();
}

void Quit()
{
    // The flag is set first; quit() alone does nothing for a loop that has not started.
    quitRequested = true;
    QCoreApplication::quit();
}

bool QuitRequested()
{
    return quitRequested;
}

void ResetQuitRequest()
{
    quitRequested = false;
}

} // namespace platform
