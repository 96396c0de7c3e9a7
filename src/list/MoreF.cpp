// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoreF.h"

#include "ListWindowF.h"
#include "MoreListF.h"
#include "ProjectF.h"
#include "platform/X11Windows.h"
#include "widgets/Controls.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

// A QPointer reads null once the strip is deleted.
QPointer<MoreF> MoreF::s_strip;

MoreF::MoreF()
    : QWidget(nullptr, platform::DeskWindowFlags)
    , Morelbl(Placed(new QLabel(this), "Morelbl", {5, 5, 264, 17}))
{
    setWindowTitle(tr("More Projects"));
    // The same size as a project strip, so it takes the place of the last strip.
    setFixedSize(ProjectF::StripWidth, ProjectF::StripHeight);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    Morelbl->setFont(font);
    SetTextColour(Morelbl, Qt::black);
    // The label lets presses through to mousePressEvent.
    Morelbl->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MoreF::Place(const QPoint& topLeft, const QList<qint16>& projects)
{
    if (!s_strip)
        s_strip = new MoreF;
    // The IDs are replaced on each Place and counted in the locale's digits: with 3 IDs, the label
    // reads "and 3 more".
    s_strip->SuperIDs = projects;
    s_strip->Morelbl->setText(tr("and %1 more").arg(QLocale().toString(projects.size())));
    ListWindowF::PlaceOnDesk(s_strip, topLeft);
}

void MoreF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs on every show, including the show that follows new window flags, so the strip stays out
    // of the taskbar.
    platform::PrepareDeskWindow(this, platform::Listing::Unlisted);
}

void MoreF::Remove()
{
    if (s_strip) {
        // It may be in the middle of its own press.
        s_strip->hide();
        s_strip->deleteLater();
        // Cleared at once, so Current returns null and the next Place makes a new strip while the
        // old one waits for deletion.
        s_strip = nullptr;
    }
}

MoreF* MoreF::Current()
{
    return s_strip;
}

void MoreF::Edit()
{
    MoreListF::Choose(SuperIDs);
}

void MoreF::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button opens the list.
    event->accept();
    Edit();
}
