// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");

// The "image-data" hint: the icon itself, for a planner that runs from a
// USB stick and has no icon installed where the service would look.
struct NotificationImage
{
    QImage image;
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& icon)
{
    const QImage rgba = icon.image.convertToFormat(QImage::Format_RGBA8888);
    argument.beginStructure();
    argument << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage&)
{
    return argument; // only ever sent
}

} // namespace

Q_DECLARE_METATYPE(NotificationImage)

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent)
{
    qDBusRegisterMetaType<NotificationImage>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // QtDBus connects signals by their names on the bus.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(ActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(NotificationClosed(uint, uint)));
    // Most servers read a body as markup; one that says it does not shows
    // it as it is.
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(Service, Path, Interface,
                                                     QStringLiteral("GetCapabilities"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (!reply.isError())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
    });
}

void DesktopNotifier::Show(const MainM::Reminder& reminder, Answered answered)
{
    Notify(reminder.title, reminder.body, reminder.project->ID, std::move(answered));
}

void DesktopNotifier::ShowSummary(const MainM::ReminderSummary& summary, Answered answered)
{
    Notify(summary.title, summary.body, std::nullopt, std::move(answered));
}

void DesktopNotifier::Notify(const QString& title, const QString& text,
                             std::optional<qint16> project, Answered answered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answered(false);
        return;
    }
    // Normal urgency, whatever the deadline: a critical notification stays
    // on the screen until closed, over the strips it is about.
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("org.duetide.duetide")},
                      {QStringLiteral("category"), QStringLiteral("x-duetide.deadline")},
                      {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    const QImage icon(QStringLiteral(":/icons/icon-48.png"));
    if (!icon.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(NotificationImage{icon}));
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // Names come from anyone (a calendar's items): "<b>" or "&" in them is
    // text, not markup.
    const QString body = m_bodyMarkup ? text.toHtmlEscaped() : text;
    call << QStringLiteral("Duetide") << uint(0) << QStringLiteral("org.duetide.duetide") << title
         << body << QStringList{DefaultAction, QCoreApplication::translate("MainM", "Open")}
         << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, project, answered = std::move(answered)] {
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                if (!reply.isError()) // else no service: nothing shown
                    m_shown.insert(reply.value(), project);
                answered(!reply.isError());
            });
}

void DesktopNotifier::OnOpen(std::function<void(std::optional<qint16>)> open)
{
    m_open = std::move(open);
}

void DesktopNotifier::ActionInvoked(uint id, const QString& action)
{
    if (action != DefaultAction || !m_shown.contains(id))
        return;
    if (m_open)
        m_open(m_shown.value(id));
}

void DesktopNotifier::NotificationClosed(uint id, uint)
{
    m_shown.remove(id);
}
