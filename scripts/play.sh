#!/usr/bin/env bash
# Builds the release configuration and starts the game in a desktop window.
# Extra arguments go to minekeep (see README). Without --time-url a local time service is started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

args=("$@")
ts_pid=""
if [[ " ${args[*]-} " != *" --time-url "* ]] && [ -x build/release/tools/timeserver/timeserver ]; then
  portfile=$(mktemp)
  build/release/tools/timeserver/timeserver --port 0 >"$portfile" &
  ts_pid=$!
  trap '[ -n "$ts_pid" ] && kill "$ts_pid" 2>/dev/null; rm -f "$portfile"' EXIT
  for _ in $(seq 50); do
    port=$(grep -o '[0-9]\+' "$portfile" | head -n 1 || true)
    [ -n "$port" ] && break
    sleep 0.1
  done
  if [ -n "${port:-}" ]; then
    args+=(--time-url "http://127.0.0.1:${port}")
  fi
fi

build/release/app/minekeep "${args[@]}"
