// SPDX-License-Identifier: GPL-3.0-or-later
// The planner on a real sway with no X display at all: the strips and the
// bar stand at the screen's right edge as layer surfaces, on every
// workspace, clear of sway's own bar and in no window list. Then sway as a
// window on the test's X server, so that xdotool's pointer presses a strip
// and its keys type into the editor that opens.
#include "model/DayNumbers.h"
#include "support/PlannerProcess.h"
#include "support/Sway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

constexpr uid_t Nobody = 65534;
const QColor History(30, 144, 255);
const QColor Art(255, 0, 0);

// Two subjects, three projects due within the month.
void LayOutStore(PlannerProcess& planner, const QByteArray& view)
{
    const qint32 today = MainM::DayNumberOf(QDate::currentDate());
    const auto due = [today](int days) { return QByteArray::number(today + days); };
    planner.WriteStore(QStringLiteral("Subjects.txt"), "\"History\",16748574\r\n\"Art\",255\r\n");
    planner.WriteStore(QStringLiteral("Projects.txt"), "3\r\n0,\"Essay\",\"History\"," + due(3)
                                                           + ",0,20,\"\"\r\n"
                                                             "1,\"Portfolio\",\"Art\","
                                                           + due(12)
                                                           + ",0,10,\"\"\r\n"
                                                             "2,\"Source work\",\"History\","
                                                           + due(25) + ",0,15,\"\"\r\n");
    planner.WriteStore(QStringLiteral("View.txt"), "view=" + view + "\r\n");
}

void StartOn(PlannerProcess& planner, const SwaySession& sway)
{
    QProcessEnvironment& env = planner.Environment();
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    const QProcessEnvironment wayland = sway.ClientEnvironment();
    for (const QString& name : wayland.keys())
        env.insert(name, wayland.value(name));
    planner.RunAs(Nobody);
    planner.Start();
}

// The rows of the screenshot where the column at `x` has the colour.
QList<int> RowsOf(const QImage& shot, const QColor& colour, int x)
{
    QList<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.pixelColor(x, y) == colour)
            rows << y;
    }
    return rows;
}

// Rows of the bar's light buttons at `x`.
QList<int> LightRows(const QImage& shot, int x)
{
    QList<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
            rows << y;
    }
    return rows;
}

// The screen once every colour shows in the column at `x`; a null image
// when that does not come.
QImage ScreenShowing(const SwaySession& sway, const QList<QColor>& colours, int x)
{
    QImage shot;
    const bool shown = WaitUntil([&] {
        shot = sway.Screenshot();
        return !shot.isNull() && std::all_of(colours.begin(), colours.end(), [&](const QColor& c) {
            return !RowsOf(shot, c, x).isEmpty();
        });
    });
    return shown ? shot : QImage();
}

bool PlannerInTree(const QJsonValue& node)
{
    const QJsonObject object = node.toObject();
    if (object.value(QLatin1String("app_id")).toString() == QLatin1String("org.duetide.duetide"))
        return true;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : object.value(QLatin1String(children)).toArray()) {
            if (PlannerInTree(child))
                return true;
        }
    }
    return false;
}

} // namespace

