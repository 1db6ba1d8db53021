#!/usr/bin/env python3
"""Prints, as JSON, the accessibility tree of the shown windows of the
process with the given pid, as a screen reader sees it over AT-SPI.

With --poke it works the window instead, as a screen reader's user would:
every slider is moved a quarter of its range through its value, and with
--press NAME the button of that name is pressed."""
import json
import sys

import pyatspi


def node(acc, depth):
    states = acc.getState()
    entry = {
        "depth": depth,
        "role": acc.getRoleName(),
        "name": acc.name or "",
        "description": acc.description or "",
        "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
        "editable": states.contains(pyatspi.STATE_EDITABLE),
        "readOnly": states.contains(pyatspi.STATE_READ_ONLY),
        "showing": states.contains(pyatspi.STATE_SHOWING),
    }
    return entry


def walk(acc, depth, out):
    try:
        entry = node(acc, depth)
    except Exception:  # an object that went away while walking
        return
    if not entry["showing"]:
        return
    out.append(entry)
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def poke(acc, press):
    try:
        poke_one(acc, press)
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                poke(child, press)
    except Exception:  # an object that went away while walking
        pass


def poke_one(acc, press):
    try:
        role = acc.getRoleName()
        if role == "slider":
            value = acc.queryValue()
            span = value.maximumValue - value.minimumValue
            moved = value.currentValue + span / 4
            if moved > value.maximumValue:
                moved -= span / 2
            value.currentValue = moved
        elif role == "push button" and press and acc.name.strip() == press:
            action = acc.queryAction()
            action.doAction(0)
    except Exception:  # an object that went away, or has no such interface
        pass


def main():
    pid = int(sys.argv[1])
    press = None
    if "--press" in sys.argv:
        press = sys.argv[sys.argv.index("--press") + 1]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        if "--poke" in sys.argv:
            for i in range(app.childCount):
                poke(app.getChildAtIndex(i), press)
            return 0
        out = []
        for i in range(app.childCount):
            walk(app.getChildAtIndex(i), 0, out)
        json.dump(out, sys.stdout)
        return 0
    print("no application with pid %d" % pid, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
