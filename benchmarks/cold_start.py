#!/usr/bin/env python3
"""Cold start of the program to its home page shown, over several runs.

Each run starts a fresh process of the program on its own program folder and
times it from the start of the process until the main window says its home
page has finished loading (the program prints that line and closes when
TESSALY_STARTUP_PROBE is set). The browser engine's start is part of every
run. One X server (Xvfb) serves all runs, so its own start is not counted.

    benchmarks/cold_start.py [--runs 7] [--exe build/appdir/tessaly]

Prints each run and the median in seconds. The target is under 1.5 s.
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import time

PROBE_LINE = b"home page shown"
TARGET_SECONDS = 1.5


def start_display(screen):
    """Starts Xvfb on a free display number; returns (process, display)."""
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is needed (apt-get install xvfb)")
    for number in range(90, 140):
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", screen, "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return server, ":%d" % number
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
    sys.exit("no X display could be started")


def one_run(exe, display, timeout):
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "TESSALY_STARTUP_PROBE": "1",
        # A Chinese locale and a large screen: no warning box stops the start.
        "LANG": "zh_CN.UTF-8",
        "LC_ALL": "zh_CN.UTF-8",
    })
    env.pop("QT_QPA_PLATFORM", None)
    started = time.monotonic()
    program = subprocess.Popen([exe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    shown = None
    buffered = b""
    deadline = started + timeout
    while shown is None and time.monotonic() < deadline:
        ready, _, _ = select.select([program.stdout], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        chunk = os.read(program.stdout.fileno(), 4096)
        if not chunk:
            break
        buffered += chunk
        if PROBE_LINE in buffered:
            shown = time.monotonic() - started
    try:
        program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--exe", default=os.path.join(os.path.dirname(__file__), "..", "build", "appdir", "tessaly"))
    parser.add_argument("--screen", default="1280x800x24")
    parser.add_argument("--timeout", type=float, default=60.0)
    args = parser.parse_args()

    exe = os.path.abspath(args.exe)
    if not os.access(exe, os.X_OK):
        sys.exit("no program at %s (build it first)" % exe)
    server, display = start_display(args.screen)
    times = []
    try:
        for run in range(1, args.runs + 1):
            shown = one_run(exe, display, args.timeout)
            if shown is None:
                print("run %d: the home page was not shown within %.0f s" % (run, args.timeout))
                continue
            times.append(shown)
            print("run %d: %.3f s" % (run, shown))
    finally:
        server.terminate()
        server.wait()
    if not times:
        return 1
    median = statistics.median(times)
    print("median of %d runs: %.3f s (target under %.1f s)" % (len(times), median, TARGET_SECONDS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
