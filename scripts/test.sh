#!/usr/bin/env bash
# Installs what the tests need (Debian packages, when missing) and runs every
# test. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make libgtest-dev python3

status=0
step() {
  echo "=== $*"
  "$@" || { echo "=== FAILED: $*"; status=1; }
}

step cmake --preset host -DBUILD_TESTING=ON
step cmake --build --preset host -j"$(nproc)"
step ctest --preset host

exit $status
