#!/usr/bin/env python3
"""Prints every game, print type, side and paper size to PDF with kvcard and measures
what a player would get: the page size, every text box (pdftotext -bbox-layout) and
every path point of the PDF's own content against the sheet, text boxes that overlap,
and the imposed A4 sheets' cut lines and punch-hole marks.

    bench/print_sweep.py build/src/cli/kvcard /tmp/sweep

Needs poppler-utils (pdfinfo, pdftotext, pdftoppm). Takes a few minutes; not a test.
"""

import html
import random
import re
import subprocess
import sys
import zlib
from pathlib import Path

MM = 25.4 / 72  # millimetres per point

SIZES = ["bible", "pocket", "mini", "narrow", "techo8", "A5", "A6", "B5", "B6", "A4",
         "A3", "Letter", "fusen", "card"]
# (game, type index, name)
TYPES = [("IGO", 0, "go-board"), ("SYOGI", 0, "shogi-board"), ("SYOGI", 1, "shogi-listing"),
         ("CHESS", 0, "chess-board"), ("CHESS", 1, "chess-listing")]


def run(args, check=True):
    p = subprocess.run(args, capture_output=True, text=True)
    if check and p.returncode != 0:
        raise SystemExit(f"{' '.join(args)}: {p.returncode}\n{p.stderr}")
    return p


def comment():
    lines = ["序盤は定跡どおり。中盤で一手緩んだ。"] * 6
    lines.append("とても長い一行の解説、" * 12)
    lines += [f"{k}行目の解説です。" for k in range(1, 40)]
    return "\n".join(lines)


def go_position():
    rnd = random.Random(7)
    cells = [rnd.choice("BW__") for _ in range(361)]
    for corner in (0, 18, 342, 360):
        cells[corner] = "W"
    return "".join(cells)


def shogi_moves():
    # A game of pawn pushes and a bishop that promotes and then moves as a horse.
    moves = ["A歩7677", "V歩3433", "A馬2288", "V銀2231", "A馬5522", "V金5241"]
    for k in range(150):
        moves.append("A歩1617" if k % 2 == 0 else "V歩9493")
        moves.append("A歩1716" if k % 2 == 0 else "V歩9394")
    return "".join(moves)


def chess_moves():
    return "".join(["A兵5557", "V兵5452", "A馬6678", "V馬3321"] * 60)


def make_home(kvcard, home, game):
    home.mkdir(parents=True, exist_ok=True)
    run([kvcard, "--home", str(home), "--game", game, "init"], check=False)
    title = "とても長い表題の対局記録カード、第一局から第九局までの総まとめ"
    fields = ["--title", title, "--category", "友人", "--date", "2026/12/20 10:00",
              "--comment", comment(), "--field", "12=羽生善治 永世七冠", "--field",
              "13=藤井聡太 竜王名人"]
    if game == "IGO":
        fields += ["--field", "18=" + go_position()]
    elif game == "SYOGI":
        fields += ["--field", "15=" + shogi_moves()]
    else:
        fields += ["--field", "15=" + chess_moves()]
    out = run([kvcard, "--home", str(home), "--game", game, "add"] + fields).stdout.strip()
    return out


def page_size_mm(pdf):
    info = run(["pdfinfo", str(pdf)]).stdout
    m = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    return float(m.group(1)) * MM, float(m.group(2)) * MM


def words(pdf):
    """Every word box of every page, millimetres from the page's top-left corner."""
    xml = run(["pdftotext", "-bbox-layout", str(pdf), "-"]).stdout
    pages = []
    for page in re.finditer(r"<page [^>]*>(.*?)</page>", xml, re.S):
        boxes = []
        for w in re.finditer(r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" '
                             r'yMax="([\d.-]+)">(.*?)</word>', page.group(1)):
            x0, y0, x1, y1 = (float(w.group(k)) * MM for k in range(1, 5))
            boxes.append((x0, y0, x1, y1, html.unescape(w.group(5))))
        pages.append(boxes)
    return pages


