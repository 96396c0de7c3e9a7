// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MainM {

namespace {

constexpr qint64 MaxMessageSize = 64 * 1024;
constexpr int IdleMilliseconds = 5000;
const QByteArray Taken = "taken\n";

QPointer<QLocalServer> server;

// A folder only this user can enter: a folder (not a link), owned by the
// user, closed to everyone else.
bool OwnFolder(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The runtime folder the session gives the user; else the first of a few
// names in the temporary folder that is, or can be made, the user's own.
// Another user may have made the first name already: a later start looks
// along the same names and finds the same folder.
QString ChannelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && OwnFolder(runtime))
        return runtime;
    const QString base = QDir::tempPath() + QStringLiteral("/duetide-%1").arg(::geteuid());
    for (int n = 0; n < 10; ++n) {
        const QString candidate = n == 0 ? base : base + u'.' + QString::number(n);
        ::mkdir(QFile::encodeName(candidate).constData(), 0700);
        if (OwnFolder(candidate))
            return candidate;
    }
    return {};
}

// The user the other end of a connection runs as is this planner's.
bool SameUser(const QLocalSocket& socket)
{
    struct ucred peer
    {
    };
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::geteuid();
}

bool Answered(const PlannerMessage& message)
{
    return message.command == ImportCalendarCommand || message.command == SyncCommand;
}

void Serve(QLocalSocket* socket, const MessageHandler& handle)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A later start says what it wants at once: a connection that says
    // nothing is let go, so that idle ones cannot pile up.
    auto spoken = std::make_shared<bool>(false);
    QTimer::singleShot(IdleMilliseconds, socket, [socket, spoken] {
        if (!*spoken)
            socket->abort();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handle, spoken] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > MaxMessageSize)
                socket->abort();
            return;
        }
        *spoken = true;
        const std::optional<PlannerMessage> message =
            DecodeMessage(socket->readLine(MaxMessageSize));
        // Work that answers is done first; the rest once the later start
        // has gone, so that it need not wait for a window to be closed.
        if (message) {
            socket->write(Taken);
            if (Answered(*message))
                socket->write(handle(*message).simplified().toUtf8() + '\n');
            socket->flush();
        }
        socket->disconnectFromServer();
        if (message && !Answered(*message))
            handle(*message);
    });
}

} // namespace

QByteArray EncodeMessage(const PlannerMessage& message)
{
    const QJsonObject object{
        {QStringLiteral("command"), message.command},
        {QStringLiteral("arguments"), QJsonArray::fromStringList(message.arguments)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<PlannerMessage> DecodeMessage(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    const QJsonValue command = document.object().value(QStringLiteral("command"));
    if (!document.isObject() || !command.isString() || command.toString().isEmpty())
        return std::nullopt;
    PlannerMessage message{command.toString(), {}};
    for (const QJsonValue argument :
         document.object().value(QStringLiteral("arguments")).toArray()) {
        if (!argument.isString())
            return std::nullopt;
        message.arguments << argument.toString();
    }
    return message;
}

QString ChannelPath(const QString& folder)
{
    const QString place = ChannelFolder();
    if (place.isEmpty())
        return {};
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((real.isEmpty() ? folder : real).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return place + QStringLiteral("/duetide-") + QString::fromLatin1(hash.toHex().left(24));
}

bool ListenForLaterStarts(const QString& folder, MessageHandler handle)
{
    StopListening();
    const QString name = ChannelPath(folder);
    if (name.isEmpty())
        return false;
    server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // This planner holds the store's lock: a socket of that name is left
    // over from a planner that died.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            StopListening();
            return false;
        }
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [handle] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            if (SameUser(*socket)) {
                Serve(socket, handle);
            } else {
                socket->abort();
                socket->deleteLater();
            }
        }
    });
    return true;
}

void StopListening()
{
    delete server;
}

bool HandToRunningPlanner(const QString& folder, const PlannerMessage& message, int timeoutMs,
                          QString* answer)
{
    const QString name = ChannelPath(folder);
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // A planner that has just taken the lock may not be listening yet.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            if (!SameUser(socket))
                return false; // never hand a file's path to someone else
            socket.write(EncodeMessage(message));
            if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
                return false;
            const auto readLine = [&socket, &deadline] {
                while (!socket.canReadLine()
                       && socket.waitForReadyRead(int(deadline.remainingTime()))) {
                }
                return socket.canReadLine() ? socket.readLine(MaxMessageSize) : QByteArray();
            };
            if (readLine() != Taken)
                return false;
            if (!answer)
                return true;
            const QByteArray line = readLine();
            *answer = QString::fromUtf8(line).trimmed();
            return line.endsWith('\n');
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace MainM
