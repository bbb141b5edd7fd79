#!/usr/bin/env bash
# Times the test command as CI runs it: in a fresh clone of this checkout's
# HEAD under build/bench-tests/, from nothing built, and prints the time of
# each step and of the whole (the packages it installs are installed once
# per machine, and are not counted on a machine that has them).
#
#   bash bench/test-steps.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$PWD/build/bench-tests
rm -rf "$work"
git clone -q . "$work"
start=$SECONDS
bash "$work/scripts/test.sh" > "$work.log" 2>&1 || echo "(the run failed: see $work.log)"
sed -n '/^=== time of each step:/,$p' "$work.log"
echo "whole: $((SECONDS - start)) s"