def content_streams(pdf):
    data = Path(pdf).read_bytes()
    boxes = [tuple(float(v) for v in m.groups())
             for m in re.finditer(rb"/MediaBox \[([\d.-]+) ([\d.-]+) ([\d.-]+) ([\d.-]+)\s*\]",
                                  data)]
    streams = []
    for m in re.finditer(rb"stream\r?\n(.*?)endstream", data, re.S):
        try:
            text = zlib.decompress(m.group(1))
        except zlib.error:
            continue
        if b" cm" in text:
            streams.append(text.decode("latin1"))
    return boxes, streams


def mul(m, n):
    # m applied first, then n (PDF: [a b c d e f]).
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D,
            e * A + f * C + E, e * B + f * D + F)


def paths(stream, top):
    """Subpaths of a content stream as lists of points, millimetres from the top-left."""
    ctm = (1, 0, 0, 1, 0, 0)
    stack = []
    nums = []
    out = []
    current = []
    in_text = False

    def point(x, y):
        a, b, c, d, e, f = ctm
        return ((a * x + c * y + e) * MM, (top - (b * x + d * y + f)) * MM)

    for tok in re.findall(r"<[^>]*>|\[[^\]]*\]|/[^\s/\[<(]+|\([^)]*\)|[^\s\[\]<>/()]+",
                          stream):
        if re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)", tok):
            nums.append(float(tok))
            continue
        if tok == "BT":
            in_text = True
        elif tok == "ET":
            in_text = False
        elif in_text:
            pass
        elif tok == "q":
            stack.append(ctm)
        elif tok == "Q":
            ctm = stack.pop()
        elif tok == "cm":
            ctm = mul(tuple(nums[-6:]), ctm)
        elif tok == "m":
            if current:
                out.append(current)
            current = [point(*nums[-2:])]
        elif tok == "l":
            current.append(point(*nums[-2:]))
        elif tok == "c":
            current += [point(nums[-6], nums[-5]), point(nums[-4], nums[-3]),
                        point(nums[-2], nums[-1])]
        elif tok == "re":
            x, y, w, h = nums[-4:]
            out.append([point(x, y), point(x + w, y), point(x + w, y + h), point(x, y + h)])
        elif tok in ("S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n", "h", "W", "W*"):
            if tok != "h" and current:
                out.append(current)
                current = []
        nums = [] if not re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)", tok) else nums
    if current:
        out.append(current)
    return out


def overlaps(boxes, slack=0.05):
    found = []
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            a, b = boxes[i], boxes[j]
            if (min(a[2], b[2]) - max(a[0], b[0]) > slack and
                    min(a[3], b[3]) - max(a[1], b[1]) > slack):
                found.append((a[4], b[4]))
    return found


def measure(pdf):
    width, height = page_size_mm(pdf)
    result = {"size": (width, height), "outside": [], "overlaps": [], "paths_outside": 0,
              "path_extent": None, "pages": 0}
    for boxes in words(pdf):
        result["pages"] += 1
        for (x0, y0, x1, y1, text) in boxes:
            if x0 < -0.01 or y0 < -0.01 or x1 > width + 0.01 or y1 > height + 0.01:
                result["outside"].append((text, round(x0, 2), round(y0, 2), round(x1, 2),
                                          round(y1, 2)))
        result["overlaps"] += overlaps(boxes)
    mediaboxes, streams = content_streams(pdf)
    xs, ys = [], []
    for k, stream in enumerate(streams):
        top = mediaboxes[min(k, len(mediaboxes) - 1)][3]
        for sub in paths(stream, top):
            for (x, y) in sub:
                xs.append(x)
                ys.append(y)
                if x < -0.01 or y < -0.01 or x > width + 0.01 or y > height + 0.01:
                    result["paths_outside"] += 1
    if xs:
        result["path_extent"] = (round(min(xs), 2), round(min(ys), 2), round(max(xs), 2),
                                 round(max(ys), 2))
    return result


