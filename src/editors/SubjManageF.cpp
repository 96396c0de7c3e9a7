// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjManageF.h"

#include "SubjectBox.h"

#include "SubjectEditing.h"
#include "Swatch.h"
#include "archive/Archive.h"
#include "list/DisplayList.h"
#include "marks/Marks.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "platform/Dialogs.h"
#include "store/SubjectsFile.h"
#include "store/ViewFile.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QPushButton>

// A QPointer becomes null when the manager is destroyed, so Current() gives null after the window
// has gone, with no cleanup needed in the destructor.
QPointer<SubjManageF> SubjManageF::s_current;

SubjManageF::SubjManageF()
    : Dialog(tr("Edit Subjects"), {247, 104}, CloseBox::Shown)
    , SubjectCmb(Placed(new SubjectBox(this), "SubjectCmb", {6, 7, 130, 20}))
    , ColourRect(Placed(new Swatch(Swatch::Shape::Rounded, this), "ColourRect", {143, 9, 96, 18}))
    , EditBut(Placed(new QPushButton(tr("Edit"), this), "EditBut", {9, 37, 70, 22}))
    , DelBut(Placed(new QPushButton(tr("Delete"), this), "DelBut", {86, 37, 70, 22}))
    , VisiChk(Placed(new QCheckBox(tr("Visible"), this), "VisiChk", {168, 41, 75, 14}))
    , StandingLbl(AddLabel("StandingLbl", QString(), {9, 66, 232, 34}))
{
    StandingLbl->setWordWrap(true);
    // Set before Open so that the subject editor's Done can reach this manager through Current().
    s_current = this;
    // The buttons act on the chosen row only, never on typed text.
    EditBut->setAutoDefault(false);
    DelBut->setAutoDefault(false);

    // FillList changes the index too; the Updating guard in the handler keeps those changes quiet
    // until the rows are complete.
    connect(SubjectCmb, &QComboBox::currentIndexChanged, this, &SubjManageF::SubjectCmb_Change);
    connect(EditBut, &QPushButton::clicked, this, &SubjManageF::EditBut_Action);
    connect(DelBut, &QPushButton::clicked, this, &SubjManageF::DelBut_Action);
    connect(VisiChk, &QCheckBox::toggled, this, &SubjManageF::VisiChk_Action);
    Open();
}

SubjManageF::~SubjManageF() = default;

SubjManageF* SubjManageF::Current()
{
    return s_current;
}

void SubjManageF::Open()
{
    FillList();
    CentreOnScreen();
}

void SubjManageF::FillList(const QString& chosen)
{
    Updating = true;
    SubjectCmb->clear();
    // The bound is inclusive: SubjectCount is the index of the last subject, not the number of
    // subjects.
    for (qint32 i = 0; i <= MainM::SubjectCount; ++i)
        SubjectCmb->addItem(MainM::Subjects[size_t(i)]->SName);
    // Adding to an empty box selects row 0 while the guard is up; clearing to -1 makes the next
    // setCurrentIndex a real change, so SubjectCmb_Change runs even when row 0 is chosen again.
    SubjectCmb->setCurrentIndex(-1);
    Updating = false;
    // The match ignores letter case. When the name is not found the first row is chosen, and with
    // no subjects nothing is chosen at all.
    const int row = SubjectCmb->findText(chosen, Qt::MatchFixedString);
    if (SubjectCmb->count() > 0)
        SubjectCmb->setCurrentIndex(row >= 0 ? row : 0);
}

void SubjManageF::SubjectEdited(const QString& name)
{
    FillList(name);
}

std::shared_ptr<SubjectDef> SubjManageF::CurrentSubject() const
{
    const int row = SubjectCmb->currentIndex();
    // The row's text is looked up in the table again, so a subject removed or re-sorted meanwhile
    // gives null or its current entry, never a stale one.
    const qint32 index = row < 0 ? -1 : MainM::SubjectIndex(SubjectCmb->itemText(row));
    return index < 0 ? nullptr : MainM::Subjects[size_t(index)];
}

