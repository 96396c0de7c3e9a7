// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

// The last strip when not every shown project fits on the screen: "and N
// more". Pressing it lists those projects; choosing one opens its editor.
class MoreF : public QWidget
{
    Q_OBJECT

public:
    // Puts the one strip there for the projects with these IDs.
    static void Place(const QPoint& topLeft, const QList<qint16>& projects);
    static void Remove();
    static MoreF* Current();

    QList<qint16> SuperIDs;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    MoreF();
    void Edit();

    QLabel* Morelbl;
    static QPointer<MoreF> s_strip;
};
