// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

class CalendarLinksBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The deadlines to a calendar file, for a phone or a calendar program: all
// subjects or one, as events or as tasks, once or kept up to date.
class ExportCalendarF : public Dialog
{
    Q_OBJECT

public:
    ExportCalendarF();

    QComboBox* SubjectCmb;
    QRadioButton* EventsOpt;
    QRadioButton* TasksOpt;
    QCheckBox* KeepChk;
    CalendarLinksBox* LinksBox;
    QPushButton* ExportBut;
    QPushButton* CloseBut;

private:
    void Open();
    void ExportBut_Action();
};
