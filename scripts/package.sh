#!/usr/bin/env bash
# Builds the Debian package arbex_<version>_<arch>.deb, installed under /usr,
# and, when the build has the Python module, python3-arbex_<version>_<arch>.deb,
# in a build folder (build-package/ unless one is given: CI gives
# build-tests/ to package the build it tested) and prints its path. The
# package's programs are built with Debian's hardening flags (ARBEX_HARDENING:
# dpkg-buildflags with hardening=+all); a folder keeps the option, so a given
# folder is rebuilt with them once and its later builds and tests are of the
# hardened programs.
#
#   scripts/package.sh [BUILD-FOLDER]
# Prints the path of python3-arbex's package, if any, and then arbex's.
#
#   sudo apt install ./build-package/arbex_*.deb ./build-package/python3-arbex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

bash scripts/install-deps.sh
if [ -f "$build/CMakeCache.txt" ]; then
  # Keep the folder's own options; only the prefix and the hardening are the package's.
  cmake -S . -B "$build" -DCMAKE_INSTALL_PREFIX=/usr -DARBEX_HARDENING=ON > /dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DARBEX_HARDENING=ON -DARBEX_TESTS=OFF -DARBEX_BENCH=OFF > /dev/null
fi
cmake --build "$build" -j2
rm -f "$build"/arbex_*.deb "$build"/python3-arbex_*.deb
if ! (cd "$build" && cpack -G DEB > cpack.log 2>&1); then
  cat "$build/cpack.log" >&2
  exit 1
fi
if ls "$build"/python3-arbex_*.deb > /dev/null 2>&1; then ls "$PWD/$build"/python3-arbex_*.deb; fi
ls "$PWD/$build"/arbex_*.deb
