#!/usr/bin/env bash
# The whole road a user takes, in both editions, under Xvfb beside a simulated recorder and on
# a generated card: road.py drives the program (recorder list, card tree, a recording, warning
# and time selections, text and spreadsheet export, report preview and PDF, device settings
# with clock, trigger and a configuration export and import, saving and deleting a card file,
# quitting) and saves one picture per step into SCREENSHOT_DIR/road-en and road-zh. Then every
# file written is checked by the program that reads it.
# Usage: road_test.sh ENGLISH_BINARY CHINESE_BINARY SIMULATOR GENERATOR CLI WORK_DIR SCREENSHOT_DIR
set -euo pipefail
english=$1 chinese=$2 simulator=$3 gen=$4 cli=$5 work=$6 screenshots=$7
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL ($edition): $*" >&2
    exit 1
}

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The desktop's opener for exported files: notes what the program asked it to open.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'SH'
#!/bin/sh
echo "$1" >>"$OPENED_LOG"
SH
chmod +x "$work/bin/xdg-open"

# What road.py opens, saves and deletes; its warning value 2.5 g, time window 09:56:00 to
# 09:57:00, trigger value 3.5 g and report title are checked below.
recording=20150611.BIN saved=20150615.BIN
road_edition() {
    local binary=$1 recorder=$2 codepage=$3
    shift 3
    local dir="$work/$edition" shots="$screenshots/road-$edition"
    rm -rf "${dir:?}" "${shots:?}"
    mkdir -p "$dir/out/saved" "$dir/home" "$shots"
    "$gen" card "$dir/card" >/dev/null
    cp "$dir/card/$saved" "$dir/original.BIN"

    # The clock starts years away from now, so that setting it to this PC's time shows.
    "$simulator" --link "$dir/port" --name "$recorder" --codepage "$codepage" \
        --time 2030-01-02T03:04:05 "$@" >/dev/null &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -e $dir/port ]] && break
        sleep 0.1
    done
    [[ -e $dir/port ]] || fail "the simulator made no port"

    HOME="$dir/home" PATH="$work/bin:$PATH" OPENED_LOG="$dir/opened.txt" \
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- bash -c '
            "$1" --card "$2" --port "$3" &
            program=$!
            PYTHONPATH="$4" /usr/bin/python3 "$4/road.py" "${@:5}" || {
                kill "$program"
                exit 1
            }
            # Closing the main window ends the program, with success.
            for _ in $(seq 100); do
                kill -0 "$program" 2>/dev/null || break
                sleep 0.1
            done
            kill -0 "$program" 2>/dev/null && { echo "the program did not quit" >&2; kill "$program"; }
            wait "$program"' _ "$binary" "$dir/card" "$dir/port" "$here" \
        "$edition" "$recorder" "$dir/card" "$dir/out" "$shots" ||
        fail "the road was not driven to its end (exit $?)"
    check_outputs "$dir" "$codepage"
}

check_outputs() {
    local dir=$1 codepage=$2 out=$1/out
    "$cli" select "$dir/card/$recording" --min 2.5 |
        sed -n 2,7p >"$dir/warning-expected.txt"
    diff "$dir/warning-expected.txt" "$out/warning-rows.txt" ||
        fail "the warning selection list differs from joltscope-cli select"
    "$cli" select "$dir/card/$recording" --from 09:56:00 --to 09:57:00 |
        sed -n 2,7p >"$dir/time-expected.txt"
    diff "$dir/time-expected.txt" "$out/time-rows.txt" ||
        fail "the time selection list differs from joltscope-cli select"

    "$cli" export "$dir/card/$recording" --txt "$dir/expected.txt" --codepage "$codepage"
    cmp "$dir/expected.txt" "$out/export.txt" || fail "the text export differs from joltscope-cli"
    "$cli" export "$dir/card/$recording" --xlsx "$dir/expected.xlsx" --codepage "$codepage"
    /usr/bin/python3 - "$dir/expected.xlsx" "$out/export.xlsx" <<'PY' ||
import sys
from openpyxl import load_workbook
expected, written = (load_workbook(path, read_only=True) for path in sys.argv[1:3])
assert expected.sheetnames == written.sheetnames, (expected.sheetnames, written.sheetnames)
for name in expected.sheetnames:
    rows = list(written[name].iter_rows(values_only=True))
    assert len(rows) > 100, f"{name} has only {len(rows)} rows"
    assert list(expected[name].iter_rows(values_only=True)) == rows, f"{name} differs"
PY
        fail "the spreadsheet differs from joltscope-cli's"
    grep -qxF "file://$out/export.txt" "$dir/opened.txt" || fail "the text file was not opened"
    grep -qxF "file://$out/export.xlsx" "$dir/opened.txt" || fail "the spreadsheet was not opened"

    pdftotext -layout "$out/report.pdf" "$dir/report.txt" || fail "poppler cannot read the PDF"
    [[ $(pdfinfo "$out/report.pdf" | awk '/^Pages:/ {print $2}') == 1 ]] ||
        fail "the report is not one page"
    local device
    device=$("$cli" info "$dir/card/$recording" --codepage "$codepage" | sed -n 's/^Device name  *//p')
    for text in "Road test report" "$device"; do
        grep -qF "$text" "$dir/report.txt" || fail "the PDF does not say $text"
    done

    # The recorder's values, read back from the simulator once the program has let it go.
    "$cli" device --port "$dir/port" --codepage "$codepage" export-config "$dir/read-back.config" \
        >/dev/null || fail "the recorder could not be read back"
    [[ $(stat -c %s "$out/exported.config") == 235 ]] || fail "the configuration is not 235 bytes"
    # The clock (the first 36 bytes) runs on; everything after it went through the round trip.
    cmp -i 36 "$out/exported.config" "$dir/read-back.config" ||
        fail "the recorder's configuration differs from the exported file"
    local info
    info=$("$cli" device --port "$dir/port" --codepage "$codepage" info)
    /usr/bin/python3 - "$info" <<'PY' || fail "the recorder's clock or trigger value was not set"
import datetime, json, sys
info = json.loads(sys.argv[1])
assert abs(float(info["triggerValue"]) - 3.5) < 1e-6, info
clock = datetime.datetime.fromisoformat(info["time"])
assert abs((clock - datetime.datetime.now()).total_seconds()) < 600, info["time"]
PY

    cmp "$dir/original.BIN" "$out/saved/$saved" || fail "the saved card file differs"
    [[ ! -e $dir/card/$saved ]] || fail "the deleted card file is still there"
    [[ -e $dir/card/$recording ]] || fail "a card file that was not checked was deleted"
    local pictures
    pictures=$(find "$screenshots/road-$edition" -name '*.png' | wc -l)
    ((pictures >= 17)) || fail "only $pictures screenshots"
    echo "PASS ($edition): the whole road, $pictures steps in $screenshots/road-$edition"
}

edition=en
road_edition "$english" JS-0001 CP1252 --plate "SH-A 12345"
edition=zh
road_edition "$chinese" "沪运-01" GBK
