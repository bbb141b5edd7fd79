#!/usr/bin/env bash
# Builds the Linux launcher (preset release) and runs it as a player would:
# in build/demo/, beside a stand-in game called Quorvane that says it has
# started.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make nlohmann-json3-dev

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"

demo=build/demo
mkdir -p "$demo"
cp build/release/QuorvaneLauncher "$demo"/
cat > "$demo"/Quorvane <<'GAME'
#!/bin/sh
echo "*** Quorvane has started (command: $0 $*, folder: $(pwd), session: $(ps -o sid= -p $$)) ***"
GAME
chmod +x "$demo"/Quorvane

echo "Running $demo/QuorvaneLauncher in $demo/ ..."
cd "$demo"
code=0
./QuorvaneLauncher || code=$?
echo "The launcher exited with code $code."
# The game runs on its own; its line may follow the launcher's.
