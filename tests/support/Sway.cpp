// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sway.h"

#include "PlannerProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

// Every early return below leaves m_running false, so a failed setup shows only as Running() being
// false.
SwaySession::SwaySession(uid_t user, Backend backend, const QString& config)
    : m_user(user)
{
    const QString folder = m_runtime.path();
    // A runtime folder is its user's alone, or Wayland refuses it.
    if (::chown(QFile::encodeName(folder).constData(), user, gid_t(user)) != 0
        || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return;
    // sway reads its configuration from this file in the runtime folder, handed to the user below.
    QFile file(m_runtime.filePath(QStringLiteral("config")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        return;
    // Closed before the chown and before sway starts, so the whole text is on disk when sway reads
    // it.
    file.close();
    if (::chown(QFile::encodeName(file.fileName()).constData(), user, gid_t(user)) != 0)
        return;

    // The environment starts empty, not from the system's: only the variables set here reach sway.
    // pixman renders in software, and no input devices are opened.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    // Headless has no window at all; the X11 backend opens sway as a window on the test's DISPLAY.
    if (backend == Backend::Headless) {
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    } else {
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("x11"));
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        if (qEnvironmentVariableIsSet("XAUTHORITY")) {
            // The X server's cookie, readable by the user sway runs as.
            const QString cookie = m_runtime.filePath(QStringLiteral("Xauthority"));
            QFile::copy(qEnvironmentVariable("XAUTHORITY"), cookie);
            if (::chown(QFile::encodeName(cookie).constData(), user, gid_t(user)) != 0)
                return;
            env.insert(QStringLiteral("XAUTHORITY"), cookie);
        }
    }
    m_sway.setProcessEnvironment(env);
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    // sway runs through setpriv as the user, its channels merged so that Log() returns standard
    // output and error together.
    m_sway.start(QStringLiteral("setpriv"),
                 AsUser(QStringLiteral("sway"), {QStringLiteral("-c"), file.fileName()}));
    if (!m_sway.waitForStarted())
        return;
    // Up once its IPC socket answers.
    m_running =
        WaitUntil([this] {
            const QStringList sockets =
                QDir(m_runtime.path()).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (sockets.isEmpty() || m_sway.state() != QProcess::Running)
                return m_sway.state() != QProcess::Running;
            m_socket = m_runtime.filePath(sockets.first());
            const QStringList displays =
                QDir(m_runtime.path())
                    .entryList({QStringLiteral("wayland-*")}, QDir::System)
                    .filter(QRegularExpression(QStringLiteral("^wayland-\\d+$")));
            if (displays.isEmpty())
                return false;
            m_display = displays.first();
            return Message({QStringLiteral("-t"), QStringLiteral("get_version")}).contains("sway");
        })
        && m_sway.state() == QProcess::Running;
}

// sway gets ten seconds to end on SIGTERM before it is killed; the last wait reaps it either way.
SwaySession::~SwaySession()
{
    if (m_sway.state() == QProcess::Running) {
        m_sway.terminate();
        if (!m_sway.waitForFinished(10000))
            m_sway.kill();
    }
    m_sway.waitForFinished();
}

// Same setpriv prefix as PlannerProcess::Command, with the user's uid as its group.
QStringList SwaySession::AsUser(const QString& program, const QStringList& arguments) const
{
    return QStringList{QStringLiteral("--reuid=%1").arg(m_user),
                       QStringLiteral("--regid=%1").arg(m_user), QStringLiteral("--clear-groups"),
                       program}
           + arguments;
}

// Each client runs as the user with ClientEnvironment plus SWAYSOCK, so swaymsg finds this
// compositor; after 30 s it is killed. Only its standard output is returned.
QByteArray SwaySession::Run(const QString& program, const QStringList& arguments) const
{
    QProcess run;
    QProcessEnvironment env = ClientEnvironment();
    env.insert(QStringLiteral("SWAYSOCK"), m_socket);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("setpriv"), AsUser(program, arguments));
    if (!run.waitForFinished(30000))
        run.kill();
    return run.readAllStandardOutput();
}

// No DISPLAY is set, so clients run with this compositor's Wayland display only.
QProcessEnvironment SwaySession::ClientEnvironment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    return env;
}

QImage SwaySession::Screenshot() const
{
    // The old shot is removed first, so a failed grim gives a null image rather than an earlier
    // screen.
    const QString shot = m_runtime.filePath(QStringLiteral("shot.png"));
    QFile::remove(shot);
    Run(QStringLiteral("grim"), {shot});
    return QImage(shot);
}

QByteArray SwaySession::Message(const QStringList& arguments) const
{
    return Run(QStringLiteral("swaymsg"), arguments);
}

QJsonDocument SwaySession::Tree() const
{
    // An empty or malformed answer gives a null document.
    return QJsonDocument::fromJson(Message({QStringLiteral("-t"), QStringLiteral("get_tree")}));
}

QByteArray SwaySession::Log() const
{
    // readAll is not const, hence the cast; it takes what has been buffered so far, so a second
    // call returns only what sway said since the first.
    return const_cast<QProcess&>(m_sway).readAll();
}
