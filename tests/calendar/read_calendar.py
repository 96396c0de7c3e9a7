# SPDX-License-Identifier: GPL-3.0-or-later
"""An independent reader of the calendars Duetide writes (python3-icalendar):
prints one line per item, tab-separated, for the tests to compare."""
import sys

from icalendar import Calendar

calendar = Calendar.from_ical(open(sys.argv[1], 'rb').read())
print('\t'.join(['CALENDAR', str(calendar['VERSION']), str(calendar['METHOD']),
                 str(calendar['X-WR-CALNAME'])]))
for item in calendar.walk():
    if item.name not in ('VEVENT', 'VTODO'):
        continue
    date = item.decoded('DTSTART' if item.name == 'VEVENT' else 'DUE')
    end = item.decoded('DTEND').isoformat() if 'DTEND' in item else ''
    categories = item['CATEGORIES'].cats if 'CATEGORIES' in item else []
    # Each alarm as it counts: from the start, from the end (due), or at a
    # moment.
    alarms = sorted(a['TRIGGER'].params.get('RELATED', 'START') + ' ' + str(a.decoded('TRIGGER'))
                    for a in item.walk('VALARM'))
    print('\t'.join([item.name, str(item['UID']), str(item['SUMMARY']), date.isoformat(), end,
                     ','.join(categories), str(item.get('COLOR', '')),
                     str(item.get('PRIORITY', '')), str(item.get('STATUS', '')),
                     ';'.join(alarms), str(item['DESCRIPTION']).replace('\n', '|')]))
