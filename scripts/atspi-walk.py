#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""Checks what a screen reader hears from the library's widgets over the real accessibility bus.

Runs the test client (tests/atspi) inside the session bus and X server that the caller provides
(dbus-run-session, Xvfb), drives it with keys and walks its accessible tree and events with
pyatspi. Exits 0 when every check passes, 1 when one fails, 77 when the bus cannot be started.
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print("atspi walk: skipped, pyatspi is missing (%s)" % error)
    sys.exit(77)

SKIP = 77
failures = []


def check(condition, what):
    print("%s: %s" % ("ok" if condition else "FAIL", what))
    if not condition:
        failures.append(what)


def start_bus():
    """The accessibility bus, started by asking the session bus for its address."""
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
         "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    return result.returncode == 0 and result.stdout.strip()


def find_app(name, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


class Events:
    TYPES = ["focus:", "object:property-change:accessible-description",
             "object:state-changed:selected"]

    def __init__(self):
        self.seen = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        source = event.source
        self.seen.append({
            "type": event.type,
            "description": source.description,
            "role": source.getRoleName(),
            "name": source.name,
            "showing": source.getState().contains(pyatspi.STATE_SHOWING),
            "object": source,
        })

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.time() + seconds
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)


def reaches(obj, app):
    for _ in range(64):
        if obj is None:
            return False
        if obj == app:
            return True
        obj = obj.parent
    return False


def descendants(obj):
    found = []
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            found += [child] + descendants(child)
    return found


def tables(obj):
    """The tables at or below obj."""
    found = [obj] if "Table" in obj.get_interfaces() else []
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            found += tables(child)
    return found


def day_table(calendar):
    """The table of a calendar's day page: six weeks."""
    for table in tables(calendar):
        cells = table.queryTable()
        if cells.nRows in (6, 7) and cells.nColumns in (7, 8):
            return cells
    return None


WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def check_day_tables(calendar, qt_calendar):
    days = day_table(calendar)
    qt_days = day_table(qt_calendar)
    check(days is not None and qt_days is not None, "both calendars' day pages are tables")
    if days is None or qt_days is None:
        return
    headers = [days.getColumnHeader(column) for column in range(days.nColumns)]
    names = [header.name if header is not None else None for header in headers]
    check(names == WEEKDAYS, "the day page's column headers are the weekdays (%s)" % names)
    described = [days.getColumnDescription(column) for column in range(days.nColumns)]
    check(described == WEEKDAYS, "the day page's columns are described by their weekdays (%s)"
          % described)
    # Qt's calendar names its weekdays in its first row, shortened, beside numbered headers.
    qt_names = [qt_days.getAccessibleAt(0, column).name for column in range(qt_days.nColumns)]
    check(all(any(day.startswith(short) for day in WEEKDAYS) for short in qt_names if short)
          and len([short for short in qt_names if short]) == 7,
          "the weekdays are those of QCalendarWidget's table (%s)" % qt_names)
    named = days.getAccessibleAt(2, 3).name
    check(named == "Wednesday, 15 May 2024", "a day is named by its full date (%r)" % named)
    qt_named = qt_days.getAccessibleAt(3, 3).name
    check(qt_named == "15", "QCalendarWidget's day is named by its number alone (%r)" % qt_named)


