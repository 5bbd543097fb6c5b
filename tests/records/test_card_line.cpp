/*
 * Checks the stored form of one card in both directions. CardLineText turns a card's controls and
 * any further fields into one line, SplitCardLine cuts a line into fields, and CardFromFields
 * builds the controls again. The expected lines are spelled out by hand, while the round-trip
 * tests feed one function's output to the next, so between them they catch a mistake that writing
 * and reading share. The rest concerns the sort key made from a card's title and date. A key taken
 * straight from a stored line's CP932 bytes must equal the one from its decoded text, and this is
 * tried on chosen lines and on 20000 generated ones.
 */
#include "records/card.h"

#include "platform/code_page.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kv::CardControls;

// The line of a card: its fields, each in quotes, joined by commas.
QString Quoted(const QStringList& fields)
{
    // The joint between two fields closes one quote and opens the next, so only the outermost pair
    // is added here. Quotes inside a field are not doubled, so the fields passed in must already
    // be in their stored form.
    return u'"' + fields.join(QStringLiteral("\",\"")) + u'"';
}

QStringList EmptyFields(int count) { return QStringList(count, QString()); }

// Starts from the cleared card, so a card made here has the attention flag on, importance 3 and
// level 0 unless the test changes them.
CardControls Titled(const QString& title)
{
    CardControls card = kv::ClearedCard();
    card.title = title;
    card.category = QStringLiteral("友人");
    card.date = QStringLiteral("2024/05/06 07:08");
    return card;
}

// Takes the card through the whole path: controls to line, line to fields, fields to controls.
kv::LoadedCard Reloaded(const CardControls& card, const QStringList& further = {})
{
    return kv::CardFromFields(kv::SplitCardLine(kv::CardLineText(card, further)));
}

TEST(CardLineText, WritesEighteenQuotedFieldsWithFlagDigitsAndEncodedCommentary)
{
    // The flags field is noPrint, active and the five etc digits, each followed by a bar. Active
    // stays 1 from the cleared card, so the digits read 1, 1, then 0 1 0 0 1. The commentary's two
    // closing line breaks end up as a single \n mark.
    CardControls card = Titled(QStringLiteral("対局"));
    card.noPrint = 1;
    card.etc = {0, 1, 0, 0, 1};
    card.importance = 5;
    card.level = 2;
    card.yobi = {QStringLiteral("一行目\r\n二行目\r\n\r\n"), QStringLiteral("pic.png"), QString()};
    card.biko[8] = QStringLiteral("盤面");

    QStringList expected = {QStringLiteral("対局"),
                            QStringLiteral("友人"),
                            QStringLiteral("2024/05/06 07:08"),
                            QStringLiteral("1|1|0|1|0|0|1|"),
                            QStringLiteral("5"),
                            QStringLiteral("2"),
                            QStringLiteral("一行目\\n二行目\\n"),
                            QStringLiteral("pic.png"),
                            QString()};
    // Nine fields come before this point. The first eight biko texts are empty and biko[8] is the
    // eighteenth and last field.
    expected += EmptyFields(8);
    expected += QStringLiteral("盤面");
    EXPECT_EQ(kv::CardLineText(card, {}), Quoted(expected));
}

// A cleared card still writes all eighteen fields: the seven listed here and eleven empty ones. An
// empty commentary is not an empty field, as it is stored as one line break mark.
TEST(CardLineText, ClearedCardHasOnlyAttentionSetAndAnEmptyCommentaryMark)
{
    QStringList expected = {QString(),
                            QString(),
                            QString(),
                            QStringLiteral("0|1|0|0|0|0|0|"),
                            QStringLiteral("3"),
                            QStringLiteral("0"),
                            QStringLiteral("\\n")};
    expected += EmptyFields(11);
    EXPECT_EQ(kv::CardLineText(kv::ClearedCard(), {}), Quoted(expected));
}

