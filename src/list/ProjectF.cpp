// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectF.h"

#include "DisplayList.h"
#include "editors/ProjectActions.h"
#include "editors/ProjectEditing.h"
#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/Records.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"
#include "platform/X11Windows.h"
#include "widgets/Controls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

QLabel* MakeLabel(QWidget* strip, const QString& name, const QRect& geometry,
                  Qt::Alignment alignment, int pixelSize)
{
    auto* label = Placed(new QLabel(strip), name, geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    label->setFont(font);
    // A press anywhere on the strip, labels included, belongs to the strip.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Names are shown as they are held: "<i>" is no markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ProjectF::ProjectF()
    : QWidget(nullptr, platform::DeskWindowFlags)
    // Created in this order: each label lies over the ones made before it,
    // so the name is written over the large subject.
    , Dayslbl(MakeLabel(this, "Dayslbl", {208, 5, 61, 16}, Qt::AlignRight, 13))
    , Weightlbl(MakeLabel(this, "Weightlbl", {178, 4, 32, 17}, Qt::AlignRight, 13))
    , Subjectlbl(MakeLabel(this, "Subjectlbl", {0, 0, 179, 26}, Qt::AlignRight, 23))
    , Namelbl(MakeLabel(this, "Namelbl", {5, 5, 174, 17}, Qt::AlignLeft, 13))
{
    setWindowTitle(tr("Project"));
    setFixedSize(StripWidth, StripHeight);
    // A rebuild shows strips while the user works elsewhere; their tooltip
    // shows on hover, though a strip is never the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    for (QLabel* label : {Dayslbl, Weightlbl, Namelbl})
        SetTextColour(label, Qt::black);
}

void ProjectF::SetColour(const ColourTriplet& colour)
{
    Red = colour.Red;
    Green = colour.Green;
    Blue = colour.Blue;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour.getColor());
    setPalette(palette);

    // On a dark background the texts turn white and the subject is drawn a
    // little lighter; on a light one a little darker.
    const int sum = Red + Green + Blue;
    const bool dark = sum < 300;
    m_dark = dark;
    for (QLabel* label : {Namelbl, Weightlbl, Dayslbl})
        SetTextColour(label, dark ? Qt::white : Qt::black);
    const int shift = dark ? 25 : -30;
    const auto shade = [shift](int component) { return qBound(0, component + shift, 255); };
    SetTextColour(Subjectlbl, QColor(shade(Red), shade(Green), shade(Blue)));
}

void ProjectF::SetTexts(const QString& name, const QString& subject, qint32 weighting, qint16 days)
{
    // Cut with "…" rather than in the middle of a letter; the tooltip has it
    // whole.
    Namelbl->setText(Namelbl->fontMetrics().elidedText(name, Qt::ElideRight, Namelbl->width()));
    Subjectlbl->setText(subject);
    Weightlbl->setText(MainM::ResolveWeighting(weighting));
    Dayslbl->setText(MainM::ResolveDays(days));
}

void ProjectF::SetClass(qint16 classV, bool overdue)
{
    m_classV = classV;
    QFont name = Namelbl->font();
    name.setStrikeOut(classV == ClassComplete);
    Namelbl->setFont(name);

    QFont days = Dayslbl->font();
    days.setBold(overdue);
    Dayslbl->setFont(days);
    Dayslbl->setAutoFillBackground(overdue);
    QPalette palette = Dayslbl->palette();
    palette.setColor(QPalette::Window, QColor(192, 0, 0));
    palette.setColor(QPalette::WindowText, overdue || m_dark ? Qt::white : Qt::black);
    Dayslbl->setPalette(palette);
    update();
}

QString ProjectF::ToolTipFor(const ProjectDef& project)
{
    const QString weighting = MainM::ResolveWeighting(project.Weighting);
    QStringList lines{project.PName, project.Subject,
                      tr("Due %1").arg(MainM::CDate(project.DueDate))};
    if (!weighting.trimmed().isEmpty())
        lines << tr("Weighting %1").arg(weighting);
    lines << MainM::ClassName(project.ClassV);
    if (const std::optional<MainM::Tenths> mark = MainM::MarkOf(project.ID))
        lines << tr("Marked %1").arg(MainM::MarkText(*mark));
    const QStringList notes = MainM::ExpandStr(project.Description).split(u'\n');
    for (const QString& line : notes.mid(0, 3)) {
        if (!line.trimmed().isEmpty())
            lines << line.left(80);
    }
    // Rich text only to keep what is held from being read as markup.
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(lines.join(u'\n').toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

void ProjectF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The bar is the planner's one entry in the taskbar.
    platform::PrepareDeskWindow(this, platform::Listing::Unlisted);
}

void ProjectF::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Edit();
        break;
    case Qt::Key_Tab:
        MainM::FocusNextStrip(SuperID, true);
        break;
    case Qt::Key_Backtab:
        MainM::FocusNextStrip(SuperID, false);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ProjectF::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ProjectF::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ProjectF::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (hasFocus()) {
        // The strip the keyboard is on.
        painter.setPen(QPen(m_dark ? Qt::white : Qt::black, 2, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (m_classV != ClassImportant && m_classV != ClassUrgent)
        return;
    // An edge in the text colour sets the band off a strip of its own hue.
    painter.fillRect(0, 0, BandWidth + 1, height(), m_dark ? Qt::white : Qt::black);
    painter.fillRect(0, 0, BandWidth, height(),
                     m_classV == ClassUrgent ? QColor(224, 0, 0) : QColor(255, 176, 0));
}

void ProjectF::Edit()
{
    MainM::EditProject(SuperID);
}

void ProjectF::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Edit();
}

void ProjectF::contextMenuEvent(QContextMenuEvent* event)
{
    const qint16 id = SuperID;
    const std::shared_ptr<ProjectDef> project = MainM::FindProject(id);
    if (!project)
        return;
    // Not a child: the strip may be rebuilt away while the menu is up.
    QMenu menu;
    menu.setObjectName(QStringLiteral("StripMenu"));
    QAction* open = menu.addAction(tr("Open"));
    QAction* complete = menu.addAction(tr("Mark Complete"));
    complete->setEnabled(project->ClassV != ClassComplete);
    QAction* handIn = menu.addAction(tr("Handed In (Delivered)"));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Delete…"));
    menu.setDefaultAction(open);
    // From the keyboard, the menu opens on the strip rather than wherever
    // the pointer happens to be.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(width() / 4, height() / 2));
    // Nor is the strip used once the menu has closed: only `id` is.
    QAction* chosen = menu.exec(at);
    if (chosen == open)
        MainM::EditProject(id);
    else if (chosen == complete)
        MainM::MarkComplete(id);
    else if (chosen == handIn)
        MainM::HandIn(id);
    else if (chosen == remove)
        MainM::DeleteProject(id);
}
