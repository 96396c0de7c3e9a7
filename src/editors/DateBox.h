// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

class QCalendarWidget;

// The project editor's due date: typed as before, or picked in a month
// calendar that the button at its end opens, as do Alt+Down and F4. A day
// picked (Enter, or a click) is written in the planner's own date form.
class DateBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent);

    // Opens the month calendar under the box, on the date typed, or today.
    void ShowCalendar();
    QCalendarWidget* Calendar() const { return m_calendar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Pick(const QDate& date);

    QCalendarWidget* m_calendar;
};
