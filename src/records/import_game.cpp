#include "records/import_game.h"

#include "boards/game_file.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/setup.h"
#include "boards/shogi_start.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "records/card_actions.h"
#include "records/card_board.h"


namespace kv {

namespace {

constexpr int kHandicapField = 0;  // Txt_biko(0) "手合割"
constexpr int kPlayer1Field = 1;   // Txt_biko(1): Go "黒", Shogi the side moving first
constexpr int kPlayer2Field = 2;   // Txt_biko(2): Go "白", Shogi the other side

CardControls ClearedCardIn(const QString& category)
{
    CardControls card = ClearedCard();
    card.category = category;
    return card;
}

}  // namespace

CardControls ImportedCard(const ImportedGoGame& game, const QString& category)
{
    CardControls card = ClearedCardIn(category);
    card.title = game.title;
    card.date = game.date;
    card.yobi[0] = game.commentary;
    card.biko[kPlayer1Field] = game.player1;
    card.biko[kPlayer2Field] = game.player2;
    card.biko[kMovesField] = game.moves;
    card.biko[kStartField] = game.start;
    // The board shows the set-up until a move is replayed.
    if (!game.start.isEmpty()) FillEmptyBoardFields(card, GameType::Go);
    return card;
}

CardControls ImportedCard(const ImportedShogiGame& game, const QString& category)
{
    CardControls card = ClearedCardIn(category);
    card.title = game.title;
    card.date = game.date;
    card.biko[kHandicapField] = game.handicap;
    card.biko[kPlayer1Field] = game.bottomPlayer;
    card.biko[kPlayer2Field] = game.topPlayer;
    card.biko[kMovesField] = game.moves;
    if (const std::optional<SetUpPosition> start = ShogiStartSetUp(game.handicap, game.start)) {
        card.biko[kStartField] = SetUpText(BoardKind::Shogi, *start);
        FillEmptyBoardFields(card, GameType::Shogi);
    }
    return card;
}

namespace {

// The whole file, or the message why it cannot be had.
QString ReadGameFileBytes(const QString& path, QByteArray* bytes)
{
    const FileReadResult read = ReadRegularFile(path, kMaxGameFileBytes, bytes);
    if (read.missing) return GameFileMissingMessage(path);
    if (read.ok) return QString();
    if (read.tooLarge) {
        return CannotReadGameFileMessage(path,
                                         QStringLiteral("棋譜のファイルとしては大きすぎます"));
    }
    return CannotReadGameFileMessage(path, read.reason);
}

GameFileCard GoCard(const QString& path, const QByteArray& bytes, const QString& category)
{
    const ImportedGoGame game = ReadGoGameFile(path, bytes);
    GameFileCard result;
    result.reading = game.reading;
    const bool noMoves = game.problems.contains(GameFileProblem::NoMoves);
    if (!game.problems.isEmpty() && !noMoves) {
        result.problem = GameFileProblemMessage(game.problems.first(), path);
        return result;
    }
    result.card = ImportedCard(game, category);
    result.moveCount = EntryCount(game.moves, kGoEntryWidth);
    // A problem's set-up without moves is a whole card.
    if (noMoves && game.start.isEmpty())
        result.notice = GameFileProblemMessage(GameFileProblem::NoMoves, path);
    if (game.setUpAfter >= 0) result.notice = SetUpInMovesNotice(path, game.setUpAfter);
    result.showMoves = game.showMoves;
    return result;
}

// Nothing of a game record: no moves, no header field, no start position.
bool GaveNothing(const ImportedShogiGame& game, const QString& path)
{
    return game.moves.isEmpty() && game.title == FileNameOf(path) && game.handicap.isEmpty() &&
           game.bottomPlayer.isEmpty() && game.topPlayer.isEmpty() && game.date.isEmpty() &&
           game.start.isEmpty();
}

GameFileCard ShogiCard(const QString& path, const QByteArray& bytes, const QString& category)
{
    const ImportedShogiGame game = ReadShogiGameFile(path, bytes);
    GameFileCard result;
    result.reading = game.reading;
    if (!game.ok()) {
        result.problem = GameFileNamedProblem(path, game.problem);
        return result;
    }
    if (GaveNothing(game, path)) {
        result.problem = NotShogiGameFileMessage(path);
        return result;
    }
    result.card = ImportedCard(game, category);
    result.moveCount = EntryCount(game.moves, kPieceEntryWidth);
    if (game.noMoves && result.card.biko[kStartField].isEmpty())
        result.notice = GameFileProblemMessage(GameFileProblem::NoMoves, path);
    return result;
}

GameFileCard Problem(const QString& problem)
{
    GameFileCard result;
    result.problem = problem;
    return result;
}

}  // namespace

QString SetUpInMovesNotice(const QString& path, int n)
{
    return QStringLiteral(
               "「%1」は%2手目の後で石を置き直しています (AB/AW/AE)。"
               "その前までの%2手を読み込みました")
        .arg(FileNameOf(path))
        .arg(n);
}

QString GameFileMissingMessage(const QString& path)
{
    return QStringLiteral("ファイル「%1」が見つかりません").arg(path);
}

QString CannotReadGameFileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("ファイル「%1」を読めません: %2").arg(path, reason);
}

QString NotShogiGameFileMessage(const QString& path)
{
    return QStringLiteral("「%1」は将棋の棋譜ファイル (KIF, KI2, CSA) ではありません")
        .arg(FileNameOf(path));
}

QString GameFileNamedProblem(const QString& path, const QString& problem)
{
    return QStringLiteral("「%1」を読み込めません。%2").arg(FileNameOf(path), problem);
}

GameFileCard ReadGameFileCard(GameType game, const QString& path, const QString& category)
{
    if (game == GameType::Chess) return Problem(kChessNoImportMessage);
    QByteArray bytes;
    if (const QString error = ReadGameFileBytes(path, &bytes); !error.isEmpty())
        return Problem(error);
    return game == GameType::Go ? GoCard(path, bytes, category) : ShogiCard(path, bytes, category);
}

FileDialogRequest ImportFileRequest(GameType game)
{
    FileDialogRequest request;
    request.open = true;
    request.filter = game == GameType::Go ? kGoImportFilter : kShogiImportFilter;
    request.filterIndex = 1;
    request.lastFolderKey = kImportFolderKey;
    return request;
}

bool ImportGameFile(RecordWindowState& state, RecordUi& ui)
{
    if (state.game == GameType::Chess) return false;
    const QString path = ui.dialogs.ChooseFile(ImportFileRequest(state.game));
    if (path.isEmpty()) return false;
    return ImportGamePath(state, path, ui);
}

bool ImportGamePath(RecordWindowState& state, const QString& path, RecordUi& ui)
{
    if (state.game == GameType::Chess) {
        ui.dialogs.Inform(kChessNoImportMessage, kStyleExclamation);
        return false;
    }
    BusyScope busy(ui.view);
    // Read before the clear: the card on the screen stays until there is a game for it.
    GameFileCard imported = ReadGameFileCard(state.game, path, QString());
    if (!imported.ok()) {
        ui.dialogs.Inform(imported.problem, kStyleExclamation);
        return false;
    }
    ClearCard(state, ui);
    imported.card.category = state.card.category;
    state.card = imported.card;
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    if (!imported.notice.isEmpty()) ui.dialogs.Inform(imported.notice, kStyleExclamation);
    if (imported.showMoves) ui.dialogs.Inform(state.card.biko[kMovesField], kStyleOk);
    return true;
}

}  // namespace kv
