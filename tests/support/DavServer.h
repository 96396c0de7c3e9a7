// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A real CalDAV server from Debian on a loopback port, with an empty store
// of its own: Radicale (user "alice", password "secret") or Xandikos (no
// sign-in).
class DavServer
{
public:
    enum class Kind { Radicale, Xandikos };
    explicit DavServer(Kind kind);
    ~DavServer();
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    bool Running() const { return m_running; }
    QString Said() const; // its output, for a failure message
    QUrl Base() const { return m_base; }
    QString User() const;
    QString Password() const;
    // Makes a task calendar; its address, empty when the server refused.
    QUrl MakeTaskCalendar(const QString& name);
    // The calendar gone and made again, empty: as a server reset or moved.
    bool RemakeTaskCalendar(const QString& name);
    void Stop();

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QUrl m_base;
    bool m_running = false;
};
