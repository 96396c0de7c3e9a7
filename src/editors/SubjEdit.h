// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"
#include "widgets/Dialog.h"

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QScrollBar;
class Swatch;

// The subject editor: a name, and a colour mixed on three bars, each on a
// swatch of its own component. The colour is mixed here and reaches the
// subject only at Done, so that a save made meanwhile (a calendar read in
// the background) never stores a colour the user may still cancel. Escape
// and the close box leave the subject as it was. Done needs a name.
class SubjEdit : public Dialog
{
    Q_OBJECT

public:
    SubjEdit();

    // Sets the bars and swatches from Colour.
    void UpdateCol();

    std::shared_ptr<ColourTriplet> Colour; // the colour being mixed
    std::optional<QString> EditName;       // the subject's name as opened; none for a new one
    bool Updating = false;
    bool FromSubjManage = false;

    QLineEdit* SNameTxt;
    Swatch* ColourRect;
    std::array<Swatch*, 3> CRect;
    std::array<QScrollBar*, 3> CScroll;
    QPushButton* DoneBut;

private:
    void Open();
    void CScroll_ValueChanged();
    void DoneBut_Action();
    void ShowColour();

    QWidget* NameErrorLbl;
    QWidget* NameTakenLbl; // names are told apart without regard to letter case
};
