// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjEdit.h"

#include "SubjManageF.h"
#include "SubjectEditing.h"
#include "Swatch.h"
#include "list/DisplayList.h"
#include "model/Records.h"
#include "model/StoredText.h"
#include "store/SubjectsFile.h"
#include "widgets/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>

SubjEdit::SubjEdit()
    : Dialog(tr("Subject"), {231, 241}, CloseBox::Shown)
    , SNameTxt(Placed(new QLineEdit(this), "SNameTxt", {109, 7, 114, 21}))
    , ColourRect(Placed(new Swatch(Swatch::Shape::Rounded, this), "ColourRect", {109, 34, 114, 18}))
    , DoneBut(Placed(new QPushButton(tr("Done"), this), "DoneBut", {108, 211, 115, 22}))
    , NameErrorLbl(AddLabel("NameErrorLbl", tr("Needs a name"), {7, 213, 96, 18}))
    , NameTakenLbl(AddLabel("NameTakenLbl", tr("Another subject has this name"), {7, 205, 96, 34}))
{
    AddLabel("StaticText1", tr("Subject Name:"), {7, 6, 94, 18});
    AddLabel("StaticText2", tr("Colour:"), {7, 34, 94, 16});

    // Each bar stands 10 pixels into its swatch, so the component's colour
    // shows on both sides. The bar's value is the component negated: the
    // thumb at the top is full intensity.
    for (int i = 0; i < 3; ++i) {
        const int left = 109 + 38 * i;
        CRect[size_t(i)] = Placed(new Swatch(Swatch::Shape::Plain, this),
                                  QStringLiteral("CRect%1").arg(i), {left, 59, 36, 143});
        QScrollBar* bar = Placed(new QScrollBar(Qt::Vertical, this),
                                 QStringLiteral("CScroll%1").arg(i), {left + 10, 59, 16, 143});
        bar->setRange(-255, 0);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        bar->setTracking(false);
        // Reached with Tab, moved with the arrow keys.
        bar->setFocusPolicy(Qt::StrongFocus);
        connect(bar, &QScrollBar::valueChanged, this, &SubjEdit::CScroll_ValueChanged);
        CScroll[size_t(i)] = bar;
    }

    setTabOrder(SNameTxt, CScroll[0]);
    setTabOrder(CScroll[0], CScroll[1]);
    setTabOrder(CScroll[1], CScroll[2]);
    setTabOrder(CScroll[2], DoneBut);
    // Enter is Done, as in the project editor.
    DoneBut->setDefault(true);
    SetTextColour(NameErrorLbl, Qt::red);
    NameErrorLbl->hide();
    qobject_cast<QLabel*>(NameTakenLbl)->setWordWrap(true);
    SetTextColour(NameTakenLbl, Qt::red);
    NameTakenLbl->hide();
    connect(SNameTxt, &QLineEdit::textChanged, NameErrorLbl, &QWidget::hide);
    connect(SNameTxt, &QLineEdit::textChanged, NameTakenLbl, &QWidget::hide);
    connect(DoneBut, &QPushButton::clicked, this, &SubjEdit::DoneBut_Action);
    Open();
}

void SubjEdit::Open()
{
    if (!Colour)
        Colour = std::make_shared<ColourTriplet>(ColourTriplet{127, 127, 127});
    CentreOnScreen();
}

void SubjEdit::UpdateCol()
{
    // Without the guard, setting the first bar would read the other two while
    // they still hold the previous colour.
    Updating = true;
    CScroll[0]->setValue(-Colour->Red);
    CScroll[1]->setValue(-Colour->Green);
    CScroll[2]->setValue(-Colour->Blue);
    ShowColour();
    Updating = false;
}

void SubjEdit::ShowColour()
{
    ColourRect->SetFill(Colour->getColor());
    CRect[0]->SetFill(QColor(Colour->Red, 0, 0));
    CRect[1]->SetFill(QColor(0, Colour->Green, 0));
    CRect[2]->SetFill(QColor(0, 0, Colour->Blue));
}

void SubjEdit::CScroll_ValueChanged()
{
    if (Updating)
        return;
    Colour->Red = quint8(std::abs(CScroll[0]->value()));
    Colour->Green = quint8(std::abs(CScroll[1]->value()));
    Colour->Blue = quint8(std::abs(CScroll[2]->value()));
    ShowColour();
}

void SubjEdit::DoneBut_Action()
{
    // A subject without a name cannot be chosen by name.
    if (SNameTxt->text().trimmed().isEmpty()) {
        NameErrorLbl->show();
        SNameTxt->setFocus();
        return;
    }
    switch (MainM::StoreSubjectEdit(*this)) {
    case MainM::SubjectStored::Stored:
        break;
    case MainM::SubjectStored::Dropped:
        reject();
        return;
    case MainM::SubjectStored::NameTaken:
        NameTakenLbl->show();
        SNameTxt->setFocus();
        return;
    case MainM::SubjectStored::Cancelled:
        SNameTxt->setFocus();
        return;
    }
    accept();
    // From the manager, only its swatch follows; the manager sorts, saves and
    // rebuilds the list when it closes.
    if (FromSubjManage) {
        if (SubjManageF* manager = SubjManageF::Current())
            manager->SubjectEdited(MainM::CompStr(SNameTxt->text()));
        return;
    }
    MainM::SortSubjects();
    MainM::SaveSubjects();
    MainM::DisplayList();
}
