// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarFetch.h"

#include "CalendarImport.h"
#include "model/Tr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace MainM {

namespace {

constexpr int MaxRedirects = 5;

QUrl UrlOf(const QString& address)
{
    QUrl url(address.trimmed());
    if (url.scheme().compare(QLatin1String("webcal"), Qt::CaseInsensitive) == 0)
        url.setScheme(QStringLiteral("https"));
    return url;
}

QNetworkAccessManager& Network()
{
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

// Qt's own error texts repeat the whole address, secret token and all.
QString Why(QNetworkReply* reply, bool tooLarge)
{
    if (tooLarge)
        return tr("it is too large to be a calendar");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return tr("the server answered %1 %2")
            .arg(status)
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    switch (reply->error()) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return tr("the server did not answer in time");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return tr("the server sent it elsewhere too often or unsafely");
    case QNetworkReply::HostNotFoundError:
        return tr("the server could not be found");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("the server's certificate could not be trusted");
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        return tr("the server broke off before the calendar was whole");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return tr("the server could not be reached");
    default:
        return tr("the server's answer could not be read");
    }
}

// One fetch: the bytes as they come, and the limits that end it.
struct Arriving
{
    QByteArray bytes;
    bool tooLarge = false;
    bool headed = false; // the answer's head came whole
};

} // namespace

bool IsWebAddress(const QString& text)
{
    const QUrl url = UrlOf(text);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString ShownAddress(const QString& address)
{
    const QUrl url(address);
    if (url.scheme().isEmpty() || url.host().isEmpty())
        return address;
    return url.scheme() + QStringLiteral("://") + url.host() + QStringLiteral("/…");
}

namespace {

void Get(QNetworkAccessManager& network, const QString& address, QObject* context,
         std::function<void(const FetchedCalendar&)> done)
{
    QNetworkRequest request(UrlOf(address));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setTransferTimeout(CalendarFetchSeconds * 1000);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Duetide/" DUETIDE_VERSION));
    QNetworkReply* reply = network.get(request);
    // Qt keeps what it has read until it is taken: with a small buffer it
    // stops reading until then, and nothing piles up unseen.
    reply->setReadBufferSize(256 * 1024);
    auto fetch = std::make_shared<Arriving>();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [fetch] { fetch->headed = true; });
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, fetch] {
        fetch->headed = true;
        if (fetch->tooLarge) {
            reply->readAll(); // what comes until the connection is closed
            return;
        }
        const qint64 promised = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        fetch->bytes += reply->readAll();
        if (fetch->bytes.size() > MaxCalendarSize || promised > MaxCalendarSize) {
            fetch->tooLarge = true;
            fetch->bytes.clear();
            // Not inside the reply's own signal: Qt tears its connection down
            // whole only from the event loop.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    // The transfer timeout counts silence only: a server that drips a byte
    // at a time is stopped by the whole fetch's limit, and one whose head
    // never ends by the limit on the head.
    QTimer::singleShot(std::chrono::seconds(2 * CalendarFetchSeconds), reply,
                       &QNetworkReply::abort);
    QTimer::singleShot(std::chrono::seconds(CalendarFetchSeconds / 3), reply, [reply, fetch] {
        if (!fetch->headed)
            reply->abort();
    });
    QPointer<QObject> guard(context);
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, fetch, guard, done = std::move(done)] {
            if (reply->isOpen())
                fetch->bytes += reply->readAll();
            // Qt now and then ends a body the server broke off without an
            // error: fewer bytes than promised are not the calendar. (A
            // compressed body's length is the compressed one's.)
            const qint64 promised =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            const bool cutShort = reply->error() == QNetworkReply::NoError && !fetch->tooLarge
                                  && !reply->hasRawHeader("Content-Encoding")
                                  && fetch->bytes.size() < promised;
            const bool failed = reply->error() != QNetworkReply::NoError || fetch->tooLarge
                                || fetch->bytes.size() > MaxCalendarSize || cutShort;
            FetchedCalendar fetched;
            if (cutShort)
                fetched.error = tr("the server broke off before the calendar was whole");
            else if (failed)
                fetched.error =
                    Why(reply, fetch->tooLarge || fetch->bytes.size() > MaxCalendarSize);
            else
                fetched.bytes = std::move(fetch->bytes);
            // Closed whatever went wrong: a server must not go
            // on sending into a connection nobody reads.
            if (failed)
                reply->abort();
            reply->deleteLater();
            if (guard)
                done(fetched);
        });
}

} // namespace

void FetchCalendar(const QString& address, QObject* context,
                   std::function<void(const FetchedCalendar&)> done)
{
    Get(Network(), address, context, std::move(done));
}

FetchedCalendar FetchCalendarNow(const QString& address)
{
    // A network of its own, gone with the fetch: its connections and
    // their thread are torn down before the command line ends.
    QNetworkAccessManager network;
    QEventLoop loop;
    FetchedCalendar result;
    Get(network, address, &loop, [&](const FetchedCalendar& fetched) {
        result = fetched;
        loop.quit();
    });
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

} // namespace MainM
