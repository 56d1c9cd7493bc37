#!/usr/bin/env bash
# Installs what is missing, builds both editions and every tool, and runs every test;
# then runs the core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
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

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJOLTSCOPE_SANITIZE=ON \
      -DJOLTSCOPE_GUI=OFF -DJOLTSCOPE_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize -L core --output-on-failure -j "$jobs"

# The suites whose code runs on several threads, once more under ThreadSanitizer; a race fails
# the test. Built lightly optimised, with line tables only, to keep the step short.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOLTSCOPE_TSAN=ON \
      -DJOLTSCOPE_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build build-tsan -j "$jobs" --target thread_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan -L threads --output-on-failure -j "$jobs"
