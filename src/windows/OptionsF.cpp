// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsF.h"

#include "widgets/Controls.h"
#include "list/DisplayList.h"
#include "model/Tables.h"
#include "platform/Autostart.h"
#include "platform/Dialogs.h"
#include "reminders/ReminderClock.h"
#include "reminders/Reminders.h"
#include "store/ViewFile.h"
#include "store/Fields.h"
#include "store/SettingsFile.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

QPointer<OptionsF> OptionsF::s_window;

// WA_DeleteOnClose nulls s_window after each close, so the next Show builds a new window, and its
// constructor reads the current settings.
OptionsF* OptionsF::Show()
{
    if (!s_window)
        s_window = new OptionsF;
    return BringForward(s_window.data());
}

OptionsF::OptionsF()
    : Dialog(tr("View Options"), {300, 200}, CloseBox::Shown)
    , DaysTxt(Placed(new QLineEdit(this), "DaysTxt", {143, 59, 32, 21}))
    , AutostartChk(Placed(new QCheckBox(tr("Start Duetide when I log in"), this), "AutostartChk",
                          {14, 98, 280, 20}))
    , RemindChk(Placed(new QCheckBox(tr("Remind me of deadlines"), this), "RemindChk",
                       {14, 122, 280, 20}))
    , RemindDaysSpn(Placed(new QSpinBox(this), "RemindDaysSpn", {238, 146, 52, 22}))
    , RemindHeavySpn(Placed(new QSpinBox(this), "RemindHeavySpn", {238, 172, 52, 22}))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    AddLabel("StaticText1", tr("View time remaining as..."), {6, 3, 235, 17});
    AddLabel("StaticText2", tr("days"), {181, 61, 46, 19});
    const QString captions[] = {tr("days only"), tr("weeks and days"), tr("weeks only after")};
    const QRect places[] = {{14, 23, 197, 14}, {14, 43, 197, 14}, {14, 63, 125, 14}};
    // The three radio buttons share this dialog as parent, so Qt's auto-exclusivity keeps at most
    // one checked; all of them report to ViewButs_Action.
    for (size_t i = 0; i < 3; ++i) {
        ViewButs[i] = Placed(new QRadioButton(captions[i], this),
                             QStringLiteral("ViewButs%1").arg(i), places[i]);
        connect(ViewButs[i], &QRadioButton::toggled, this, &OptionsF::ViewButs_Action);
    }
    AddLine(this, "Separator1", {6, 92, 288, 1}, QFrame::HLine);
    AddLabel("RemindLbl1", tr("days before any deadline"), {32, 146, 204, 22});
    AddLabel("RemindLbl2", tr("days before heavy work"), {32, 172, 204, 22});
    // In Open, setValue clamps stored values into these ranges: a stored 20 days before a deadline
    // shows as 14.
    RemindDaysSpn->setRange(1, 14);
    RemindHeavySpn->setRange(1, 28);
    // Leaving the threshold field is caught in eventFilter, not through a signal.
    DaysTxt->installEventFilter(this);
    connect(AutostartChk, &QCheckBox::toggled, this, &OptionsF::AutostartChk_Action);
    connect(RemindChk, &QCheckBox::toggled, this, &OptionsF::Reminders_Change);
    connect(RemindDaysSpn, &QSpinBox::valueChanged, this, &OptionsF::Reminders_Change);
    connect(RemindHeavySpn, &QSpinBox::valueChanged, this, &OptionsF::Reminders_Change);
    // Open is called only after every connection exists; its SetUp flag makes the handlers ignore
    // the changes Open itself causes.
    Open();
}

