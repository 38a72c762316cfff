#!/usr/bin/env bash
# Installs what is missing, builds the debug (ASan + UBSan) configuration and runs every test,
# then builds the fuzz targets with clang (build/fuzz) so that they keep compiling, and the
# optimised build with its tests (build/reltest): -O3 raises warnings the debug build does not,
# and the engine's object slabs are only in use without the sanitizers.
# MK_FUZZ_BUILD=0 and MK_RELEASE_TESTS=0 skip those steps.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@"

if [ "${MK_FUZZ_BUILD:-1}" != 0 ]; then
  start=$SECONDS
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DMK_FUZZ=ON -DMK_SANITIZE=ON -DMK_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzz_targets -j "$(nproc)"
  echo "test.sh: fuzz targets built in $((SECONDS - start)) s"
fi

if [ "${MK_RELEASE_TESTS:-1}" != 0 ]; then
  start=$SECONDS
  cmake -S . -B build/reltest -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK_TESTS=ON -DMK_BENCH=ON >/dev/null
  cmake --build build/reltest -j "$(nproc)"
  ctest --test-dir build/reltest --output-on-failure -j "$(nproc)" "$@"
  echo "test.sh: optimised build and its tests in $((SECONDS - start)) s"
fi
