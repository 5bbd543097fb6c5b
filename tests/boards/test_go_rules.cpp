// Go replay with captures: a table of the capture rules on small shapes, and replay
// checked against a separate, plain model of the rules over random games.

#include "board_text.h"

#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/setup.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

using kv::BoardFields;

// A board whose top-left rows are the given rows ("B", "W", anything else empty).
QString Board(std::initializer_list<const char*> rows)
{
    QString board = kv::EmptyGoPosition();
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c] != '\0'; ++c) {
            if (row[c] == 'B' || row[c] == 'W') board[r * 19 + c] = QChar(row[c]);
        }
        ++r;
    }
    return board;
}

BoardFields Game(const QString& moves, const QString& start = QString())
{
    BoardFields f{moves, {}, {}, QStringLiteral("stored")};
    f.start = start;
    return f;
}

QString Replayed(const QString& moves, const QString& start = QString())
{
    return kv::ReplayGoMoves(Game(moves, start), 1 << 20).position;
}

struct CaptureCase {
    const char* name;
    QString start;
    QString moves;
    QString expected;
};

TEST(GoCaptures, ReplayRemovesGroupsWithoutLiberties)
{
    const CaptureCase cases[] = {
        {"a corner stone is taken", "", "BbaWaaBab", Board({"_B", "B"})},
        {"an edge group of two is taken", Board({"WW", "BB"}), "Bca", Board({"__B", "BB"})},
        {"a stone with a liberty stays", "", "BbaWaa", Board({"WB"})},
        // The corner point has no liberty, but the stone takes the white one first.
        {"a capture comes before suicide", Board({"_BW", "BW", "W"}), "Waa",
         Board({"W_W", "_W", "W"})},
        {"a stone without liberties and no capture goes", Board({"_B", "B"}), "Waa",
         Board({"_B", "B"})},
        {"a suicide of a group takes the whole group", Board({"W_B", "BBB"}), "Wba",
         Board({"__B", "BBB"})},
        // Black takes the ko, White takes back at once: replay plays both captures.
        {"ko and its recapture", Board({"_BW", "BW_W", "_BW"}), "BcbWbb",
         Board({"_BW", "BW_W", "_BW"})},
        {"a stone on an occupied point takes the point and captures", Board({"WB", "B"}), "Baa",
         Board({"BB", "B"})},
        {"a pass plays nothing", Board({"_B", "B"}), "WttBss",
         [] {
             QString b = Board({"_B", "B"});
             b[kv::kGoPoints - 1] = u'B';
             return b;
         }()},
        {"an entry that does not parse is skipped", "", "Bba?aaWaaBab", Board({"_B", "B"})},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Replayed(c.moves, c.start), c.expected);
    }
}

TEST(GoCaptures, TheSliderReplaysFromTheStartPosition)
{
    const QString start = Board({"_W", "W"});
    BoardFields f = Game(QStringLiteral("BccWdd"), start);
    EXPECT_EQ(kv::ShowMoveNumber(kv::BoardKind::Go, f, 0).position, start);
    QString one = start;
    one[2 * 19 + 2] = u'B';
    EXPECT_EQ(kv::ShowMoveNumber(kv::BoardKind::Go, f, 1).position, one);
    // A malformed start field is the empty board.
    f.start = start.left(300);
    EXPECT_EQ(kv::ShowMoveNumber(kv::BoardKind::Go, f, 0).position, kv::EmptyGoPosition());
}

TEST(GoCaptures, RecordingAStoneCapturesAndAnEmptiedPointTakesTheNextOne)
{
    // The ko shape: Black at c2 takes b2, then White's click on the emptied b2 takes back.
    BoardFields f = Game(QString());
    f.position = Board({"_BW", "BW_W", "_BW"});
    const auto black = kv::GoClick(f, 1 * 19 + 3, kv::MouseButton::Left, true, 0);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->entry, QStringLiteral("Bcb"));
    EXPECT_EQ(black->fields.position, Board({"_BW", "B_BW", "_BW"}));
    const auto white = kv::GoClick(black->fields, 1 * 19 + 2, kv::MouseButton::Left, true, 1);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->entry, QStringLiteral("Wbb"));
    EXPECT_EQ(white->fields.position, f.position);
    // An occupied point still records nothing.
    EXPECT_FALSE(kv::GoClick(white->fields, 2, kv::MouseButton::Left, true, 2));
}

