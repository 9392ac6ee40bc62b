#!/usr/bin/env bash
# The core, arbex-batch, the windowed program and all their tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer (g++, -O1 -g) in
# build-asan/, and the tests run: an out-of-bounds access, a use after free,
# a leak, a signed overflow or any other undefined behaviour stops the test
# that meets it. Reports from inside the system's own libraries are
# suppressed in scripts/sanitizer_suppressions.txt, each with its reason.
set -euo pipefail
source "$(dirname "$0")/ci_common.sh" "AddressSanitizer and UndefinedBehaviorSanitizer" \
    "the core, arbex-batch, the windowed program and their tests"
bash scripts/install-deps.sh
build=${ARBEX_ASAN_BUILD:-build-asan}
mkdir -p "$build"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DARBEX_SANITIZE=address,undefined -DARBEX_WERROR=ON -DARBEX_TESTS=ON -DARBEX_GUI=ON -DARBEX_BENCH=OFF \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
targets=(arbex-batch arbex arbex_core_tests arbex_batch_tests arbex_gui_tests)
# The lock-key test is there when the machine has xvfb-run and Xlib's headers.
available=$(cmake --build "$build" --target help)
if grep -q arbex_x11_tests <<<"$available"; then targets+=(arbex_x11_tests); fi
cmake --build "$build" -j2 --target "${targets[@]}"

root=$(pwd)
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer_suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest -L '^(core|batch|gui)$' -j2 --output-on-failure --no-tests=error
