#!/usr/bin/env bash
# Builds the Debian package from a build folder (build-tests/ unless one is
# given), installs it on this machine with apt as a user would, and runs the
# installed programs from their installed paths, in a scratch folder so that
# nothing comes from the source tree. Installs again over the same version,
# so the check can run any number of times. Needs root or sudo.
#
#   scripts/check_package.sh [BUILD-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tests}
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

started=$SECONDS
built=$(scripts/package.sh "$build")
deb=$(tail -n 1 <<< "$built")
# python3-arbex's, when the build has the Python module.
python_deb=$(grep '/python3-arbex_[^/]*\.deb$' <<< "$built" || true)
echo "Built $deb ($(du -k "$deb" | cut -f 1) KiB) in $((SECONDS - started)) s"
if [ -n "$python_deb" ]; then echo "Built $python_deb ($(du -k "$python_deb" | cut -f 1) KiB)"; fi

started=$SECONDS
export DEBIAN_FRONTEND=noninteractive
install_package() {
  "${as_root[@]}" apt-get install -y -qq --reinstall --allow-downgrades "$deb" ${python_deb:+"$python_deb"} > /dev/null
}
if ! install_package; then
  # The package lists may be too old to find a library it needs.
  "${as_root[@]}" apt-get update -qq
  install_package
fi
echo "Installed $(dpkg-query -W -f='${Package} ${Version}' arbex) in $((SECONDS - started)) s"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir -p home runtime
chmod 700 runtime
share=/usr/share/arbex
failed=()
check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@" > "$scratch/last.out" 2>&1; then
    echo "ok: $description"
  else
    echo "FAILED: $description"
    sed 's/^/    /' "$scratch/last.out" | tail -n 20
    failed+=("$description")
  fi
}

# lintian judges the package file as Debian's archive would; any error or
# warning fails the check (the package needs no override).
lintian_clean() {
  lintian --fail-on error,warning "$1" 2>&1 | grep -v '^running with root privileges is not recommended!$' |
    tee "$scratch/lintian.out"
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
for package in "$deb" $python_deb; do
  check "lintian finds no error or warning in $(basename "$package")" lintian_clean "$package"
  sed 's/^/    lintian: /' "$scratch/lintian.out"
done

expect_version() { [ "$(dpkg-query -W -f='${Version}' arbex)" = "$(dpkg-deb -f "$deb" Version)" ]; }
check "the installed version is the package's" expect_version

# The output is taken whole before it is read: a reader that stops early
# (head, grep -q) would end the writer with SIGPIPE, failing under pipefail.
batch_help() {
  local text
  text=$(/usr/bin/arbex-batch --help) && [[ "$text" == "Usage: arbex-batch"* ]]
}
check "/usr/bin/arbex-batch --help" batch_help

run_inventory() {
  /usr/bin/arbex-batch --inventory $share/examples/small_inventory.csv --volume ob --top-diameter 4 \
    --project 10 --csv tables.csv --summary-csv summary.csv &&
    [ -s tables.csv ] && [ -s summary.csv ]
}
check "the installed example inventory runs into non-empty table and summary files" run_inventory

non_empty() { [ -s "$1" ]; }
check "the PDF manual is installed" non_empty $share/arbex-manual.pdf
check "the manual's chapters are installed" non_empty $share/manual/index.md

man_page() {
  local text
  text=$(MANWIDTH=80 man "$1") && grep -q "^NAME" <<< "$text" && grep -q "^EXIT STATUS" <<< "$text" &&
    [ "$(man -w "$1")" = "/usr/share/man/man1/$1.1.gz" ]
}
check "man arbex-batch" man_page arbex-batch
check "man arbex" man_page arbex

check "the desktop entry is valid" desktop-file-validate /usr/share/applications/arbex.desktop
# Debian's triggers run update-mime-database and update-desktop-database.
check "the session file type is in the MIME database" non_empty /usr/share/mime/application/x-arbex-session.xml
opens_sessions() { grep -q '^application/x-arbex-session=.*arbex.desktop' /usr/share/applications/mimeinfo.cache; }
check "the desktop opens sessions with ARBEX" opens_sessions
check "the icon is in the hicolor theme" non_empty /usr/share/icons/hicolor/scalable/apps/arbex.svg

run_arbex() {
  HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen timeout "$@"
}
finds_manual() {
  run_arbex 10 /usr/bin/arbex --help > help.txt || { cat help.txt; return 1; }
  local last
  last=$(tail -n 1 help.txt)
  [[ "$last" == "Manual: /"* ]] && [ "$(realpath -m "${last#Manual: }")" = "$share/manual/index.md" ] ||
    { cat help.txt; return 1; }
}
check "/usr/bin/arbex --help names the installed manual" finds_manual
keeps_running() {
  local status=0
  run_arbex 5 /usr/bin/arbex || status=$?
  [ "$status" -eq 124 ] || { echo "arbex ended with status $status before the timeout"; return 1; }
}
check "/usr/bin/arbex starts offscreen and keeps running" keeps_running

# The Python module from Debian's path, in the scratch folder: not the
# source tree's or the build's.
python_module() {
  env -u PYTHONPATH /usr/bin/python3 - <<'PYTHON'
import arbex

assert arbex.__file__ == "/usr/lib/python3/dist-packages/arbex/__init__.py", arbex.__file__
summary, tables = arbex.run_inventory("/usr/share/arbex/examples/small_inventory.csv", volume="ob",
                                      top_diameter=4, project=10)
assert len(summary) > 0 and len(tables) > 0 and set(summary["status"]) == {"ok"}, summary
PYTHON
}
if [ -n "$python_deb" ]; then
  check "python3 imports arbex from Debian's path and runs the example inventory" python_module
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "Package check: ${#failed[@]} check(s) failed"
  exit 1
fi
echo "Package check: every check of the installed package holds"
