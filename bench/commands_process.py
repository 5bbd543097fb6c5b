#!/usr/bin/env python3
"""Whole-process measurements of kvcard, each as a ratio to its floor measured in the
same run on the same file: /usr/bin/time -v, the median of several runs, warm caches.

    bench/commands_process.py BUILD_DIR WORK_DIR [CARDS ...]     (default 10000 100000 1000000)

Floors:
  decode   one read and decode of the file: iconv -f CP932 -t UTF-16LE FILE
  copy     one durable copy of the file: dd ... conv=fdatasync into a new file
  help     kvcard --help (the start of a process that loads what kvcard loads)
The card files are made by make_card_file.py (about 585 bytes a card), the game files
by make_game_files.py. WORK_DIR must have room for about three times the largest card
file; it is left behind for a look and can be removed.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = 7


def timed(argv, cwd=None):
    """(seconds, peak resident kB) of one run of argv, output discarded. The peak is
    /usr/bin/time's; the time is taken around it to the microsecond (time -v shows
    hundredths), which counts the start of time itself for floor and command alike."""
    start = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-v"] + argv, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, cwd=cwd, text=True)
    seconds = time.perf_counter() - start
    if r.returncode != 0:
        raise SystemExit("failed: %s\n%s" % (" ".join(argv), r.stderr))
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr).group(1))
    return seconds, rss


def settle():
    """Writes back what the last run left dirty, so that no run pays for the one before
    (a daily copy written by before() would otherwise be flushed during the command)."""
    os.sync()


def measure(argv, before=None, floor=None):
    """Median seconds and largest peak kB over RUNS runs; before() runs untimed first,
    and every timed run starts with nothing left to write back (settle).
    With floor, a list of (argv, before) runs, the floor's runs alternate with the
    command's, so that both see the same load of the machine: then the floor's median
    seconds come third."""
    times, peaks, floors = [], [], []
    for _ in range(RUNS):
        if floor:
            total = 0.0
            for floor_argv, floor_before in floor:
                if floor_before:
                    floor_before()
                settle()
                total += timed(floor_argv)[0]
            floors.append(total)
        if before:
            before()
        settle()
        t, rss = timed(argv)
        times.append(t)
        peaks.append(rss)
    if floor:
        return statistics.median(times), max(peaks), statistics.median(floors)
    return statistics.median(times), max(peaks)


def decode_step(path):
    return (["iconv", "-f", "CP932", "-t", "UTF-16LE", path], None)


def copy_step(path, work):
    target = os.path.join(work, "copy-floor")

    def clear():
        if os.path.exists(target):
            os.remove(target)
    return (["dd", "if=" + path, "of=" + target, "bs=4M", "conv=fdatasync", "status=none"], clear)


def run(argv):
    subprocess.run(argv, stdout=subprocess.DEVNULL, check=True)


def main():
    build, work = sys.argv[1], sys.argv[2]
    sizes = [int(a) for a in sys.argv[3:]] or [10000, 100000, 1000000]
    kvcard = os.path.join(build, "src", "cli", "kvcard")
    os.makedirs(work, exist_ok=True)
    rows = []

    def row(command, cards, t, floor_name, floor, rss, file_bytes):
        rows.append((command, cards, t, floor_name, floor, t / floor, rss, file_bytes))
        print("%-34s %8s %8.3f s  %-6s %8.3f s  %5.2fx  peak %7.1f MiB (%4.2f of the file)" %
              (command, cards, t, floor_name, floor, t / floor, rss / 1024,
               rss * 1024 / file_bytes if file_bytes else 0), flush=True)

    for cards in sizes:
        home = os.path.join(work, "home-%d" % cards)
        shutil.rmtree(home, ignore_errors=True)
        run([kvcard, "--home", home, "list"])
        path = os.path.join(home, "KVSYOGI.csv")
        run(["python3", os.path.join(HERE, "make_card_file.py"), path, str(cards)])
        size = os.path.getsize(path)
        k = [kvcard, "--home", home]
        # The daily copy made current, as after the first command of the day.
        current = lambda: run(k + ["list"])
        current()
        decode = [decode_step(path)]
        copy = [copy_step(path, work)]
        t, rss, dec = measure(k + ["list", "--filter", "全て"], floor=decode)
        row("list --filter 全て", cards, t, "decode", dec, rss, size)
        t, rss, dec = measure(k + ["search", "第000001期"], floor=decode)
        row("search (hit on the last card)", cards, t, "decode", dec, rss, size)
        t, rss, dec = measure(k + ["search", "move 5"], floor=decode)
        row("search (Latin, other case)", cards, t, "decode", dec, rss, size)
        middle = "第%06d期 名人戦 第9局" % (cards // 2)
        add = k + ["add", "--title", middle, "--date", "2024/01/01 10:00"]
        t, rss, cp = measure(add, before=current, floor=copy)
        row("add (mid-file)", cards, t, "copy", cp, rss, size)
        t, rss, cp = measure(k + ["delete", str(cards // 2 + 1)], before=current, floor=copy)
        row("delete N (mid-file)", cards, t, "copy", cp, rss, size)
        # Each add changes the file, so the next one also rewrites the daily copy.
        t, rss, cp = measure(add, floor=copy)
        row("add, daily copy out of date", cards, t, "copy", cp, rss, size)
        if cards >= 1000000:
            shutil.rmtree(home, ignore_errors=True)

    games = os.path.join(work, "games")
    run(["python3", os.path.join(HERE, "make_game_files.py"), games])
    home = os.path.join(work, "home-import")
    shutil.rmtree(home, ignore_errors=True)
    k = [kvcard, "--home", home]
    run(k + ["list"])
    run(k + ["--game", "IGO", "list"])
    sgf = os.path.join(games, "collection.sgf")
    kif = os.path.join(games, "long.kif")
    t, rss, dec = measure(k + ["--game", "IGO", "import", sgf], floor=[decode_step(sgf)])
    row("import 10 MB CP932 SGF", "-", t, "decode", dec, rss, os.path.getsize(sgf))
    t, rss, floor = measure(k + ["import", kif], floor=[decode_step(kif), ([kvcard, "--help"], None)])
    row("import 2,500-move KIF", "-", t, "dec+help", floor, rss, os.path.getsize(kif))

    print("\n| command | cards | time | floor | ratio | peak memory |")
    print("|---|---|---|---|---|---|")
    for command, cards, t, floor_name, floor, ratio, rss, file_bytes in rows:
        print("| `%s` | %s | %.3f s | %s %.3f s | %.2f× | %.0f MiB (%.2f× the file) |" %
              (command, cards, t, floor_name, floor, ratio, rss / 1024, rss * 1024 / file_bytes))


if __name__ == "__main__":
    main()
