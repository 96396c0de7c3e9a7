// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// Talking CalDAV (RFC 4791, with WebDAV sync, RFC 6578) to a task server.
// Each call waits for its answer in a loop of its own, so it runs in a
// thread of its own in the planner and as it is on the command line. Every
// request has a time limit and a size limit, and no message names more of
// an address than its host.
namespace MainM {

struct DavAnswer
{
    int status = 0; // the HTTP status; 0 when none came
    QByteArray body;
    QByteArray etag; // the ETag header, when there was one
    QString error;   // why the request failed, in words; empty when it did not
    bool Ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

struct TaskCalendar
{
    QString name;
    QUrl address;
};

// A resource of a collection and its version.
struct DavResource
{
    QString href; // the path, as the server gives it
    QByteArray etag;
};

struct DavChanges
{
    QList<DavResource> changed;
    QStringList removed;
    QString token;
    bool tokenRefused = false; // list everything again, then go on
};

class CalDavClient
{
public:
    CalDavClient(const QString& user, const QString& password);
    ~CalDavClient();
    CalDavClient(const CalDavClient&) = delete;
    CalDavClient& operator=(const CalDavClient&) = delete;

    // Any request; redirects are followed here with the same verb and body
    // (Qt would turn a PROPFIND into a GET).
    DavAnswer Request(const QByteArray& verb, const QUrl& address, const QByteArray& body = {},
                      const QList<std::pair<QByteArray, QByteArray>>& headers = {}, int depth = -1);

    // The task calendars found from a server's address: the address itself
    // when it is one, else through /.well-known/caldav, the principal and
    // its calendar home.
    std::optional<QList<TaskCalendar>> FindTaskCalendars(const QUrl& server, QString* error);

    // Every resource of a collection with its version.
    std::optional<QList<DavResource>> List(const QUrl& collection, QString* error);
    // What changed since `token`; the first token when it is empty.
    // Nothing when the server offers no sync at all.
    std::optional<DavChanges> Changes(const QUrl& collection, const QString& token, QString* error);
    // The texts of the resources asked for, by href, with their versions.
    std::optional<QMap<QString, std::pair<QByteArray, QByteArray>>>
    Fetch(const QUrl& collection, const QStringList& hrefs, QString* error);

    // Who is signed in failed; asking again with the same password is no use.
    bool Refused() const { return m_refused; }

private:
    struct Private;
    std::unique_ptr<Private> d;
    bool m_refused = false;
};

// An address to show: scheme and host only.
QString ShownServer(const QUrl& address);
// Plain http is for this computer only unless the user says otherwise.
bool IsLoopback(const QUrl& address);

} // namespace MainM
