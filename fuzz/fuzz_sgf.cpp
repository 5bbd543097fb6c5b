// SGF files of any bytes: nothing crashes, every move entry is three characters
// starting with B or W and replays, the reader, which decodes only the bytes of the
// first game tree, gives the game of the file's whole decoded text, and the tree
// reader, which keeps its nesting on a stack of its own, gives exactly the leaf
// variations and fields of a plain recursive reading of the same scanned properties
// (for inputs nested at most kMaxRecursiveDepth deep).

#include "boards/game_file.h"
#include "boards/game_text.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/sgf.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Deepest nesting of trees the recursive reading follows. Deeper inputs are still read by
// the program's reader (which keeps its own stack) and checked for everything else; only
// the comparison with the recursive reading is left out, whose stack would not take them.
constexpr int kMaxRecursiveDepth = 500;

struct Event {
    char kind;  // '(', ')' or 'p'
    std::string name;
    QString value;
    int index = 0;
};

struct Events {
    std::vector<Event> list;
    bool Open()
    {
        list.push_back({'(', {}, {}, 0});
        return true;
    }
    bool Close()
    {
        list.push_back({')', {}, {}, 0});
        return true;
    }
    bool Property(std::string_view name, QStringView value, int index)
    {
        list.push_back({'p', std::string(name), value.toString(), index});
        return true;
    }
};

// The reading as a recursive descent over the scanned events: one call per tree.
struct Recursive {
    explicit Recursive(const std::vector<Event>& list) : events(list) {}

    const std::vector<Event>& events;
    std::size_t at = 0;
    QStringList variations;
    kv::ImportedGoGame game;
    bool tooDeep = false;
    bool stopped = false;  // set-up stones after a move of the main line end the reading
    QString stones = QString(361, u'_');
    QString player;
    int handicap = 0;

    // AB, AW, AE, PL, HA on the main line: before its first move they set the start,
    // after one the main line ends there.
    bool SetUp(const Event& e, const QString& path)
    {
        if (!variations.isEmpty()) return false;
        if (e.name != "AB" && e.name != "AW" && e.name != "AE" && e.name != "PL" && e.name != "HA")
            return false;
        if (!path.isEmpty()) {
            if (e.name == "PL" || e.name == "HA") return true;
            variations.append(path);
            stopped = true;
            return true;
        }
        const QString value = kv::SgfValueText(e.value).trimmed();
        if (e.name == "PL") {
            player = value.toUpper().left(1);
        } else if (e.name == "HA") {
            handicap = value.toInt();
        } else {
            const QChar stone = e.name == "AB" ? u'B' : e.name == "AW" ? u'W' : u'_';
            QString corners = value;
            if (corners.size() == 2) corners += u':' + value;
            const auto in = [](QChar c) { return c >= u'a' && c <= u's'; };
            if (corners.size() == 5 && corners[2] == u':' && in(corners[0]) && in(corners[1]) &&
                in(corners[3]) && in(corners[4])) {
                const int c1 = corners[0].unicode() - u'a', r1 = corners[1].unicode() - u'a';
                const int c2 = corners[3].unicode() - u'a', r2 = corners[4].unicode() - u'a';
                for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
                    for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
                        stones[r * 19 + c] = stone;
            }
        }
        return true;
    }

    QString StartField() const
    {
        const bool whiteFirst = !player.isEmpty() ? player == u"W"
                                : !variations.isEmpty() && !variations.first().isEmpty()
                                    ? variations.first().front() == u'W'
                                    : handicap >= 2;
        if (!whiteFirst && stones == QString(361, u'_')) return QString();
        return whiteFirst ? stones + u'W' : stones;
    }

    void Property(const Event& e, QString& moves, bool& subtree, const QString& prefix)
    {
        if (SetUp(e, prefix + moves)) return;
        const QString value = kv::SgfValueText(e.value);
        if (e.name == "B" || e.name == "W") {
            if (e.index != 0) return;
            subtree = false;
            const bool letters = value.size() >= 2 && value[0].isLetter() &&
                                 value[0].unicode() < 128 && value[1].isLetter() &&
                                 value[1].unicode() < 128;
            moves +=
                QString::fromStdString(e.name) + (letters ? value.left(2) : QStringLiteral("tt"));
            return;
        }
        if (e.index != 0) return;
        if (e.name == "EV")
            game.title = value;
        else if (e.name == "RO")
            game.title += u' ' + value;
        else if (e.name == "RE" || e.name == "GC")
            game.commentary += value;
        else if (e.name == "DT")
            game.date = value;
        else if (e.name == "PB")
            game.player1 = value;
        else if (e.name == "PW")
            game.player2 = value;
        else if (e.name == "BR")
            game.player1 += u' ' + value;
        else if (e.name == "WR")
            game.player2 += u' ' + value;
    }

    // Reads one tree after its "("; the end of the events closes it as well.
    void Tree(const QString& prefix, int depth)
    {
        if (depth > kMaxRecursiveDepth) {
            tooDeep = true;
            return;
        }
        QString moves;
        bool subtree = false;
        while (at < events.size()) {
            const Event& e = events[at++];
            if (e.kind == '(') {
                Tree(prefix + moves, depth + 1);
                if (tooDeep || stopped) return;
                subtree = true;
            } else if (e.kind == ')') {
                break;
            } else {
                Property(e, moves, subtree, prefix);
                if (stopped) return;
            }
        }
        if (!subtree) variations.append(prefix + moves);
    }

    // Everything before the first "(" is outside the trees; only the first tree is read.
    void Read()
    {
        while (at < events.size()) {
            const Event& e = events[at++];
            if (e.kind == ')') return;
            if (e.kind == '(') {
                Tree(QString(), 1);
                game.start = StartField();
                return;
            }
        }
    }
};

// The game of the file's whole text: every byte decoded, then read.
kv::ImportedGoGame WholeTextGame(const QByteArray& bytes)
{
    return kv::ReadSgfWholeText(bytes, QStringLiteral("t"));
}

void CheckEntries(const QString& moves)
{
    KV_CHECK(moves.size() % kv::kGoEntryWidth == 0);
    for (qsizetype i = 0; i < moves.size(); i += kv::kGoEntryWidth) {
        KV_CHECK(moves[i] == u'B' || moves[i] == u'W');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const kv::ImportedGoGame game = kv::ReadSgf(bytes, QStringLiteral("t"));
    CheckEntries(game.moves);
    KV_CHECK(game.problems.size() <= 1);
    KV_CHECK(game.problems.isEmpty() == !game.moves.isEmpty());
    const kv::BoardFields replayed = kv::ReplayGoMoves({game.moves, {}, {}, {}}, 1 << 20);
    KV_CHECK(game.moves.isEmpty() || replayed.position.size() == 19 * 19);
    KV_CHECK(game == WholeTextGame(bytes));

    // The text as it stands, control characters and all, against the recursive reading
    // (kept to inputs of a size and a depth the recursion can take).
    if (size > 16384) return 0;
    const QString text =
        (size > 0 && (data[0] & 1)) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    kv::ImportedGoGame fields;
    const kv::SgfReading reading = kv::ParseSgf(text, fields, 1 << 20);
    Events events;
    kv::ScanSgf(text, events);
    Recursive recursive(events.list);
    recursive.Read();
    if (!recursive.tooDeep) {
        KV_CHECK(reading.leaves == recursive.variations);
        KV_CHECK(reading.leafCount == recursive.variations.size());
        KV_CHECK(fields == recursive.game);
    }
    for (const QString& leaf : reading.leaves) CheckEntries(leaf);
    return 0;
}
