#pragma once
// The card commands of kvcard: the record window's list, show, add, delete and search
// on the game's data file. Each returns the exit status of commands.h.

#include "cli/commands.h"

#include <QString>

namespace kv::cli {

// list [--filter WORD]: card number TAB title for every card the filter shows
// (WORD is an entry of the category filter, default 注目).
int ListCommand(const CliOptions& o, const QString& argv0);
// show N: the fields of the card at line N as stored, one per line: number TAB field.
int ShowCommand(const CliOptions& o, const QString& argv0);
// add [--field K=VALUE]... [--title T] [--category C] [--date D] [--comment TEXT]:
// the add action on a cleared card; prints the new card's number.
int AddCommand(const CliOptions& o, const QString& argv0);
// delete N: the delete action on the card at line N, confirmed.
int DeleteCommand(const CliOptions& o, const QString& argv0);
// search TEXT: the number of every card whose line contains TEXT, in file order.
int SearchCommand(const CliOptions& o, const QString& argv0);
// import [--dry-run] [--category C] FILE...: each file read as the record window's
// import command reads it into a cleared card, then added as by add (or, with
// --dry-run, its card line printed and nothing written). A file that gives no card is
// reported and the others still go in; exit 1 when any file failed. No import for Chess.
int ImportCommand(const CliOptions& o, const QString& argv0);
// replay N [--moves K]: the position of the card at line N after K moves (default: all)
// as its record window shows it; for Shogi then the hands of the top and bottom side.
// Exit 2 for a K that is not a number of moves the card has.
int ReplayCommand(const CliOptions& o, const QString& argv0);

// print N [--type T] [--side S] [--size P] --pdf OUT [--page a4|refill]: the card at
// line N printed as its record window prints it, with print type T and side S (both
// default 0) on paper size P (default: the current one), every page of the run into
// the PDF file OUT. The page is A4 from its top-left corner, or the refill's paper
// outline (WIDTH + LEFT by HEIGHT). Needs a QGuiApplication (NeedsGuiApplication).
int PrintCommand(const CliOptions& o, const QString& argv0);

// "カード番号<n>のカードはありません": the data file has no card line n.
QString NoCardMessage(int number);
// Parses a card number argument; false when it is not a whole number.
bool ParseCardNumber(const QString& text, int& number);

}  // namespace kv::cli
