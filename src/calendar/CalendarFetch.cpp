// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarFetch.h"

#include "CalendarImport.h"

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

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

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
        return tr("the server sent it elsewhere too often or unsafely");
    case QNetworkReply::HostNotFoundError:
        return tr("the server could not be found");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("the server's certificate could not be trusted");
    default:
        return tr("the server could not be reached");
    }
}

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

void FetchCalendar(const QString& address, QObject* context,
                   std::function<void(const FetchedCalendar&)> done)
{
    QNetworkRequest request(UrlOf(address));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setTransferTimeout(CalendarFetchSeconds * 1000);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Duetide/" DUETIDE_VERSION));
    QNetworkReply* reply = Network().get(request);
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, tooLarge](qint64 received, qint64 total) {
                         if (received > MaxCalendarSize || total > MaxCalendarSize) {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });
    // The transfer timeout counts silence only: a server that drips a byte
    // at a time is stopped by the whole fetch's limit.
    QTimer::singleShot(std::chrono::seconds(2 * CalendarFetchSeconds), reply, &QNetworkReply::abort);
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, tooLarge, guard, done = std::move(done)] {
                         reply->deleteLater();
                         if (!guard)
                             return;
                         FetchedCalendar fetched;
                         if (reply->error() == QNetworkReply::NoError && !*tooLarge)
                             fetched.bytes = reply->readAll();
                         else
                             fetched.error = Why(reply, *tooLarge);
                         done(fetched);
                     });
}

FetchedCalendar FetchCalendarNow(const QString& address)
{
    QEventLoop loop;
    FetchedCalendar result;
    FetchCalendar(address, &loop, [&](const FetchedCalendar& fetched) {
        result = fetched;
        loop.quit();
    });
    loop.exec();
    return result;
}

} // namespace MainM
