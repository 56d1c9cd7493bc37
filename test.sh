#!/usr/bin/env bash
# Installs what is missing, builds both editions and every tool, and runs every test;
# then runs the core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer and
# the fuzzers briefly.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The core tests under AddressSanitizer and UndefinedBehaviorSanitizer, in the clang build that
# also makes the fuzzers; the fuzzers replay their seeds and past findings, then run 5 s each.
CC=clang-15 CXX=clang++-15 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DJOLTSCOPE_FUZZ=ON -DJOLTSCOPE_GUI=OFF -DJOLTSCOPE_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz -L 'core|fuzz' --output-on-failure -j "$jobs"
rm -rf build-fuzz/fuzz-corpus
FUZZ_CORPUS=build-fuzz/fuzz-corpus scripts/fuzz.sh 5
