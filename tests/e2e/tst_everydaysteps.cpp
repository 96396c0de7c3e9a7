// SPDX-License-Identifier: GPL-3.0-or-later
// The everyday steps with the real program, as a person takes them with the
// mouse and the keyboard: files checked byte for byte after each.
#include "model/DayNumbers.h"
#include "support/PlannerProcess.h"
#include "support/XTools.h"

#include <QDate>
#include <QTest>

namespace {

const QSize BarSize(276, 22), StripSize(276, 26), ProjectEditorSize(418, 228);
const QRect SubjectField(287, 4, 122, 18), WeightingField(287, 36, 122, 20),
    ProjectDone(323, 201, 87, 20);
const QRect AddProjectButton(0, 0, 76, 22), QuitButton(252, 0, 24, 22);

QByteArray Day(int fromToday)
{
    return QByteArray::number(MainM::DayNumberOf(QDate::currentDate().addDays(fromToday)));
}

} // namespace

class TestEverydaySteps : public QObject
{
    Q_OBJECT

    static void Start(PlannerProcess& planner, const QByteArray& subjects,
                      const QByteArray& projects)
    {
        planner.WriteStore(QStringLiteral("Subjects.txt"), subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), projects);
        planner.Start();
        QVERIFY(WaitForWindow(QStringLiteral("Duetide"), BarSize).isValid());
    }

    static void Quit(PlannerProcess& planner)
    {
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), QuitButton);
        QVERIFY(planner.WaitForExit());
        QCOMPARE(planner.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(planner.Process().exitCode(), 0);
    }

    static QList<QRect> StripsTopDown()
    {
        QList<QRect> strips = Windows(QStringLiteral("Project"), StripSize);
        std::sort(strips.begin(), strips.end(),
                  [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
        return strips;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
    }

    // Opened and closed with Done, each project is saved as it was, byte for
    // byte, whatever its fields' texts read back as.
    void doneWithoutAChangeKeepsEveryLine()
    {
        const QByteArray projects = "4\r\n"
                                    "0,\"Essay\",\"history\","
                                    + Day(1)
                                    + ",0,-2,\"\"\r\n"
                                      "1,\"Lab\",\"Chemistry\","
                                    + Day(2)
                                    + ",1,-1,\"a|b\"\r\n"
                                      "2,\"Read ''Macbeth''\",\"English\","
                                    + Day(3)
                                    + ",2,0,\"''quoted'' | bar\"\r\n"
                                      "3,\"Poster\",\"Art\","
                                    + Day(4) + ",3,37,\"\"\r\n";
        PlannerProcess planner;
        Start(planner, "\"History\",255\r\n\"Chemistry\",65280\r\n", projects);
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 4; }));
        for (int i = 0; i < 4; ++i) {
            Click(StripsTopDown()[i], QRect(QPoint(0, 0), StripSize));
            const QRect editor = WaitForWindow(QStringLiteral("Project"), ProjectEditorSize);
            QVERIFY(editor.isValid());
            Click(editor, ProjectDone);
            QVERIFY(WaitFor(
                [] { return Windows(QStringLiteral("Project"), ProjectEditorSize).isEmpty(); }));
        }
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), projects);
        Quit(planner);
    }

    // The matches dropped down under the subject box cover the weighting
    // box: a click there must reach it, and leave the subject as typed.
    void aClickAwayFromTheSubjectListGoesToTheField()
    {
        PlannerProcess planner;
        Start(planner, "\"Philosophy\",255\r\n\"Physics\",65280\r\n", "0\r\n");
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), AddProjectButton);
        const QRect editor = WaitForWindow(QStringLiteral("Project"), ProjectEditorSize);
        QVERIFY(editor.isValid());
        Click(editor, SubjectField);
        Type(QStringLiteral("Ph"));
        // The offers open above the box, over none of the fields.
        const QRect box = SubjectField.translated(editor.topLeft());
        QVERIFY(WaitFor([&] {
            const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--class"), QStringLiteral("duetide")});
            for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
                const QRect offers = GeometryOf(id);
                if (offers.left() == box.left() && offers.bottom() < box.top()
                    && offers.height() > 20)
                    return true;
            }
            return false;
        }));
        Click(editor, WeightingField);
        Type(QStringLiteral("25"));
        Click(editor, ProjectDone);
        QVERIFY(WaitFor(
            [&] { return planner.ReadStore(QStringLiteral("Projects.txt")).startsWith("1\r\n"); }));
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")),
                 "1\r\n0,\"\",\"Ph\"," + Day(0) + ",0,25,\"\"\r\n");
        Quit(planner);
    }
};

QTEST_GUILESS_MAIN(TestEverydaySteps)
#include "tst_everydaysteps.moc"
