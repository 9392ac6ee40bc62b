#!/usr/bin/env bash
# Every libFuzzer target (fuzz/, clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) built in build-fuzz/ and run for 30 seconds
# from its committed seeds (fuzz/seeds/): a crash, a sanitizer report, a
# failed check of a target or a 10-second input fails. The long runs are
# scripts/fuzz.sh's, run by hand.
set -euo pipefail
source "$(dirname "$0")/ci_common.sh" "Fuzz smoke" \
    "every libFuzzer target for ${ARBEX_FUZZ_SECONDS:-30} s from fuzz/seeds/"
log=build-fuzz/smoke.log
mkdir -p build-fuzz
# libFuzzer's progress lines stay in the log; a failure shows its end.
if ! ARBEX_FUZZ_BUILD="$(pwd)/build-fuzz" bash scripts/fuzz.sh "${ARBEX_FUZZ_SECONDS:-30}" >"$log" 2>&1; then
    tail -n 80 "$log"
    exit 1
fi
grep -E '^(== |stat::number_of_executed_units|stat::new_units_added)' "$log"
