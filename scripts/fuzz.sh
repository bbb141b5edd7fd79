#!/usr/bin/env bash
# Runs the fuzz target for a bounded time (default 30 s), starting from the
# seeds in fuzz/corpus/command-line. What it finds is kept under build/fuzz/,
# never in the checkout. Exits non-zero on a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target CommandLineFuzzer -j"$(nproc)"
found=build/fuzz/corpus/command-line
mkdir -p "$found"
echo "=== CommandLineFuzzer for ${seconds}s, seeds fuzz/corpus/command-line, new inputs in $found"
# libFuzzer writes new inputs into the first corpus folder only.
build/fuzz/fuzz/CommandLineFuzzer -max_total_time="$seconds" -timeout=10 -max_len=4096 \
  -artifact_prefix=build/fuzz/CommandLineFuzzer- "$found" fuzz/corpus/command-line 2>&1 | tail -3
