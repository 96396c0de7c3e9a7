// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialog.h"

#include "Controls.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

// The dialog has no parent widget. With CloseBox::None, the customise hint set without the
// close-button hint leaves the title bar with no close button.
Dialog::Dialog(const QString& title, QSize size, CloseBox closeBox)
    : QDialog(nullptr, closeBox == CloseBox::Shown
                           ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);
    setFixedSize(size);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Auto-fill makes the white Window colour actually paint the background.
    setAutoFillBackground(true);
}

void Dialog::CentreOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole screen's geometry is used. On a 1920×1080 screen at the origin, a 325×123 dialog
    // is placed at (797, 478).
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void Dialog::done(int result)
{
    // m_closed keeps Closing to a single call even when done is reached more than once.
    if (!m_closed) {
        m_closed = true;
        Closing();
    }
    QDialog::done(result);
    // The keyboard goes back to the planner, not to nowhere, when no window
    // manager hands it back.
    QWidget* main = platform::MainWindow();
    // This step is skipped while another modal window is active, so the focus is not taken from
    // that window.
    if (main && main != this && main->isVisible() && !QApplication::activeModalWidget())
        main->activateWindow();
}

void Dialog::showEvent(QShowEvent* event)
{
    QWidget* main = platform::MainWindow();
    // Both native windows must exist. The transient parent is set before the base class shows the
    // window.
    if (main && main != this && windowHandle() && main->windowHandle())
        windowHandle()->setTransientParent(main->windowHandle());
    QDialog::showEvent(event);
}

QLabel* Dialog::AddLabel(const QString& name, const QString& text, const QRect& geometry)
{
    return Placed(new QLabel(text, this), name, geometry);
}
