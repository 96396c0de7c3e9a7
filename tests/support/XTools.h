// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planner seen from outside, as a person uses it: windows found on the X
// server by title, clicks and keys sent with xdotool.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include <QProcess>

QString Xdotool(const QStringList& arguments);
QString Xprop(const QStringList& arguments);
// Polls until the condition holds; false when the time ran out.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000);
QRect GeometryOf(const QString& window);
// The visible windows with exactly this title and, when given, this size.
QList<QRect> Windows(const QString& title, QSize size = {});
QRect WaitForWindow(const QString& title, QSize size = {});
// Waits until the window titled so has the keyboard focus: keys go where
// the focus is, and on a loaded machine a window takes it a while after it
// shows.
bool WaitForFocus(const QString& title);
void ClickAt(const QPoint& point, int button = 1);
// A click in the middle of a control of a window, placed as in its layout.
void Click(const QRect& window, const QRect& control, int button = 1);
void Keys(const QStringList& keys);
void Type(const QString& text);

// A real window manager (openbox) on the X server for as long as it lives.
// The X server outlives the test (it runs with -noreset): the window
// manager's word on the screen goes with it, or the tests after this one
// would see its work area.
class WindowManager
{
public:
    // openbox, or another that takes over the screen with --replace, in
    // `environment` (a fresh home for KDE's defaults, for instance).
    explicit WindowManager(
        const QString& program = QStringLiteral("openbox"),
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // False when it did not start or never said it was there.
    bool Running() const { return m_running; }

private:
    QProcess m_process;
    bool m_running = false;
};
