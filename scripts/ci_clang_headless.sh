#!/usr/bin/env bash
# The build without the windowed program (-DARBEX_GUI=OFF, no Qt), as the
# README gives it, made with clang instead of g++ and its warnings taken as
# errors, in build-clang/: arbex-batch, its manual page and every test that
# build has, run.
set -euo pipefail
source "$(dirname "$0")/ci_common.sh" "clang, headless" \
    "arbex-batch and its tests built by clang with -DARBEX_GUI=OFF"
bash scripts/install-deps.sh clang
build=${ARBEX_CLANG_BUILD:-build-clang}
mkdir -p "$build"

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DARBEX_WERROR=ON -DARBEX_TESTS=ON -DARBEX_GUI=OFF -DARBEX_BENCH=OFF \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j2
cd "$build"
ctest -j2 --output-on-failure --no-tests=error