QString SubjManageF::StandingText(const QString& subject)
{
    // Reads the archive on every call and matches the subject name without regard to case; a
    // subject with no standing gets an empty text.
    for (const auto& [name, standing] : MainM::AllStandings(MainM::ReadArchive().projects)) {
        if (name.compare(MainM::ExpandStr(subject), Qt::CaseInsensitive) != 0)
            continue;
        QString text =
            standing.average
                ? tr("Marks average %1")
                      .arg(MainM::MarkText(MainM::Tenths(qRound(*standing.average * 10))))
                : tr("No weighted marks yet");
        text += tr(", %1 open").arg(MainM::PercentText(standing.open));
        if (standing.target)
            text += tr("; target %1: %2")
                        .arg(MainM::MarkText(*standing.target), MainM::NeededText(standing));
        return text + u'.';
    }
    return {};
}

void SubjManageF::SubjectCmb_Change()
{
    if (Updating)
        return;
    // When the row's subject is no longer in the table, the swatch, the box and the label keep
    // what they showed before.
    if (const std::shared_ptr<SubjectDef> subject = CurrentSubject()) {
        ColourRect->SetFill(subject->Colour->getColor());
        VisiChk->setChecked(!subject->Invisible);
        StandingLbl->setText(StandingText(subject->SName));
    }
}

QString SubjManageF::ChosenName() const
{
    // Typing leaves the last chosen row selected: the buttons must act on the
    // subject whose name is shown, or on none.
    const int row = SubjectCmb->currentIndex();
    // Example: row "Maths" is selected but "art" has been typed; the texts differ, so the typed
    // text is looked up without regard to case and gives "Art". Typing "Physic" gives empty.
    if (row >= 0 && SubjectCmb->itemText(row) == SubjectCmb->currentText())
        return SubjectCmb->itemText(row);
    const int typed = SubjectCmb->findText(SubjectCmb->currentText(), Qt::MatchFixedString);
    return typed >= 0 ? SubjectCmb->itemText(typed) : QString();
}

void SubjManageF::EditBut_Action()
{
    const QString name = ChosenName();
    // EditSubject returns false both when the user cancels and when the subject is gone; the rows
    // are rebuilt only in the second case.
    if (!name.isEmpty() && !MainM::EditSubject(name, true) && MainM::SubjectIndex(name) < 0)
        FillList(); // it went meanwhile
}

void SubjManageF::DelBut_Action()
{
    const QString name = ChosenName();
    if (name.isEmpty() || MainM::SubjectIndex(name) < 0)
        return;
    // The count takes every project whose subject matches the name without regard to case, and %n
    // picks the plural form.
    const size_t projects = MainM::ProjectsOf(name).size();
    const QString question =
        projects > 0
            ? tr("Delete \"%1\"? %n of its projects stay on the list, but lose their colour.",
                 nullptr, int(projects))
                  .arg(MainM::ExpandStr(name))
            : tr("Delete \"%1\"?").arg(MainM::ExpandStr(name));
    if (!platform::AskYesNo(question))
        return;
    // Looked up again: the table may have changed while the question was up.
    if (const qint32 index = MainM::SubjectIndex(name); index >= 0)
        MainM::RemoveSubjectEntry(index);
    // Rebuilt even when nothing was removed, so the rows match the table again.
    FillList();
}

void SubjManageF::VisiChk_Action()
{
    if (Updating)
        return;
    if (const std::shared_ptr<SubjectDef> subject = CurrentSubject())
        subject->Invisible = !VisiChk->isChecked();
}

void SubjManageF::VisiChk_Close()
{
    MainM::DisplayList();
}

void SubjManageF::Closing()
{
    // The list is redrawn first, then the subjects are sorted and saved together with the view
    // file.
    VisiChk_Close();
    MainM::SortSubjects();
    MainM::SaveSubjects();
    MainM::SaveViewFile(); // which subjects are hidden
}
