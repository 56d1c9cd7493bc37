#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program.
# Without a display it runs both editions under Xvfb, saves screenshots and exits.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

# A demo card of made-up recordings, written once; built aside first so an interrupted run
# leaves no half card behind.
demo_card=build/demo-card
if [[ ! -d $demo_card ]]; then
    rm -rf "$demo_card.partial"
    build/tools/gen/joltscope-gen card "$demo_card.partial"
    mv "$demo_card.partial" "$demo_card"
fi

program_args=()
# Hand the card over only to a program that knows --card.
program_help=$(QT_QPA_PLATFORM=offscreen timeout 5 build/src/gui/joltscope --help 2>&1 || true)
if [[ $program_help == *--card* ]]; then
    program_args+=(--card "$demo_card")
fi
# The first demo recording opens at once, so a newcomer sees waves.
first_recording=$(find "$demo_card" -maxdepth 1 -name '*.BIN' | sort | head -n 1)
if [[ -n $first_recording ]]; then
    program_args+=("$first_recording")
fi

# A simulated recorder on a pseudo-terminal, for the device settings window; it stops
# when this script ends.
recorder_output=$(mktemp)
build/tools/sim/joltscope-recorder-sim >"$recorder_output" &
recorder_pid=$!
trap 'kill "$recorder_pid" 2>/dev/null || true; rm -f "$recorder_output"' EXIT
for _ in $(seq 50); do
    [[ -s $recorder_output ]] && break
    sleep 0.1
done
recorder_port=$(head -n 1 "$recorder_output")
echo "Simulated recorder on ${recorder_port:-(none)}"
if [[ $program_help == *--port* && -n $recorder_port ]]; then
    program_args+=(--port "$recorder_port")
fi

if [[ -n "${DISPLAY:-}" ]]; then
    build/src/gui/joltscope "${program_args[@]}"
    exit
fi

mkdir -p build/screenshots
for edition in en zh; do
    binary=build/src/gui/joltscope
    [[ $edition == zh ]] && binary=build/src/gui/joltscope-zh
    xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" "${program_args[@]}" --screenshot "build/screenshots/main-$edition.png"
    echo "Saved build/screenshots/main-$edition.png"
    # Once the recorders are found: the recorder list and the device settings window's pages.
    if [[ $program_help == *--screenshot-device* ]]; then
        xvfb-run -a -s "-screen 0 1600x900x24" \
            "$binary" "${program_args[@]}" --screenshot-device "build/screenshots/run-device-$edition"
        echo "Saved build/screenshots/run-device-$edition/"
    fi
done
