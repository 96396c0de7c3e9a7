// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalendarRecords.h"

#include <QWidget>

#include <vector>

class QComboBox;

// "Course: [code] goes in: [subject]": the subjects the user gives a
// calendar's course codes, kept apart until the import keeps them.
class CourseSubjectsBox : public QWidget
{
    Q_OBJECT

public:
    CourseSubjectsBox(QWidget* parent, const QRect& geometry);
    // The codes of the calendar read from `source`.
    void ShowCourses(const QString& source, const QStringList& courses);
    // Every choice so far, the ones made here included.
    const std::vector<MainM::CourseSubject>& Choices() const { return m_choices; }

    QComboBox* CourseCmb;        // the calendar's course codes
    QComboBox* CourseSubjectCmb; // the subject the chosen one goes in

Q_SIGNALS:
    void Chosen(); // a course got another subject

private:
    void CourseCmb_Change();
    void CourseSubjectCmb_Change();

    QString m_source;
    std::vector<MainM::CourseSubject> m_choices;
};
