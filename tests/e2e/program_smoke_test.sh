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

# Prints "WIDTH HEIGHT" of a PNG file, or nothing when it is not one.
png_size() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR":
    print(*struct.unpack(">II", data[16:24]))
PY
}

for edition in en zh; do
    binary=$english
    [[ $edition == zh ]] && binary=$chinese
    picture="$work/shots/main-$edition.png" # the folder does not exist yet: the program makes it
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" --screenshot "$picture" || fail "$edition edition exited with $?"
    [[ -f $picture ]] || fail "$edition edition saved no screenshot"
    read -r width height < <(png_size "$picture") || fail "$picture is not a PNG"
    ((width >= 1000 && height >= 700)) || fail "$picture is only ${width}x${height}"
    # A blank window compresses to a few kilobytes; toolbar, tabs and charts take far more.
    bytes=$(stat -c %s "$picture")
    ((bytes > 20000)) || fail "$picture has only $bytes bytes"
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
