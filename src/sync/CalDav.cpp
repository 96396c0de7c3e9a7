// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalDav.h"

#include "model/Tr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QXmlStreamReader>

namespace MainM {

namespace {

// MaxRedirects caps the redirects followed per request. SilenceSeconds is the idle timeout, and
// three times it (90 s) is the cap on a whole transfer.
constexpr int MaxRedirects = 5;
constexpr int SilenceSeconds = 30;
// A listing of a few thousand tasks with their texts is well under this.
constexpr qint64 MaxAnswer = 32 * 1024 * 1024;

// One <response> of a multistatus answer: its href, its own status (a
// removed resource in a sync report) and the properties found (200).
struct DavResponse
{
    QString href;
    // Defaults to 200, so a response without its own status counts as present. Only a status
    // element directly in the response changes it.
    int status = 200;
    QMap<QString, QString> props; // by local name; an href inside is its text
    bool calendar = false;
    bool tasks = false; // its calendar takes VTODO, or says nothing of what it takes
    // Separates a calendar that lists no component set, taken as accepting tasks, from one that
    // lists a set without VTODO.
    bool componentsSaid = false;
};

int StatusOf(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(u' ');
    // simplified() collapses runs of spaces. With fewer than two parts, or a code that is not a
    // number, the result is 0.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

struct Multistatus
{
    QList<DavResponse> responses;
    QString syncToken;
    // True only when a multistatus element was seen and the XML parsed without error.
    bool read = false;
};

// Elements are matched by local name only, so namespace prefixes do not matter. Nesting is tracked
// as response, then propstat, then prop. depthInProp counts elements inside prop, where depth 1 is
// a property name whose text is collected. A propstat's properties join the response only when its
// status is 2xx, so a 404 propstat adds nothing.
Multistatus ReadMultistatus(const QByteArray& body)
{
    Multistatus result;
    QXmlStreamReader xml(body);
    DavResponse current;
    QMap<QString, QString> propstatProps;
    bool inResponse = false, inPropstat = false, inProp = false;
    int propstatStatus = 200;
    bool propCalendar = false, propTasks = false, propComponentsSaid = false;
    QString propName;
    int depthInProp = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isStartElement()) {
            if (name == QLatin1String("multistatus"))
                result.read = true;
            else if (name == QLatin1String("response")) {
                inResponse = true;
                current = DavResponse();
            } else if (inResponse && name == QLatin1String("propstat")) {
                inPropstat = true;
                propstatProps.clear();
                propstatStatus = 200;
                propCalendar = propTasks = propComponentsSaid = false;
            } else if (inPropstat && name == QLatin1String("prop")) {
                inProp = true;
                depthInProp = 0;
            } else if (inProp) {
                ++depthInProp;
                if (depthInProp == 1) {
                    propName = name;
                    propstatProps.insert(name, QString());
                } else if (propName == QLatin1String("resourcetype")
                           && name == QLatin1String("calendar")) {
                    propCalendar = true;
                } else if (propName == QLatin1String("supported-calendar-component-set")
                           && name == QLatin1String("comp")) {
                    propComponentsSaid = true;
                    if (xml.attributes()
                            .value(QLatin1String("name"))
                            .compare(QLatin1String("VTODO"), Qt::CaseInsensitive)
                        == 0)
                        propTasks = true;
                } else if (name == QLatin1String("href")) {
                    // readElementText consumes the end element, so no end event will undo the ++
                    // above; this decrement balances it. For example, current-user-principal goes
                    // to depth 1, its href to 2 and back to 1, and the property's end returns to
                    // 0. The href's text replaces the property's value.
                    propstatProps[propName] = xml.readElementText().trimmed();
                    --depthInProp;
                }
            } else if (inResponse && !inPropstat && name == QLatin1String("href")) {
                // An href outside any propstat names the response itself.
                current.href = xml.readElementText().trimmed();
            } else if (inResponse && name == QLatin1String("status")) {
                const int status = StatusOf(xml.readElementText());
                if (inPropstat)
                    propstatStatus = status;
                else
                    current.status = status;
            } else if (!inResponse && name == QLatin1String("sync-token")) {
                // Only a sync-token outside all responses is taken: the report's new token.
                result.syncToken = xml.readElementText().trimmed();
            }
        } else if (xml.isCharacters() && inProp && depthInProp == 1) {
            // Text at depth 1 is appended, whitespace included, so callers trim values such as
            // displayname.
            propstatProps[propName] += xml.text().toString();
        } else if (xml.isEndElement()) {
            if (inProp && name == QLatin1String("prop")) {
                inProp = false;
            } else if (inProp) {
                --depthInProp;
            } else if (inPropstat && name == QLatin1String("propstat")) {
                inPropstat = false;
                // The flags are ORed in, so a later propstat cannot clear what an earlier 2xx one
                // found.
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    for (auto it = propstatProps.cbegin(); it != propstatProps.cend(); ++it)
                        current.props.insert(it.key(), it.value());
                    current.calendar = current.calendar || propCalendar;
                    current.tasks = current.tasks || propTasks;
                    current.componentsSaid = current.componentsSaid || propComponentsSaid;
                }
            } else if (inResponse && name == QLatin1String("response")) {
                inResponse = false;
                // The response is added at its end element; a response never closed is not added.
                result.responses << current;
            }
        }
    }
    if (xml.hasError())
        result.read = false;
    return result;
}

