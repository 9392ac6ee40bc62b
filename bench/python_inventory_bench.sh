#!/usr/bin/env bash
# Python module benchmark, run by hand: the same generated inventory (see
# inventory_bench.sh) through arbex-batch --inventory and through
# arbex.run_inventory of Debian's /usr/bin/python3, on every core, once
# each: stands per second and peak memory of each, and the module's ratio
# to the command; then twice the stands on a Dask LocalCluster of one and of
# two worker processes, and the ratio of two workers to one.
#
#   bench/python_inventory_bench.sh [BUILD-FOLDER] [STANDS]
#
# Defaults: build-tests, 10000 stands (the Dask runs take 20000).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tests}
stands=${2:-10000}
cores=$(nproc)
python=/usr/bin/python3
script=$root/bench/python_inventory_bench.py
export PYTHONPATH=$build/python
work=$(mktemp -d "$build/python-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/bin/arbex_make_inventory" "$stands" > "$work/inventory.csv"
"$build/bin/arbex_make_inventory" $((stands * 2)) > "$work/double.csv"
echo "$stands stands, $cores cores"

# "elapsed-seconds peak-MB" of a command, whose own timing it prints is taken when it prints one.
timed() {
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" > "$work/out.txt" 2> "$work/errors.txt" || {
    echo "failed: $*"; head -5 "$work/errors.txt"; exit 1; }
  local seconds peak
  read -r seconds peak < "$work/time.txt"
  if [ -s "$work/out.txt" ]; then seconds=$(tail -n 1 "$work/out.txt"); fi
  echo "$seconds $((peak / 1024))"
}

report() {  # report LABEL SECONDS PEAK STANDS
  awk -v l="$1" -v s="$2" -v p="$3" -v n="$4" 'BEGIN { printf "%-44s %7.2f s %7.0f stands/s  peak %5d MB\n", l, s, n / s, p }'
}

read -r batch_s batch_mb < <(timed "$build/bin/arbex-batch" --inventory "$work/inventory.csv" --volume ob \
  --top-diameter 4 --stump 1 --project 10 --jobs "$cores" --csv "$work/tables.csv" --summary-csv "$work/summary.csv")
report "arbex-batch --inventory (files)" "$batch_s" "$batch_mb" "$stands"
read -r files_s files_mb < <(timed "$python" "$script" module "$work/inventory.csv" "$cores" files "$work")
report "arbex.run_inventory(csv=, summary_csv=)" "$files_s" "$files_mb" "$stands"
read -r frames_s frames_mb < <(timed "$python" "$script" module "$work/inventory.csv" "$cores" tables)
report "arbex.run_inventory() (DataFrames)" "$frames_s" "$frames_mb" "$stands"
read -r summary_s summary_mb < <(timed "$python" "$script" module "$work/inventory.csv" "$cores" summary)
report "arbex.run_inventory(tables=False)" "$summary_s" "$summary_mb" "$stands"
awk -v b="$batch_s" -v f="$files_s" -v d="$frames_s" -v s="$summary_s" 'BEGIN {
  printf "module / command, stands per second: files %.2f, DataFrames %.2f, summaries only %.2f\n", b / f, b / d, b / s }'

read -r one_s _ < <(timed "$python" "$script" dask "$work/double.csv" 1 "$work")
report "Dask LocalCluster, 1 worker ($((stands * 2)) stands)" "$one_s" 0 $((stands * 2))
rm -f "$work"/tables-*.csv
read -r two_s _ < <(timed "$python" "$script" dask "$work/double.csv" 2 "$work")
report "Dask LocalCluster, 2 workers ($((stands * 2)) stands)" "$two_s" 0 $((stands * 2))
awk -v a="$one_s" -v b="$two_s" 'BEGIN { printf "2 workers / 1 worker: %.2f\n", a / b }'
