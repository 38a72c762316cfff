#!/usr/bin/env bash
# Kills a headless game a thousand times at random moments and checks its save after each kill.
# Usage: scripts/crash-kills.sh [build-dir] [kills]
# Runs the test binary itself: a thousand kills outlast ctest's per-test time limit.
set -euo pipefail
BUILD="${1:-build/debug}"
export MK_CRASH_KILLS="${2:-1000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
export MINEKEEP_SOURCE_DIR="$root" MINEKEEP_BINARY_DIR="$(cd "$BUILD" && pwd)" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "$BUILD/tests/game_tests" --gtest_filter='CrashSafetyRunTest.*'