void OptionsF::Open()
{
    // While SetUp is true, every handler returns at once, so filling in the controls saves nothing
    // and does not touch the autostart file.
    SetUp = true;
    CentreOnScreen();
    // A wording from a damaged settings file has no button: none is selected.
    if (MainM::DaysView < ViewButs.size())
        ViewButs[MainM::DaysView]->setChecked(true);
    DaysTxt->setText(QString::number(MainM::DaysViewDays));
    AutostartChk->setChecked(platform::StartsAtLogin());
    RemindChk->setChecked(MainM::Reminding.on);
    RemindDaysSpn->setValue(MainM::Reminding.dayBefore);
    RemindHeavySpn->setValue(MainM::Reminding.weekBefore);
    RemindDaysSpn->setEnabled(MainM::Reminding.on);
    RemindHeavySpn->setEnabled(MainM::Reminding.on);
    SetUp = false;
}

void OptionsF::AutostartChk_Action(bool checked)
{
    if (SetUp)
        return;
    // A non-empty reason means the change failed; the message shows the autostart file path in the
    // platform's separator style.
    if (const QString reason = platform::SetStartsAtLogin(checked); !reason.isEmpty())
        platform::ShowMessage(tr("Duetide could not change \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(platform::AutostartFile()), reason));
    // What the file says now, whatever was asked.
    const QSignalBlocker quiet(AutostartChk);
    // The signal blocker keeps this correction from calling the handler again.
    AutostartChk->setChecked(platform::StartsAtLogin());
}

void OptionsF::Reminders_Change()
{
    if (SetUp)
        return;
    // The heavy-work lead is stored as at least the deadline lead: if 5 and 3 are chosen,
    // weekBefore becomes 5, while the box still shows 3.
    MainM::Reminding = {RemindChk->isChecked(), RemindDaysSpn->value(),
                        std::max(RemindHeavySpn->value(), RemindDaysSpn->value())};
    RemindDaysSpn->setEnabled(MainM::Reminding.on);
    RemindHeavySpn->setEnabled(MainM::Reminding.on);
    // Reminders are saved and applied at once, unlike the view wording, which waits for Closing.
    MainM::SaveViewFile();
    MainM::CheckReminders();
}

void OptionsF::ViewButs_Action(bool checked)
{
    // Each change unchecks one button and checks another: act on the second.
    if (SetUp || !checked)
        return;
    // With exclusive buttons only one is checked; the loop keeps the index of the last checked one
    // it finds.
    quint8 selected = 0;
    for (quint8 i = 0; i < ViewButs.size(); ++i) {
        if (ViewButs[i]->isChecked())
            selected = i;
    }
    // Only DaysView changes here; saving and redrawing the list wait for Closing.
    if (MainM::DaysView != selected)
        MainM::DaysView = selected;
    setFocus();
}

void OptionsF::DaysTxt_LostFocus()
{
    const double typed = MainM::LeadingNumber(DaysTxt->text());
    // An unchanged number returns early, leaving the text and the buttons as they are.
    if (typed == MainM::DaysViewDays)
        return;
    // A typed 300 is held at 255, 7.9 truncates to 7, and -3 becomes 0. A changed threshold checks
    // the third button, whose handler then sets DaysView to 2, and the field is rewritten with the
    // stored number.
    const auto days = quint8(std::clamp(std::trunc(typed), 0.0, 255.0));
    // A new threshold only means something for "weeks only after".
    if (days != MainM::DaysViewDays)
        ViewButs[2]->setChecked(true);
    MainM::DaysViewDays = days;
    DaysTxt->setText(QString::number(days));
}

bool OptionsF::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus leaving DaysTxt is acted on; the event still goes to the base handler, so the
    // field loses focus as usual.
    if (watched == DaysTxt && event->type() == QEvent::FocusOut)
        DaysTxt_LostFocus();
    return Dialog::eventFilter(watched, event);
}

void OptionsF::Closing()
{
    // A threshold still being typed counts, as if the field had been left.
    DaysTxt_LostFocus();
    // The settings are written first, then the list is redrawn with the wording and threshold
    // chosen in this window.
    MainM::SaveSettings();
    MainM::DisplayList();
}
