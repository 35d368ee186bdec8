#!/usr/bin/env bash
# The whole sanitizer run: builds everything once, with clang under the
# address, leak and undefined-behaviour sanitizers, and runs the whole test
# suite headless on that build; then builds the tests that run threads under
# the thread sanitizer and runs them; then a short fuzzing run of every reader
# of outside files. Any sanitizer finding fails the run: undefined behaviour
# stops the test like a crash. The sanitizer options live in the presets
# (CMakePresets.json). Each stage prints how long it took. It takes about an
# hour on two cores, so the test command (scripts/test.sh) runs only a part of
# it; run this one before a release and after a change to threads or memory.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-env.sh

bash scripts/setup.sh

stage "build under the address, leak and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
stage "every test under the address, leak and undefined-behaviour sanitizers"
ctest --preset asan -j "$jobs"

stage "build of the tests that run threads under the thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
stage "the tests that run threads under the thread sanitizer"
ctest --preset tsan -j "$jobs"

stage "fuzzing the readers of outside files"
FUZZ_SECONDS="${FUZZ_SECONDS:-15}" bash scripts/fuzz.sh
stage ""
echo "== all stages: ${SECONDS} s"
