#!/usr/bin/env bash
# Times scripts/package.sh as a studio meets it, in a copy of the sources
# under build/bench-package/: a first run that configures and builds its
# three folders from nothing, then a run after the game file's version
# changed, which reuses them. Uses examples/etoile with stand-in programs.
#
#   bash bench/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/bench-package
rm -rf "$work"
mkdir -p "$work/studio/windows/Binaries/Win64" "$work/studio/linux/bin" "$work/launcher"
cp -r CMakeLists.txt CMakePresets.json cmake examples res scripts src tools "$work/launcher/"
cp examples/etoile/game.json examples/etoile/etoile.png "$work/studio/"
# Stand-ins: any Linux program, and any Windows one.
cp /bin/true "$work/studio/linux/bin/etoile-tactics"
printf 'MZ' > "$work/studio/windows/Binaries/Win64/Etoile Tactics.exe"

run() {
  local start end
  start=$EPOCHREALTIME
  bash "$work/launcher/scripts/package.sh" --game "$work/studio/game.json" >/dev/null
  end=$EPOCHREALTIME
  echo "$1: $(python3 -c "print(round($end - $start, 1))") s"
}
run "first run, three folders from nothing"
sed -i 's/"version": "[^"]*"/"version": "2.1.1"/' "$work/studio/game.json"
run "after a new version"
sed -i 's/"summary": "[^"]*"/"summary": "Tactics among the stars"/' "$work/studio/game.json"
run "after a new text"
