// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCalendarF.h"

#include "CalendarLinksBox.h"
#include "Calendars.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

// The links box spans the 400-pixel width of the controls, between the check box and the buttons
// at the foot.
ExportCalendarF::ExportCalendarF()
    : Dialog(tr("Export Calendar"), {420, 318}, CloseBox::Shown)
    , SubjectCmb(Placed(new QComboBox(this), "SubjectCmb", {90, 10, 320, 22}))
    , EventsOpt(
          Placed(new QRadioButton(tr("Events: for Google Calendar, Outlook and phones"), this),
                 "EventsOpt", {10, 44, 400, 20}))
    , TasksOpt(Placed(new QRadioButton(tr("Tasks (to-dos): for task apps and Thunderbird"), this),
                      "TasksOpt", {10, 66, 400, 20}))
    , KeepChk(Placed(new QCheckBox(tr("Write the file again whenever a project changes"), this),
                     "KeepChk", {10, 96, 400, 20}))
    , LinksBox(new CalendarLinksBox(this, {10, 150, 400, 116}))
    , ExportBut(Placed(new QPushButton(tr("Export…"), this), "ExportBut", {226, 282, 90, 24}))
    , CloseBut(Placed(new QPushButton(tr("Close"), this), "CloseBut", {322, 282, 88, 24}))
{
    AddLabel("SubjectLbl", tr("Subject:"), {10, 10, 78, 22});
    AddLabel("LinksLbl", tr("Calendars kept in step:"), {10, 128, 400, 20});
    // The links box buttons are not auto-default, so Enter always means Export.
    ExportBut->setDefault(true);
    connect(ExportBut, &QPushButton::clicked, this, &ExportCalendarF::ExportBut_Action);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    Open();
}

void ExportCalendarF::Open()
{
    CentreOnScreen();
    // "All subjects" carries an empty subject, which the export takes as every project.
    SubjectCmb->addItem(tr("All subjects"), QString());
    for (qint32 i = 0; i <= MainM::SubjectCount; ++i) {
        const auto& subject = MainM::Subjects[size_t(i)];
        // Invisible subjects are not offered. Each entry shows the expanded name but carries the
        // stored name, which the export compares against.
        if (!subject->Invisible)
            SubjectCmb->addItem(MainM::ExpandStr(subject->SName), subject->SName);
    }
    EventsOpt->setChecked(true);
}

void ExportCalendarF::ExportBut_Action()
{
    const QString subject = SubjectCmb->currentData().toString();
    // A slash would be taken as a folder in the suggested file name, so "Art/Design" is offered as
    // "Art-Design.ics".
    QString suggested = subject.isEmpty() ? QStringLiteral("Duetide") : MainM::ExpandStr(subject);
    suggested.replace(u'/', u'-');
    QString path = platform::ChooseFileToSave(
        {tr("Export Calendar"), tr("Where should the calendar file go?"),
         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
         tr("iCalendar (*.ics)"), suggested + QStringLiteral(".ics")});
    if (path.isEmpty())
        return;
    // The extension is added only when missing, in any letter case: "plan.ICS" stays, "plan"
    // becomes "plan.ics".
    if (!path.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
        path += QStringLiteral(".ics");
    const bool tasks = TasksOpt->isChecked();
    // On failure the message is shown and the window stays open, so another place can be tried.
    if (const QString reason = MainM::WriteCalendarFile(path, subject, tasks); !reason.isEmpty()) {
        platform::ShowMessage(
            tr("Duetide could not write \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    // The file is kept in step only after it was first written; a link for the same path replaces
    // the old one.
    if (KeepChk->isChecked())
        MainM::KeepLink({MainM::CalendarLink::Kind::KeptExport, path, subject, tasks, {}, {}});
    accept();
}
