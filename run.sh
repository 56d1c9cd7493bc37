#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program.
# Without a display it runs both editions under Xvfb, saves screenshots and exits.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

program_args=()

if [[ -n "${DISPLAY:-}" ]]; then
    exec build/src/gui/joltscope "${program_args[@]}"
fi

mkdir -p build/screenshots
for edition in en zh; do
    binary=build/src/gui/joltscope
    [[ $edition == zh ]] && binary=build/src/gui/joltscope-zh
    xvfb-run -a -s "-screen 0 1600x900x24" \
        "$binary" "${program_args[@]}" --screenshot "build/screenshots/main-$edition.png"
    echo "Saved build/screenshots/main-$edition.png"
done
