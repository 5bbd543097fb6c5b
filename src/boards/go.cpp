#include "boards/go.h"

#include "boards/moves.h"
#include "boards/setup.h"

#include <array>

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

// A walk over one group: visited marks that need no clearing between walks (a point is
// visited when its mark equals the walk's stamp) and an explicit stack, so a group of
// any size costs no recursion and no allocation.
class GroupWalk {
public:
    explicit GroupWalk(QChar* board) : board_(board) {}

    // Whether the group on point p (0 .. 360) touches an empty point. Stops at the first
    // liberty it finds.
    bool HasLiberty(int p)
    {
        const QChar colour = board_[p];
        Begin(p);
        while (top_ > 0) {
            const int q = stack_[std::size_t(--top_)];
            bool liberty = false;
            ForNeighbours(q, [&](int r) {
                if (board_[r] == kNoStone)
                    liberty = true;
                else if (board_[r] == colour)
                    Visit(r);
            });
            if (liberty) return true;
        }
        return false;
    }

    // Empties the group on point p.
    void Remove(int p)
    {
        const QChar colour = board_[p];
        Begin(p);
        while (top_ > 0) {
            const int q = stack_[std::size_t(--top_)];
            board_[q] = kNoStone;
            ForNeighbours(q, [&](int r) {
                if (board_[r] == colour) Visit(r);
            });
        }
    }

private:
    template <typename F>
    static void ForNeighbours(int p, F&& f)
    {
        const int column = p % kGoSize;
        if (column > 0) f(p - 1);
        if (column < kGoSize - 1) f(p + 1);
        if (p >= kGoSize) f(p - kGoSize);
        if (p < kGoPoints - kGoSize) f(p + kGoSize);
    }

    void Begin(int p)
    {
        if (++stamp_ == 0) {
            marks_.fill(0);
            stamp_ = 1;
        }
        top_ = 0;
        Visit(p);
    }

    void Visit(int p)
    {
        if (marks_[std::size_t(p)] == stamp_) return;
        marks_[std::size_t(p)] = stamp_;
        stack_[std::size_t(top_++)] = p;
    }

    QChar* board_;
    std::array<unsigned, kGoPoints> marks_{};
    std::array<int, kGoPoints> stack_;
    unsigned stamp_ = 0;
    int top_ = 0;
};

// Point p (0 .. 360) takes the colour; the captures follow.
void Play(GroupWalk& walk, QChar* board, int p, QChar colour)
{
    const QChar other = colour == kBlackStone ? kWhiteStone : kBlackStone;
    board[p] = colour;
    const int column = p % kGoSize;
    const int neighbours[] = {column > 0 ? p - 1 : -1, column < kGoSize - 1 ? p + 1 : -1,
                              p >= kGoSize ? p - kGoSize : -1,
                              p < kGoPoints - kGoSize ? p + kGoSize : -1};
    for (const int q : neighbours) {
        if (q >= 0 && board[q] == other && !walk.HasLiberty(q)) walk.Remove(q);
    }
    if (!walk.HasLiberty(p)) walk.Remove(p);
}

}  // namespace

void PlayGoStone(QString& board, int point, QChar colour)
{
    if (board.size() != kGoPoints || point < 1 || point > kGoPoints) return;
    if (colour != kBlackStone && colour != kWhiteStone) return;
    QChar* points = board.data();
    GroupWalk walk(points);
    Play(walk, points, point - 1, colour);
}

void PlayGoEntries(QString& board, const QString& moves, int count)
{
    if (board.size() != kGoPoints) return;
    QChar* points = board.data();
    GroupWalk walk(points);
    for (int i = 1; i <= count; ++i) {
        const std::optional<GoMove> move = ParseGoEntry(EntryAt(moves, kGoEntryWidth, i));
        if (!move) continue;
        Play(walk, points, CellNumber(move->point, kGoSize) - 1, move->colour);
    }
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
