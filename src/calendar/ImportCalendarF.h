// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calendars.h"
#include "ImportPlan.h"
#include "widgets/Dialog.h"

#include <QFutureWatcher>

#include <optional>

class CalendarLinksBox;
class CourseSubjectsBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// A calendar file or web address read and shown before anything changes:
// which items become projects, which update one (old → new), which the
// planner holds already, and the subjects that will be made. The user
// ticks, gives the calendar's course codes subjects of their own, then
// imports.
// Reading and planning run away from the window's thread, with a bar that
// shows the work going on.
class ImportCalendarF : public Dialog
{
    Q_OBJECT

public:
    ImportCalendarF();

    QLineEdit* SourceTxt;
    QPushButton* ChooseBut;
    QPushButton* ReadBut;
    QLabel* StatusLbl;
    QProgressBar* WorkBar;
    QComboBox* SubjectCmb;
    QTreeWidget* ItemsList;
    CourseSubjectsBox* CoursesBox;
    QLabel* NewSubjectsLbl;
    QCheckBox* SubscribeChk;
    CalendarLinksBox* LinksBox;
    QPushButton* ImportBut;
    QPushButton* CloseBut;

    // Reads and shows a calendar at once (a file opened from elsewhere).
    void ReadSource(const QString& source);
    // Reading or planning is going on.
    bool Working() const;

private:
    void Open();
    void ChooseBut_Action();
    void ReadBut_Action();
    void SubjectCmb_Change();
    void ItemsList_Change();
    void ImportBut_Action();

    void Take(const QString& source, const QByteArray& bytes, const QString& error);
    // Reads (when `bytes` are given) and plans on another thread; Planned
    // follows.
    void StartWork(const std::optional<QByteArray>& bytes);
    void Planned(const MainM::PlannedImport& planned);
    QString FallbackSubject() const;
    void ShowPlan();
    void ShowCourses();
    void ShowStatus(const QString& text, bool problem);

    QString m_source;
    MainM::CalendarReading m_reading;
    MainM::ImportPlan m_plan;
    QFutureWatcher<MainM::PlannedImport> m_work;
    bool m_working = false; // until its result is shown
};
