#!/usr/bin/env bash
# The visual tour: builds the debug configuration, plays the scripts of tests/tour/ headless at the
# window's size and writes a picture of every panel (and each script's log) to a folder to look at.
#   scripts/tour.sh [folder]        (default build/tour; the README lists the pictures)
set -euo pipefail
cd "$(dirname "$0")/.."

out="$(realpath -m "${1:-build/tour}")"
bash scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)" --target game_tests
mkdir -p "$out"
MK_TOUR_OUT="$out" ctest --test-dir build/debug -R 'TourRunTest' --output-on-failure
echo "tour.sh: pictures in $out"
