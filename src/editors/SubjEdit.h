// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"
#include "widgets/Dialog.h"

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QScrollBar;
class Swatch;

// The subject editor: a name, and a colour mixed on three bars, each on a
// swatch of its own component. The bars change the subject's own colour
// object, so the table follows every move; Escape and the close box put it
// back as it was. Done needs a name.
class SubjEdit : public Dialog
{
    Q_OBJECT

public:
    SubjEdit();

    // Sets the bars and swatches from Colour.
    void UpdateCol();

    std::shared_ptr<ColourTriplet> Colour; // the subject's own, not a copy
    qint32 EditID = 0;
    bool Updating = false;
    bool FromSubjManage = false;

    QLineEdit* SNameTxt;
    Swatch* ColourRect;
    std::array<Swatch*, 3> CRect;
    std::array<QScrollBar*, 3> CScroll;
    QPushButton* DoneBut;

    // Escape and the close box: the colour as it was, the name unchanged.
    void reject() override;

private:
    void Open();
    void CScroll_ValueChanged();
    void DoneBut_Action();
    void ShowColour();

    QWidget* NameErrorLbl;
    ColourTriplet m_original;
    bool m_originalKept = false;
};
