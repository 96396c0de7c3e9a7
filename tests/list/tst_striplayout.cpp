// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/StripLayout.h"

#include <QTest>

using namespace MainM;

namespace {

const QSize Strip(276, 26), Bar(276, 22);

// Every window of the placement: the strips, the "more" strip, the bar.
QList<QRect> Windows(const StripPlacement& placement)
{
    QList<QRect> windows;
    for (const QPoint& strip : placement.strips)
        windows << QRect(strip, Strip);
    if (placement.more > 0)
        windows << QRect(placement.moreStrip, Strip);
    windows << QRect(placement.bar, Bar);
    return windows;
}

// What must hold of any placement: all inside the area, none covering
// another, and every shown project either placed or counted as more.
void CheckWholeAndApart(const StripPlacement& placement, const QRect& area, int count)
{
    QCOMPARE(int(placement.strips.size()) + placement.more, count);
    const QList<QRect> windows = Windows(placement);
    for (qsizetype a = 0; a < windows.size(); ++a) {
        QVERIFY2(area.contains(windows[a]), qPrintable(QStringLiteral("window %1 outside").arg(a)));
        for (qsizetype b = a + 1; b < windows.size(); ++b)
            QVERIFY2(!windows[a].intersects(windows[b]),
                     qPrintable(QStringLiteral("windows %1 and %2 overlap").arg(a).arg(b)));
    }
}

} // namespace

class TestStripLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theColumnStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("more");
        const QRect desktop(0, 0, 1280, 1024), laptop(0, 28, 1366, 740);
        QTest::newRow("none") << desktop << 0 << 0 << 0;
        QTest::newRow("a few") << desktop << 3 << 1 << 0;
        QTest::newRow("a full column") << desktop << 37 << 1 << 0;
        QTest::newRow("60 on a desktop") << desktop << 60 << 2 << 0;
        QTest::newRow("60 on a laptop with a top panel") << laptop << 60 << 2 << 9;
        QTest::newRow("5,000") << desktop << 5000 << 2 << 5000 - 73;
        QTest::newRow("a narrow screen takes one column") << QRect(0, 0, 400, 300) << 30 << 1 << 21;
    }
    void theColumnStaysOnTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, more);
        const StripPlacement placement = ColumnPlacement(count, area);
        CheckWholeAndApart(placement, area, count);
        QCOMPARE(placement.more, more);
        QSet<int> lefts;
        for (const QPoint& strip : placement.strips)
            lefts.insert(strip.x());
        QCOMPARE(int(lefts.size()), columns);
    }

    // Strips soonest first down the right-hand column, one pixel apart, the
    // bar right under the last.
    void theColumnStacksAndTheBarFollows()
    {
        const QRect area(0, 28, 1280, 996);
        const StripPlacement three = ColumnPlacement(3, area);
        QCOMPARE(three.strips, (QList<QPoint>{{1004, 28}, {1004, 55}, {1004, 82}}));
        QCOMPARE(three.bar, QPoint(1004, 109));
        const int rows = (996 - 22) / 27;
        const StripPlacement overflow = ColumnPlacement(rows + 2, area);
        QCOMPARE(overflow.strips[rows], QPoint(728, 28)); // the next column to the left
        QCOMPARE(overflow.bar, QPoint(728, 28 + 2 * 27));
    }

    // On a screen scaled by a fraction, the strips land on the screen's own
    // pixels (Qt rounds each position and size): no two touch, and the gaps
    // are all alike.
    void gapsStayEqualAtEveryScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.75") << 1.75;
        QTest::newRow("2") << 2.0;
    }
    void gapsStayEqualAtEveryScale()
    {
        QFETCH(double, scale);
        const QRect area(0, 27, 1024, 768); // a 1280 × 1000 screen at 1.25, a top panel
        const StripPlacement placement = ColumnPlacement(20, area, scale);
        QSet<int> gaps;
        for (qsizetype k = 1; k < placement.strips.size(); ++k) {
            const int above = qRound(placement.strips[k - 1].y() * scale);
            const int height = qRound(Strip.height() * scale);
            const int below = qRound(placement.strips[k].y() * scale);
            gaps.insert(below - (above + height));
        }
        QCOMPARE(gaps.size(), 1);
        QVERIFY(*gaps.begin() >= 1);
        QVERIFY(StripPitch(scale) <= Strip.height() + 4); // a gap, not a hole
    }

    void theTimeLineNeverCovers_data()
    {
        QTest::addColumn<QList<qint32>>("days");
        QTest::addColumn<int>("more");
        QList<qint32> threeDates;
        for (int i = 0; i < 60; ++i)
            threeDates << (i < 20 ? 2 : i < 40 ? 9 : 30);
        QList<qint32> spread;
        for (int i = 0; i < 60; ++i)
            spread << i * 3;
        QList<qint32> oneDay(200, 5);
        QTest::newRow("60 on three dates") << threeDates << 0;
        QTest::newRow("60 spread out") << spread << 0;
        QTest::newRow("200 on one day") << oneDay << 200 - 73;
        QTest::newRow("one") << QList<qint32>{10} << 0;
    }
    void theTimeLineNeverCovers()
    {
        QFETCH(QList<qint32>, days);
        QFETCH(int, more);
        const QRect area(0, 0, 1280, 1024);
        const StripPlacement placement = TimeLinePlacement(days, 0, days.constLast(), area);
        CheckWholeAndApart(placement, area, int(days.size()));
        QCOMPARE(placement.more, more);
        QCOMPARE(placement.bar, QPoint(1004, 0));
    }

    // Where strips clear one another they stand as far down as their days
    // left; the latest ends on the bottom of the area.
    void theTimeLineKeepsItsScale()
    {
        const QRect area(0, 0, 1280, 1024);
        const StripPlacement placement = TimeLinePlacement({0, 10, 20}, 0, 20, area);
        const double scale = double(1024 - 26 - 22) / 20;
        QCOMPARE(placement.strips[0], QPoint(1004, 22));
        QCOMPARE(placement.strips[1], QPoint(1004, 22 + int(std::lround(10 * scale))));
        QCOMPARE(placement.strips[2], QPoint(1004, 1024 - 26));
    }
};

QTEST_APPLESS_MAIN(TestStripLayout)
#include "tst_striplayout.moc"
