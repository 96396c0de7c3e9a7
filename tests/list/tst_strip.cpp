// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ProjectF.h"
#include "model/Records.h"
#include "model/Tables.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QTextDocument>
#include <QTest>

// Each slot starts from ResetPlanner and builds a ProjectF alone, with no list around it, to check
// its look and texts.
class TestStrip : public QObject
{
    Q_OBJECT

    static QColor TextColour(const ProjectF& strip, const char* label)
    {
        // The colour a label's text is drawn in, taken from its palette.
        return strip.findChild<QLabel*>(QLatin1String(label))
            ->palette()
            .color(QPalette::WindowText);
    }

private Q_SLOTS:
    void init() { ResetPlanner(); }

    void shadeFollowsTheBackground_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("subjectShade");
        // Each row name gives the sum of the three channels. A sum below 300 gets white text and a
        // subject shade 25 lighter in each channel, clamped at 255 (240 becomes 255); 300 and up
        // get black text and a shade 30 darker, clamped at 0 (20 becomes 0).
        QTest::newRow("grey, 384")
            << QColor(128, 128, 128) << QColor(Qt::black) << QColor(98, 98, 98);
        QTest::newRow("299 is dark")
            << QColor(100, 100, 99) << QColor(Qt::white) << QColor(125, 125, 124);
        QTest::newRow("300 is light")
            << QColor(100, 100, 100) << QColor(Qt::black) << QColor(70, 70, 70);
        QTest::newRow("dark red, 260")
            << QColor(240, 10, 10) << QColor(Qt::white) << QColor(255, 35, 35);
        QTest::newRow("light blue, 475")
            << QColor(20, 200, 255) << QColor(Qt::black) << QColor(0, 170, 225);
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(Qt::white) << QColor(25, 25, 25);
    }
    void shadeFollowsTheBackground()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, subjectShade);
        ProjectF strip;
        strip.SetColour(ColourTriplet{quint8(background.red()), quint8(background.green()),
                                      quint8(background.blue())});
        QCOMPARE(strip.palette().color(QPalette::Window), background);
        // The strip also keeps the background's channels in its own fields.
        QCOMPARE(int(strip.Red), background.red());
        QCOMPARE(int(strip.Blue), background.blue());
        for (const char* label : {"Namelbl", "Weightlbl", "Dayslbl"})
            QCOMPARE(TextColour(strip, label), text);
        QCOMPARE(TextColour(strip, "Subjectlbl"), subjectShade);
    }

    void layout()
    {
        ProjectF strip;
        // A strip is a fixed 276 × 26 frameless tool window.
        QCOMPARE(strip.size(), QSize(276, 26));
        QCOMPARE(strip.windowTitle(), QStringLiteral("Project"));
        QVERIFY(strip.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(strip.windowFlags() & Qt::Tool);
        const struct
        {
            const char* name;
            QRect geometry;
            Qt::Alignment horizontal;
            int pixelSize;
        } labels[] = {
            {"Dayslbl", {208, 5, 61, 16}, Qt::AlignRight, 13},
            {"Weightlbl", {178, 4, 32, 17}, Qt::AlignRight, 13},
            {"Subjectlbl", {0, 0, 179, 26}, Qt::AlignRight, 23},
            {"Namelbl", {5, 5, 174, 17}, Qt::AlignLeft, 13},
        };
        // The subject label covers the width of the name label beside it; being made before
        // Namelbl, it lies beneath the name.
        QList<QLabel*> created = strip.findChildren<QLabel*>();
        QCOMPARE(created.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QLabel* label = created[i]; // in creation order: later ones lie on top
            QCOMPARE(label->objectName(), QLatin1String(labels[i].name));
            QCOMPARE(label->geometry(), labels[i].geometry);
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, labels[i].horizontal);
            QCOMPARE(label->font().pixelSize(), labels[i].pixelSize);
            QVERIFY(!label->font().bold());
        }
    }

    void texts()
    {
        // With DaysView at 1, days left are shown as weeks and days: 10 is "1 W  3 D", with two
        // spaces between.
        MainM::DaysView = 1;
        ProjectF strip;
        // A weighting of -2 leaves its label empty; the next call shows that -1 gives "?".
        strip.SetTexts(QStringLiteral("Essay"), QStringLiteral("History"), -2, 10);
        const auto text = [&](const char* name) {
            return strip.findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(text("Namelbl"), QStringLiteral("Essay"));
        QCOMPARE(text("Subjectlbl"), QStringLiteral("History"));
        QCOMPARE(text("Weightlbl"), QString());
        QCOMPARE(text("Dayslbl"), QStringLiteral("1 W  3 D"));
        // The bar stays as it is in a name, while in the tooltip's description below it starts a
        // new line.
        strip.SetTexts(QStringLiteral("a|b"), QString(), -1, 0);
        QCOMPARE(text("Namelbl"), QStringLiteral("a|b")); // shown as held
        QCOMPARE(text("Weightlbl"), QStringLiteral("?"));
        QCOMPARE(text("Dayslbl"), QStringLiteral("Today"));
    }

    // Names are shown exactly as held, never read as markup; a long one is
    // cut with "…" and the tooltip has it whole.
    void namesAreShownAsHeld_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tags") << "Read <i>Macbeth</i>";
        QTest::newRow("an entity") << "a &lt; b";
    }
    void namesAreShownAsHeld()
    {
        QFETCH(QString, name);
        ProjectF strip;
        strip.SetTexts(name, QStringLiteral("<b>English</b>"), 10, 3);
        auto* label = strip.findChild<QLabel*>(QStringLiteral("Namelbl"));
        // Both labels are set to plain text, so tags and entities appear as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), name);
        QCOMPARE(strip.findChild<QLabel*>(QStringLiteral("Subjectlbl"))->textFormat(),
                 Qt::PlainText);

        ProjectDef project;
        project.PName = name;
        project.Subject = QStringLiteral("English");
        project.DueDate = 46368;
        project.Weighting = 20;
        project.ClassV = ClassUrgent;
        project.Description = QStringLiteral("first line|second <b>line</b>");
        QTextDocument shown;
        // The tooltip is HTML; reading it back as plain text shows that the name and description
        // were escaped and that each bar in the description became a line break.
        shown.setHtml(ProjectF::ToolTipFor(project));
        QCOMPARE(shown.toPlainText(), name + QStringLiteral("\nEnglish\nDue 12-Dec-2026\n"
                                                            "Weighting 20%\nUrgent\n"
                                                            "first line\nsecond <b>line</b>"));
    }

    void aLongNameIsCutWithAnEllipsis()
    {
        ProjectF strip;
        const QString name = QStringLiteral("The causes of the First World War, with sources");
        strip.SetTexts(name, QString(), 10, 3);
        auto* label = strip.findChild<QLabel*>(QStringLiteral("Namelbl"));
        // A name too long for its label is cut and ends in the ellipsis character, and what is
        // kept is the start of the name, narrow enough to fit the label's width.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(label->text().chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }

    void classAndLatenessShowAtAGlance()
    {
        ProjectF strip;
        strip.resize(276, 26);
        strip.SetColour(ColourTriplet{30, 144, 255});
        // The colour one pixel in from the left edge, halfway down the 26-pixel strip: where the
        // class band is drawn.
        const auto band = [&] { return strip.grab().toImage().pixelColor(1, 13); };
        const QColor background(30, 144, 255);
        strip.SetClass(ClassNormal, false);
        QCOMPARE(band(), background);
        strip.SetClass(ClassImportant, false);
        QCOMPARE(band(), QColor(255, 176, 0));
        strip.SetClass(ClassUrgent, false);
        QCOMPARE(band(), QColor(224, 0, 0));
        auto* name = strip.findChild<QLabel*>(QStringLiteral("Namelbl"));
        auto* days = strip.findChild<QLabel*>(QStringLiteral("Dayslbl"));
        // A complete project shows no band but a struck-out name; true as the second argument
        // bolds the days label and fills its background.
        strip.SetClass(ClassComplete, true);
        QCOMPARE(band(), background);
        QVERIFY(name->font().strikeOut());
        QVERIFY(days->font().bold());
        QVERIFY(days->autoFillBackground());
        strip.SetClass(ClassNormal, false);
        QVERIFY(!name->font().strikeOut());
        QVERIFY(!days->autoFillBackground());
        // Back to normal, the days text is black again: 30 + 144 + 255 = 429 is a light
        // background.
        QCOMPARE(days->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

DUETIDE_TEST_MAIN(TestStrip)
#include "tst_strip.moc"
