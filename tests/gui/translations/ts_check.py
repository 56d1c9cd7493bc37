#!/usr/bin/env python3
"""Checks the Simplified-Chinese text table against itself and against the sources.

  ts_check.py complete TS
      Every entry of TS is finished, still used, not empty, listed once, and keeps the
      placeholders (%1, %2, ...) and the file patterns ("(*.BIN)") of its English text.

  ts_check.py nothing-new TS LUPDATE_PROJECT CMAKE GENERATOR LUPDATE WORKDIR [OPTIONS...]
      Runs lupdate over the sources and window definitions the way the build does (the
      build's project file, turned into lupdate's JSON by Qt's GENERATOR script), into a
      copy of TS in WORKDIR and fails when it finds a text TS does not have, or when TS holds
      a text the sources no longer use.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

def messages(ts_path):
    """Yields (context, source, comment, message element) for every entry of a .ts file."""
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.findtext("comment") or "", message


def describe(context, source, comment):
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [form.text or "" for form in forms] if forms else [translation.text or ""]


def placeholders(text):
    return sorted(set(re.findall(r"%\d+", text)))


def file_patterns(text):
    """The name patterns of a file dialog filter, e.g. "(*.txt)": a translation that changes
    them makes the dialog list other files."""
    return re.findall(r"\(\*[^)]*\)", text)


def check_complete(ts_path):
    problems = []
    seen = set()
    for context, source, comment, message in messages(ts_path):
        where = describe(context, source, comment)
        key = (context, source, comment)
        if key in seen:
            problems.append(f"listed twice: {where}")
        seen.add(key)
        translation, texts = translations_of(message)
        kind = translation.get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{kind}: {where}")
        for text in texts:
            if not text.strip():
                problems.append(f"empty translation: {where}")
            elif placeholders(text) != placeholders(source):
                problems.append(f"placeholders {placeholders(text)} differ from the English "
                                f"{placeholders(source)}: {where} -> {text!r}")
            elif file_patterns(text) != file_patterns(source):
                problems.append(f"file patterns {file_patterns(text)} differ from the English "
                                f"{file_patterns(source)}: {where} -> {text!r}")
    return problems


def keys(ts_path):
    return {(context, source, comment) for context, source, comment, _ in messages(ts_path)}


def check_nothing_new(ts_path, project, cmake, generator, lupdate, workdir, options):
    workdir = Path(workdir)
    shutil.rmtree(workdir, ignore_errors=True)
    workdir.mkdir(parents=True)
    copy = workdir / Path(ts_path).name
    shutil.copyfile(ts_path, copy)
    project_json = workdir / "project.json"
    subprocess.run([cmake, f"-DIN_FILE={project}", f"-DOUT_FILE={project_json}", "-P", generator], check=True)
    subprocess.run([lupdate, "-project", str(project_json), "-ts", str(copy), *options],
                   check=True, stdout=subprocess.DEVNULL)
    committed = keys(ts_path)
    found = keys(copy)
    problems = [f"not in the committed table: {describe(*key)}" for key in sorted(found - committed)]
    problems += [f"no longer in the sources: {describe(*key)}" for key in sorted(committed - found)]
    return problems


def main(argv):
    if len(argv) >= 3 and argv[1] == "complete":
        problems = check_complete(argv[2])
    elif len(argv) >= 8 and argv[1] == "nothing-new":
        problems = check_nothing_new(*argv[2:8], argv[8:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
