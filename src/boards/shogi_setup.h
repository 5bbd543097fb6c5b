#pragma once
// Shogi games that do not start from the even position: the handicaps by their KIF
// names (手合割) and CSA's PI line, the board diagrams of KIF and KI2 files (the hands,
// the nine rows and who moves first) and the position lines of CSA files. Each gives a
// set-up of the start field (boards/setup.h); files map to screen columns 9 -> 1 ...
// 1 -> 9 and ranks to rows, the top side "V" being 後手 or 上手.

#include "boards/setup.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// --- Handicaps -----------------------------------------------------------------------
// The even start without some of the top side's pieces; the top side (上手) moves first.

// By the KIF name after "手合割：" (香落ち, 右香落ち, 角落ち, 飛車落ち, 飛香落ち, 二枚落ち,
// 三枚落ち, 四枚落ち, 五枚落ち, 左五枚落ち, 六枚落ち, 左七枚落ち, 右七枚落ち, 八枚落ち,
// 十枚落ち), spaces at both ends not counting. nullopt for 平手 and any other name.
std::optional<SetUpPosition> ShogiHandicapSetUp(QStringView name);

// A CSA "PI" line: the even start without the pieces at the squares it lists, each as
// file, rank and piece ("PI82HI22KA" is 二枚落ち). nullopt for a line that does not read
// as that, or that names a square without that piece.
std::optional<SetUpPosition> CsaHandicapSetUp(QStringView line);

// --- KIF and KI2 board diagrams ------------------------------------------------------
// A diagram: "後手の持駒：" (or 上手の持駒：) with the top side's hand, the frame and nine
// rows "| ・v香 ・ ... |一" (a "v" marks the top side's pieces), "先手の持駒：" (or
// 下手の持駒：) with the bottom side's hand, and "後手番"/"上手番" when the top side moves
// first. A hand lists pieces with their count in kanji ("飛　歩三"), or "なし".

class KifDiagram {
public:
    // Takes a line (spaces at both ends removed) that belongs to a diagram; false, and
    // nothing taken, for any other line.
    bool TakeLine(QStringView line);
    // Whether the nine rows were read.
    bool HasBoard() const { return rows_ == 9; }
    // The diagram's set-up: its rows when it has them, otherwise the even start, with
    // the hands as given (pieces beyond a hand's 18 slots are left out).
    SetUpPosition SetUp() const;
    bool TopMovesFirst() const { return topFirst_; }

private:
    QString board_ = StartPosition(BoardKind::Shogi);
    QString topHand_ = QString(18, u'・');
    QString bottomHand_ = QString(18, u'・');
    int rows_ = 0;
    bool topFirst_ = false;
};

// --- CSA position lines --------------------------------------------------------------
// "PI" (the even start, or a handicap), "P1" ... "P9" (a rank of nine fields " * " or
// "+FU", "-KY" ...), "P+" and "P-" (pieces put on squares or, with square "00", in hand;
// "00AL" the remaining pieces), and "+" or "-" for the side to move.

class CsaPosition {
public:
    // Takes a position line; false, and nothing taken, for any other line.
    bool TakeLine(QStringView line);
    // The set-up of the lines taken; nullopt when none was, or when it is the even start.
    std::optional<SetUpPosition> SetUp() const;
    // The side to move given by a "+" or "-" line: true for "-" (後手, the top side).
    bool TopMovesFirst() const { return topFirst_; }

private:
    bool AddPieces(QStringView pieces, bool top);

    QString board_ = kEmptyCell.Text().repeated(81);
    QString topHand_ = QString(18, u'・');
    QString bottomHand_ = QString(18, u'・');
    bool taken_ = false;
    bool topFirst_ = false;
};

// The program's glyph of a two-letter CSA piece ("FU" -> 歩, "NY" -> 重, "OU" -> 玉 for
// the top side, 王 for the bottom); a null character for any other text.
QChar CsaPieceGlyph(QStringView piece, bool top);

}  // namespace kv
