#!/usr/bin/env bash
# Starts the program under Xvfb beside a simulated recorder and a silent port, as ./run.sh
# does, and checks over the accessibility bus that the recorder is listed on the page "Online
# device" within 3 s of the main window appearing; then saves the recorder list and the four
# pages of the device settings window in both editions into the screenshot folder.
# Usage: device_window_test.sh ENGLISH_BINARY CHINESE_BINARY SIMULATOR OUT_DIR
set -euo pipefail
english=$1 chinese=$2 simulator=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a simulated recorder whose port is the link $1; the other arguments go to it.
start_recorder() {
    local link=$1
    shift
    "$simulator" --link "$link" "$@" >/dev/null &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -e $link ]] && return
        sleep 0.1
    done
    fail "the simulator made no port at $link"
}

start_recorder "$work/silent" --silent all
start_recorder "$work/english" --name JS-0001 --codepage CP1252 --plate "SH-A 12345"
start_recorder "$work/chinese" --name "沪运-01"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- bash -c '
        "$1" --port "$2" --port "$3" &
        program=$!
        status=0
        PYTHONPATH="$4" /usr/bin/python3 "$4/find_recorder.py" JS-0001 3 || status=$?
        kill "$program"
        wait "$program" 2>/dev/null
        exit "$status"' _ "$english" "$work/silent" "$work/english" "$here" ||
    fail "the recorder was not listed in time"

pictures=(main-online-device device-time device-trigger device-transport device-upgrade)
for edition in en zh; do
    binary=$english port="$work/english"
    if [[ $edition == zh ]]; then
        binary=$chinese port="$work/chinese"
    fi
    rm -rf "${out:?}/device-$edition"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" --port "$work/silent" --port "$port" --screenshot-device "$out/device-$edition" ||
        fail "$edition edition exited with $?"
    for picture in "${pictures[@]}"; do
        file="$out/device-$edition/$picture.png"
        [[ -f $file ]] || fail "$edition edition saved no $picture.png"
    done
    for ((i = 2; i < ${#pictures[@]}; ++i)); do
        cmp -s "$out/device-$edition/${pictures[1]}.png" "$out/device-$edition/${pictures[i]}.png" &&
            fail "$edition: ${pictures[i]} looks like ${pictures[1]}"
    done
done
echo "PASS: the recorder was listed in time; both editions saved the device pages into $out"
