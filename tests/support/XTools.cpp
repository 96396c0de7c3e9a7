// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTools.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

QString Xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

QRect GeometryOf(const QString& window)
{
    QRect geometry;
    for (const QString& line :
         Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
             .split(u'\n')) {
        const int value = line.section(u'=', 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            geometry.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            geometry.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            geometry.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            geometry.setHeight(value);
    }
    return geometry;
}

QList<QRect> Windows(const QString& title, QSize size)
{
    QList<QRect> found;
    const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), u'^' + title + u'$'});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        const QRect geometry = GeometryOf(id);
        if (!size.isValid() || geometry.size() == size)
            found << geometry;
    }
    return found;
}

QRect WaitForWindow(const QString& title, QSize size)
{
    QRect window;
    WaitFor([&] {
        const QList<QRect> found = Windows(title, size);
        window = found.isEmpty() ? QRect() : found.constFirst();
        return !found.isEmpty();
    });
    return window;
}

void ClickAt(const QPoint& point, int button)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QString::number(button)});
}

void Click(const QRect& window, const QRect& control, int button)
{
    ClickAt(window.topLeft() + control.center(), button);
}

void Keys(const QStringList& keys)
{
    Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")}
            + keys);
}

void Type(const QString& text)
{
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

