#!/usr/bin/env python3
"""Times start-up and quit of the program against the empty window, alternately in one run.

Each program prints, with TOLVANA_MESS_START set, the CLOCK_MONOTONIC time of its first
paint and of the close request; this driver adds the time it started the process and the
time the process had exited (the same clock), and prints medians and ratios.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command, env, value, work):
    env = dict(env, TOLVANA_MESS_START=value)
    with tempfile.TemporaryFile(dir=work) as err:
        started = time.monotonic_ns()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=err)
        process.wait(timeout=120)
        exited = time.monotonic_ns()
        err.seek(0)
        text = err.read().decode(errors="replace")
    for line in text.splitlines():
        if line.startswith("tolvana-mess "):
            fields = dict(part.split("=", 1) for part in line.split()[1:])
            return {
                "start_ms": (int(fields["painted"]) - started) / 1e6,
                "quit_ms": (exited - int(fields["close"])) / 1e6,
                "rss_mb": int(fields["rss_kb"]) / 1024,
            }
    sys.exit(f"no measurement from {command[0]} (exit {process.returncode}):\n{text[-3000:]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--ini", required=True, help="configuration file without .INI")
    parser.add_argument("--empty", required=True)
    parser.add_argument("--document", required=True, help="document shown before the second quit")
    parser.add_argument("--n", type=int, default=15)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    env = dict(os.environ)
    # Settings and window placement of the runs stay in the work folder.
    env["XDG_CONFIG_HOME"] = os.path.join(args.work, "config")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(dir=args.work))
    program = [args.program, f"/K={args.ini}", "/U=DEMO", "/P=demo"]
    empty = [args.empty]

    # One warm-up each, so that the first round does not pay for a cold file cache alone.
    run_once(empty, env, "1", args.work)
    run_once(program, env, "1", args.work)
    runs = {"empty": [], "program": [], "viewed": []}
    for _ in range(args.n):
        runs["empty"].append(run_once(empty, env, "1", args.work))
        runs["program"].append(run_once(program, env, "1", args.work))
        runs["viewed"].append(run_once(program, env, args.document, args.work))

    def median(kind, key):
        return statistics.median(r[key] for r in runs[kind])

    e_start, p_start = median("empty", "start_ms"), median("program", "start_ms")
    print(f"platform: {env.get('QT_QPA_PLATFORM') or 'xcb (' + env.get('DISPLAY', '?') + ')'}, "
          f"N={args.n}, medians, programs run alternately")
    print(f"start empty window      {e_start:8.1f} ms   (quit {median('empty', 'quit_ms'):.1f} ms, "
          f"RSS {median('empty', 'rss_mb'):.1f} MB)")
    print(f"start program           {p_start:8.1f} ms")
    print(f"start ratio             {p_start / e_start:8.2f}   (target at most 2)")
    print(f"RSS after start         {median('program', 'rss_mb'):8.1f} MB")
    print(f"quit, no view shown     {median('program', 'quit_ms'):8.1f} ms   (target at most 300 ms)")
    print(f"quit, after a view      {median('viewed', 'quit_ms'):8.1f} ms   (target at most 1000 ms)")
    print(f"start, view run         {median('viewed', 'start_ms'):8.1f} ms")
    for kind in runs:
        print(kind, "start", " ".join(f"{r['start_ms']:.0f}" for r in runs[kind]),
              "| quit", " ".join(f"{r['quit_ms']:.0f}" for r in runs[kind]))


if __name__ == "__main__":
    main()
