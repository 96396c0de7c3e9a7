// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuF.h"

#include "AboutF.h"
#include "HelpF.h"
#include "OptionsF.h"
#include "WorkloadF.h"
#include "archive/ArchiveF.h"
#include "calendar/ExportCalendarF.h"
#include "calendar/ImportCalendarF.h"
#include "list/DisplayList.h"
#include "marks/MarksF.h"
#include "model/Tables.h"
#include "store/ViewFile.h"
#include "sync/SyncF.h"
#include "transfer/SubjSelectF.h"
#include "transfer/Transfer.h"
#include "widgets/Controls.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

QPointer<MenuF> MenuF::s_panel;

namespace {

// Each helper here runs its dialog modally on the stack: exec blocks until the dialog closes, and
// the dialog is destroyed on return.
void ShowAbout()
{
    AboutF about;
    about.exec();
}

void ShowExport()
{
    SubjSelectF select;
    select.exec();
}

void ShowCalendarExport()
{
    ExportCalendarF window;
    window.exec();
}

void ShowCalendarImport()
{
    ImportCalendarF window;
    window.exec();
}

void SwitchView()
{
    // This toggles 0 to 1, and any value other than 0 becomes 0. The list is then redrawn in the
    // new view before the choice is saved.
    MainM::ViewMode = MainM::ViewMode == 0 ? 1 : 0;
    MainM::DisplayList();
    MainM::SaveViewFile();
}

} // namespace

MenuF* MenuF::Show(QWidget* bar)
{
    // The panel deletes itself on close, which nulls s_panel, so a Show after a close builds a
    // fresh panel. While one exists, Show only moves and shows it again.
    if (!s_panel)
        s_panel = new MenuF(bar);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect under = bar->frameGeometry();
    // The panel goes directly under the bar's frame, for a bar at y 0 to 21 from 22 to 374. If
    // that would pass the free area's bottom, it goes directly above: a bar whose frame top is
    // 1058 puts the panel at 705.
    int top = under.bottom() + 1;
    if (top + s_panel->height() > free.bottom() + 1)
        top = under.top() - s_panel->height();
    // The right edges line up: for a bar frame from x 1000 to 1275 and a panel 143 wide, the panel
    // starts at x 1133.
    s_panel->move(under.right() + 1 - s_panel->width(), top);
    s_panel->show();
    s_panel->activateWindow();
    return s_panel;
}

MenuF* MenuF::Current()
{
    return s_panel;
}

MenuF::MenuF(QWidget* bar)
    : QDialog(bar, Qt::Dialog | Qt::FramelessWindowHint)
    , CloseBut(AddButton("CloseBut", QStringLiteral("X"), {11, 4, 33, 18}, [] {}))
    , AboutBut(AddButton("AboutBut", tr("About"), {11, 29, 120, 18}, ShowAbout))
    , OptionsBut(
          AddButton("OptionsBut", tr("View Options"), {11, 53, 120, 18}, [] { OptionsF::Show(); }))
    , HelpBut(AddButton("HelpBut", tr("Help"), {11, 77, 120, 18}, [] { HelpF::Show(); }))
    , ImpBut(AddButton("ImpBut", tr("Import Projects"), {11, 109, 120, 18}, MainM::ImportSubject))
    , ExpBut(AddButton("ExpBut", tr("Export Projects"), {11, 134, 120, 18}, ShowExport))
    , SwitchBut(AddButton("SwitchBut", tr("Switch View"), {11, 165, 120, 18}, SwitchView))
    , ExpCalBut(
          AddButton("ExpCalBut", tr("Export Calendar…"), {11, 196, 120, 18}, ShowCalendarExport))
    , ImpCalBut(
          AddButton("ImpCalBut", tr("Import Calendar…"), {11, 220, 120, 18}, ShowCalendarImport))
    , SyncBut(AddButton("SyncBut", tr("Sync…"), {11, 244, 120, 18}, [] { SyncF::Show(); }))
    , WorkloadBut(
          AddButton("WorkloadBut", tr("Workload"), {11, 275, 120, 18}, [] { WorkloadF::Show(); }))
    , ArchiveBut(AddButton("ArchiveBut", tr("Delivered work"), {11, 299, 120, 18},
                           [] { ArchiveF::Show(); }))
    , MarksBut(AddButton("MarksBut", tr("Marks"), {11, 323, 120, 18}, [] { MarksF::Show(); }))
{
    setWindowTitle(tr("Menu"));
    setFixedSize(143, 353);
    // While the panel is open, input to the bar (its parent) is blocked.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont bold = CloseBut->font();
    bold.setBold(true);
    CloseBut->setFont(bold);
    // Each separator sits in a gap between button groups, for example at y 101, between Help (77
    // to 95) and Import Projects (109).
    AddLine(this, "Separator1", {11, 101, 120, 2}, QFrame::HLine);
    AddLine(this, "Separator2", {11, 158, 120, 2}, QFrame::HLine);
    AddLine(this, "Separator3", {11, 189, 120, 2}, QFrame::HLine);
    AddLine(this, "Separator4", {11, 268, 120, 2}, QFrame::HLine);
}

QPushButton* MenuF::AddButton(const char* name, const QString& caption, const QRect& geometry,
                              void (*command)())
{
    auto* button = Placed(new QPushButton(caption, this), name, geometry);
    // With autoDefault off, pressing Enter does not click whichever button has focus.
    button->setAutoDefault(false);
    // close() runs before the command, so the panel is gone from the screen before any window or
    // modal exec opens. With WA_DeleteOnClose, Qt deletes the panel later, not inside this
    // handler.
    connect(button, &QPushButton::clicked, this, [this, command] {
        close();
        command();
    });
    return button;
}