def holes_and_cuts(pdf):
    """Hole marks (circles 6 mm across) and cut rectangles of an imposed sheet."""
    mediaboxes, streams = content_streams(pdf)
    top = mediaboxes[0][3]
    circles, rects = [], []
    for sub in paths(streams[0], top):
        xs = [p[0] for p in sub]
        ys = [p[1] for p in sub]
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        if len(sub) > 6 and abs(w - 6) < 0.05 and abs(h - 6) < 0.05:
            circles.append((round((max(xs) + min(xs)) / 2, 2), round((max(ys) + min(ys)) / 2, 2)))
        elif len(sub) == 4 and w > 40 and h > 40:
            rects.append((round(min(xs), 2), round(min(ys), 2), round(max(xs), 2),
                          round(max(ys), 2)))
    return sorted(set(circles)), sorted(set(rects))


def main():
    kvcard, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    cards = {game: make_home(kvcard, out / f"home-{game}", game)
             for game in ("IGO", "SYOGI", "CHESS")}
    bad = 0
    count = 0
    for game, type_index, name in TYPES:
        for size in range(14):
            for side in (0, 1):
                for page in ("refill", "a4"):
                    pdf = out / f"{name}-{SIZES[size]}-{side}-{page}.pdf"
                    p = run([kvcard, "--home", str(out / f"home-{game}"), "--game", game,
                             "print", cards[game], "--type", str(type_index), "--side",
                             str(side), "--size", str(size), "--page", page, "--pdf", str(pdf)],
                            check=False)
                    if p.returncode != 0:
                        print(f"{pdf.name}: refused ({p.returncode}): {p.stderr.strip()}")
                        continue
                    m = measure(pdf)
                    count += 1
                    fault = m["outside"] or m["overlaps"] or m["paths_outside"]
                    bad += bool(fault)
                    w, h = m["size"]
                    print(f"{pdf.name}: {w:.2f} x {h:.2f} mm, {m['pages']} p, paths "
                          f"{m['path_extent']}, text outside {len(m['outside'])}, overlaps "
                          f"{len(m['overlaps'])}, path points outside {m['paths_outside']}")
                    for item in m["outside"][:3]:
                        print("   outside:", item)
                    for item in m["overlaps"][:3]:
                        print("   overlap:", item)
    print(f"{count} PDFs, {bad} with a fault")

    # Imposed sheets: two bible and four pocket refills, front and back.
    home = out / "home-IGO"
    run([kvcard, "--home", str(home), "--game", "IGO", "add", "--title", "二枚目", "--field",
         "18=" + go_position()[::-1]])
    numbers = [line.split("\t")[0] for line in
               run([kvcard, "--home", str(home), "--game", "IGO", "list", "--filter",
                    "全て"]).stdout.splitlines()]
    for size, n in ((0, 2), (1, 4)):
        for side in (0, 1):
            pdf = out / f"imposed-{SIZES[size]}-{side}.pdf"
            run([kvcard, "--home", str(home), "--game", "IGO", "print"] +
                (numbers * 4)[:n] +
                ["--impose", "--side", str(side), "--size", str(size), "--pdf", str(pdf)])
            circles, rects = holes_and_cuts(pdf)
            m = measure(pdf)
            print(f"{pdf.name}: {m['pages']} sheet(s), cut outlines {rects}")
            by_x = {}
            for (x, y) in circles:
                by_x.setdefault(x, []).append(y)
            for x, ys in sorted(by_x.items()):
                gaps = [round(b - a, 2) for a, b in zip(ys, ys[1:])]
                print(f"   holes at x {x}: y {ys}, centre to centre {gaps}")
            print(f"   text outside {len(m['outside'])}, overlaps {len(m['overlaps'])}, "
                  f"path points outside {m['paths_outside']}")


if __name__ == "__main__":
    main()
