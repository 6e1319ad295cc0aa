#!/usr/bin/env bash
# Builds the benchmarks into build-bench/ and runs them: start-up of the
# program against a bare Qt window (whole runs, interleaved), peak memory,
# then every other benchmark under bench/. RUNS sets the start-up runs (15).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXMOOR_BENCH=ON "$@" >/dev/null
targets=()
for src in bench/bench_*.cpp; do
  targets+=("$(basename "${src%.cpp}")")
done
cmake --build build-bench -j "$(nproc)" --target vexmoor "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
runs=${RUNS:-15}

# Milliseconds of one whole run of a command, start to exit.
run_ms() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(( (t1 - t0) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

echo "== start-up to the first painted window (whole process, median of ${runs} interleaved runs)"
# One run of each first, so that both start from a warm file cache.
run_ms build-bench/bench_bare_window >/dev/null
VEXMOOR_QUIT_WHEN_SHOWN=1 run_ms build-bench/vexmoor >/dev/null
program=() bare=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(run_ms build-bench/bench_bare_window)")
  program+=("$(VEXMOOR_QUIT_WHEN_SHOWN=1 run_ms build-bench/vexmoor)")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "  program                      ${p} ms"
echo "  bare window                  ${b} ms  (tab widget, 60 combo boxes of 100 entries)"
awk -v p="$p" -v b="$b" 'BEGIN { printf "  program / bare               %.2f    (goal <= 1.3)\n", p / b }'

echo "== peak memory"
build-bench/bench_memory 2>/dev/null
echo "  bare window: $(build-bench/bench_bare_window --memory 2>/dev/null | awk '{ printf "%.1f MiB", $2 / 1024 }')"

for name in "${targets[@]}"; do
  case "$name" in bench_bare_window | bench_memory) continue ;; esac
  echo "== ${name}"
  "build-bench/${name}" 2>/dev/null
done
