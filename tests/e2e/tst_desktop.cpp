// SPDX-License-Identifier: GPL-3.0-or-later
// The planner on a real desktop: the real program under a real window
// manager (openbox, started by the test) with a term's worth of projects.
// Every strip and the bar must lie inside the work area without covering one
// another, follow a panel that reserves part of the screen, and keep out of
// the taskbar while the bar stays in it.
#include "support/TestSupport.h"
#include "support/XTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// These sizes must match exactly: Windows and WaitForWindow find windows by title and size. The
// button rectangles are offsets inside the bar (TriangleButton) and inside the menu panel
// (SwitchButton).
const QSize StripSize(276, 26), BarSize(276, 22);
const QRect TriangleButton(228, 0, 25, 22), SwitchButton(11, 165, 120, 18);

// The numbers of a property, from xprop's "NAME(TYPE) = 1, 2, 3" or
// "NAME(WINDOW): window id # 0x1, 0x2".
QList<qint64> Numbers(const QString& line)
{
    QList<qint64> numbers;
    // Parsing starts after whichever of '=' or '#' comes later, so the "window id #" form skips
    // its '#'. If neither is present, both indexOf calls give -1 and the whole line is split. Base
    // 0 in toLongLong accepts both "0x1a" and decimal. A part that fails to convert becomes 0.
    const qsizetype start = std::max(line.indexOf(u'='), line.indexOf(u'#'));
    for (const QString& part : line.mid(start + 1).split(u',', Qt::SkipEmptyParts))
        numbers << part.trimmed().toLongLong(nullptr, 0);
    return numbers;
}

QRect WorkArea()
{
    const QList<qint64> area =
        Numbers(Xprop({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    // The EWMH _NET_WORKAREA property holds x, y, width and height for each desktop, and only the
    // first desktop's four are used here. With fewer than four numbers the result is an invalid
    // QRect, which the callers' QVERIFY(area.isValid()) rejects.
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]))
                            : QRect();
}

QStringList WindowIds(const QString& title)
{
    // The ^ and $ anchors make the regex match the whole title, so "Project" does not also pick up
    // "More Projects" or the 418x228 editor titled "Project" under another size. The ids come back
    // in decimal.
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), u'^' + title + u'$'})
        .split(u'\n', Qt::SkipEmptyParts);
}

QString StateOf(const QString& window)
{
    return Xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
}

