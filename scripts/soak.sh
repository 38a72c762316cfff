#!/usr/bin/env bash
# Plays 24 hours of game time headless in three sittings (offline earnings, a daily reset, autosaves)
# and checks that nothing logs an error and memory stays flat. Use the optimised build with tests:
#   cmake -S . -B build/reltest -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK_TESTS=ON && cmake --build build/reltest
#   scripts/soak.sh build/reltest [hours]
# Runs the test binary itself: the long form outlasts ctest's per-test time limit.
set -euo pipefail
BUILD="${1:-build/reltest}"
export MK_SOAK_HOURS="${2:-24}"
export MK_SOAK_MEMORY=1
root="$(cd "$(dirname "$0")/.." && pwd)"
export MINEKEEP_SOURCE_DIR="$root" MINEKEEP_BINARY_DIR="$(cd "$BUILD" && pwd)" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "$BUILD/tests/game_tests" --gtest_filter='SoakRunTest.*'
