// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Calendar Items.txt" holds CalendarOrigins, "Declined Items.txt"
// DeclinedItems and "Course Subjects.txt" CourseSubjects (the three are
// saved together) and "Calendars.txt"
// CalendarLinks: a line a record, its fields separated by tabs and
// percent-encoded, so that any text fits and a person can still read them.
namespace MainM {

// A missing file is empty; an unreadable one leaves its table empty.
void LoadCalendarFiles();

// Save through the checked saves; false when not saved (the user told).
bool SaveCalendarOrigins();
bool SaveCalendarLinks();
bool WriteCalendarOriginsFile();
bool WriteCalendarLinksFile();

} // namespace MainM
