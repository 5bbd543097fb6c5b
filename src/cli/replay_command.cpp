#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card.h"
#include "records/card_board.h"

#include <optional>

namespace kv::cli {

namespace {

struct ReplayArguments {
    std::optional<int> card;
    std::optional<int> moves;  // --moves K; all moves when absent
    bool usage = false;        // not of the form N [--moves K]
    bool badMoves = false;     // K is not a whole number from 0 on
};

ReplayArguments ParseReplayArguments(const QStringList& a)
{
    ReplayArguments r;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) == u"--moves") {
            if (i + 1 >= a.size() || r.moves || r.badMoves) {
                r.usage = true;
                return r;
            }
            bool ok = false;
            const int k = a.at(++i).toInt(&ok);
            if (ok && k >= 0)
                r.moves = k;
            else
                r.badMoves = true;
        } else {
            int number = 0;
            if (r.card || !ParseCardNumber(a.at(i), number)) {
                r.usage = true;
                return r;
            }
            r.card = number;
        }
    }
    if (!r.card) r.usage = true;
    return r;
}

}  // namespace

int ReplayCommand(const CliOptions& o, const QString& argv0)
{
    const ReplayArguments args = ParseReplayArguments(o.arguments);
    if (args.usage) {
        PrintError(QStringLiteral("kvcard: usage: replay N [--moves K] (N: a card number)"));
        return kExitUsage;
    }
    if (args.badMoves) {
        PrintError(QStringLiteral("kvcard: replay: --moves takes a number of moves from 0 on"));
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSession(o, argv0, false, s)) return kExitProblem;
    const std::optional<CardFileLine> line = CardLineOf(s, *args.card);
    if (!line) return kExitProblem;

    // As the record window shows the card: its final position, then the slider moved.
    LoadCardLine(s.state, *line);
    ShowFinalPosition(s.state);
    if (args.moves) {
        const int recorded = s.state.recording.slider.maximum;
        if (*args.moves > recorded) {
            PrintError(QStringLiteral("kvcard: replay: --moves %1: card %2 has %3 recorded moves")
                           .arg(*args.moves)
                           .arg(*args.card)
                           .arg(recorded));
            return kExitUsage;
        }
        ShowMoveNumber(s.state, *args.moves);
    }
    // Empty fields as the board draws them: the empty or start position, free hands.
    FillEmptyBoardFields(s.state.card, s.state.game);
    const CardControls& card = s.state.card;
    PrintLine(card.biko[kPositionField]);
    if (s.state.game == GameType::Shogi) {
        PrintLine(card.biko[kTopHandField]);
        PrintLine(card.biko[kBottomHandField]);
    }
    return kExitOk;
}

}  // namespace kv::cli
