#!/usr/bin/env python3
"""The first paint of kvgame, from the start of its process to the end of that paint
(the moment the program reports, not its exit), as a ratio to an empty Qt main window
measured in the same run, and to a main window that shows a menu bar and two lines of Japanese
text in the IPA fonts (the font configuration, two faces and their glyphs: what any
window of kvgame pays before it draws anything of its own). Each program is started and
ends itself at its first paint (first_paint_empty, first_paint_text,
first_paint_kvgame); the median of several runs, alternating, warm caches. Needs a
display (DISPLAY, e.g. an Xvfb).

    bench/first_paint_process.py BUILD_DIR WORK_DIR [CARDS]     (default 100000)

kvgame runs as "kvgame" (a symbolic link, since the name decides the settings file)
with KVGAME_HOME a program directory holding a Shogi card file of CARDS cards
(make_card_file.py), and once with a card file of its header only. Before each start
the display server is given a moment to finish with the previous program.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = 31
SETTLE_SECONDS = 0.2


def timed(argv, env):
    # A program ended at its paint leaves its single-copy lock behind; a user's start
    # finds none.
    home = env.get("KVGAME_HOME")
    if home and os.path.lexists(os.path.join(home, "kvgame.lock")):
        os.remove(os.path.join(home, "kvgame.lock"))
    # The display server finishes tearing down the previous program's window and
    # connection first, which would otherwise fall to whichever program runs next.
    time.sleep(SETTLE_SECONDS)
    start = time.monotonic_ns()
    r = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       text=True, timeout=60)
    painted = [int(line.split()[1]) for line in r.stdout.splitlines()
               if line.startswith("painted ")]
    if r.returncode != 0 or not painted:
        raise SystemExit("failed: %s\n%s" % (" ".join(argv), r.stderr))
    return (painted[0] - start) / 1e9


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
    text = [os.path.join(build, "bench", "first_paint_text")]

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
    runs = {"empty main window": (empty, base), "main window with Japanese text": (text, base)}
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
    text_floor = statistics.median(times["main window with Japanese text"])
    print("| first paint | median | ÷ empty main window | ÷ window with Japanese text |")
    print("|---|---|---|---|")
    for name, t in times.items():
        m = statistics.median(t)
        print("| %s | %.3f s | %.2f× | %.2f× |" % (name, m, m / floor, m / text_floor))


if __name__ == "__main__":
    main()
