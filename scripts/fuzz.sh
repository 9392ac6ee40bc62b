#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for a bounded time, one process.
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# Default: 300 seconds for every fuzz/*.cpp. Each target keeps its corpus
# in build-fuzz/corpus/<target>, seeded on the first run by the target itself
# (ARBEX_FUZZ_SEEDS), and its crash files in build-fuzz/artifacts/. A
# fuzz/<name>.dict beside <name>_fuzz.cpp is passed as its dictionary.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build=${ARBEX_FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARBEX_FUZZ=ON -DARBEX_GUI=OFF -DARBEX_TESTS=OFF -DARBEX_BENCH=OFF >/dev/null
cmake --build "$build" -j2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

status=0
for target in "${targets[@]}"; do
  binary="$build/bin/$target"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  # A target that knows no seeds does nothing with -runs=0.
  ARBEX_FUZZ_SEEDS="$corpus" "$binary" -runs=0 >/dev/null 2>&1 || true
  # The example stands seed the stand table reader.
  if [ "$target" = stand_table_fuzz ]; then cp "$root"/examples/*.stb "$root"/tests/data/*.stb "$corpus"/ 2>/dev/null || true; fi
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$artifacts/$target-")
  dict="$root/fuzz/${target%_fuzz}.dict"
  [ -f "$dict" ] && options+=(-dict="$dict")
  echo "== $target for $seconds s (corpus: $(ls "$corpus" | wc -l) files)"
  if ! "$binary" "${options[@]}" "$corpus"; then
    echo "== $target found a fault; see $artifacts"
    status=1
  fi
done
exit $status
