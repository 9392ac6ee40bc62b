#!/usr/bin/env bash
# Installs the Debian packages that building and testing ARBEX need.
# Does nothing when they are all there; uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  # Qt Charts' CMake files need the OpenGL module's, which its package does not pull in.
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  fonts-liberation
  # pdftotext reads the PDF manual and printed pages back in the tests; man
  # formats the manual page in its test.
  poppler-utils man-db
  # The Debian package (scripts/package.sh): dpkg-shlibdeps finds the
  # packages of the libraries the programs link and dpkg-buildflags Debian's
  # hardening flags; scripts/check_package.sh checks the package with
  # lintian and validates the installed desktop entry.
  dpkg-dev lintian desktop-file-utils
  locales
  libx11-dev xvfb xauth
  # /usr/bin/time of the inventory benchmark.
  time
  # Inventories and results in SQLite databases, through SQLiteCpp.
  libsqlite3-dev libsqlitecpp-dev
  # The Python module (python/) and its tests, for Debian's /usr/bin/python3:
  # pybind11 builds it; pandas, Dask and distributed are what it returns and
  # runs inventories on; pytest runs its tests; the manual's example plots
  # with matplotlib.
  python3-dev pybind11-dev python3-pandas python3-dask python3-distributed python3-pytest
  python3-matplotlib
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale tests (tests/support/decimal_comma_locale.h) format, parse and
# run whole batch runs under a decimal-comma locale and expect the bytes of the
# "C" locale. Without root they compile this locale into a temporary folder
# themselves, from the locales package's definitions.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
