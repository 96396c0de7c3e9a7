#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A phone's task app, played by python3-caldav, a CalDAV client of its own:
#   phone.py CALENDAR-URL USER PASSWORD ACTION [ARG...]
# Actions: tick NAME | move NAME YYYY-MM-DD | rename NAME NEW | uncategorise NAME |
#          add NAME YYYY-MM-DD CATEGORY | decorate NAME | delete NAME | show NAME |
#          uids
import datetime
import sys

import caldav

url, user, password, action, *args = sys.argv[1:]
client = caldav.DAVClient(url=url, username=user, password=password or None)
calendar = caldav.Calendar(client=client, url=url)


def task(name):
    for todo in calendar.todos(include_completed=True):
        if str(todo.icalendar_component.get("summary")) == name:
            return todo
    sys.exit("no task " + name)


def day(text):
    return datetime.date.fromisoformat(text)


if action == "tick":
    task(args[0]).complete()
elif action == "move":
    todo = task(args[0])
    component = todo.icalendar_component
    component.pop("due")
    component.add("due", day(args[1]))
    todo.save()
elif action == "rename":
    todo = task(args[0])
    todo.icalendar_component["summary"] = args[1]
    todo.save()
elif action == "uncategorise":
    todo = task(args[0])
    todo.icalendar_component.pop("categories", None)
    todo.save()
elif action == "add":
    calendar.save_todo(summary=args[0], due=day(args[1]), categories=[args[2]])
elif action == "decorate":
    # What a task app of its own adds: an alarm, a parent, a property.
    import icalendar
    todo = task(args[0])
    component = todo.icalendar_component
    component.add("related-to", "parent-task-7")
    component.add("x-phone-list", "School")
    alarm = icalendar.Alarm()
    alarm.add("action", "DISPLAY")
    alarm.add("trigger", datetime.timedelta(minutes=-15))
    alarm.add("description", "Soon")
    component.add_component(alarm)
    todo.save()
elif action == "delete":
    task(args[0]).delete()
elif action == "show":
    print(task(args[0]).data)
elif action == "uids":
    for todo in calendar.todos(include_completed=True):
        print(todo.icalendar_component.get("uid"))
