#!/usr/bin/env bash
# Runs the tests that drive the whole program (the end-to-end tests and the
# journeys) again and again on a busy machine: each run in a process of its
# own, pinned to one core that two busy loops share with it. Prints a line per
# run and a table per test. Run by hand after a build of the default preset:
#
#   scripts/loaded-runs.sh [RUNS] [CORES] [REGEX]
#
# RUNS: runs of each test (default 50); CORES: the cores to use, as taskset
# takes them (default all but the first); REGEX: the tests (ctest names).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-50}"
cores="${2:-1-$(($(nproc) - 1))}"
regex="${3:-EndToEnd|Journey}"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" QT_MEDIA_BACKEND=gstreamer

# A parameterised test's name goes on with "  # GetParam() = ...", which
# is no regular expression: the tests go by their first word.
mapfile -t tests < <(ctest --preset default -N -R "$regex" |
  sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*$/\1/p')
[ ${#tests[@]} -gt 0 ] || { echo "no tests match $regex" >&2; exit 2; }
mapfile -t core_list < <(python3 -c "
import sys
out = []
for part in sys.argv[1].split(','):
    a, _, b = part.partition('-')
    out += range(int(a), int(b or a) + 1)
print('\n'.join(map(str, out)))" "$cores")

out="$(mktemp -d)"
busy=()
for c in "${core_list[@]}"; do
  for _ in 1 2; do
    taskset -c "$c" sh -c 'while :; do :; done' &
    busy+=($!)
  done
done
trap 'kill "${busy[@]}" 2>/dev/null; wait 2>/dev/null' EXIT

# Work items: every test, runs times, interleaved so that tests share the load.
items=()
for ((r = 1; r <= runs; r++)); do
  for t in "${tests[@]}"; do items+=("$r|$t"); done
done

worker() {
  local core="$1" index="$2" step="$3"
  for ((i = index; i < ${#items[@]}; i += step)); do
    local run="${items[$i]%%|*}" name="${items[$i]#*|}"
    local start end verdict
    start=$(date +%s.%N)
    if taskset -c "$core" ctest --preset default -R "^${name//./\\.}( |\$)" \
        --output-on-failure >"$out/run-$i.log" 2>&1; then
      verdict=pass
    else
      verdict=FAIL
    fi
    end=$(date +%s.%N)
    printf '%s %s run %s on core %s: %.0f s\n' "$verdict" "$name" "$run" "$core" \
      "$(echo "$end - $start" | bc)" | tee -a "$out/results"
  done
}

n=${#core_list[@]}
workers=()
for ((k = 0; k < n; k++)); do
  worker "${core_list[$k]}" "$k" "$n" &
  workers+=($!)
done
wait "${workers[@]}"

echo
printf '%-72s %5s %5s %8s\n' test runs fail 'max s'
for t in "${tests[@]}"; do
  awk -v t="$t" '$2 == t { n++; if ($1 == "FAIL") f++; s = $NF; sub(/ s$/, "", s);
    d = $(NF-1); if (d > m) m = d } END { printf "%-72s %5d %5d %8d\n", t, n, f, m }' \
    "$out/results"
done
echo "logs of the runs: $out"
