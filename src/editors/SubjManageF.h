// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QComboBox;
class QPushButton;
class SubjectDef;
class Swatch;

// The subject manager: choose a subject, then edit it, delete it or hide its
// projects. Changes go into the table at once; the list, the order and the
// file follow when the window closes. A row holds its subject by name, so
// that it acts on that subject whatever changes the table meanwhile.
class SubjManageF : public Dialog
{
    Q_OBJECT

public:
    SubjManageF();
    ~SubjManageF() override;

    // The open manager, if any.
    static SubjManageF* Current();
    // The subject editor's Done: the rows again, the edited subject (under
    // its name now) chosen.
    void SubjectEdited(const QString& name);

    QComboBox* SubjectCmb;
    Swatch* ColourRect;
    QPushButton* EditBut;
    QPushButton* DelBut;
    QCheckBox* VisiChk;
    QLabel* StandingLbl; // where the chosen subject stands in marks

protected:
    void Closing() override;

private:
    static QString StandingText(const QString& subject);
    void Open();
    void SubjectCmb_Change();
    void EditBut_Action();
    void DelBut_Action();
    void VisiChk_Action();
    void VisiChk_Close();
    // The rows anew from the table, `chosen` (by name) chosen, else the first.
    void FillList(const QString& chosen = {});
    // The name of the subject chosen in the box; empty when the name typed
    // there is none of the rows.
    QString ChosenName() const;
    // The subject of the current row, if it is still in the table.
    std::shared_ptr<SubjectDef> CurrentSubject() const;

    bool Updating = false;
    static QPointer<SubjManageF> s_current;
};
