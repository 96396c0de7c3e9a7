// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include "store/SafeRead.h"
#include "store/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

const QString EntryName = QStringLiteral("org.duetide.duetide.desktop");

QString ConfigHome()
{
    const QString set = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Only an absolute path counts; anything else is to be ignored.
    return QDir::isAbsolutePath(set) ? set : QDir::homePath() + QStringLiteral("/.config");
}

// A key's value in the [Desktop Entry] group.
QString ValueOf(const QString& entry, const QString& key)
{
    bool inGroup = false;
    for (const QString& line : entry.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'['))
            inGroup = trimmed == QLatin1String("[Desktop Entry]");
        else if (inGroup && trimmed.section(u'=', 0, 0).trimmed() == key)
            return trimmed.section(u'=', 1).trimmed();
    }
    return {};
}

} // namespace

QString AutostartFile()
{
    return ConfigHome() + QStringLiteral("/autostart/") + EntryName;
}

bool StartsAtLogin()
{
    const MainM::FileReading file = MainM::ReadWholeFile(AutostartFile(), 64 * 1024);
    if (!file.bytes)
        return false;
    const QString entry = QString::fromUtf8(*file.bytes);
    return ValueOf(entry, QStringLiteral("Hidden")) != QLatin1String("true")
           && ValueOf(entry, QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false")
           && !ValueOf(entry, QStringLiteral("Exec")).isEmpty();
}

QString ExecLine(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Inside a desktop file's string a backslash is itself escaped, and a
    // per cent sign is a field code unless doubled.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

QString SetStartsAtLogin(bool on, const QString& program)
{
    const QString path = AutostartFile();
    if (!on) {
        if (QFile::exists(path) && !QFile::remove(path))
            return QCoreApplication::translate("platform", "it cannot be removed");
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QCoreApplication::translate("platform", "its folder cannot be made");
    const QString file = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    // TryExec: once the program is gone (a package removed, a USB stick
    // elsewhere), the desktop skips the entry instead of failing each log-in.
    // The comment is the launcher's, in its languages.
    const QString entry =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Duetide\n"
                       "Comment=Keep every coursework deadline in view at the edge of the screen\n"
                       "Comment[de]=Alle Abgabetermine am Bildschirmrand im Blick\n"
                       "Comment[es]=Todas las fechas de entrega a la vista en el borde de la "
                       "pantalla\n"
                       "Comment[fr]=Toutes les échéances en vue au bord de l'écran\n"
                       "TryExec=%1\n"
                       "Exec=%2\n"
                       "Icon=org.duetide.duetide\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(QString(file).replace(QStringLiteral("\\"), QStringLiteral("\\\\")),
                 ExecLine(file));
    return MainM::WriteWholeFile(path, entry.toUtf8());
}

} // namespace platform