// The three texts are kept apart because storing is not always lossless: a line break in a title
// comes back as a blank, and a commentary gains a closing line break.
struct TextCase {
    const char* name;
    QString written;   // the control's text
    QString stored;    // the field between its quotes
    QString reloaded;  // the control's text after loading the line again
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in place
// of the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SingleLineFieldTest : public testing::TestWithParam<TextCase> {};

TEST_P(SingleLineFieldTest, IsStoredOnOneLineAndReadsBack)
{
    CardControls card = Titled(GetParam().written);
    const QString line = kv::CardLineText(card, {});
    // The closing quote, the comma and the next opening quote are part of the expected start, so
    // the title must end exactly where the stored text does. A title with something extra behind
    // it would fail.
    EXPECT_TRUE(line.startsWith(u'"' + GetParam().stored + QStringLiteral("\",\"")))
        << line.toStdString();
    EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    EXPECT_EQ(Reloaded(card).card.title, GetParam().reloaded);
}

// In the second case the title is quote, comma, quote. Each quote is doubled, so the stored text
// is two quotes, a comma and two quotes, and the splitter must not take that comma for a
// separator. CR LF counts as one break and gives one blank, just as a lone LF or CR does. Blanks
// around a title are written as they are and go only on loading.
INSTANTIATE_TEST_SUITE_P(
    Texts, SingleLineFieldTest,
    testing::Values(TextCase{"quote doubled", QStringLiteral("a\"b\"\"c\""),
                             QStringLiteral("a\"\"b\"\"\"\"c\"\""), QStringLiteral("a\"b\"\"c\"")},
                    TextCase{"quotes and commas", QStringLiteral("\",\""),
                             QStringLiteral("\"\",\"\""), QStringLiteral("\",\"")},
                    TextCase{"line breaks become blanks", QStringLiteral("a\r\nb\nc\rd"),
                             QStringLiteral("a b c d"), QStringLiteral("a b c d")},
                    TextCase{"tab kept inside quotes", QStringLiteral("a\tb"),
                             QStringLiteral("a\tb"), QStringLiteral("a\tb")},
                    TextCase{"blanks around are trimmed on loading", QStringLiteral(" 棋譜 "),
                             QStringLiteral(" 棋譜 "), QStringLiteral("棋譜")}));

class CommentaryTest : public testing::TestWithParam<TextCase> {};

TEST_P(CommentaryTest, IsEncodedWithLineBreakMarks)
{
    CardControls card = Titled(QStringLiteral("t"));
    card.yobi[0] = GetParam().written;
    // The stored text is compared after splitting, so a quote in the commentary appears single
    // here, although the line holds it doubled. Field 6 is the commentary, after title, category,
    // date, flags, importance and level.
    const QStringList fields = kv::SplitCardLine(kv::CardLineText(card, {}));
    EXPECT_EQ(fields.value(6), GetParam().stored);
    EXPECT_EQ(kv::CardFromFields(fields).card.yobi[0], GetParam().reloaded);
}

// However many line breaks end the text, even none, the stored form ends in exactly one mark, so
// only a text that ends in a single CR LF reloads unchanged. Empty lines in the middle are kept:
// in CR CR LF the first CR is a break by itself and CR LF is the second, which gives two marks
// between a and b.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommentaryTest,
    testing::Values(TextCase{"two lines and two empty ones", QStringLiteral("一\r\n二\r\n\r\n"),
                             QStringLiteral("一\\n二\\n"), QStringLiteral("一\r\n二\r\n")},
                    TextCase{"empty", QString(), QStringLiteral("\\n"), QStringLiteral("\r\n")},
                    TextCase{"lone LF and lone CR count as line breaks",
                             QStringLiteral("a\nb\rc\r\n\n"), QStringLiteral("a\\nb\\nc\\n"),
                             QStringLiteral("a\r\nb\r\nc\r\n")},
                    TextCase{"CR CR LF is two line breaks", QStringLiteral("a\r\r\nb"),
                             QStringLiteral("a\\n\\nb\\n"), QStringLiteral("a\r\n\r\nb\r\n")},
                    TextCase{"quote doubled", QStringLiteral("「\"」"), QStringLiteral("「\"」\\n"),
                             QStringLiteral("「\"」\r\n")}));

