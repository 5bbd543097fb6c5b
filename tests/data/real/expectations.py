#!/usr/bin/env python3
"""Writes expected.txt: for every real game file here, the main line as this program's
move entries, and the players, read by readers of their own: a small SGF and UGF reader
below, and for the Shogi files the JSON kifu (JKF) that json-kifu-format's own tests
record for them (its file src/__tests__/__snapshots__/fileTest.ts.snap, given as the
first argument).

Lines: file TAB code page TAB moves TAB first player TAB second player.
Go entries: colour, column letter, row letter (a = left / top). Shogi entries: side
(A moves first from the bottom, V the top), the glyph after the move, target column
and row, source column and row (00 a drop); columns count from the left, so file 9 is
column 1.
"""
import json
import re
import sys

# The code page of each file, as its writer wrote it (looked at by hand).
CODE_PAGES = {
    "chinese.sgf": "GB2312", "korean.sgf": "EUC-KR", "japanese.sgf": "CP932",
    "nihon-kiin.sgf": "CP932", "utf16le.sgf": "UTF-16LE", "utf8bom.sgf": "UTF-8",
    "complex.sgf": "UTF-8", "amateur.ugf": "ASCII", "review.ugi": "ASCII",
    "ff3_lower_case.sgf": "ASCII", "escaped_comment.sgf": "ASCII", "utf8_no_ca.sgf": "UTF-8", "utf8_short_names.sgf": "UTF-8",
    "20091203.ki2": "CP932", "9fu.ki2": "CP932", "8mai.ki2": "CP932", "8mai.ki2u": "UTF-8",
    "denou3-1.ki2": "CP932", "kobayashi_kinsho196702.ki2": "CP932", "9fu.kif": "CP932",
    "kifu_for_iphone.kif": "CP932", "shogidokoro.kifu": "UTF-8",
    "jt201409130101.kif": "CP932", "9fu.csa": "CP932", "8mai.csa": "CP932",
    "example.csa": "CP932", "2005_GPS_K-SHOGI.csa": "ASCII",
    "no_moves_header.kif": "CP932", "declared_utf8_cp932.kif": "CP932",
    "cp932.kifu": "CP932",
}
PYTHON_CODECS = {"GB2312": "gbk", "EUC-KR": "cp949", "CP932": "cp932", "UTF-8": "utf-8-sig",
                 "UTF-16LE": "utf-16", "ASCII": "ascii"}


# --- SGF ---------------------------------------------------------------------------------

