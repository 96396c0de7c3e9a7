// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks/Standing.h"

#include <QTest>

using namespace MainM;

// Registers the work list and NeededKind with Qt's meta-type system so addColumn and QFETCH can
// carry them as row data.
Q_DECLARE_METATYPE(std::vector<MainM::MarkedWork>)
Q_DECLARE_METATYPE(MainM::NeededKind)

namespace {

// Work that has a mark in tenths; Open below is work with no mark yet. Weightings -1 and -2 are
// the unknown and none cases from the rows.
MarkedWork Marked(qint32 weighting, Tenths mark)
{
    return {weighting, mark};
}

MarkedWork Open(qint32 weighting)
{
    return {weighting, std::nullopt};
}

} // namespace

class TestStanding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every figure worked out by hand.
    void standing_data()
    {
        QTest::addColumn<std::vector<MarkedWork>>("work");
        QTest::addColumn<int>("target");     // tenths; -1 for none
        QTest::addColumn<double>("average"); // -1 for none
        QTest::addColumn<int>("unweighted");
        QTest::addColumn<int>("open");
        QTest::addColumn<NeededKind>("kind");
        QTest::addColumn<double>("needed");

        // (80×20 + 60×30) / 50 = 68; open 50; (70×100 − 3400) / 50 = 72.
        QTest::newRow("sums to 100, a target")
            << std::vector{Marked(20, 800), Marked(30, 600), Open(50)} << 700 << 68.0 << 0 << 50
            << NeededKind::Mark << 72.0;
        // Sums to 60: (90×10 + 70×20) / 30 = 76.67; (75×60 − 2300) / 30 = 73.33.
        QTest::newRow("sums to less than 100")
            << std::vector{Marked(10, 900), Marked(20, 700), Open(30)} << 750 << 2300.0 / 30 << 0
            << 30 << NeededKind::Mark << (4500.0 - 2300.0) / 30;
        // Sums to 150: (50×100) / 100 = 50; (60×150 − 5000) / 50 = 80.
        QTest::newRow("sums to more than 100") << std::vector{Marked(100, 500), Open(50)} << 600
                                               << 50.0 << 0 << 50 << NeededKind::Mark << 80.0;
        // Unknown (-1) and none (-2): out of the average, counted apart;
        // unmarked, they add nothing open.
        QTest::newRow("unknown and no weighting")
            << std::vector{Marked(40, 750), Marked(-1, 900), Marked(-2, 100),
                           Open(-1),        Open(-2),        Open(60)}
            << -1 << 75.0 << 2 << 60 << NeededKind::NoTarget << 0.0;
        // With everything marked, open is 0 and the kind is NoWorkLeft even though a target is
        // set.
        QTest::newRow("all delivered and marked: nothing left")
            << std::vector{Marked(50, 650), Marked(50, 850)} << 700 << 75.0 << 0 << 0
            << NeededKind::NoWorkLeft << 0.0;
        // (95×60) = 5700 ≥ 50×100 = 5000: reached.
        QTest::newRow("target reached") << std::vector{Marked(60, 950), Open(40)} << 500 << 95.0
                                        << 0 << 40 << NeededKind::Reached << (5000.0 - 5700.0) / 40;
        // (90×100 − 20×70) / 30 = 253.3: out of reach.
        QTest::newRow("target out of reach")
            << std::vector{Marked(70, 200), Open(30)} << 900 << 20.0 << 0 << 30
            << NeededKind::OutOfReach << (9000.0 - 1400.0) / 30;
        // A mark of 0 still counts as marked. The average is 0, open is 50, and (40×100 − 0) / 50
        // = 80 is needed.
        QTest::newRow("a mark of 0 counts") << std::vector{Marked(50, 0), Open(50)} << 400 << 0.0
                                            << 0 << 50 << NeededKind::Mark << 80.0;
        // With nothing marked there is no average, and the whole target falls on the open work:
        // (65.5×50 − 0) / 50 = 65.5.
        QTest::newRow("nothing marked yet") << std::vector{Open(30), Open(20)} << 655 << -1.0 << 0
                                            << 50 << NeededKind::Mark << 65.5;
        // An empty list gives no average, nothing open and NoWorkLeft, even with a target.
        QTest::newRow("nothing at all")
            << std::vector<MarkedWork>{} << 500 << -1.0 << 0 << 0 << NeededKind::NoWorkLeft << 0.0;
    }
    // Every row's needed figure follows (target × known weightings − Σ mark × weighting) / open
    // weighting. Reached and OutOfReach rows still carry that figure, here negative and above 100
    // respectively.
    void standing()
    {
        QFETCH(std::vector<MarkedWork>, work);
        QFETCH(int, target);
        QFETCH(double, average);
        QFETCH(int, unweighted);
        QFETCH(int, open);
        QFETCH(NeededKind, kind);
        QFETCH(double, needed);
        const Standing standing =
            StandingOf(work, target < 0 ? std::nullopt : std::optional<Tenths>(Tenths(target)));
        if (average < 0)
            QVERIFY(!standing.average);
        else
            QVERIFY2(standing.average && qAbs(*standing.average - average) < 1e-9,
                     qPrintable(QString::number(standing.average.value_or(-1))));
        QCOMPARE(standing.unweightedMarks, unweighted);
        QCOMPARE(standing.open, open);
        QCOMPARE(standing.neededKind, kind);
        // The needed figure is checked only for the kinds that carry one; NoTarget and NoWorkLeft
        // rows leave it unchecked.
        if (kind == NeededKind::Mark || kind == NeededKind::Reached
            || kind == NeededKind::OutOfReach)
            QVERIFY2(qAbs(standing.needed - needed) < 1e-9,
                     qPrintable(QString::number(standing.needed)));
    }
};

QTEST_APPLESS_MAIN(TestStanding)
#include "tst_standing.moc"
