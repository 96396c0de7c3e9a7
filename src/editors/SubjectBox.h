// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// The project editor's subject box: a list of the subjects, and a name typed
// as it stands. While typing, the subjects that begin with the text are
// offered in a list that opens above the box, never over the fields below
// it, so that a click on another field reaches that field; and a name from
// that list takes the place of the text only when chosen, by Enter or a
// click on it, never by the mouse passing over it.
class SubjectBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SubjectBox(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceOffers();
    bool m_placing = false;
};
