#!/usr/bin/env bash
# Open-to-paint measured from outside the program: the whole run of `joltscope FILE
# --screenshot` less the whole run of `joltscope --screenshot` (both wait the same settling
# time, paint and quit), medians of several runs of each; and the peak memory of the runs with
# the file against the file's size. The recording is the 200 MB trip of five days the display
# benchmark uses (made with joltscope-gen when the cache does not hold it).
# Usage: open_to_paint.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1 runs=${2:-5}
program=$build/src/gui/joltscope
cache=${JOLTSCOPE_BENCH_DIR:-/tmp/joltscope-bench}
recording=$cache/bench-5-days.BIN
if [[ ! -f $recording ]]; then
    mkdir -p "$cache"
    "$build/tools/gen/joltscope-gen" recording "$recording" --duration 432000 --shocks 3385 \
        --burst-samples 4800 --seed 2026
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$recording" >/dev/null # into the page cache

# run LABEL ARGS…: appends "seconds kilobytes" of one whole run to $work/LABEL.
run() {
    local label=$1
    shift
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %M" -a -o "$work/$label" \
        "$program" "$@" --screenshot "$work/shot.png" >/dev/null 2>&1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for ((i = 0; i < runs; ++i)); do
    run empty
    run file "$recording"
done
empty=$(cut -d' ' -f1 "$work/empty" | median)
file=$(cut -d' ' -f1 "$work/file" | median)
peak_kb=$(cut -d' ' -f2 "$work/file" | sort -n | tail -n 1)
bytes=$(stat -c %s "$recording")
awk -v e="$empty" -v f="$file" -v k="$peak_kb" -v b="$bytes" -v n="$runs" 'BEGIN {
    printf "open to first paint, from outside: %.0f ms (median of %d runs: %.2f s with the file, %.2f s without; target < 600 ms)\n", (f - e) * 1000, n, f, e
    printf "peak RSS with the recording drawn: %.0f MB = %.2f x file size (target < 2)\n", k * 1024 / 1e6, k * 1024 / b
}'
