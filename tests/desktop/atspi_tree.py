#!/usr/bin/env python3
"""Prints, as JSON, the accessibility tree of the shown windows of the
process with the given pid, as a screen reader sees it over AT-SPI.

With --poke it works the window instead, as a screen reader's user would:
every slider is moved a quarter of its range through its value, and with
--press NAME the button of that name is pressed.

It asks what a screen reader asks (an object's role, states, name,
description and children, a slider's value, a button's action) in the
AT-SPI calls themselves, a level of the tree at a time: every call of a
level is sent before the first answer is awaited. A program answers
between the steps of its simulation, so calls made one after the other, as
a screen reader's library makes them, would each wait for a step, and a
window's tree would take seconds to read.

Exits 1, saying why, while there is no such application on the bus (its
accessibility bridge has not registered yet)."""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
CALL_TIMEOUT_MS = 10000


def a11y_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                              CALL_TIMEOUT_MS, None)
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)


def call_all(bus, calls):
    """Sends every call (bus name, path, interface, method, arguments) at
    once, then waits for all the answers: each call's unpacked reply, or
    None where it failed (an object that went away, or has no such
    interface)."""
    results = [None] * len(calls)
    if not calls:
        return results
    loop = GLib.MainLoop()
    left = [len(calls)]

    def answered(connection, result, index):
        try:
            results[index] = connection.call_finish(result).unpack()
        except GLib.Error:
            pass
        left[0] -= 1
        if left[0] == 0:
            loop.quit()

    for index, (name, path, interface, method, arguments) in enumerate(calls):
        bus.call(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE,
                 CALL_TIMEOUT_MS, None, answered, index)
    loop.run()
    return results


def application(bus, pid):
    """The bus name of the application of process `pid`, or None."""
    apps = call_all(bus, [("org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren", None)])[0]
    names = [name for name, _ in (apps[0] if apps else [])]
    pids = call_all(bus, [("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                           GLib.Variant("(s)", (name,))) for name in names])
    for name, found in zip(names, pids):
        if found and found[0] == pid:
            return name
    return None


def has_state(states, state):
    bit = int(state)
    return bool(states[bit // 32] & (1 << (bit % 32)))


def read_level(bus, objects):
    """Role, states, name, description and children of each object, as a
    dict, or None for an object that went away while reading."""
    asks = [("GetRole", None), ("GetState", None),
            ("Get", GLib.Variant("(ss)", (ACCESSIBLE, "Name"))),
            ("Get", GLib.Variant("(ss)", (ACCESSIBLE, "Description"))),
            ("GetChildren", None)]
    calls = []
    for name, path in objects:
        for method, arguments in asks:
            interface = PROPERTIES if method == "Get" else ACCESSIBLE
            calls.append((name, path, interface, method, arguments))
    answers = call_all(bus, calls)
    read = []
    for index in range(len(objects)):
        role, states, label, description, children = answers[index * 5:index * 5 + 5]
        if role is None or states is None:
            read.append(None)
            continue
        states = states[0]
        read.append({
            "role": Atspi.role_get_name(Atspi.Role(role[0])),
            "name": label[0] if label else "",
            "description": description[0] if description else "",
            "focusable": has_state(states, Atspi.StateType.FOCUSABLE),
            "editable": has_state(states, Atspi.StateType.EDITABLE),
            "readOnly": has_state(states, Atspi.StateType.READ_ONLY),
            "showing": has_state(states, Atspi.StateType.SHOWING),
            "objects": [tuple(child) for child in (children[0] if children else [])],
        })
    return read


def walk(bus, app, showing_only):
    """The application's windows and everything in them, depth first, each
    entry with its depth and its object; with `showing_only`, without what
    is not showing (and what is inside it)."""
    windows = call_all(bus, [(app, ROOT, ACCESSIBLE, "GetChildren", None)])[0]
    level = [(tuple(window), 0, None) for window in (windows[0] if windows else [])]
    roots = []
    while level:
        below = []
        for (obj, depth, parent), entry in zip(level, read_level(bus, [o for o, _, _ in level])):
            if entry is None or (showing_only and not entry["showing"]):
                continue
            entry["depth"] = depth
            entry["object"] = obj
            entry["inside"] = []
            (parent["inside"] if parent else roots).append(entry)
            below += [(child, depth + 1, entry) for child in entry.pop("objects")]
        level = below
    out = []

    def flatten(entries):
        for entry in entries:
            inside = entry.pop("inside")
            out.append(entry)
            flatten(inside)

    flatten(roots)
    return out


def poke(bus, entries, press):
    value = "org.a11y.atspi.Value"
    sliders = [e["object"] for e in entries if e["role"] == "slider"]
    asks = []
    for name, path in sliders:
        for what in ("MinimumValue", "MaximumValue", "CurrentValue"):
            asks.append((name, path, PROPERTIES, "Get", GLib.Variant("(ss)", (value, what))))
    answers = call_all(bus, asks)
    moves = []
    for index, (name, path) in enumerate(sliders):
        low, high, now = answers[index * 3:index * 3 + 3]
        if low is None or high is None or now is None:
            continue
        span = high[0] - low[0]
        moved = now[0] + span / 4
        if moved > high[0]:
            moved -= span / 2
        moves.append((name, path, PROPERTIES, "Set",
                      GLib.Variant("(ssv)", (value, "CurrentValue", GLib.Variant("d", moved)))))
    presses = [(e["object"][0], e["object"][1], "org.a11y.atspi.Action", "DoAction",
                GLib.Variant("(i)", (0,))) for e in entries
               if press and e["role"] == "push button" and e["name"].strip() == press]
    call_all(bus, moves + presses)


def main():
    pid = int(sys.argv[1])
    press = None
    if "--press" in sys.argv:
        press = sys.argv[sys.argv.index("--press") + 1]
    try:
        bus = a11y_bus()
    except GLib.Error as error:
        print("no accessibility bus: %s" % error.message, file=sys.stderr)
        return 1
    app = application(bus, pid)
    if app is None:
        print("no application with pid %d" % pid, file=sys.stderr)
        return 1
    if "--poke" in sys.argv:
        poke(bus, walk(bus, app, showing_only=False), press)
        return 0
    entries = walk(bus, app, showing_only=True)
    for entry in entries:
        del entry["object"]
    json.dump(entries, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
