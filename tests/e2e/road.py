#!/usr/bin/python3
"""Drives the running program along the whole road a user takes, through the desktop's
accessibility bus, the mouse and the keyboard: the recorder list, the card file tree, opening
a recording, a warning-value and a time selection, data export to a text file and a
spreadsheet, the report preview and its PDF, the device settings window (read, clock,
trigger, configuration export and import), saving and deleting a card file, and quitting.
Saves one numbered picture of the screen per step. The files written are checked afterwards
by road_test.sh with the programs that read them.

Usage: road.py EDITION RECORDER_NAME CARD_DIR OUT_DIR SCREENSHOT_DIR
"""
import ctypes
import os
import subprocess
import sys
import time

import pyatspi
from PIL import ImageGrab

from open_from_tree import descendants, double_click, first, program, wait_for

# The texts that name the controls and windows: (English edition, Chinese edition).
TEXTS = {
    "online device": ("Online device", "在线设备"),
    "file list": ("File list", "文件列表"),
    "information": ("File information", "文件信息"),
    "value": ("Value", "数值"),
    "time": ("Time", "时间"),
    "export": ("Export", "导出"),
    "data export": ("数据导出", "数据导出"),
    "whole recording": ("Whole recording", "整个文件"),
    "ok": ("OK", "确定"),
    "print": ("Print", "打印"),
    "report title": ("Report title", "报表标题"),
    "print preview": ("Print preview", "打印预览"),
    "export pdf": ("Export PDF", "导出PDF"),
    "device set": ("Device Set", "设备设置"),
    "device settings": ("Device settings", "设备设置"),
    "get time": ("Get time", "获取时间"),
    "set local time": ("Set  as local time", "设为本地时间"),
    "time page": ("Time", "时间"),
    "trigger page": ("Trigger", "触发"),
    "set": ("Set", "设置"),
    "upgrade page": ("Device upgrade", "设备升级"),
    "export configure": ("Export configure", "导出配置"),
    "import configure": ("Import configure", "导入配置"),
    "save": ("Save", "保存"),
    "delete": ("Delete", "删除"),
    # Parts of the messages that report the outcome.
    "set successed": ("Set successed", "成功"),
    "config exported": ("Export successed", "导出配置成功"),
    "config imported": ("Import successed", "导入配置成功"),
    "saved": ("Save successed", "保存完成"),
    "delete question": ("Are you sure to delete", "您是否确定删除"),
    "deleted": ("Deletion operation is finished", "删除完成"),
}

RECORDING = "20150611.BIN"
SAVED_FILE = "20150615.BIN"
WARNING_VALUE = "2.5"
TIME_FROM, TIME_TO = ("09", "56", "00"), ("09", "57", "00")
TRIGGER_VALUE = "3.5"
REPORT_TITLE = "Road test report"
PASSWORD = "vplm37"


