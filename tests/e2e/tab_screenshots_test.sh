#!/usr/bin/env bash
# Opens generated recordings in both editions under Xvfb and saves the main window on each of
# the four chart tabs and the shocks tab (--screenshot-tabs); checks that every picture was written and that the
# charts differ from tab to tab. The recordings: a half-hour trip (into OUT_DIR/en and /zh), a
# trip of two hours across midnight (OUT_DIR/midnight/…), one of three days (OUT_DIR/days/…) and
# a half-hour trip of thirteen exactly given shocks of different heights, one of them beyond the
# recorder's 16 g (OUT_DIR/shocks/…).
# Usage: tab_screenshots_test.sh ENGLISH_BINARY CHINESE_BINARY GENERATOR OUT_DIR
set -euo pipefail
english=$1 chinese=$2 generator=$3 out=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tabs=(tab0-TabSheet_Vibration tab1-TabSheet_Tempture tab2-TabSheet_Huminity tab3-TabSheet_FFT
    tab4-TabSheet_Shocks)

# shoot FOLDER GENERATOR_OPTIONS…: both editions of one generated trip.
shoot() {
    local folder=$1
    shift
    "$generator" recording "$work/20150611.BIN" --seed 7 "$@" >/dev/null
    "$generator" recording "$work/20150611-zh.BIN" --seed 7 "$@" --chinese >/dev/null
    for edition in en zh; do
        local binary=$english recording="$work/20150611.BIN"
        if [[ $edition == zh ]]; then
            binary=$chinese recording="$work/20150611-zh.BIN"
        fi
        rm -rf "${folder:?}/$edition"
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
            "$binary" "$recording" --screenshot-tabs "$folder/$edition" ||
            fail "$edition edition exited with $?"
        for tab in "${tabs[@]}"; do
            local picture="$folder/$edition/$tab.png"
            [[ -f $picture ]] || fail "$edition edition saved no $tab.png"
            local bytes
            bytes=$(stat -c %s "$picture")
            # An empty chart compresses to little; a drawn recording takes far more.
            ((bytes > 40000)) || fail "$picture has only $bytes bytes"
        done
        for ((i = 1; i < ${#tabs[@]}; ++i)); do
            if cmp -s "$folder/$edition/${tabs[0]}.png" "$folder/$edition/${tabs[i]}.png"; then
                fail "$edition: ${tabs[i]} looks like ${tabs[0]}"
            fi
        done
    done
}

shoot "$out" --duration 1800
shoot "$out/midnight" --duration 7200 --midnight
shoot "$out/days" --duration 259200 --shocks 90
# Shocks of the road: bumps on each axis, a pothole, a kerb and a drop of 22 g that clips.
shock_trip=()
for shock in 95,3.2,18,z 240,-5.5,12,x 410,2.4,25,y 520,8.7,10,z 700,-4.1,15,y 830,11.5,8,z \
    990,6.3,14,x 1100,22,9,z 1250,-2.8,30,z 1390,4.9,11,y 1500,13.2,7,z 1620,3.6,20,x 1710,-7.4,12,z; do
    shock_trip+=(--shock "$shock")
done
shoot "$out/shocks" --duration 1800 --exceed-range "${shock_trip[@]}"
echo "PASS: both editions saved their chart and shocks tabs of four trips into $out"
