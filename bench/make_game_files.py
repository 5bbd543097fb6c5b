#!/usr/bin/env python3
"""Writes large game files for the import measurements:

    make_game_files.py DIR

DIR/collection.sgf  a CP932 SGF collection of about 10 MB (Japanese names and comments)
DIR/long.kif        a CP932 KIF game of 2,500 moves
"""
import os
import sys

LETTERS = "abcdefghijklmnopqrs"


def sgf_game(g):
    moves = []
    for k in range(180):
        colour = "B" if k % 2 == 0 else "W"
        point = LETTERS[(k * 7 + g) % 19] + LETTERS[(k * 11 + g * 3) % 19]
        comment = "C[第%d手の解説：黒が隅を固めた。]" % (k + 1) if k % 9 == 0 else ""
        moves.append(";%s[%s]%s" % (colour, point, comment))
    head = "(;GM[1]FF[4]SZ[19]EV[第%d回 本因坊戦]RO[第%d局]PB[井山裕太]PW[一力遼]" \
           "BR[九段]WR[九段]DT[2024-05-%02d]RE[B+R]" % (g, g % 7 + 1, g % 28 + 1)
    return head + "\n" + "\n".join("".join(moves[i:i + 10]) for i in range(0, len(moves), 10)) + ")\n"


def kif_game(count):
    lines = ["# ---- Kifu for Windows V7 棋譜ファイル ----",
             "開始日時：2024/03/09(土) 13:30:00", "棋戦：練習対局", "手合割：平手　　",
             "先手：山田", "後手：佐藤", "手数----指手---------消費時間--"]
    # The kings step forward and back: a game as long as wanted.
    cycle = ["５八玉(59)", "５二玉(51)", "５九玉(58)", "５一玉(52)"]
    for k in range(count):
        lines.append("%4d %s   ( 0:01/00:00:%02d)" % (k + 1, cycle[k % 4], k % 60))
    lines.append("%4d 投了" % (count + 1))
    return "\r\n".join(lines) + "\r\n"


def main():
    d = sys.argv[1]
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "collection.sgf"), "wb") as out:
        size, g = 0, 1
        while size < 10 * 1024 * 1024:
            b = sgf_game(g).encode("cp932")
            out.write(b)
            size += len(b)
            g += 1
    with open(os.path.join(d, "long.kif"), "wb") as out:
        out.write(kif_game(2500).encode("cp932"))


if __name__ == "__main__":
    main()