def sgf_tokens(text):
    """(kind, name, values) for '(', ')' and properties; escapes resolved."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "()":
            yield (c, None, None)
            i += 1
        elif c.isascii() and c.isalpha():
            j = i
            while j < n and text[j].isascii() and text[j].isalpha():
                j += 1
            name = "".join(ch for ch in text[i:j] if ch.isupper())
            values = []
            k = j
            while True:
                while k < n and text[k].isspace():
                    k += 1
                if k >= n or text[k] != "[":
                    break
                k += 1
                value = []
                while k < n and text[k] != "]":
                    if text[k] == "\\":
                        k += 1
                        if k < n and text[k] not in "\r\n":
                            value.append(text[k])
                    elif text[k] not in "\r\n":
                        value.append(text[k])
                    k += 1
                k += 1
                values.append("".join(value))
            if values:
                yield ("p", name, values)
            i = k if values else j
        else:
            i += 1


def sgf_line_from_first_leaf(text):
    # Following the first variation everywhere: a sibling tree after the first child at
    # any depth is passed over.
    out, props = [], {}
    stack = []  # per open tree: has a child tree been closed in it
    skip = 0
    for kind, name, values in sgf_tokens(text):
        if kind == "(":
            if skip:
                skip += 1
            elif stack and stack[-1]:
                skip = 1
            else:
                stack.append(False)
        elif kind == ")":
            if skip:
                skip -= 1
                continue
            stack.pop()
            if not stack:
                break
            stack[-1] = True
        elif not skip and not (stack and stack[-1]):
            if name in ("B", "W"):
                v = values[0]
                out.append(name + (v[:2] if len(v) >= 2 and v[:2].isalpha() else "tt"))
            elif name not in props:
                props[name] = values[0]
    return out, props


def sgf_players(props):
    def who(p, r):
        name = props.get(p, "")
        return name + (" " + props[r] if r in props else "")
    return who("PB", "BR"), who("PW", "WR")


# --- UGF ---------------------------------------------------------------------------------

def ugf(text):
    section, size, moves, header = None, 19, [], {}
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
            continue
        if section == "Header" and "=" in line:
            key, value = line.split("=", 1)
            header[key] = value
            if key == "Size":
                size = int(value)
        elif section == "Data":
            f = line.split(",")
            if len(f) >= 3 and int(f[2]) > 0:
                col = ord(f[0][0].upper()) - ord("A") + 1
                row = size + 1 - (ord(f[0][1].upper()) - ord("A") + 1)
                # A point off the board (YA is a pass) is stored as "tt", as SGF passes are.
                point = chr(ord("a") + col - 1) + chr(ord("a") + row - 1) \
                    if 1 <= col <= size and 1 <= row <= size else "tt"
                moves.append(f[1][0].upper() + point)
    def who(k):
        f = header.get(k, "").split(",")
        return f[0] + (" " + f[1] if len(f) > 1 and f[1] else "")
    return moves, who("PlayerB"), who("PlayerW")


# --- Shogi from JKF -----------------------------------------------------------------------

GLYPH = {"FU": "歩", "KY": "香", "KE": "桂", "GI": "銀", "KI": "金", "KA": "角", "HI": "飛",
         "TO": "と", "NY": "重", "NK": "令", "NG": "全", "UM": "馬", "RY": "龍"}
PROMOTED = {"FU": "TO", "KY": "NY", "KE": "NK", "GI": "NG", "KA": "UM", "HI": "RY"}


def jkf_entries(jkf):
    out = []
    for m in jkf["moves"][1:]:
        if "move" not in m:
            continue
        mv = m["move"]
        side = "A" if mv["color"] == 0 else "V"
        piece = PROMOTED[mv["piece"]] if mv.get("promote") else mv["piece"]
        glyph = ("王" if side == "A" else "玉") if piece == "OU" else GLYPH[piece]
        to = "%d%d" % (10 - mv["to"]["x"], mv["to"]["y"])
        src = "%d%d" % (10 - mv["from"]["x"], mv["from"]["y"]) if "from" in mv else "00"
        out.append(side + glyph + to + src)
    return "".join(out)


def main():
    snapshot = open(sys.argv[1], encoding="utf-8").read()
    jkf = {}
    for m in re.finditer(r"exports\[`\w+ file ([^`]+) 1`\] = `(.*?)`;\n", snapshot, re.S):
        jkf[m.group(1)] = json.loads(m.group(2).replace("\\\\", "\\"))
    rows = []
    for name, page in CODE_PAGES.items():
        try:
            raw = open(name, "rb").read()
        except FileNotFoundError:
            continue
        text = raw.decode(PYTHON_CODECS[page])
        if name.endswith(".sgf"):
            moves, props = sgf_line_from_first_leaf(text)
            p1, p2 = sgf_players(props)
            rows.append((name, page, "".join(moves), p1, p2))
        elif name.endswith((".ugf", ".ugi")):
            moves, p1, p2 = ugf(text)
            rows.append((name, page, "".join(moves), p1, p2))
        else:
            source = {"no_moves_header.kif": "9fu.kif", "declared_utf8_cp932.kif": "9fu.kif",
                      "cp932.kifu": "9fu.kif"}.get(name, name)
            g = jkf[source]
            h = g["header"]
            rows.append((name, page, jkf_entries(g), h.get("先手", h.get("下手", "")),
                         h.get("後手", h.get("上手", ""))))
    with open("expected.txt", "w", encoding="utf-8") as f:
        for row in rows:
            f.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
