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

QString Xdotool(const QStringList& arguments);
// Polls until the condition holds; false when the time ran out.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000);
QRect GeometryOf(const QString& window);
// The visible windows with exactly this title and, when given, this size.
QList<QRect> Windows(const QString& title, QSize size = {});
QRect WaitForWindow(const QString& title, QSize size = {});
void ClickAt(const QPoint& point, int button = 1);
// A click in the middle of a control of a window, placed as in its layout.
void Click(const QRect& window, const QRect& control, int button = 1);
void Keys(const QStringList& keys);
void Type(const QString& text);
