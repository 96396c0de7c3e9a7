// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StoredText.h"

#include <QTest>

using namespace MainM;

class TestStoredText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stored form turns every line break into "|", merges only a CR followed by an LF into one
    // break, and writes a double quote as two apostrophes; all else is kept.
    void compStr_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain") << "Titration report"
                               << "Titration report";
        QTest::newRow("line feed") << "\n"
                                   << "|";
        QTest::newRow("carriage return") << "\r"
                                         << "|";
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a|b";
        QTest::newRow("two breaks") << "a\n\nb"
                                    << "a||b";
        // Only the pair CR then LF is merged, so LF then CR stays two breaks.
        QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                             << "a||b";
        QTest::newRow("double quote") << "\""
                                      << "''";
        QTest::newRow("example") << "Two pages\nBring \"Hamlet\""
                                 << "Two pages|Bring ''Hamlet''";
        // Stored text has no CR, LF or double quote, so passing it through CompStr again leaves it
        // as it is.
        QTest::newRow("already stored") << "Two pages|Bring ''Hamlet''"
                                        << "Two pages|Bring ''Hamlet''";
        QTest::newRow("commas stay") << "a, b"
                                     << "a, b";
    }
    // The three checks at the end are made on the table's own stored column, so a row that breaks
    // the stored-form rules fails even if CompStr matches it.
    void compStr()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QCOMPARE(CompStr(shown), stored);
        QVERIFY(!stored.contains(u'"'));
        QVERIFY(!stored.contains(u'\r'));
        QVERIFY(!stored.contains(u'\n'));
    }

    // ExpandStr only turns each "|" back into a line feed; apostrophes are left as they are.
    void expandStr_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("two bars") << "||"
                                  << "\n\n";
        QTest::newRow("single quotes stay") << "''"
                                            << "''";
        QTest::newRow("example") << "Two pages|Bring ''Hamlet''"
                                 << "Two pages\nBring ''Hamlet''";
    }
    void expandStr()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(ExpandStr(stored), shown);
    }

    // What other programs read: the double quote the files keep as two
    // apostrophes, typed either way.
    void outsideText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outside");
        QTest::newRow("a double quote") << "Read \"Macbeth\""
                                        << "Read \"Macbeth\"";
        QTest::newRow("two apostrophes") << "Read ''Macbeth''"
                                         << "Read \"Macbeth\"";
        QTest::newRow("one apostrophe stays") << "Sam's essay"
                                              << "Sam's essay";
        QTest::newRow("a line break") << "a\nb, \"c\""
                                      << "a\nb, \"c\"";
    }
    // The typed text goes through CompStr first, so both typed forms reach OutsideText as two
    // apostrophes, and it gives back one double quote. The line-break row shows it also turns "|"
    // back into a line break.
    void outsideText()
    {
        QFETCH(QString, typed);
        QTEST(OutsideText(CompStr(typed)), "outside");
    }

    // The two forms are not inverses: a double quote comes back as two single
    // quotes, and a typed "|" as a line break.
    void aRoundTripKeepsBreaksButNotQuotes()
    {
        QCOMPARE(ExpandStr(CompStr(QStringLiteral("a\nb"))), QStringLiteral("a\nb"));
        QCOMPARE(ExpandStr(CompStr(QStringLiteral("say \"hi\""))), QStringLiteral("say ''hi''"));
        // The "|" passes through CompStr unchanged and then expands into a line break.
        QCOMPARE(ExpandStr(CompStr(QStringLiteral("a|b"))), QStringLiteral("a\nb"));
        // Both inputs store as "''", so the stored form cannot tell them apart.
        QCOMPARE(CompStr(QStringLiteral("''")), CompStr(QStringLiteral("\"")));
    }
};

QTEST_APPLESS_MAIN(TestStoredText)
#include "tst_storedtext.moc"
