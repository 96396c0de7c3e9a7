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

bool Answered(const PlannerMessage& message)
{
    return message.command == ImportCalendarCommand;
}

void Serve(QLocalSocket* socket, const MessageHandler& handle)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handle] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > MaxMessageSize)
                socket->abort();
            return;
        }
        const std::optional<PlannerMessage> message = DecodeMessage(socket->readLine(MaxMessageSize));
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

bool ListenForLaterStarts(const QString& folder, MessageHandler handle)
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

bool HandToRunningPlanner(const QString& folder, const PlannerMessage& message, int timeoutMs,
                          QString* answer)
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
