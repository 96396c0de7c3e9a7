// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

// The calendars kept in step, subscriptions and kept exports together, each
// removable; a subscription shows when it was last read and can be read
// again at once. Web addresses show only their host: they often hold a
// secret.
class CalendarLinksBox : public QWidget
{
    Q_OBJECT

public:
    CalendarLinksBox(QWidget* parent, const QRect& geometry);
    void Refresh();

    QListWidget* LinksList;
    QPushButton* RemoveBut;
    QPushButton* RefreshBut;

Q_SIGNALS:
    // A subscription read again changed the projects.
    void ProjectsChanged();

private:
    void RemoveBut_Action();
    void RefreshBut_Action();
    void Selected(int row);

    int m_reading = 0; // subscriptions being read again
};
