#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless; then the tests
# that link no window toolkit and the question engine under the address, leak
# and undefined-behaviour sanitizers (undefined behaviour fatal), the course
# data and the database under the thread sanitizer, and a short fuzzing run
# of every reader of outside files. Any sanitizer finding fails the run. The
# whole suite under every sanitizer is scripts/sanitize.sh: it does not fit
# the test command's time on two cores. Each stage prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-env.sh

# The sanitizers' options for the binaries run here by hand: the same as the
# sanitizer presets' (CMakePresets.json).
sanitizer_options() {
  python3 - "$1" <<'PY'
import json, shlex, sys
presets = json.load(open("CMakePresets.json"))
env = next(p for p in presets["testPresets"] if p["name"] == sys.argv[1])["environment"]
for name, value in env.items():
    print("export %s=%s" % (name, shlex.quote(value.replace("${sourceDir}", "."))))
PY
}

stage "build"
bash scripts/build.sh
stage "every test"
ctest --preset default -j "$jobs"

stage "the question engine and the tests without windows under the address, leak and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target "${asan_tests[@]##*/}"
(
  eval "$(sanitizer_options asan)"
  for t in "${asan_tests[@]}"; do build-asan/tests/$t --gtest_brief=1; done
)

stage "the course data and the database under the thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target "${tsan_tests[@]##*/}"
(
  eval "$(sanitizer_options tsan)"
  for t in "${tsan_tests[@]}"; do build-tsan/tests/$t --gtest_brief=1; done
)

stage "fuzzing the readers of outside files"
FUZZ_SECONDS="${FUZZ_SECONDS:-15}" bash scripts/fuzz.sh
stage ""
check_nothing_left
echo "== all stages: ${SECONDS} s"