def main(client_path):
    # The checks read English names and dates.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    # Qt 5 connects to the accessibility bus only when the bus appears after it has started;
    # started the other way round it registers with a connection not yet made. The client
    # comes first.
    client = subprocess.Popen([client_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              env=env, text=True)
    try:
        if client.stdout.readline().strip() != "ready":
            print("FAIL: the client did not start")
            return 1
        if not start_bus():
            print("atspi walk: skipped, the accessibility bus cannot be started")
            return SKIP
        app = find_app("lumoatspiclient")
        check(app is not None, "the client is on the accessibility bus")
        if app is None:
            return 1
        events = Events()

        def act(command):
            events.pump(0.2)
            events.seen.clear()
            client.stdin.write(command + "\n")
            client.stdin.flush()
            if client.stdout.readline().strip() != "done":
                raise RuntimeError("the client did not answer " + command)
            events.pump(0.5)
            return [event for event in events.seen if event["type"] == "focus:"]

        window = app.getChildAtIndex(0)
        calendar = window.getChildAtIndex(0)
        check(calendar.name == "2024 May", "the select calendar is named by its title, "
              "not by the host (%r)" % calendar.name)
        check(calendar.getRoleName() not in ("filler", "unknown"),
              "the select calendar has a role (%s)" % calendar.getRoleName())

        check_day_tables(calendar, window.getChildAtIndex(1))

        act("focus select_calendar")
        focus = act("key select_calendar PgDown")
        check(focus and all(event["showing"] for event in focus),
              "PageDown sends focus events for the shown page only (%s)"
              % [(event["name"], event["showing"]) for event in focus])
        check(focus and focus[-1]["name"] == "Saturday, 15 June 2024",
              "PageDown ends on the day (%s)" % [event["name"] for event in focus])
        check(calendar.name == "2024 Jun", "the calendar's name follows the page flip")
        focus = act("key select_calendar Backspace")
        check([event["name"] for event in focus] == ["June"] and focus[0]["showing"],
              "Backspace announces the month page's current month (%s)"
              % [event["name"] for event in focus])
        focus = act("key select_calendar Return")
        check([event["name"] for event in focus] == ["Saturday, 15 June 2024"]
              and focus[0]["showing"],
              "Enter announces the day page's current day (%s)"
              % [event["name"] for event in focus])

        focus = act("key point_field F4")
        landed = focus[-1] if focus else None
        check(landed is not None and landed["name"] != "",
              "an opened popup's focus lands on a named object (%s)"
              % ((landed["role"], landed["name"]) if landed else None,))
        check(landed is not None and reaches(landed["object"], app),
              "the focus in the popup leads up to the application")
        field = window.getChildAtIndex(2)
        listed = [field.getChildAtIndex(i) for i in range(field.childCount)]
        popups = [child for child in listed
                  if child is not None and child.getRoleName() in ("frame", "window")]
        check(len(popups) == 1 and landed is not None and reaches(landed["object"], popups[0]),
              "the open popup is reachable from the application's tree, under its field (%s)"
              % [(child.getRoleName(), child.name) for child in listed if child is not None])
        focus = act("key point_field Escape")
        check(focus and focus[-1]["name"] == "point field",
              "Escape gives the focus back to the field")

        # Keys in the begin calendar of a range: the end calendar's day follows unannounced.
        focus = act("key section_field F4")
        landed = focus[-1]["object"] if focus else None
        check(focus and focus[-1]["name"] == "2024 May",
              "the range popup's focus lands on the begin calendar (%s)"
              % [event["name"] for event in focus])
        focus = act("press Right")
        check(focus and landed is not None
              and all(reaches(event["object"], landed) for event in focus)
              and focus[-1]["name"] == "Thursday, 16 May 2024",
              "a key in the begin calendar sends focus events for it alone (%s)"
              % [(event["name"], reaches(event["object"], landed)) for event in focus])
        act("press Escape")

        def described():
            return [(event["name"], event["description"]) for event in events.seen
                    if event["type"] == "object:property-change:accessible-description"]
        def selected():
            return [(event["role"], event["showing"]) for event in events.seen
                    if event["type"] == "object:state-changed:selected"]
        act("focus list")
        act("key list Down")
        check(selected() == [("list item", True)],
              "a key that selects a list item sends its selection event (%s)" % selected())
        act("key list PgDown")
        check(("list", "Page 2 of 3") in described(),
              "the list's description follows a page flip (%s)" % described())

        # Selecting through the table, as for QListView: a row of the shown page.
        named = {window.getChildAtIndex(i).name: window.getChildAtIndex(i)
                 for i in range(window.childCount)}
        for name in ("list", "qt list"):
            view = named.get(name)
            offered = view is not None and "Table" in view.get_interfaces()
            check(offered, "the %s offers its rows' selection through the table interface" % name)
            if not offered:
                continue
            table = view.queryTable()
            added = table.addRowSelection(1)
            events.pump(0.3)
            rows = table.getSelectedRows()
            selected_now = view.getChildAtIndex(1).getState().contains(pyatspi.STATE_SELECTED)
            check(added and rows == [1] and table.nSelectedRows == 1 and table.isRowSelected(1)
                  and selected_now,
                  "the %s selects a row asked for, alone (%s, %s)" % (name, added, rows))
            # In single selection, as for a user, the one selected row stays.
            removed = table.removeRowSelection(1)
            events.pump(0.3)
            check(not removed and table.getSelectedRows() == [1],
                  "the %s keeps its single selection (%s, %s)"
                  % (name, removed, table.getSelectedRows()))

        act("key wall Return")
        check(described() == [("Cell 1", "Enlarged")],
              "the wall announces enlarging (%s)" % described())
        act("key wall Return")
        check(described() == [("Cell 1", "")], "the wall announces restoring (%s)" % described())

        # The cells' toolbars wait above them, moved out of sight, until the mouse enters.
        def snapshots():
            return [button.getState().contains(pyatspi.STATE_SHOWING)
                    for button in descendants(named["wall"]) if button.name == "Snapshot"]
        check(not any(snapshots()), "no parked toolbar's button is showing (%s)" % snapshots())
        act("hover wall")
        check(snapshots() == [True], "the toolbar the mouse brought in is showing (%s)"
              % snapshots())
    finally:
        client.stdin.close()
        client.wait(timeout=10)
    if failures:
        print("atspi walk: %d check(s) failed" % len(failures))
        return 1
    print("atspi walk: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
