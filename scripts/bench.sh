#!/usr/bin/env bash
# Builds the benchmarks into build-bench/ and runs every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXMOOR_BENCH=ON "$@" >/dev/null
targets=()
for src in bench/bench_*.cpp; do
  targets+=("$(basename "${src%.cpp}")")
done
cmake --build build-bench -j "$(nproc)" --target "${targets[@]}"
for name in "${targets[@]}"; do
  echo "== ${name}"
  QT_QPA_PLATFORM=offscreen "build-bench/${name}"
done
