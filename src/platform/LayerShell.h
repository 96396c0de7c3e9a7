// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "X11Windows.h"

#include <QRect>

#include <functional>

class QWidget;

// The desk windows (strips, the bar) as layer surfaces at the screen's
// right edge, on Wayland compositors that offer the wlr layer shell (sway,
// Hyprland): there no program places its own windows, and X programs are
// tiled wherever the compositor likes. The planner keeps its own Wayland
// connection for them; Qt draws each window into a buffer of ours, and the
// pointer's presses come back to the window as Qt's own events. Everything
// else (editors, dialogs) stays ordinary Qt windows.
namespace platform {

// Whether the compositor at WAYLAND_DISPLAY offers layer surfaces and is
// not KWin (there the X path keeps every strip in place, and Plasma's
// panels read X's work area).
bool WaylandOffersLayerShell();

// Called for each desk window as it is shown: it is drawn into a layer
// surface at its place instead of being mapped by Qt.
void ShowAsLayerSurface(QWidget* window, Listing listing);

// The part of the screen other layer surfaces (bars, panels) leave free,
// with its top-left at 0, 0: the desk windows are placed within it.
QRect LayerFreeArea();
void OnLayerFreeAreaChanged(std::function<void()> changed);

} // namespace platform
