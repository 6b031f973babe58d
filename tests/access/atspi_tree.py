#!/usr/bin/env python3
"""What a screen reader finds in the running program, read over AT-SPI.

Run by atspi_session.sh inside a D-Bus session of its own, with the program
started there in Simplified Chinese on a fresh configuration. It checks the
application and its main window, the channel grid as a table whose cells name
their channel and column, the column headers, a named control of a setting
dialog, and that a read from the virtual radio announces its result: an
accessible-name event of the program's notification carries the result text,
and the progress bar's value changes are sent while it runs.
"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

# Bounds on waiting, so a fault fails the check instead of hanging it.
APPEAR_SECONDS = 60
READ_SECONDS = 60

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under the walk; try again
            found = None
        if found:
            return found
        pump(0.2)
    return None


def find(root, role, name=None, startswith=None):
    def matches(node):
        if node is None or node.getRole() != role:
            return False
        if name is not None and node.name != name:
            return False
        if startswith is not None and not node.name.startswith(startswith):
            return False
        return True

    return pyatspi.findDescendant(root, matches, breadth_first=True)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mzc216":
            return app
    return None


def press(item):
    """Presses a button or a menu item through its action, as a screen reader does.

    Qt answers the call after the action has run: when it opens a modal box the
    answer comes late, but the press has happened."""
    action = item.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "activate", "toggle"):
            try:
                action.doAction(i)
            except GLib.GError:
                pass
            return True
    return False


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def main():
    names_heard = []
    values_heard = []

    def on_name(event):
        try:
            names_heard.append((event.source.getRole(), event.source.name))
        except Exception:
            pass

    def on_value(event):
        try:
            values_heard.append(event.source.getRole())
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    # The program learns which events have listeners when it starts; one that
    # starts before these are registered may never send them. Say that they are.
    pump(0.3)
    listening = os.environ.get("ATSPI_LISTENING_FILE")
    if listening:
        with open(listening, "w") as told:
            told.write("listening\n")

    app = wait_for(application, APPEAR_SECONDS)
    if not check(app is not None, "the application mzc216 is on the accessibility bus"):
        return
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME), APPEAR_SECONDS)
    if not check(frame is not None, "the main window is a frame"):
        return
    check("MZ-C216" in frame.name, "the main window is named by its title: " + frame.name)

    # The grid: a table whose cells say their channel, their column and their value.
    grid = find(frame, pyatspi.ROLE_TABLE)
    if check(grid is not None, "the channel grid is a table"):
        table = grid.queryTable()
        check(table.nRows == 16 and table.nColumns == 9,
              "the table has 16 channels of 9 columns: %d x %d" % (table.nRows, table.nColumns))
        cell = table.getAccessibleAt(2, 1)
        check(cell.name.startswith("信道 03，接收频率，"), "a cell names its channel and column: " + cell.name)
        header = table.getColumnHeader(2)
        check(header is not None and header.name == "接收亚音频",
              "a column header is named: " + (header.name if header else "none"))

    # A setting dialog opened from its menu item: its controls are named.
    item = find(frame, pyatspi.ROLE_MENU_ITEM, name="可选功能")
    if check(item is not None and press(item), "the menu item of the optional functions opens"):
        dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, name="可选功能"), APPEAR_SECONDS)
        if check(dialog is not None, "the optional functions dialog is on the bus"):
            boxes = pyatspi.findAllDescendants(dialog, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX)
            check(len(boxes) > 0 and all(any(labels_of(b)) for b in boxes),
                  "every list of the dialog is labelled: %s" % [labels_of(b) for b in boxes])
            fields = pyatspi.findAllDescendants(dialog, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
            check(len(fields) > 0 and all(f.name for f in fields),
                  "every text box of the dialog is named: %s" % [f.name for f in fields])
            button = find(dialog, pyatspi.ROLE_PUSH_BUTTON, name="确定")
            check(button is not None, "the dialog's OK button is named")
            close = find(dialog, pyatspi.ROLE_PUSH_BUTTON, name="取消")
            if close is not None:
                press(close)

    # A read from the virtual radio (the port of the parameter file): its result
    # is announced, its progress sent.
    read = find(frame, pyatspi.ROLE_MENU_ITEM, startswith="读频")
    names_heard.clear()
    if check(read is not None and press(read), "the read command starts"):
        announced = wait_for(
            lambda: [n for role, n in names_heard if role == pyatspi.ROLE_NOTIFICATION and n], READ_SECONDS)
        if not check(bool(announced), "the read's result is announced: %s" % announced):
            labels = pyatspi.findAllDescendants(frame, lambda n: n.getRole() == pyatspi.ROLE_LABEL)
            print("     heard: %s; labels now: %s" % (names_heard, [l.name for l in labels]), flush=True)
        status = find(frame, pyatspi.ROLE_LABEL, name=announced[-1]) if announced else None
        check(status is not None, "the announcement is the status line's text")
        check(pyatspi.ROLE_PROGRESS_BAR in values_heard, "the progress bar's value changes are sent: %s" % values_heard)


if __name__ == "__main__":
    main()
    if failures:
        print("%d check(s) failed" % len(failures), file=sys.stderr)
        sys.exit(1)
