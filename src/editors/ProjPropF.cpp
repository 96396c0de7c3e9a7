// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjPropF.h"

#include "DateBox.h"
#include "ProjectEditing.h"
#include "SubjectBox.h"
#include "SubjectEditing.h"
#include "list/DisplayList.h"
#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "model/Workload.h"
#include "platform/Clock.h"
#include "store/Fields.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The number the text begins with, rounded down; beyond the weighting's
// 16 bits it stops at the nearest end.
qint16 LeadingWeighting(const QString& text)
{
    // Takes the floor, then clamps to the qint16 range: "20%" gives 20, -2.5 gives -3, and 40000
    // gives 32767.
    return qint16(std::clamp(std::floor(MainM::LeadingNumber(text)), -32768.0, 32767.0));
}

// Examples of this year, in forms the date field reads.
QString DateHint()
{
    const int year = platform::CurrentDate().year();
    // Both examples use the current year. The short form pads the year's last two digits, so a
    // year ending in 5 shows as "05".
    return ProjPropF::tr("Not a date: type it like %1 or %2")
        .arg(QStringLiteral("7-Mar-%1").arg(year),
             QStringLiteral("7/3/%1").arg(year % 100, 2, 10, QLatin1Char('0')));
}

} // namespace

// Every widget has a fixed place. DateErrorLbl and ClashLbl share one rectangle, so ShowCrowd and
// ShowDateError keep at most one of them shown.
ProjPropF::ProjPropF()
    : Dialog(tr("Project"), {418, 228}, CloseBox::Shown)
    , NameTxt(Placed(new QLineEdit(this), "NameTxt", {72, 6, 132, 20}))
    , SubjectCmb(Placed(new SubjectBox(this), "SubjectCmb", {287, 4, 122, 18}))
    , DueDateTxt(Placed(new DateBox(this), "DueDateTxt", {72, 36, 132, 20}))
    , WeightTxt(Placed(new QLineEdit(this), "WeightTxt", {287, 36, 122, 20}))
    , ClassCmb(Placed(new QComboBox(this), "ClassCmb", {71, 67, 133, 19}))
    , NotesTxt(Placed(new QPlainTextEdit(this), "NotesTxt", {6, 116, 404, 81}))
    , MarkTxt(Placed(new QLineEdit(this), "MarkTxt", {287, 67, 122, 20}))
    , DoneBut(Placed(new QPushButton(tr("Done"), this), "DoneBut", {323, 201, 87, 20}))
    , DateErrorLbl(AddLabel("DateErrorLbl", DateHint(), {6, 201, 310, 20}))
    , ClashLbl(AddLabel("ClashLbl", QString(), {6, 201, 310, 20}))
    , UnknownSubjectLbl(AddLabel(
          "UnknownSubjectLbl", tr("not a subject yet: its strip will be grey"), {216, 60, 110, 34}))
    , AddSubjectBut(
          Placed(new QPushButton(tr("Add subject"), this), "AddSubjectBut", {329, 66, 81, 22}))
    , NotesShortenedLbl(AddLabel("NotesShortenedLbl",
                                 tr("Too long to edit here: shown shortened, kept as they are"),
                                 {80, 99, 330, 17}))
{
    AddLabel("StaticText1", tr("Name:"), {5, 7, 50, 17});
    AddLabel("StaticText2", tr("Subject:"), {216, 6, 54, 19});
    AddLabel("StaticText3", tr("Due Date:"), {5, 37, 63, 17});
    AddLabel("StaticText4", tr("Weighting:"), {216, 36, 68, 19});
    AddLabel("StaticText5", tr("Class:"), {5, 66, 69, 19});
    AddLabel("StaticText6", tr("Notes:"), {5, 99, 75, 19});
    m_markLbl = AddLabel("MarkLbl", tr("Mark:"), {216, 66, 68, 19});
    MarkTxt->setPlaceholderText(tr("not marked"));
    AddLine(this, "Separator1", {7, 96, 403, 1}, QFrame::HLine);

    SelectStandInOnEntry(WeightTxt, QStringLiteral("?"));
    NotesTxt->setTabChangesFocus(true);
    DoneBut->setDefault(true);
    SetTextColour(DateErrorLbl, Qt::red);
    DateErrorLbl->hide();
    SetTextColour(ClashLbl, QColor(170, 90, 0));
    ClashLbl->hide();
    SetTextColour(NotesShortenedLbl, Qt::darkGray);
    NotesShortenedLbl->hide();
    qobject_cast<QLabel*>(UnknownSubjectLbl)->setWordWrap(true);
    SetTextColour(UnknownSubjectLbl, QColor(170, 90, 0));
    UnknownSubjectLbl->hide();
    AddSubjectBut->setAutoDefault(false);
    AddSubjectBut->hide();

    connect(WeightTxt, &QLineEdit::textChanged, this, &ProjPropF::WeightTxt_TextChange);
    connect(SubjectCmb, &QComboBox::editTextChanged, this, &ProjPropF::SubjectCmb_TextChanged);
    connect(DueDateTxt, &QLineEdit::textChanged, this, &ProjPropF::DueDateTxt_TextChange);
    connect(DoneBut, &QPushButton::clicked, this, &ProjPropF::DoneBut_Action);
    connect(AddSubjectBut, &QPushButton::clicked, this, &ProjPropF::AddSubjectBut_Action);
    Open();
}

