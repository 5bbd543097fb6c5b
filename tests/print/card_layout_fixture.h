#pragma once
// The bible refill with its default layout and a recording surface, for the card
// layout tests.

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

#include "support/print_defaults.h"
#include "surface_ops_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {

inline constexpr qint64 kTestLineColour = 4;  // red
inline constexpr qint64 kTestDataColour = 1;  // blue

inline PrintSettings BibleCardSettings()
{
    PrintSettings p = test::BibleRefillSettings();
    // A default font unlike the head font in name and size, so that each text shows
    // which of the two it takes.
    p.defaultFont = {QStringLiteral("ＭＳ Ｐゴシック"), 10};
    p.lineColor = kTestLineColour;
    p.dataColor = kTestDataColour;
    return p;
}

// Where the grid of a board card starts: the data top, one empty line in the title
// size, then the two players and two empty lines in the data size.
inline double BoardTop(const PrintSettings& p)
{
    return p.dataTop + RecordingSurface::ModelLineHeight(p.headFont.size) +
           4 * RecordingSurface::ModelLineHeight(p.dataFont.size);
}

class CardLayoutTest : public ::testing::Test {
protected:
    // The text operations whose text is exactly `text`.
    QList<SurfaceOp> TextsOf(const QString& text) const
    {
        QList<SurfaceOp> out;
        for (const SurfaceOp& op : surface_.TextOps())
            if (op.text == text) out.append(op);
        return out;
    }

    ColourTable table_;
    RecordingSurface surface_{table_};
    PrintSettings settings_ = BibleCardSettings();
};

}  // namespace kv
