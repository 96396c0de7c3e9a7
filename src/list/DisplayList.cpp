// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayList.h"

#include "ListWindowF.h"
#include "MoreF.h"
#include "ProjectF.h"
#include "StripLayout.h"
#include "WelcomeF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "platform/X11Windows.h"
#include "store/Fields.h"
#include "windows/MenuButF.h"

#include <QApplication>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace MainM {

namespace {

void CloseStrip(ProjectDef& project)
{
    // A strip whose own press is still being handled must outlive this.
    if (project.Form) {
        project.Form->hide();
        project.Form->deleteLater();
    }
    project.Form = nullptr;
}

// The first start, or every piece of work handed in: then the place of the
// strips tells how to begin. Not when subjects are only hidden.
bool NoOpenProject()
{
    return std::none_of(Projects.begin(), Projects.end(),
                        [](const auto& project) { return project->IsOpen(); });
}

bool IsShown(const ProjectDef& project)
{
    return project.IsOpen() && !FindSubject(project.Subject)->Invisible;
}

// The projects that get a strip, by index: not delivered, and of a subject
// that is not hidden. The others lose theirs.
QList<qint32> ShownProjects()
{
    QList<qint32> shown;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        ProjectDef& project = *Projects[size_t(i)];
        if (IsShown(project))
            shown << i;
        else
            CloseStrip(project);
    }
    return shown;
}

void GiveFocus(QWidget* window)
{
    window->raise();
    window->activateWindow();
    window->setFocus();
}

// Strips (and, on top, the bar with them) stack as the user chose.
void ApplyStacking(QWidget* window, bool isBar = false)
{
    if (window->parentWidget())
        return; // held in the one window: new flags would set it loose

    Qt::WindowFlags flags =
        window->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    if (Stacking == StripStacking::OnTop)
        flags |= Qt::WindowStaysOnTopHint;
    else if (Stacking == StripStacking::Below && !isBar)
        flags |= Qt::WindowStaysOnBottomHint; // the bar stays within reach
    if (flags != window->windowFlags())
        window->setWindowFlags(flags); // hides it; it is shown again below
}

// The project's strip, kept from the last rebuild where it has one, brought
// up to date and put in its place.
void PlaceStrip(qint32 i, const QPoint& topLeft)
{
    ProjectDef& project = *Projects[size_t(i)];
    if (!project.Form)
        project.Form = new ProjectF;
    ProjectF* strip = project.Form;
    strip->SetColour(*FindSubject(project.Subject)->Colour);
    strip->SetTexts(project.PName, project.Subject, project.Weighting, project.DaysToGo);
    strip->SetClass(project.ClassV, project.DaysToGo < 0);
    strip->setToolTip(ProjectF::ToolTipFor(project));
    strip->SuperID = project.ID;
    ApplyStacking(strip);
    ListWindowF::PlaceOnDesk(strip, topLeft);
}

// Strips whose record is gone from the table (the tables were filled anew
// from a file changed elsewhere) are closed too.
void CloseOrphanStrips()
{
    QSet<const ProjectF*> owned;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (Projects[size_t(i)]->Form)
            owned.insert(Projects[size_t(i)]->Form);
    }
    for (QWidget* window : QApplication::topLevelWidgets() + ListWindowF::Held()) {
        auto* strip = qobject_cast<ProjectF*>(window);
        if (strip && !owned.contains(strip) && strip->isVisible()) {
            strip->hide();
            strip->deleteLater();
        }
    }
}

QRect FreeArea()
{
    return platform::DeskFreeArea();
}

StripPlacement Placement(const QList<qint32>& shown)
{
    const QRect area = FreeArea();
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (ViewMode == 0)
        return ColumnPlacement(int(shown.size()), area, scale);
    QList<qint32> days;
    days.reserve(shown.size());
    for (const qint32 i : shown)
        days << Projects[size_t(i)]->DaysToGo;
    return TimeLinePlacement(days, FirstDay(), LastDay(), area, scale);
}

void Rebuild(bool takeFocus)
{
    SortList();
    const QList<qint32> shown = ShownProjects();
    const StripPlacement placement = Placement(shown);
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (k < placement.strips.size())
            PlaceStrip(shown[k], placement.strips[k]);
        else
            CloseStrip(*Projects[size_t(shown[k])]);
    }
    if (placement.more > 0) {
        QList<qint16> more;
        for (const qint32 i : shown.mid(placement.strips.size()))
            more << Projects[size_t(i)]->ID;
        MoreF::Place(placement.moreStrip, more);
        ApplyStacking(MoreF::Current());
        MoreF::Current()->show();
    } else {
        MoreF::Remove();
    }
    CloseOrphanStrips();

    MenuButF* bar = MenuButF::Get();
    ApplyStacking(bar, true);
    ListWindowF::PlaceOnDesk(bar, placement.bar);
    if (NoOpenProject()) {
        WelcomeF::Place(QRect(placement.bar, bar->size()));
        ApplyStacking(WelcomeF::Current());
    } else {
        WelcomeF::Remove();
    }
    bar->raise(); // over the strips
    if (takeFocus) {
        bar->activateWindow();
        bar->setFocus();
    }
}

} // namespace

void SortList()
{
    DefineToday();
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        ProjectDef& project = *Projects[size_t(i)];
        // Saturated, not wrapped: a mistyped year must not turn an overdue
        // project into one that is due last.
        project.DaysToGo = Saturated16(qint64(project.DueDate) - TodayInt);
    }
    std::stable_sort(Projects.begin(), Projects.end(),
                     [](const auto& a, const auto& b) { return a->DaysToGo < b->DaysToGo; });
}

qint32 FirstDay()
{
    qint32 first = 0;
    for (qint32 i = 0; i <= ProjectCount; ++i)
        first = std::min<qint32>(first, Projects[size_t(i)]->DaysToGo);
    return first;
}

qint32 LastDay()
{
    qint32 last = -32676;
    for (qint32 i = 0; i <= ProjectCount; ++i)
        last = std::max<qint32>(last, Projects[size_t(i)]->DaysToGo);
    return last;
}

void RaiseStrips()
{
    if (Stacking == StripStacking::Below)
        return;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (ProjectF* strip = Projects[size_t(i)]->Form)
            strip->raise();
    }
    if (MoreF* more = MoreF::Current())
        more->raise();
    MenuButF::Get()->raise();
}

QList<qint16> ListedProjects()
{
    QList<qint16> listed;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (IsShown(*Projects[size_t(i)]))
            listed << Projects[size_t(i)]->ID;
    }
    return listed;
}

void FocusNextStrip(std::optional<qint16> from, bool forward)
{
    const qint32 step = forward ? 1 : -1;
    qint32 start = from ? ProjectIndex(*from) : -1;
    if (start < 0)
        start = forward ? -1 : ProjectCount + 1;
    for (qint32 i = start + step; i >= 0 && i <= ProjectCount; i += step) {
        if (ProjectF* strip = Projects[size_t(i)]->Form) {
            GiveFocus(strip);
            return;
        }
    }
    GiveFocus(MenuButF::Get());
}

void DisplayList()
{
    Rebuild(true);
}

void RefreshList()
{
    Rebuild(false);
}

void CheckDate()
{
    if (DayNumberOf(platform::CurrentDate()) != TodayInt)
        RefreshList();
}

} // namespace MainM
