// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// How the planner reaches the screen, chosen before Qt picks a platform:
// the strips stand at the screen's edge only where the planner may place
// its own windows, which X allows and Wayland does not.
namespace platform {

enum class DisplayPath {
    PlacedWindows, // X (XWayland too), or a platform the user named (offscreen)
    LayerShell,    // Wayland with layer surfaces (sway, Hyprland): strips at the edge
    OneWindow,     // other Wayland: one ordinary window holds the list and the bar
    None,          // nowhere to show the planner
};

struct DisplayEnvironment
{
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    // The Wayland compositor offers layer surfaces, is not KWin, and Qt has
    // its Wayland plugin.
    bool layerShell = false;
};
DisplayEnvironment CurrentDisplayEnvironment();

struct DisplayChoice
{
    DisplayPath path = DisplayPath::None;
    QByteArray platform; // for QT_QPA_PLATFORM; empty: leave it as it is
    friend bool operator==(const DisplayChoice&, const DisplayChoice&) = default;
};

// Layer surfaces wherever the compositor offers them (X programs are tiled
// there, not placed); else X wherever an X display is at hand, even when
// the user's settings name Wayland first ("wayland;xcb"), unless
// `waylandAsked` (our own option); Wayland where it is the only display;
// any other platform the user named (offscreen, for instance) as it is.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, bool waylandAsked);

// The path this start took, for the list to follow.
void SetDisplayPath(DisplayPath path);
DisplayPath CurrentDisplayPath();

} // namespace platform
