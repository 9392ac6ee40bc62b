#!/usr/bin/env bash
# How far an inventory run is above the floor, run by hand. The floor is the
# model's equations alone for one full stand (13 species in classes 1 to 30,
# one tree per acre each, thinned to 100 sq ft per acre and projected 10
# years; BM_EquationFloorFullStand of arbex_bench); beside it the same stand
# through the model's functions (BM_FullStandThroughTheModel). Then
# arbex-batch --inventory runs STANDS copies of that stand on one thread,
# once writing the summary file only and once the table file too, under
# /usr/bin/time. Printed: processor time (user and system) per full stand of
# each, and each divided by the floor's.
#
#   bench/floor_ratio.sh [BUILD-FOLDER] [STANDS] [RUNS]
#
# Defaults: build-bench (configure it as Release), 2000 stands, 3 runs of
# each inventory run (their median is taken). The files go to a temporary
# folder in the build folder, removed at the end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
stands=${2:-2000}
runs=${3:-3}
for program in arbex_bench arbex-batch; do
  [[ -x "$build/bin/$program" ]] || { echo "no $build/bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d "$build/floor-ratio.XXXXXX")
trap 'rm -rf "$work"' EXIT

# (a) The floor and the model: median CPU microseconds per full stand.
"$build/bin/arbex_bench" --benchmark_filter='^BM_(EquationFloorFullStand|FullStandThroughTheModel)$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv > "$work/bench.csv" 2> "$work/bench-errors.txt" || {
  echo "arbex_bench failed:"; head -5 "$work/bench-errors.txt"; exit 1; }
# The CSV's columns: name,iterations,real_time,cpu_time,time_unit,...
median_us() {  # benchmark name
  awk -F, -v name="\"$1_median\"" '$1 == name {
    scale = ($5 == "ns") ? 0.001 : ($5 == "ms") ? 1000 : ($5 == "s") ? 1e6 : 1
    print $4 * scale }' "$work/bench.csv"
}
floor_us=$(median_us BM_EquationFloorFullStand)
model_us=$(median_us BM_FullStandThroughTheModel)
# A benchmark that stopped with an error (the floor not computing the
# model's stand) has no median.
[[ -n "$floor_us" && -n "$model_us" ]] || { echo "no benchmark figures:"; cat "$work/bench.csv"; exit 1; }

# (b) STANDS copies of the full stand as an inventory: one line per cell.
awk -v n="$stands" 'BEGIN {
  split("bc no wo yp bo ma lo bw bi co so rm xx", code, " ")
  printf "stand,species,dbh,tpa\r\n"
  for (stand = 1; stand <= n; ++stand)
    for (species = 1; species <= 13; ++species)
      for (dbh = 1; dbh <= 30; ++dbh) printf "full%06d,%s,%d,1\r\n", stand, code[species], dbh
}' > "$work/inventory.csv"

# Prints the processor seconds (user and system) of one run; its extra
# arguments name the output files.
run_once() {
  /usr/bin/time -f "%U %S" -o "$work/time.txt" "$build/bin/arbex-batch" --inventory "$work/inventory.csv" \
    --volume ob --top-diameter 4 --stump 1 --age 30 --site-index 90 --thin-to 100 --project 10 \
    --jobs 1 --quiet "$@" 2> "$work/errors.txt" || {
    echo "arbex-batch failed:"; head -5 "$work/errors.txt"; exit 1; }
  awk '{ print $1 + $2 }' "$work/time.txt"
}

median_cpu() {  # output options
  for _ in $(seq "$runs"); do run_once "$@"; done | sort -g | sed -n "$(( (runs + 1) / 2 ))p"
}

summary_cpu=$(median_cpu --summary-csv "$work/summary.csv")
tables_cpu=$(median_cpu --csv "$work/tables.csv" --summary-csv "$work/summary.csv")
summary_lines=$(($(wc -l < "$work/summary.csv") - 1))
[[ $summary_lines -eq $((stands * 3)) ]] || {
  echo "expected 3 summary lines per stand, found $summary_lines for $stands stands"; exit 1; }

awk -v n="$stands" -v r="$runs" -v f="$floor_us" -v m="$model_us" -v s="$summary_cpu" -v t="$tables_cpu" 'BEGIN {
  su = s * 1e6 / n; tu = t * 1e6 / n
  printf "processor time per full stand (%d stands, median of %d runs; benchmarks median of 5):\n", n, r
  printf "  floor, equations alone:            %9.1f us\n", f
  printf "  model functions (stand_run.h):     %9.1f us   %6.2f x floor\n", m, m / f
  printf "  inventory, summary file only:      %9.1f us   %6.2f x floor\n", su, su / f
  printf "  inventory, table and summary file: %9.1f us   %6.2f x floor\n", tu, tu / f
}'
