#!/usr/bin/env bash
# Runs each fuzz target for a bounded time (default 30 s each), starting
# from its seeds in fuzz/corpus/. What it finds is kept under build/fuzz/,
# never in the checkout. Installs what it needs (Debian packages) when
# missing. Exits non-zero on a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake make clang libclang-rt-dev
seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
# Each target from its seeds in fuzz/corpus/<name>; libFuzzer writes new
# inputs into the first corpus folder only, which lies under build/. The
# targets run side by side, each for the same time, and each one's output
# is shown when all have ended.
targets=(CommandLineFuzzer:command-line DialogTextFuzzer:dialog-text PeImageFuzzer:pe-image
         GameFileFuzzer:game-file)
pids=()
for target in "${targets[@]}"; do
  fuzzer=${target%%:*}
  corpus=${target#*:}
  found=build/fuzz/corpus/$corpus
  mkdir -p "$found"
  build/fuzz/fuzz/$fuzzer -max_total_time="$seconds" -timeout=10 -max_len=4096 \
    -artifact_prefix=build/fuzz/$fuzzer- "$found" fuzz/corpus/$corpus \
    > "build/fuzz/$fuzzer.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  fuzzer=${targets[$i]%%:*}
  corpus=${targets[$i]#*:}
  status=0
  wait "${pids[$i]}" || status=$?
  echo "=== $fuzzer for ${seconds}s, seeds fuzz/corpus/$corpus, new inputs in build/fuzz/corpus/$corpus"
  tail -3 "build/fuzz/$fuzzer.log"
  if [ "$status" -ne 0 ]; then
    echo "=== $fuzzer found a fault (exit $status): the input is in build/fuzz/$fuzzer-*, the whole output in build/fuzz/$fuzzer.log"
    failed=1
  fi
done
exit "$failed"
