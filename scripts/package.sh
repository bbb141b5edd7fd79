#!/usr/bin/env bash
# Makes a release of a game: every package into build/packages/: the Linux
# game-folder .tar.gz, the .deb, and the Windows .zip and installer (.exe),
# named and worded from the game file. See --help.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: bash scripts/package.sh [--game FILE] [--dry-run] [--require-signing] [-DNAME=VALUE...]

Makes the game's packages into build/packages/: the Linux .tar.gz and .deb,
the Windows .zip and installer, for each system the game file gives a
command for. They replace the last packages only when every one was made.

  --game FILE          the studio's game file (JSON; see res/game.schema.json
                       and the README's "Ship your game"); without it, the
                       example game Quorvane (examples/quorvane/game.json)
  --dry-run            check the game file and print what each package will
                       be (name, version, the game's folder, the launcher's
                       texts, signed or not); build nothing
  --require-signing    fail rather than make unsigned Windows packages
  -DNAME=VALUE         passed to every configure step, for instance
                         -DQUORVANE_WINDOWS_GAME_DIR=<folder>
                         -DQUORVANE_LINUX_GAME_DIR=<folder>
                         -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>
  -h, --help           print this and do nothing else

Every date the packages record (the .deb's changelog, AppStream's release,
the signatures' time, the archives' file times) is SOURCE_DATE_EPOCH when it
is set, else the game file's "released", else the launcher's last commit;
the dry run says which. The same sources, game and date give the same
packages. A second run reuses the build folders
(build/package-*), so a new version or text takes seconds. Installs what it
needs (Debian packages) when missing.
USAGE
}

game=""
dry_run=false
definitions=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) usage; exit 0 ;;
    --game) [ $# -ge 2 ] || { echo "package.sh: --game needs a file" >&2; exit 2; }
            game=$2; shift ;;
    --game=*) game=${1#--game=} ;;
    --dry-run) dry_run=true ;;
    --require-signing) definitions+=(-DQUORVANE_REQUIRE_SIGNING=ON) ;;
    -D?*) definitions+=("$1") ;;
    *) echo "package.sh: unknown option \"$1\" (see --help); nothing was changed" >&2
       exit 2 ;;
  esac
  shift
done
if [ -n "$game" ]; then
  [ -f "$game" ] || { echo "package.sh: the game file \"$game\" does not exist" >&2; exit 2; }
  game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
  definitions+=("-DQUORVANE_GAME_FILE=$game")
fi

cd "$(dirname "$0")/.."
root=$PWD
source scripts/ensure-packages.sh
ensure_packages cmake g++ make git nlohmann-json3-dev dpkg-dev g++-mingw-w64-x86-64 \
  osslsigncode openssl nsis imagemagick icoutils

# Two runs in one checkout share the build folders, the logs and the staging
# folder, and would mix two games' packages: a second run waits for the
# first, the dry run too (it writes the logs). The lock is held until this
# script, and whatever it started, has ended.
mkdir -p build
exec {lock}> build/package.lock
if ! flock -n "$lock"; then
  echo "package.sh: another package.sh run is making packages in this checkout; waiting for it to end" >&2
  flock "$lock"
fi

logs=build/package-logs
mkdir -p "$logs"
# The game file first: a fault in it stops here, before anything is built or
# replaced. Relative -D paths are taken from where the script was started.
if ! cmake "${definitions[@]}" -DGAME_FILE="$game" -DTOOLS="$root/build/tools" \
     -DPLAN="$root/$logs/plan" -P cmake/PackagePlan.cmake > "$logs/plan.log" 2>&1; then
  cat "$logs/plan.log" >&2
  echo "package.sh: stopped before building anything; nothing was changed" >&2
  exit 1
fi
if $dry_run; then
  sed -e 's/^-- //' "$logs/plan.log"
  exit 0
fi

# The packages' date, which the plan worked out (SOURCE_DATE_EPOCH, else the
# game's release, else the last commit), for every step that records one.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(cat "$logs/plan.epoch")

presets=()
grep -qx linux "$logs/plan" && presets+=(package-linux package-deb)
grep -qx windows "$logs/plan" && presets+=(package-windows)
declare -A what=([package-linux]="the Linux launcher and the game folder (.tar.gz)"
                 [package-deb]="the Debian package (.deb)"
                 [package-windows]="the Windows launcher, ZIP and installer (.exe)")

staging=build/packages.staging
rm -rf "$staging"
step=0
for preset in "${presets[@]}"; do
  step=$((step + 1))
  echo "$step of ${#presets[@]}: ${what[$preset]}"
  log=$logs/$preset.log
  extra=()
  if [ "$preset" = package-deb ]; then
    # The .tar.gz's launcher, built once: the same game file, the same program.
    extra+=("-DQUORVANE_LAUNCHER_PROGRAM=$(cat build/package-linux/LauncherPath.txt)")
  fi
  # A folder configured with other options starts from a fresh cache, so that
  # no earlier -D lingers; with the same ones, it is only brought up to date.
  arguments=$(printf '%s\n' "${definitions[@]}" "${extra[@]}")
  if [ "$(cat "build/$preset/package-arguments" 2>/dev/null)" != "$arguments" ]; then
    rm -f "build/$preset/CMakeCache.txt"
  fi
  if ! { cmake --preset "$preset" "${definitions[@]}" "${extra[@]}" &&
         printf '%s' "$arguments" > "build/$preset/package-arguments" &&
         cmake --build --preset "$preset" -j"$(nproc)" &&
         cpack --preset "$preset" -B "$root/$staging"; } > "$log" 2>&1; then
    rm -f "build/$preset/package-arguments"
    grep -E "Error|error:|FATAL|Refusing" -A6 "$log" | head -40 >&2 || true
    echo "package.sh: $step of ${#presets[@]} (${what[$preset]}) failed; the whole output is in $log." >&2
    echo "package.sh: the last packages in build/packages/ are as they were." >&2
    exit 1
  fi
done
rm -rf "$staging/_CPack_Packages"

# Every package was made: they replace the last ones together.
rm -rf build/packages
mv "$staging" build/packages

signer=$(cat build/package-windows/Signer.txt 2>/dev/null || echo unsigned)
echo
printf '%-50s %10s  %-64s  %s\n' package bytes SHA-256 signature
for file in build/packages/*; do
  name=$(basename "$file")
  case $name in *.sha256) continue ;; esac
  case $name in
    *.zip) signature="launcher $signer" ;;
    *.exe) signature="installer, uninstaller and launcher $signer" ;;
    *) signature="unsigned (no code signing on Linux)" ;;
  esac
  printf '%-50s %10s  %-64s  %s\n' "$name" "$(stat -c %s "$file")" \
    "$(sha256sum "$file" | cut -d' ' -f1)" "$signature"
done
