// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

class QListWidget;

// A list of projects, soonest due first: those that did not fit on the
// screen, or every project on the list, for the keyboard. Choosing one
// (double-click, Enter) closes the list and opens its editor.
class MoreListF : public Dialog
{
    Q_OBJECT

public:
    // Lists the projects with these IDs; returns when the list and any
    // editor opened from it have closed.
    static void Choose(const QList<qint16>& projects, const QString& title = tr("More Projects"));

    QListWidget* ProjectList;

private:
    MoreListF(const QList<qint16>& projects, const QString& title);
    void ProjectList_Activated();
};