def centre(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(node):
    x, y = centre(node)
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def type_text(text):
    xdotool("type", "--delay", "30", text)


def key(*names):
    xdotool("key", "--delay", "60", *names)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and showing(child):
            yield child


def wait_briefly(condition, seconds=1.5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def drag(start, end):
    xdotool("mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1",
            "mousemove", "--sync", str((start[0] + end[0]) // 2), str(end[1]),
            "mousemove", "--sync", str(end[0]), str(end[1]), "mouseup", "1")


def table_rows(table, count):
    """The texts of the first rows of a table, each row's cells joined by commas."""
    cells = table.queryTable()
    return [",".join(cells.getAccessibleAt(row, column).name
                     for column in range(cells.nColumns))
            for row in range(min(count, cells.nRows))]


class Road:
    def __init__(self, edition, recorder, card, out, screenshots):
        self.zh = edition == "zh"
        self.recorder, self.card, self.out, self.screenshots = recorder, card, out, screenshots
        self.step = 0
        self.app = wait_for("the program on the accessibility bus", program)

    def text(self, key):
        english, chinese = TEXTS[key]
        return chinese if self.zh else english

    def shot(self, name):
        self.step += 1
        time.sleep(0.3)  # the last repaint after the condition waited for
        ImageGrab.grab().save(os.path.join(self.screenshots, f"{self.step:02d}-{name}.png"))
        print(f"step {self.step:2d} {name}", flush=True)

    def shown_window(self, name):
        return next((window for window in shown_children(self.app) if window.name == name), None)

    def window(self, name):
        return wait_for(f"the window {name!r}", lambda: self.shown_window(name))

    def gone(self, name):
        wait_for(f"the window {name!r} to close",
                 lambda: None if self.shown_window(name) else True)

    def control(self, within, role, name):
        return wait_for(f"the {role} {name!r}", lambda: first(within, role, name))

    def button(self, within, key_or_text):
        name = self.text(key_or_text) if key_or_text in TEXTS else key_or_text
        return wait_for(f"the button {name!r}", lambda: next(
            (node for node in descendants(within)
             if node.getRoleName() == "push button" and node.name == name and showing(node)),
            None))

    def press(self, within, key_or_text):
        click(self.button(within, key_or_text))

    def message(self, expected):
        """Waits for the message box that says `expected` and returns it."""
        def box():
            for window in shown_children(self.app):
                if window.getRoleName() == "alert" and any(
                        expected in (node.name or "") for node in descendants(window)):
                    return window
            return None
        return wait_for(f"the message {expected!r}", box)

    def confirm(self, expected, picture=None):
        box = self.message(expected)
        if picture:
            self.shot(picture)
        self.press(box, "ok")
        wait_for("the message to close", lambda: None if showing(box) else True)

    def file_dialog(self, path):
        """Types the path into the file dialog that opens and accepts it with Return."""
        def dialog():
            for window in shown_children(self.app):
                if window.getRoleName() == "dialog" and first(window, "tree") is not None:
                    return window
            return None
        found = wait_for("a file dialog", dialog)
        # The file name box is the dialog's last line of text, below its folder view.
        name_box = [node for node in shown_children(found) if node.getRoleName() == "text"][-1]
        click(name_box)
        key("ctrl+a")
        type_text(path)
        key("Return")
        wait_for("the file dialog to close", lambda: None if showing(found) else True)

    def path(self, name):
        return os.path.join(self.out, name)

    # The steps, in the order a user takes them.

    def start(self):
        self.main = self.window("Joltscope")
        self.shot("start")

    def recorder_listed(self):
        click(self.control(self.main, "page tab", self.text("online device")))
        wait_for(f"{self.recorder} in the recorder list", lambda: next(
            (node for node in descendants(self.main)
             if node.getRoleName() == "list item" and node.name == self.recorder and
             showing(node)), None))
        self.shot("recorder-listed")

    def card_tree(self):
        click(self.control(self.main, "page tab", self.text("file list")))
        self.tree = self.control(self.main, "tree", None)
        wait_for("the card's files", lambda: first(self.tree, "table cell", SAVED_FILE))
        self.shot("card-tree")

    def open_recording(self):
        double_click(self.control(self.tree, "table cell", RECORDING))
        wait_for(f"{RECORDING} in the information panel", lambda: self.panel_shows(RECORDING))
        self.shot("recording-open")

    def panel_shows(self, file_name):
        """True once the information panel's first value, the file name, is file_name."""
        panel = first(self.main, "panel", self.text("information"))
        return True if panel is not None and panel.getChildAtIndex(1).name == file_name else None

    def pull_out_data_list(self):
        split = self.control(self.main, "split pane", None)
        handles = [node for node in (split.getChildAtIndex(i) for i in range(split.childCount))
                   if node is not None and node.getRoleName() == "unknown"]
        handle = max(handles, key=lambda node: centre(node)[0])
        x, y = centre(handle)
        drag((x, y), (x - 520, y))
        wait_for("the data list", lambda: self.button(self.main, "value"))

    def selection_list(self, picture, rows_file):
        chosen = self.window("筛选点")
        table = self.control(chosen, "table", None)
        wait_for("the selection list's rows", lambda: True if table.queryTable().nRows else None)
        self.shot(picture)
        with open(rows_file, "w", encoding="utf-8") as out:
            out.write("\n".join(table_rows(table, 6)) + "\n")
        key("Escape")
        self.gone("筛选点")

    def warning_selection(self):
        self.pull_out_data_list()
        self.press(self.main, "value")
        dialog = self.window("警戒值")
        click(self.control(dialog, "text", None))
        key("ctrl+a")
        type_text(WARNING_VALUE)
        self.press(dialog, "确认")
        self.selection_list("warning-selection", self.path("warning-rows.txt"))
        self.press(dialog, "取消")
        self.gone("警戒值")

    def choose(self, combo, item):
        popup = first(combo, "list")
        # A click that only brings the window back to the front after a message box is repeated.
        for _ in range(3):
            click(combo)
            if wait_briefly(lambda: showing(popup)):
                break
        type_text(item)
        key("Return")
        wait_for(f"{item} chosen", lambda: True if combo.name == item else None)

    def time_selection(self):
        self.press(self.main, "time")
        dialog = self.window("时间段")
        combos = [node for node in descendants(dialog) if node.getRoleName() == "combo box"]
        for combo, item in zip(combos, TIME_FROM + TIME_TO):
            self.choose(combo, str(int(item)))
        self.press(dialog, "确定")
        self.selection_list("time-selection", self.path("time-rows.txt"))
        self.press(dialog, "取消")
        self.gone("时间段")

    def export(self, format_button, file_name, picture):
        self.press(self.main, "export")
        dialog = self.window(self.text("data export"))
        click(self.control(dialog, "radio button", format_button))
        click(self.control(dialog, "radio button", self.text("whole recording")))
        self.press(dialog, "ok")
        self.file_dialog(self.path(file_name))
        wait_for("the export to finish", lambda: True if os.path.exists(self.path(file_name)) and
                 self.button(dialog, "ok").getState().contains(pyatspi.STATE_ENABLED) else None)
        self.shot(picture)
        key("Escape")
        self.gone(self.text("data export"))

    def report(self):
        self.press(self.main, "print")
        header = self.window(self.text("print"))
        title = self.control(header, "text", self.text("report title"))
        click(title)
        key("ctrl+a")
        type_text(REPORT_TITLE)
        self.press(header, "print preview")
        preview = self.window(self.text("print preview"))
        self.shot("report-preview")
        self.press(preview, "export pdf")
        self.file_dialog(self.path("report.pdf"))
        wait_for("the PDF", lambda: True if os.path.exists(self.path("report.pdf")) else None)
        self.shot("report-pdf")
        key("Escape")
        self.gone(self.text("print preview"))
        key("Escape")
        self.gone(self.text("print"))

    def device_settings(self):
        self.press(self.main, "device set")
        settings = self.window(self.text("device settings"))
        wait_for("the recorder's values", lambda: first(settings, "label", "XD2015012501"))
        click(self.control(settings, "page tab", self.text("time page")))
        self.press(settings, "get time")
        self.shot("device-read")
        self.press(settings, "set local time")
        self.confirm(self.text("set successed"), "device-clock-set")
        click(self.control(settings, "page tab", self.text("trigger page")))
        # The page's list, below the recorder list at the top of the window.
        trigger = wait_for("the trigger value list", lambda: ([
            node for node in descendants(settings)
            if node.getRoleName() == "combo box" and showing(node)] or [None])[-1])
        self.choose(trigger, TRIGGER_VALUE)
        self.press(settings, "set")
        self.confirm(self.text("set successed"), "device-trigger-set")
        click(self.control(settings, "page tab", self.text("upgrade page")))
        click(self.control(settings, "password text", None))
        type_text(PASSWORD)
        self.press(settings, "export configure")
        self.file_dialog(self.path("exported.config"))
        self.confirm(self.text("config exported"), "device-config-exported")
        self.press(settings, "import configure")
        self.file_dialog(self.path("exported.config"))
        self.confirm(self.text("config imported"), "device-config-imported")
        key("Escape")
        self.gone(self.text("device settings"))

    def check_card_file(self):
        cell = self.control(self.tree, "table cell", SAVED_FILE)
        click(cell)
        key("space")
        wait_for(f"{SAVED_FILE} checked",
                 lambda: True if cell.getState().contains(pyatspi.STATE_CHECKED) else None)

    def save_card_file(self):
        self.check_card_file()
        self.press(self.main, "save")
        self.file_dialog(os.path.join(self.out, "saved", "111"))
        self.confirm(self.text("saved"), "card-file-saved")

    def delete_card_file(self):
        self.press(self.main, "delete")
        self.confirm(self.text("delete question"))
        self.confirm(self.text("deleted"))
        wait_for(f"{SAVED_FILE} gone from the tree",
                 lambda: None if first(self.tree, "table cell", SAVED_FILE) else True)
        self.shot("card-file-deleted")

    def quit(self):
        self.shot("before-quit")
        close_window("Joltscope")


def close_window(title):
    """Asks the shown top-level window `title` to close, as a window manager does when its
    close box is clicked: the message WM_DELETE_WINDOW."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           check=True, capture_output=True, text=True).stdout.split()
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    for window in found:
        event = ClientMessage(type=33, window=int(window),  # 33: ClientMessage
                              message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0),
                              format=32)
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def main():
    edition, recorder, card, out, screenshots = sys.argv[1:6]
    road = Road(edition, recorder, card, out, screenshots)
    for step in (road.start, road.recorder_listed, road.card_tree, road.open_recording,
                 road.warning_selection, road.time_selection,
                 lambda: road.export("TXT", "export.txt", "export-txt"),
                 lambda: road.export("EXCEL", "export.xlsx", "export-xlsx"),
                 road.report, road.device_settings, road.save_card_file, road.delete_card_file,
                 road.quit):
        try:
            step()
        except SystemExit:
            # What the screen and the accessibility bus showed when the road was lost.
            ImageGrab.grab().save(os.path.join(screenshots, "failed.png"))
            with open(os.path.join(out, "accessible-tree.txt"), "w", encoding="utf-8") as tree:
                write_tree(road.app, tree)
            raise


def write_tree(node, out, depth=0):
    if node is None:
        return
    shown = "shown" if showing(node) else "hidden"
    out.write(f"{'  ' * depth}{node.getRoleName()} {node.name!r} {shown}\n")
    for index in range(node.childCount):
        write_tree(node.getChildAtIndex(index), out, depth + 1)


if __name__ == "__main__":
    main()
