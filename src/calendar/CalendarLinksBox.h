// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

// The calendars kept in step, subscriptions and kept exports together, each
// removable. Web addresses show only their host: they often hold a secret.
class CalendarLinksBox : public QWidget
{
    Q_OBJECT

public:
    CalendarLinksBox(QWidget* parent, const QRect& geometry);
    void Refresh();

    QListWidget* LinksList;
    QPushButton* RemoveBut;

private:
    void RemoveBut_Action();
};
