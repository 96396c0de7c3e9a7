// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpF.h"

#include "widgets/Controls.h"

#include <QLabel>
#include <QListWidget>

// Tracks the one open help window. The QPointer becomes null when that window is deleted on close.
QPointer<HelpF> HelpF::s_window;

namespace {

QString GettingStarted()
{
    // The paragraphs are joined by line breaks, and the empty string makes a blank line between
    // the first paragraph and the rest.
    return QStringList{
        HelpF::tr("To start using Duetide, make sure the program is on the drive where you plan to "
                  "keep your data. If it is not, close Duetide, move it to the correct drive and "
                  "start it again. The first thing to do is to register all of your classes with "
                  "the Add Subject button. Having done this use the Add Project button to add all "
                  "of the assessment for each class."),
        QString(),
        HelpF::tr(
            "Each project you add will appear in the list at the top right with the number of "
            "days remaining before the due date. To change any of a project's properties, "
            "double click on it in the list and edit the details as necessary. To remove it "
            "from the list change its Class to Delivered."),
        HelpF::tr("If you don't know what a project is worth you can type a question mark or a "
                  "space into the wieghting field."),
    }
        .join(u'\n');
}

QString VersionHistory()
{
    // Each version's heading is followed by its notes, newest first, with an empty entry giving a
    // blank line between versions.
    return QStringList{
        HelpF::tr("Version 1.3"),
        HelpF::tr("Alllowed users to export subjects under a different name"),
        QString(),
        HelpF::tr("Version 1.2"),
        HelpF::tr("Added new view options to mirror the Windows version"),
        QString(),
        HelpF::tr("Version 1.1"),
        HelpF::tr("Made allowances for execution from Kestrel College's network by staff users"),
        HelpF::tr("Added the option to switch views"),
        QString(),
        HelpF::tr("Version 1.0"),
        HelpF::tr("First Mac version"),
        HelpF::tr("Aside from the bare necessities, Import and Export functions were included, as "
                  "well as help"),
    }
        .join(u'\n');
}

// The text wraps and is aligned top-left in black, so a long help text fills the fixed area from
// its top.
QLabel* TextLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = Placed(new QLabel(text, parent), name, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, Qt::black);
    return label;
}

} // namespace

HelpF* HelpF::Show()
{
    // A new window is made only when none is open; otherwise the open one is brought forward.
    // There is therefore at most one help window.
    if (!s_window)
        s_window = new HelpF;
    return BringForward(s_window.data());
}

HelpF::HelpF()
    : Dialog(tr("Help"), {469, 295}, CloseBox::Shown)
    , SelBox(Placed(new QListWidget(this), "SelBox", {7, 8, 106, 34}))
    , GStart(TextLabel(this, "GStart", GettingStarted(), {125, 8, 334, 278}))
    , VHist(TextLabel(this, "VHist", VersionHistory(), {125, 9, 334, 278}))
{
    // The window is deleted when closed, which clears s_window, so the next Show builds a fresh
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window is not modal, so the planner stays usable while help is open.
    setModal(false);
    AddLine(this, "Separator1", {118, 8, 2, 279}, QFrame::VLine);
    // The signal is connected before Open, so selecting the first row there already hides the
    // version history.
    connect(SelBox, &QListWidget::itemSelectionChanged, this, &HelpF::SelBox_Change);
    Open();
}

void HelpF::Open()
{
    CentreOnScreen();
    SelBox->addItem(tr("Getting Started"));
    SelBox->addItem(tr("Version History"));
    // Selecting Getting Started here emits the selection change, which runs SelBox_Change.
    SelBox->setCurrentRow(0);
}

void HelpF::SelBox_Change()
{
    const QList<QListWidgetItem*> selected = SelBox->selectedItems();
    if (selected.isEmpty())
        return; // the text on view stays
    // Row 0 shows Getting Started and hides the history; any other row does the reverse.
    const bool gettingStarted = SelBox->row(selected.constFirst()) == 0;
    (gettingStarted ? VHist : GStart)->hide();
    (gettingStarted ? GStart : VHist)->show();
}