TEST(GoCaptures, WhiteFirstWhenTheStartFieldSaysSo)
{
    const QString start = Board({"B"}) + u'W';
    BoardFields f = Game(QString(), start);
    f.position = Board({"B"});
    EXPECT_EQ(kv::GoClick(f, 100, kv::MouseButton::Left, true, 0)->entry.front(), u'W');
    EXPECT_EQ(kv::GoClick(f, 100, kv::MouseButton::Other, true, 1)->entry.front(), u'B');
    f.start = Board({"B"});
    EXPECT_EQ(kv::GoClick(f, 100, kv::MouseButton::Other, true, 0)->entry.front(), u'B');
}

// --- A separate model of the rules ------------------------------------------------------
// Plain and slow on purpose: whole groups and liberty sets by flood fill over a grid.

constexpr int N = 19;
using Grid = std::array<int, N * N>;  // 0 empty, 1 black, 2 white

std::vector<int> Neighbours(int p)
{
    std::vector<int> out;
    const int r = p / N, c = p % N;
    if (r > 0) out.push_back(p - N);
    if (r < N - 1) out.push_back(p + N);
    if (c > 0) out.push_back(p - 1);
    if (c < N - 1) out.push_back(p + 1);
    return out;
}

std::vector<int> GroupOf(const Grid& g, int p)
{
    std::vector<int> group{p};
    std::vector<bool> seen(N * N, false);
    seen[std::size_t(p)] = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (int q : Neighbours(group[i])) {
            if (!seen[std::size_t(q)] && g[std::size_t(q)] == g[std::size_t(p)]) {
                seen[std::size_t(q)] = true;
                group.push_back(q);
            }
        }
    }
    return group;
}

int Liberties(const Grid& g, int p)
{
    std::vector<bool> counted(N * N, false);
    int liberties = 0;
    for (int s : GroupOf(g, p)) {
        for (int q : Neighbours(s)) {
            if (g[std::size_t(q)] == 0 && !counted[std::size_t(q)]) {
                counted[std::size_t(q)] = true;
                ++liberties;
            }
        }
    }
    return liberties;
}

void ModelPlay(Grid& g, int p, int colour)
{
    g[std::size_t(p)] = colour;
    for (int q : Neighbours(p)) {
        if (g[std::size_t(q)] == 3 - colour && Liberties(g, q) == 0) {
            for (int s : GroupOf(g, q)) g[std::size_t(s)] = 0;
        }
    }
    if (Liberties(g, p) == 0) {
        for (int s : GroupOf(g, p)) g[std::size_t(s)] = 0;
    }
}

QString Text(const Grid& g)
{
    QString s;
    for (int v : g) s += v == 1 ? u'B' : v == 2 ? u'W' : u'_';
    return s;
}

TEST(GoCaptures, ReplayAgreesWithASeparateModelOverRandomGames)
{
    std::mt19937 random(20240601);
    for (int game = 0; game < 300; ++game) {
        Grid g{};
        // Every third game starts from a set-up of scattered stones, some with White first.
        if (game % 3 == 1) {
            for (int i = 0; i < 40; ++i) g[random() % (N * N)] = int(random() % 2) + 1;
        }
        const bool whiteFirst = game % 6 == 1;
        const QString start = game % 3 == 1 ? Text(g) + (whiteFirst ? u'W' : u'B') : QString();
        std::vector<QString> expected{Text(g)};
        QString moves;
        Grid beforeLast = g;  // the position before the opponent's last move (simple ko)
        const int length = 150 + int(random() % 150);
        for (int m = 0; m < length; ++m) {
            const int colour = (m % 2 == 0) != whiteFirst ? 1 : 2;
            const QChar letter = colour == 1 ? u'B' : u'W';
            Grid next = g;
            int p = -1;
            for (int attempt = 0; attempt < 20 && random() % 50 != 0; ++attempt) {
                const int q = int(random() % (N * N));
                if (g[std::size_t(q)] != 0) continue;
                Grid tried = g;
                ModelPlay(tried, q, colour);
                if (tried == beforeLast) continue;  // an immediate ko recapture
                p = q;
                next = tried;
                break;
            }
            if (p < 0) {
                moves += QString(letter) + QStringLiteral("tt");  // a pass
            } else {
                moves += kv::MakeGoEntry(letter, kv::Cell{p % N + 1, p / N + 1});
            }
            beforeLast = g;
            g = next;
            expected.push_back(Text(g));
        }
        const BoardFields f = Game(moves, start);
        for (int n = 0; n <= length; n += (n + 25 < length ? 25 : 1)) {
            ASSERT_EQ(kv::ShowMoveNumber(kv::BoardKind::Go, f, n).position,
                      expected[std::size_t(n)])
                << "game " << game << " after move " << n << ": " << moves.toStdString();
        }
    }
}

}  // namespace
