// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ColourTriplet;
class ProjectDef;
class QLabel;

// One project on the screen: a borderless strip in its subject's colour with
// the name written over the subject, the weighting and the time left.
// Pressing it opens the project's editor; the right button or the Menu key
// opens its menu of one-step actions.
class ProjectF : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StripWidth = 276;
    static constexpr int StripHeight = 26;

    ProjectF();

    void SetColour(const ColourTriplet& colour);
    void SetTexts(const QString& name, const QString& subject, qint32 weighting, qint16 days);
    // The class and lateness at a glance: a band at the left edge for
    // Important (amber) and Urgent (red), the name struck through when
    // Complete, the time left in white on red when overdue.
    void SetClass(qint16 classV, bool overdue);
    // Everything about the project, shown exactly as held: name, subject,
    // due date, weighting, class and the first lines of the notes.
    static QString ToolTipFor(const ProjectDef& project);
    void Edit();

    quint8 Red = 0;
    quint8 Green = 0;
    quint8 Blue = 0;
    qint16 SuperID = 0; // the ID of its project

    static constexpr int BandWidth = 4;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Enter or Space opens the editor; Tab and Shift+Tab go along the list.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Dayslbl;
    QLabel* Weightlbl;
    QLabel* Subjectlbl;
    QLabel* Namelbl;
    qint16 m_classV = 0;
    bool m_dark = false;
};