void ProjPropF::Open()
{
    CentreOnScreen();
}

void ProjPropF::SetNotes(const QString& notes)
{
    m_notes = notes;
    // Notes longer than NotesEditLimit are shown cut to an eighth of the limit and read-only. The
    // whole text stays in m_notes for Notes() to hand back unchanged.
    m_notesShortened = notes.size() > NotesEditLimit;
    NotesTxt->setReadOnly(m_notesShortened);
    NotesShortenedLbl->setVisible(m_notesShortened);
    NotesTxt->setPlainText(m_notesShortened ? notes.left(NotesEditLimit / 8) : notes);
}

QString ProjPropF::Notes() const
{
    // Only notes that were editable are read back from the box.
    return m_notesShortened ? m_notes : NotesTxt->toPlainText();
}

bool ProjPropF::Display()
{
    // Filled with the guard up: a combo box selects and copies its first row
    // as soon as it has one.
    Updating = true;
    const auto sameName = [this](const auto& subject) {
        return subject->SName.compare(Subject, Qt::CaseInsensitive) == 0;
    };
    // A subject that is gone (deleted, renamed) stays on offer as the first
    // row, but is not selected.
    if (std::none_of(MainM::Subjects.begin(), MainM::Subjects.end(), sameName))
        SubjectCmb->addItem(Subject);
    int selected = -1;
    for (qint32 i = 0; i <= MainM::SubjectCount; ++i) {
        SubjectCmb->addItem(MainM::Subjects[size_t(i)]->SName);
        if (sameName(MainM::Subjects[size_t(i)]))
            selected = SubjectCmb->count() - 1; // the last of equal names
    }
    SubjectCmb->setCurrentIndex(selected);
    // Without this the combo's edit text would show a row it has not selected.
    if (selected < 0)
        SubjectCmb->setEditText(QString());
    // ClassV is used as the row index, so the rows are added in class order.
    for (qint16 classV = ClassNormal; classV <= ClassDelivered; ++classV)
        ClassCmb->addItem(MainM::ClassName(classV));
    // A class from a damaged file selects no row; Done then keeps it.
    ClassCmb->setCurrentIndex(ClassV >= 0 && ClassV < ClassCmb->count() ? ClassV : -1);
    Updating = false;
    // Called by hand because the guard swallowed the change. It copies the selected row's spelling
    // into Subject.
    if (selected >= 0)
        SubjectCmb_TextChanged(SubjectCmb->currentText());
    // Kept to compare with at Done: the date left as it opened and a changed mark both depend on
    // it.
    Opening = Shown();
    ShowSubjectHint();
    ShowCrowd();
    return exec() == QDialog::Accepted;
}

ProjPropF::Texts ProjPropF::Shown() const
{
    // Holds Subject, the member, not the combo's text.
    return {NameTxt->text(),         Subject,         DueDateTxt->text(),      WeightTxt->text(),
            NotesTxt->toPlainText(), MarkTxt->text(), ClassCmb->currentIndex()};
}

void ProjPropF::WeightTxt_TextChange(const QString& text)
{
    // A lone space means no weighting and "?" means unknown. Anything else is read by its leading
    // number, so "abc" gives whatever LeadingNumber makes of it, rounded down.
    if (text == QLatin1String(" "))
        WeightingV = WeightingNone;
    else if (text == QLatin1String("?"))
        WeightingV = WeightingUnknown;
    else
        WeightingV = LeadingWeighting(text);
    ShowCrowd();
}

