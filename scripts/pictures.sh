#!/usr/bin/env bash
# Takes the pictures of the error box that the README shows, from the real
# dialog tools on a private Xvfb display: zenity, kdialog and xmessage with
# the Linux launcher (zenity in Chinese and in Russian too), and the Windows
# launcher under Wine, also for a game whose Visual C++ runtime is missing.
# Run it again after
# the texts change; it writes docs/boxes/*.png. Installs what it needs
# (Debian packages) when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake gcc g++ make python3 g++-mingw-w64-x86-64 wine64 xvfb xdotool imagemagick \
  zenity kdialog x11-utils xfonts-base fonts-noto-cjk
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
cmake --preset windows-x64 >/dev/null
cmake --build --preset windows-x64 -j"$(nproc)" --target QuorvaneLauncher PressOk \
  StandInGameWith_vcruntime140
PYTHONPATH=tests PYTHONDONTWRITEBYTECODE=1 python3 scripts/pictures.py
