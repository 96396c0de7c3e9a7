// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on the desktops students run, each a real window manager
// or compositor started by the test: KDE's KWin with its defaults, and
// weston as a Wayland session, with XWayland's X display beside it and
// without one.
#include "support/PlannerProcess.h"
#include "support/TestSupport.h"
#include "support/XTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QSize StripSize(276, 26), BarSize(276, 22);
// A colour no desktop draws with, to find the strips by in a screenshot.
const QByteArray Subjects = "\"History\",8720841\r\n";
const QColor SubjectColour(201, 17, 133);

QByteArray TenProjects()
{
    const qint64 today = 365 * (QDate::currentDate().year() - 1900)
                         + (QDate::currentDate().year() - 1900) / 4
                         + QDate::currentDate().dayOfYear() + 1;
    QByteArray projects = "10\r\n";
    for (int i = 0; i < 10; ++i)
        projects += QStringLiteral("%1,\"Work %1\",\"History\",%2,0,10,\"\"\r\n")
                        .arg(i)
                        .arg(today + 1 + i)
                        .toUtf8();
    return projects;
}

QStringList Ids(const QString& title)
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), u'^' + title + u'$'})
        .split(u'\n', Qt::SkipEmptyParts);
}

// A headless weston of its own, drawing with pixman so that its
// screenshooter works.
class Weston
{
public:
    Weston()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("weston"),
                        {QStringLiteral("--backend=headless-backend.so"),
                         QStringLiteral("--use-pixman"), QStringLiteral("--socket=duetide-test"),
                         QStringLiteral("--idle-time=0"), QStringLiteral("--debug"),
                         QStringLiteral("--width=1280"), QStringLiteral("--height=800")});
        m_running =
            m_process.waitForStarted() && WaitFor([this] {
                return QFileInfo(m_runtime.filePath(QStringLiteral("duetide-test"))).exists();
            });
    }
    ~Weston()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool Running() const { return m_running; }
    // What a client needs to reach it.
    void Join(QProcessEnvironment& environment) const
    {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("duetide-test"));
    }
    // The whole screen, through weston's own screenshooter.
    QImage Screenshot() const
    {
        QTemporaryDir into;
        QProcess shooter;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        Join(environment);
        shooter.setProcessEnvironment(environment);
        shooter.setWorkingDirectory(into.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(30000))
            return {};
        const QStringList shots = QDir(into.path()).entryList({QStringLiteral("*.png")});
        return shots.isEmpty() ? QImage() : QImage(into.filePath(shots.constFirst()));
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    bool m_running = false;
};

// Where the subject's colour is on the screen.
QRect Painted(const QImage& image, const QColor& colour)
{
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

} // namespace

