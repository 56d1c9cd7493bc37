#!/usr/bin/env bash
# Starts both editions as run.sh does, under Xvfb with --screenshot, and checks the pictures;
# then checks that a wrong command line is refused with a clear message.
# Usage: program_smoke_test.sh ENGLISH_BINARY CHINESE_BINARY WORK_DIR
set -euo pipefail
english=$1 chinese=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for edition in en zh; do
    binary=$english
    [[ $edition == zh ]] && binary=$chinese
    picture="$work/shots/main-$edition.png" # the folder does not exist yet: the program makes it
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" --screenshot "$picture" || fail "$edition edition exited with $?"
    [[ -f $picture ]] || fail "$edition edition saved no screenshot"
    "$(dirname "$0")/check_screenshot.py" "$picture" || exit 1
done
cmp -s "$work/shots/main-en.png" "$work/shots/main-zh.png" &&
    fail "both editions look the same: the Chinese texts were not shown"

set +e
message=$(QT_QPA_PLATFORM=offscreen "$english" --no-such-option 2>&1)
status=$?
set -e
((status == 2)) || fail "an unknown option ended with $status instead of 2"
[[ $message == *"no-such-option"* ]] || fail "the unknown option was not named: $message"

echo "PASS: both editions start and save their screenshots"