void ProjPropF::SubjectCmb_TextChanged(const QString& text)
{
    if (Updating)
        return;
    Subject = text;
    ShowSubjectHint();
}

void ProjPropF::ShowSubjectHint()
{
    // Blank is not unknown. Any other text that names no subject shows the hint and the Add button
    // instead of the mark.
    const bool unknown =
        !Subject.trimmed().isEmpty() && MainM::SubjectIndex(MainM::CompStr(Subject)) < 0;
    UnknownSubjectLbl->setVisible(unknown);
    AddSubjectBut->setVisible(unknown);
    // The hint takes the mark's place while the subject is not one yet.
    MarkTxt->setVisible(!unknown);
    m_markLbl->setVisible(!unknown);
}

void ProjPropF::AddSubjectBut_Action()
{
    const std::optional<QString> added = MainM::AddSubject(MainM::CompStr(Subject));
    // Nothing added leaves the dialog as it was.
    if (!added)
        return;
    const QString name = MainM::ExpandStr(*added);
    // The new subject is appended and selected. Subject is set directly because the combo is not
    // refilled.
    SubjectCmb->addItem(name);
    SubjectCmb->setCurrentIndex(SubjectCmb->count() - 1);
    Subject = name;
    ShowSubjectHint();
    SubjectCmb->setFocus();
}

void ProjPropF::DueDateTxt_TextChange()
{
    ShowDateError(false);
    ShowCrowd();
}

void ProjPropF::ShowCrowd()
{
    bool dateReads = false;
    // A date that does not read shows no crowd at all. EditID keeps this project from counting
    // against itself.
    const qint32 due = MainM::ReadTypedDate(DueDateTxt->text(), &dateReads);
    const MainM::WeekCrowd crowd =
        dateReads ? MainM::CrowdInWeekOf(due, MainM::IsHeavy(WeightingV, MainM::Clashes), EditID,
                                         MainM::Clashes)
                  : MainM::WeekCrowd{};
    // The clash note shares its place with the date error, which takes precedence.
    ClashLbl->setVisible(crowd.clash && !DateErrorLbl->isVisible());
    if (crowd.clash)
        qobject_cast<QLabel*>(ClashLbl)->setText(
            crowd.heavyOthers > 0
                ? tr("%n other deadline(s) that week, %1 of them heavy", nullptr, crowd.others)
                      .arg(crowd.heavyOthers)
                : tr("%n other deadline(s) that week", nullptr, crowd.others));
}

void ProjPropF::ShowDateError(bool shown)
{
    DateErrorLbl->setVisible(shown);
    if (shown)
        ClashLbl->hide();
    QPalette palette;
    if (shown)
        palette.setColor(QPalette::Text, Qt::red);
    DueDateTxt->setPalette(palette); // an empty palette: the usual colours again
}

void ProjPropF::DoneBut_Action()
{
    // A date that reads as no date would silently become some other day; one
    // left as it opened stays the day it was, whatever its text.
    bool dateReads = DueDateTxt->text() == Opening.dueDate;
    if (!dateReads)
        MainM::ReadTypedDate(DueDateTxt->text(), &dateReads);
    if (!dateReads) {
        ShowDateError(true);
        DueDateTxt->setFocus();
        return;
    }
    // A blank mark passes and means no mark. Anything else must read as one, otherwise the field
    // turns red and keeps focus.
    if (!MarkTxt->text().trimmed().isEmpty() && !MainM::ReadMark(MarkTxt->text())) {
        QPalette palette;
        palette.setColor(QPalette::Text, Qt::red);
        MarkTxt->setPalette(palette);
        MarkTxt->setToolTip(tr("A mark is a per cent from 0 to 100, such as 78.5."));
        MarkTxt->setFocus();
        return;
    }
    // A false answer from StoreProjectEdit closes the dialog as rejected.
    if (!MainM::StoreProjectEdit(*this)) {
        reject();
        return;
    }
    // After accepting, the list is redrawn and the projects saved. The marks file is written only
    // when the mark text differs from the one it opened with.
    accept();
    MainM::DisplayList();
    MainM::SaveProjects();
    if (Shown().mark != Opening.mark)
        MainM::SaveMarksFile();
}
