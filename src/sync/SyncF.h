// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Two-way sync with a task calendar: the account (server, user, password,
// calendar, the subject for tasks made on the phone), what the last pass
// did, and the fields changed on both sides, whose other value can still be
// taken.
class SyncF : public Dialog
{
    Q_OBJECT

public:
    static SyncF* Show();

    QLineEdit* ServerTxt;
    QLineEdit* UserTxt;
    QLineEdit* PasswordTxt;
    QPushButton* FindBut;
    QComboBox* CalendarCmb;
    QComboBox* SubjectCmb;
    QPushButton* UseBut;
    QPushButton* StopBut;
    QLabel* StatusLbl;
    QListWidget* ConflictList;
    QPushButton* TheirsBut;
    QPushButton* SyncBut;
    QPushButton* CloseBut;

private:
    SyncF();
    void Refresh();
    void FindBut_Action();
    void UseBut_Action();
    void StopBut_Action();
    void TheirsBut_Action();
    void SyncBut_Action();
    // Plain http beyond this computer only when the user says so.
    bool PlainHttpAllowed(const QUrl& server);

    bool m_plainHttpConfirmed = false;
    static QPointer<SyncF> s_window;
};
