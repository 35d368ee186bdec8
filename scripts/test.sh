#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless: every test, then
# the question engine and the course data under the address and leak
# sanitizers, then a short fuzzing run of every reader of outside files.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
export QT_MEDIA_BACKEND=gstreamer
jobs="$(nproc)"

bash scripts/build.sh
ctest --preset default -j "$jobs"

echo "== sanitizers: question engine and course data"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target engine_tests data_tests
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
build-asan/tests/engine/engine_tests --gtest_brief=1
build-asan/tests/data/data_tests --gtest_brief=1

echo "== fuzzing the readers of outside files"
FUZZ_SECONDS="${FUZZ_SECONDS:-15}" bash scripts/fuzz.sh
