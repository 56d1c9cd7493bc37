#!/usr/bin/python3
"""Watches the running program over the desktop's accessibility bus: notes when its main
window appears, then waits for the recorder's name in the list on the page "Online device"
and fails when it took longer than the limit.

Usage: find_recorder.py RECORDER_NAME LIMIT_SECONDS
"""
import sys
import time

from open_from_tree import descendants, fail, program, wait_for


def main_window(app):
    for node in descendants(app):
        if node.getRoleName() == "frame" and node.name == "Joltscope":
            return node
    return None


def recorder_entry(app, name):
    for node in descendants(app):
        if node.getRoleName() == "list item" and node.name == name:
            return node
    return None


def main():
    name, limit = sys.argv[1], float(sys.argv[2])
    app = wait_for("the program on the accessibility bus", program)
    wait_for("the main window", lambda: main_window(app))
    shown = time.monotonic()
    wait_for(f"{name} in the recorder list", lambda: recorder_entry(app, name))
    took = time.monotonic() - shown
    print(f"{name} listed {took:.2f} s after the main window appeared")
    if took > limit:
        fail(f"{name} took {took:.2f} s to be listed, more than {limit} s")


if __name__ == "__main__":
    main()
