// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

QFrame* AddLine(QWidget* parent, const QString& name, const QRect& geometry, QFrame::Shape shape)
{
    auto* line = Placed(new QFrame(parent), name, geometry);
    line->setFrameShape(shape);
    return line;
}

void SetTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    // Only the given role changes; the widget's other palette colours are kept.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

namespace {

class StandInSelector : public QObject
{
public:
    // The selector is a child of the field, so it is deleted along with the field.
    StandInSelector(QLineEdit* field, const QString& standIn)
        : QObject(field)
        , m_field(field)
        , m_standIn(standIn)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the event: a click's own press would place the cursor and
        // undo a selection made now.
        if (watched == m_field && event->type() == QEvent::FocusIn && m_field->text() == m_standIn)
            QTimer::singleShot(0, m_field, [field = m_field, standIn = m_standIn] {
                // The text is checked again when the timer fires, since it may have changed in
                // between. Because the timer is tied to the field, the lambda does not run once
                // the field is gone.
                if (field->text() == standIn)
                    field->selectAll();
            });
        // Returning false lets the field handle the focus event as usual.
        return false;
    }

private:
    QLineEdit* m_field;
    QString m_standIn;
};

} // namespace

void SelectStandInOnEntry(QLineEdit* field, const QString& standIn)
{
    // Each call installs one more filter on the field.
    field->installEventFilter(new StandInSelector(field, standIn));
}
