#include "boards/go.h"

#include "boards/moves.h"
#include "boards/setup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kv {

// --- Go positions --------------------------------------------------------------------

QString EmptyGoPosition() { return QString(kGoPoints, kNoStone); }

std::optional<QChar> StoneAt(const QString& position, int point)
{
    if (point < 1 || point > kGoPoints || point > position.size()) return std::nullopt;
    return position[point - 1];
}

// --- Go rules ------------------------------------------------------------------------

namespace {

constexpr int kGoSize = 19;

// The neighbours of every point (0 .. 360); where the edge cuts one off, the wall
// kWall, a point outside the board that never holds a stone.
constexpr int kWall = kGoPoints;
using Neighbours = std::array<std::array<int, 4>, kGoPoints>;

constexpr Neighbours MakeNeighbours()
{
    Neighbours table{};
    for (int p = 0; p < kGoPoints; ++p) {
        const int column = p % kGoSize;
        table[std::size_t(p)] = {column > 0 ? p - 1 : kWall, column < kGoSize - 1 ? p + 1 : kWall,
                                 p >= kGoSize ? p - kGoSize : kWall,
                                 p < kGoPoints - kGoSize ? p + kGoSize : kWall};
    }
    return table;
}

constexpr Neighbours kNeighbours = MakeNeighbours();

// The chains (groups) of a board with their pseudo-liberties: a chain's count of
// (stone, empty neighbour) pairs, which is 0 exactly when the chain has no liberty.
// Each stone knows its chain's head and the next stone of a circular list of the
// chain, so a stone put costs a few neighbour looks, a merge relabels the smaller
// chain and a capture walks the captured stones; nothing recurses or allocates. The
// chains play on a copy of the board that Flush writes back.
class GoChains {
public:
    explicit GoChains(const QChar* board)
    {
        for (int p = 0; p < kGoPoints; ++p) {
            const char16_t c = board[p].unicode();
            colour_[At(p)] = c == kBlackStone.unicode() || c == kWhiteStone.unicode() ? c : kEmpty;
        }
        colour_[At(kWall)] = kWallMark;
        Rebuild();
    }

    void Flush(QChar* board) const
    {
        for (int p = 0; p < kGoPoints; ++p) board[p] = QChar(colour_[At(p)]);
    }

    // Point p (0 .. 360) takes the colour ("B" or "W"); the captures follow.
    void Play(int p, char16_t colour)
    {
        if (colour_[At(p)] != kEmpty) {
            // A stone on an occupied point, from a file: rare, so the chains are counted
            // afresh.
            colour_[At(p)] = colour;
            Rebuild();
        } else {
            Put(p, colour);
        }
        const char16_t other =
            colour == kBlackStone.unicode() ? kWhiteStone.unicode() : kBlackStone.unicode();
        for (const int q : kNeighbours[At(p)]) {
            // Empty points and the wall have the spare head kWall, whose count is not read.
            if ((colour_[At(q)] == other) & (pseudo_[At(head_[At(q)])] == 0)) Remove(head_[At(q)]);
        }
        if (pseudo_[At(head_[At(p)])] == 0) Remove(head_[At(p)]);
    }

private:
    static constexpr char16_t kEmpty = u'_';
    static constexpr char16_t kWallMark = u'#';
    static constexpr std::size_t kSlots = kGoPoints + 1;  // the points and the wall

    static std::size_t At(int p) { return std::size_t(p); }

    void Rebuild()
    {
        head_.fill(kWall);
        for (int p = 0; p < kGoPoints; ++p) {
            if (colour_[At(p)] == kEmpty || head_[At(p)] != kWall) continue;
            // A new chain headed by p: its stones by a walk along the chain list itself.
            head_[At(p)] = p;
            next_[At(p)] = p;
            size_[At(p)] = 1;
            pseudo_[At(p)] = 0;
            int s = p;
            do {
                for (const int r : kNeighbours[At(s)]) {
                    if (colour_[At(r)] == kEmpty) {
                        ++pseudo_[At(p)];
                    } else if (colour_[At(r)] == colour_[At(p)] && head_[At(r)] == kWall) {
                        head_[At(r)] = p;
                        next_[At(r)] = next_[At(s)];
                        next_[At(s)] = r;
                        ++size_[At(p)];
                    }
                }
                s = next_[At(s)];
            } while (s != p);
        }
    }

    void Put(int p, char16_t colour)
    {
        colour_[At(p)] = colour;
        head_[At(p)] = p;
        next_[At(p)] = p;
        size_[At(p)] = 1;
        int liberties = 0;
        bool joins = false;
        for (const int q : kNeighbours[At(p)]) {
            const char16_t c = colour_[At(q)];
            liberties += c == kEmpty;
            joins |= c == colour;
            // p was a liberty of q's chain (for an empty point or the wall: of the spare
            // head, whose count is not read).
            --pseudo_[At(head_[At(q)])];
        }
        pseudo_[At(p)] = liberties;
        if (!joins) return;
        for (const int q : kNeighbours[At(p)]) {
            if (colour_[At(q)] == colour && head_[At(q)] != head_[At(p)]) {
                Merge(head_[At(p)], head_[At(q)]);
            }
        }
    }

