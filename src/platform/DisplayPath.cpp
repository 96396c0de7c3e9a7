// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPath.h"

#include <QList>
#include <QtGlobal>

namespace platform {

namespace {

DisplayPath taken = DisplayPath::PlacedWindows;

bool NamesWayland(const QByteArray& platforms)
{
    for (const QByteArray& name : platforms.split(';')) {
        if (name.trimmed().startsWith("wayland"))
            return true;
    }
    return false;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment()
{
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, bool waylandAsked)
{
    const bool x = !environment.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    const QByteArray& named = environment.qpaPlatform;
    if (waylandAsked && (wayland || !x))
        return {DisplayPath::OneWindow, "wayland"};
    if (!named.isEmpty() && !NamesWayland(named))
        return {DisplayPath::PlacedWindows, {}};
    if (x)
        return {DisplayPath::PlacedWindows, "xcb"};
    if (wayland || NamesWayland(named))
        return {DisplayPath::OneWindow, "wayland"};
    return {DisplayPath::None, {}};
}

void SetDisplayPath(DisplayPath path)
{
    taken = path;
}

DisplayPath CurrentDisplayPath()
{
    return taken;
}

} // namespace platform
