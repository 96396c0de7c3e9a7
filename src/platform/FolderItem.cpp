// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderItem.h"

#include "Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace platform {

namespace {

// Absolute and without "." or ".." segments, so equal places compare equal in operator== and
// Parent can stop at the volume top by string comparison.
QString Cleaned(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

FolderItem FolderItem::FromPath(const QString& path)
{
    return FolderItem(path, VolumeTopOf(path));
}

FolderItem::FolderItem(const QString& path, const QString& volumeTop)
    : m_path(Cleaned(path))
    , m_volumeTop(Cleaned(volumeTop))
{}

FolderItem FolderItem::Parent() const
{
    // Ends the walk with a null item at the volume top, or at "/" for a path that lies outside its
    // recorded volume top.
    if (IsNull() || m_path == m_volumeTop || m_path == QLatin1String("/"))
        return {};
    return FolderItem(QFileInfo(m_path).path(), m_volumeTop);
}

FolderItem FolderItem::Child(const QString& name) const
{
    if (IsNull() || name.isEmpty())
        return {};
    // The name is appended as it stands and cleaned by the constructor, so Child("..") of /a/b
    // gives /a.
    return FolderItem(m_path + QLatin1Char('/') + name, m_volumeTop);
}

QList<FolderItem> FolderItem::Items() const
{
    if (!FolderOrLinkToOne())
        return {};
    QStringList names = QDir(m_path).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // Compared as UTF-8 bytes, not by locale, so the order is the same on every machine; "B" comes
    // before "a".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    QList<FolderItem> items;
    items.reserve(names.size());
    for (const QString& name : names)
        items << Child(name);
    return items;
}

QList<FolderItem> FolderItem::ItemsNamed(const QString& name) const
{
    QList<FolderItem> named;
    for (const FolderItem& item : Items()) {
        // Case-insensitive, so several items come back when names differ only in letter case.
        if (item.Name().compare(name, Qt::CaseInsensitive) == 0)
            named << item;
    }
    return named;
}

bool FolderItem::Exists() const
{
    if (IsNull())
        return false;
    const QFileInfo info(m_path);
    // isSymLink too, so a link whose target is gone still counts as an existing entry.
    return info.exists() || info.isSymLink();
}

bool FolderItem::Directory() const
{
    if (IsNull())
        return false;
    const QFileInfo info(m_path);
    return info.isDir() && !info.isSymLink();
}

bool FolderItem::FolderOrLinkToOne() const
{
    return !IsNull() && QFileInfo(m_path).isDir();
}

QString FolderItem::Name() const
{
    return m_path == QLatin1String("/") ? QString() : QFileInfo(m_path).fileName();
}

QString FolderItem::AbsolutePath() const
{
    if (IsNull())
        return {};
    QStringList levels;
    // The root volume adds no name; another adds its top folder's name first, so top /media/usb
    // and path /media/usb/docs/a.txt give "usb:docs:a.txt".
    if (m_volumeTop != QLatin1String("/"))
        levels << QFileInfo(m_volumeTop).fileName();
    const QString below = QDir(m_volumeTop).relativeFilePath(m_path);
    if (below != QLatin1String("."))
        levels << below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = levels.join(QLatin1Char(':'));
    // The top of the root volume gives an empty path, which gets no trailing colon.
    if (Directory() && !path.isEmpty())
        path += QLatin1Char(':');
    return path;
}

bool FolderItem::CreateAsFolder() const
{
    // mkdir makes only the last level; it fails when the parent is missing or the entry already
    // exists.
    return !IsNull() && QDir().mkdir(m_path);
}

bool FolderItem::Writable() const
{
    return WhyNotWritable().isEmpty();
}

QString FolderItem::WhyNotWritable() const
{
    if (!FolderOrLinkToOne())
        return QCoreApplication::translate("platform", "it is not a folder");
    // The X's become a unique suffix; opening creates the file, so a failure carries the system's
    // reason in errorString.
    QTemporaryFile probe(m_path + QStringLiteral("/.duetide-probe-XXXXXX"));
    // Removed again when the probe goes out of scope.
    return probe.open() ? QString() : probe.errorString();
}

} // namespace platform
