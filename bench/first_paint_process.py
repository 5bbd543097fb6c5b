#!/usr/bin/env python3
"""Whole-process first paint of kvgame, as a ratio to an empty Qt main window measured
in the same run: each program is started and ends itself at its first paint
(first_paint_empty, first_paint_kvgame); the median of several runs, alternating, warm
caches. Needs a display (DISPLAY, e.g. an Xvfb).

    bench/first_paint_process.py BUILD_DIR WORK_DIR [CARDS]     (default 100000)

kvgame runs as "kvgame" (a symbolic link, since the name decides the settings file)
with KVGAME_HOME a program directory holding a Shogi card file of CARDS cards
(make_card_file.py), and once with a card file of its header only.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = 11


def timed(argv, env):
    start = time.perf_counter()
    r = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       text=True, timeout=60)
    seconds = time.perf_counter() - start
    if r.returncode != 0:
        raise SystemExit("failed: %s\n%s" % (" ".join(argv), r.stderr))
    return seconds


def main():
    build, work = sys.argv[1], sys.argv[2]
    cards = int(sys.argv[3]) if len(sys.argv) > 3 else 100000
    kvcard = os.path.join(build, "src", "cli", "kvcard")
    os.makedirs(work, exist_ok=True)
    program = os.path.join(work, "kvgame")
    if os.path.lexists(program):
        os.remove(program)
    os.symlink(os.path.abspath(os.path.join(build, "bench", "first_paint_kvgame")), program)
    empty = [os.path.join(build, "bench", "first_paint_empty")]

    homes = {}
    for name, count in (("header only", 0), ("%d cards" % cards, cards)):
        home = os.path.join(work, "paint-home-%d" % count)
        shutil.rmtree(home, ignore_errors=True)
        subprocess.run([kvcard, "--home", home, "list"], stdout=subprocess.DEVNULL, check=True)
        if count:
            path = os.path.join(home, "KVSYOGI.csv")
            subprocess.run(["python3", os.path.join(HERE, "make_card_file.py"), path,
                            str(count)], check=True)
            # Today's copy made current, as after the first opening of the day.
            subprocess.run([kvcard, "--home", home, "list"], stdout=subprocess.DEVNULL,
                           check=True)
        homes[name] = home

    base = dict(os.environ)
    runs = {"empty main window": (empty, base)}
    for name, home in homes.items():
        env = dict(base)
        env["KVGAME_HOME"] = home
        runs["kvgame, " + name] = ([program], env)
    for argv, env in runs.values():
        timed(argv, env)  # warm
    times = {name: [] for name in runs}
    for _ in range(RUNS):
        for name, (argv, env) in runs.items():
            times[name].append(timed(argv, env))
    floor = statistics.median(times["empty main window"])
    print("| first paint | median | ÷ empty main window |")
    print("|---|---|---|")
    for name, t in times.items():
        m = statistics.median(t)
        print("| %s | %.3f s | %.2f× |" % (name, m, m / floor))


if __name__ == "__main__":
    main()
