#!/usr/bin/env bash
# Builds the Linux launcher and runs it as a player would: in demo/, beside a
# stand-in game called Quorvane that says it has started.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make

cmake --preset host -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset host --target QuorvaneLauncher -j"$(nproc)"

mkdir -p demo
cp build/host/QuorvaneLauncher demo/
cat > demo/Quorvane <<'GAME'
#!/bin/sh
echo "*** Quorvane has started (command: $0 $*, folder: $(pwd)) ***"
GAME
chmod +x demo/Quorvane

echo "Running demo/QuorvaneLauncher in demo/ ..."
cd demo
./QuorvaneLauncher
echo "The launcher exited with code $?."
sleep 0.5  # the game runs on its own; give it a moment to print
