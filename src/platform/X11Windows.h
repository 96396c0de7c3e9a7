// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What Qt has no words for on X11, said to the window manager directly.
// Elsewhere (Wayland, offscreen) these do nothing.
namespace platform {

// Keeps a window out of the taskbar, the pager and Alt+Tab. Qt rewrites the
// window's state whenever it maps it or its flags change, so this is said
// again each time it is shown.
void SkipTaskbar(QWidget* window);

} // namespace platform