// The bar, the strips and the "more" strip: inside the work area, none
// covering another. An empty text when all is well.
QString WhatIsWrongWithTheList(const QRect& area, int projects)
{
    QList<QRect> windows = Windows(QStringLiteral("Project"), StripSize);
    const QList<QRect> more = Windows(QStringLiteral("More Projects"), StripSize);
    // This fails when there is no strip at all, or when there is no "more" strip and the count
    // differs from projects. Once a "more" strip exists, any number of strips passes: for 60
    // projects, 40 strips plus one "more" strip is accepted.
    if (windows.size() + (more.isEmpty() ? 0 : 1) == 0
        || (more.isEmpty() && windows.size() != projects))
        return QStringLiteral("%1 strips for %2 projects").arg(windows.size()).arg(projects);
    // The bar is added after the count check, so it takes part in the area and overlap checks but
    // not in the count.
    windows << more << Windows(QStringLiteral("Duetide"), BarSize);
    // Each window is tested against the area, and each unordered pair is tested once because b
    // starts at a + 1. The first problem found is the one reported.
    for (qsizetype a = 0; a < windows.size(); ++a) {
        if (!area.contains(windows[a]))
            return QStringLiteral("a window outside the work area");
        for (qsizetype b = a + 1; b < windows.size(); ++b) {
            if (windows[a].intersects(windows[b]))
                return QStringLiteral("two windows overlap");
        }
    }
    return {};
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held by pointer so that openbox starts only after the DISPLAY check, and so that it can be
    // destroyed after the planner is killed in cleanupTestCase.
    std::unique_ptr<WindowManager> m_windowManager;
    QProcess m_planner;

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
        m_windowManager = std::make_unique<WindowManager>();
        QVERIFY2(m_windowManager->Running(), "openbox did not start");
    }

    void cleanupTestCase()
    {
        m_planner.kill();
        m_planner.waitForFinished();
        m_windowManager.reset();
    }

    void aFullTermOnARealDesktop()
    {
        // Sixty projects of three subjects, twenty due on each of three days.
        const QString store = m_dir.filePath(QStringLiteral("012345/Ferrowind/Duetide"));
        QVERIFY(QDir().mkpath(store));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))));
        QFile subjects(store + QStringLiteral("/Subjects.txt"));
        QVERIFY(subjects.open(QIODevice::WriteOnly));
        subjects.write("\"Art\",4638970\r\n\"History\",16748574\r\n\"Music\",8421504\r\n");
        subjects.close();
        QFile projects(store + QStringLiteral("/Projects.txt"));
        QVERIFY(projects.open(QIODevice::WriteOnly));
        // A day number of 365 per year since 1900, plus one day per four of those years, plus the
        // day of the year, plus 1. For a year offset of 100 and day 50: 36500 + 25 + 50 + 1 =
        // 36576.
        const qint64 today = 365 * (QDate::currentDate().year() - 1900)
                             + (QDate::currentDate().year() - 1900) / 4
                             + QDate::currentDate().dayOfYear() + 1;
        const char* const subjectNames[] = {"Art", "History", "Music"};
        projects.write("60\r\n");
        // i / 20 is 0, 1 or 2, so the due days are today + 2, + 12 and + 22, twenty projects each.
        // The subject cycles through Art, History and Music by i % 3.
        for (int i = 0; i < 60; ++i)
            projects.write(QStringLiteral("%1,\"Work %1\",\"%2\",%3,0,10,\"\"\r\n")
                               .arg(i)
                               .arg(QLatin1String(subjectNames[i % 3]))
                               .arg(today + 2 + (i / 20) * 10)
                               .toUtf8());
        projects.close();
        // The binary is copied into the same folder that holds the Ferrowind/Duetide store written
        // above.
        const QString program = m_dir.filePath(QStringLiteral("012345/duetide"));
        QVERIFY(QFile::copy(qEnvironmentVariable("DUETIDE_BINARY"), program));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME points at the empty temporary home, so the real user's home is never touched.
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        m_planner.setProcessEnvironment(env);
        m_planner.setProcessChannelMode(QProcess::ForwardedChannels);
        m_planner.start(program, {});
        QVERIFY(WaitForWindow(QStringLiteral("Duetide"), BarSize).isValid());

        // The column view.
        QRect area = WorkArea();
        QVERIFY(area.isValid());
        QString wrong;
        // The lambda assigns wrong on each try, so a timeout reports the last problem seen.
        QVERIFY2(WaitFor([&] { return (wrong = WhatIsWrongWithTheList(area, 60)).isEmpty(); }),
                 qPrintable(wrong));

        // The strips keep out of the taskbar; the bar is in it.
        const QString clients =
            Xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
        const QStringList bar = WindowIds(QStringLiteral("Duetide"));
        QCOMPARE(bar.size(), 1);
        // The client list is parsed from hex by Numbers, and xdotool's id is decimal; comparing
        // them as integers makes the two forms agree.
        QVERIFY(Numbers(clients).contains(bar[0].toLongLong()));
        QVERIFY(!StateOf(bar[0]).contains(QLatin1String("SKIP_TASKBAR")));
        QVERIFY(Xprop({QStringLiteral("-id"), bar[0], QStringLiteral("WM_CLASS")})
                    .contains(QLatin1String("\"Duetide\"")));
        const QStringList strips = WindowIds(QStringLiteral("Project"));
        QVERIFY(!strips.isEmpty());
        for (const QString& strip : strips) {
            // The state may be set only after the strip is mapped, so the taskbar hint is waited
            // for. The pager hint is then checked once.
            QVERIFY(WaitFor([&] {
                return StateOf(strip).contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"));
            }));
            QVERIFY(StateOf(strip).contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")));
        }

        // A panel reserves the right-hand 100 pixels: the list moves left.
        QWidget panel(nullptr, Qt::FramelessWindowHint);
        // getdisplaygeometry prints "width height", and the command is run once for each field.
        const QRect screen = QRect(
            QPoint(0, 0),
            QSize(Xdotool({QStringLiteral("getdisplaygeometry")}).section(u' ', 0, 0).toInt(),
                  Xdotool({QStringLiteral("getdisplaygeometry")}).section(u' ', 1, 1).toInt()));
        panel.setGeometry(screen.width() - 100, 0, 100, screen.height());
        const QString panelId = QString::number(panel.winId());
        // The window type is set before show, so the window manager treats the panel as a dock
        // when it maps it.
        Xprop({QStringLiteral("-id"), panelId, QStringLiteral("-f"),
               QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"), QStringLiteral("-set"),
               QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK")});
        panel.show();
        // The twelve strut values are left, right, top, bottom, then start/end pairs. Here right =
        // 100, covering y from 0 to height − 1.
        Xprop({QStringLiteral("-id"), panelId, QStringLiteral("-f"),
               QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
               QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
               QStringLiteral("0, 100, 0, 0, 0, 0, 0, %1, 0, 0, 0, 0").arg(screen.height() - 1)});
        // The window manager shrinks the work area asynchronously, so area is read again only
        // after the width has dropped by 100.
        QVERIFY(WaitFor([&] { return WorkArea().width() == screen.width() - 100; }));
        area = WorkArea();
        QVERIFY2(WaitFor([&] { return (wrong = WhatIsWrongWithTheList(area, 60)).isEmpty(); }),
                 qPrintable(wrong));
        QVERIFY(WaitFor([&] {
            return Windows(QStringLiteral("Duetide"), BarSize).value(0).right() < area.right() + 1;
        }));

        // The time-line view: still all of them, none covering another.
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), TriangleButton);
        const QRect menuPanel = WaitForWindow(QStringLiteral("Menu"), QSize(143, 353));
        QVERIFY(menuPanel.isValid());
        Click(menuPanel, SwitchButton);
        QVERIFY(WaitFor([&] {
            return Windows(QStringLiteral("Duetide"), BarSize).value(0).top() == area.top();
        }));
        QVERIFY2(WaitFor([&] { return (wrong = WhatIsWrongWithTheList(area, 60)).isEmpty(); }),
                 qPrintable(wrong));

        // Another workspace: the list is in view there too.
        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-n"), QStringLiteral("2")});
        QVERIFY(WaitFor([] {
            return Numbers(
                       Xprop({QStringLiteral("-root"), QStringLiteral("_NET_NUMBER_OF_DESKTOPS")}))
                   == QList<qint64>{2};
        }));
        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("1")});
        QVERIFY(WaitFor([] {
            return Numbers(Xprop({QStringLiteral("-root"), QStringLiteral("_NET_CURRENT_DESKTOP")}))
                   == QList<qint64>{1};
        }));
        QVERIFY2(WaitFor([&] { return (wrong = WhatIsWrongWithTheList(area, 60)).isEmpty(); }),
                 qPrintable(wrong));
        QCOMPARE(Windows(QStringLiteral("Duetide"), BarSize).size(), 1);
        // The strip ids are found afresh on desktop 1 (xdotool --onlyvisible), while bar keeps the
        // id from desktop 0. Under EWMH, 0xFFFFFFFF in _NET_WM_DESKTOP means on all desktops.
        for (const QString& window : WindowIds(QStringLiteral("Project")) + bar)
            QCOMPARE(
                Numbers(Xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_WM_DESKTOP")})),
                QList<qint64>{0xFFFFFFFF});
        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")});

        // Termination is requested rather than forced, and the test fails if the planner has not
        // exited within 10 s.
        m_planner.terminate();
        QVERIFY(m_planner.waitForFinished(10000));
    }
};

DUETIDE_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
