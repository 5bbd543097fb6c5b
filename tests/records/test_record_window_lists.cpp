// The fixed lists and texts a record window sets up when it opens.

#include "print/print_card.h"
#include "records/card.h"
#include "records/game_type.h"

#include <gtest/gtest.h>

namespace {

using kv::GameType;

constexpr GameType kGames[] = {GameType::Go, GameType::Shogi, GameType::Chess};

TEST(GameConstants, HeaderLineNamesTheEighteenFieldsAndThePrefixTheWindow)
{
    for (GameType game : kGames) {
        const kv::GameConstants& c = kv::ConstantsOf(game);
        const QStringList captions = kv::SplitCardLine(c.headerLine);
        ASSERT_EQ(captions.size(), 18) << c.headerLine.toStdString();
        EXPECT_FALSE(captions.contains(QString()));
        EXPECT_EQ(captions.at(6),
                  game == GameType::Go ? QStringLiteral("解説") : QStringLiteral("予備１"));
        EXPECT_EQ(c.titlePrefix, kv::NamesOf(game).caption + QStringLiteral(" - "));
        EXPECT_EQ(c.activeCaption, QStringLiteral("注目"));
        EXPECT_TRUE(c.extraHeaderLines[0].isEmpty() && c.extraHeaderLines[1].isEmpty());
    }
    EXPECT_EQ(kv::ConstantsOf(GameType::Chess).headerLine,
              kv::ConstantsOf(GameType::Shogi).headerLine);
    EXPECT_TRUE(kv::ConstantsOf(GameType::Go).defaultGroups[3].isEmpty());
    EXPECT_GE(kv::kCategoryGroupCount, kv::kDefaultGroupCount);
}

TEST(ImeModes, WindowModesAndTheSwitchThatReleasesOnAndKana)
{
    for (GameType game : kGames) {
        for (int imeSwitch : {0, 1, -1}) {
            const QList<kv::ControlImeMode> modes = kv::TextEntryImeModes(game, imeSwitch);
            ASSERT_EQ(modes.size(), 5 + 9);
            const bool released = imeSwitch != 0;
            EXPECT_EQ(modes.at(0),
                      (kv::ControlImeMode{QStringLiteral("Txt_key"), released ? 0 : 1}));
            EXPECT_EQ(modes.at(1), (kv::ControlImeMode{QStringLiteral("Txt_data"), 2}));
            EXPECT_EQ(modes.at(2), (kv::ControlImeMode{QStringLiteral("txt_yobi(0)"), 2}));
            EXPECT_EQ(modes.at(3), (kv::ControlImeMode{QStringLiteral("txt_yobi(1)"), 0}));
            EXPECT_EQ(modes.at(4), (kv::ControlImeMode{QStringLiteral("txt_yobi(2)"), 0}));
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(
                    modes.at(5 + i),
                    (kv::ControlImeMode{QStringLiteral("Txt_biko(%1)").arg(i), released ? 0 : 4}));
            }
        }
    }
}

TEST(PrintSelection, EntriesPerGameAndTheCode)
{
    EXPECT_EQ(kv::PrintTypeEntries(GameType::Go), QStringList{"１９ｘ１９"});
    EXPECT_EQ(kv::PrintTypeEntries(GameType::Shogi), (QStringList{"盤面９ｘ９", "棋譜"}));
    EXPECT_EQ(kv::PrintTypeEntries(GameType::Chess), (QStringList{"盤面", "棋譜"}));
    EXPECT_EQ(kv::PrintSideEntries(), (QStringList{"表", "裏"}));

    struct {
        int type, side, code;
    } const cases[] = {
        {0, 0, 101}, {0, 1, 102}, {1, 0, 201}, {1, 1, 202}, {-1, 0, 1}, {0, -1, 100}, {-1, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::PrintCode(c.type, c.side), c.code) << c.type << "," << c.side;
    }
}

}  // namespace
