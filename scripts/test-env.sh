# What the test scripts share (sourced, not run): the headless settings, the
# number of jobs (one a core, or TESSALY_JOBS on a machine others share), and
# `stage NAME`, which ends the stage before it with its time and starts the
# next (an empty name only ends the last).
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
export QT_MEDIA_BACKEND=gstreamer
jobs="${TESSALY_JOBS:-$(nproc)}"

# A temporary folder of the run's own, gone with the run however it ends: a
# test that leaves something in it (a folder its binary meant to remove at
# its end, say) fails the run at `check_nothing_left`, before a machine's
# disk fills with them.
run_temp="$(mktemp -d "${TMPDIR:-/tmp}/tessaly-run.XXXXXX")"
# The runtime folder a desktop session gives its programs (mktemp makes it
# private): without one, the toolkit and the sound client make theirs in the
# temporary folder, and on a machine with no session (CI) they would stay there.
run_runtime="$(mktemp -d "${TMPDIR:-/tmp}/tessaly-runtime.XXXXXX")"
trap 'rm -rf "$run_temp" "$run_runtime"' EXIT
export TMPDIR="$run_temp"
export XDG_RUNTIME_DIR="$run_runtime"
check_nothing_left() {
  local left
  left="$(ls -A "$run_temp")"
  if [ -n "$left" ]; then
    echo "== the tests left these in their temporary folder:" >&2
    echo "$left" | head -20 >&2
    exit 1
  fi
}

# The test binaries the test command (scripts/test.sh) runs under the address,
# leak and undefined-behaviour sanitizers, and those it runs under the thread
# sanitizer (paths under the build's tests folder). The whole sanitizer run
# leaves them out when it follows the test command (scripts/sanitize.sh
# --after-test-command).
asan_tests=(engine/engine_tests data/data_tests platform/platform_load_tests platform/platform_text_tests platform/platform_db_tests)
tsan_tests=(data/data_tests platform/platform_db_tests)

stage_start=$SECONDS
stage_name=""
stage() {
  if [ -n "$stage_name" ]; then
    echo "== $stage_name: $((SECONDS - stage_start)) s"
  fi
  stage_name="$1"
  stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}
