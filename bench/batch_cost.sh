#!/usr/bin/env bash
# The cost of a one-stand arbex-batch run (stand table file, thinning to a
# target, a 10-year projection) against a bare start of the program
# (arbex-batch --help): both run in turn, and the medians of their CPU
# seconds (user + system) and wall seconds are printed with their ratios.
#
#   bench/batch_cost.sh [path to arbex-batch] [runs]
#
# Default: build/bin/arbex-batch, 21 runs of each. Build it as Release.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
batch=${1:-$root/build/bin/arbex-batch}
runs=${2:-21}
stand="$root/examples/mixed_oak_before_thinning.stb"
times=$(mktemp)
trap 'rm -f "$times"' EXIT

# Bash's own timer reads to the millisecond: "label user system wall".
measure() {  # label, command...
  local label=$1
  shift
  local TIMEFORMAT="$label %3U %3S %3R"
  { time "$@" >/dev/null 2>&1 || true; } 2>>"$times"
}

measure warm-up "$batch" --stand "$stand" --thin-to 80 --project 10
for ((i = 0; i < runs; i++)); do
  measure run "$batch" --stand "$stand" --thin-to 80 --project 10
  measure start "$batch" --help
done

median() {  # label, column expression
  awk -v label="$1" "\$1 == label { print $2 }" "$times" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

runCpu=$(median run '$2 + $3')
startCpu=$(median start '$2 + $3')
runWall=$(median run '$4')
startWall=$(median start '$4')
echo "one-stand run: cpu $runCpu s, wall $runWall s (medians of $runs)"
echo "bare start:    cpu $startCpu s, wall $startWall s"
awk -v a="$runCpu" -v b="$startCpu" -v c="$runWall" -v d="$startWall" \
  'BEGIN { printf "ratio:         cpu %s, wall %s\n", (b > 0 ? sprintf("%.2f", a / b) : "n/a"), (d > 0 ? sprintf("%.2f", c / d) : "n/a") }'
