// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// View Options: the wording of the time left and the weeks threshold, which
// change as the user chooses and are saved and shown on the list when the
// window closes; starting at log-in and the reminders, which take effect and
// are saved at once.
class OptionsF : public Dialog
{
    Q_OBJECT

public:
    // The one window, brought forward, or a new one.
    static OptionsF* Show();

    std::array<QRadioButton*, 3> ViewButs;
    QLineEdit* DaysTxt;
    QCheckBox* AutostartChk;
    QCheckBox* RemindChk;
    QSpinBox* RemindDaysSpn;
    QSpinBox* RemindHeavySpn;
    bool SetUp = false;

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OptionsF();
    void Open();
    void ViewButs_Action(bool checked);
    void DaysTxt_LostFocus();
    void AutostartChk_Action(bool checked);
    void Reminders_Change();

    static QPointer<OptionsF> s_window;
};
