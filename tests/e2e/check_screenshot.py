#!/usr/bin/env python3
"""Checks that a screenshot of the main window is a PNG picture of a whole, drawn window.

Usage: check_screenshot.py FILE
Exits 1 and says why when FILE is not a PNG, is smaller than a maximised window on a
1600 x 900 screen, or is so small in bytes that the window was blank.
"""
import os
import struct
import sys

MIN_WIDTH, MIN_HEIGHT = 1000, 700
# A blank window compresses to a few kilobytes; toolbar, tabs and charts take far more.
MIN_BYTES = 20000


def main(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return f"{path} is not a PNG"
    width, height = struct.unpack(">II", head[16:24])
    if width < MIN_WIDTH or height < MIN_HEIGHT:
        return f"{path} is only {width}x{height}"
    size = os.path.getsize(path)
    if size <= MIN_BYTES:
        return f"{path} has only {size} bytes"
    return None


if __name__ == "__main__":
    problem = main(sys.argv[1])
    if problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        sys.exit(1)