QByteArray Basic(const QString& user, const QString& password)
{
    // HTTP Basic authorisation: "user:password" in UTF-8, base64-encoded.
    return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

bool SameServer(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

QUrl Resolved(const QUrl& base, const QString& href)
{
    return base.resolved(QUrl(href));
}

// Asks for the type, name and components, plus the user principal and calendar home. Every
// discovery step in FindTaskCalendars uses this one body.
const QByteArray PropfindCollections =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
    "<d:prop><d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>"
    "<d:current-user-principal/><c:calendar-home-set/></d:prop></d:propfind>";

const QByteArray PropfindEtags = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<d:propfind xmlns:d=\"DAV:\">"
                                 "<d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";

QByteArray Unquoted(const QString& etag)
{
    // Only trims whitespace. Any quotes around the etag are kept as sent.
    return etag.trimmed().toUtf8();
}

} // namespace

struct CalDavClient::Private
{
    // One manager serves every request. The authorisation header is built once, in the
    // constructor.
    QNetworkAccessManager network;
    QByteArray authorization;
};

CalDavClient::CalDavClient(const QString& user, const QString& password)
    : d(std::make_unique<Private>())
{
    d->authorization = Basic(user, password);
}

CalDavClient::~CalDavClient()
{
    // The connections and their thread go with the client.
    d.reset();
    // Runs the deferred deletions that Request posted with deleteLater, since no event loop may
    // run them later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ShownServer(const QUrl& address)
{
    // Scheme, host and an explicit port only; the path, user and query are left out of what is
    // shown.
    return address.scheme() + QStringLiteral("://") + address.host()
           + (address.port() > 0 ? u':' + QString::number(address.port()) : QString());
}

bool IsLoopback(const QUrl& address)
{
    const QString host = address.host();
    // Either the name localhost, case-insensitively, or a literal loopback address. A host name
    // gives a null QHostAddress, which is not loopback.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || QHostAddress(host).isLoopback();
}

// Blocks in a local event loop until the reply ends, following redirects itself. It returns the
// status, body, ETag and a readable error.
DavAnswer CalDavClient::Request(const QByteArray& verb, const QUrl& address, const QByteArray& body,
                                const QList<std::pair<QByteArray, QByteArray>>& headers, int depth)
{
    QUrl url = address;
    for (int hop = 0;; ++hop) {
        QNetworkRequest request(url);
        // Redirects are manual, so the loop below decides whether to follow one. The Authorization
        // header then reaches only the server it was given for.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // Aborts the transfer when no data arrives for 30 s.
        request.setTransferTimeout(SilenceSeconds * 1000);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Duetide/" DUETIDE_VERSION));
        request.setRawHeader("Authorization", d->authorization);
        // No Content-Type is sent without a body. A PUT carries iCalendar; every other verb
        // carries XML.
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              verb == "PUT" ? QByteArray("text/calendar; charset=utf-8")
                                            : QByteArray("application/xml; charset=utf-8"));
        // A negative depth sends no Depth header.
        if (depth >= 0)
            request.setRawHeader("Depth", QByteArray::number(depth));
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);

        QNetworkReply* reply = d->network.sendCustomRequest(request, verb, body);
        QByteArray received;
        bool tooLarge = false;
        QEventLoop loop;
        QObject::connect(reply, &QIODevice::readyRead, &loop, [&] {
            received += reply->readAll();
            if (received.size() > MaxAnswer && !tooLarge) {
                tooLarge = true;
                // Queued, so the abort runs after this handler returns. tooLarge keeps it from
                // being queued more than once.
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Silence is ended by the transfer timeout, a drip by this.
        QTimer::singleShot(std::chrono::seconds(3 * SilenceSeconds), reply, &QNetworkReply::abort);
        // A reply that has already finished would never emit finished again, and waiting would
        // hang.
        if (!reply->isFinished())
            loop.exec();
        if (reply->isOpen())
            received += reply->readAll();

        DavAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.etag = reply->rawHeader("ETag");
        // Raw: Qt reads a relative Location (RFC 7231 allows it) as none.
        const QUrl location = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        const QNetworkReply::NetworkError error = reply->error();
        // Deferred because the reply may still be delivering signals. Everything needed was read
        // above.
        reply->deleteLater();
        if (tooLarge || received.size() > MaxAnswer)
            return {answer.status, {}, {}, MainM::tr("the server's answer is too large")};
        if (answer.status == 401) {
            // m_refused is set here. FindTaskCalendars and Changes check it to stop instead of
            // trying other addresses.
            m_refused = true;
            answer.error = MainM::tr("the server did not accept the user name and password");
            return answer;
        }
        const bool redirect = answer.status == 301 || answer.status == 302 || answer.status == 303
                              || answer.status == 307 || answer.status == 308;
        if (redirect) {
            // Credentials stay with the server they were given for.
            if (hop >= MaxRedirects || !location.isValid() || !SameServer(location, url))
                return {answer.status,
                        {},
                        {},
                        MainM::tr("the server sent the request elsewhere too often or unsafely")};
            url = location;
            continue;
        }
        answer.body = received;
        // Status 0 means no HTTP answer came, so the error is chosen from the network error.
        if (answer.status == 0) {
            switch (error) {
            case QNetworkReply::OperationCanceledError:
            case QNetworkReply::TimeoutError:
                answer.error = MainM::tr("the server did not answer in time");
                break;
            case QNetworkReply::HostNotFoundError:
                answer.error = MainM::tr("the server could not be found");
                break;
            case QNetworkReply::SslHandshakeFailedError:
                answer.error = MainM::tr("the server's certificate could not be trusted");
                break;
            default:
                answer.error = MainM::tr("the server could not be reached");
            }
        } else if (answer.status >= 400) {
            // Qt's own text repeats the whole address; the status says it.
            answer.error = MainM::tr("the server answered %1").arg(answer.status);
        }
        // Any status other than 401, a redirect or 400 and above returns with no error text.
        return answer;
    }
}

std::optional<QList<TaskCalendar>> CalDavClient::FindTaskCalendars(const QUrl& server,
                                                                   QString* error)
{
    // The address itself may be a task calendar, or a calendar home.
    const auto calendarsAt = [this, error](const QUrl& home,
                                           bool* isCalendar) -> std::optional<QList<TaskCalendar>> {
        const DavAnswer answer = Request("PROPFIND", home, PropfindCollections, {}, 1);
        if (!answer.Ok()) {
            *error = answer.error.isEmpty() ? MainM::tr("the server answered %1").arg(answer.status)
                                            : answer.error;
            return std::nullopt;
        }
        const Multistatus listing = ReadMultistatus(answer.body);
        if (!listing.read) {
            *error = MainM::tr("the server's answer could not be read");
            return std::nullopt;
        }
        QList<TaskCalendar> found;
        for (const DavResponse& response : listing.responses) {
            if (!response.calendar || (response.componentsSaid && !response.tasks))
                continue;
            const QUrl address = Resolved(home, response.href);
            if (address.path() == home.path() || address.path() == home.path() + u'/')
                *isCalendar = true;
            QString name = response.props.value(QStringLiteral("displayname")).trimmed();
            if (name.isEmpty())
                name = address.path().section(u'/', -2, -2);
            found << TaskCalendar{name, address};
        }
        return found;
    };

    bool isCalendar = false;
    std::optional<QList<TaskCalendar>> direct = calendarsAt(server, &isCalendar);
    // Refused credentials end the search at once. calendarsAt has already set the error from the
    // 401 answer.
    if (m_refused)
        return std::nullopt;
    // When the address is itself a calendar, at most one calendar is returned: the first whose
    // path starts with the address's path minus any trailing slash.
    if (direct && isCalendar) {
        QList<TaskCalendar> one;
        for (const TaskCalendar& calendar : *direct) {
            if (calendar.address.path().startsWith(
                    server.path().chopped(server.path().endsWith(u'/') ? 1 : 0)))
                one << calendar;
        }
        return one.mid(0, 1);
    }
    // Otherwise, any task calendars found directly under the address are the answer.
    if (direct && !direct->isEmpty())
        return direct;

    // The principal, from the address given or from the well-known one.
    QString principal;
    // The principal is sought first at the address given, then at the well-known path on the same
    // server. A failed or empty answer moves on to the next address.
    for (const QUrl& start :
         {server, server.resolved(QUrl(QStringLiteral("/.well-known/caldav")))}) {
        const DavAnswer answer = Request("PROPFIND", start, PropfindCollections, {}, 0);
        if (m_refused) {
            *error = answer.error;
            return std::nullopt;
        }
        if (!answer.Ok())
            continue;
        const Multistatus status = ReadMultistatus(answer.body);
        for (const DavResponse& response : status.responses) {
            // The first response with a non-empty principal wins; the outer break stops trying
            // addresses.
            principal = response.props.value(QStringLiteral("current-user-principal"));
            if (!principal.isEmpty())
                break;
        }
        if (!principal.isEmpty())
            break;
    }
    if (principal.isEmpty()) {
        *error = MainM::tr("no calendars were found there");
        return std::nullopt;
    }
    const QUrl principalUrl = Resolved(server, principal);
    const DavAnswer answer = Request("PROPFIND", principalUrl, PropfindCollections, {}, 0);
    QString home;
    if (answer.Ok()) {
        for (const DavResponse& response : ReadMultistatus(answer.body).responses)
            home =
                home.isEmpty() ? response.props.value(QStringLiteral("calendar-home-set")) : home;
    }
    if (home.isEmpty()) {
        *error = MainM::tr("no calendars were found there");
        return std::nullopt;
    }
    bool homeIsCalendar = false;
    // The final listing is of the home. Whether the home is itself a calendar is not used here.
    return calendarsAt(Resolved(principalUrl, home), &homeIsCalendar);
}

std::optional<QList<DavResource>> CalDavClient::List(const QUrl& collection, QString* error)
{
    // A Depth 1 PROPFIND for etags. The collection's own entry and entries without an etag are
    // skipped.
    const DavAnswer answer = Request("PROPFIND", collection, PropfindEtags, {}, 1);
    if (!answer.Ok()) {
        *error = answer.error.isEmpty() ? MainM::tr("the server answered %1").arg(answer.status)
                                        : answer.error;
        return std::nullopt;
    }
    const Multistatus listing = ReadMultistatus(answer.body);
    if (!listing.read) {
        *error = MainM::tr("the server's answer could not be read");
        return std::nullopt;
    }
    QList<DavResource> resources;
    for (const DavResponse& response : listing.responses) {
        const QString etag = response.props.value(QStringLiteral("getetag"));
        if (Resolved(collection, response.href).path() == collection.path() || etag.isEmpty())
            continue; // the collection itself
        // The href is kept as the server wrote it, unresolved.
        resources << DavResource{response.href, Unquoted(etag)};
    }
    return resources;
}

std::optional<DavChanges> CalDavClient::Changes(const QUrl& collection, const QString& token,
                                                QString* error)
{
    // An RFC 6578 sync-collection report. The token is XML-escaped, and an empty token asks for
    // everything from the start.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>"
                            + token.toHtmlEscaped().toUtf8()
                            + "</d:sync-token><d:sync-level>1</d:sync-level>"
                              "<d:prop><d:getetag/></d:prop></d:sync-collection>";
    const DavAnswer answer = Request("REPORT", collection, body, {}, 0);
    DavChanges changes;
    // A token the server no longer knows: 403 or 409 with valid-sync-token
    // (RFC 6578), though some say 400 or 500.
    if (!token.isEmpty()
        && (answer.status == 403 || answer.status == 409 || answer.status == 400
            || answer.status == 500)) {
        // Reported with no error text and no new token.
        changes.tokenRefused = true;
        return changes;
    }
    // nullopt means the caller should list instead. That covers 501, 405 and 404, and any failure
    // of a first sync unless the credentials were refused.
    if (answer.status == 501 || answer.status == 405 || answer.status == 404
        || (answer.status >= 400 && token.isEmpty() && !m_refused))
        return std::nullopt; // no sync offered: list instead
    if (!answer.Ok()) {
        *error = answer.error.isEmpty() ? MainM::tr("the server answered %1").arg(answer.status)
                                        : answer.error;
        changes.tokenRefused = false;
        // Failure here is carried by *error; the returned value holds no changes.
        return DavChanges{{}, {}, {}, false};
    }
    const Multistatus report = ReadMultistatus(answer.body);
    // An answer without a new token counts as unreadable, because the next sync would have no
    // token to send.
    if (!report.read || report.syncToken.isEmpty()) {
        *error = MainM::tr("the server's answer could not be read");
        return DavChanges{};
    }
    for (const DavResponse& response : report.responses) {
        if (Resolved(collection, response.href).path() == collection.path())
            continue;
        // A 404 status on the response means removed. Others are changed only when they carry an
        // etag, and the rest are skipped.
        if (response.status == 404)
            changes.removed << response.href;
        else if (const QString etag = response.props.value(QStringLiteral("getetag"));
                 !etag.isEmpty())
            changes.changed << DavResource{response.href, Unquoted(etag)};
    }
    changes.token = report.syncToken;
    return changes;
}

std::optional<QMap<QString, std::pair<QByteArray, QByteArray>>>
CalDavClient::Fetch(const QUrl& collection, const QStringList& hrefs, QString* error)
{
    QMap<QString, std::pair<QByteArray, QByteArray>> texts;
    // A few hundred at a time keeps each answer well within the limit.
    for (qsizetype start = 0; start < hrefs.size(); start += 200) {
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<c:calendar-multiget xmlns:d=\"DAV:\" "
                          "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                          "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
        for (const QString& href : hrefs.mid(start, 200))
            body += "<d:href>" + href.toHtmlEscaped().toUtf8() + "</d:href>";
        body += "</c:calendar-multiget>";
        const DavAnswer answer = Request("REPORT", collection, body, {}, 1);
        const Multistatus report = answer.Ok() ? ReadMultistatus(answer.body) : Multistatus();
        if (!answer.Ok() || !report.read) {
            *error = !answer.error.isEmpty() ? answer.error
                     : answer.Ok()           ? MainM::tr("the server's answer could not be read")
                                   : MainM::tr("the server answered %1").arg(answer.status);
            return std::nullopt;
        }
        for (const DavResponse& response : report.responses) {
            // Responses without calendar data, such as those only in a non-2xx propstat, are left
            // out. Keys are the hrefs as the server returned them.
            if (response.props.contains(QStringLiteral("calendar-data")))
                texts.insert(response.href,
                             {response.props.value(QStringLiteral("calendar-data")).toUtf8(),
                              Unquoted(response.props.value(QStringLiteral("getetag")))});
        }
    }
    return texts;
}

} // namespace MainM
