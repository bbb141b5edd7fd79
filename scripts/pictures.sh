#!/usr/bin/env bash
# Takes the pictures of the error box that the README shows, from the real
# dialog tools on a private Xvfb display: zenity, kdialog and xmessage with
# the Linux launcher (zenity in Chinese and in Russian too), and the Windows
# launcher under Wine, also for a game whose Visual C++ runtime is missing.
# Run it again after
# the texts change; it writes docs/boxes/*.png. Installs what it needs
# (Debian packages) when missing.
#
# With --game FILE [--languages en,de,ja], a studio's preview instead: the
# launchers built from its game file show the main boxes (the game missing,
# the game stopped as it started) with its title and command, from zenity
# and under Wine, in each language named (English when none), into
# build/pictures/.
set -euo pipefail
game=""
languages=en
while [ $# -gt 0 ]; do
  case $1 in
    --game) game=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift ;;
    --languages) languages=$2; shift ;;
    *) echo "pictures.sh: unknown option \"$1\"; use --game FILE [--languages en,de,...]" >&2
       exit 2 ;;
  esac
  shift
done
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake gcc g++ make nlohmann-json3-dev python3 g++-mingw-w64-x86-64 wine64 xvfb xdotool imagemagick \
  zenity kdialog x11-utils xfonts-base fonts-noto-cjk icoutils
if [ -n "$game" ]; then
  cmake --preset release -B build/preview-linux -DQUORVANE_GAME_FILE="$game" >/dev/null
  cmake --build build/preview-linux -j"$(nproc)" --target QuorvaneLauncher
  cmake --preset windows-x64 -B build/preview-windows \
    -DQUORVANE_GAME_FILE="$game" >/dev/null
  cmake --build build/preview-windows -j"$(nproc)" --target QuorvaneLauncher PressOk
  PYTHONPATH=tests PYTHONDONTWRITEBYTECODE=1 exec python3 scripts/preview.py "$game" \
    "$languages" build/preview-linux build/preview-windows
fi
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
cmake --preset windows-x64 >/dev/null
cmake --build --preset windows-x64 -j"$(nproc)" --target QuorvaneLauncher PressOk \
  StandInGameWith_vcruntime140
PYTHONPATH=tests PYTHONDONTWRITEBYTECODE=1 python3 scripts/pictures.py