class TestSway : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stripsStandAtTheRightEdgeOnEveryWorkspace_data()
    {
        QTest::addColumn<QByteArray>("view");
        QTest::newRow("column") << QByteArray("column");
        QTest::newRow("time line") << QByteArray("time-line");
    }
    void stripsStandAtTheRightEdgeOnEveryWorkspace()
    {
        QFETCH(QByteArray, view);
        SwaySession sway(Nobody, SwaySession::Backend::Headless,
                         QStringLiteral("output HEADLESS-1 resolution 1280x800\n"));
        QVERIFY2(sway.Running(), sway.Log().constData());
        PlannerProcess planner;
        LayOutStore(planner, view);
        StartOn(planner, sway);

        const int edge = 1280 - 3;
        QImage shot = ScreenShowing(sway, {History, Art}, edge);
        QVERIFY2(!shot.isNull(), "no strip in its subject's colour at the right edge");
        QVERIFY(planner.Running());
        // The strips start at the edge and are as wide as on X.
        QVERIFY(RowsOf(shot, History, 1280 - 270).size() > 0);
        QVERIFY(RowsOf(shot, History, 1280 - 300).isEmpty());
        // The bar under the strips in a column, at the top of a time line.
        const QList<int> strips = RowsOf(shot, History, edge) + RowsOf(shot, Art, edge);
        QList<int> bar = LightRows(shot, 1280 - 40);
        bar.removeIf([&strips](int row) { return strips.contains(row); }); // white text
        QVERIFY(!bar.isEmpty());
        shot.save(QStringLiteral("sway-%1.png").arg(QString::fromLatin1(view)));
        if (view == "column")
            QVERIFY(bar.first() > *std::max_element(strips.begin(), strips.end()));
        else
            QVERIFY(bar.last() < *std::min_element(strips.begin(), strips.end()));
        // In no window list: sway's tree holds no window of the planner.
        QVERIFY(!PlannerInTree(sway.Tree().object()));

        // Another workspace: the strips are still there.
        sway.Message({QStringLiteral("workspace"), QStringLiteral("2")});
        QVERIFY(sway.Message({QStringLiteral("-t"), QStringLiteral("get_workspaces")})
                    .contains("\"name\": \"2\""));
        shot = sway.Screenshot();
        QVERIFY(!RowsOf(shot, History, edge).isEmpty());
        QVERIFY(!RowsOf(shot, Art, edge).isEmpty());
    }

    // sway's own bar reserves the top of the screen: the strips start
    // below it, and none stands under it.
    void noStripUnderSwaysBar()
    {
        SwaySession sway(Nobody, SwaySession::Backend::Headless,
                         QStringLiteral("output HEADLESS-1 resolution 1280x800\n"
                                        "bar {\n  position top\n  status_command true\n"
                                        "  colors {\n    background #00ff00\n  }\n}\n"));
        QVERIFY2(sway.Running(), sway.Log().constData());
        PlannerProcess planner;
        LayOutStore(planner, "column");
        StartOn(planner, sway);
        const int edge = 1280 - 3;
        const QImage shot = ScreenShowing(sway, {History, QColor(0, 255, 0)}, edge);
        QVERIFY2(!shot.isNull(), "no strip, or no bar of sway's");
        const QList<int> swaysBar = RowsOf(shot, QColor(0, 255, 0), edge);
        const QList<int> strips = RowsOf(shot, History, edge) + RowsOf(shot, Art, edge);
        QCOMPARE(swaysBar.first(), 0);
        QVERIFY2(*std::min_element(strips.begin(), strips.end()) > swaysBar.last(),
                 "a strip stands under sway's bar");
    }

    // sway as a window on the test's X server: xdotool presses the first
    // strip, its editor opens, keys type a new name and Enter is Done.
    void aPressedStripOpensItsEditorAndDoneSaves()
    {
        SwaySession sway(Nobody, SwaySession::Backend::X11,
                         QStringLiteral("output X11-1 resolution 1000x700\n"));
        QVERIFY2(sway.Running(), sway.Log().constData());
        PlannerProcess planner;
        LayOutStore(planner, "column");
        StartOn(planner, sway);
        QVERIFY2(!ScreenShowing(sway, {History}, 1000 - 3).isNull(), "no strip on the nested sway");

        // Where sway's window stands on the X screen.
        QProcess windows;
        windows.start(QStringLiteral("xwininfo"),
                      {QStringLiteral("-root"), QStringLiteral("-children")});
        QVERIFY(windows.waitForFinished(10000));
        const QRegularExpressionMatch at =
            QRegularExpression(QStringLiteral("1000x700\\+(\\d+)\\+(\\d+)"))
                .match(QString::fromUtf8(windows.readAllStandardOutput()));
        QVERIFY(at.hasMatch());
        const int left = at.captured(1).toInt();
        const int top = at.captured(2).toInt();
        const auto xdotool = [](const QStringList& arguments) {
            QProcess run;
            run.start(QStringLiteral("xdotool"), arguments);
            return run.waitForFinished(10000) && run.exitCode() == 0;
        };
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(left + 1000 - 150),
                         QString::number(top + 12), QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(WaitUntil([&] { return PlannerInTree(sway.Tree().object()); }),
                 "no editor opened");
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("Report")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QVERIFY2(WaitUntil([&] {
                     return planner.ReadStore(QStringLiteral("Projects.txt"))
                         .contains(",\"Report\",\"History\",");
                 }),
                 planner.ReadStore(QStringLiteral("Projects.txt")).constData());
        QVERIFY(WaitUntil([&] { return !PlannerInTree(sway.Tree().object()); }));
    }
};

QTEST_GUILESS_MAIN(TestSway)
#include "tst_sway.moc"
