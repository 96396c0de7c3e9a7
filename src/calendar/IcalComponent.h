// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>

// libical's components, freed when their owner goes. What is added to a
// parent belongs to the parent and is not held here. Only calendar/ and
// sync/ see libical: nothing of it leaves them.
namespace MainM {

struct ComponentFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Untrusted text as a calendar, checked before libical sees it and with its
// time zones made safe to compute with; nothing, and why in `error`, when
// it is refused or is no calendar.
Component ParseCalendar(const QByteArray& bytes, QString* error);

// The date the user lives the moment on: zoned and UTC times through UTC to
// the local zone (23:00 UTC is already tomorrow in Sydney); dates and
// floating times as they stand. Invalid for no time.
QDate LocalDate(const icaltimetype& time);

} // namespace MainM
