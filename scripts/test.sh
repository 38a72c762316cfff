#!/usr/bin/env bash
# Installs what is missing, builds the debug (ASan + UBSan) configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@"
