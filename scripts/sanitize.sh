#!/usr/bin/env bash
# The whole sanitizer run: builds everything once, with clang under the
# address, leak and undefined-behaviour sanitizers, and runs the whole test
# suite headless on that build; then builds the tests that run threads under
# the thread sanitizer and runs them; then a short fuzzing run of every reader
# of outside files. Any sanitizer finding fails the run: undefined behaviour
# stops the test like a crash. The sanitizer options live in the presets
# (CMakePresets.json). Each stage prints how long it took. The leak checker
# does not follow the dynamic thread-local blocks of loaded libraries
# (intercept_tls_get_addr=0): with them it read a bogus range at exit and
# its own tracer crashed, failing a test that had passed (a picture decoded
# by the toolkit's image plugin). It takes about an
# hour on two cores, so the test command (scripts/test.sh) runs only a part of
# it; run this one before a release and after a change to threads or memory.
#
#   scripts/sanitize.sh                       the whole run
#   scripts/sanitize.sh --after-test-command  the rest of it, right after the
#       test command in the same tree (as CI does): the binaries the test
#       command ran under each sanitizer and the fuzzing are left out, and the
#       sanitizer builds go on from the parts the test command built
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-env.sh

after_test_command=0
case "${1:-}" in
  "") ;;
  --after-test-command) after_test_command=1 ;;
  *) echo "usage: $0 [--after-test-command]" >&2; exit 2 ;;
esac

# The label pattern of the tests of the given binaries (each test carries its
# binary's name as a label).
labels_of() {
  local names=("${@##*/}")
  local IFS="|"
  echo "^(${names[*]})\$"
}
asan_skip=()
tsan_skip=()
if [ "$after_test_command" = 1 ]; then
  asan_skip=(--label-exclude "$(labels_of "${asan_tests[@]}")")
  tsan_skip=(--label-exclude "$(labels_of "${tsan_tests[@]}")")
fi

bash scripts/setup.sh

stage "build under the address, leak and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
stage "every test under the address, leak and undefined-behaviour sanitizers"
ctest --preset asan -j "$jobs" "${asan_skip[@]}"

stage "build of the tests that run threads under the thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
stage "the tests that run threads under the thread sanitizer"
ctest --preset tsan -j "$jobs" "${tsan_skip[@]}"

if [ "$after_test_command" = 0 ]; then
  stage "fuzzing the readers of outside files"
  FUZZ_SECONDS="${FUZZ_SECONDS:-15}" bash scripts/fuzz.sh
fi
stage ""
check_nothing_left
echo "== all stages: ${SECONDS} s"
