#!/usr/bin/env bash
# Opens a generated recording in both editions under Xvfb and saves the main window on each of
# the four chart tabs (--screenshot-tabs); checks that every picture was written and that the
# charts differ from tab to tab.
# Usage: tab_screenshots_test.sh ENGLISH_BINARY CHINESE_BINARY GENERATOR OUT_DIR
set -euo pipefail
english=$1 chinese=$2 generator=$3 out=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" recording "$work/20150611.BIN" --seed 7 --duration 1800 >/dev/null
"$generator" recording "$work/20150611-zh.BIN" --seed 7 --duration 1800 --chinese >/dev/null

tabs=(tab0-TabSheet_Vibration tab1-TabSheet_Tempture tab2-TabSheet_Huminity tab3-TabSheet_FFT)
for edition in en zh; do
    binary=$english recording="$work/20150611.BIN"
    if [[ $edition == zh ]]; then
        binary=$chinese recording="$work/20150611-zh.BIN"
    fi
    rm -rf "${out:?}/$edition"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" "$recording" --screenshot-tabs "$out/$edition" ||
        fail "$edition edition exited with $?"
    for tab in "${tabs[@]}"; do
        picture="$out/$edition/$tab.png"
        [[ -f $picture ]] || fail "$edition edition saved no $tab.png"
        bytes=$(stat -c %s "$picture")
        # An empty chart compresses to little; a drawn recording takes far more.
        ((bytes > 40000)) || fail "$picture has only $bytes bytes"
    done
    for ((i = 1; i < ${#tabs[@]}; ++i)); do
        cmp -s "$out/$edition/${tabs[0]}.png" "$out/$edition/${tabs[i]}.png" &&
            fail "$edition: ${tabs[i]} looks like ${tabs[0]}"
    done
done
echo "PASS: both editions saved their four chart tabs into $out"
