#!/usr/bin/env python3
"""Appends generated Shogi cards to a card file (CP932, CR LF) that already holds its
header line, as kvcard creates it. Titles are unique and descend, as the program keeps
them; categories, flags and texts vary so that every list filter and the search have
something to find.

    make_card_file.py FILE COUNT
"""
import sys

MOVES = ["7g7f", "3c3d", "2g2f", "8c8d", "2f2e", "8d8e", "6i7h", "4a3b", "2e2d", "P*2c"]
CATEGORIES = ["プロ棋戦", "友人", "研究", "その他", "詰将棋"]


def card_line(i):
    title = "第%06d期 名人戦 第%d局" % (i, i % 7 + 1)
    category = CATEGORIES[i % len(CATEGORIES)]
    date = "2024/%02d/%02d 10:00" % (i % 12 + 1, i % 28 + 1)
    flags = "0|%d|0|0|0|0|0|" % (1 if i % 10 == 0 else 0)
    comment = ("序盤は相掛かり。\\n中盤で先手が桂を跳ねて攻勢に出た。Move %d ｋｉｆ\\n"
               "終盤は後手が粘ったが、先手が寄せ切った。感想戦では４五桂が疑問とされた。\\n" % i)
    moves = ",".join(MOVES[(i + k) % len(MOVES)] for k in range(60))
    fields = [title, category, date, flags, "3", "0", comment,
              "", "羽生", "谷川", "", moves,
              "", "", "香桂銀金玉金銀桂香", "", "", ""]
    return ",".join('"%s"' % f for f in fields)


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "ab") as out:
        chunk = []
        for i in range(count, 0, -1):
            chunk.append(card_line(i).encode("cp932") + b"\r\n")
            if len(chunk) == 10000:
                out.write(b"".join(chunk))
                chunk = []
        out.write(b"".join(chunk))


if __name__ == "__main__":
    main()