TEST(CardLineText, EveryFieldRoundTripsThroughTheSplitter)
{
    // The flags, importance and level differ from those of a cleared card, so a field that was
    // skipped on the way would show. The texts avoid what storing changes on purpose: none has
    // blanks at its ends, and the commentary closes with exactly one CR LF.
    CardControls card;
    card.title = QStringLiteral("名人戦 \"第1局\", 2日目");
    card.category = QStringLiteral("プロ棋戦");
    card.date = QStringLiteral("2024/01/02 03:04");
    card.noPrint = 1;
    card.active = 0;
    card.etc = {1, 0, 1, 0, 1};
    card.importance = 0;
    card.level = 5;
    card.yobi = {QStringLiteral("解説の\"一行\"\r\n二行目,\t\r\n"), QStringLiteral("a,b.png"),
                 QStringLiteral("\"")};
    for (int i = 0; i < kv::kGameFieldCount; ++i)
        card.biko[static_cast<size_t>(i)] = QStringLiteral("備考%1,\"").arg(i);
    // Further fields are not trimmed, so the blanks around 19 must survive. The empty one survives
    // because a non-empty field follows it.
    const QStringList further = {QStringLiteral(" 19 "), QStringLiteral(""),
                                 QStringLiteral("\"21\"")};

    const kv::LoadedCard loaded = Reloaded(card, further);
    EXPECT_EQ(loaded.card, card);
    EXPECT_EQ(loaded.furtherFields, further);
}

TEST(CardLineText, FurtherFieldsAreWrittenUpToTheLastNonEmptyOne)
{
    // The card's own eighteen fields, all empty. Whatever a test appends starts at field 19, the
    // first of the further fields.
    const QString eighteen = Quoted(EmptyFields(18));
    // A line of 20 fields keeps fields 19 and 20.
    const kv::LoadedCard twenty =
        kv::CardFromFields(kv::SplitCardLine(eighteen + QStringLiteral(",\"a\",\"b\"")));
    EXPECT_EQ(twenty.furtherFields, (QStringList{"a", "b"}));
    EXPECT_TRUE(kv::CardLineText(twenty.card, twenty.furtherFields)
                    .endsWith(QStringLiteral(",\"a\",\"b\"")));

    // Field 20 empty: only 19 is written back.
    const kv::LoadedCard emptyTwenty =
        kv::CardFromFields(kv::SplitCardLine(eighteen + QStringLiteral(",\"a\",\"\"")));
    // Reading keeps the empty field 20; it is dropped only when the line is written, which leaves
    // 18 + 1 = 19 fields.
    EXPECT_EQ(emptyTwenty.furtherFields, (QStringList{"a", ""}));
    const QString written = kv::CardLineText(emptyTwenty.card, emptyTwenty.furtherFields);
    EXPECT_EQ(kv::SplitCardLine(written).size(), 19);
    EXPECT_TRUE(written.endsWith(QStringLiteral(",\"a\"")));

    // Field 19 empty and 20 not: both stay, so 20 keeps its place.
    EXPECT_EQ(kv::SplitCardLine(kv::CardLineText(kv::ClearedCard(), {"", "x"})).size(), 20);
}

// A stored line and the controls it must load as. The lines are written by hand because several
// have shapes that CardLineText does not produce, such as unquoted fields or missing flags.
struct FieldsCase {
    const char* name;
    QString line;
    int noPrint, active;
    std::array<int, kv::kEtcCheckCount> etc;
    int importance, level;
};

void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.name; }

class CardFromFieldsTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(CardFromFieldsTest, ReadsFlagsAndListPositions)
{
    const kv::CardControls card = kv::CardFromFields(kv::SplitCardLine(GetParam().line)).card;
    EXPECT_EQ(card.noPrint, GetParam().noPrint);
    EXPECT_EQ(card.active, GetParam().active);
    EXPECT_EQ(card.etc, GetParam().etc);
    EXPECT_EQ(card.importance, GetParam().importance);
    EXPECT_EQ(card.level, GetParam().level);
}

// A flag is found by its place and not by the bars: 1x0y1z0w0v1u1 has the digits 1 0 1 0 0 1 1 at
// every second character, so noPrint is 1, active 0 and etc 1 0 0 1 1. Importance and level are
// read as numbers, with 1.6 giving 2. A number outside 0..5 leaves the cleared card's 3 or 0, but
// a missing field counts as 0, so a line with only a title loads with importance 0. Missing flags
// are 0 as well, even active, which a cleared card has on.
INSTANTIATE_TEST_SUITE_P(Lines, CardFromFieldsTest,
                         testing::Values(FieldsCase{"all seven flags",
                                                    QStringLiteral("t,c,d,1|0|1|0|0|1|1|,4,1"),
                                                    1,
                                                    0,
                                                    {1, 0, 0, 1, 1},
                                                    4,
                                                    1},
                                         FieldsCase{"flags read at positions 1, 3, 5 .. 13",
                                                    QStringLiteral("t,c,d,1x0y1z0w0v1u1,2,2"),
                                                    1,
                                                    0,
                                                    {1, 0, 0, 1, 1},
                                                    2,
                                                    2},
                                         FieldsCase{"short flags: missing digits are 0",
                                                    QStringLiteral("t,c,d,0|1|1,5,0"),
                                                    0,
                                                    1,
                                                    {1, 0, 0, 0, 0},
                                                    5,
                                                    0},
                                         FieldsCase{"flag that is no digit is 0",
                                                    QStringLiteral("t,c,d,a|b|c|,3,3"),
                                                    0,
                                                    0,
                                                    {0, 0, 0, 0, 0},
                                                    3,
                                                    3},
                                         FieldsCase{"positions outside 0..5 keep the defaults",
                                                    QStringLiteral("t,c,d,,6,-1"),
                                                    0,
                                                    0,
                                                    {0, 0, 0, 0, 0},
                                                    3,
                                                    0},
                                         FieldsCase{
                                             "positions are numeric values of the trimmed text",
                                             QStringLiteral("t,c,d,,\" 2x\",\"1.6\""),
                                             0,
                                             0,
                                             {0, 0, 0, 0, 0},
                                             2,
                                             2},
                                         FieldsCase{"title only: every flag and position 0",
                                                    QStringLiteral("t"),
                                                    0,
                                                    0,
                                                    {0, 0, 0, 0, 0},
                                                    0,
                                                    0}));

TEST(CardFromFields, TrimsTheTextsAndKeepsFurtherFieldsAsRead)
{
    // Nine fields here and nine biko texts from the loop make the card's eighteen, so the last two
    // are further fields.
    QStringList fields = {" 題名 ", " 分類 ",    " 日時 ", "0|1|", "3",
                          "0",      " a\\n\\n ", " p ",    " q "};
    for (int i = 0; i < kv::kGameFieldCount; ++i) fields << QStringLiteral(" b%1 ").arg(i);
    fields << " f19 "
           << "";
    const kv::LoadedCard loaded = kv::CardFromFields(fields);
    EXPECT_EQ(loaded.card.title, QStringLiteral("題名"));
    EXPECT_EQ(loaded.card.category, QStringLiteral("分類"));
    EXPECT_EQ(loaded.card.date, QStringLiteral("日時"));
    // The blanks around the field are gone, and the two marks at its end load as one line break.
    EXPECT_EQ(loaded.card.yobi[0], QStringLiteral("a\r\n"));
    EXPECT_EQ(loaded.card.yobi[1], QStringLiteral("p"));
    EXPECT_EQ(loaded.card.yobi[2], QStringLiteral("q"));
    EXPECT_EQ(loaded.card.biko[8], QStringLiteral("b8"));
    EXPECT_EQ(loaded.furtherFields, (QStringList{" f19 ", ""}));
}

