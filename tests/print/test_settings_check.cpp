// Print settings checked before anything is drawn.

#include "print/print_card.h"
#include "print/settings_check.h"

#include "support/print_defaults.h"
#include "surface_ops_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

TEST(CheckPrintSettingsTest, EveryDefaultSizePasses)
{
    for (int size = 0; size < kPaperSizeCount; ++size)
        EXPECT_EQ(CheckPrintSettings(test::DefaultPrintSettings(size)), QString()) << size;
}

// Each wrong value is named with its key and section, and the print run draws nothing.
TEST(CheckPrintSettingsTest, AWrongValueIsNamedAndNothingIsPrinted)
{
    const struct {
        const char* what;
        std::function<void(PrintSettings&)> spoil;
        QString named;
    } cases[] = {
        {"paper size", [](PrintSettings& p) { p.paperSize = 99; }, "[kvgame] YOUSI = 99"},
        {"negative frame", [](PrintSettings& p) { p.unprintableFrame = -1; },
         "[kvgame] YOHAKU = -1"},
        {"height 0", [](PrintSettings& p) { p.usableHeight = -p.unprintableFrame; },
         "[SIZE_BIBLE] HEIGHT = 0"},
        {"height absurd", [](PrintSettings& p) { p.usableHeight = 5000; },
         "[SIZE_BIBLE] HEIGHT = 5003"},
        {"negative width", [](PrintSettings& p) { p.cardWidth = -50; }, "[SIZE_BIBLE] WIDTH = -50"},
        {"margin past the width", [](PrintSettings& p) { p.bindingMargin = 90; },
         "[SIZE_BIBLE] LEFT = 90"},
        {"margin equal to the width", [](PrintSettings& p) { p.bindingMargin = 88; },
         "[SIZE_BIBLE] LEFT = 88"},
        {"footer at 0", [](PrintSettings& p) { p.footerLine = p.baseFooterHeight = 0; },
         "[SIZE_BIBLE] FOOT_HEIGHT = 0"},
        {"footer on the data top", [](PrintSettings& p) { p.footerLine = p.baseFooterHeight = 9; },
         "[SIZE_BIBLE] FOOT_HEIGHT = 9"},
        {"data top negative", [](PrintSettings& p) { p.dataTop = -2; },
         "[SIZE_BIBLE] DATA_HEIGHT = -2"},
        {"title font 0", [](PrintSettings& p) { p.headFont.size = 0; },
         "[SIZE_BIBLE] HEAD_FONTSIZE = 0"},
        {"data font huge", [](PrintSettings& p) { p.dataFont.size = 900; },
         "[SIZE_BIBLE] DATA_FONTSIZE = 900"},
        {"default font negative", [](PrintSettings& p) { p.defaultFont.size = -9; },
         "[SIZE_BIBLE] DEFAULT_FONTSIZE = -9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintSettings settings = test::BibleRefillSettings();
        c.spoil(settings);
        const QString message = CheckPrintSettings(settings);
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();

        ColourTable colours;
        RecordingSurface surface(colours);
        const PrintOutcome outcome =
            PrintCard(surface, settings, GameType::Shogi, CardControls{}, 0, 0);
        EXPECT_FALSE(outcome.printed);
        EXPECT_EQ(outcome.message, message);
        EXPECT_EQ(KindsOf(surface.Ops(), [](OpKind) { return true; }), QStringLiteral("EndRun"));
    }
}

}  // namespace
}  // namespace kv
