#!/usr/bin/env bash
# Installs what is missing, builds both editions and every tool, and runs every test; makes and
# checks the Debian package; then runs the core tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer with the fuzzers briefly, and the threaded suites under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The Debian package from the main build: linted, unpacked into a scratch root and run there.
tests/package/check_package.sh build

# The core tests under AddressSanitizer and UndefinedBehaviorSanitizer, in the clang build that
# also makes the fuzzers; the fuzzers replay their seeds and past findings, then run 5 s each.
CC=clang-15 CXX=clang++-15 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DJOLTSCOPE_FUZZ=ON -DJOLTSCOPE_GUI=OFF -DJOLTSCOPE_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz -L 'core|fuzz' --output-on-failure -j "$jobs"
rm -rf build-fuzz/fuzz-corpus
FUZZ_CORPUS=build-fuzz/fuzz-corpus scripts/fuzz.sh 5

# The suites whose code runs on several threads, once more under ThreadSanitizer; a race fails
# the test. Built lightly optimised, with line tables only, to keep the step short.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOLTSCOPE_TSAN=ON \
      -DJOLTSCOPE_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build build-tsan -j "$jobs" --target thread_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan -L threads --output-on-failure -j "$jobs"