    // Joins the chains headed by a and b under the head of the larger one.
    void Merge(int a, int b)
    {
        if (size_[At(a)] < size_[At(b)]) std::swap(a, b);
        int s = b;
        do {
            head_[At(s)] = a;
            s = next_[At(s)];
        } while (s != b);
        std::swap(next_[At(a)], next_[At(b)]);
        size_[At(a)] += size_[At(b)];
        pseudo_[At(a)] += pseudo_[At(b)];
    }

    // Empties the chain headed by h; its stones become liberties of the chains around.
    void Remove(int h)
    {
        int s = h;
        do {
            colour_[At(s)] = kEmpty;
            head_[At(s)] = kWall;
            s = next_[At(s)];
        } while (s != h);
        do {
            for (const int r : kNeighbours[At(s)]) ++pseudo_[At(head_[At(r)])];
            s = next_[At(s)];
        } while (s != h);
    }

    std::array<char16_t, kSlots> colour_;  // "B", "W", "_"; the wall "#"
    std::array<int, kSlots> head_;         // the head of the stone's chain; kWall where no stone
    std::array<int, kSlots> next_;         // the next stone of the chain's circular list
    std::array<int, kSlots> size_;         // by head: the stones of the chain
    std::array<int, kSlots> pseudo_;       // by head: the pseudo-liberties
};

}  // namespace

void PlayGoStone(QString& board, int point, QChar colour)
{
    if (board.size() != kGoPoints || point < 1 || point > kGoPoints) return;
    if (colour != kBlackStone && colour != kWhiteStone) return;
    GoChains chains(board.constData());
    chains.Play(point - 1, colour.unicode());
    chains.Flush(board.data());
}

void PlayGoEntries(QString& board, const QString& moves, int count)
{
    count = std::min(count, EntryCount(moves, kGoEntryWidth));
    if (board.size() != kGoPoints || count < 1) return;
    GoChains chains(board.constData());
    // The entries read as ParseGoEntry reads them, straight from the list: this loop
    // is all of a long replay.
    const QChar* entry = moves.constData();
    for (int i = 0; i < count; ++i, entry += kGoEntryWidth) {
        const char16_t colour = entry[0].unicode();
        const unsigned column = unsigned(entry[1].unicode()) - u'a';
        const unsigned row = unsigned(entry[2].unicode()) - u'a';
        if ((colour != kBlackStone.unicode() && colour != kWhiteStone.unicode()) ||
            column >= unsigned(kGoSize) || row >= unsigned(kGoSize)) {
            continue;
        }
        chains.Play(int(row) * kGoSize + int(column), colour);
    }
    chains.Flush(board.data());
}

// --- Go move entries -----------------------------------------------------------------

namespace {

// 1 .. 19 for "a" .. "s", otherwise 0.
int LetterValue(QChar letter)
{
    const int n = int(letter.unicode()) - int(u'a') + 1;
    return n >= 1 && n <= 19 ? n : 0;
}

}  // namespace

QChar PointLetter(int n) { return QChar(char16_t(u'a' + n - 1)); }

QString MakeGoEntry(QChar colour, Cell point)
{
    return QString(colour) + PointLetter(point.column) + PointLetter(point.row);
}

std::optional<GoMove> ParseGoEntry(QStringView entry)
{
    if (entry.size() != kGoEntryWidth) return std::nullopt;
    const QChar colour = entry[0];
    if (colour != kBlackStone && colour != kWhiteStone) return std::nullopt;
    const int column = LetterValue(entry[1]);
    const int row = LetterValue(entry[2]);
    if (column == 0 || row == 0) return std::nullopt;
    return GoMove{colour, Cell{column, row}};
}

// --- Go editing ----------------------------------------------------------------------

QChar GoRecordingColour(int sliderValue, bool whiteFirst)
{
    return (sliderValue % 2 != 0) != whiteFirst ? kWhiteStone : kBlackStone;
}

std::optional<BoardEdit> GoClick(const BoardFields& fields, int point, MouseButton button,
                                 bool recording, int sliderValue)
{
    if (!StoneAt(fields.position, point)) return std::nullopt;
    BoardEdit edit{fields, QString()};
    QChar& stone = edit.fields.position[point - 1];
    if (recording) {
        if (stone == kBlackStone || stone == kWhiteStone) return std::nullopt;
        const QChar colour = GoRecordingColour(sliderValue, WhiteMovesFirst(fields.start));
        edit.entry = MakeGoEntry(colour, CellOfNumber(point, 19));
        PlayGoStone(edit.fields.position, point, colour);
        if (edit.fields.position.size() != kGoPoints) stone = colour;
        return edit;
    }
    const QChar own = button == MouseButton::Left ? kBlackStone : kWhiteStone;
    stone = stone == own ? kNoStone : own;
    return edit;
}

}  // namespace kv
