// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListWindowF.h"

#include "platform/Dialogs.h"
#include "platform/DisplayPath.h"
#include "windows/MenuButF.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>
#include <QVariant>

// A QPointer reads null once the window is deleted, and Hold then makes a new one.
QPointer<ListWindowF> ListWindowF::s_window;

namespace {

// Where a held window would stand on the screen.
const char* const ArrangedAt = "duetideArrangedAt";

} // namespace

ListWindowF::ListWindowF()
    : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(tr("Duetide"));
    // Closing never deletes the window, so s_window and the windows it holds outlive a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

ListWindowF* ListWindowF::Current()
{
    return s_window;
}

void ListWindowF::PlaceOnDesk(QWidget* window, const QPoint& topLeft)
{
    // Where windows cannot be placed, each window becomes a child of the one list window instead
    // of moving on the desk.
    if (platform::CurrentDisplayPath() == platform::DisplayPath::OneWindow) {
        Hold(window, topLeft);
        return;
    }
    window->move(topLeft);
    window->show();
}

QList<QWidget*> ListWindowF::Held()
{
    // Only direct children count: the labels inside a strip are not the list's windows.
    return s_window ? s_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                    : QList<QWidget*>();
}

void ListWindowF::Hold(QWidget* window, const QPoint& topLeft)
{
    if (!s_window)
        s_window = new ListWindowF;
    // Qt::Widget makes a top-level window a child; because setParent hides it, the show below is
    // needed.
    if (window->parentWidget() != s_window)
        window->setParent(s_window, Qt::Widget);
    // The screen position is kept on the window so Fit can lay every held window out relative to
    // the others.
    window->setProperty(ArrangedAt, topLeft);
    window->show();
    // Every Hold call in one rebuild queues a single Fit, which runs from the event loop once the
    // rebuild has returned.
    if (!s_window->m_fitting) {
        s_window->m_fitting = true;
        QTimer::singleShot(0, s_window, [] {
            if (s_window)
                s_window->Fit();
        });
    }
}

void ListWindowF::Fit()
{
    m_fitting = false;
    // The union of the screen rectangles of the visible held windows; moving each window by its
    // top left puts that corner at 0,0.
    QRect arrangement;
    const QList<QWidget*> held = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* window : held) {
        if (window->isVisibleTo(this))
            arrangement |= QRect(window->property(ArrangedAt).toPoint(), window->size());
    }
    for (QWidget* window : held)
        window->move(window->property(ArrangedAt).toPoint() - arrangement.topLeft());
    // With nothing visible the union is empty, and the window is kept at 1 by 1.
    setFixedSize(arrangement.size().expandedTo({1, 1}));
    show();
    // The notice is shown once per run.
    if (!m_told) {
        m_told = true;
        platform::ShowNotice(
            tr("This desktop lets no program place its windows at the edge of the screen, so "
               "Duetide keeps your deadlines in one window here. Move it where you like."));
    }
}

void ListWindowF::closeEvent(QCloseEvent* event)
{
    // Closing the list is Quit: the planner asks as it would.
    event->ignore();
    // Ignored, so the window stays open unless the bar's FileQuit action goes through.
    if (QAction* quit = MenuButF::Get()->MenuItem(QStringLiteral("FileQuit")))
        quit->trigger();
}
