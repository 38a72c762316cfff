#!/usr/bin/env bash
# Plays 24 hours of game time headless in three sittings (offline earnings, a daily reset, autosaves)
# and checks that nothing logs an error and memory stays flat. Use the optimised build with tests:
#   cmake -S . -B build/reltest -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK_TESTS=ON && cmake --build build/reltest
#   scripts/soak.sh build/reltest [hours]
set -euo pipefail
BUILD="${1:-build/reltest}"
export MK_SOAK_HOURS="${2:-24}"
export MK_SOAK_MEMORY=1
exec ctest --test-dir "$BUILD" -R 'SoakRunTest' --output-on-failure -V
