#!/usr/bin/python3
"""The files of the data export, opened by other programs: the spreadsheet read by openpyxl and
converted to CSV by LibreOffice must hold the sheet of the data export and the same rows as the
text file; a recording of two million rows continues on a second sheet with every row once.

Usage: export_files_test.py sheet|two-sheets CLI GEN WORKDIR
"""
import csv
import hashlib
import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

import openpyxl

HEADER_LABELS = ["Device name:", "Softwave version:", "Data format version:", "Trigger value:",
                 "Motorcycle type:", "Plate number:", "Goods:", "Start point", "Destination:",
                 "Transporter:"]
TITLES = ["Time", "X channel", "Y channel", "Z channel", "Temperature", "Huminity"]
SHEET_ROWS = 1048576


def run(*command):
    subprocess.run([str(part) for part in command], check=True, stdout=subprocess.DEVNULL)


def export_both(cli, recording, folder):
    text, sheet = folder / "export.txt", folder / "export.xlsx"
    run(cli, "export", recording, "--txt", text, "--codepage", "CP1252")
    run(cli, "export", recording, "--xlsx", sheet, "--codepage", "CP1252")
    return text, sheet


def text_file_parts(text):
    """The ten header values and the data rows (lists of six texts) of the text file."""
    lines = text.read_text(encoding="utf-8").split("\n")
    header = [line.split(":", 1)[1].lstrip() for line in lines[:10]]
    assert lines[10:12] == ["", ""], lines[10:12]
    assert lines[12] == "Time\t\t\tX channel\tY channel\tZ channel\tTemperature\tHuminity"
    assert lines[-1] == ""
    return header, [line.split("\t\t") for line in lines[13:-1]]


def check_sheet(gen, cli, folder):
    recording = folder / "trip.BIN"
    run(gen, "recording", recording, "--duration", "90", "--shocks", "2", "--burst-samples",
        "700", "--trigger", "1")
    text, sheet = export_both(cli, recording, folder)
    header, rows = text_file_parts(text)
    assert header[3] == "0.0625g", header
    assert len(rows) > 1000, len(rows)

    workbook = openpyxl.load_workbook(sheet)
    assert workbook.sheetnames == ["Data"], workbook.sheetnames
    data = workbook["Data"]
    for row, (label, value) in enumerate(zip(HEADER_LABELS, header), start=1):
        assert data.cell(row, 1).value == label, (row, data.cell(row, 1).value)
        assert data.cell(row, 2).value == value, (row, data.cell(row, 2).value)
    assert [data.cell(11, column).value for column in range(1, 7)] == [None] * 6
    assert sorted(str(merged) for merged in data.merged_cells.ranges) == sorted(
        f"B{row}:E{row}" for row in range(1, 12))
    # Excel stores a width of 16 characters with its padding: 16 + 5 pixels of 7.
    assert abs(data.column_dimensions["A"].width - (16 + 5 / 7)) < 0.01
    assert data["B1"].number_format == "@" and data["B2"].number_format == "General"
    assert [data.cell(12, column).value for column in range(1, 7)] == TITLES
    sheet_rows = [[cell.value for cell in row] for row in data.iter_rows(min_row=13)]
    assert sheet_rows == rows, "the sheet's rows differ from the text file's"
    # Every written cell: the header values (B of the merged cells), titles and rows.
    for row in (1, 10, 12, 13, 13 + len(rows) - 1):
        assert data.cell(row, 1).alignment.horizontal == "left", row
        for column in range(2, 3 if row <= 10 else 7):
            assert data.cell(row, column).alignment.horizontal == "right", (row, column)
    assert all(cell.data_type == "s" for row in data.iter_rows(min_row=13) for cell in row)

    profile = folder / "office-profile"
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", "csv", "--outdir", str(folder), str(sheet)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    with open(folder / "export.csv", newline="", encoding="utf-8") as converted:
        csv_rows = list(csv.reader(converted))
    assert [row[:2] for row in csv_rows[:10]] == [list(pair) for pair in zip(HEADER_LABELS, header)]
    assert csv_rows[11] == TITLES, csv_rows[11]
    assert csv_rows[12:] == rows, "LibreOffice reads other rows than the text file holds"


def sheet_texts(archive, name):
    """Every cell text of a sheet, in order, each followed by a tab; and its number of rows."""
    texts = re.compile(rb"<t[^>]*>([^<]*)</t>")
    with archive.open(name) as xml:
        content = xml.read()
    found = texts.findall(content)
    return b"".join(text + b"\t" for text in found), content.count(b"<row ")


def check_two_sheets(gen, cli, folder):
    recording = folder / "long.BIN"
    run(gen, "recording", recording, "--trigger-samples", "2000000", "--shocks", "500",
        "--burst-samples", "4000")
    text, sheet = export_both(cli, recording, folder)
    content = text.read_bytes()
    title_end = content.index(b"Huminity\n") + len(b"Huminity\n")
    # The text file's rows as one run of cell texts, each followed by a tab.
    text_cells = content[title_end:].replace(b"\t\t", b"\t").replace(b"\n", b"\t")
    text_rows = content.count(b"\n", title_end)
    assert text_rows > 2 * 1000000, text_rows

    workbook = openpyxl.load_workbook(sheet, read_only=True)
    assert workbook.sheetnames == ["Data", "Data 2"], workbook.sheetnames
    with zipfile.ZipFile(sheet) as archive:
        first, first_rows = sheet_texts(archive, "xl/worksheets/sheet1.xml")
        second, second_rows = sheet_texts(archive, "xl/worksheets/sheet2.xml")
    assert first_rows == SHEET_ROWS, first_rows
    assert second_rows == text_rows - (SHEET_ROWS - 12) + 1, second_rows
    titles = b"".join(title.encode() + b"\t" for title in TITLES)
    # The first sheet: 10 labels and values, the titles, then rows; the second: titles, rows.
    first_data = first.split(titles, 1)[1]
    assert second.startswith(titles)
    sheet_cells = first_data + second[len(titles):]
    assert hashlib.sha256(sheet_cells).digest() == hashlib.sha256(text_cells).digest(), \
        "the sheets do not hold every row of the text file once, in order"


def main():
    mode, cli, gen, workdir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4])
    shutil.rmtree(workdir, ignore_errors=True)
    workdir.mkdir(parents=True)
    {"sheet": check_sheet, "two-sheets": check_two_sheets}[mode](gen, cli, workdir)
    shutil.rmtree(workdir, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
