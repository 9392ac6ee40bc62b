#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for a bounded time, one process.
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# Default: 300 seconds for every fuzz/*.cpp. Each target starts from the
# committed seeds in fuzz/seeds/<target>/, which it only reads, and keeps the
# inputs it finds in build-fuzz/corpus/<target>/ and its crash files in
# build-fuzz/artifacts/. A fuzz/<name>.dict beside <name>_fuzz.cpp is passed
# as its dictionary. A target with ARBEX_FUZZ_SEEDS=<folder> in its
# environment writes its seeds there and exits: that is how fuzz/seeds/ was
# made, and how to make it again when a file format changes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build=${ARBEX_FUZZ_BUILD:-$root/build-fuzz}

bash "$root/scripts/install-deps.sh" clang libclang-rt-dev
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARBEX_FUZZ=ON -DARBEX_GUI=OFF -DARBEX_TESTS=OFF -DARBEX_BENCH=OFF >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" -j2 --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  binary="$build/bin/$target"
  corpus="$build/corpus/$target"
  seeds="$root/fuzz/seeds/$target"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$artifacts/$target-")
  dict="$root/fuzz/${target%_fuzz}.dict"
  [ -f "$dict" ] && options+=(-dict="$dict")
  echo "== $target for ${seconds} s (seeds: $(ls "$seeds" | wc -l) files, corpus: $(ls "$corpus" | wc -l) files)"
  # New inputs go into the first folder only: the seeds are never written.
  if ! "$binary" "${options[@]}" "$corpus" "$seeds"; then
    echo "== $target found a fault; see $artifacts"
    status=1
  fi
done
exit $status