TEST(CardSortKey, IsTitleAndDateEachTrimmedAndPaddedOrCutToTwentyCharacters)
{
    // Trimming comes before padding: abc gets 17 blanks and the ten characters of the date get 10,
    // so the key is 40 bytes.
    const QByteArray key =
        kv::CardSortKey(QStringLiteral("  abc  "), QStringLiteral(" 2024/01/02 "));
    EXPECT_EQ(key, QByteArray("abc                 2024/01/02          "));

    // Full-width characters count as one character each and are compared as CP932.
    const QString full = QString(25, QChar(0x5C40));  // 局
    // The cut is made by characters and not by bytes. Twenty of the 25 characters remain, at two
    // bytes each, and with the 20 bytes of the date part the key is 60 bytes long.
    const QByteArray cut = kv::CardSortKey(full, QStringLiteral("d"));
    EXPECT_EQ(cut,
              kv::EncodeCp932(QString(20, QChar(0x5C40)) + QStringLiteral("d") + QString(19, u' '))
                  .bytes);

    // A character CP932 cannot hold counts as "?".
    EXPECT_EQ(kv::CardSortKey(QStringLiteral("a한b"), QString()).left(3), QByteArray("a?b"));
}

TEST(CardSortKey, OrdersTitlesThatAgreeInTwentyCharactersByDate)
{
    // Exactly twenty characters, so the endings zzz and aaa fall outside the key. If they counted,
    // the order would be reversed, since the earlier date has the later ending.
    const QString common = QStringLiteral("12345678901234567890");
    const QByteArray early =
        kv::CardSortKey(common + QStringLiteral("zzz"), QStringLiteral("2023/12/31 23:59"));
    const QByteArray late =
        kv::CardSortKey(common + QStringLiteral("aaa"), QStringLiteral("2024/01/01 00:00"));
    EXPECT_GT(late, early);
    // Bytes compare unsigned: a double-byte character sorts after ASCII.
    EXPECT_GT(kv::CardSortKey(QStringLiteral("あ"), QString()),
              kv::CardSortKey(QStringLiteral("z"), QString()));
}

// The key read from a stored line's bytes is the key of its decoded fields, or none;
// so is the comparison with another key.
QByteArray DecodedKey(const QByteArray& line)
{
    // Fields 0 and 2 are the title and the date. value() gives an empty text for a field the line
    // does not have, so a short line still has a key.
    const QStringList fields = kv::SplitCardLine(kv::DecodeCp932(line));
    return kv::CardSortKey(fields.value(0), fields.value(2));
}

