#!/usr/bin/env bash
# Starts the program on a generated card under Xvfb, opens a recording by double-clicking it
# in the card file tree, checks the information panel against joltscope-cli and keeps a
# screenshot; first checks that a card folder that does not exist is refused.
# Usage: card_tree_test.sh PROGRAM JOLTSCOPE_GEN JOLTSCOPE_CLI WORK_DIR SCREENSHOT_DIR
set -euo pipefail
program=$1 gen=$2 cli=$3 work=$4 screenshots=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work" "$screenshots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

set +e
message=$(QT_QPA_PLATFORM=offscreen "$program" --card "$work/no-such-card" 2>&1)
status=$?
set -e
((status == 2)) || fail "a missing card folder ended with $status instead of 2"
[[ $message == *no-such-card* ]] || fail "the missing card folder was not named: $message"

"$gen" card "$work/card" >/dev/null
file=$(cd "$work/card" && ls -- *.BIN | head -n 1)
screenshot="$screenshots/card-tree-open.png"
panel="$work/panel.json"

# The program speaks to the driver over the accessibility bus of a private session bus.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- bash -c '
        "$1" --card "$2" &
        program=$!
        status=0
        /usr/bin/python3 "$3" "$4" "$5" "$6" || status=$?
        kill "$program"
        wait "$program" 2>/dev/null
        exit "$status"' _ "$program" "$work/card" "$here/open_from_tree.py" "$file" "$screenshot" \
    "$panel" || fail "the recording was not opened from the tree"
echo "Information panel: $(cat "$panel")"
[[ -s $screenshot ]] || fail "no screenshot"

"$cli" info "$work/card/$file" >"$work/info.txt"
/usr/bin/python3 - "$panel" "$work/info.txt" <<'PY' || fail "the information panel disagrees with joltscope-cli"
import json, re, sys
panel = json.load(open(sys.argv[1], encoding="utf-8"))
info = dict(re.split(r"\s{2,}", line.rstrip("\n"), maxsplit=1)
            for line in open(sys.argv[2], encoding="utf-8") if re.search(r"\s{2,}", line))
problems = []
if panel.get("Device name") != info["Device name"]:
    problems.append(f"device {panel.get('Device name')!r}, expected {info['Device name']!r}")
for caption, key in (("X channel", "X"), ("Y channel", "Y"), ("Z channel", "Z")):
    low, high = re.findall(r"-?\d+\.\d{3}", info[key])
    shown = panel.get(caption, "")
    if low not in shown or high not in shown:
        problems.append(f"{caption} {shown!r} does not show {low} and {high}")
for caption, key in (("Start time", "Start time"), ("End time", "End time")):
    h, m, s = (int(part) for part in info[key].split(":"))
    if not re.search(rf"\b0?{h}:0?{m}:0?{s}\b", panel.get(caption, "")):
        problems.append(f"{caption} {panel.get(caption)!r} is not {info[key]}")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "PASS: a recording opened from the card file tree fills the information panel"
