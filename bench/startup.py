#!/usr/bin/env python3
"""Start-up of VRN beside a plain and a minimal Qt Widgets program.

Starts each program again and again, in turn, from the exec to the first
paint of its main window, under Xvfb and under the offscreen platform, and
prints the medians and their ratios: the time to the first paint, the whole
process, its processor time (all threads, exit included: steadier than the
times on a busy machine) and its peak memory (max RSS).

- "plain" (bench/startup_plain.cpp) builds the same windows as VRN at start,
  every widget of the same Qt class with the same place, size, text, font and
  picture, and none of VRN's logic: the ratio of VRN to it is what VRN's own
  work costs (the figure the start-up is judged by).
- "minimal" (bench/startup_minimal.cpp) is a main window of 800 x 600 with a
  menu and a label; "full screen" is the same window covering the screen's
  working area like VRN's main window, which shows what the size alone costs.

All of them report their first paint when VRN_FIRST_PAINT is set: they write
the monotonic clock on their standard output and end. The time of a run is
from just before the exec to that moment; the whole process, exit included,
is shown apart. With --compare, the VRN of another build folder (the code
before a change, say) runs in turn with the others. See the README's
"Benchmarks" section.

    bench/startup.py                      # build them, 20 runs each, both platforms
    bench/startup.py --runs 50 --platform offscreen
    bench/startup.py --build build-release --no-build
    bench/startup.py --compare ../before/build --no-build
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(command, env, timeout):
    """One run: (ms to the first paint, ms to the exit, processor time of the
    whole process in ms, max RSS in MB)."""
    with tempfile.TemporaryFile() as err:
        start = time.monotonic_ns()
        proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=err, env=env)
        deadline = time.monotonic() + timeout
        out = b""
        while True:
            ready, _, _ = select.select([proc.stdout], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                proc.kill()
                break
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                break
            out += chunk
        _, status, usage = os.wait4(proc.pid, 0)
        end = time.monotonic_ns()
        proc.returncode = os.waitstatus_to_exitcode(status)
        proc.stdout.close()
        for line in out.decode(errors="replace").splitlines():
            if line.startswith("first-paint "):
                painted = int(line.split()[1])
                return ((painted - start) / 1e6, (end - start) / 1e6,
                        (usage.ru_utime + usage.ru_stime) * 1e3, usage.ru_maxrss / 1024)
        err.seek(0)
        sys.exit(f"{' '.join(command)} ended ({proc.returncode}) without reporting its first paint:\n"
                 + err.read().decode(errors="replace"))


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def series(programs, env, runs, timeout):
    """Warm-up run, then the programs in turn; the results per program."""
    results = {name: [] for name in programs}
    for name, command in programs.items():
        run_once(command, env, timeout)
    for _ in range(runs):
        for name, command in programs.items():
            results[name].append(run_once(command, env, timeout))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (default: build)")
    parser.add_argument("--runs", type=int, default=20, help="runs of each program per platform (default: 20)")
    parser.add_argument("--platform", choices=["xvfb", "offscreen", "both"], default="both")
    parser.add_argument("--no-build", action="store_true", help="do not build the two programs first")
    parser.add_argument("--timeout", type=float, default=60, help="seconds a run may take (default: 60)")
    parser.add_argument("--compare", metavar="BUILD", help="also start the VRN of this build folder, in turn")
    args = parser.parse_args()

    if not args.no_build:
        subprocess.run(["cmake", "--build", args.build, "-j3", "--target", "vrn", "startup_plain",
                        "startup_minimal"], check=True)
    vrn = os.path.join(args.build, "src", "app", "vrn")
    plain = os.path.join(args.build, "bench", "startup_plain")
    minimal = os.path.join(args.build, "bench", "startup_minimal")
    programs = {"VRN": [vrn]}
    if args.compare:
        programs["VRN compared"] = [os.path.join(args.compare, "src", "app", "vrn")]
    programs.update({
        "plain": [plain],
        "minimal": [minimal],
        "full screen": [minimal, "--full-screen"],
    })
    for command in programs.values():
        if not os.access(command[0], os.X_OK):
            sys.exit(f"{command[0]} is missing: build it, or leave out --no-build")

    data = tempfile.mkdtemp(prefix="vrn-startup-")
    runtime = tempfile.mkdtemp(prefix="vrn-startup-runtime-")
    env = dict(os.environ, VRN_DATA_DIR=data, VRN_FIRST_PAINT="1", XDG_RUNTIME_DIR=runtime)
    platforms = ["xvfb", "offscreen"] if args.platform == "both" else [args.platform]
    rows = []
    try:
        for platform in platforms:
            if platform == "xvfb":
                xvfb, display = start_xvfb()
                try:
                    results = series(programs, dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display),
                                     args.runs, args.timeout)
                finally:
                    xvfb.terminate()
                    xvfb.wait()
            else:
                results = series(programs, dict(env, QT_QPA_PLATFORM="offscreen"), args.runs, args.timeout)
            rows.append((platform, {name: [statistics.median(column) for column in zip(*runs)]
                                    for name, runs in results.items()}))
    finally:
        shutil.rmtree(data, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)

    names = list(programs)
    vrns = [name for name in names if name.startswith("VRN")]
    references = ["plain", "minimal", "full screen"]
    print(f"\nStart-up, {args.runs} runs of each program in turn (medians)\n")
    print(f"{'':<12}{'':<24}" + "".join(f"{name:>14}" for name in names))
    labels = ["to the first paint (ms)", "whole process (ms)", "processor time (ms)", "peak memory (MB)"]
    for platform, medians in rows:
        for i, label in enumerate(labels):
            print(f"{platform if i == 0 else '':<12}{label:<24}"
                  + "".join(f"{medians[name][i]:>14.1f}" for name in names))
    print("\nRatios of the medians (first paint, whole process, processor time, peak memory)\n")
    print(f"{'':<28}" + "".join(f"{platform:>32}" for platform, _ in rows))
    for v in vrns:
        for r in references:
            print(f"{v + ' / ' + r:<28}" + "".join(
                "".join(f"{medians[v][i] / medians[r][i]:>7.2f}x" for i in range(len(labels))) for _, medians in rows))


if __name__ == "__main__":
    main()
