#!/usr/bin/env bash
# Inventory benchmark, run by hand: generated stands like the examples (5 to
# 13 species over 15 to 30 classes), each thinned to its own target and
# projected 10 years, table file and summary file written. arbex-batch runs
# them on one thread and on every core, under /usr/bin/time; the median of
# the runs gives stands per second, the scaling ratio and the peak memory,
# and the processor time per stand (user and system), which other work on
# the machine changes less than the elapsed time.
#
#   bench/inventory_bench.sh [BUILD-FOLDER] [STANDS] [RUNS]
#
# Defaults: build-tests, 10000 stands, 3 runs each. The files go to a
# temporary folder beside the build (on its disk), removed at the end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tests}
stands=${2:-10000}
runs=${3:-3}
cores=$(nproc)
work=$(mktemp -d "$build/inventory-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/bin/arbex_make_inventory" "$stands" > "$work/inventory.csv"
echo "$stands stands, $(du -m "$work/inventory.csv" | cut -f1) MB of inventory, $cores cores"

# Prints "seconds peak-kB processor-seconds" of one run.
run_once() {
  /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" "$build/bin/arbex-batch" --inventory "$work/inventory.csv" \
    --volume ob --top-diameter 4 --stump 1 --project 10 --jobs "$1" \
    --csv "$work/tables.csv" --summary-csv "$work/summary.csv" 2> "$work/errors.txt" || {
    echo "arbex-batch failed:"; head -5 "$work/errors.txt"; exit 1; }
  awk '{ print $1, $2, $3 + $4 }' "$work/time.txt"
}

# The median run of each thread count.
median_run() {
  for _ in $(seq "$runs"); do run_once "$1"; done | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

read -r one_seconds one_peak one_cpu < <(median_run 1)
read -r all_seconds all_peak all_cpu < <(median_run "$cores")
echo "table file $(du -m "$work/tables.csv" | cut -f1) MB, summary file $(du -m "$work/summary.csv" | cut -f1) MB"
awk -v n="$stands" -v c="$cores" -v s1="$one_seconds" -v p1="$one_peak" -v u1="$one_cpu" \
    -v sa="$all_seconds" -v pa="$all_peak" -v ua="$all_cpu" 'BEGIN {
  printf "1 thread:   %6.2f s  %7.0f stands/s  peak %5.1f MB  %.3f ms processor time per stand\n", s1, n / s1, p1 / 1024, u1 * 1000 / n
  printf "%d threads:  %6.2f s  %7.0f stands/s  peak %5.1f MB  %.3f ms processor time per stand\n", c, sa, n / sa, pa / 1024, ua * 1000 / n
  printf "scaling: %.2f\n", s1 / sa
}'
