// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <Qt>

#include <functional>

class QWidget;

// The planner's windows that stand on the desktop, whichever way it reaches
// the screen. On X, what Qt has no words for is said to the window manager
// directly; with layer surfaces (LayerShell.h) the windows are shown as
// those; elsewhere (Wayland alone, offscreen) these do nothing.
namespace platform {

enum class Listing {
    Listed,   // the one window the user finds the planner by: the bar
    Unlisted, // out of the taskbar, the pager and the task switchers
};

// The planner's windows on the desktop are ordinary frameless windows: KDE
// hides the tool windows of a program that is not active.
inline constexpr Qt::WindowFlags DeskWindowFlags = Qt::Window | Qt::FramelessWindowHint;

// A window of the planner's that stands on the desktop: on every workspace
// (a deadline list is always in view), listed or not. Said from the
// window's showEvent, before it is mapped, when the window manager reads
// it: no round trip to the X server but the first look-up of the names.
void PrepareDeskWindow(QWidget* window, Listing listing);

// Where the desk windows may stand: the screen less its panels and bars.
QRect DeskFreeArea();
// Runs when that changes where Qt's screen does not say so (layer
// surfaces); QScreen::availableGeometryChanged says it elsewhere.
void OnDeskFreeAreaChanged(std::function<void()> changed);

} // namespace platform
