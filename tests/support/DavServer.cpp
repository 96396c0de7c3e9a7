// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavServer.h"

#include "sync/CalDav.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Asks the system for any free loopback port by listening on port 0, then reads the port it got.
// The probe closes when it goes out of scope, so the server process can bind that port.
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// True once something accepts a TCP connection on the port within one second; the constructor
// takes this as the sign that the server is up.
bool Answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

} // namespace

DavServer::DavServer(Kind kind)
    : m_kind(kind)
    , m_server(std::make_unique<QProcess>())
{
    // The port is chosen before the process starts, so the server's arguments and m_base name the
    // same port. Merged channels let Said return the server's errors and normal output together.
    const quint16 port = FreePort();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    if (kind == Kind::Radicale) {
        // The user file and the collections folder both sit in this object's own temporary folder,
        // so each server starts with no calendars.
        QFile users(m_dir.filePath(QStringLiteral("users")));
        users.open(QIODevice::WriteOnly);
        users.write("alice:secret\n");
        users.close();
        m_server->start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-m"), QStringLiteral("radicale"),
                         QStringLiteral("--config="),
                         QStringLiteral("--server-hosts=127.0.0.1:%1").arg(port),
                         QStringLiteral("--auth-type=htpasswd"),
                         QStringLiteral("--auth-htpasswd-filename=%1").arg(users.fileName()),
                         QStringLiteral("--auth-htpasswd-encryption=plain"),
                         QStringLiteral("--rights-type=owner_only"),
                         QStringLiteral("--storage-filesystem-folder=%1")
                             .arg(m_dir.filePath(QStringLiteral("collections")))});
    } else {
        m_server->start(QStringLiteral("/usr/bin/xandikos"),
                        {QStringLiteral("-d"), m_dir.filePath(QStringLiteral("store")),
                         QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                         QString::number(port), QStringLiteral("--defaults")});
    }
    m_base = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    // Python takes a moment to start, more on a loaded machine.
    const QDeadlineTimer deadline(60000);
    // Stops polling when the port answers, when 60 s have passed, or when the process has exited,
    // for example because it could not start. In the last two cases m_running stays false.
    // waitForFinished(100) serves as a 100 ms pause between probes and also notices an early exit.
    while (!deadline.hasExpired() && m_server->state() != QProcess::NotRunning) {
        if (Answers(port)) {
            m_running = true;
            break;
        }
        m_server->waitForFinished(100);
    }
}

DavServer::~DavServer()
{
    Stop();
}

QString DavServer::Said() const
{
    // readAll returns only output not read before, so a second call gives just what came after the
    // first.
    return QString::fromUtf8(m_server->readAll());
}

QString DavServer::User() const
{
    return m_kind == Kind::Radicale ? QStringLiteral("alice") : QStringLiteral("user");
}

QString DavServer::Password() const
{
    return m_kind == Kind::Radicale ? QStringLiteral("secret") : QString();
}

QUrl DavServer::MakeTaskCalendar(const QString& name)
{
    const QString home =
        m_kind == Kind::Radicale ? QStringLiteral("/alice/") : QStringLiteral("/user/calendars/");
    // The address comes from the name in lower case with spaces removed: "Term Tasks" on Radicale
    // becomes base + "/alice/termtasks/". The display name is HTML-escaped before it goes into the
    // XML body.
    const QUrl address = m_base.resolved(QUrl(home + name.toLower().remove(u' ') + u'/'));
    MainM::CalDavClient client(User(), Password());
    const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
        "<d:displayname>"
        + name.toHtmlEscaped().toUtf8()
        + "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VTODO\"/>"
          "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
    return client.Request("MKCALENDAR", address, body).Ok() ? address : QUrl();
}

bool DavServer::RemakeTaskCalendar(const QString& name)
{
    const QString home =
        m_kind == Kind::Radicale ? QStringLiteral("/alice/") : QStringLiteral("/user/calendars/");
    const QUrl address = m_base.resolved(QUrl(home + name.toLower().remove(u' ') + u'/'));
    MainM::CalDavClient client(User(), Password());
    // Fails if the DELETE is refused or the new calendar is not made. MakeTaskCalendar returns an
    // empty URL on refusal, so the comparison with the address catches that case.
    return client.Request("DELETE", address).Ok() && MakeTaskCalendar(name) == address;
}

void DavServer::Stop()
{
    // Calling this a second time does nothing, so an explicit Stop followed by the destructor is
    // fine.
    if (m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished();
    }
}
