#!/usr/bin/env bash
# Runs each fuzz target for a bounded time (default 30 s) on its corpus in
# fuzz/corpus/, which keeps what the run finds. Exits non-zero on a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target CommandLineFuzzer ResourceScriptFuzzer -j"$(nproc)"
for target in CommandLineFuzzer:command-line ResourceScriptFuzzer:resource-script; do
  fuzzer=${target%%:*}
  corpus=fuzz/corpus/${target#*:}
  echo "=== $fuzzer for ${seconds}s on $corpus"
  build/fuzz/fuzz/$fuzzer -max_total_time="$seconds" -timeout=10 -max_len=4096 \
    -artifact_prefix=build/fuzz/"$fuzzer"- "$corpus" 2>&1 | tail -3
done
