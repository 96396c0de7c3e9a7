// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language, at the smallest size it can have: each
// label's and each button's text fits its room, with nothing cut off at an
// end. The windows are laid out in fixed pixels, so a longer translation
// is what cuts a text; a picture of each window is kept in
// windows-<language>/ beside the test for a person to look at.
#include "archive/ArchiveF.h"
#include "calendar/ExportCalendarF.h"
#include "calendar/ImportCalendarF.h"
#include "editors/ProjPropF.h"
#include "editors/ProjectEditing.h"
#include "editors/SubjEdit.h"
#include "editors/SubjManageF.h"
#include "editors/SubjectEditing.h"
#include "list/DisplayList.h"
#include "list/MoreListF.h"
#include "list/WelcomeF.h"
#include "marks/Marks.h"
#include "marks/MarksF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "support/TestSupport.h"
#include "sync/SyncF.h"
#include "transfer/SubjSelectF.h"
#include "windows/AboutF.h"
#include "windows/HelpF.h"
#include "windows/MenuButF.h"
#include "windows/MenuF.h"
#include "windows/OptionsF.h"
#include "windows/WorkloadF.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTranslator>

using namespace MainM;

namespace {

// The fixed day the planner is started on and the sample deadlines are counted from, so each run
// lays out the same dates and draws the same pictures.
const QDate Today(2026, 12, 11);

// The text as drawn: a mnemonic's ampersand is not.
QString Shown(QString text)
{
    // Escaped ampersands are parked on a placeholder before the single ones go, then put back:
    // "&Fish && Chips" becomes "&Fish \x01 Chips", then "Fish \x01 Chips", then "Fish & Chips".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// The width a button leaves its text.
int RoomFor(QAbstractButton* button)
{
    // The option is filled as the button would paint itself, so the style reports the contents
    // area it really gives the text.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Push buttons are the default; check boxes and radio buttons have their own contents area,
    // beside their indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button->style()->subElementRect(contents, &option, button).width();
    // On a push button an icon and a 4 px gap share the contents width with the text: a 16 px icon
    // takes 20 px off the room.
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// "window: the text (needs N, has M)" for each text its control cuts.
QStringList CutTexts(QWidget* window, const QString& name)
{
    // Cuts are collected rather than failed at once, so one run names every text that does not
    // fit.
    QStringList cut;
    const auto check = [&](QWidget* control, const QString& text, int room) {
        // Each line of a multi-line text is measured on its own, in the control's own font,
        // against the full room.
        for (const QString& line : text.split(u'\n')) {
            const int needs = control->fontMetrics().horizontalAdvance(line);
            // A text needing 130 px in a room of 120 px gives one entry here; one that needs
            // exactly its room passes.
            if (needs > room)
                cut << QStringLiteral("%1: \"%2\" (%3) needs %4 px, has %5")
                           .arg(name, line, control->objectName())
                           .arg(needs)
                           .arg(room);
        }
    };
    // Hidden labels are skipped, and so are wrapping ones, which break a long text rather than cut
    // it; rich text is skipped because measuring the raw string would count its markup.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty()
            || Qt::mightBeRichText(label->text()))
            continue;
        // The room is the contents width less the margin on both sides and the indent, with a
        // negative indent counted as none.
        check(label, label->text(),
              label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent()));
    }
    // This also finds check boxes and radio buttons, and their mnemonic ampersands are dropped
    // before measuring.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty())
            check(button, Shown(button->text()), RoomFor(button));
    }
    return cut;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;
    // The translators Speak installed, parented to the test and removed again by the next Speak.
    QList<QTranslator*> m_language;
    // The folder, one per language, that each window's picture is saved into.
    QString m_pictures;
    // Every cut found for the current language, emptied at the start of each row and checked once
    // at its end.
    QStringList m_cut;

    // The planner's and Qt's texts, dates and numbers in `language`, for
    // every window made from now on.
    void Speak(const QString& language)
    {
        // The last language's catalogues come out first, so only one language is ever installed.
        for (QTranslator* translator : std::as_const(m_language)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_language.clear();
        const QLocale locale(language);
        // The default locale gives the dates and numbers in the language, in windows made after
        // this call.
        QLocale::setDefault(locale);
        // Qt's own catalogue comes from the Qt install, the planner's from its resources; each
        // file is looked up as the catalogue, "_" and the language, such as "duetide_de".
        for (const auto& [catalogue, folder] :
             {std::pair{QStringLiteral("qtbase"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
              std::pair{QStringLiteral("duetide"), QStringLiteral(":/i18n")}}) {
            auto* translator = new QTranslator(this);
            if (translator->load(locale, catalogue, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                m_language << translator;
            } else {
                // A catalogue that does not load leaves its texts untranslated.
                delete translator;
            }
        }
    }

    // The window at its smallest, its picture kept and its texts checked.
    void Look(QWidget* window, const QString& name)
    {
        // A window whose smallest and largest sizes match is left as it is; any other is shrunk to
        // its minimum size or its size hint, whichever is larger in each direction.
        if (window->minimumSize() != window->maximumSize()) {
            const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
            window->resize(smallest);
        }
        // Posted layout and resize events are delivered first, so the picture and the measurements
        // see the final geometry.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        window->grab().save(QDir(m_pictures).filePath(name + QStringLiteral(".png")));
        // Appended, not asserted, so every window of the language is looked at before the test
        // fails.
        m_cut << CutTexts(window, name);
    }

    // The handler is registered before open runs, because the dialog's exec blocks; it looks at
    // the dialog and rejects it so exec returns, and seen proves the dialog did come up.
    template <typename W> void LookAtModal(const QString& name, const std::function<void()>& open)
    {
        bool seen = false;
        WhenModal<W>([this, name, &seen](W* window) {
            Look(window, name);
            seen = true;
            // The qualified call runs QDialog's own done rather than any override in W.
            window->QDialog::done(QDialog::Rejected);
        });
        open();
        QVERIFY2(seen, qPrintable(name));
    }

    void SampleTerm()
    {
        // Three subjects, four projects, a mark, a target and one delivered piece of work, so each
        // window has something to show.
        for (const auto& [name, colour] : {std::pair{"Chemistry", QColor(200, 40, 40)},
                                           std::pair{"History", QColor(30, 144, 255)},
                                           std::pair{"Music", QColor(128, 128, 128)}})
            AddSubjectEntry(MakeSubject(QLatin1String(name), colour));
        // Three in one week, heavy: the editor's word on a crowded week shows.
        const qint32 today = DayNumberOf(Today);
        for (const auto& [name, subject, days, weighting] :
             {std::tuple{"Titration report", "Chemistry", 3, 30},
              std::tuple{"Source essay", "History", 4, 40},
              std::tuple{"Mock exam", "Chemistry", 5, 30},
              std::tuple{"Composition", "Music", 26, 20}}) {
            // Deadlines are counted in days from Today: three fall within five days, the
            // composition 26 days on.
            auto project = MakeProject(QLatin1String(name), QLatin1String(subject), today + days);
            project->Weighting = weighting;
            AddProjectEntry(project);
        }
        // Projects are indexed in the order added, so index 3 is the composition.
        SetMark(*Projects[3], 675);
        SetTarget(QStringLiteral("Chemistry"), 700);
        // One line in the completed store, so the delivered-work window has a row to draw.
        m_planner.WriteStore(QStringLiteral("Completed.txt"),
                             "7,\"Book review\",\"History\",46330,4,10,\"\"\r\n");
        // Builds the list's project forms from the entries just added.
        DisplayList();
    }

private Q_SLOTS:
    void everyWindowFitsItsTexts_data()
    {
        QTest::addColumn<QString>("language");
        // One row for each language the windows are checked in.
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyWindowFitsItsTexts()
    {
        QFETCH(QString, language);
        m_pictures = QDir::current().filePath(QStringLiteral("windows-") + language);
        // The pictures folder sits in the working directory, made if missing.
        QVERIFY(QDir().mkpath(m_pictures));
        m_cut.clear();
        Speak(language);
        m_planner.Start(Today);
        // A failed check returns early, yet the planner still stops and English comes back for the
        // rows and tests that follow.
        const auto stop = qScopeGuard([this] {
            m_planner.Stop();
            Speak(QStringLiteral("en"));
        });

        // Before the first project: the bar and the note on how to begin.
        Look(MenuButF::Get(), QStringLiteral("bar"));
        QVERIFY(WelcomeF::Current());
        Look(WelcomeF::Current(), QStringLiteral("welcome"));

        SampleTerm();
        // The menu panel hangs from the bar, and is closed again before the windows below open.
        MenuF::Show(MenuButF::Get());
        Look(MenuF::Current(), QStringLiteral("menu-panel"));
        MenuF::Current()->close();
        // Every Show call in the list runs before the loop starts, so all six windows are open
        // together while each in turn is looked at and closed.
        for (const auto& [name, window] :
             {std::pair<QString, QWidget*>{QStringLiteral("help"), HelpF::Show()},
              {QStringLiteral("view-options"), OptionsF::Show()},
              {QStringLiteral("delivered-work"), ArchiveF::Show()},
              {QStringLiteral("workload"), WorkloadF::Show()},
              {QStringLiteral("sync"), SyncF::Show()},
              {QStringLiteral("marks"), MarksF::Show()}}) {
            Look(window, name);
            window->close();
        }

        LookAtModal<AboutF>(QStringLiteral("about"), [] { AboutF().exec(); });
        LookAtModal<ProjPropF>(QStringLiteral("project-editor"),
                               [] { EditProject(Projects[1]->ID); });
        LookAtModal<ProjPropF>(QStringLiteral("new-project"), [] { AddProject(); });
        LookAtModal<SubjEdit>(QStringLiteral("subject-editor"),
                              [] { EditSubject(QStringLiteral("History"), false); });
        LookAtModal<SubjManageF>(QStringLiteral("subject-manager"), [] { SubjManageF().exec(); });
        LookAtModal<SubjSelectF>(QStringLiteral("export-subject"), [] { SubjSelectF().exec(); });
        LookAtModal<MoreListF>(QStringLiteral("more-projects"), [] {
            MoreListF::Choose({Projects[0]->ID, Projects[1]->ID});
        });
        LookAtModal<ExportCalendarF>(QStringLiteral("export-calendar"),
                                     [] { ExportCalendarF().exec(); });
        // Import Calendar with a calendar read: its list and its counts.
        bool seen = false;
        WhenModal<ImportCalendarF>([this, &seen](ImportCalendarF* window) {
            // Reading the calendar goes on in the background; the picture waits up to 30 s until
            // it is done.
            QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 30000);
            Look(window, QStringLiteral("import-calendar"));
            seen = true;
            window->QDialog::done(QDialog::Rejected);
        });
        // The file is read before exec, so the dialog opens with its reading already begun.
        ImportCalendarF import;
        import.ReadSource(
            QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics"));
        import.exec();
        QVERIFY(seen);

        // All the cuts of this language, one per line, as the failure message.
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(u'\n')));
    }
};

DUETIDE_TEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
