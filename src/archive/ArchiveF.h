// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"
#include "widgets/Dialog.h"

#include <QPointer>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Delivered work: every project in the archive, newest first, found by a
// filter; Restore puts one back on the list as Complete.
class ArchiveF : public Dialog
{
    Q_OBJECT

public:
    static ArchiveF* Show();

    QLineEdit* FilterTxt;
    QTreeWidget* ProjectsList;
    QLabel* StatusLbl;
    QLineEdit* MarkTxt; // the selected project's mark
    QPushButton* RestoreBut;
    QPushButton* CloseBut;

private:
    ArchiveF();
    void Open();
    void FilterTxt_TextChange();
    void RestoreBut_Action();
    void Selection_Change();
    void MarkTxt_Finished();
    const ProjectDef* Selected() const;

    std::vector<std::shared_ptr<ProjectDef>> m_archive;
    static QPointer<ArchiveF> s_window;
};
