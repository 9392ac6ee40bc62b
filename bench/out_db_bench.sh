#!/usr/bin/env bash
# Results database benchmark, run by hand: the generated inventory of
# inventory_bench.sh, each stand thinned and projected 10 years, its table
# and summary records written once into the CSV files (--csv,
# --summary-csv) and once into a new SQLite database (--out-db), on 1 and
# 2 threads, alternately so that other work on the machine weighs on both
# alike. The median of the runs gives stands per second and peak memory;
# the ratios say what the database costs against the CSV files.
#
#   bench/out_db_bench.sh [BUILD-FOLDER] [STANDS] [RUNS]
#
# Defaults: build-tests, 10000 stands, 3 runs each. The files go to a
# temporary folder beside the build (on its disk), removed at the end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tests}
stands=${2:-10000}
runs=${3:-3}
work=$(mktemp -d "$build/out-db-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/bin/arbex_make_inventory" "$stands" > "$work/inventory.csv"
echo "$stands stands, $(du -m "$work/inventory.csv" | cut -f1) MB of inventory"

# Prints "seconds peak-kB" of one run; $1 the threads, $2 csv or db.
run_once() {
  local outputs=(--csv "$work/tables.csv" --summary-csv "$work/summary.csv")
  if [ "$2" = db ]; then
    rm -f "$work/results.db"
    outputs=(--out-db "$work/results.db")
  fi
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$build/bin/arbex-batch" --inventory "$work/inventory.csv" \
    --volume ob --top-diameter 4 --stump 1 --project 10 --jobs "$1" "${outputs[@]}" 2> "$work/errors.txt" || {
    echo "arbex-batch failed:"; head -5 "$work/errors.txt"; exit 1; }
  cat "$work/time.txt"
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

for jobs in 1 2; do
  : > "$work/csv.txt"; : > "$work/db.txt"
  for _ in $(seq "$runs"); do
    run_once "$jobs" csv >> "$work/csv.txt"
    run_once "$jobs" db >> "$work/db.txt"
  done
  read -r csv_seconds csv_peak < <(median < "$work/csv.txt")
  read -r db_seconds db_peak < <(median < "$work/db.txt")
  awk -v n="$stands" -v j="$jobs" -v cs="$csv_seconds" -v cp="$csv_peak" -v ds="$db_seconds" -v dp="$db_peak" 'BEGIN {
    printf "%d job(s): CSV %7.0f stands/s peak %5.1f MB; database %7.0f stands/s peak %5.1f MB; ", j, n / cs, cp / 1024, n / ds, dp / 1024
    printf "database/CSV speed %.2f, peak memory %.2f\n", cs / ds, dp / cp
  }'
done
echo "CSV files $(du -cm "$work/tables.csv" "$work/summary.csv" | tail -1 | cut -f1) MB, database $(du -m "$work/results.db" | cut -f1) MB"
