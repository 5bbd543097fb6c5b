#include "print/print_card.h"

#include "platform/user_dialogs.h"
#include "print/board_cards.h"
#include "records/card_board.h"

namespace kv {

QStringList PrintTypeEntries(GameType game)
{
    switch (game) {
    case GameType::Go: return {QStringLiteral("１９ｘ１９")};
    case GameType::Shogi: return {QStringLiteral("盤面９ｘ９"), QStringLiteral("棋譜")};
    case GameType::Chess: return {QStringLiteral("盤面"), QStringLiteral("棋譜")};
    }
    return {};
}

QStringList PrintSideEntries() { return {QStringLiteral("表"), QStringLiteral("裏")}; }

int PrintCode(int typeIndex, int sideIndex) { return (typeIndex + 1) * 100 + (sideIndex + 1); }

namespace {

enum class Layout { None, BoardCard, MoveListing };

// By the print code; a side other than front and back (none selected) has no layout.
Layout LayoutOf(GameType game, int typeIndex, int sideIndex)
{
    if (sideIndex < 0 || sideIndex > 1) return Layout::None;
    switch (PrintCode(typeIndex, sideIndex)) {
    case 101:
    case 102: return Layout::BoardCard;
    case 201:
    case 202: return game == GameType::Go ? Layout::None : Layout::MoveListing;
    default: return Layout::None;
    }
}

void PrintBoardCard(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                    const CardControls& card, TextArea area)
{
    switch (game) {
    case GameType::Go: PrintGoBoardCard(surface, settings, card, area.x1, area.x2); break;
    case GameType::Shogi: PrintShogiBoardCard(surface, settings, card, area.x1, area.x2); break;
    case GameType::Chess: PrintChessBoardCard(surface, settings, card, area.x1, area.x2); break;
    }
}

}  // namespace

TextArea TextAreaOfSide(const PrintSettings& settings, int sideIndex)
{
    if (sideIndex == 1) return {0.0, double(settings.cardWidth - settings.bindingMargin)};
    return {double(settings.bindingMargin), double(settings.cardWidth)};
}

PrintOutcome PrintCard(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                       const CardControls& card, int typeIndex, int sideIndex)
{
    PrintOutcome outcome;
    const QStringList types = PrintTypeEntries(game);
    if (typeIndex < 0 || typeIndex >= types.size() || types.at(typeIndex).trimmed().isEmpty())
        return outcome;

    surface.SetPrinterScale(0);
    const Layout layout = LayoutOf(game, typeIndex, sideIndex);
    if (layout == Layout::None) {
        outcome.message = kNotPrintableYetMessage;
        outcome.style = kStyleExclamation;
        surface.EndRun();
        return outcome;
    }

    const TextArea area = TextAreaOfSide(settings, sideIndex);
    surface.StartPage();
    if (layout == Layout::BoardCard) {
        PrintBoardCard(surface, settings, game, card, area);
        outcome.printed = true;
    } else {
        outcome.message =
            PrintMoveListing(surface, settings, BoardKindOf(game), card, area.x1, area.x2);
        outcome.printed = outcome.message.isEmpty();
    }
    surface.EndPage();
    surface.EndRun();
    return outcome;
}

}  // namespace kv
