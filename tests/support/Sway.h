// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A real sway, started by the test as an unprivileged user (sway will not
// run as root), with a runtime folder of its own: headless, or as a window
// on the test's X server (wlroots' X11 backend) so that xdotool's pointer
// and keys reach it.
class SwaySession
{
public:
    enum class Backend { Headless, X11 };
    // `config` is the whole of sway's configuration.
    SwaySession(uid_t user, Backend backend, const QString& config);
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // The compositor answers on its socket.
    bool Running() const { return m_running; }
    // What a client of this compositor needs, with no X display.
    QProcessEnvironment ClientEnvironment() const;
    // The screen as grim reads it.
    QImage Screenshot() const;
    // swaymsg's answer to `arguments` (-t get_tree, workspace 2, ...).
    QByteArray Message(const QStringList& arguments) const;
    QJsonDocument Tree() const;
    // What sway said on its standard error, for a failing test.
    QByteArray Log() const;

private:
    QStringList AsUser(const QString& program, const QStringList& arguments) const;
    QByteArray Run(const QString& program, const QStringList& arguments) const;

    uid_t m_user;
    QTemporaryDir m_runtime;
    QProcess m_sway;
    QString m_socket;
    QString m_display; // wayland-N
    bool m_running = false;
};
