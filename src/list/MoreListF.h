#pragma once

#include "windows/Dialog.h"

class QListWidget;

// The projects that did not fit on the screen, soonest due first. Choosing
// one (double-click, Enter) closes the list and opens its editor.
class MoreListF : public Dialog
{
    Q_OBJECT

public:
    // Lists the projects at these indexes of Projects; returns when the list
    // and any editor opened from it have closed.
    static void Choose(const QList<qint32>& projects);

    QListWidget* ProjectList;

private:
    explicit MoreListF(const QList<qint32>& projects);
    void ProjectList_Activated();

    QList<qint32> m_projects;
};
