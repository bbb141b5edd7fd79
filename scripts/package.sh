#!/usr/bin/env bash
# Makes a release: configures, builds and packs every package into
# build/packages/: the Linux game-folder .tar.gz, the .deb, and the Windows
# .zip and installer (.exe). Any -DNAME=VALUE arguments go to every
# configure step, for instance
#   -DQUORVANE_GAME_DIR=<folder>       the game's files, beside the launcher
#   -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>
#                                      sign the Windows program, installer
#                                      and uninstaller
# With SOURCE_DATE_EPOCH set (else the last commit's time), the same sources
# give the same packages. Installs what it needs (Debian packages) when
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake g++ make git dpkg-dev g++-mingw-w64-x86-64 osslsigncode nsis
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}"

rm -rf build/packages
for preset in package-linux package-deb package-windows; do
  # A fresh configuration each time, so that no earlier -D lingers.
  rm -rf "build/$preset"
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  cpack --preset "$preset"
done
rm -rf build/packages/_CPack_Packages
ls -l build/packages
