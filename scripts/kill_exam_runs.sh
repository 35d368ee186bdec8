#!/usr/bin/env bash
# Kills the program with SIGKILL at a random moment of an examination's
# hand-in and result page, again and again, each time on a fresh program
# folder, and checks what each kill left: the study records pass SQLite's
# integrity check, the examination's result is stored whole (its row, its
# score and the paper's state agreeing) or not at all, and the next start
# works and shows that result. Prints one line per run.
#
# Run by hand after a build (not part of the suite):
#   bash scripts/kill_exam_runs.sh [runs]     (20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
bin="$PWD/build/tests/pages/exam_kill_run"
[[ -x "$bin" ]] || { echo "build first: $bin is missing" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
  QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu QT_MEDIA_BACKEND=gstreamer
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }

# Waits (bounded) until a file exists or the process has ended.
wait_for() {
  local file="$1" pid="$2" until=$(( $(now_ms) + 120000 ))
  while [[ ! -e "$file" ]] && kill -0 "$pid" 2>/dev/null && (( $(now_ms) < until )); do
    sleep 0.01
  done
  [[ -e "$file" ]]
}

# The first part of a run: the program started on a fresh folder, in a
# process group of its own (the browser's helper processes go with it).
start_run() {
  local dir="$1"
  mkdir -p "$dir/tmp"
  TMPDIR="$dir/tmp" TESSALY_KILL_DIR="$dir/program" TESSALY_KILL_MARK="$dir/mark" \
    setsid "$bin" --gtest_filter=KillRun.HandIn >"$dir/handin.log" 2>&1 &
  pid=$!
}

# One run left alone tells how long the hand-in and the result page take.
calibration="$work/calibration"
start_run "$calibration"
wait_for "$calibration/mark.handin" "$pid" || { echo "no hand-in: $calibration/handin.log" >&2; cat "$calibration/handin.log" >&2; exit 1; }
from="$(now_ms)"
wait_for "$calibration/mark.done" "$pid" || { echo "no result page" >&2; cat "$calibration/handin.log" >&2; exit 1; }
window=$(( $(now_ms) - from ))
wait "$pid" || true
echo "hand-in to the paper list again: ${window} ms; each kill falls in 0..${window} ms after the hand-in"
echo
printf '%-4s %-9s %-22s %-8s %-10s %s\n' run "kill at" "when" result integrity "next start"

failures=0
for (( i = 1; i <= runs; i++ )); do
  dir="$work/run$i"
  start_run "$dir"
  if ! wait_for "$dir/mark.handin" "$pid"; then
    echo "run $i: the examination never reached its hand-in ($dir/handin.log)"; failures=$((failures + 1)); continue
  fi
  # A random moment of the window, drawn as window * u^3: the result is
  # written within the first tens of milliseconds, so early moments come up
  # more often, yet every part of the window can.
  u=$RANDOM
  delay=$(( window * u * u * u / (32768 * 32768 * 32768) ))
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if [[ -e "$dir/mark.done" ]]; then when="after the result page"; else when="hand-in / result page"; fi
  kill -KILL -- "-$pid" 2>/dev/null || when="(had ended)"
  wait "$pid" 2>/dev/null || true

  integrity="$(sqlite3 "$dir/program/oprecord.mdb" 'PRAGMA integrity_check' 2>&1 | head -1)"
  if TMPDIR="$dir/tmp" TESSALY_KILL_DIR="$dir/program" TESSALY_KILL_MARK="$dir/mark" \
      "$bin" --gtest_filter=KillRun.NextStart >"$dir/next.log" 2>&1; then
    next="ok"
  else
    next="FAILED"; failures=$((failures + 1))
    grep -A3 'Failure' "$dir/next.log" >&2 || tail -20 "$dir/next.log" >&2
  fi
  result="$(grep -o '^result [a-z]*' "$dir/next.log" | cut -d' ' -f2 || true)"
  [[ "$integrity" == ok ]] || failures=$((failures + 1))
  printf '%-4s %-9s %-22s %-8s %-10s %s\n' "$i" "${delay} ms" "$when" "${result:-?}" "$integrity" "$next"
  rm -rf "$dir"
done
echo
if (( failures == 0 )); then echo "all $runs runs: result whole or absent, database ok, next start ok"; else echo "$failures failures"; exit 1; fi
