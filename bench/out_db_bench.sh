#!/usr/bin/env bash
# Results database benchmark, run by hand: the generated inventory of
# inventory_bench.sh, each stand thinned and projected 10 years, its
# summary written into the summary file (--summary-csv) and into a new
# SQLite database (--out-db), then its table and summary records into both
# CSV files (--csv, --summary-csv) and into the database (--out-db
# --out-db-tables); on 1 and 2 threads, the CSV and database runs taken in
# turn so that other work on the machine weighs on both alike. The median
# of the runs gives stands per second and peak memory; the ratios say what
# the database costs against the CSV files. The processor time (user and
# system) of the runs is given too: other work on the machine changes it
# less than the elapsed time.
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

# Prints "seconds peak-kB processor-seconds" of one run; $1 the threads, $2 csv or db, $3
# summary or all.
run_once() {
  local outputs=(--summary-csv "$work/summary.csv")
  [ "$3" = all ] && outputs+=(--csv "$work/tables.csv")
  if [ "$2" = db ]; then
    rm -f "$work/results.db"
    outputs=(--out-db "$work/results.db")
    [ "$3" = all ] && outputs+=(--out-db-tables)
  fi
  /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" "$build/bin/arbex-batch" --inventory "$work/inventory.csv" \
    --volume ob --top-diameter 4 --stump 1 --project 10 --jobs "$1" "${outputs[@]}" 2> "$work/errors.txt" || {
    echo "arbex-batch failed:"; head -5 "$work/errors.txt"; exit 1; }
  awk '{ print $1, $2, $3 + $4 }' "$work/time.txt"
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

for records in summary all; do
  for jobs in 1 2; do
    : > "$work/csv.txt"; : > "$work/db.txt"
    for _ in $(seq "$runs"); do
      run_once "$jobs" csv "$records" >> "$work/csv.txt"
      run_once "$jobs" db "$records" >> "$work/db.txt"
    done
    read -r csv_seconds csv_peak csv_cpu < <(median < "$work/csv.txt")
    read -r db_seconds db_peak db_cpu < <(median < "$work/db.txt")
    awk -v r="$records" -v n="$stands" -v j="$jobs" -v cs="$csv_seconds" -v cp="$csv_peak" -v ds="$db_seconds" \
        -v dp="$db_peak" -v cu="$csv_cpu" -v du="$db_cpu" 'BEGIN {
      printf "%-7s %d job(s): CSV %6.0f stands/s peak %5.1f MB; database %6.0f stands/s peak %5.1f MB; ", r, j, n / cs, cp / 1024, n / ds, dp / 1024
      printf "database/CSV speed %.2f, processor time %.2f, peak memory %.2f\n", cs / ds, cu / du, dp / cp
    }'
  done
  files=("$work/summary.csv"); [ "$records" = all ] && files+=("$work/tables.csv")
  echo "$records: CSV $(du -ck "${files[@]}" | tail -1 | cut -f1) kB, database $(du -k "$work/results.db" | cut -f1) kB"
done
