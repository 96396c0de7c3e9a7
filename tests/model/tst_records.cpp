// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Tables.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace MainM;

namespace {

// Builds a shared subject record whose colour gets its own ColourTriplet, filled from a packed
// colour number through SetFromInt.
std::shared_ptr<SubjectDef> Subject(const QString& name, qint32 colour)
{
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = name;
    subject->Colour = std::make_shared<ColourTriplet>();
    subject->Colour->SetFromInt(colour);
    return subject;
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each one starts from empty tables;
    // findSubjectInAnEmptyTable relies on this to see SubjectCount at -1.
    void init() { ResetPlanner(); }

    void colourFromNumber_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // Red is the low byte, green the middle byte and blue the high byte; for example 2631880 =
        // 40·65536 + 40·256 + 200, which gives red 200, green 40 and blue 40.
        QTest::newRow("black") << 0 << 0 << 0 << 0;
        QTest::newRow("white") << 16777215 << 255 << 255 << 255;
        QTest::newRow("grey") << 8421504 << 128 << 128 << 128;
        QTest::newRow("red is the low byte") << 255 << 255 << 0 << 0;
        QTest::newRow("blue is the high byte") << 16711680 << 0 << 0 << 255;
        QTest::newRow("chemistry") << 2631880 << 200 << 40 << 40;
    }
    // Beyond the three components, checks that getInt packs them back to the same number and that
    // getColor agrees with QColor.
    void colourFromNumber()
    {
        QFETCH(qint32, number);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        ColourTriplet colour;
        colour.SetFromInt(number);
        QCOMPARE(int(colour.Red), red);
        QCOMPARE(int(colour.Green), green);
        QCOMPARE(int(colour.Blue), blue);
        QCOMPARE(colour.getInt(), number);
        QCOMPARE(colour.getColor(), QColor(red, green, blue));
    }

    void everyColourNumberRoundTrips()
    {
        ColourTriplet colour;
        // Tries all 16777216 values of 24 bits and stops at the first one that fails, naming both
        // the value sent and the value that came back.
        for (qint32 n = 0; n <= 16777215; ++n) {
            colour.SetFromInt(n);
            if (colour.getInt() != n)
                QFAIL(qPrintable(QStringLiteral("colour number %1 came back as %2")
                                     .arg(n)
                                     .arg(colour.getInt())));
        }
    }

    // Only the last value's result is checked; the three calls before it need only run without
    // failing.
    void numbersOutsideTheRangeStillGiveAColour()
    {
        ColourTriplet colour;
        colour.SetFromInt(-1);
        colour.SetFromInt(std::numeric_limits<qint32>::max());
        colour.SetFromInt(std::numeric_limits<qint32>::min());
        colour.SetFromInt(-2132071820); // overflowed 32 bits on the way
        QVERIFY(colour.getInt() >= 0 && colour.getInt() <= 16777215);
    }

    // The search ignores case and stops at the first match. "chemistry" (colour 2) is at index 1,
    // ahead of "Chemistry" at index 2.
    void findSubjectIgnoresCaseAndPrefersTheFirst()
    {
        AddSubjectEntry(Subject(QStringLiteral("History"), 1));
        AddSubjectEntry(Subject(QStringLiteral("chemistry"), 2));
        AddSubjectEntry(Subject(QStringLiteral("Chemistry"), 3));
        const auto found = FindSubject(QStringLiteral("CHEMISTRY"));
        QCOMPARE(found, Subjects[1]); // the table's own record, not a copy
    }

    // An unknown name gives a fresh record named "No Name" with colour 8421504, which is grey
    // 128,128,128 in the table above.
    void findSubjectOfAnUnknownNameIsAGreyStandIn()
    {
        AddSubjectEntry(Subject(QStringLiteral("History"), 1));
        const auto found = FindSubject(QStringLiteral("Physics"));
        QCOMPARE(found->SName, QStringLiteral("No Name"));
        QCOMPARE(found->Colour->getInt(), 8421504);
        QVERIFY(!found->Invisible);
        QCOMPARE(SubjectCount, 0);                                // not added to the table
        QVERIFY(FindSubject(QStringLiteral("Physics")) != found); // a new one each time
    }

    void findSubjectInAnEmptyTable()
    {
        // The counter holds the last index rather than the size, so an empty table reads -1.
        QCOMPARE(SubjectCount, -1);
        QCOMPARE(FindSubject(QString())->SName, QStringLiteral("No Name"));
    }

    void countersFollowTheTables()
    {
        AddProjectEntry(std::make_shared<ProjectDef>());
        AddProjectEntry(std::make_shared<ProjectDef>());
        // Two entries give a count of 1, which fits the last-index rule.
        QCOMPARE(ProjectCount, 1);
        ClearProjects();
        QCOMPARE(ProjectCount, -1);
        QVERIFY(Projects.empty());
    }

    // IssueProjectID hands out the current number and then advances it. After 32767 it goes back
    // to 0 rather than into the negative qint16 range.
    void projectIdsWrapToZeroAfter32767()
    {
        NextProjectID = 32766;
        QCOMPARE(IssueProjectID(), qint16(32766));
        QCOMPARE(IssueProjectID(), qint16(32767));
        QCOMPARE(NextProjectID, qint16(0));
        QCOMPARE(IssueProjectID(), qint16(0));
        QCOMPARE(NextProjectID, qint16(1));
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
