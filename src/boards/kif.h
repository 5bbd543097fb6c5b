#pragma once
// KIF Shogi game records: piece names, dates, move lines, the text of a file and the
// reader.

#include "boards/game_file.h"
#include "boards/positions.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace kv {

// --- Piece names ---------------------------------------------------------------------
// Piece names on KIF move lines and the glyphs this program stores for them. KIF
// writers spell some pieces differently from the program's glyph lists; a glyph outside
// the lists would neither demote on capture nor replay, so every spelling is mapped.

// The program's glyph for a one-character KIF piece name moved by `side`: the glyphs
// of the lists as they are, 竜 -> 龍, 圭 -> 令 and 杏 -> 重 (promoted knight and lance),
// 玉 and 王 -> the king of the side (玉 top, 王 bottom). A null character for any other
// character (a plain value: an optional costs more than the look-up on this path).
QChar KifPieceGlyph(QChar name, Side side);

// The promoted glyph of an unpromoted one (銀 -> 全); any other glyph unchanged.
QChar PromotedOf(QChar glyph);

// --- Dates ---------------------------------------------------------------------------
// The date of a KIF header ("対局日：", "開始日時：") as the date field holds it.

// "yyyy/mm/dd hh:mm" for text beginning with a date: a four-digit year, month and day
// separated by "/", "-", "." or written "2000年1月2日", then optionally a weekday in
// brackets and a time "h:mm", "h:mm:ss" or "h時m分". Full-width digits count as digits.
// Without a time the time is 00:00; text after the date and time is not read. Text that
// does not begin with a real calendar date is kept as it is, spaces at both ends removed.
QString KifDateText(QStringView text);

// --- Move lines ----------------------------------------------------------------------
// A numbered line of a KIF moves section, spaces at both ends removed, as one move
// entry: "1 ７六歩(77)   ( 0:01/00:00:01)" is A歩3637. The target is a full-width file
// digit and a kanji rank ("７六"), or "同" for the previous move's target; the piece
// follows ("成銀" is the promoted silver), then "成" when it promotes on this move (the
// entry holds the promoted glyph), "不成" when it does not, and the source square in
// brackets ("(77)", file then rank) or "打" for a drop. The time and anything after
// the source are not read.

// Appends the entry of the line to the move list; false, and nothing appended, when the
// line adds no move (move number 0, 投了 and other closing words, a square or piece that
// cannot be read). The side follows the parity of the move number: odd is the bottom
// side "A", even the top side "V"; the other way round when topFirst (a handicap game,
// which the top side 上手 opens). Files map to screen columns 9 -> 1 ... 1 -> 9, ranks
// to rows; a drop has source "00". lastTarget is the previous move's target for "同";
// it becomes each target read from the line.
bool AppendKifMoveEntry(QStringView line, Cell& lastTarget, QString& moves, bool topFirst = false);

// --- Text and code pages -------------------------------------------------------------
// KIF files come from many programs, in CP932 or in UTF-8 (often UTF-8 even when named
// .kif). They are decoded by the rule of game files; what a KIF file declares is the
// "encoding=" of a first line "#KIF version=2.0 encoding=UTF-8", and a name ending in
// ".kifu" or ".ki2u" declares UTF-8.

// The declared code page, empty when there is none. fileName: the file's name (a
// directory part does not matter).
QString KifDeclaredEncoding(QByteArrayView bytes, QStringView fileName);

// --- Header lines --------------------------------------------------------------------
// The header lines KIF and KI2 files share: ファイル名： and 戦型： the title, 手合割： the
// handicap, 先手： or 下手： the bottom player, 後手： or 上手： the top player, 対局日： and
// 開始日時： the date. Sets the field of a header line; false for any other line.
bool ApplyKifHeader(QStringView line, ImportedShogiGame& game);

// The lines of KIF and KI2 files that describe the start position, collected for it
// as they stand: board diagram rows ("| ・v香 ... |一"), the hands (後手の持駒：,
// 上手の持駒：, 先手の持駒：, 下手の持駒：) and the side to move (先手番 and the like).
// False, and nothing collected, for any other line.
bool CollectKifStartLine(QStringView line, ShogiStartLines& start);

// The problem text of a game text that could not be read (empty or binary).
QString KifTextProblem(GameFileProblem problem);

// --- Reader --------------------------------------------------------------------------
// Reading a Shogi game in the KIF text format. Header lines give the title (ファイル名：,
// 戦型：), handicap (手合割：), players (先手： or 下手：, 後手： or 上手：) and date
// (対局日：, 開始日時：); the numbered lines after the line beginning "手数--" give the
// moves, up to the first variation ("変化：") or the end of the file. Some writers leave
// the "手数--" line out: then the moves start at the first line that reads as move 1.
// A board diagram before the moves, with its hands and the side to move, is collected
// into start (CollectKifStartLine); a handicap or "後手番" makes the top side move first.
// Comments, times and other lines are skipped. Any bytes are
// read without harm: a file without text, or holding control bytes as binary files do,
// gives a problem. A text without moves gives the fields it has and noMoves.

inline const QString kKifEmptyProblem =
    QStringLiteral("ファイルが空です。棋譜 (KIF) ファイルを選んでください");
inline const QString kKifBinaryProblem =
    QStringLiteral("テキストのファイルではありません。棋譜 (KIF) ファイルを選んでください");

// fileName: the file's name or path; the title starts as the name without its
// directory, and a name ending in ".kifu" declares UTF-8 (see the text and code pages above).
ImportedShogiGame ReadKif(QByteArrayView bytes, const QString& fileName);

}  // namespace kv
