#!/usr/bin/python3
"""Prints what python-docx reads from a report document, as JSON: the paragraphs' texts, the
title's alignment and size, every table with the texts of each row's own cells (a cell that
spans several grid columns counts once), and the number of embedded pictures."""
import json
import sys

import docx

document = docx.Document(sys.argv[1])
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"


def cell_text(tc):
    return "".join(t.text or "" for t in tc.iter(W + "t"))


title = document.paragraphs[0]
print(json.dumps({
    "paragraphs": [p.text for p in document.paragraphs],
    "titleCentred": title.alignment == docx.enum.text.WD_ALIGN_PARAGRAPH.CENTER,
    "titlePoints": title.runs[0].font.size.pt if title.runs and title.runs[0].font.size else 0,
    "tables": [[[cell_text(tc) for tc in row._tr.tc_lst] for row in table.rows]
               for table in document.tables],
    "pictures": len(document.inline_shapes),
}, ensure_ascii=False))
