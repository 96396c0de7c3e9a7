// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>

#include <unistd.h>

namespace MainM {

namespace {

constexpr qint64 MaxMessageSize = 64 * 1024;
const QByteArray Taken = "taken\n";

QPointer<QLocalServer> server;

QString ChannelName(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((real.isEmpty() ? folder : real).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("duetide-%1-%2").arg(::getuid()).arg(
        QString::fromLatin1(hash.toHex().left(24)));
}

void Serve(QLocalSocket* socket, const std::function<void(const PlannerMessage&)>& handle)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handle] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > MaxMessageSize)
                socket->abort();
            return;
        }
        const std::optional<PlannerMessage> message = DecodeMessage(socket->readLine(MaxMessageSize));
        if (message) {
            socket->write(Taken);
            socket->flush();
        }
        socket->disconnectFromServer();
        if (message)
            handle(*message);
    });
}

} // namespace

QByteArray EncodeMessage(const PlannerMessage& message)
{
    const QJsonObject object{{QStringLiteral("command"), message.command},
                             {QStringLiteral("arguments"),
                              QJsonArray::fromStringList(message.arguments)}};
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

bool ListenForLaterStarts(const QString& folder,
                          std::function<void(const PlannerMessage&)> handle)
{
    StopListening();
    const QString name = ChannelName(folder);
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
        while (QLocalSocket* socket = server->nextPendingConnection())
            Serve(socket, handle);
    });
    return true;
}

void StopListening()
{
    delete server;
}

bool HandToRunningPlanner(const QString& folder, const PlannerMessage& message, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // A planner that has just taken the lock may not be listening yet.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(ChannelName(folder));
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(EncodeMessage(message));
            if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
                return false;
            while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            return socket.readLine(Taken.size() + 1) == Taken;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace MainM
