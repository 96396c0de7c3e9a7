// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Windows.h"

#include "DisplayPath.h"
#include "LayerShell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

enum AtomName {
    WmState,
    SkipTaskbar,
    SkipPager,
    SkipSwitcher, // KDE's own: out of Alt+Tab
    Sticky,
    WmDesktop,
    AtomCount
};

constexpr std::array<const char*, AtomCount> AtomNames{"_NET_WM_STATE",
                                                       "_NET_WM_STATE_SKIP_TASKBAR",
                                                       "_NET_WM_STATE_SKIP_PAGER",
                                                       "_KDE_NET_WM_STATE_SKIP_SWITCHER",
                                                       "_NET_WM_STATE_STICKY",
                                                       "_NET_WM_DESKTOP"};

// Looked up once, all at once: one round trip for every window to come.
const std::array<xcb_atom_t, AtomCount>& Atoms(xcb_connection_t* connection)
{
    static std::array<xcb_atom_t, AtomCount> atoms{};
    static xcb_connection_t* lookedUpOn = nullptr;
    if (lookedUpOn == connection)
        return atoms;
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (size_t i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(connection, 0, quint16(std::strlen(AtomNames[i])), AtomNames[i]);
    for (size_t i = 0; i < AtomCount; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    lookedUpOn = connection;
    return atoms;
}

} // namespace

void PrepareDeskWindow(QWidget* window, Listing listing)
{
    if (CurrentDisplayPath() == DisplayPath::LayerShell) {
        ShowAsLayerSurface(window, listing);
        return;
    }
    // The offscreen platform offers the X11 interface too, without a
    // connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection = x11->connection();
    const auto& atoms = Atoms(connection);
    if (atoms[WmState] == XCB_ATOM_NONE)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    // An unmapped window's state is its own to write: the window manager
    // reads it when the window is mapped (and Qt adds its own to it then).
    std::vector<xcb_atom_t> states{atoms[Sticky]};
    if (listing == Listing::Unlisted)
        states.insert(states.end(), {atoms[SkipTaskbar], atoms[SkipPager], atoms[SkipSwitcher]});
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[WmState], XCB_ATOM_ATOM, 32,
                        quint32(states.size()), states.data());
    const quint32 everyDesktop = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[WmDesktop], XCB_ATOM_CARDINAL,
                        32, 1, &everyDesktop);
}

QRect DeskFreeArea()
{
    if (CurrentDisplayPath() == DisplayPath::LayerShell)
        return LayerFreeArea();
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void OnDeskFreeAreaChanged(std::function<void()> changed)
{
    if (CurrentDisplayPath() == DisplayPath::LayerShell)
        OnLayerFreeAreaChanged(std::move(changed));
}

} // namespace platform
