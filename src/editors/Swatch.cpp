// SPDX-License-Identifier: GPL-3.0-or-later
#include "Swatch.h"

#include <QPainter>

Swatch::Swatch(Shape shape, QWidget* parent)
    : QWidget(parent)
    , m_shape(shape)
{}

void Swatch::SetFill(const QColor& colour)
{
    m_fill = colour;
    // update() only schedules a repaint, so several fills in a row cost one paint.
    update();
}

void Swatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_shape == Shape::Plain) {
        painter.fillRect(rect(), m_fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_fill);
    // Moving the edges in by half a pixel keeps the one-pixel pen on whole pixels inside the
    // widget; a radius of 8 in each direction gives the corners.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
