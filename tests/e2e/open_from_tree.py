#!/usr/bin/python3
"""Drives the running program through the desktop's accessibility bus, as a user would:
double-clicks a file in the card file tree, waits for the information panel to show it,
writes the panel as JSON and saves a picture of the screen.

Usage: open_from_tree.py FILE_NAME SCREENSHOT.png PANEL.json
"""
import json
import subprocess
import sys
import time

import pyatspi
from PIL import ImageGrab

WAIT_SECONDS = 30


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"gave up waiting for {what}")


def descendants(node):
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        for index in range(current.childCount - 1, -1, -1):
            child = current.getChildAtIndex(index)
            if child is not None:
                stack.append(child)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name in ("joltscope", "joltscope-zh"):
            return app
    return None


def first(node, role, name=None):
    for found in descendants(node):
        if found.getRoleName() == role and (name is None or found.name == name):
            return found
    return None


def information_panel(app):
    """Caption label -> value label text, in the panel's order of caption then value."""
    panel = first(app, "panel", "File information")
    if panel is None:
        return None
    labels = [panel.getChildAtIndex(i) for i in range(panel.childCount)]
    texts = [label.name for label in labels if label is not None]
    return {texts[i].strip(): texts[i + 1] for i in range(0, len(texts) - 1, 2)}


def panel_showing(app, file_name):
    shown = information_panel(app)
    return shown if shown and shown.get("File name") == file_name else None


def double_click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "--repeat", "2", "--delay", "80", "1"], check=True)


def main():
    file_name, screenshot, panel_file = sys.argv[1:4]
    app = wait_for("the program on the accessibility bus", program)
    tree = wait_for("the card file tree", lambda: first(app, "tree"))
    node = wait_for(f"{file_name} in the file tree", lambda: first(tree, "table cell", file_name))
    double_click(node)
    panel = wait_for(f"{file_name} in the information panel",
                     lambda: panel_showing(app, file_name))
    time.sleep(1)  # the charts draw after the panel is filled
    ImageGrab.grab().save(screenshot)
    with open(panel_file, "w", encoding="utf-8") as out:
        json.dump(panel, out, ensure_ascii=False)


if __name__ == "__main__":
    main()
