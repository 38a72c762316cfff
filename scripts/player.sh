#!/usr/bin/env bash
# The long player run: a new save played by the scripted player on the release build until the
# castle reaches level 60 and the second scene starts (or the game-time bound runs out, or the
# player stalls). Prints the progress curve (one line per game hour) and the closing figures.
#   scripts/player.sh [game hours, default 200] [extra minekeep_player options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
hours="${1:-200}"
shift || true
"$root/scripts/deps.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j3 --target minekeep_player >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
set +e
"$root/build/release/tests/player/minekeep_player" --target-castle 60 --stall 3600 "$@" \
  --headless --seconds "$((hours * 3600))" --data-dir "$data" 2>"$data/log.txt" | grep '^player\|^minekeep'
rc=${PIPESTATUS[0]}
set -e
end=$(date +%s.%N)
echo "player.sh: exit $rc, wall time $(echo "$end - $start" | bc) s, errors logged: $(grep -c '\[Error\]' "$data/log.txt" || true)"
exit "$rc"
