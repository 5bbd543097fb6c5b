#include "board_text.h"

#include "boards/go.h"
#include "boards/moves.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kv::BoardFields;
using kv::MouseButton;

struct ClickCase {
    const char* name;
    QChar before;
    MouseButton button;
    bool recording;
    int slider;
    std::optional<QChar> after;  // nullopt: the click changes nothing
    QString entry;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class GoClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(GoClickTest, ChangesThePoint)
{
    const ClickCase& c = GetParam();
    // Point 16 * 19 + 4 is column 4, row 16: "dp".
    const int point = 15 * 19 + 4;
    QString position = kv::EmptyGoPosition();
    position[point - 1] = c.before;
    const BoardFields fields{QString(), QString(), QString(), position};
    const std::optional<kv::BoardEdit> edit =
        kv::GoClick(fields, point, c.button, c.recording, c.slider);
    ASSERT_EQ(edit.has_value(), c.after.has_value());
    if (!edit) return;
    QString expected = position;
    expected[point - 1] = *c.after;
    EXPECT_EQ(edit->fields.position, expected);
    EXPECT_EQ(edit->entry, c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, GoClickTest,
    ::testing::Values(
        ClickCase{"left on empty puts black", u'_', MouseButton::Left, false, 0, u'B', ""},
        ClickCase{"left on black removes it", u'B', MouseButton::Left, false, 0, u'_', ""},
        ClickCase{"left on white replaces it", u'W', MouseButton::Left, false, 0, u'B', ""},
        ClickCase{"right on black replaces it", u'B', MouseButton::Other, false, 0, u'W', ""},
        ClickCase{"right on white removes it", u'W', MouseButton::Other, false, 0, u'_', ""},
        ClickCase{"right on a stray character puts white", u'x', MouseButton::Other, false, 0, u'W',
                  ""},
        ClickCase{"recording at even slider is black", u'_', MouseButton::Other, true, 4, u'B',
                  "Bdp"},
        ClickCase{"recording at odd slider is white", u'_', MouseButton::Left, true, 1, u'W',
                  "Wdp"},
        ClickCase{"recording over a stray character", u'x', MouseButton::Left, true, 0, u'B',
                  "Bdp"},
        ClickCase{"recording on black changes nothing", u'B', MouseButton::Left, true, 0,
                  std::nullopt, ""},
        ClickCase{"recording on white changes nothing", u'W', MouseButton::Other, true, 1,
                  std::nullopt, ""}));

TEST(GoClick, PointsOutsideTheBoardOrStringChangeNothing)
{
    const BoardFields full{QString(), QString(), QString(), kv::EmptyGoPosition()};
    EXPECT_FALSE(kv::GoClick(full, 0, MouseButton::Left, false, 0));
    EXPECT_FALSE(kv::GoClick(full, 362, MouseButton::Left, false, 0));
    const BoardFields shortBoard{QString(), QString(), QString(), QStringLiteral("___")};
    EXPECT_FALSE(kv::GoClick(shortBoard, 4, MouseButton::Left, false, 0));
    EXPECT_EQ(kv::GoClick(shortBoard, 3, MouseButton::Left, false, 0)->fields.position,
              QStringLiteral("__B"));
}

// With ten stones recorded and the slider moved back to 4, the next stone is black
// (4 is even), becomes entry 5 and drops entries 6 to 10.
TEST(GoRecording, ColourFollowsTheSliderNotThePreviousEntry)
{
    const QString ten = QStringLiteral("BaaWbaBcaWdaBeaWfaBgaWhaBiaWja");
    BoardFields fields{ten, QString(), QString(), QString()};
    fields = kv::ShowMoveNumber(kv::BoardKind::Go, fields, 4);

    const int point = 19 + 1;  // column 1, row 2: "ab"
    const std::optional<kv::BoardEdit> edit =
        kv::GoClick(fields, point, MouseButton::Other, true, 4);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->entry, QStringLiteral("Bab"));

    const std::optional<kv::StoredEntry> stored = kv::StoreEntry(fields.moves, edit->entry, 3, 4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->moves, QStringLiteral("BaaWbaBcaWdaBab"));
    EXPECT_EQ(stored->slider, (kv::SliderState{5, 5}));

    fields.moves = stored->moves;
    const BoardFields shown = kv::ShowMoveNumber(kv::BoardKind::Go, fields, stored->slider.value);
    EXPECT_EQ(shown.position, edit->fields.position);
    EXPECT_EQ(shown.position.count(u'B') + shown.position.count(u'W'), 5);
}

}  // namespace