// StoredCp932SortKey may decline a line, and that is no error: the key then has to come from the
// decoded fields. What it must not do is return a key that differs from the decoded one.
TEST(StoredCp932SortKey, IsTheKeyOfTheDecodedFieldsOrNone)
{
    struct Case {
        const char* line;
        bool fromBytes;  // the usual shape: read from the bytes
    };
    // The declined lines are those whose key is not simply the bytes between the quotes, because
    // decoding would trim, unquote, drop or re-encode something, or whose fields do not have the
    // usual quoted shape.
    const Case cases[] = {
        {"\"\x91\xe6\x31\x8b\xc7\",\"\x97\x46\x90\x6c\",\"2024/01/01 10:00\",\"0|\"", true},
        {"\"abcdefghijklmnopqrstuvwxyz\",\"\",\"2024/01/01\"", true},  // cut to 20
        {"\"\xb1\xb2 x\",\"a,b\",\"d\"", true},  // half-width kana, blank inside
        {"\"\",\"\",\"\"", true},
        {"\" a\",\"\",\"d\"", false},                // blank at a field's end: trimmed
        {"\"\x81\x40\x82\xa0\",\"\",\"d\"", false},  // full-width blank
        {"\"\xed\x40\",\"\",\"d\"", false},          // NEC duplicate, written as FA 5C
        {"\"a\"\"b\",\"\",\"d\"", false},            // quote inside
        {"\"a\x01\",\"\",\"d\"", false},             // control character, dropped
        {"\"a\x81\",\"\",\"d\"", false},             // lead byte without its trail byte
        {"\"a\" ,\"\",\"d\"", false},                // blank after the quote
        {"abc,\"\",\"d\"", false},                   // unquoted
        {"\"a\",\"b\"", false},                      // no date field
        {"\"a\",\"\",\"d\"x", false},
    };
    for (const Case& c : cases) {
        const QByteArray line(c.line);
        QByteArray key;
        // The flag itself is checked for every case, so a line that is wrongly declined fails too.
        // The key is compared only if one was given.
        const bool fromBytes = kv::StoredCp932SortKey(line, &key);
        EXPECT_EQ(fromBytes, c.fromBytes) << c.line;
        if (fromBytes) {
            EXPECT_EQ(key, DecodedKey(line)) << c.line;
        }
    }

    // Lines of random pieces: whenever the bytes give a key, it is the decoded one.
    const char* const pieces[] = {"a",        " ",        "\"",       "\"\"",     ",",
                                  "\t",       "\\",       "~",        "\x81\x40", "\x82\xa0",
                                  "\x88\x9f", "\xed\x40", "\xfa\x40", "\x87\x40", "\x81\xca",
                                  "\xee\xf9", "\xb1",     "\x80",     "\xa0",     "\xfd",
                                  "\x81",     "\x01",     "\x7f",     "\x83\x7f", "\x82\x22"};
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    QRandomGenerator random(17);
    int fromBytes = 0;
    int told = 0;
    // A key to compare the first generated line with; afterwards each line is compared with the
    // one before it.
    QByteArray previousKey = DecodedKey("\"\x88\x9f\",\"\",\"\"");
    for (int i = 0; i < 20000; ++i) {
        QByteArray line;
        for (int field = 0; field < 4; ++field) {
            // About one separator in twenty is a tab, which the splitter has to deal with outside
            // quotes as well.
            if (field > 0) line += random.bounded(20) == 0 ? "\t" : ",";
            line += '"';
            // From 0 to 23 pieces, so that some fields are empty and others pass the twenty
            // characters at which the key is cut.
            const int count = random.bounded(24);
            for (int k = 0; k < count; ++k) {
                // Mostly ordinary characters, so that many lines keep the usual shape.
                const int piece =
                    random.bounded(4) != 0 ? random.bounded(3) * 9 % 11 : random.bounded(25);
                // Three draws in four take piece 0, 9 or 7 (0, 9 and 18, modulo 11), which are the
                // letter a, one double-byte character and the tilde. The fourth takes any of the
                // 25 pieces, including quotes, separators and broken byte pairs.
                line += pieces[piece];
            }
            line += '"';
        }
        // Compared with the key of the line before, which often shares its start.
        const QByteArray decoded = DecodedKey(line);
        // The result is empty when the bytes alone do not settle the comparison. Such a line is
        // passed over here and not counted.
        const std::optional<bool> atMost = kv::StoredCp932KeyAtMost(line, previousKey);
        if (atMost) {
            ++told;
            ASSERT_EQ(*atMost, decoded <= previousKey) << line.toHex().constData();
        }
        // Set before the continue below and from the decoded key, so the next line has a key to be
        // compared with even if this one was declined.
        previousKey = decoded;
        QByteArray key;
        if (!kv::StoredCp932SortKey(line, &key)) continue;
        ++fromBytes;
        // The line is printed in hex because it may hold control characters and incomplete byte
        // pairs.
        ASSERT_EQ(key, decoded) << line.toHex().constData();
    }
    // Without these two counts the loop would also pass if every line were declined and nothing
    // compared.
    EXPECT_GT(fromBytes, 1000);
    EXPECT_GT(told, 1000);
}

}  // namespace
