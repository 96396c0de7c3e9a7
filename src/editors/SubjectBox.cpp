// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjectBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

SubjectBox::SubjectBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Enter must not add the typed name as a row of the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Completion offers the subjects that begin with the typed text, but a
    // new name stays exactly as typed: "Art" must not become "Art History".
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The line edit shows each offer the pointer passes over, and a click
    // away then leaves that one in place of what was typed.
    disconnect(completer(), qOverload<const QString&>(&QCompleter::highlighted), lineEdit(),
               nullptr);
    completer()->popup()->installEventFilter(this);
}

bool SubjectBox::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* offers = completer()->popup();
    if (watched != offers)
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        PlaceOffers();
        break;
    case QEvent::MouseButtonPress: {
        // A press outside the offers closes them; it was meant for what is
        // under the pointer, which gets it (and the focus) as if the list
        // had never been open.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (offers->rect().contains(press->position().toPoint()))
            break;
        offers->hide();
        const QPointF global = press->globalPosition();
        QWidget* target = QApplication::widgetAt(global.toPoint());
        if (target && target->window() == window()) {
            for (QWidget* w = target; w && w != window(); w = w->parentWidget()) {
                if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                    w->setFocus(Qt::MouseFocusReason);
                    break;
                }
            }
            QMouseEvent again(QEvent::MouseButtonPress, target->mapFromGlobal(global), global,
                              press->button(), press->buttons(), press->modifiers());
            QCoreApplication::sendEvent(target, &again);
        }
        return true;
    }
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}

void SubjectBox::PlaceOffers()
{
    QWidget* offers = completer()->popup();
    const QPoint top = mapToGlobal(QPoint(0, 0));
    const QRect screen = this->screen()->availableGeometry();
    // Without room above, below is better than cut off.
    if (m_placing || top.y() - offers->height() < screen.top())
        return;
    m_placing = true;
    offers->move(top.x(), top.y() - offers->height());
    m_placing = false;
}
