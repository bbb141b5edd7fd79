#!/usr/bin/env bash
# Installs what the tests need (Debian packages, when missing) and runs every
# test. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make libgtest-dev python3 \
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb xdotool icoutils zenity \
  clang libclang-rt-dev valgrind

passed=0
failed=0
step() {
  echo "=== $*"
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "=== FAILED: $*"
    failed=$((failed + 1))
  fi
}

step cmake --preset host -DBUILD_TESTING=ON
step cmake --build --preset host -j"$(nproc)"
step ctest --preset host

# Every host test again under AddressSanitizer and UndefinedBehaviorSanitizer.
step cmake --preset asan
step cmake --build --preset asan -j"$(nproc)"
step ctest --preset asan

# The fuzz targets, for a bounded time each.
step bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

# The Windows program, 64-bit (run under Wine) and 32-bit (built only).
step cmake --preset windows-x64
step cmake --build --preset windows-x64 -j"$(nproc)"
step ctest --preset windows-x64
step cmake --preset windows-x86
step cmake --build --preset windows-x86 -j"$(nproc)"

echo
echo "steps: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
