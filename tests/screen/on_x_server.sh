#!/usr/bin/env bash
# Runs a command on an X server of its own, as a learner's screen without a
# compositing manager: Xvfb at 1280x1024 (--size WxH for another), the
# display number it picks itself (so runs side by side do not meet), with
# --manager a window manager (openbox) too. Both end with the command; the
# command's exit code is kept.
set -euo pipefail
manager=0
size=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --manager) manager=1; shift ;;
    --size) size="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-x-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it chose to the descriptor once it accepts
# connections.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

if [ "$manager" = 1 ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # The manager announces itself on the root window once it manages.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

"$@"
