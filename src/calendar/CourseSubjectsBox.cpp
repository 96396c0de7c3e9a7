// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseSubjectsBox.h"

#include "ImportPlan.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The choices start as a copy of the stored ones; edits change only this copy.
CourseSubjectsBox::CourseSubjectsBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent)
    , CourseCmb(Placed(new QComboBox(this), "CourseCmb", {60, 0, 222, 24}))
    , CourseSubjectCmb(
          Placed(new QComboBox(this), "CourseSubjectCmb", {352, 0, geometry.width() - 352, 24}))
    , m_choices(MainM::CourseSubjects)
{
    setObjectName(QStringLiteral("CoursesBox"));
    setGeometry(geometry);
    Placed(new QLabel(tr("Course:"), this), "CourseLbl", {0, 0, 58, 24});
    Placed(new QLabel(tr("goes in:"), this), "CourseSubjectLbl", {286, 0, 64, 24});
    // Editable, so that a new subject name can be typed. With no insertion, a typed name is read
    // when editing ends and is never added to the list.
    CourseSubjectCmb->setEditable(true);
    CourseSubjectCmb->setInsertPolicy(QComboBox::NoInsert);
    CourseSubjectCmb->lineEdit()->setPlaceholderText(tr("a subject named by the code"));
    // The empty first entry stands for no subject; choosing it removes the course's choice.
    CourseSubjectCmb->addItem(QString());
    // Indexes run from 0 through SubjectCount, both included.
    for (qint32 i = 0; i <= MainM::SubjectCount; ++i)
        CourseSubjectCmb->addItem(MainM::ExpandStr(MainM::Subjects[size_t(i)]->SName));
    connect(CourseCmb, &QComboBox::currentTextChanged, this, &CourseSubjectsBox::CourseCmb_Change);
    // Both typing and picking lead to the same handler; if both fire, the second finds nothing
    // changed and does nothing.
    connect(CourseSubjectCmb->lineEdit(), &QLineEdit::editingFinished, this,
            &CourseSubjectsBox::CourseSubjectCmb_Change);
    connect(CourseSubjectCmb, &QComboBox::activated, this,
            &CourseSubjectsBox::CourseSubjectCmb_Change);
    ShowCourses({}, {});
}

void CourseSubjectsBox::ShowCourses(const QString& source, const QStringList& courses)
{
    m_source = source;
    const QString current = CourseCmb->currentText();
    {
        // Signals are blocked while the list is refilled, so the shown subject is worked out once,
        // below, rather than once for each code.
        const QSignalBlocker quiet(CourseCmb);
        CourseCmb->clear();
        CourseCmb->addItems(courses);
        // The course chosen before stays chosen if the new list has it; otherwise the first is
        // taken, since -1 from indexOf becomes 0.
        CourseCmb->setCurrentIndex(std::max<int>(0, int(courses.indexOf(current))));
    }
    CourseCmb->setEnabled(!courses.isEmpty());
    CourseSubjectCmb->setEnabled(!courses.isEmpty());
    CourseCmb_Change();
}

void CourseSubjectsBox::CourseCmb_Change()
{
    const QString chosen = MainM::CourseSubjectOf(m_choices, m_source, CourseCmb->currentText());
    CourseSubjectCmb->setEditText(MainM::ExpandStr(chosen));
}

void CourseSubjectsBox::CourseSubjectCmb_Change()
{
    const QString course = CourseCmb->currentText();
    if (course.isEmpty())
        return;
    // The typed text is trimmed and turned into the stored form. If it matches the course's
    // present choice, nothing changes and nothing is signalled.
    const QString subject = MainM::CompStr(CourseSubjectCmb->currentText().trimmed());
    if (subject == MainM::CourseSubjectOf(m_choices, m_source, course))
        return;
    // Any earlier choice for this source and course goes first, so a course never has two. An
    // empty text leaves it with none.
    std::erase_if(m_choices, [&](const MainM::CourseSubject& chosen) {
        return chosen.source == m_source && chosen.course == course;
    });
    if (!subject.isEmpty())
        m_choices.push_back({m_source, course, subject});
    Q_EMIT Chosen();
}
