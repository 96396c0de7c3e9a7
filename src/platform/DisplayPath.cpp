// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPath.h"

#include "LayerShell.h"

#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>

namespace platform {

namespace {

// PlacedWindows until start-up records the path it took through SetDisplayPath.
DisplayPath taken = DisplayPath::PlacedWindows;

bool NamesWayland(const QByteArray& platforms)
{
    // QT_QPA_PLATFORM may list fallbacks separated by ';'; any entry starting with wayland counts,
    // so "xcb;wayland-egl" names Wayland.
    for (const QByteArray& name : platforms.split(';')) {
        if (name.trimmed().startsWith("wayland"))
            return true;
    }
    return false;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment()
{
    DisplayEnvironment environment{qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("QT_QPA_PLATFORM")};
    // Looks for Qt's Wayland platform plugin file; && short-circuits, so WaylandOffersLayerShell,
    // which opens a connection, runs only with a Wayland display and the plugin present.
    const bool waylandPlugin =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland-*.so")})
             .isEmpty();
    environment.layerShell =
        !environment.waylandDisplay.isEmpty() && waylandPlugin && WaylandOffersLayerShell();
    return environment;
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, bool waylandAsked)
{
    const bool x = !environment.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    const QByteArray& named = environment.qpaPlatform;
    const bool layers = wayland && environment.layerShell;
    // Example: DISPLAY set, WAYLAND_DISPLAY empty, waylandAsked: wayland is false and x true, so
    // this is skipped and the checks below pick X.
    if (waylandAsked && (wayland || !x))
        return {layers ? DisplayPath::LayerShell : DisplayPath::OneWindow, "wayland"};
    // A named platform with no Wayland entry, such as offscreen, is kept: the empty platform
    // leaves QT_QPA_PLATFORM alone.
    if (!named.isEmpty() && !NamesWayland(named))
        return {DisplayPath::PlacedWindows, {}};
    if (layers)
        return {DisplayPath::LayerShell, "wayland"};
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
