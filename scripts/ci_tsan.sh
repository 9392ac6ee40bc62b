#!/usr/bin/env bash
# The code that runs stands on several threads (an inventory's stands, the
# ordered hand-over of their results, and the comparisons that run through
# arbex-batch) built with ThreadSanitizer (g++, -O1 -g, no windowed program)
# in build-tsan/, and its tests run: a data race stops the test that meets it.
set -euo pipefail
source "$(dirname "$0")/ci_common.sh" "ThreadSanitizer" \
    "the inventory, ordered-work and comparison tests and arbex-batch"
bash scripts/install-deps.sh
build=${ARBEX_TSAN_BUILD:-build-tsan}
mkdir -p "$build"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DARBEX_SANITIZE=thread -DARBEX_WERROR=ON -DARBEX_TESTS=ON -DARBEX_GUI=OFF -DARBEX_BENCH=OFF \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j2 --target arbex-batch arbex_batch_tests

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
cd "$build"
ctest -L '^batch$' -j2 --output-on-failure --no-tests=error
