#!/usr/bin/env bash
# Inventory database benchmark, run by hand: generated stands of 10 plots
# and 150 tree records each (bench/tree_list_db_bench.py), read from an
# inventory database, thinned to 60 square feet and projected 10 years,
# their summaries written into a results database (--out-db); against the
# same stands as a stand-table CSV file with their summaries into a CSV file
# (--summary-csv). On 1 and 2 threads, the two runs taken in turn so that
# other work on the machine weighs on both alike; the median of the runs
# gives stands per second and peak memory. A run of a fifth of the stands
# shows whether the database run's memory stays flat in the number of stands.
#
#   bench/tree_list_db_bench.sh [BUILD-FOLDER] [STANDS] [RUNS]
#
# Defaults: build-tests, 10000 stands, 3 runs each. The files go to a
# temporary folder beside the build (on its disk), removed at the end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tests}
stands=${2:-10000}
runs=${3:-3}
work=$(mktemp -d "$build/tree-list-db-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

make_inventory() {
  /usr/bin/python3 "$root/bench/tree_list_db_bench.py" "$1" "$work/$2.db" "$work/$2.csv"
}
make_inventory "$stands" inventory
make_inventory $((stands / 5)) fifth
echo "$stands stands: database $(du -m "$work/inventory.db" | cut -f1) MB, stand-table CSV $(du -m "$work/inventory.csv" | cut -f1) MB"

# The two paths give the same stands: their summaries must be equal.
settings=(--volume ob --top-diameter 4 --stump 1 --thin-to 60 --project 10 --quiet)
"$build/bin/arbex-batch" --inventory "$work/inventory.db" "${settings[@]}" --summary-csv "$work/from_db.csv"
"$build/bin/arbex-batch" --inventory "$work/inventory.csv" "${settings[@]}" --summary-csv "$work/from_csv.csv"
cmp -s "$work/from_db.csv" "$work/from_csv.csv" || { echo "the two inventories give different summaries"; exit 1; }

# Prints "seconds peak-kB" of one run; $1 the threads, $2 db or csv, $3 the inventory's name.
run_once() {
  local input=("$work/$3.csv") outputs=(--summary-csv "$work/summary.csv")
  if [ "$2" = db ]; then
    rm -f "$work/results.db"
    input=("$work/$3.db")
    outputs=(--out-db "$work/results.db")
  fi
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$build/bin/arbex-batch" --inventory "${input[@]}" \
    "${settings[@]}" --jobs "$1" "${outputs[@]}" 2> "$work/errors.txt" || {
    echo "arbex-batch failed:"; head -5 "$work/errors.txt"; exit 1; }
  cat "$work/time.txt"
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

for jobs in 1 2; do
  : > "$work/csv.txt"; : > "$work/db.txt"
  for _ in $(seq "$runs"); do
    run_once "$jobs" csv inventory >> "$work/csv.txt"
    run_once "$jobs" db inventory >> "$work/db.txt"
  done
  read -r csv_seconds csv_peak < <(median < "$work/csv.txt")
  read -r db_seconds db_peak < <(median < "$work/db.txt")
  read -r _ fifth_peak < <(run_once "$jobs" db fifth)
  awk -v n="$stands" -v j="$jobs" -v cs="$csv_seconds" -v cp="$csv_peak" -v ds="$db_seconds" \
      -v dp="$db_peak" -v fp="$fifth_peak" 'BEGIN {
    printf "%d job(s): database %6.0f stands/s, CSV %6.0f stands/s, database/CSV %.2f; ", j, n / ds, n / cs, cs / ds
    printf "peak memory database %.1f MB (%.1f MB with a fifth of the stands), CSV %.1f MB\n", dp / 1024, fp / 1024, cp / 1024
  }'
done
