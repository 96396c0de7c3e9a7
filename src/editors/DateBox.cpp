// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateBox.h"

#include "model/DayNumbers.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

// A leaf of a wall calendar, drawn here: the desktop's icon theme may have
// none.
QIcon CalendarIcon()
{
    // The theme's icon is used when it has one; otherwise a 16×16 leaf is drawn.
    const QIcon themed = QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    if (!themed.isNull())
        return themed;
    QPixmap leaf(16, 16);
    leaf.fill(Qt::transparent);
    // Draws a grey frame, a red band along the top and a 3 by 4 grid of short ticks for the days.
    QPainter painter(&leaf);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            painter.fillRect(3 + 3 * column, 7 + 2 * row, 2, 1, QColor(90, 90, 90));
    }
    return QIcon(leaf);
}

} // namespace

DateBox::DateBox(QWidget* parent)
    : QLineEdit(parent)
    , m_calendar(new QCalendarWidget(this))
{
    // The button sits inside the box at its trailing end, right in left-to-right layouts.
    QAction* open = addAction(CalendarIcon(), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("OpenCalendar"));
    open->setToolTip(tr("Pick the date in a calendar (Alt+Down)"));
    connect(open, &QAction::triggered, this, &DateBox::ShowCalendar);

    m_calendar->setObjectName(QStringLiteral("DateCalendar"));
    // As a popup the calendar is a window of its own that closes when clicked outside.
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(QDate(1901, 1, 1), QDate(2099, 12, 31));
    m_calendar->hide();
    // Enter or a double click on a day; a single click too, as in every
    // date picker.
    connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::Pick);
    // Both signals can fire for one day. Pick only hides the calendar and writes the same text, so
    // a second call changes nothing.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::Pick);
}

void DateBox::ShowCalendar()
{
    bool read = false;
    const qint32 typed = MainM::ReadTypedDate(text(), &read);
    // An unreadable or empty text opens the calendar on today.
    const QDate shown = read ? MainM::DateOfDayNumber(typed) : QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->setCurrentPage(shown.year(), shown.month());
    m_calendar->adjustSize();
    // Placed under the box, or above it when it would reach past the bottom of the screen. It is
    // moved left so its right edge stays on the screen.
    QPoint at = mapToGlobal(QPoint(0, height()));
    const QRect screen = this->screen()->availableGeometry();
    if (at.y() + m_calendar->height() > screen.bottom())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - m_calendar->height());
    at.setX(std::min(at.x(), screen.right() - m_calendar->width()));
    m_calendar->move(at);
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // Alt+Down and F4 open the calendar; every other key is left to the line edit.
    if (altDown || event->key() == Qt::Key_F4) {
        ShowCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::Pick(const QDate& date)
{
    m_calendar->hide();
    // Goes through the day number so the text is in the planner's own date form. setText emits
    // textChanged, which the project editor uses to recheck the date.
    setText(MainM::CDate(MainM::DayNumberOf(date)));
    setFocus(Qt::PopupFocusReason);
}
