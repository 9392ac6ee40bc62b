#!/usr/bin/env bash
# Every C++ file of the repository is formatted as .clang-format says. The
# check is clang-format 14's, Debian 12's: other major versions lay out some
# code differently, so they are refused instead of reporting files that
# version 14 finds well formatted.
set -euo pipefail
source "$(dirname "$0")/ci_common.sh" "Format" \
    "every C++ file against .clang-format (clang-format --dry-run --Werror)"
bash scripts/install-deps.sh clang-format

version=$(clang-format --version)
major=$(sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' <<<"$version")
if [ "$major" != 14 ]; then
    echo "This check needs clang-format 14 (Debian 12's); found: $version" >&2
    exit 2
fi
# The files git knows and the new ones it does not ignore (no build folder).
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "No C++ file found" >&2; exit 2; }
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} C++ files are formatted as .clang-format says"
