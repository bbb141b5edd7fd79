#!/usr/bin/env bash
# Installs what the tests need (Debian packages, when missing) and runs every
# test. Exits non-zero when anything fails, or when the run has changed a
# file of the checkout outside build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make nlohmann-json3-dev libgtest-dev python3 python3-jsonschema git \
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb xdotool icoutils \
  zenity kdialog x11-utils xfonts-base imagemagick tesseract-ocr tesseract-ocr-eng \
  tesseract-ocr-chi-sim tesseract-ocr-rus tesseract-ocr-deu fonts-noto-cjk \
  clang libclang-rt-dev valgrind \
  dpkg-dev lintian desktop-file-utils appstream osslsigncode openssl libglib2.0-bin \
  python3-gi gir1.2-glib-2.0 \
  nsis p7zip-full

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export PYTHONDONTWRITEBYTECODE=1

# What the checkout looks like outside build/, to compare at the end.
checkout_state() {
  git -c core.quotePath=false status --porcelain=v1 --ignored --untracked-files=all 2>/dev/null |
    grep -Ev '^.. "?build/' || true
}
before=$(checkout_state)

passed=0
failed=0
skipped=0
# Each step's time, for bench/test-steps.sh and the README.
times=""
step() {
  echo "=== $*"
  local start=$SECONDS
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "=== FAILED: $*"
    failed=$((failed + 1))
  fi
  times+="$(printf '%5d s  %s' $((SECONDS - start)) "$*")"$'\n'
}

# Steps that wait far more than they compute (boxes, Wine, packages) run in
# lanes beside the steps that compile, each lane's steps one after another;
# a lane's output is shown once it has ended, after the steps beside it.
mkdir -p build/test-logs
lanes=()
lane() {
  local name=$1
  shift
  (
    passed=0 failed=0 times=""
    "$@"
    printf '%d %d\n%s' "$passed" "$failed" "$times" > "build/test-logs/$name.result"
  ) > "build/test-logs/$name.log" 2>&1 &
  lanes+=("$name:$!")
}
join_lanes() {
  local entry name
  for entry in "${lanes[@]}"; do
    name=${entry%%:*}
    wait "${entry#*:}" || true
    echo "=== the $name lane, run beside the steps above:"
    cat "build/test-logs/$name.log"
    if [ -f "build/test-logs/$name.result" ]; then
      read -r lane_passed lane_failed < "build/test-logs/$name.result"
      passed=$((passed + lane_passed))
      failed=$((failed + lane_failed))
      times+="$(tail -n +2 "build/test-logs/$name.result")"$'\n'
    else
      echo "=== FAILED: the $name lane left no result"
      failed=$((failed + 1))
    fi
  done
  lanes=()
}
rm -f build/test-logs/*.result

# The Linux launcher and every host test (later, all of them again under
# AddressSanitizer, UndefinedBehaviorSanitizer and libstdc++'s assertions).
# The tests run beside the Windows builds: the C++ tests and the end-to-end
# runs, then the same again as a Japanese player's machine runs them, with
# German, Russian and Chinese settings beside (a test gives the launcher the
# language it means), and the Linux layer's tests started by a relative
# path, from the build folder.
step bash -c 'cmake --preset host && cmake --build --preset host'
host_tests() {
  step ctest --preset host
  step env LANGUAGE=ja LANG=de_DE.UTF-8 LC_MESSAGES=ru_RU.UTF-8 HOST_LC_ALL=zh_CN.UTF-8 \
    ctest --preset host -E '^(valgrind|bad_inputs)$'
  step bash -c 'cd build/host && ./tests/platform_tests --gtest_brief=1'
  step python3 tests/build/test_package_script.py
  step python3 tests/build/test_escapes.py --tool build/host/tools/GameText
  step python3 tests/build/test_game_rules.py --tool build/host/tools/GameText
}
lane host host_tests

# The Windows program, 64-bit and 32-bit, each run under Wine. The 32-bit one
# needs Wine's 32-bit part, and a kernel that runs 32-bit programs; where it
# does not, it is built and its tests are skipped. Wine's 32-bit part is
# installed first, before anything runs under Wine.
wine32=no
if python3 scripts/runs-32-bit.py; then
  ensure_wine32
  wine32=yes
fi
step bash -c 'cmake --preset windows-x64 && cmake --build --preset windows-x64'
# The build checks, once the Linux and 64-bit Windows programs are there:
# both builds hold the same texts; builds are reproducible; the packages; a
# studio's own game.
lane builds step env PYTHONPATH=tests python3 tests/build/test_builds.py --host build/host \
  --windows build/windows-x64
step bash -c 'cmake --preset windows-x86 && cmake --build --preset windows-x86'
[ "$wine32" = yes ] || {
  echo "=== SKIPPED: the 32-bit Windows program under Wine: this kernel does not run 32-bit programs (a tiny one did not start)"
  skipped=$((skipped + 1))
}

# Both Windows programs under Wine.
wine_tests() {
  step ctest --preset windows-x64
  [ "$wine32" = yes ] && step ctest --preset windows-x86
  return 0
}
lane wine wine_tests

step cmake --workflow --preset asan
# The fuzz targets, for a bounded time.
step bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
step python3 tests/build/test_install_sh.py
join_lanes

after=$(checkout_state)
if [ "$before" = "$after" ]; then
  echo "=== the checkout outside build/ is as it was"
  passed=$((passed + 1))
else
  echo "=== FAILED: the run changed the checkout outside build/:"
  diff <(echo "$before") <(echo "$after") || true
  failed=$((failed + 1))
fi

echo
echo "=== time of each step:"
printf '%s' "$times"
echo "steps: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
