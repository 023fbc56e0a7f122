#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks one window of a running program as a screen reader sees it (the AT-SPI tree on
the session's accessibility bus) and fails when a control a user can act on has no name,
or when one that is shown and usable cannot take the keyboard focus.

usage: walk_accessible_tree.py PID TITLE_PATTERN [SECONDS]

Waits at most SECONDS (10 unless given) for the program PID to show a window whose
accessible name matches TITLE_PATTERN, walks it, prints one summary line and a line for
each fault on standard output. Exit status: 0 all named, 1 faults, 2 no such window in time.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

R = Atspi.Role
# What a user acts on: each must say what it is.
ACTED_ON = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.TEXT, R.ENTRY,
    R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.COMBO_BOX, R.MENU, R.MENU_ITEM,
    R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.TABLE, R.TREE_TABLE, R.TREE, R.LIST, R.LIST_BOX,
    R.PAGE_TAB, R.TABLE_COLUMN_HEADER, R.DIAL, R.LINK, R.PROGRESS_BAR,
}
# Shown and usable, these are reached with the keyboard; menu items are reached through
# their menus, headers through their table.
FOCUSED = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.TEXT, R.ENTRY,
    R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.COMBO_BOX, R.TABLE, R.TREE_TABLE, R.TREE,
    R.LIST, R.LIST_BOX,
}
# The rows of a view are its data, not its controls: their names are what the rows hold.
DATA = {R.TABLE_CELL, R.LIST_ITEM, R.TREE_ITEM, R.TABLE_ROW}
WINDOWS = {R.FRAME, R.DIALOG, R.WINDOW, R.ALERT, R.FILE_CHOOSER}
# A window with more objects than this is not walked to its end.
MOST_OBJECTS = 5000
TRY_AGAIN_SECONDS = 0.2


def find_program(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(index)
        try:
            if program is not None and program.get_process_id() == pid:
                return program
        except GLib.GError:
            continue
    return None


def find_window(pid, pattern):
    program = find_program(pid)
    if program is None:
        return None
    for index in range(program.get_child_count()):
        window = program.get_child_at_index(index)
        if (window is not None and window.get_role() in WINDOWS
                and re.search(pattern, window.get_name() or "")
                and window.get_state_set().contains(Atspi.StateType.SHOWING)):
            return window
    return None


def where(path):
    return " / ".join(path)


def walk(window):
    counts = {"objects": 0, "checked": 0, "named": 0, "described": 0}
    faults = []
    pending = [(window, [window.get_role_name()])]
    while pending and counts["objects"] < MOST_OBJECTS:
        node, path = pending.pop()
        counts["objects"] += 1
        role = node.get_role()
        if role in DATA:
            continue
        states = node.get_state_set()
        focusable = states.contains(Atspi.StateType.FOCUSABLE)
        if role in ACTED_ON or focusable:
            counts["checked"] += 1
            name = (node.get_name() or "").strip()
            if name:
                counts["named"] += 1
            else:
                faults.append("no name: " + where(path))
            if (node.get_description() or "").strip():
                counts["described"] += 1
        usable = all(states.contains(s) for s in
                     (Atspi.StateType.SHOWING, Atspi.StateType.SENSITIVE))
        if role in FOCUSED and usable and not focusable:
            faults.append("no keyboard focus: " + where(path) + " '" + (node.get_name() or "") + "'")
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        for child in reversed([c for c in children if c is not None]):
            label = child.get_role_name()
            if child.get_name():
                label += " '" + child.get_name() + "'"
            pending.append((child, path + [label]))
    return counts, faults


def main(args):
    if len(args) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pid, pattern = int(args[0]), args[1]
    seconds = float(args[2]) if len(args) == 3 else 10.0
    # Each call to the program waits at most this long: a program that hangs ends the walk.
    Atspi.set_timeout(int(seconds * 1000), int(seconds * 1000))
    end = time.monotonic() + seconds
    window = None
    while window is None and time.monotonic() < end:
        try:
            window = find_window(pid, pattern)
        except GLib.GError:
            window = None
        if window is None:
            time.sleep(TRY_AGAIN_SECONDS)
    if window is None:
        print("no window matching '%s' of program %d within %g s" % (pattern, pid, seconds))
        return 2
    counts, faults = walk(window)
    print("window '%s': %d objects, %d checked, %d named, %d described" % (
        window.get_name(), counts["objects"], counts["checked"], counts["named"],
        counts["described"]))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