class TestDesktops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
    }

    // KDE's defaults hide the tool windows of a program that is not active:
    // with another program in front, every strip is still shown, and none is
    // in the taskbar, the pager or the task switcher.
    void kdeKeepsEveryStrip()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
        const WindowManager kwin(QStringLiteral("kwin_x11"), environment);
        QVERIFY2(kwin.Running(), "kwin_x11 did not start");
        PlannerProcess planner;
        planner.WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), TenProjects());
        planner.Start();
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 10; }));

        QProcess xterm;
        xterm.setStandardOutputFile(QProcess::nullDevice());
        xterm.setStandardErrorFile(QProcess::nullDevice());
        xterm.start(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("Other")});
        QVERIFY(WaitFor([] { return !Ids(QStringLiteral("Other")).isEmpty(); }));
        Xdotool({QStringLiteral("windowactivate"), Ids(QStringLiteral("Other")).constFirst()});
        QVERIFY(WaitFor([] {
            return Xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                .contains(QString::number(Ids(QStringLiteral("Other")).value(0).toLongLong(), 16));
        }));
        const QStringList strips = Ids(QStringLiteral("Project"));
        QCOMPARE(strips.size(), 10);
        for (const QString& strip : strips) {
            QVERIFY(Xprop({QStringLiteral("-id"), strip, QStringLiteral("WM_STATE")})
                        .contains(QLatin1String("window state: Normal")));
            const QString state =
                Xprop({QStringLiteral("-id"), strip, QStringLiteral("_NET_WM_STATE")});
            for (const char* wanted : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                       "_KDE_NET_WM_STATE_SKIP_SWITCHER"})
                QVERIFY2(state.contains(QLatin1String(wanted)), qPrintable(state));
        }
        QCOMPARE(Windows(QStringLiteral("Project"), StripSize).size(), 10);
        xterm.kill();
        xterm.waitForFinished();
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }

    // A GNOME session's settings often name Wayland first: the planner
    // still takes X, and the strips stand at the right edge of its screen.
    void waylandNamedFirstStillPlacesTheStrips()
    {
        const Weston weston;
        QVERIFY2(weston.Running(), "weston did not start");
        const WindowManager openbox;
        PlannerProcess planner;
        weston.Join(planner.Environment());
        planner.Environment().insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("wayland;xcb"));
        planner.WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), TenProjects());
        planner.Start();
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 10; }));
        const int screenWidth =
            Xdotool({QStringLiteral("getdisplaygeometry")}).section(u' ', 0, 0).toInt();
        for (const QRect& strip : Windows(QStringLiteral("Project"), StripSize))
            QCOMPARE(strip.right(), screenWidth - 1);
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }

    // Wayland alone, with no way to place windows: one window holds the
    // whole list, its strips together, and says why once.
    void waylandAloneHoldsTheListInOneWindow()
    {
        const Weston weston;
        QVERIFY2(weston.Running(), "weston did not start");
        PlannerProcess planner;
        weston.Join(planner.Environment());
        planner.Environment().remove(QStringLiteral("DISPLAY"));
        planner.Environment().remove(QStringLiteral("QT_QPA_PLATFORM"));
        planner.WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), TenProjects());
        planner.Start();
        // Ten strips of 26 pixels, one below the other with a pixel between,
        // in one place: not scattered over the screen.
        const QSize together(StripSize.width(), 10 * StripSize.height() + 9);
        QImage shot;
        QRect painted;
        QVERIFY2(WaitFor(
                     [&] {
                         shot = weston.Screenshot();
                         painted = Painted(shot, SubjectColour);
                         return painted.size() == together;
                     },
                     60000),
                 qPrintable(QStringLiteral("the subject's colour at %1,%2 %3x%4")
                                .arg(painted.x())
                                .arg(painted.y())
                                .arg(painted.width())
                                .arg(painted.height())));
        planner.Signal(SIGTERM);
        QVERIFY(planner.WaitForExit());
    }

    // No platform at all for Qt (its Wayland plugin missing, no X): a plain
    // message and status 1, and the store as it was.
    void noPlatformEndsPlainly()
    {
        PlannerProcess planner;
        QTemporaryDir noPlugins;
        QFile conf(QFileInfo(planner.Program()).dir().filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins = " + noPlugins.path().toUtf8() + "\n");
        conf.close();
        planner.Environment().remove(QStringLiteral("DISPLAY"));
        planner.Environment().remove(QStringLiteral("QT_QPA_PLATFORM"));
        planner.Environment().insert(QStringLiteral("WAYLAND_DISPLAY"),
                                     QStringLiteral("wayland-9"));
        planner.WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), TenProjects());
        const QStringList before = QDir(planner.StorePath()).entryList(QDir::Files);
        const PlannerProcess::Run run = planner.RunOnce({});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("\nduetide: the planner cannot be shown on this display"),
                 run.err.constData());
        QCOMPARE(QDir(planner.StorePath()).entryList(QDir::Files), before);
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), TenProjects());
    }
};

DUETIDE_TEST_MAIN(TestDesktops)
#include "tst_desktops.moc"
