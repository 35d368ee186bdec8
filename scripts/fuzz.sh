#!/usr/bin/env bash
# Builds the fuzz targets of the outside-file readers (data packs, catalogue,
# status files, the file of writes kept at an end, version files) with clang in build-fuzz, under the address and
# undefined-behaviour sanitizers, and runs each one for a short time
# (FUZZ_SECONDS, 20 by default). Fails when a target crashes, leaks, hangs or
# meets undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-20}"
build=build-fuzz
export QT_QPA_PLATFORM=offscreen
# Undefined behaviour ends the run like a crash, and says where it happened.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSALY_FUZZ=ON -DTESSALY_SANITIZE=ON -DTESSALY_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -Wno-undefined-bool-conversion" >/dev/null
cmake --build "$build" -j "${TESSALY_JOBS:-$(nproc)}" --target fuzz_pack fuzz_catalogue fuzz_status fuzz_kept_writes fuzz_version fuzz_seeds

corpus="$build/fuzz-corpus"
for reader in pack catalogue status kept_writes version; do
  mkdir -p "$corpus/$reader"
  if [ -d "fuzz/seeds/$reader" ]; then cp fuzz/seeds/"$reader"/* "$corpus/$reader/"; fi
done
"$build/fuzz/fuzz_seeds" "$corpus/pack"

status=0
for reader in pack catalogue status kept_writes version; do
  log="$build/fuzz-$reader.log"
  if "$build/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -dict="fuzz/$reader.dict" -artifact_prefix="$build/fuzz-$reader-" \
       "$corpus/$reader" >"$log" 2>&1; then
    echo "fuzz_$reader: $(grep -E '^#[0-9]+.*DONE' "$log" | tail -1 || true)"
  else
    echo "fuzz_$reader FAILED; the end of $log:"
    tail -40 "$log"
    status=1
  fi
done
exit $status
