// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTools.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

// Runs xdotool to its end, waiting at most ten seconds, and hands back its standard output with
// whitespace trimmed at both ends; standard error is never read, so a call that fails only shows
// up as an empty or partial answer that the caller's own comparison then rejects.
QString Xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Same pattern as Xdotool, for xprop: at most ten seconds, and only the trimmed standard output
// comes back.
QString Xprop(const QStringList& arguments)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished(10000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    // The deadline runs from here, and the condition is tested before the deadline is, so a
    // condition that already holds returns true even with zero milliseconds.
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // qWait keeps the event loop turning between checks, so events queued for this test
        // process are still handled while it polls.
        QTest::qWait(50);
    }
    return true;
}

QRect GeometryOf(const QString& window)
{
    // xwininfo, not xdotool: under a window manager that puts a frame around
    // the window, xdotool counts the frame's offset twice.
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    xwininfo.waitForFinished(10000);
    QRect geometry;
    // Each xwininfo line reads "Field: value": section 0 is the text before the first colon and
    // section 1 onward is all after it, so "  Width: 640" gives field "Width" and value 640; lines
    // with no number give 0 but are never one of the four fields used.
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split(u'\n')) {
        const QString field = line.section(u':', 0, 0).trimmed();
        const int value = line.section(u':', 1).trimmed().toInt();
        // moveLeft and moveTop keep the size, and setWidth and setHeight keep the corner, so the
        // four lines may come in any order.
        if (field == QLatin1String("Absolute upper-left X"))
            geometry.moveLeft(value);
        else if (field == QLatin1String("Absolute upper-left Y"))
            geometry.moveTop(value);
        else if (field == QLatin1String("Width"))
            geometry.setWidth(value);
        else if (field == QLatin1String("Height"))
            geometry.setHeight(value);
    }
    return geometry;
}

QList<QRect> Windows(const QString& title, QSize size)
{
    QList<QRect> found;
    // The title is anchored at both ends so that a window whose name only contains the title is
    // not found.
    const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), u'^' + title + u'$'});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        const QRect geometry = GeometryOf(id);
        // The default QSize is invalid, so a call without a size accepts every window with the
        // title.
        if (!size.isValid() || geometry.size() == size)
            found << geometry;
    }
    return found;
}

QRect WaitForWindow(const QString& title, QSize size)
{
    QRect window;
    // WaitFor's result is dropped: on time out the last attempt left an empty QRect here, which
    // the caller can test for.
    WaitFor([&] {
        const QList<QRect> found = Windows(title, size);
        window = found.isEmpty() ? QRect() : found.constFirst();
        return !found.isEmpty();
    });
    return window;
}

bool WaitForFocus(const QString& title)
{
    return WaitFor([&] {
        // The two commands chained print the name of the window that has the keyboard focus,
        // compared whole against the title.
        return Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")})
               == title;
    });
}

void ClickAt(const QPoint& point, int button)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QString::number(button)});
}

void Click(const QRect& window, const QRect& control, int button)
{
    // The control is given in the window's own coordinates; with the window at (100,50) and a
    // control at (10,20) sized 80 by 30, QRect::center gives (49,34), so the click lands at
    // (149,84).
    ClickAt(window.topLeft() + control.center(), button);
}

void Keys(const QStringList& keys)
{
    // Thirty milliseconds between keys.
    Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")}
            + keys);
}

void Type(const QString& text)
{
    // Five milliseconds between typed characters.
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

WindowManager::WindowManager(const QString& program, const QProcessEnvironment& environment)
{
    // --replace: the one before may still hold the screen for a moment after
    // its end.
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice()); // KWin says much
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(program, {QStringLiteral("--replace")});
    // Running only when the process started and, within WaitFor's default fifteen seconds, the
    // root window carries a supporting-window check property naming a window.
    m_running =
        m_process.waitForStarted() && WaitFor([] {
            return Xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"));
        });
}

WindowManager::~WindowManager()
{
    // The process is killed and waited for before its root properties are removed.
    m_process.kill();
    m_process.waitForFinished();
    // Each of these root window properties is removed so that the next test on the same X server
    // does not see this manager's work area or client lists.
    for (const char* property :
         {"_NET_WORKAREA", "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST",
          "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW", "_NET_DESKTOP_GEOMETRY",
          "_NET_NUMBER_OF_DESKTOPS", "_NET_CURRENT_DESKTOP"})
        Xprop({QStringLiteral("-root"), QStringLiteral("-remove"), QLatin1String(property)});
}
