#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS each (default 600) and prints the executions of each
# target and any findings. Builds the clang fuzz build (build-fuzz) first.
#
#   scripts/fuzz.sh [SECONDS]
#
# Environment:
#   FUZZ_RUNS=N       also stop a target after N executions
#   FUZZ_PARALLEL=N   targets run at once (default 1; the machine has 2 cores)
#   FUZZ_CORPUS=DIR   the corpus kept between runs (default fuzz-corpus, git-ignored); each
#                     target's findings go to DIR/findings/TARGET/
#   FUZZ_TARGETS="a b" only these targets (names as in tests/fuzz, without _fuzzer)
# A finding is an input that crashed or broke a check: copy it into
# tests/fuzz/regressions/TARGET/ once fixed, so that the replay test keeps running it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
parallel=${FUZZ_PARALLEL:-1}
corpus=${FUZZ_CORPUS:-fuzz-corpus}
build=build-fuzz
targets=${FUZZ_TARGETS:-recording_decoder reply_parser config_file mount_table code_page}
runs_option=()
if [[ -n ${FUZZ_RUNS:-} ]]; then runs_option=(-runs="$FUZZ_RUNS"); fi

CC=clang-15 CXX=clang++-15 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DJOLTSCOPE_FUZZ=ON -DJOLTSCOPE_GUI=OFF -DJOLTSCOPE_BENCH=OFF >/dev/null
fuzz_build_targets=(fuzz_recording_seeds)
for name in $targets; do fuzz_build_targets+=("${name}_fuzzer"); done
cmake --build "$build" -j 2 --target "${fuzz_build_targets[@]}" >/dev/null

# Runs one target; its log goes to DIR/logs/TARGET.log, its exit status to TARGET.status.
run_target() {
    local name=$1
    local inputs=("$corpus/$name" "$build/tests/fuzz/seeds/$name")
    [[ -d tests/fuzz/regressions/$name ]] && inputs+=("tests/fuzz/regressions/$name")
    local options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1
                   -artifact_prefix="$corpus/findings/$name/")
    [[ -f tests/fuzz/dictionaries/$name.dict ]] && options+=(-dict="tests/fuzz/dictionaries/$name.dict")
    mkdir -p "$corpus/$name" "$corpus/findings/$name" "$corpus/logs"
    local result=0
    "$build/fuzz/${name}_fuzzer" "${options[@]}" "${runs_option[@]}" "${inputs[@]}" \
        >"$corpus/logs/$name.log" 2>&1 || result=$?
    echo "$result" >"$corpus/logs/$name.status"
}

running=0
for name in $targets; do
    if ((running >= parallel)); then
        wait -n || true
        running=$((running - 1))
    fi
    echo "fuzzing $name for up to $seconds s"
    rm -f "$corpus/logs/$name.status"
    run_target "$name" &
    running=$((running + 1))
done
wait

failed=0
printf '%-20s %14s %10s  %s\n' target executions corpus findings
for name in $targets; do
    log=$corpus/logs/$name.log
    if [[ $(cat "$corpus/logs/$name.status") == 0 ]]; then result=none; else result=; failed=1; fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    inputs=$(find "$corpus/$name" -type f | wc -l)
    findings=$(find "$corpus/findings/$name" -type f | sort)
    [[ -n $findings ]] && result=$(echo "$findings" | tr '\n' ' ')
    [[ -z $result ]] && result="the fuzzer failed, see $log"
    printf '%-20s %14s %10s  %s\n' "$name" "${executions:-?}" "$inputs" "$result"
done
if ((failed)); then
    echo "findings: see the logs in $corpus/logs/" >&2
    for name in $targets; do grep -h -m 5 -E 'ERROR|SUMMARY|check failed' "$corpus/logs/$name.log" >&2 || true; done
fi
exit "$failed"
