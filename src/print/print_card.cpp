#include "print/print_card.h"

#include "boards/moves.h"
#include "platform/user_dialogs.h"
#include "print/board_cards.h"
#include "print/settings_check.h"
#include "print/sheet_layout.h"
#include "records/card_board.h"

#include <algorithm>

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
    const double printable = PaperOutline(settings).width() - 2.0 * settings.unprintableFrame;
    if (sideIndex == 1)
        return {0.0, std::min(printable, double(settings.cardWidth - settings.bindingMargin))};
    return {double(settings.bindingMargin), std::min(printable, double(settings.cardWidth))};
}

PrintOutcome PrintCard(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                       const CardControls& card, int typeIndex, int sideIndex)
{
    return PrintCards(surface, settings, game, {card}, typeIndex, sideIndex);
}

PrintOutcome PrintCards(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                        const QList<CardControls>& cards, int typeIndex, int sideIndex,
                        const PrintRunOptions& options)
{
    PrintOutcome outcome;
    const QStringList types = PrintTypeEntries(game);
    if (typeIndex < 0 || typeIndex >= types.size() || types.at(typeIndex).trimmed().isEmpty())
        return outcome;

    surface.SetPrinterScale(0);
    auto refuse = [&](const QString& message, int card = -1) {
        outcome.message = message;
        outcome.style = kStyleExclamation;
        outcome.failedCard = card;
        surface.EndRun();
        return outcome;
    };
    const Layout layout = LayoutOf(game, typeIndex, sideIndex);
    if (layout == Layout::None) return refuse(kNotPrintableYetMessage);
    if (const QString problem = CheckPrintSettings(settings); !problem.isEmpty())
        return refuse(problem);
    if (layout == Layout::MoveListing) {
        for (qsizetype k = 0; k < cards.size(); ++k) {
            if (TrimSpaces(cards.at(k).biko[kMovesField]).isEmpty()) {
                // A plain message box, as the listing itself gives it.
                outcome.message = kNoMovesMessage;
                outcome.failedCard = int(k);
                surface.EndRun();
                return outcome;
            }
        }
    }
    if (options.imposeOnA4) {
        std::optional<DrawingSurface::SheetSlots> slots =
            A4SheetSlots(settings, sideIndex, options.deviceOrigin);
        if (!slots) return refuse(kNotOnA4Message);
        surface.SetSheetSlots(std::move(*slots));
    }

    const TextArea area = TextAreaOfSide(settings, sideIndex);
    for (qsizetype k = 0; k < cards.size(); ++k) {
        const CardControls& card = cards.at(k);
        surface.StartPage();
        if (layout == Layout::BoardCard) {
            PrintBoardCard(surface, settings, game, card, area);
        } else {
            PrintMoveListing(surface, settings, BoardKindOf(game), card, area.x1, area.x2);
        }
        surface.EndPage();
        if (options.progress) options.progress(int(k + 1), int(cards.size()));
    }
    outcome.printed = !cards.isEmpty();
    surface.EndRun();
    surface.ClearSheetSlots();
    return outcome;
}

}  // namespace kv
