#!/bin/sh
# A typical headless game hour, timed: builds the release preset, runs GameHourBench (a played
# state by taps, then one hour of it: wall, per frame, peak RSS, first frame), then times the
# same hour and the start-up (one frame) from outside with farm-bench when it is installed.
# With perf installed it then records one more hour and splits its cost per frame by part (the
# folder of the code: engine/ui, game/mine, ...; bench/profile-parts.py).
#   bench/game-hour.sh [runs]      (MK_BUILD=<an optimised build folder> instead of build/release)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-3}
build=${MK_BUILD:-build/release}
if [ -z "${MK_BUILD:-}" ]; then
  [ -f "$build/build.ninja" ] || cmake --preset release >/dev/null
fi
cmake --build "$build" -j3 --target minekeep GameHourBench >/dev/null
dir=$(mktemp -d /tmp/mk-game-hour.XXXXXX)
trap 'rm -rf "$dir"' EXIT
MK_HOUR_DIR="$dir" "$build/bench/GameHourBench" --benchmark_repetitions="$runs"
exe=$(pwd)/$build/app/minekeep
run="rm -rf $dir/run && cp -r $dir/state $dir/run && exec $exe --headless --data-dir $dir/run --start-time 2026-06-01T10:01:01"
if command -v perf >/dev/null; then
  echo "== one game hour under perf: cost per frame by part"
  start=$(date +%s.%N)
  perf record -q -F 999 -o "$dir/perf.data" -- sh -c "$run --seconds 3600 --script $dir/hour.txt >$dir/hour-perf.log 2>&1" >/dev/null 2>&1
  end=$(date +%s.%N)
  perf report -i "$dir/perf.data" --stdio --no-children --sort dso,sym 2>/dev/null >"$dir/perf.txt"
  python3 bench/profile-parts.py . "$dir/perf.txt" "$(echo "($end - $start) * 1000000 / 108000" | bc -l)"
fi
command -v farm-bench >/dev/null || exit 0
echo "== start-up to the end of frame 1 (whole process, set-up state)"
farm-bench -n 10 -- sh -c "$run --frames 1 >>$dir/frame1.log 2>&1"
grep -h "first frame done" "$dir/frame1.log" | sort -t' ' -k6 -n | sed -n '6p'
echo "== one game hour (whole process)"
farm-bench -n "$runs" --timeout 600 -- sh -c "$run --seconds 3600 --script $dir/hour.txt >>$dir/hour-fb.log 2>&1"
