// SPDX-License-Identifier: GPL-3.0-or-later
#include "WelcomeF.h"

#include "ListWindowF.h"
#include "ProjectF.h"
#include "platform/X11Windows.h"
#include "widgets/Controls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

// Holds at most one welcome window, built by Place and dropped by Remove; as a QPointer it also
// reads null once the widget is deleted, so a later Place builds a fresh one.
QPointer<WelcomeF> WelcomeF::s_window;

// Private, so the only way to make one is Place, which keeps it in s_window.
WelcomeF::WelcomeF()
    : QWidget(nullptr, platform::DeskWindowFlags | Qt::WindowDoesNotAcceptFocus)
{
    // Only to read: the keyboard stays with the bar.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Welcome"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(250, 250, 244));
    setPalette(palette);
    // The label is 16 pixels narrower than the strip-wide window and starts 8 in, leaving a margin
    // of 8 on each side; its height stays 0 until the text is set and measured below.
    auto* text = Placed(new QLabel(this), "Welcomelbl", {8, 6, ProjectF::StripWidth - 16, 0});
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // The buttons named as the bar and the menu name them.
    const auto button = [](const char* context, const char* caption) {
        // Reads the captions through the translation contexts named here, so the help quotes the
        // words the bar and menu actually show in the user's language.
        return QCoreApplication::translate(context, caption);
    };
    text->setText(
        QStringLiteral("<p><b>%1</b> %2</p><p>1. <b>%3</b>: %4</p><p>2. <b>%5</b>: %6</p><p>%7</p>")
            .arg(tr("Nothing is due yet."),
                 tr("Your deadlines will stand here, the nearest first."),
                 button("MenuButF", "Add Subject"), tr("a class you take, and its colour."),
                 button("MenuButF", "Add Project"),
                 tr("a piece of work, its subject and its due date."),
                 tr("Your school's calendar: %1, then %2, reads a file or a web address.")
                     .arg(QStringLiteral("<b>\u25BC</b>"),
                          u"<b>"_qs + button("MenuF", "Import Calendar…") + u"</b>"_qs)));
    text->adjustSize();
    // Word wrap makes the height depend on the width, so the label is fixed at its width and given
    // the height its wrapped text needs; the window then adds 6 above and 6 below.
    text->resize(ProjectF::StripWidth - 16, text->heightForWidth(ProjectF::StripWidth - 16));
    setFixedSize(ProjectF::StripWidth, text->height() + 12);
}

void WelcomeF::Place(const QRect& bar)
{
    if (!s_window)
        s_window = new WelcomeF;
    const QRect free = platform::DeskFreeArea();
    // QRect's bottom is its last row, so bottom() + 1 is the first row under the bar. For example,
    // with the bar at top 700 and 22 high, the window goes at 722; if it is 80 high and the free
    // area ends at 767, then 802 > 768 and it goes to 620, ending just above the bar.
    QPoint at(bar.left(), bar.bottom() + 1);
    if (at.y() + s_window->height() > free.bottom() + 1)
        at.setY(bar.top() - s_window->height());
    ListWindowF::PlaceOnDesk(s_window, at);
}

void WelcomeF::Remove()
{
    if (s_window) {
        // Hidden at once, but deleted later from the event loop; clearing s_window straight away
        // lets a Place that runs before that deletion build a new window instead of reusing this
        // one.
        s_window->hide();
        s_window->deleteLater();
        s_window = nullptr;
    }
}

WelcomeF* WelcomeF::Current()
{
    // Null whenever no welcome window stands.
    return s_window;
}

void WelcomeF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As the strips: the bar is the planner's one taskbar entry.
    platform::PrepareDeskWindow(this, platform::Listing::Unlisted);
}
